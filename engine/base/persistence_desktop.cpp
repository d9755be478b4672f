#include "engine/base/persistence.h"

namespace engine {

// The desktop's files are on disk once AtomicReplace has synced them: nothing more to do.
void PersistWritableFiles() {}

}  // namespace engine
