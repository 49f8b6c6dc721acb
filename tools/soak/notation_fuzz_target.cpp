// A libFuzzer target over the notation's readers: any bytes either read as a position (or a
// move) whose text reads back as itself, or are refused with a column inside the text and a
// reason; nothing else may happen. Built by tools/fuzz.sh (FUZZ_TARGET=korvani-fuzz-notation).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/notation.h"

namespace {

[[noreturn]] void Fault(const char* what, std::string_view text) {
  std::fprintf(stderr, "fault: %s: %.*s\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

void CheckRefusal(const korvani::NotationError& error, std::string_view text) {
  if (error.column < 1 || error.column > static_cast<int>(text.size()) + 1 ||
      error.expected.empty())
    Fault("a refusal outside the text or without a reason", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto game = std::make_unique<korvani::Game>(1);
  if (const auto error = korvani::ReadPosition(text, *game)) {
    CheckRefusal(*error, text);
  } else {
    const std::string written = korvani::PositionText(*game);
    auto again = std::make_unique<korvani::Game>(1);
    if (korvani::ReadPosition(written, *again) || korvani::PositionText(*again) != written ||
        !(again->Board[1] == game->Board[1]))
      Fault("a position that does not read back as itself", text);
  }
  korvani::Move move;
  if (const auto error = korvani::ReadMove(text, korvani::kBottomSeat, move)) {
    CheckRefusal(*error, text);
  } else if (korvani::MoveText(move) != text) {
    Fault("a move that is not written as it was read", text);
  }
  return 0;
}
