// The built pictures: every sprite sheet is well formed and tightly packed, no frame is blank,
// the three language sheets agree, names never clash among sheets loaded together, and every
// picture the content names is where the screens that show it can reach it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kContent = KALVEXA_CONTENT_DIR;

// In pixels of the sheet's picture. The right and bottom edges, x + w and y + h, lie just outside
// the frame.
struct Rect {
    int x, y, w, h;
};

// One sheet description as read from images/. The name is the description's file name without its
// extension, and the image is a file name relative to the same directory.
struct Sheet {
    std::string name;  // "ui", "game", "ui_kor", ...
    std::string image;
    int scale = 0;
    std::map<std::string, Rect> frames;
};

// A file that cannot be read or parsed marks the test as failed but does not stop it. What comes
// back then may be a null value, over which a caller's loop runs zero times.
Json::Value ReadJsonFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream stream(text.str());
    if (!in || !Json::parseFromStream(builder, stream, &value, &errors)) {
        ADD_FAILURE() << "cannot read " << path << ": " << errors;
    }
    return value;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Gives null when loading fails, so callers assert before touching pixels. RGBA32 means the bytes
// lie in the order R, G, B, A on every platform, which lets the blank-frame test read alpha as the
// fourth byte. The surface first loaded is freed here; the returned one belongs to the caller.
Surface LoadRgba(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) return Surface(nullptr, SDL_FreeSurface);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return Surface(rgba, SDL_FreeSurface);
}

// The descriptions and the resource table are parsed once for the whole suite and shared through
// static maps, which the tests only read. Pictures are not kept: each test that needs pixels loads
// them itself.
class BuiltArt : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        IMG_Init(IMG_INIT_PNG);
        for (const auto& entry : fs::directory_iterator(kContent / "images")) {
            if (entry.path().extension() != ".json") continue;
            const Json::Value desc = ReadJsonFile(entry.path());
            Sheet sheet;
            sheet.name = entry.path().stem().string();
            sheet.image = desc["image"].asString();
            // A description without a scale counts as 2, the value the first test demands of every
            // sheet.
            sheet.scale = desc.isMember("scale") ? desc["scale"].asInt() : 2;
            EXPECT_EQ(desc["format"].asString(), "kalvexa-atlas") << sheet.name;
            EXPECT_EQ(desc["version"].asInt(), 1) << sheet.name;
            for (const std::string& frame : desc["frames"].getMemberNames()) {
                const Json::Value& r = desc["frames"][frame];
                sheet.frames[frame] = {r["x"].asInt(), r["y"].asInt(), r["w"].asInt(), r["h"].asInt()};
            }
            sheets[sheet.name] = sheet;
        }
        // A PATH starting with '#' names a frame in some sheet; other non-empty ones are files
        // relative to the content root. Should an ID appear twice, the later row wins.
        for (const Json::Value& row : ReadJsonFile(kContent / "data" / "resource.json")) {
            resources[row["ID"].asString()] = row["PATH"].asString();
        }
    }
    static void TearDownTestSuite() {
        sheets.clear();
        resources.clear();
        IMG_Quit();
    }

    // The sheet holding a frame, among the given sheets; empty when none does.
    static std::string SheetOf(const std::string& frame, const std::vector<std::string>& among) {
        // Sheets are tried in the order given and the first hit is returned. A sheet name that was
        // not read is skipped like one without the frame, so a sheet missing from the build ends
        // as an empty result and a failed expectation in the caller.
        for (const std::string& name : among) {
            auto found = sheets.find(name);
            if (found != sheets.end() && found->second.frames.count(frame)) return name;
        }
        return "";
    }

    static std::map<std::string, Sheet> sheets;
    static std::map<std::string, std::string> resources;
};

std::map<std::string, Sheet> BuiltArt::sheets;
std::map<std::string, std::string> BuiltArt::resources;

// The first entry is the reference the other languages are compared with.
const std::vector<std::string> kLanguageSheets = {"ui_kor", "ui_eng", "ui_jpn"};

