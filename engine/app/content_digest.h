#pragma once
// A digest of the content a run is played on: every file under the content root, by its
// path relative to the root and its bytes. A recording keeps it, and a replay on content
// whose digest differs is refused: other texts, rules or even picture sizes (which are
// the buttons' sizes) would take the same taps elsewhere.
#include <string>

namespace engine {

// 16 hexadecimal digits; the files are taken in the byte order of their relative paths,
// symbolic links followed. The empty text when the root cannot be read.
std::string ContentDigest(const std::string& contentRoot);

}  // namespace engine
