#include "engine/base/persistence.h"

// The page's half, in web/runtime/page_calls.library.js.
extern "C" void kalvexa_js_persist();

namespace engine {

// web/runtime/storage.js copies the writable directory to IndexedDB, one copy at a time, and
// again after the one in flight when more changed meanwhile.
void PersistWritableFiles() {
    kalvexa_js_persist();
}

}  // namespace engine
