/*
 * Small file helpers for the checker: reading JSON, testing for a file and splitting off a folder.
 */
#include "tools/content_check/json_file.h"

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace content_check {

JsonRead ReadJsonFile(const std::string& path, Json::Value& value, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    // Any failure to open counts as Missing, and error is left untouched.
    if (!in) return JsonRead::Missing;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    // The mark has to go before parsing, as it is not part of the JSON text.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);

    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    value = Json::Value();
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &error)) return JsonRead::Invalid;
    return JsonRead::Ok;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    // A folder of that name gives false.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string DirectoryOf(const std::string& path) {
    const std::string::size_type slash = path.find_last_of('/');
    // The slash is kept, so a file name can be appended directly.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace content_check
