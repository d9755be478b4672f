/*
 * Completes paths and reads files, whole or just their beginning, into memory under a size limit
 * for each kind. The reading methods all end in Read, which checks a relative path, opens the
 * file, judges the open descriptor and then copies the bytes. The two directories are shared
 * state: the content root completes relative paths, and the writable path decides where links are
 * refused, so both are set before the reads that depend on them.
 */
#include "engine/base/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"
#include "engine/base/quoted.h"

namespace engine {
namespace {

// What a real file of the kind never reaches: the shipped texts are a few hundred
// kilobytes, the largest sheet a few megabytes, a year of tombs a few kilobytes.
constexpr size_t kMiB = size_t{1} << 20;

const char* KindName(FileKind kind) {
    switch (kind) {
        case FileKind::Content:
            return "content file";
        case FileKind::Picture:
            return "picture";
        case FileKind::Sound:
            return "sound";
        case FileKind::Progress:
            return "settings or progress file";
        case FileKind::Save:
            return "save";
        case FileKind::Recording:
            return "recording";
    }
    return "file";
}

// Null means a regular file or a type not listed here, so Read has its own wording for that case.
// It takes a mode because Read also passes a bare S_IFLNK when the open itself failed.
const char* NotAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory, not a file";
    if (S_ISFIFO(mode)) return "it is a FIFO, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    if (S_ISLNK(mode)) return "it is a link inside the writable directory";
    return nullptr;
}

}  // namespace

size_t FileSizeLimit(FileKind kind) {
    switch (kind) {
        case FileKind::Content:
        case FileKind::Progress:
        case FileKind::Save:
            return 4 * kMiB;
        case FileKind::Picture:
            return 32 * kMiB;
        case FileKind::Sound:
            return 16 * kMiB;
        case FileKind::Recording:
            return 64 * kMiB;
    }
    return 4 * kMiB;
}

// Compares whole components, so "a..b/c" passes while "a/../b" is refused although it would stay
// inside. For "a/.." the parts are "a" and "..", and the second is the fault.
std::string RelativePathFault(const std::string& path) {
    if (path.empty()) return "the path is empty";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return "the path climbs out of its folder (\"..\")";
        start = end + 1;
    }
    return "";
}

FileSystem& FileSystem::Get() {
    static FileSystem instance;
    return instance;
}

// The trailing slash lets FullPath join by plain concatenation. An empty root stays empty, since a
// lone slash would turn relative paths into paths from the file system's root.
void FileSystem::SetContentRoot(const std::string& directory) {
    contentRoot_ = directory;
    if (!contentRoot_.empty() && contentRoot_.back() != '/') contentRoot_ += '/';
}

void FileSystem::SetWritablePath(const std::string& directory) {
    writablePath_ = directory;
    // Kept absolute: reads of relative paths go to the content root, so a relative
    // --save-dir would be written in one place and looked for in another.
    if (!writablePath_.empty() && writablePath_[0] != '/') {
        // With a null buffer getcwd allocates the result itself, hence the free, which accepts
        // null when the call failed.
        char* cwd = ::getcwd(nullptr, 0);
        if (cwd != nullptr) writablePath_ = std::string(cwd) + "/" + writablePath_;
        std::free(cwd);
    }
    if (!writablePath_.empty() && writablePath_.back() != '/') writablePath_ += '/';
    // Makes the last level alone and ignores the result, since the directory may exist already;
    // PrepareWritableDirectory makes missing parents and reports failure.
    if (!writablePath_.empty()) ::mkdir(writablePath_.c_str(), 0755);
}

// The first call with no path set settles it for later calls. SDL_GetPrefPath ends its result with
// a separator, so the form matches SetWritablePath's.
std::string FileSystem::GetWritablePath() {
    if (writablePath_.empty()) {
        char* pref = SDL_GetPrefPath("Kalvexa", "Kalvexa");
        if (pref != nullptr) {
            writablePath_ = pref;
            SDL_free(pref);
        } else {
            // An absolute fallback: a relative one would be read against the content root.
            char* cwd = ::getcwd(nullptr, 0);
            writablePath_ = cwd != nullptr ? std::string(cwd) + "/" : std::string("/tmp/");
            std::free(cwd);
        }
    }
    return writablePath_;
}

std::string FileSystem::FullPath(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return path;
    return contentRoot_ + path;
}

// The stored trailing slash keeps "/home/save" from matching "/home/saves/a", and the strict size
// test leaves the directory itself outside.
bool FileSystem::IsInWritableDirectory(const std::string& fullPath) const {
    return !writablePath_.empty() && fullPath.size() > writablePath_.size() &&
           fullPath.compare(0, writablePath_.size(), writablePath_) == 0;
}

