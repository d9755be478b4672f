#include "engine/base/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/persistence.h"

namespace engine {
namespace {

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

bool durableWrites = true;

// A rename is only durable once the directory entry itself reaches the disk.
void SyncDirectory(const std::string& directory) {
    if (!durableWrites) return;
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileSystem& FileSystem::Get() {
    static FileSystem instance;
    return instance;
}

void FileSystem::SetContentRoot(const std::string& directory) {
    contentRoot_ = directory;
    if (!contentRoot_.empty() && contentRoot_.back() != '/') contentRoot_ += '/';
}

void FileSystem::SetWritablePath(const std::string& directory) {
    writablePath_ = directory;
    // Kept absolute: reads of relative paths go to the content root, so a relative
    // --save-dir would be written in one place and looked for in another.
    if (!writablePath_.empty() && writablePath_[0] != '/') {
        char* cwd = ::getcwd(nullptr, 0);
        if (cwd != nullptr) writablePath_ = std::string(cwd) + "/" + writablePath_;
        std::free(cwd);
    }
    if (!writablePath_.empty() && writablePath_.back() != '/') writablePath_ += '/';
    if (!writablePath_.empty()) ::mkdir(writablePath_.c_str(), 0755);
}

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

bool FileSystem::Exists(const std::string& path) const {
    struct stat info;
    return ::stat(FullPath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileSystem::ReadBytes(const std::string& path, std::vector<char>& out) const {
    out.clear();
    std::FILE* file = std::fopen(FullPath(path).c_str(), "rb");
    if (file == nullptr) return false;
    char chunk[16384];
    bool ok = true;
    for (;;) {
        size_t n = std::fread(chunk, 1, sizeof chunk, file);
        out.insert(out.end(), chunk, chunk + n);
        if (n < sizeof chunk) {
            ok = std::ferror(file) == 0;
            break;
        }
    }
    std::fclose(file);
    if (!ok) out.clear();
    return ok;
}

bool FileSystem::ReadText(const std::string& path, std::string& out) const {
    std::vector<char> bytes;
    bool ok = ReadBytes(path, bytes);
    out.assign(bytes.begin(), bytes.end());
    return ok;
}

void FileSystem::Reset() {
    contentRoot_.clear();
    writablePath_.clear();
}

void SetDurableWrites(bool durable) {
    durableWrites = durable;
}

bool AreWritesDurable() {
    return durableWrites;
}

bool AtomicReplace(const std::string& targetPath, const std::string& tempName,
                   const std::function<bool(std::FILE*)>& writer) {
    std::string directory = DirectoryOf(targetPath);
    std::string tempPath = directory + "/" + tempName;
    std::FILE* file = std::fopen(tempPath.c_str(), "wb");
    if (file == nullptr) {
        Log("open failed : \n %s", tempPath.c_str());
        return false;
    }
    bool ok = writer(file);
    ok = (std::fflush(file) == 0) && ok;
    if (durableWrites) ok = (::fsync(::fileno(file)) == 0) && ok;
    ok = (std::fclose(file) == 0) && ok;
    if (!ok) {
        std::remove(tempPath.c_str());
        return false;
    }
    if (std::rename(tempPath.c_str(), targetPath.c_str()) != 0) {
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

}  // namespace engine
