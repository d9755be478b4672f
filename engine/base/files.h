#pragma once
// File access: the read-only content root (shipped data and pictures), the writable
// directory (settings, progress, saves) and the atomic replace that every save goes through.
//
// One rule holds for every file the game opens, and it lives here:
// - only regular files are read or replaced: a FIFO, a device, a socket or a directory is
//   refused (and never waited on: a FIFO cannot hold the start);
// - inside the writable directory a symbolic link is neither followed nor written through
//   (the directory itself may be a link);
// - a relative path never climbs out of the content root ("..");
// - each kind of file has a size limit far above any real one, and a read takes no more
//   memory than that limit.
// What breaks the rule is refused with a log line that names the file and the reason.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// What a file is for: it decides how large the game lets it be.
enum class FileKind {
    Content,    // the shipped JSON texts and sheet descriptions
    Picture,    // PNG and JPEG pictures
    Sound,      // .ogg music and effects
    Progress,   // settings, progress, tombs, the window's state
    Save,       // a save slot file
    Recording,  // a recorded run (--replay)
};

// The largest file of a kind that is read, in bytes.
size_t FileSizeLimit(FileKind kind);

enum class FileRead {
    Read,     // the bytes are in `out`
    Missing,  // nothing by that name
    Refused,  // something is there but breaks the rule or cannot be read; logged
};

class FileSystem {
  public:
    static FileSystem& Get();

    // The directory holding data/, images/ and sounds/. Relative reads resolve against it.
    void SetContentRoot(const std::string& directory);
    const std::string& GetContentRoot() const { return contentRoot_; }

    // The per-user writable directory, always ending with '/'. When none was set, SDL's
    // preference path for the game is used.
    void SetWritablePath(const std::string& directory);
    std::string GetWritablePath();
    // Makes the writable directory (with its parents) and proves it can be written by
    // replacing a small file in it. False with `error` set (the directory and the reason)
    // when progress could not be kept there; IsWritableUsable() then answers false.
    bool PrepareWritableDirectory(std::string& error);
    bool IsWritableUsable() const { return writableUsable_; }

    // A relative path joined to the content root; an absolute path unchanged.
    std::string FullPath(const std::string& path) const;
    // A regular file is there (inside the writable directory, not a link to one).
    bool Exists(const std::string& path) const;
    // The path lies inside the writable directory.
    bool IsInWritableDirectory(const std::string& fullPath) const;

    // Reads the whole file under the rule above; `out` is emptied unless it was read. A
    // refusal is logged, or, when `refusal` is given, described there instead (for reads
    // on other threads, which log nothing).
    FileRead ReadFile(const std::string& path, FileKind kind, std::vector<char>& out,
                      std::string* refusal = nullptr) const;
    // The first `count` bytes (fewer when the file is shorter), under the same rule: for
    // what a file's header tells before the whole file is wanted.
    FileRead ReadFileStart(const std::string& path, FileKind kind, size_t count, std::vector<char>& out,
                           std::string* refusal = nullptr) const;
    // The rule's answer without the bytes: true when the file may be read (a refusal is
    // logged, a missing file is not).
    bool Admits(const std::string& path, FileKind kind) const;
    // The same, true only when the file was read.
    bool ReadBytes(const std::string& path, std::vector<char>& out, FileKind kind) const;
    bool ReadText(const std::string& path, std::string& out, FileKind kind) const;

    // Back to no content root and no writable directory (tests).
    void Reset();

  private:
    FileRead Read(const std::string& path, FileKind kind, size_t count, std::vector<char>& out,
                  std::string* refusal) const;

    std::string contentRoot_;
    std::string writablePath_;
    bool writableUsable_ = true;
};

// Why a path may not be used to reach a file, or "" when it may: a relative path that
// climbs out ("..") or is empty. Content names its files with such paths.
std::string RelativePathFault(const std::string& path);

// Writes a file so that at every moment the target holds either its old or its new
// contents: the bytes go to `tempName` in the target's directory, are flushed and synced
// (unless durable writes are off), and the temporary is renamed over the target. On any
// failure the temporary is removed, the target is left as it was, and false is returned.
// A target that is not a regular file (a device, a FIFO, a directory) is refused and left
// alone; a link in its place is replaced, never written through, and so is one planted at
// the temporary's name. Every file the game writes goes through here.
bool AtomicReplace(const std::string& targetPath, const std::string& tempName,
                   const std::function<bool(std::FILE*)>& writer);
bool AtomicReplace(const std::string& targetPath, const std::string& tempName, const void* data, size_t size);

// Removes what was left at a temporary's full path before a write makes it anew: a file, a
// FIFO, or a link by itself (never what it points to), said in the log. False, with nothing
// removed, when a directory stands there.
bool ClearTemporary(const std::string& tempPath);

// On by default. Off, AtomicReplace still renames a whole file over the old one but waits
// for no disk: for runs whose writable directory is scratch thrown away afterwards (the
// bot), where the syncs are most of a settings change's cost and protect nothing.
void SetDurableWrites(bool durable);
bool AreWritesDurable();

}  // namespace engine
