#pragma once
// The gallery of endings: each ending reached in any run by name, to be replayed; the
// others dimmed, as hints of what is still to find.
#include <memory>

#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/render/menu.h"

class EventLayer;

class Ending : public engine::Layer {
  public:
    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<Ending> create();

    // Replays the ending of the pressed row (its tag) on the scene's own event screen,
    // which comes back to the gallery when the ending is over.
    void ShowEnding(engine::MenuItem* pressed);
    void BackToTitle(engine::MenuItem* pressed);

    EventLayer* GetEventLayer() const { return eventLayer.get(); }

  private:
    bool init();

    std::shared_ptr<EventLayer> eventLayer;
    std::shared_ptr<engine::KeyListener> backKey;
    bool leaving = false;
};
