// The browser's download and file picker (web/runtime/transfer.js does the page's half).
#include <emscripten.h>

#include <utility>

#include "engine/app/browser.h"
#include "engine/app/file_transfer.h"
#include "engine/app/page_calls.h"
#include "engine/base/files.h"

namespace engine {
namespace {

struct Picking {
    PickedFile onPicked;
    std::vector<char> bytes;
    bool arrived = false;
};

Picking& Pick() {
    static Picking picking;
    return picking;
}

}  // namespace

bool CanTransferFiles() {
    return true;
}

bool OfferDownload(const std::string& path, FileKind kind, const std::string& downloadName) {
    std::vector<char> bytes;
    if (!FileSystem::Get().ReadBytes(path, bytes, kind) || bytes.empty()) return false;
    kalvexa_js_download(bytes.data(), bytes.size(), downloadName.c_str());
    return true;
}

void PickFile(PickedFile onPicked) {
    Pick() = {std::move(onPicked), {}, false};
    kalvexa_js_pick_file();
}

namespace browser {

// The page reads the file between frames; the caller hears of it at the next frame, as it
// would of a tap.
void DeliverPickedFile() {
    Picking& picking = Pick();
    if (!picking.arrived) return;
    PickedFile onPicked = std::move(picking.onPicked);
    std::vector<char> bytes = std::move(picking.bytes);
    picking = {};
    if (onPicked) onPicked(bytes);
}

}  // namespace browser
}  // namespace engine

// The page's picker hands the chosen file here; larger files than a save could be are
// refused by the page before they are read.
extern "C" EMSCRIPTEN_KEEPALIVE void kalvexa_page_file_picked(const char* data, int size) {
    engine::Picking& picking = engine::Pick();
    if (!picking.onPicked || size < 0) return;
    picking.bytes.assign(data, data + size);
    picking.arrived = true;
}
