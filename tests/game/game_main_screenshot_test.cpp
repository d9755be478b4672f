// The main screen at four hours of a working day in the three languages, as a player sees
// it: the sky's colour behind the stage, and the status panel's text on it.
#include <SDL_image.h>

#include <cstdlib>

#include "support/game_main_fixture.h"

namespace {

class GameMainScreenshotTest : public GameMainTest, public ::testing::WithParamInterface<const char*> {
  protected:
    std::string Shot(const std::string& name) {
        const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS");  // a folder to keep the pictures in
        std::string path = (keep ? std::string(keep) + "/" : Driver().WritableDirectory()) + name;
        EXPECT_TRUE(Driver().Screenshot(path));
        return path;
    }
};

// Pixels of `rect` (top-left origin) within `tolerance` of `colour` in every channel.
int CountNear(const std::string& path, SDL_Rect rect, SDL_Color colour, int tolerance) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return -1;
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    int count = 0;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(shot->pixels) + y * shot->pitch);
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            uint8_t r, g, b;
            SDL_GetRGB(row[x], shot->format, &r, &g, &b);
            if (std::abs(r - colour.r) <= tolerance && std::abs(g - colour.g) <= tolerance &&
                std::abs(b - colour.b) <= tolerance)
                ++count;
        }
    }
    SDL_FreeSurface(shot);
    return count;
}

TEST_P(GameMainScreenshotTest, FourHoursOfAWorkday) {
    StartOptions options;
    options.language = GetParam();
    Start(options);
    Main().ChangeSpeed();
    Main().ChangeSpeed();
    struct Moment {
        int hour;  // hours from the start of the run
        const char* name;
        SDL_Color sky;
    };
    const Moment moments[] = {
        {6, "0600", {184, 210, 221, 255}},
        {12, "1200", {214, 240, 251, 255}},
        {19, "1900", {164, 170, 175, 255}},
        {24 + 2, "0200", {164, 170, 175, 255}},
    };
    for (const Moment& moment : moments) {
        PassHours(moment.hour - 1 - Clock());
        // The last hour at speed 1, and then most of a second for the floating changes of
        // the hour (and a new day's banner) to rise and fade.
        Main().ChangeSpeed();
        PassHours(1);
        Driver().Step(45);
        ASSERT_EQ(Clock(), moment.hour);
        std::string path = Shot(std::string("main_") + moment.name + "_" + GetParam() + ".png");
        SCOPED_TRACE(path);
        // A band of sky between the clock's notice line and the stage.
        EXPECT_GT(CountNear(path, {200, 530, 440, 50}, moment.sky, 4), 440 * 50 * 9 / 10);
        // The status panel's dark text in its top rows.
        EXPECT_GT(CountNear(path, {20, 10, 280, 40}, {0, 0, 0, 255}, 60), 50);
        Main().ChangeSpeed();
        Main().ChangeSpeed();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GameMainScreenshotTest, ::testing::Values("KOR", "ENG", "JPN"));

}  // namespace
