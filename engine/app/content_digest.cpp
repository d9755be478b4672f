/*
 * Walks a directory tree, sorts its regular files by relative path and feeds each path and its
 * bytes, both preceded by their lengths, into one 64-bit hash. A file that cannot be opened or
 * read to its end makes the result empty.
 */
#include "engine/app/content_digest.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {
namespace {

// FNV-1a, 64 bits: it only has to tell one content from another, not resist a forger.
class Fnv1a {
  public:
    void Add(const char* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            // Without the cast, a negative char would sign-extend and flip the upper bits of the
            // hash too.
            hash_ ^= static_cast<uint8_t>(data[i]);
            hash_ *= 0x100000001b3ull;
        }
    }
    void AddNumber(uint64_t value) {
        char bytes[8];
        // Low byte first by shifting, so the digest does not depend on the machine's byte order.
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xff);
        Add(bytes, sizeof bytes);
    }
    uint64_t Value() const { return hash_; }

  private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

bool AddFile(Fnv1a& hash, const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::vector<char> buffer(1 << 16);
    while (file) {
        file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read may come up short and set the fail state, yet its gcount() bytes still
        // belong to the content.
        hash.Add(buffer.data(), static_cast<size_t>(file.gcount()));
    }
    // A read error ends the loop as well, but without eof.
    return file.eof();
}

}  // namespace

std::string ContentDigest(const std::string& contentRoot) {
    namespace fs = std::filesystem;
    std::error_code failure;
    fs::path root(contentRoot);
    if (!fs::is_directory(root, failure)) return std::string();
    std::vector<std::pair<std::string, fs::path>> files;
    fs::recursive_directory_iterator it(root, fs::directory_options::follow_directory_symlink, failure);
    for (; !failure && it != fs::recursive_directory_iterator(); it.increment(failure)) {
        if (!it->is_regular_file(failure)) continue;
        files.emplace_back(fs::relative(it->path(), root, failure).generic_string(), it->path());
    }
    if (failure) return std::string();
    // Directory iteration order is unspecified and the hash depends on order, so the list is
    // sorted first.
    std::sort(files.begin(), files.end());
    Fnv1a hash;
    for (const auto& [relative, path] : files) {
        // The lengths keep "ab" + "c" apart from "a" + "bc".
        hash.AddNumber(relative.size());
        hash.Add(relative.data(), relative.size());
        hash.AddNumber(fs::file_size(path, failure));
        if (failure || !AddFile(hash, path)) return std::string();
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.Value()));
    return text;
}

}  // namespace engine
