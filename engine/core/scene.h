#pragma once
// Scenes and layers. A scene is the root of what the director shows; layers cover the
// design area and are placed by their bottom-left corner.
#include <memory>

#include "engine/core/node.h"

namespace engine {

class TransitionScene;

class Scene : public Node {
  public:
    static std::shared_ptr<Scene> Create();
    Scene();
    virtual TransitionScene* AsTransition() { return nullptr; }
};

class Layer : public Node {
  public:
    static std::shared_ptr<Layer> Create();
    Layer();
};

// A layer filled with one colour (its alpha times the displayed opacity).
class LayerColor : public Layer {
  public:
    static std::shared_ptr<LayerColor> Create(Color4B color);
    static std::shared_ptr<LayerColor> Create(Color4B color, float width, float height);
    explicit LayerColor(Color4B color);
    void SetFillColor(Color4B color);
    void Draw(Canvas& canvas, const DrawState& state) override;
};

}  // namespace engine
