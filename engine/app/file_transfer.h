#pragma once
// Handing a file of the writable directory to the player and taking one back from him,
// where the platform lets a page do that: in the browser, a download and a file picker
// (the player's way to carry a save between devices). The desktop keeps its files in a
// folder of its own that the player can reach, and offers neither.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/files.h"

namespace engine {

bool CanTransferFiles();
// Offers the file at `path`, read as a file of `kind`, as a download named `downloadName`.
// False when it cannot be read.
bool OfferDownload(const std::string& path, FileKind kind, const std::string& downloadName);
// Opens the platform's file picker. `onPicked` runs on the main thread, at a later frame,
// with the chosen file's bytes; not at all when the player picks nothing.
using PickedFile = std::function<void(const std::vector<char>& bytes)>;
void PickFile(PickedFile onPicked);

}  // namespace engine
