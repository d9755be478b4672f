#pragma once
// File access: the read-only content root (shipped data and pictures), the writable
// directory (settings, progress, saves) and the atomic replace that every save goes through.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class FileSystem {
  public:
    static FileSystem& Get();

    // The directory holding data/, images/ and sounds/. Relative reads resolve against it.
    void SetContentRoot(const std::string& directory);
    const std::string& GetContentRoot() const { return contentRoot_; }

    // The per-user writable directory, always ending with '/'. When none was set, SDL's
    // preference path for the game is created and used.
    void SetWritablePath(const std::string& directory);
    std::string GetWritablePath();

    // A relative path joined to the content root; an absolute path unchanged.
    std::string FullPath(const std::string& path) const;
    bool Exists(const std::string& path) const;

    // Reads the whole file; false (and out emptied) when it cannot be opened or read.
    bool ReadBytes(const std::string& path, std::vector<char>& out) const;
    bool ReadText(const std::string& path, std::string& out) const;

    // Back to no content root and no writable directory (tests).
    void Reset();

  private:
    std::string contentRoot_;
    std::string writablePath_;
};

// Writes a file so that at every moment the target holds either its old or its new
// contents: the bytes go to `tempName` in the target's directory, are flushed and synced
// (unless durable writes are off), and the temporary is renamed over the target. On any failure the temporary
// is removed, the target is left as it was, and false is returned.
bool AtomicReplace(const std::string& targetPath, const std::string& tempName, const void* data, size_t size);

// On by default. Off, AtomicReplace still renames a whole file over the old one but waits
// for no disk: for runs whose writable directory is scratch thrown away afterwards (the
// bot), where the syncs are most of a settings change's cost and protect nothing.
void SetDurableWrites(bool durable);
bool AreWritesDurable();

// The same with a writer that fills the open temporary; the writer returning false
// counts as a failed write.
bool AtomicReplace(const std::string& targetPath, const std::string& tempName,
                   const std::function<bool(std::FILE*)>& writer);

}  // namespace engine
