#pragma once
// The window's close button on the desktop. It always answers, with one question at most:
// on the main screen the run is kept as its day began and the game asks whether to quit; on
// the title its own question; on any other scene the same question over it.
void AnswerCloseButton();
