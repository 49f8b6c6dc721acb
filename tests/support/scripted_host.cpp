#include "tests/support/scripted_host.h"

namespace korvani::testing {

void ScriptedHost::RedrawAll() { calls.emplace_back("RedrawAll"); }

void ScriptedHost::HighlightCell(int x, int y) {
  calls.push_back("HighlightCell " + std::to_string(x) + " " + std::to_string(y));
}

void ScriptedHost::ShowMessage(const std::string& text) { calls.push_back("ShowMessage " + text); }

Answer ScriptedHost::Confirm(const std::string& question) {
  calls.push_back("Confirm " + question);
  if (answers.empty()) return Answer::Cancel;
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace korvani::testing
