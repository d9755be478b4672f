/*
 * Builds scenes, layers and colour-filled layers that share one placement rule: anchored at the
 * bottom-left and sized to the director's design area. That size is read once, during
 * construction, so a later change of it does not reach existing nodes.
 */
#include "engine/core/scene.h"

#include "engine/core/director.h"

namespace engine {

std::shared_ptr<Scene> Scene::Create() {
    return std::make_shared<Scene>();
}

Scene::Scene() {
    SetAnchorPoint({0, 0});
    SetContentSize(Director::Get().GetDesignSize());
}

std::shared_ptr<Layer> Layer::Create() {
    return std::make_shared<Layer>();
}

Layer::Layer() {
    SetAnchorPoint({0, 0});
    SetContentSize(Director::Get().GetDesignSize());
}

std::shared_ptr<LayerColor> LayerColor::Create(Color4B color) {
    return std::make_shared<LayerColor>(color);
}

std::shared_ptr<LayerColor> LayerColor::Create(Color4B color, float width, float height) {
    auto layer = std::make_shared<LayerColor>(color);
    layer->SetContentSize({width, height});
    return layer;
}

LayerColor::LayerColor(Color4B color) {
    SetFillColor(color);
}

void LayerColor::SetFillColor(Color4B color) {
    // The fill has no storage of its own: it lives in the node's colour and opacity, so a later
    // SetColor or SetOpacity changes it too.
    SetColor({color.r, color.g, color.b});
    SetOpacity(color.a);
}

void LayerColor::Draw(Canvas& canvas, const DrawState& state) {
    Size size = GetContentSize();
    canvas.FillRect(state.transform, {0, 0, size.width, size.height},
                    {state.color.r, state.color.g, state.color.b, state.opacity});
}

}  // namespace engine
