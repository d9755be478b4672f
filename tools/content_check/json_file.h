#pragma once

#include <json/json.h>

#include <string>

namespace content_check {

enum class JsonRead { Ok, Missing, Invalid };

// Reads a whole JSON file the way the game does (a UTF-8 byte-order mark is skipped, comments and
// trailing commas are tolerated). On Invalid, error holds the parser's message.
JsonRead ReadJsonFile(const std::string& path, Json::Value& value, std::string& error);

bool FileExists(const std::string& path);

// The folder part of a path ("images/ui.json" gives "images/"), empty for a bare name.
std::string DirectoryOf(const std::string& path);

}  // namespace content_check
