/*
 * Loads sprite sheets, each a JSON description plus one picture, and serves their frames by name.
 * Parse turns the text into a Description or a reason for refusal; LoadSheet then reads the
 * picture, checks each frame and registers them together. Two maps must agree: one from frame name
 * to frame, shared by the loaded sheets, and one from sheet path to the names it brought in, which
 * UnloadSheet needs to remove them. PicturePath and DescriptionFault parse a description without
 * loading anything.
 */
#include "engine/render/sprite_frame_cache.h"

#include <json/json.h>

#include <memory>

#include "engine/base/files.h"
#include "engine/base/json_limits.h"
#include "engine/base/log.h"
#include "engine/base/quoted.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr int kAtlasVersion = 1;

// Keeps the trailing slash so a file name can be appended directly: "ui/menu.json" gives "ui/",
// and "menu.json" gives "".
std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A missing key reads as a null value in JsonCpp and so fails isInt, leaving `out` untouched. The
// caller must have checked that `object` is a JSON object.
bool ReadInt(const Json::Value& object, const char* key, int& out) {
    const Json::Value& value = object[key];
    if (!value.isInt()) return false;
    out = value.asInt();
    return true;
}

struct Description {
    std::string image;
    // Stands when the description names no scale.
    float scale = 2;
    std::vector<std::pair<std::string, SDL_Rect>> frames;
};

// Why a description is refused, or empty when it is sound (the rectangles are checked
// against the picture once it is read).
std::string Parse(const std::string& text, Description& out) {
    // Far more frames than a sheet holds (a few hundred), in a file of three levels.
    std::string tooLarge = JsonLimitFault(text.data(), text.size(), JsonLimits{200000, 16});
    // Size and depth are checked on the raw text, before the JSON reader builds a tree from it.
    if (!tooLarge.empty()) return tooLarge;
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // The root must be an object before the lookups below, because JsonCpp does not allow string
    // keys on arrays or plain values.
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject()) {
        return "not JSON";
    }
    if (root["format"] != "kalvexa-atlas") return "not a kalvexa-atlas description";
    // The version may be left out; when present it has to be an integer equal to kAtlasVersion.
    if (root.isMember("version") && (!root["version"].isInt() || root["version"].asInt() != kAtlasVersion)) {
        return "unknown version";
    }
    if (!root["image"].isString() || root["image"].asString().empty()) return "no image";
    out.image = root["image"].asString();
    std::string imageFault = RelativePathFault(out.image);
    // Reading the first character relies on the check above that the image name is not empty.
    if (!imageFault.empty() || out.image[0] == '/')
        return "its image " + Quoted(out.image) + " is not a path beside it";
    if (root.isMember("scale")) {
        // The sheets are drawn at 2x; a scale far outside what any is drawn at is a damaged file.
        if (!root["scale"].isNumeric() ||
            !(root["scale"].asDouble() >= 0.01 && root["scale"].asDouble() <= 100))
            return "bad scale";
        out.scale = root["scale"].asFloat();
    }
    const Json::Value& frames = root["frames"];
    if (!frames.isObject()) return "no frames";
    // A refusal partway leaves the earlier frames in `out`, so its content counts only when the
    // returned string is empty.
    for (const std::string& name : frames.getMemberNames()) {
        const Json::Value& frame = frames[name];
        SDL_Rect rect{};
        if (!frame.isObject() || !ReadInt(frame, "x", rect.x) || !ReadInt(frame, "y", rect.y) ||
            !ReadInt(frame, "w", rect.w) || !ReadInt(frame, "h", rect.h)) {
            return "frame " + name + " is not a rectangle";
        }
        out.frames.emplace_back(name, rect);
    }
    return "";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::Get() {
    static SpriteFrameCache cache;
    return cache;
}

