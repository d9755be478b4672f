// Writing under the file rule: the atomic replace every save goes through, and the check
// that the writable directory can hold the player's progress at all.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/persistence.h"
#include "engine/base/quoted.h"

namespace engine {
namespace {

bool durableWrites = true;

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// A rename is only durable once the directory entry itself reaches the disk.
void SyncDirectory(const std::string& directory) {
    if (!durableWrites) return;
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// What stands at `path` that a replace must leave alone, or null: a file or a link may be
// replaced (the link itself, not what it points to), nothing else.
const char* Irreplaceable(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) return nullptr;
    if (S_ISDIR(info.st_mode)) return "it is a directory, not a file";
    if (S_ISFIFO(info.st_mode)) return "it is a FIFO, not a file";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "it is a device, not a file";
    return "it is not a file";
}

// The temporary is always a new file, and the open refuses to follow a link to one.
std::FILE* OpenFreshTemporary(const std::string& tempPath) {
    if (!ClearTemporary(tempPath)) return nullptr;
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (file == nullptr) {
        if (fd >= 0) ::close(fd);
        Log("open failed : \n %s", tempPath.c_str());
    }
    return file;
}

}  // namespace

bool ClearTemporary(const std::string& tempPath) {
    struct stat left;
    if (::lstat(tempPath.c_str(), &left) != 0) return true;
    if (S_ISDIR(left.st_mode)) {
        Log("Refused to write %s: it is a directory, not a file", Quoted(tempPath, 160).c_str());
        return false;
    }
    // An earlier write stopped before its rename, or something was put in its place.
    Log("Replaced what was left at %s (%s)", Quoted(tempPath, 160).c_str(),
        S_ISLNK(left.st_mode)   ? "a link, not followed"
        : S_ISREG(left.st_mode) ? "a file"
                                : "not a file");
    ::unlink(tempPath.c_str());
    return true;
}

void SetDurableWrites(bool durable) {
    durableWrites = durable;
}

bool AreWritesDurable() {
    return durableWrites;
}

bool AtomicReplace(const std::string& targetPath, const std::string& tempName,
                   const std::function<bool(std::FILE*)>& writer) {
    if (const char* reason = Irreplaceable(targetPath)) {
        Log("Refused to replace %s: %s", Quoted(targetPath, 160).c_str(), reason);
        return false;
    }
    std::string directory = DirectoryOf(targetPath);
    std::string tempPath = directory + "/" + tempName;
    std::FILE* file = OpenFreshTemporary(tempPath);
    if (file == nullptr) return false;
    errno = 0;
    bool ok = writer(file);
    ok = (std::fflush(file) == 0) && ok;
    if (durableWrites) ok = (::fsync(::fileno(file)) == 0) && ok;
    int writeError = errno;
    ok = (std::fclose(file) == 0) && ok;
    if (!ok) {
        Log("Could not write %s (%s)", tempPath.c_str(),
            writeError != 0 ? std::strerror(writeError) : "the writer stopped");
        std::remove(tempPath.c_str());
        return false;
    }
    if (std::rename(tempPath.c_str(), targetPath.c_str()) != 0) {
        Log("Could not replace %s (%s)", targetPath.c_str(), std::strerror(errno));
        std::remove(tempPath.c_str());
        return false;
    }
    SyncDirectory(directory);
    PersistWritableFiles();
    return true;
}

bool AtomicReplace(const std::string& targetPath, const std::string& tempName, const void* data,
                   size_t size) {
    return AtomicReplace(targetPath, tempName, [&](std::FILE* file) {
        return size == 0 || std::fwrite(data, 1, size, file) == size;
    });
}

bool FileSystem::PrepareWritableDirectory(std::string& error) {
    namespace fs = std::filesystem;
    const std::string directory = GetWritablePath();
    std::error_code failure;
    fs::create_directories(directory, failure);
    // The directory may itself be a link; what it leads to must be a directory.
    bool isDirectory = fs::is_directory(directory, failure);
    writableUsable_ = false;
    if (!isDirectory) {
        error = directory + " cannot be made (" +
                (failure ? failure.message() : std::string("something else is in its place")) + ")";
        return false;
    }
    // Only a write proves it: the directory may be read-only, full, or not ours.
    const std::string probe = directory + ".write-check";
    ::unlink(probe.c_str());
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool written = fd >= 0 && ::write(fd, "ok", 2) == 2;
    int writeError = errno;
    if (fd >= 0) written = (::close(fd) == 0) && written;
    ::unlink(probe.c_str());
    if (!written) {
        error = directory + " cannot be written (" + std::strerror(writeError) + ")";
        return false;
    }
    writableUsable_ = true;
    return true;
}

}  // namespace engine
