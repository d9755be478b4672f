/*
 * Builds a relative's card by picking the picture for his kind and writing his age in a pale box
 * over it.
 */
#include "ui/relative_card.h"

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/scene.h"
#include "state/relative.h"
#include "ui/creation.h"

std::shared_ptr<RelativeCard> RelativeCard::create(const Relative* relative) {
    if (relative == nullptr) return nullptr;
    // One frame per kind: the "0" of the resource's frame name is the kind's number.
    std::string frame = GameState::getInstance().GetResourcePath("RELATIVE_CARD");
    ReplaceString(frame, "0", relative->GetType());
    auto card = std::make_shared<RelativeCard>();
    if (!card->SetFrameName(frame)) return nullptr;

    auto box = engine::LayerColor::Create({255, 255, 255, 192}, 60, 40);
    box->SetPosition(90, 0);
    card->AddChild(box, 1);
    auto age =
        CreateLabel(card.get(), Number2String(relative->GetAge()), 140, 20, 32, engine::Color3B::Black(), 2);
    if (age) {
        // Anchored at its right edge, so a longer age grows to the left and its end stays at 140,
        // 10 short of the box's end at 90 + 60 = 150.
        age->SetAnchorPoint({1.0f, 0.5f});
        FitLabel(age.get(), 56);
    }
    return card;
}
