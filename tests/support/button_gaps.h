#pragma once
// Whether the buttons a player sees stand apart: a finger must be able to tell them from
// each other, and a rim running into the next one looks broken. For screen tests:
//
//     EXPECT_EQ(CrowdedButtons(20), "");   // names the pairs closer than 20 design units
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"

namespace kalvexa_test {

// The box of a node in design coordinates (its parents are not scaled on these screens).
inline engine::Rect BoxOnScreen(const engine::Node* node) {
    engine::Rect box = node->GetBoundingBox();
    const engine::Node* parent = node->GetParent();
    engine::Vec2 corner = parent == nullptr ? box.origin : parent->ConvertToWorldSpace(box.origin);
    return {corner.x, corner.y, box.size.width, box.size.height};
}

// The distance between two boxes: 0 when they touch or overlap.
inline float Gap(const engine::Rect& a, const engine::Rect& b) {
    float dx = std::max({0.0f, b.MinX() - a.MaxX(), a.MinX() - b.MaxX()});
    float dy = std::max({0.0f, b.MinY() - a.MaxY(), a.MinY() - b.MaxY()});
    return std::max(dx, dy);
}

// Every button of the active scene that is shown (it and its parents visible).
inline std::vector<engine::MenuItem*> ShownButtons() {
    std::vector<engine::MenuItem*> buttons;
    std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
        if (!node->IsVisible()) return;
        if (auto* button = dynamic_cast<engine::MenuItem*>(node)) buttons.push_back(button);
        for (const auto& child : node->GetChildren()) visit(child.get());
    };
    if (engine::Scene* scene = engine::Director::Get().GetActiveScene()) visit(scene);
    return buttons;
}

inline std::string Caption(const engine::MenuItem* button) {
    auto* label = dynamic_cast<engine::Label*>(button->GetChildByName("Text"));
    return label == nullptr ? std::string("(picture)") : "'" + label->GetString() + "'";
}

// The pairs of shown buttons with captions closer than `minGap`, or "" when every pair keeps
// apart. Picture buttons are left out: the bars of a volume row stand close as a meter does.
inline std::string CrowdedButtons(float minGap) {
    std::vector<engine::MenuItem*> buttons;
    for (engine::MenuItem* button : ShownButtons())
        if (button->GetChildByName("Text") != nullptr) buttons.push_back(button);
    std::string crowded;
    for (size_t i = 0; i < buttons.size(); ++i) {
        for (size_t k = i + 1; k < buttons.size(); ++k) {
            float gap = Gap(BoxOnScreen(buttons[i]), BoxOnScreen(buttons[k]));
            if (gap < minGap)
                crowded += Caption(buttons[i]) + " and " + Caption(buttons[k]) + " " + std::to_string(gap) +
                           " apart; ";
        }
    }
    return crowded;
}

}  // namespace kalvexa_test
