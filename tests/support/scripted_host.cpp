/*
 * Records what the flow asks of its host and prints messages, questions and events as text for
 * failed expectations. Calls go into one ordered list by name, while their values go into typed
 * lists beside it, so a suite can compare order and content separately. Events stay out of the
 * call list.
 */
#include "tests/support/scripted_host.h"

#include <variant>

#include "game/notation.h"

namespace korvani {

namespace {

// Indexed by the numeric value of PassReason, so the order here must stay that of the enum.
constexpr const char* kPassReasons[] = {"EveryEscapeRefused", "EveryMoveRefused", "NoMoveAtAll",
                                        "NoMoveChosen"};

// Prints one event's fields in the game's notation.
struct EventPrinter {
  // Held by reference: the printer must not outlive the stream, and it is built only for the
  // length of one visit.
  std::ostream& out;
  void operator()(const GameStarted& e) const {
    // The int{...} makes a field print as a number even where its type is a char-sized integer,
    // which a stream would print as a character.
    out << "GameStarted first " << int{e.first} << " mode " << int{e.mode} << " players";
    for (int seat = 1; seat <= 4; ++seat) out << " " << int{e.players[seat]};
  }
  void operator()(const MoveMade& e) const {
    out << "MoveMade " << int{e.mover} << " " << MoveText(e.move) << " piece " << int{e.piece}
        << " promotion " << int{e.promotion} << " captured " << int{e.captured} << " from "
        << int{e.captured_from};
  }
  void operator()(const CheckGiven& e) const { out << "CheckGiven " << int{e.seat}; }
  void operator()(const SeatMated& e) const {
    out << "SeatMated " << int{e.victim} << " by " << int{e.mater} << " hand";
    for (int kind = 1; kind <= 5; ++kind) out << " " << int{e.hand[kind]};
  }
  void operator()(const TurnPassed& e) const {
    out << "TurnPassed " << int{e.seat} << " " << kPassReasons[static_cast<int>(e.reason)];
  }
  void operator()(const GameStopped&) const { out << "GameStopped"; }
  void operator()(const GameFinished& e) const {
    out << "GameFinished mode " << int{e.mode} << " standing";
    for (int place = 1; place <= 4; ++place) out << " " << int{e.standing[place]};
  }
  void operator()(const BoardReset&) const { out << "BoardReset"; }
};

}  // namespace

// GoogleTest finds these overloads by argument-dependent lookup, so they have to live in the
// namespace of the types they print.
void PrintTo(const Message& message, std::ostream* out) {
  constexpr const char* kKinds[] = {"FirstSeat", "InCheck", "PartnerInCheck", "PawnDropMate",
                                    "NoAcceptableMove"};
  *out << kKinds[static_cast<int>(message.kind)];
  // Seat 0 stands for no seat and is left out of the text.
  if (message.seat != 0) *out << " " << message.seat;
  if (message.kind == MessageKind::NoAcceptableMove) {
    *out << " " << kPassReasons[static_cast<int>(message.reason)];
  }
}

void PrintTo(Question question, std::ostream* out) {
  if (question == Question::Promote) *out << "Promote";
}

// std::visit needs an overload for every alternative, so an event type added to GameEvent without
// one in EventPrinter does not compile.
void PrintTo(const GameEvent& event, std::ostream* out) { std::visit(EventPrinter{*out}, event); }

}  // namespace korvani

namespace korvani::testing {

void ScriptedHost::RedrawAll() { calls.emplace_back("RedrawAll"); }

void ScriptedHost::HighlightCell(Square cell) {
  calls.push_back("HighlightCell " + std::to_string(cell.x) + " " + std::to_string(cell.y));
}

void ScriptedHost::ShowMessage(const Message& message) {
  calls.emplace_back("ShowMessage");
  messages.push_back(message);
}

void ScriptedHost::Report(const GameEvent& event) { events.push_back(event); }

Answer ScriptedHost::Confirm(Question question) {
  calls.emplace_back("Confirm");
  // Recorded before the answer is looked up, so a question that finds the queue empty is still
  // listed.
  questions.push_back(question);
  if (answers.empty()) return Answer::Cancel;
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace korvani::testing
