/*
 * Checks the content against a table of expected files and fields and reports the first fault as a
 * sentence. ContentFault walks the table; FileFault reads and parses one file, ElementFault checks
 * each object in it, and FieldFault judges a single value. Each returns "" for no fault, and each
 * caller puts its own place in front, so the file, element and field names build up on the way
 * out. The language and sheet checks come last, because they read lists whose shape must already
 * be proven.
 */
#include "platform/content_validation.h"

#include <json/json.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "content/json_io.h"
#include "engine/base/files.h"
#include "engine/base/quoted.h"
#include "engine/render/sprite_frame_cache.h"

namespace {

enum class Kind {
    Id,    // a key or an ID: a short text
    Text,  // a text the player reads
    Path,  // a file (or "#frame") inside the content root
    Int,
    Number,
};

// The range is inclusive and is read for Int and Number only. Both ends default to 0, so a numeric
// field listed without a range would accept nothing but 0.
struct Field {
    const char* name;
    Kind kind;
    bool required = false;
    double lowest = 0;
    double highest = 0;
};

struct ContentFile {
    const char* path;
    std::vector<Field> fields;
    // Whether an array with no elements passes; a missing file is a fault either way.
    bool mayBeEmpty;
};

// The ranges are far beyond the shipped values and small enough that the rules' sums and
// products of them stay inside an int.
const std::vector<ContentFile>& ContentFiles() {
    static const std::vector<ContentFile> files = {
        {"data/language.json",
         {{"ID", Kind::Id, true},
          {"NAME", Kind::Text},
          {"PATH", Kind::Id},
          {"UI_PLIST", Kind::Path, true},
          {"UI_PNG", Kind::Path}},
         false},
        {"data/system.json",
         {{"ID", Kind::Id, true}, {"KOR", Kind::Text}, {"ENG", Kind::Text}, {"JPN", Kind::Text}},
         false},
        {"data/resource.json", {{"ID", Kind::Id, true}, {"PATH", Kind::Path, true}}, false},
        {"data/sound.json", {{"ID", Kind::Id, true}, {"PATH", Kind::Path, true}}, true},
        {"data/item.json",
         {{"ID", Kind::Id, true},
          {"CONTENT", Kind::Id},
          {"COST", Kind::Int, false, 0, 1e6},
          {"TYPE", Kind::Id},
          {"EFFECT", Kind::Id},
          {"VALUE", Kind::Int, false, -1e6, 1e6},
          {"IMAGE", Kind::Path},
          {"SKILL", Kind::Id},
          {"SKILL_LV", Kind::Int, false, 0, 100}},
         true},
        {"data/skill.json",
         {{"ID", Kind::Id, true},
          {"NEED", Kind::Id},
          {"IMAGE", Kind::Path},
          {"MAX", Kind::Int, false, 0, 100}},
         true},
        {"data/mini_event.json",
         {{"ID", Kind::Id, true},
          {"TIME", Kind::Int, false, 0, 23},
          {"CASE", Kind::Id},
          {"PERCENT", Kind::Int, false, 0, 100}},
         true},
        {"data/ending.json",
         {{"ENDING", Kind::Int, true, 0, 999},
          {"TEXT", Kind::Id},
          {"SOUND", Kind::Id},
          {"PICTURE", Kind::Path},
          {"TEXT_SIZE", Kind::Int, false, 1, 200},
          {"TEXT_X", Kind::Int, false, -10000, 10000},
          {"TEXT_Y", Kind::Int, false, -10000, 10000},
          {"DELAY", Kind::Number, false, 0, 600}},
         true},
    };
    return files;
}

std::string Number(double value) {
    char text[32];
    // Fifteen significant digits without trailing zeros keep the message readable: 1e6 prints as
    // 1000000 and 0.5 as 0.5.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// Lengths count bytes, not characters, so a Korean syllable takes three of them. An empty text
// passes here; whether it may be empty is left to the callers.
std::string TextFault(const Json::Value& value, size_t longest) {
    if (!value.isString()) return "is not a text";
    std::string text = value.asString();
    if (text.size() > longest)
        return "is " + std::to_string(text.size()) + " bytes long, more than " + std::to_string(longest);
    if (!engine::IsValidUtf8(text)) return "is not UTF-8 text";
    return "";
}

// Why the value cannot stand for the field, or "".
std::string FieldFault(const Field& field, const Json::Value& value) {
    switch (field.kind) {
        case Kind::Id:
            return TextFault(value, kMaxContentIdBytes);
        case Kind::Text:
            return TextFault(value, kMaxContentTextBytes);
        case Kind::Path: {
            std::string fault = TextFault(value, kMaxContentPathBytes);
            if (!fault.empty()) return fault;
            std::string path = value.asString();
            // An empty path passes even where the field is required, as ElementFault insists on
            // content only for Id fields. ContentFault refuses an empty one when it names a sheet.
            if (path.empty()) return "";
            if (path[0] == '/') return "is " + engine::Quoted(path) + ", a path outside the content";
            fault = engine::RelativePathFault(path);
            return fault.empty() ? "" : "is " + engine::Quoted(path) + ": " + fault;
        }
        case Kind::Int:
        case Kind::Number: {
            // The separate isBool test refuses true and false even where isNumeric would count
            // them as numbers.
            if (!value.isNumeric() || value.isBool()) return "is not a number";
            double number = value.asDouble();
            // The value decides, not its spelling: 3.0 passes as an Int, 2.5 does not.
            if (field.kind == Kind::Int && number != std::floor(number))
                return "is " + Number(number) + ", not whole";
            // The test is written as "not inside" so that a NaN, which fails every comparison,
            // would be refused too. For a range of 0 to 23, 23 passes and 24 gives "is 24, outside
            // 0 to 23".
            if (!(number >= field.lowest && number <= field.highest))
                return "is " + Number(number) + ", outside " + Number(field.lowest) + " to " +
                       Number(field.highest);
            return "";
        }
    }
    return "";
}

std::string ElementFault(const ContentFile& file, const Json::Value& element) {
    if (!element.isObject()) return "is not an object";
    for (const Field& field : file.fields) {
        // find tells an absent key from one that is present but null. An optional field may be
        // left out, but a null written for it reaches FieldFault and is refused as the wrong type.
        const Json::Value* value =
            element.find(field.name, field.name + std::char_traits<char>::length(field.name));
        if (value == nullptr) {
            if (field.required) return std::string("has no \"") + field.name + "\"";
            continue;
        }
        std::string fault = FieldFault(field, *value);
        if (!fault.empty()) return std::string("\"") + field.name + "\" " + fault;
        // FieldFault has already passed, so the value is known to be a text. An optional Id may be
        // empty.
        if (field.required && field.kind == Kind::Id && value->asString().empty())
            return std::string("\"") + field.name + "\" is empty";
    }
    return "";
}

// The steps run from cheap to detailed, and each relies on the one before: the size is judged
// before parsing, and the elements are visited only once the root is known to be an array. On
// success root is left holding the parsed list for the caller.
std::string FileFault(const ContentFile& file, Json::Value& root) {
    std::vector<char> bytes;
    std::string refusal;
    switch (engine::FileSystem::Get().ReadFile(file.path, engine::FileKind::Content, bytes, &refusal)) {
        case engine::FileRead::Missing:
            return "it is missing";
        case engine::FileRead::Refused:
            return refusal;
        case engine::FileRead::Read:
            break;
    }
    std::string tooLarge = JsonSizeFault(bytes.data(), bytes.size());
    if (!tooLarge.empty()) return "it is refused: " + tooLarge;
    if (!Parse(bytes.data(), bytes.size(), file.path, root)) return "it is not JSON";
    if (!root.isArray()) return "it is not a list (a JSON array)";
    if (root.empty() && !file.mayBeEmpty) return "it is empty";
    for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
        // Elements are counted from 0, so "element 4" is the fifth in the file.
        std::string fault = ElementFault(file, root[i]);
        if (!fault.empty()) return "element " + std::to_string(i) + " " + fault;
    }
    return "";
}

// The sheets the content names: the interface sheet of every language and every
// resource named *_PLIST.
std::vector<std::string> SheetsNamed(const Json::Value& languages, const Json::Value& resources) {
    std::vector<std::string> sheets;
    for (const Json::Value& language : languages) sheets.push_back(JsonString(language, "UI_PLIST"));
    for (const Json::Value& resource : resources) {
        std::string id = JsonString(resource, "ID");
        // The length test keeps size() - 6 from wrapping below zero and also skips an ID that is
        // just "_PLIST". "UI_PLIST" has 8 characters, so the comparison starts at 2 and matches.
        if (id.size() > 6 && id.compare(id.size() - 6, 6, "_PLIST") == 0)
            sheets.push_back(JsonString(resource, "PATH"));
    }
    return sheets;
}

}  // namespace

std::string ContentFault() {
    Json::Value languages, resources;
    for (const ContentFile& file : ContentFiles()) {
        Json::Value root;
        std::string fault = FileFault(file, root);
        if (!fault.empty()) return std::string(file.path) + ": " + fault;
        const std::string path = file.path;
        // root lives for one turn of the loop, so the two lists needed afterwards are copied out.
        if (path == "data/language.json") languages = root;
        if (path == "data/resource.json") resources = root;
    }
    for (const char* id : {"KOR", "ENG", "JPN"}) {
        bool found = false;
        // One match is enough: further languages and repeated IDs are accepted.
        for (const Json::Value& language : languages) found = found || JsonString(language, "ID") == id;
        if (!found) return std::string("data/language.json: the language ") + id + " is missing";
    }
    for (const std::string& sheet : SheetsNamed(languages, resources)) {
        // An empty path gets its own message, since the usual "sheet: fault" form would have no
        // name to show.
        if (sheet.empty()) return "a sprite sheet is named without a path";
        std::string fault = engine::SpriteFrameCache::DescriptionFault(sheet);
        if (!fault.empty()) return sheet + ": " + fault;
    }
    return "";
}