TEST_F(BuiltArt, EverySheetIsInsideItsPictureWithoutOverlapsAndWithinPhoneLimits) {
    // Without this, an empty or half-built directory would let the loops below pass with little
    // checked. Seven is the number of sheets these tests name: ui, the three language sheets,
    // game, game_ui and contract.
    ASSERT_GE(sheets.size(), 7u);
    for (const auto& [name, sheet] : sheets) {
        EXPECT_EQ(sheet.scale, 2) << name;
        Surface picture = LoadRgba(kContent / "images" / sheet.image);
        ASSERT_TRUE(picture) << name << ": " << IMG_GetError();
        EXPECT_LE(picture->w, 4096) << name;
        EXPECT_LE(picture->h, 4096) << name;
        std::vector<Rect> placed;
        for (const auto& [frame, r] : sheet.frames) {
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= picture->w &&
                        r.y + r.h <= picture->h)
                << name << "/" << frame;
            // Each frame is compared only with those placed before it, so every pair is looked at
            // once and a frame never meets itself.
            for (const Rect& o : placed) {
                // Two frames are apart when one ends at or before the start of the other on either
                // axis. Touching is allowed: a frame at x 0 with width 10 and another at x 10
                // pass, because 0 + 10 <= 10.
                const bool apart =
                    r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
                EXPECT_TRUE(apart) << name << "/" << frame << " overlaps another frame";
            }
            placed.push_back(r);
        }
    }
}

TEST_F(BuiltArt, NoFrameIsBlank) {
    for (const auto& [name, sheet] : sheets) {
        Surface picture = LoadRgba(kContent / "images" / sheet.image);
        ASSERT_TRUE(picture) << name;
        const auto* pixels = static_cast<const Uint8*>(picture->pixels);
        for (const auto& [frame, r] : sheet.frames) {
            long covered = 0;
            for (int y = r.y; y < r.y + r.h; ++y) {
                // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes. The +
                // 3 picks the alpha byte, and any alpha above zero counts as covered.
                for (int x = r.x; x < r.x + r.w; ++x) covered += pixels[y * picture->pitch + x * 4 + 3] > 0;
            }
            // A visible picture covers a real part of its frame, not a stray pixel or two.
            EXPECT_GT(covered * 50, static_cast<long>(r.w) * r.h)
                << name << "/" << frame << " is (almost) empty";
        }
    }
}

TEST_F(BuiltArt, LanguageSheetsHoldTheSameFramesAndNoneOfTheNeutralSheet) {
    const Json::Value languages = ReadJsonFile(kContent / "data" / "language.json");
    // A language added to the data needs this number changed and its sheet added to
    // kLanguageSheets, or the comparison below would not cover it.
    ASSERT_EQ(languages.size(), 3u);
    for (const Json::Value& row : languages) {
        EXPECT_TRUE(fs::exists(kContent / row["UI_PLIST"].asString())) << row["ID"].asString();
        EXPECT_TRUE(fs::exists(kContent / row["UI_PNG"].asString())) << row["ID"].asString();
    }
    const Sheet& first = sheets.at(kLanguageSheets[0]);
    for (const std::string& name : kLanguageSheets) {
        const Sheet& sheet = sheets.at(name);
        // Equal counts together with every frame of the first sheet being present prove that the
        // two sets of names are the same; the loop alone would miss extra frames.
        ASSERT_EQ(sheet.frames.size(), first.frames.size()) << name;
        for (const auto& [frame, r] : first.frames) {
            ASSERT_TRUE(sheet.frames.count(frame)) << name << " lacks " << frame;
            EXPECT_EQ(sheet.frames.at(frame).w, r.w) << name << "/" << frame;
            EXPECT_EQ(sheet.frames.at(frame).h, r.h) << name << "/" << frame;
            EXPECT_EQ(sheets.at("ui").frames.count(frame), 0u) << frame << " is also a neutral frame";
        }
    }
    // The same logo in three languages: the pictures themselves differ.
    Surface kor = LoadRgba(kContent / "images" / sheets.at("ui_kor").image);
    Surface eng = LoadRgba(kContent / "images" / sheets.at("ui_eng").image);
    ASSERT_TRUE(kor && eng);
    const Rect r = sheets.at("ui_kor").frames.at("title.png");
    // Counted in rows, not pixels: memcmp gives one verdict for the r.w * 4 bytes of a row, so a
    // single differing byte is enough to count that row.
    long differing = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        differing += memcmp(static_cast<Uint8*>(kor->pixels) + y * kor->pitch + r.x * 4,
                            static_cast<Uint8*>(eng->pixels) + y * eng->pitch + r.x * 4, r.w * 4) != 0;
    }
    EXPECT_GT(differing, 20);
}