// Loads a sheet completely or not at all: frames collect in a local list, and the cache's maps
// change after the last check has passed. A sheet already loaded succeeds without reading its
// files again.
bool SpriteFrameCache::LoadSheet(const std::string& descriptionPath) {
    if (IsSheetLoaded(descriptionPath)) return true;
    std::string text;
    if (!FileSystem::Get().ReadText(descriptionPath, text, FileKind::Content)) {
        Log("Cannot open file : %s", descriptionPath.c_str());
        return false;
    }
    Description description;
    std::string problem = Parse(text, description);
    if (!problem.empty()) {
        Log("Sprite sheet %s refused: %s", descriptionPath.c_str(), problem.c_str());
        return false;
    }
    // The sheet's picture belongs to its frames alone, so unloading the sheet frees it.
    const std::string picture = FolderOf(descriptionPath) + description.image;
    // The texture cache is asked for the picture first; if it has none, the file is read here.
    auto texture = TextureCache::Get().TakePrefetched(picture);
    if (!texture) texture = Texture::FromFile(picture);
    if (!texture) {
        Log("Sprite sheet %s refused: its picture %s cannot be read", descriptionPath.c_str(),
            description.image.c_str());
        return false;
    }
    std::vector<std::shared_ptr<const SpriteFrame>> frames;
    for (const auto& [name, rect] : description.frames) {
        auto frame = SpriteFrame::Create(texture, rect, description.scale, name);
        if (!frame) {
            Log("Sprite sheet %s refused: frame %s lies outside the picture", descriptionPath.c_str(),
                name.c_str());
            return false;
        }
        // Names share one map across sheets. Accepting a duplicate would replace the other sheet's
        // frame, and unloading either sheet would then remove it for both.
        if (frames_.count(name)) {
            Log("Sprite sheet %s refused: frame %s is already loaded from another sheet",
                descriptionPath.c_str(), name.c_str());
            return false;
        }
        frames.push_back(std::move(frame));
    }
    // Creates the sheet's entry even when it has no frames, so IsSheetLoaded reports it as loaded.
    std::vector<std::string>& names = sheets_[descriptionPath];
    for (auto& frame : frames) {
        names.push_back(frame->GetName());
        // std::move is just a cast here; the pointer moves inside the assignment, after the key
        // has been read from the frame.
        frames_[frame->GetName()] = std::move(frame);
    }
    return true;
}

void SpriteFrameCache::UnloadSheet(const std::string& descriptionPath) {
    auto sheet = sheets_.find(descriptionPath);
    if (sheet == sheets_.end()) return;
    // Frames go first, since their names are stored in the sheet entry erased below. A sprite
    // still holding a frame keeps that frame and its texture alive.
    for (const std::string& name : sheet->second) frames_.erase(name);
    sheets_.erase(sheet);
}

// Gives the same path LoadSheet passes to TakePrefetched, or an empty string when the description
// cannot be read or is refused.
std::string SpriteFrameCache::PicturePath(const std::string& descriptionPath) {
    std::string text;
    Description description;
    if (!FileSystem::Get().ReadText(descriptionPath, text, FileKind::Content) ||
        !Parse(text, description).empty())
        return "";
    return FolderOf(descriptionPath) + description.image;
}

// Returns the first fault as text, or an empty string. It checks that the picture exists but does
// not open it, so a frame outside the picture shows up in LoadSheet instead.
std::string SpriteFrameCache::DescriptionFault(const std::string& descriptionPath) {
    std::vector<char> bytes;
    std::string refusal;
    switch (FileSystem::Get().ReadFile(descriptionPath, FileKind::Content, bytes, &refusal)) {
        case FileRead::Missing:
            return "it is missing";
        case FileRead::Refused:
            return refusal;
        case FileRead::Read:
            break;
    }
    Description description;
    std::string problem = Parse(std::string(bytes.begin(), bytes.end()), description);
    if (!problem.empty()) return problem;
    if (!FileSystem::Get().Exists(FolderOf(descriptionPath) + description.image))
        return "its picture " + Quoted(description.image) + " is missing";
    return "";
}

bool SpriteFrameCache::IsSheetLoaded(const std::string& descriptionPath) const {
    return sheets_.count(descriptionPath) != 0;
}

std::shared_ptr<const SpriteFrame> SpriteFrameCache::GetFrame(const std::string& name) const {
    auto found = frames_.find(name);
    // An unknown name gives null; a found frame is shared with the caller and outlives its sheet's
    // unloading while held.
    return found == frames_.end() ? nullptr : found->second;
}

// Both maps are emptied together, otherwise a sheet could count as loaded while its frames were
// gone.
void SpriteFrameCache::Clear() {
    frames_.clear();
    sheets_.clear();
}

}  // namespace engine