bool FileSystem::Exists(const std::string& path) const {
    std::string full = FullPath(path);
    struct stat info;
    int status = IsInWritableDirectory(full) ? ::lstat(full.c_str(), &info) : ::stat(full.c_str(), &info);
    return status == 0 && S_ISREG(info.st_mode);
}

FileRead FileSystem::ReadFile(const std::string& path, FileKind kind, std::vector<char>& out,
                              std::string* refusal) const {
    return Read(path, kind, SIZE_MAX, out, refusal);
}

// The size limit still applies to the whole file, so an oversized one is refused even when a few
// bytes are asked for.
FileRead FileSystem::ReadFileStart(const std::string& path, FileKind kind, size_t count,
                                   std::vector<char>& out, std::string* refusal) const {
    return Read(path, kind, count, out, refusal);
}

FileRead FileSystem::Read(const std::string& path, FileKind kind, size_t count, std::vector<char>& out,
                          std::string* refusal) const {
    out.clear();
    auto refuse = [&](const std::string& where, const std::string& reason) {
        std::string line = "Refused file " + Quoted(where, 160) + ": " + reason;
        if (refusal != nullptr) {
            *refusal = line;
        } else {
            Log("%s", line.c_str());
        }
        return FileRead::Refused;
    };
    if (path.empty() || path[0] != '/') {
        std::string fault = RelativePathFault(path);
        if (!fault.empty()) return refuse(path, fault);
    }
    const std::string full = FullPath(path);
    // Not blocking: opening a FIFO for reading would otherwise wait for a writer forever.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    // With this flag the open fails with ELOOP when the last component is a link, and the branch
    // below names that reason.
    if (IsInWritableDirectory(full)) flags |= O_NOFOLLOW;
    int fd = ::open(full.c_str(), flags);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return FileRead::Missing;
        if (errno == ELOOP) return refuse(full, NotAFile(S_IFLNK));
        return refuse(full, std::string("it cannot be opened (") + std::strerror(errno) + ")");
    }
    struct stat info;
    // Asked of the descriptor, not the path, so the file judged is the one read even if the name
    // is replaced meanwhile.
    bool known = ::fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        const char* reason = known ? NotAFile(info.st_mode) : nullptr;
        ::close(fd);
        return refuse(full, reason ? reason : "it is not a file");
    }
    const size_t limit = FileSizeLimit(kind);
    auto tooLarge = [&](unsigned long long size) {
        return refuse(full, "it is " + std::to_string(size) + " bytes, more than the " +
                                std::to_string(limit) + " a " + KindName(kind) + " may be");
    };
    if (static_cast<unsigned long long>(info.st_size) > limit) {
        ::close(fd);
        return tooLarge(static_cast<unsigned long long>(info.st_size));
    }
    // The size on disk is where the read starts, not a promise: a file that grows while it
    // is read still stops one byte past the limit.
    const size_t wanted = std::min(count, limit + 1);
    // One byte of room beyond the known size lets the end be seen without growing: for a whole
    // 100-byte sound the buffer is 101 bytes, and once 100 are in, the next read returns 0.
    out.resize(std::min(wanted, static_cast<size_t>(info.st_size) + 1));
    size_t got = 0;
    bool failed = false;
    for (;;) {
        // A full buffer means the wanted length is reached or the file outgrew its size, and then
        // the buffer doubles up to that length. A count of 0 stops here before any read.
        if (got == out.size()) {
            if (out.size() >= wanted) break;
            out.resize(std::min(wanted, out.size() * 2));
        }
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    // Saved first, because close may overwrite errno.
    int readError = errno;
    ::close(fd);
    if (failed) {
        out.clear();
        return refuse(full, std::string("it cannot be read (") + std::strerror(readError) + ")");
    }
    // Reached when the file grew after fstat; the size reported is then limit + 1, where the
    // reading stopped.
    if (got > limit) {
        out.clear();
        return tooLarge(got);
    }
    out.resize(got);
    return FileRead::Read;
}

// A count of 0 runs the path, open, type and size checks without reading a byte.
bool FileSystem::Admits(const std::string& path, FileKind kind) const {
    std::vector<char> none;
    return Read(path, kind, 0, none, nullptr) == FileRead::Read;
}

bool FileSystem::ReadBytes(const std::string& path, std::vector<char>& out, FileKind kind) const {
    return ReadFile(path, kind, out) == FileRead::Read;
}

bool FileSystem::ReadText(const std::string& path, std::string& out, FileKind kind) const {
    std::vector<char> bytes;
    bool ok = ReadBytes(path, bytes, kind);
    out.assign(bytes.begin(), bytes.end());
    return ok;
}

void FileSystem::Reset() {
    contentRoot_.clear();
    writablePath_.clear();
    writableUsable_ = true;
}

}  // namespace engine
