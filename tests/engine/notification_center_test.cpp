/*
 * Checks that observers may be added and removed while a post is being delivered. Addresses of the
 * local counters serve as observer identities, and the callbacks write to those locals, so the
 * singleton center is reset before the test returns.
 */
#include "engine/core/notification_center.h"

#include <gtest/gtest.h>

using engine::NotificationCenter;

namespace {

TEST(NotificationCenterTest, ObserversGetTheTextAndMayRemoveThemselvesOrOthers) {
    auto& center = NotificationCenter::Get();
    center.Reset();
    int a = 0, b = 0, c = 0;
    std::string seen;
    center.AddObserver(&a, "APP_END", [&](const std::string& text) {
        ++a;
        seen = text;
        center.RemoveObserver(&a, "APP_END");
        center.RemoveAllObservers(&b);  // b was registered later: it must not be called now
    });
    center.AddObserver(&b, "APP_END", [&](const std::string&) { ++b; });
    center.AddObserver(&c, "APP_END", [&](const std::string&) {
        ++c;
        center.AddObserver(&c, "OTHER", [](const std::string&) {});
    });
    center.Post("APP_END", "OK");
    EXPECT_EQ(seen, "OK");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 1);
    // The first observer removed itself during the first post, so only c counts this one.
    center.Post("APP_END", "CANCEL");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 2);
    EXPECT_TRUE(center.HasObserver(&c, "OTHER"));
    // Posting a name without observers is allowed and does nothing.
    center.Post("NOBODY", "OK");
    center.Reset();
    EXPECT_FALSE(center.HasObserver(&c, "APP_END"));
}

}  // namespace
