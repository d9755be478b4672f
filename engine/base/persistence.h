#pragma once
// Making the writable directory's files last. On the desktop a file is lasting once it is
// synced and renamed (AtomicReplace does both). In the browser the directory lives in
// memory and is copied to the page's IndexedDB: every atomic replace asks for that copy,
// and the copy of one moment holds every file whole.
namespace engine {

// Called after every replaced file; returns at once (the browser copies in the background).
void PersistWritableFiles();

}  // namespace engine
