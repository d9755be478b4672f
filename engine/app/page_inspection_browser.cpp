// What the page's own test and benchmark (web/test) may ask of the running game, as a
// player would see it: the scene in front, and every visible text and named node with the
// page point (CSS pixels from the canvas's top left) a finger would tap to reach it.
#include <SDL.h>
#include <emscripten.h>
#include <json/json.h>

#include <functional>
#include <string>

#include "engine/app/application.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/transition.h"
#include "engine/render/label.h"
#include "engine/render/text_field.h"

namespace engine {
namespace {

void ForEachVisible(Node* node, const std::function<void(Node*)>& visit) {
    if (node == nullptr || !node->IsVisible()) return;
    visit(node);
    for (const auto& child : node->GetChildren()) ForEachVisible(child.get(), visit);
}

std::string TextOf(Node* node) {
    if (auto* label = dynamic_cast<Label*>(node)) return label->GetString();
    if (auto* field = dynamic_cast<TextField*>(node)) return field->GetString();
    return "";
}

// A design point (origin bottom left) as a page point over the canvas.
Vec2 DesignToPage(Vec2 design) {
    Director& director = Director::Get();
    Rect viewport = director.GetViewportPixels();
    float scale = director.GetViewScale();
    Vec2 pixel{viewport.MinX() + design.x * scale,
               viewport.MinY() + (director.GetDesignSize().height - design.y) * scale};
    Application* app = Application::Current();
    int windowW = 0, windowH = 0, pixelsW = 0, pixelsH = 0;
    if (app && app->GetWindow()) SDL_GetWindowSize(app->GetWindow(), &windowW, &windowH);
    if (app && app->GetSdlRenderer()) SDL_GetRendererOutputSize(app->GetSdlRenderer(), &pixelsW, &pixelsH);
    if (windowW > 0 && pixelsW > 0) {
        pixel.x *= static_cast<float>(windowW) / static_cast<float>(pixelsW);
        pixel.y *= static_cast<float>(windowH) / static_cast<float>(pixelsH);
    }
    return pixel;
}

std::string& Answer() {
    static std::string answer;
    return answer;
}

}  // namespace

// The scene a player sees: during a cross-fade, the one being shown.
Scene* ShownScene() {
    Scene* scene = Director::Get().GetRunningScene();
    if (scene == nullptr) return nullptr;
    if (auto* fade = dynamic_cast<TransitionFade*>(scene)) return fade->GetShownScene();
    if (TransitionScene* transition = scene->AsTransition()) return transition->GetInScene().get();
    return scene;
}

}  // namespace engine

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* kalvexa_page_scene() {
    engine::Scene* scene = engine::ShownScene();
    engine::Answer() = scene != nullptr ? scene->GetName() : "";
    return engine::Answer().c_str();
}

// A JSON array of {text, name, x, y}: the nodes of the active scene a player can see.
EMSCRIPTEN_KEEPALIVE const char* kalvexa_page_nodes() {
    Json::Value nodes(Json::arrayValue);
    engine::ForEachVisible(engine::Director::Get().GetActiveScene(), [&](engine::Node* node) {
        std::string text = engine::TextOf(node);
        if (text.empty() && node->GetName().empty()) return;
        engine::Size size = node->GetContentSize();
        engine::Vec2 page =
            engine::DesignToPage(node->ConvertToWorldSpace({size.width / 2, size.height / 2}));
        Json::Value entry;
        entry["text"] = text;
        entry["name"] = node->GetName();
        entry["x"] = page.x;
        entry["y"] = page.y;
        nodes.append(entry);
    });
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    engine::Answer() = Json::writeString(writer, nodes);
    return engine::Answer().c_str();
}

}  // extern "C"
