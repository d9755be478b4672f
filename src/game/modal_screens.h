#pragma once
// The main screen's modal screens, in one table: each is made once, hidden, at its place in
// the layering; while any shows, the hour stands still; and the back key goes to the one in
// front, which closes when closing makes no choice for the player.
#include <memory>
#include <vector>

#include "engine/core/node.h"

class ModalScreens {
  public:
    // Makes every screen and adds it, hidden, to `owner`. A screen that cannot be made is
    // left out; the others still work.
    void Create(engine::Node& owner);
    bool AnyVisible() const;
    // What the back key did with the screen in front.
    enum class Back {
        Closed,          // it closed, or closed what lay over it
        WaitsForChoice,  // it waits for a choice the player has to make (a card, the account)
        NoScreen,        // none shows: the key is the bare screen's
    };
    Back OnBackKey();

    // The screen of this type, or null.
    template <typename Screen>
    Screen* Get() const {
        for (const auto& screen : screens) {
            if (auto* typed = dynamic_cast<Screen*>(screen.get())) return typed;
        }
        return nullptr;
    }

  private:
    // In the table's order; null where a screen could not be made.
    std::vector<std::shared_ptr<engine::Node>> screens;
};