TEST_F(BuiltArt, FrameNamesAreUniqueAmongSheetsLoadedTogether) {
    // Only sheets within one group must not clash. The contract sheet is grouped without game and
    // game_ui, so a name it shares with those passes.
    const std::vector<std::vector<std::string>> together = {{"ui", "ui_kor", "game", "game_ui"},
                                                            {"ui", "ui_eng", "game", "game_ui"},
                                                            {"ui", "ui_jpn", "contract"}};
    for (const auto& group : together) {
        std::map<std::string, std::string> owner;
        for (const std::string& name : group) {
            for (const auto& entry : sheets.at(name).frames) {
                // The emplace leaves an existing entry alone, so on a clash the iterator still
                // points at the first owner and the message can name both sheets. Names within one
                // sheet are map keys and cannot repeat, so a clash is always between two sheets.
                auto [it, fresh] = owner.emplace(entry.first, name);
                EXPECT_TRUE(fresh) << entry.first << " is in both " << it->second << " and " << name;
            }
        }
    }
}

TEST_F(BuiltArt, EachPictureIsWhereItsScreenCanReachIt) {
    // Korean stands in for all languages here: another test holds the three language sheets to the
    // same frame names, so what is found in one is found in the others.
    const std::vector<std::string> always = {"ui", "ui_kor"};
    const std::vector<std::string> mainScreen = {"ui", "ui_kor", "game", "game_ui"};
    // A resource ID and the sheets in which its frame may be found; one of them holding it is
    // enough.
    struct Case {
        const char* id;
        std::vector<std::string> among;
    };
    // Title, name entry, settings, gallery, tombs and message boxes only have the sheets that stay loaded.
    const std::vector<Case> cases = {{"TITLE", {"ui_kor"}},
                                     {"OK_BUTTON", always},
                                     {"CANCEL_BUTTON", always},
                                     {"SHARE", always},
                                     {"SELECTION", always},
                                     {"TOMB_ONE", always},
                                     {"PREVIOUS_BUTTON", always},
                                     {"NEXT_BUTTON", always},
                                     {"MESSAGE_BOX", always},
                                     {"TEXT_FIELD", always},
                                     {"GREEN_BUTTON", always},
                                     {"GRAY_BUTTON", always},
                                     {"BLUE_BUTTON", always},
                                     {"DISABLE_BUTTON", always},
                                     {"MUTE", always},
                                     {"GREEN_BAR", always},
                                     {"BLANK_BAR", always},
                                     {"BALLOON_BUTTON", always},
                                     {"STAMP_REROZ", {"contract"}},
                                     {"STAMP_YOU", {"contract"}},
                                     {"MENU_1X", mainScreen},
                                     {"MENU_2X", mainScreen},
                                     {"MENU_3X", mainScreen},
                                     {"DIGITAL_NUMBER", mainScreen},
                                     {"RELATIVE_CARD", mainScreen},
                                     {"ITEM_DOLL", mainScreen},
                                     {"ITEM_REDCOW", mainScreen}};
    for (const Case& c : cases) {
        // These two assertions guard the steps after them: at() throws on an unknown ID, and
        // substr(1) strips the '#' only when there is one.
        ASSERT_TRUE(resources.count(c.id)) << c.id;
        const std::string& path = resources.at(c.id);
        ASSERT_TRUE(path.size() >= 2 && path[0] == '#') << c.id << " should be a sheet frame: " << path;
        EXPECT_NE(SheetOf(path.substr(1), c.among), "")
            << c.id << " (" << path << ") is not in a reachable sheet";
    }
    // What one screen shows alone, and large, is a picture file of its own: in a sheet it
    // would stay in memory while every other screen runs.
    for (const char* id : {"TITLE_BACK", "ACCOUNT_BACK", "MY_SLEEP", "MY_WALK", "MY_SUBWAY", "MY_TAXI",
                           "MY_MEAL", "MY_MEAL_NO", "MY_REST", "MY_ALBA", "SHOPPING_COMMAND"}) {
        ASSERT_TRUE(resources.count(id)) << id;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. Both "#name.png" and "other/images/name.png" give npos and fail.
        EXPECT_NE(resources.at(id).rfind("images/", 0), std::string::npos) << id << ": " << resources.at(id);
    }
    // Frame families: the game swaps a digit or "{NUM}" for the number; every member is there.
    for (int d = 0; d <= 9; ++d) EXPECT_NE(SheetOf("digital_" + std::to_string(d) + ".png", mainScreen), "");
    // Both ends are included: dice faces run from 1 to 6, while the relative cards below start at
    // 0 and end at 3.
    for (int n = 1; n <= 6; ++n) EXPECT_NE(SheetOf("dice_" + std::to_string(n) + ".png", mainScreen), "");
    for (int t = 0; t <= 3; ++t) EXPECT_NE(SheetOf("relative_" + std::to_string(t) + ".png", mainScreen), "");
    // Item pictures (bare frame names) and skill icons ("#" frames) are shown on the main screen.
    for (const Json::Value& item : ReadJsonFile(kContent / "data" / "item.json")) {
        EXPECT_NE(SheetOf(item["IMAGE"].asString(), mainScreen), "") << item["ID"].asString();
    }
    for (const Json::Value& skill : ReadJsonFile(kContent / "data" / "skill.json")) {
        const std::string image = skill["IMAGE"].asString();
        if (image.empty()) continue;  // the root of the tree is never drawn
        // An empty name was skipped above, so this looks at a real first character. It has to be
        // '#', because the next line drops it unseen.
        ASSERT_EQ(image[0], '#') << skill["ID"].asString();
        EXPECT_NE(SheetOf(image.substr(1), mainScreen), "") << skill["ID"].asString();
    }
}

