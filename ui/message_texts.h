#pragma once
// The one table of the texts the player reads in the message boxes: the start announcement, the
// three refusals of a human move, the pass of a person without a move and why, and the
// promotion question.

#include <QString>

#include "flow/message.h"

namespace korvani {

// The text of the plain box for `message`.
QString MessageText(const Message& message);

// The text of the confirmation box for `question`.
QString QuestionText(Question question);

}  // namespace korvani
