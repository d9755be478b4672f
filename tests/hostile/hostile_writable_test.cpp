// The writable folder holds whatever the disk and other programs leave there. For each
// hostile file the game starts as it does (the settings, the catalogue and the progress,
// the title's look at the save slot), then plays as it does (a save, an ending reached, a
// death, a tomb, a new name, the settings and the window written): nothing hangs or
// crashes, nothing outside the folder is written, nothing the player had is lost (a file
// that cannot be read is kept under another name), and the player or the log is told.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/json_io.h"
#include "content/kept_files.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/app/launch_options.h"
#include "engine/app/window_state.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "hostile_guard.h"
#include "platform/game_launch.h"
#include "state/game_data.h"
#include "state/player_name.h"
#include "state/save_container.h"
#include "state/save_slots.h"

namespace {

using kalvexa_hostile::HostileSandbox;
using kalvexa_hostile::ReadAll;
using kalvexa_hostile::WriteAll;
namespace fs = std::filesystem;

class HostileWritableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameSetting::SetDeviceLocaleSource([] { return std::string("en_US.UTF-8"); });
        SetSpriteSheetHooks(nullptr, nullptr);
    }
    void TearDown() override {
        engine::SetLogSink(nullptr);
        GameState::Reset();
        GameSetting::Reset();
        GameSetting::SetDeviceLocaleSource(nullptr);
        kept_file::TakeNotices();
        engine::FileSystem::Get().Reset();
    }

    // A start and a stretch of play over the folder as it stands; every line the log, the
    // title and the saves had for the player.
    std::vector<std::string> StartAndPlay() {
        std::vector<std::string> said;
        engine::SetLogSink([&said](const std::string& line) { said.push_back(line); });
        GameState::Reset();
        GameSetting::Reset();
        engine::FileSystem& files = engine::FileSystem::Get();
        files.Reset();
        files.SetContentRoot(KALVEXA_CONTENT_DIR);
        files.SetWritablePath(box_.Writable().string());
        std::string unusable;
        if (!files.PrepareWritableDirectory(unusable)) said.push_back(unusable);
        engine::LaunchOptions options;
        options.contentRoot = KALVEXA_CONTENT_DIR;
        PrepareGameLaunch(options);
        GameState& state = GameState::getInstance();
        state.Init();
        state.SetSaveSlot(0);
        const GameSetting& setting = GameSetting::getInstance();
        said.push_back("settings: language " + std::to_string(setting.GetLanguage()) + ", music " +
                       std::to_string(setting.musicVolume) + ", effects " +
                       std::to_string(setting.effectVolume));
        said.push_back("progress: " + std::to_string(state.GetDeathCount()) + " deaths, name " +
                       state.GetDefaultName() + ", " + std::to_string(state.GetClears().size()) +
                       " clears, " + std::to_string(state.GetTombList().size()) + " tombs");
        engine::WindowState window;
        engine::ReadWindowState(box_.WritableDir() + engine::kWindowStateFile, window);
        // What the title finds and says.
        save_file::SlotReport slot = save_file::InspectSlot();
        for (const std::string& moved : slot.movedAside) said.push_back("the save was kept as " + moved);
        if (slot.found == save_file::SlotFind::Current || slot.found == save_file::SlotFind::Previous) {
            const Json::Value& info = slot.info;
            said.push_back("the title offers " + CleanPlayerName(JsonString(info, "NAME")) + ", day " +
                           std::to_string(JsonInt(info, "DAY")) +
                           (JsonBool(info, "CLEAR") ? ", cleared" : ""));
        } else {
            said.push_back("the title offers a new run");
        }
        for (const std::string& key : kept_file::TakeNotices()) said.push_back("notice " + key);
        // A stretch of play: what every file of the folder is written by.
        state.CreateGame();
        GameData& game = *GameState::getGame();
        if (slot.found == save_file::SlotFind::Current || slot.found == save_file::SlotFind::Previous) {
            save_file::LoadFound(game, slot.found);
        } else {
            game.NewGame();
        }
        if (!game.Save()) said.push_back(save_file::HasKeptSave() ? "SAVE_FAILED" : "SAVE_FAILED_FIRST");
        state.AddClear(7);
        state.IncreaseDeathCount();
        state.AddTomb("Mr. Lee", 3, 120, 2);
        state.SetDefaultName("Mr. Park");
        GameSetting::getInstance().Save();
        engine::WriteWindowState(box_.WritableDir() + engine::kWindowStateFile, {800, 1200, false});
        engine::SetLogSink(nullptr);
        return said;
    }

    // Every plain file's bytes in the writable folder, whatever its name.
    std::set<std::string> BytesKept() const {
        std::set<std::string> kept;
        for (const auto& entry : fs::directory_iterator(box_.Writable())) {
            if (entry.is_regular_file() && !entry.is_symlink()) kept.insert(ReadAll(entry.path()));
        }
        return kept;
    }

    // The bytes of every planted file the game cannot read: those must survive as they are.
    // A whole file is read and carried on by the writes after it (the window's file is the
    // engine's own, and rewritten).
    std::set<std::string> Unreadable() const {
        std::set<std::string> planted;
        for (const auto& entry : fs::directory_iterator(box_.Writable())) {
            if (!entry.is_regular_file() || entry.is_symlink()) continue;
            std::string name = entry.path().filename().string(), bytes = ReadAll(entry.path());
            Json::Value value;
            bool whole = name == engine::kWindowStateFile ||
                         (name.size() > 4 && name.compare(name.size() - 4, 4, ".sav") == 0
                              ? save_file::IsWholeSave(entry.path().string())
                              : JsonSizeFault(bytes.data(), bytes.size()).empty() &&
                                    Json::Reader().parse(bytes, value) && value.isObject());
            if (!whole) planted.insert(bytes);
        }
        return planted;
    }

    // One case: `plant` puts the hostile thing into an empty folder; whatever plain file it
    // put there that the game cannot read must still be in the folder after the start and
    // the play, under one name or another.
    void Case(const std::string& name, const std::function<void()>& plant, const std::string& message) {
        box_.ClearWritable();
        plant();
        engine::SetLogSink([](const std::string&) {});
        std::set<std::string> planted = Unreadable();
        engine::SetLogSink(nullptr);
        box_.Case(
            name,
            [&] {
                std::vector<std::string> said = StartAndPlay();
                std::set<std::string> kept = BytesKept();
                for (const std::string& bytes : planted) {
                    EXPECT_TRUE(kept.count(bytes)) << "lost: " << bytes.substr(0, 80);
                }
                return said;
            },
            message);
    }

    fs::path At(const std::string& name) const { return box_.Writable() / name; }
    std::function<void()> Fifo(const std::string& name) const {
        return [=] { ASSERT_EQ(mkfifo(At(name).c_str(), 0644), 0); };
    }
    std::function<void()> Link(const std::string& name, const fs::path& target) const {
        return [=] { fs::create_symlink(target, At(name)); };
    }
    std::function<void()> Folder(const std::string& name) const {
        return [=] {
            fs::create_directories(At(name));
            WriteAll(At(name) / "inside", "kept");
        };
    }
    std::function<void()> Bytes(const std::string& name, const std::string& bytes) const {
        return [=] { WriteAll(At(name), bytes); };
    }

    HostileSandbox box_;
};

