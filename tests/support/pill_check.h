#pragma once
// What a screen with pill buttons (the 168 x 72 "OK_BUTTON" and "CANCEL_BUTTON" pictures)
// must keep: every caption inside its pill, off the rounded ends and the outline, and no pill
// touching another picture button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "support/driver.h"

namespace pill_check {

constexpr float kWidth = 168, kHeight = 72;
// The outline is 4 wide; a caption keeps 4 more from it.
constexpr float kKeep = 8;

// Whether a point of the button's own space lies inside the pill shrunk by kKeep.
inline bool InsidePill(float x, float y) {
    float radius = kHeight / 2 - kKeep;
    float cy = kHeight / 2;
    if (std::abs(y - cy) > radius) return false;
    float left = kHeight / 2, right = kWidth - kHeight / 2;
    float cx = std::clamp(x, left, right);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius + 0.5f;
}

struct Box {
    float minX, minY, maxX, maxY;
};

inline Box WorldBox(const engine::Node* node) {
    engine::Size size = node->GetContentSize();
    engine::Vec2 a = node->ConvertToWorldSpace({0, 0});
    engine::Vec2 b = node->ConvertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

inline void Walk(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    if (node == nullptr) return;
    visit(node);
    for (const auto& child : node->GetChildren()) Walk(child.get(), visit);
}

// Checks every visible pill of the active scene; `what` names the screen in failures.
inline void ExpectPillsClear(const kalvexa_test::TestDriver& driver, const std::string& what) {
    std::vector<engine::MenuItem*> pills, pictures;
    Walk(engine::Director::Get().GetActiveScene(), [&](engine::Node* node) {
        auto* image = dynamic_cast<engine::MenuItemImage*>(node);
        if (image == nullptr || !driver.Visible(image)) return;
        pictures.push_back(image);
        engine::Size size = image->GetContentSize();
        if (size.width == kWidth && size.height == kHeight) pills.push_back(image);
    });
    for (engine::MenuItem* pill : pills) {
        if (auto* caption = dynamic_cast<engine::Label*>(pill->GetChildByName("Text"))) {
            // The caption's box, as drawn, in the pill's own space.
            engine::Size size = caption->GetContentSize();
            engine::Vec2 a = pill->ConvertToNodeSpace(caption->ConvertToWorldSpace({0, 0}));
            engine::Vec2 b =
                pill->ConvertToNodeSpace(caption->ConvertToWorldSpace({size.width, size.height}));
            // Its left and right ends at its middle and at a quarter above and below it.
            float midY = (a.y + b.y) / 2, quarter = std::abs(b.y - a.y) / 4;
            for (float y : {midY - quarter, midY, midY + quarter}) {
                EXPECT_TRUE(InsidePill(std::min(a.x, b.x), y) && InsidePill(std::max(a.x, b.x), y))
                    << what << ": \"" << caption->GetString() << "\" runs over its pill ("
                    << std::min(a.x, b.x) << " to " << std::max(a.x, b.x) << " of " << kWidth << ")";
            }
        }
        Box box = WorldBox(pill);
        for (engine::MenuItem* other : pictures) {
            if (other == pill) continue;
            Box near = WorldBox(other);
            float gap = std::max(
                {near.minX - box.maxX, box.minX - near.maxX, near.minY - box.maxY, box.minY - near.maxY});
            EXPECT_GE(gap, kKeep) << what << ": a pill touches another button";
        }
    }
}

}  // namespace pill_check
