#pragma once
// The JSON helpers behind every content reader, the settings and the progress files.
// Readers never trust a file: the typed accessors below answer the empty value for a key
// that is absent or holds the wrong kind of value, instead of throwing.
#include <json/json.h>

#include <cstddef>
#include <string>

#include "engine/base/files.h"

// Parses a byte buffer (a leading UTF-8 byte-order mark is skipped). A text nesting deeper
// or holding more values than any file of the game (kJsonLimits) is refused before it is
// parsed. On failure logs "open failed : \n %s" with `name` and returns false.
bool Parse(const char* bytes, size_t size, const std::string& name, Json::Value& value);
// Why Parse would refuse the text before parsing it (too deep, too many values), or "".
std::string JsonSizeFault(const char* bytes, size_t size);

enum class JsonFile {
    Parsed,
    Missing,  // nothing by that name
    Damaged,  // refused by the file rule (logged) or not JSON (logged)
};
// Reads a file under the engine's file rule for its kind, then parses it.
JsonFile ReadJsonFile(const std::string& path, engine::FileKind kind, Json::Value& value);
// A file of the shipped content (relative to the content root).
bool ParseJson(const std::string& path, Json::Value& value);

// The writable directory, always ending with '/'.
std::string GetWritablePath();
// A file of the writable directory (settings and progress).
bool ReadJson(const std::string& name, Json::Value& value);
// Replaces a file of the writable directory through "tmp.json" in the same directory, so a
// crash leaves either the old file or the new one. Callers may ignore the result.
bool WriteJson(const std::string& name, const Json::Value& value);
// The compact text that WriteJson stores.
std::string CompactJson(const Json::Value& value);

// Typed reads of one key of an object: the empty text, 0, 0.0 or false when `object` is
// not an object, the key is absent, or its value cannot be converted.
std::string JsonString(const Json::Value& object, const char* key);
int JsonInt(const Json::Value& object, const char* key);
double JsonDouble(const Json::Value& object, const char* key);
bool JsonBool(const Json::Value& object, const char* key);
// The array under a key, or an empty array.
const Json::Value& JsonArray(const Json::Value& object, const char* key);
// A top-level value as an array to walk: itself when it is one, else an empty array.
const Json::Value& AsArray(const Json::Value& value);
// One element as int, 0 when it is not a number in range.
int JsonToInt(const Json::Value& value);
