/*
 * Reads, parses and writes JSON files and gives typed access to their values. Both content and
 * progress files go through ReadJsonFile, which fetches the bytes under the rule for their kind
 * and hands them to Parse; ParseJson and ReadJson reduce its result to success or failure. Parse
 * checks the limits before it builds a tree and touches the caller's value only on success. The
 * accessors find a key through Member and fall back to an empty value, so a caller can walk a
 * damaged tree without checks of its own.
 */
#include "content/json_io.h"

#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/json_limits.h"
#include "engine/base/log.h"

namespace {

// Far beyond the game's largest file (the texts: a few thousand values, three deep).
constexpr engine::JsonLimits kJsonLimits{200000, 64};

// One shared array that lives as long as the program, because AsArray and JsonArray return
// references and a local value would be gone by then.
const Json::Value& EmptyArray() {
    static const Json::Value empty(Json::arrayValue);
    return empty;
}

const Json::Value* Member(const Json::Value& object, const char* key) {
    // find throws on a value that is neither null nor an object, so the kind is tested first.
    // Unlike operator[] on a mutable value, find adds no member for an absent key.
    if (!object.isObject()) return nullptr;
    return object.find(key, key + std::char_traits<char>::length(key));
}

}  // namespace

bool Parse(const char* bytes, size_t size, const std::string& name, Json::Value& value) {
    // The size test comes first so that a text shorter than the mark is not read past its end.
    if (size >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
        static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF) {
        bytes += 3;
        size -= 3;
    }
    std::string fault = JsonSizeFault(bytes, size);
    if (!fault.empty()) {
        engine::Log("%s is refused: %s", name.c_str(), fault.c_str());
        engine::Log("open failed : \n %s", name.c_str());
        return false;
    }
    // The builder's defaults are the lenient ones (comments, trailing commas) and carry a
    // nesting limit, so a damaged file cannot exhaust the stack.
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    Json::Value parsed;
    bool ok = false;
    try {
        ok = reader->parse(bytes, bytes + size, &parsed, &errors);
    } catch (const Json::Exception&) {
        // The nesting limit is reported by throwing; to the game it is one more bad file.
        ok = false;
    }
    if (!ok) {
        engine::Log("open failed : \n %s", name.c_str());
        return false;
    }
    // Reached only after a full parse, so on failure the caller's value keeps what it held.
    value = std::move(parsed);
    return true;
}

std::string JsonSizeFault(const char* bytes, size_t size) {
    return engine::JsonLimitFault(bytes, size, kJsonLimits);
}

JsonFile ReadJsonFile(const std::string& path, engine::FileKind kind, Json::Value& value) {
    std::vector<char> bytes;
    // Missing stays apart from Damaged because kept_file moves a damaged file aside but treats a
    // missing one as a first start.
    switch (engine::FileSystem::Get().ReadFile(path, kind, bytes)) {
        case engine::FileRead::Missing:
            return JsonFile::Missing;
        case engine::FileRead::Refused:
            return JsonFile::Damaged;
        case engine::FileRead::Read:
            break;
    }
    return Parse(bytes.data(), bytes.size(), path, value) ? JsonFile::Parsed : JsonFile::Damaged;
}

bool ParseJson(const std::string& path, Json::Value& value) {
    return ReadJsonFile(path, engine::FileKind::Content, value) == JsonFile::Parsed;
}

std::string GetWritablePath() {
    return engine::FileSystem::Get().GetWritablePath();
}

bool ReadJson(const std::string& name, Json::Value& value) {
    return ReadJsonFile(GetWritablePath() + name, engine::FileKind::Progress, value) == JsonFile::Parsed;
}

std::string CompactJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["commentStyle"] = "None";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

bool WriteJson(const std::string& name, const Json::Value& value) {
    std::string text = CompactJson(value);
    return engine::AtomicReplace(GetWritablePath() + name, "tmp.json", text.data(), text.size());
}

std::string JsonString(const Json::Value& object, const char* key) {
    const Json::Value* member = Member(object, key);
    // Numbers and booleans convert too, so 12 reads as "12"; an array or object reads as the empty
    // text.
    if (member == nullptr || !member->isConvertibleTo(Json::stringValue)) return std::string();
    return member->asString();
}

int JsonToInt(const Json::Value& value) {
    if (value.isBool()) return value.asBool() ? 1 : 0;
    if (value.isDouble()) {
        // asInt would throw outside the int range; such a value reads as absent.
        double d = value.asDouble();
        // The cast drops the fraction, so the bounds lie one beyond the int range: 2147483647.9
        // gives 2147483647, while 2147483648 gives 0. Casting a value outside these bounds, or a
        // NaN, would be undefined behaviour.
        if (!std::isfinite(d) || d <= static_cast<double>(INT_MIN) - 1.0 ||
            d >= static_cast<double>(INT_MAX) + 1.0)
            return 0;
        return static_cast<int>(d);
    }
    // Text does not count as a number, so "12" gives 0. Null passes this test and asInt turns it
    // into 0.
    if (!value.isConvertibleTo(Json::intValue) || value.isString()) return 0;
    return value.asInt();
}

int JsonInt(const Json::Value& object, const char* key) {
    const Json::Value* member = Member(object, key);
    return member == nullptr ? 0 : JsonToInt(*member);
}

double JsonDouble(const Json::Value& object, const char* key) {
    const Json::Value* member = Member(object, key);
    // A boolean is not numeric, so true gives 0.0 here although JsonInt gives 1.
    if (member == nullptr || !member->isNumeric()) return 0.0;
    return member->asDouble();
}

bool JsonBool(const Json::Value& object, const char* key) {
    const Json::Value* member = Member(object, key);
    // Numbers are accepted, so 1 reads as true and 0 as false; the text "true" reads as false.
    if (member == nullptr || !(member->isBool() || member->isNumeric())) return false;
    return member->asBool();
}

const Json::Value& JsonArray(const Json::Value& object, const char* key) {
    const Json::Value* member = Member(object, key);
    return member == nullptr ? EmptyArray() : AsArray(*member);
}

const Json::Value& AsArray(const Json::Value& value) {
    // The result refers to the argument itself, so the caller must keep that value alive while
    // walking it. The catalogue readers hold it in a named root for this reason.
    return value.isArray() ? value : EmptyArray();
}
