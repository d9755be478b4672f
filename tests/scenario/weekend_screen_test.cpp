// The day off over the real main screen: its heading stands at the height of the status
// panel's experience bar, so nothing of the panel may show round it.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "engine/core/director.h"
#include "events/event_layer.h"
#include "support/game_main_fixture.h"

namespace {

class WeekendScreenTest : public GameMainTest {};

// The brightest channel in a box of the last frame, the box given from the top left.
int Brightest(SDL_Surface* frame, int left, int top, int width, int height) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgb == nullptr) return 255;
    int brightest = 0;
    const auto* pixels = static_cast<const Uint8*>(rgb->pixels);
    for (int y = top; y < top + height && y < rgb->h; ++y) {
        for (int x = left; x < left + width && x < rgb->w; ++x) {
            const Uint8* p = pixels + y * rgb->pitch + x * 4;
            brightest = std::max({brightest, int{p[0]}, int{p[1]}, int{p[2]}});
        }
    }
    SDL_FreeSurface(rgb);
    return brightest;
}

TEST_F(WeekendScreenTest, TheHeadingStandsOnDarkWithNothingOfTheStatusPanelBeside) {
    for (const char* language : {"KOR", "ENG", "JPN"}) {
        SCOPED_TRACE(language);
        StartOptions options;
        options.language = language;
        GameData& game = Boot(options);
        game.SetDay(5);  // Saturday of week 1
        Enter();
        Main().ChangeSpeed();
        Main().ChangeSpeed();
        ASSERT_TRUE(WaitForEvent(24 * 60));
        ASSERT_EQ(Main().GetEventLayer()->GetEventType(), ToInt(EventType::Weekend));
        Driver().Step(2);
        std::string path = Driver().WritableDirectory() + "weekend.png";
        ASSERT_TRUE(Driver().Screenshot(path));
        SDL_Surface* frame = IMG_Load(path.c_str());
        ASSERT_NE(frame, nullptr);
        engine::Size screen = engine::Director::Get().GetVisibleSize();
        float scale = static_cast<float>(frame->w) / screen.width;
        auto px = [scale](float design) { return static_cast<int>(design * scale); };
        // Left of the heading (the panel's star) and right of it (the experience bar's
        // numbers), 30 high about the heading's middle, 150 below the top.
        int star = Brightest(frame, px(10), px(135), px(70), px(30));
        int numbers = Brightest(frame, px(560), px(135), px(75), px(30));
        SDL_FreeSurface(frame);
        EXPECT_LE(star, 4);
        EXPECT_LE(numbers, 4);
    }
}

}  // namespace
