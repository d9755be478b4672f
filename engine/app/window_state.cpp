/*
 * Loads and saves the window's size and full-screen flag as one line of JSON, and picks the
 * opening size from a remembered state. Reading takes a file whole or not at all; whether the size
 * suits the current display is decided only in InitialWindowSize.
 */
#include "engine/app/window_state.h"

#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// No screen is this large; a bigger number is a damaged file, not a window.
constexpr int kLargestSide = 32768;

bool ReadSide(const Json::Value& root, const char* key, int& out) {
    const Json::Value& value = root[key];
    // A missing key reads as null and stops here, as does text, on which asInt would throw.
    if (!value.isInt()) return false;
    out = value.asInt();
    return out > 0 && out <= kLargestSide;
}

}  // namespace

bool ReadWindowState(const std::string& path, WindowState& out) {
    std::vector<char> bytes;
    if (!FileSystem::Get().ReadBytes(path, bytes, FileKind::Progress)) return false;
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // Filled locally first: the width may already be stored when the height fails, and the caller
    // must not see half a state.
    WindowState read;
    // isObject has to precede the lookups, since JsonCpp rejects a string key on an array or
    // number.
    bool ok = reader->parse(bytes.data(), bytes.data() + bytes.size(), &root, &errors) && root.isObject() &&
              ReadSide(root, "width", read.width) && ReadSide(root, "height", read.height) &&
              root["fullscreen"].isBool();
    if (!ok) {
        Log("Window state: ignored %s", path.c_str());
        return false;
    }
    read.fullscreen = root["fullscreen"].asBool();
    out = read;
    return true;
}

bool WriteWindowState(const std::string& path, const WindowState& state) {
    Json::Value root(Json::objectValue);
    root["width"] = state.width;
    root["height"] = state.height;
    root["fullscreen"] = state.fullscreen;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    std::string text = Json::writeString(builder, root) + "\n";
    if (AtomicReplace(path, "window.json.tmp", text.data(), text.size())) return true;
    Log("Window state: could not write %s", path.c_str());
    return false;
}

Size InitialWindowSize(Size design, Size usableDisplay, Size smallest, const WindowState& remembered) {
    Size size{static_cast<float>(remembered.width), static_cast<float>(remembered.height)};
    // Limits are inclusive. A remembered 1600 × 900 on a usable 1440 × 800 fails on width, so the
    // design is fitted instead.
    bool fits = remembered.HasSize() && size.width <= usableDisplay.width &&
                size.height <= usableDisplay.height && size.width >= smallest.width &&
                size.height >= smallest.height;
    return fits ? size : Application::FitWindowToDisplay(design, usableDisplay);
}

}  // namespace engine
