#include "platform/game_launch.h"

#include <gtest/gtest.h>

namespace {

// The design area for each shape of screen: the portrait design whole on a phone's shape
// and taller (a window made at that shape may come out a pixel off), the wide one
// covering anything wider.
TEST(GameLaunch, TheDesignAreaFollowsTheShapeOfTheScreen) {
    struct Case {
        engine::Size frame;
        float designWidth;
        engine::ResolutionPolicy policy;
    };
    const Case cases[] = {
        {{640, 1136}, 640, engine::ResolutionPolicy::ShowAll},  // exactly the design's shape
        {{621, 1104}, 640, engine::ResolutionPolicy::ShowAll},  // the desktop window, rounded
        {{622, 1104}, 640, engine::ResolutionPolicy::ShowAll},
        {{1080, 1920}, 640, engine::ResolutionPolicy::ShowAll},  // a 16:9 phone
        {{1080, 2400}, 640, engine::ResolutionPolicy::ShowAll},  // a tall phone
        {{768, 1024}, 852, engine::ResolutionPolicy::Cover},     // a 4:3 tablet
        {{800, 1280}, 852, engine::ResolutionPolicy::Cover},     // 16:10
        {{1136, 640}, 852, engine::ResolutionPolicy::Cover},     // on its side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame.width) + "x" + std::to_string(c.frame.height));
        DesignArea area = ChooseDesignArea(c.frame);
        EXPECT_EQ(area.size.width, c.designWidth);
        EXPECT_EQ(area.size.height, 1136);
        EXPECT_EQ(area.policy, c.policy);
    }
}

}  // namespace