TEST_F(BuiltArt, PlainPicturesExistAndAnimationFramesMatchInSize) {
    for (const auto& [id, path] : resources) {
        // Empty paths are allowed and skipped, and that check has to come before path[0] is looked
        // at. Frames are left to the reachability test.
        if (path.empty() || path[0] == '#') continue;
        EXPECT_TRUE(fs::exists(kContent / path)) << id << ": " << path;
    }
    EXPECT_TRUE(fs::exists(kContent / "images" / "logo.png"));
    // Ending pages name their picture by a path from the content root, not by a resource ID, so
    // the loop over the resources does not cover them.
    for (const Json::Value& page : ReadJsonFile(kContent / "data" / "ending.json")) {
        EXPECT_TRUE(fs::exists(kContent / page["PICTURE"].asString())) << page["PICTURE"].asString();
    }
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"MY_WORKING1", "MY_WORKING2"},     {"MY_WORKING1_L", "MY_WORKING2_L"},
        {"MY_WORKING1_M", "MY_WORKING2_M"}, {"MY_WORKING1_C", "MY_WORKING2_C"},
        {"MY_WORKING1_E", "MY_WORKING2_E"}, {"MY_WORKING1_MD", "MY_WORKING2_MD"},
        {"MY_WORKING1_P", "MY_WORKING2_P"}, {"MY_WORKING1_K", "MY_WORKING2_K"},
        {"BOSS_WORKING1", "BOSS_WORKING2"}, {"COMPANY_DINNER1", "COMPANY_DINNER2"}};
    // Both IDs are asserted before at() is called on them, since it would throw on a missing one.
    // Only the sizes are compared, not whether the two pictures differ.
    for (const auto& [first, second] : pairs) {
        // The animation swaps whole images, so both must be plain files of one size.
        ASSERT_TRUE(resources.count(first) && resources.count(second)) << first;
        ASSERT_NE(resources.at(first)[0], '#') << first;
        ASSERT_NE(resources.at(second)[0], '#') << second;
        Surface a = LoadRgba(kContent / resources.at(first));
        Surface b = LoadRgba(kContent / resources.at(second));
        ASSERT_TRUE(a && b) << first;
        EXPECT_EQ(a->w, b->w) << first;
        EXPECT_EQ(a->h, b->h) << first;
    }
}

}  // namespace
