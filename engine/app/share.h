#pragma once
// The desktop's stand-in for the phone's share sheet. The text goes to the clipboard, the
// picture (already written by the caller, normally into the writable directory) stays
// where it is, and one line in the log says what was shared.
#include <string>

namespace engine {

// `imagePath` may be empty for a share without a picture. Returns whether the text
// reached the clipboard (it cannot without a display; the share still counts as done).
bool Share(const std::string& subject, const std::string& text, const std::string& imagePath);

}  // namespace engine