std::string Save(const std::string& infoText, const std::string& dataText) {
    return save_file::EncodeContainer(infoText, dataText);
}

TEST_F(HostileWritableTest, EveryHostileFileOfTheFolderLeavesThePlayersProgressAndThePlaceOutside) {
    const fs::path victim = box_.Outside() / "victim.json";
    const fs::path victimSave = box_.Outside() / "victim.sav";
    const std::string huge(5 << 20, '{');
    const std::string deep = std::string(100000, '[');
    std::string manyValues = "{\"TOMB\":[0";
    for (int i = 0; i < 300000; ++i) manyValues += ",0";
    manyValues += "]}";
    struct Kind {
        const char* file;
        const char* damaged;  // what the log or the player hears when it cannot be read
    };
    const Kind progress[] = {
        {"setting.json", "notice SETTINGS_RESET"},
        {"extra.json", "notice PROGRESS_RESET"},
        {"tomb.json", "notice TOMBS_RESET"},
        {"game0.sav", "the save was kept as game0.damaged.sav"},
    };
    for (const Kind& kind : progress) {
        const std::string file = kind.file;
        const bool save = file == "game0.sav";
        Case(file + " as a FIFO", Fifo(file), "it is a FIFO");
        Case(file + " linked outside", Link(file, save ? victimSave : victim), "a link inside the writable");
        Case(file + " linked to /dev/zero", Link(file, "/dev/zero"), "a link inside the writable");
        Case(file + " linked to nothing", Link(file, box_.Outside() / "absent"),
             "a link inside the writable");
        Case(file + " as a directory", Folder(file), "it is a directory");
        Case(file + " empty", Bytes(file, ""), kind.damaged);
        Case(file + " of garbage", Bytes(file, "\x01\x02\xff garbage \x1b[31m"), kind.damaged);
        Case(file + " of 5 MB", Bytes(file, huge), "more than the");
        if (!save) {
            Case(file + " nested 100000 deep", Bytes(file, deep), "nests deeper");
            Case(file + " of 300000 values", Bytes(file, manyValues), "more than 200000 values");
            Case(file + " a list", Bytes(file, "[1, 2, 3]"), kind.damaged);
            Case(file + " cut short", Bytes(file, "{\"CLEAR\": [1, 2"), kind.damaged);
        }
    }
    // The progress file damaged again where an earlier damaged copy is already kept.
    Case(
        "extra.json damaged a second time",
        [&] {
            Bytes("extra.damaged.json", "the first damaged copy")();
            Bytes("extra.json", "the second")();
        },
        "Damaged file kept as extra.damaged.2.json");
    Case(
        "a damaged extra.json with a whole copy before it",
        [&] {
            Bytes("extra.prev.json", R"({"CLEAR":[1,4],"DEATH":3,"NAME":"Mr. Kim"})")();
            Bytes("extra.json", "garbage")();
        },
        "notice PROGRESS_RESTORED");
    Case(
        "a damaged tomb.json with a whole copy before it",
        [&] {
            Bytes("tomb.prev.json", R"({"TOMB":[{"NAME":"A","DAY":1,"MONEY":0,"REASON":1}]})")();
            Bytes("tomb.json", "[[[")();
        },
        "notice TOMBS_RESTORED");

    // Values a reader must take without overflow or a screen-sized text.
    Case("setting.json of values past every range",
         Bytes("setting.json", R"({"LANGUAGE": 99999999999, "MUSIC_VOL": -1e300, "EFFECT_VOL": "loud"})"),
         "settings: language 0, music 0, effects 0");
    Case("extra.json of a name of 3 MB",
         Bytes("extra.json", "{\"NAME\":\"" + std::string(3 << 20, 'n') + "\"}"),
         "name nnnnnnnnnnnnnnnn, 0 clears");
    Case("extra.json of a death count at the int limit and clears past it",
         Bytes("extra.json", R"({"DEATH": 2147483647, "CLEAR": [2147483647, -2147483648, 1e300]})"),
         "progress: 2147483647 deaths");
    Case("tomb.json of causes and days past every range",
         Bytes("tomb.json", R"({"TOMB":[{"NAME":"x","DAY":-2147483648,"MONEY":2147483647,"REASON":99}]})"),
         "1 tombs");

    // Saves of the wrong shape that still decode.
    Case("a save whose summary says CLEAR in words",
         Bytes("game0.sav", Save(R"({"CLEAR":"yes","GAMEOVER":"no","NAME":["x"],"DAY":"7"})", "{}")),
         "the title offers");
    Case("a save of a name of 900 KB",
         Bytes("game0.sav", Save("{\"NAME\":\"" + std::string(900000, 'n') + "\"}",
                                 "{\"NAME\":\"" + std::string(900000, 'n') + "\",\"DAY\":3}")),
         "the title offers nnnnnnnnnnnnnnnn, day 0");
    Case("a save whose day and levels are past every range",
         Bytes("game0.sav", Save(R"({"DAY":2147483647})",
                                 R"({"DAY":2147483647,"SKILL":[{"ID":"S_LAW","LV":2147483647}],)"
                                 R"("ITEM":[{"ID":"ITEM_RAMEN","COUNT":2147483647,"VALUE":1e300}],)"
                                 R"("RELATIVE":[{"TYPE":-5,"AGE":2147483647}]})")),
         "the title offers");
    Case("the previous save damaged and the current one missing", Bytes("game0.prev.sav", "garbage"),
         "the save was kept as game0.damaged.sav");

    // What a save writes through: its temporaries, planted.
    for (const char* temp : {"tmp.sav", "tmp.json", "tmp.prev.json"}) {
        const std::string name = temp;
        Case(
            name + " linked outside",
            [&] {
                Link(name, victim)();
                // A whole earlier file, so that the previous generation is written too.
                if (name == "tmp.prev.json") Bytes("extra.json", R"({"CLEAR":[],"DEATH":0,"NAME":"A"})")();
            },
            "a link, not followed");
        Case(name + " as a FIFO", Fifo(name), "(not a file)");
    }
    Case("tmp.sav as a directory", Folder("tmp.sav"), "SAVE_FAILED_FIRST");
    Case(
        "the save's damaged name taken by a link",
        [&] {
            Link("game0.damaged.sav", victimSave)();
            Bytes("game0.sav", "garbage")();
        },
        "the save was kept as game0.damaged.2.sav");

    // The engine's own file of the folder.
    Case("window.json as a FIFO", Fifo("window.json"), "it is a FIFO");
    Case("window.json linked outside", Link("window.json", victim), "a link inside the writable");
    Case("window.json of a window past every screen",
         Bytes("window.json", R"({"width": 2147483647, "height": -1, "fullscreen": 3})"),
         "Window state: ignored");
    Case("window.json as a directory", Folder("window.json"), "Refused to replace");
}

}  // namespace
