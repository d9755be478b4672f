#include "engine/app/persistence.h"

#include "engine/app/page_calls.h"

namespace engine {

// web/runtime/storage.js copies the writable directory to IndexedDB, one copy at a time, and
// again after the one in flight when more changed meanwhile.
void PersistWritableFiles() {
    kalvexa_js_persist();
}

}  // namespace engine
