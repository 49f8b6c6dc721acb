#include "tests/support/scripted_host.h"

namespace korvani {

void PrintTo(const Message& message, std::ostream* out) {
  constexpr const char* kKinds[] = {"FirstSeat", "InCheck", "PartnerInCheck", "PawnDropMate",
                                    "NoAcceptableMove"};
  *out << kKinds[static_cast<int>(message.kind)];
  if (message.seat != 0) *out << " " << message.seat;
}

void PrintTo(Question question, std::ostream* out) {
  if (question == Question::Promote) *out << "Promote";
}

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

Answer ScriptedHost::Confirm(Question question) {
  calls.emplace_back("Confirm");
  questions.push_back(question);
  if (answers.empty()) return Answer::Cancel;
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace korvani::testing
