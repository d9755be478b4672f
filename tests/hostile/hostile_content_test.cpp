// Content folders are what modders and translators edit. A hostile one is refused at start
// with the file and the fault named (ContentFault, what kalvexa runs before its window
// opens), or, for a picture or a sound, refused where it is read, with a log line, while
// the game goes on without it.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>
#include <unistd.h>

#include "blank_png.h"
#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/json_io.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/app/launch_options.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/render/label.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "game_boot.h"
#include "hostile_guard.h"
#include "platform/content_validation.h"
#include "platform/game_launch.h"
#include "scenes/logo_scene.h"
#include "scenes/scene_manager.h"
#include "scenes/title_scene.h"
#include "sound/game_sound.h"
#include "support/driver.h"

namespace {

using kalvexa_hostile::HostileSandbox;
using kalvexa_hostile::ReadAll;
using kalvexa_hostile::WriteAll;
namespace fs = std::filesystem;

// The source of each mirror and of the originals the tests damage. The tests only read from it;
// the changes are made in the sandbox.
const fs::path kBuiltContent = KALVEXA_CONTENT_DIR;

// Gives each test a sandbox whose content folder can be rebuilt from the build's content, damaged
// in one place and then read under the sandbox's guard. gtest makes a new fixture for each test,
// so the memory baseline is taken anew per test but shared by all the rows of one table.
class HostileContentTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // If the code under Logged throws, Logged doesn't reach its own reset, and the sink would
        // still point at a vector that is gone.
        engine::SetLogSink(nullptr);
        driver_.reset();
        kalvexa_hostile::ResetGame();
        // The content root points into the folder of box_, which is deleted when the fixture is
        // destroyed, after this.
        engine::FileSystem::Get().Reset();
    }

    // The built content again in the sandbox: real folders, a link for every file, so that
    // one file can be swapped without copying the rest.
    void Mirror() {
        std::error_code ignored;
        // remove_all deletes links and does not follow them, so clearing an old mirror leaves the
        // built files alone. It also clears a FIFO or folder that the last case put in a file's
        // place.
        fs::remove_all(box_.Content(), ignored);
        // Without following directory links the walk would stop at a linked folder such as the
        // data folder. A folder is visited before what it holds, so the target's parent exists by
        // the time a file is linked.
        for (fs::recursive_directory_iterator
                 it(kBuiltContent, fs::directory_options::follow_directory_symlink),
             end;
             it != end; ++it) {
            // Lexically: the build's data folder is itself a link, which must not be resolved.
            fs::path target = box_.Content() / it->path().lexically_relative(kBuiltContent);
            // is_directory looks through a link, so a linked folder becomes a real one here. Were
            // it linked instead, a swap inside it would change the build's own files.
            if (it->is_directory()) {
                fs::create_directories(target);
            } else {
                // The link needs an absolute target: a relative one would be looked up from the
                // link's own folder, not from the working directory.
                fs::create_symlink(fs::canonical(it->path()), target);
            }
        }
        engine::FileSystem::Get().SetContentRoot(box_.Content().string());
    }
    // Frees the place of one file in the mirror and returns its path. Called alone it makes the
    // file missing; otherwise the caller puts a FIFO, folder, link or new bytes there.
    fs::path Swap(const std::string& file) {
        fs::path path = box_.Content() / file;
        std::error_code ignored;
        // Removes the link, not the file behind it. Writing without this step would go through the
        // link and overwrite the built content.
        fs::remove(path, ignored);
        return path;
    }
    void Put(const std::string& file, const std::string& bytes) { WriteAll(Swap(file), bytes); }
    // Parses the built file, lets `change` alter the tree and puts the result in the mirror. It
    // starts from the original each time, so a second edit of the same file replaces the first and
    // does not add to it.
    void Edit(const std::string& file, const std::function<void(Json::Value&)>& change) {
        Json::Value root;
        Json::CharReaderBuilder builder;
        std::string errors, text = ReadAll(kBuiltContent / file);
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        // A failed ASSERT leaves only this function. The mirror then keeps its sound link, and the
        // case goes on to fail for want of a refusal.
        ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors)) << file;
        change(root);
        Put(file, CompactJson(root));
    }

    // The content as it stands is refused at start, naming `file` and `fault`.
    void RefusedAtStart(const std::string& name, const std::string& file, const std::string& fault) {
        box_.Case(
            name,
            [&] {
                std::string said = ContentFault();
                // rfind from position 0 can match only at the start, so this is a prefix test: a
                // fault in data/item.json must begin "data/item.json: ". The fault itself is
                // looked for by Case in the returned message.
                EXPECT_EQ(said.rfind(file + ": ", 0), 0u) << said;
                return std::vector<std::string>{said};
            },
            fault);
    }

    // A case of the start table: a fresh mirror, one change, the refusal.
    void Start(const std::string& name, const std::string& file, const std::function<void()>& change,
               const std::string& fault) {
        // The mirror comes first, since making it would wipe the change. Both run before the
        // guarded case, so its 10 s cover only the check, though the memory they take still counts
        // towards the process's peak.
        Mirror();
        change();
        RefusedAtStart(name, file, fault);
    }

    // A case of the reading table: a fresh mirror, one change, then what the log says
    // while `use` reads the content as it stands.
    void Read(const std::string& name, const std::function<void()>& change, const std::function<void()>& use,
              const std::string& fault) {
        Mirror();
        change();
        box_.Case(
            name, [&] { return Logged(use); }, fault);
    }

    // What the engine logs while `use` reads the content as it stands.
    std::vector<std::string> Logged(const std::function<void()>& use) {
        std::vector<std::string> log;
        // The sink holds a reference to the local `log`, so it has to be taken out again before
        // the function returns.
        engine::SetLogSink([&log](const std::string& line) { log.push_back(line); });
        use();
        engine::SetLogSink(nullptr);
        return log;
    }

    // Declared before driver_, so it is destroyed after it: the content folder outlives whatever
    // runs over it.
    HostileSandbox box_;
    std::unique_ptr<kalvexa_test::TestDriver> driver_;
};

// Sets `key` of element `index` of the array to `value`.
std::function<void(Json::Value&)> Set(Json::ArrayIndex index, const char* key, const Json::Value& value) {
    // Captured by copy, because the function runs long after the table row is built. `key` is
    // copied as a pointer only, so it should be a literal. An index past the end would make
    // jsoncpp lengthen the list instead of failing.
    return [=](Json::Value& root) { root[index][key] = value; };
}

// Each row holds the case's name, the file the refusal must begin with, a change to a fresh mirror
// and a piece of the expected message. "A price of a trillion" sets COST of item 0 to 1e12, and
// the answer must start with "data/item.json: " and contain "outside".
TEST_F(HostileContentTest, BrokenDataFilesAreRefusedAtStartNamingTheFileAndTheFault) {
    const std::string system = "data/system.json";
    // Returns the write instead of doing it: the table is built before the first mirror exists,
    // and each mirror wipes the one before. The file name and bytes are copied into the closure
    // for that reason.
    auto put = [this](const std::string& file, const std::string& bytes) {
        return [=] { Put(file, bytes); };
    };
    auto edit = [this](const std::string& file, std::function<void(Json::Value&)> change) {
        return [=] { Edit(file, change); };
    };
    // Makes 300001 zeros in about 600 KB. The row expects the refusal for the number of values,
    // not the one for the file's size that the 8 MB row expects.
    std::string manyValues = "[0";
    for (int i = 0; i < 300000; ++i) manyValues += ",0";
    manyValues += "]";
    // A well-formed row whose one text is 1048576 bytes long, so that the limit of 4096 on a text
    // is what refuses it.
    const std::string bigText = "[{\"ID\":\"BIG\",\"KOR\":\"" + std::string(1 << 20, 'a') + "\"}]";
    const struct {
        const char* name;
        std::string file;
        std::function<void()> change;
        const char* fault;
    } cases[] = {
        {"no system.json", system, [this] { Swap("data/system.json"); }, "it is missing"},
        {"an empty system.json", system, put(system, ""), "it is not JSON"},
        {"system.json cut in half", system, put(system, ReadAll(kBuiltContent / system).substr(0, 5000)),
         "it is not JSON"},
        {"system.json of no texts", system, put(system, "[]"), "it is empty"},
        {"system.json an object", system, put(system, "{\"START\": \"Go\"}"), "not a list"},
        {"system.json a FIFO", system, [this] { mkfifo(Swap("data/system.json").c_str(), 0644); }, "FIFO"},
        {"system.json a directory", system, [this] { fs::create_directories(Swap("data/system.json")); },
         "directory"},
        {"system.json a link to /dev/zero", system,
         [this] { fs::create_symlink("/dev/zero", Swap("data/system.json")); }, "device"},
        {"an 8 MB system.json", system,
         put(system, "[{\"ID\":\"X\",\"KOR\":\"" + std::string(8 << 20, 'a') + "\"}]"), "more than the"},
        {"a text of a megabyte", system, put(system, bigText), "more than 4096"},
        {"system.json nested 100000 deep", system, put(system, std::string(100000, '[')), "nests deeper"},
        {"system.json of 300000 values", system, put(system, manyValues), "more than 200000 values"},
        {"a text row not an object", system, put(system, "[5]"), "element 0 is not an object"},
        {"a text without its ID", system, put(system, "[{\"KOR\":\"a\"}]"), "has no \"ID\""},
        {"an ID of a number", system, put(system, "[{\"ID\":5}]"), "\"ID\" is not a text"},
        {"an empty ID", system, put(system, "[{\"ID\":\"\"}]"), "\"ID\" is empty"},
        {"a text of a number", system, edit(system, Set(3, "ENG", 12)), "\"ENG\" is not a text"},
        {"a text not UTF-8", system, put(system, "[{\"ID\":\"A\",\"KOR\":\"\xff\xfe\"}]"), "not UTF-8"},
        {"a picture at an absolute path", "data/resource.json",
         edit("data/resource.json", Set(4, "PATH", "/etc/passwd")), "a path outside the content"},
        {"a picture at /dev/zero", "data/resource.json",
         edit("data/resource.json", Set(5, "PATH", "/dev/zero")), "a path outside the content"},
        {"a picture climbing out", "data/resource.json",
         edit("data/resource.json", Set(6, "PATH", "images/../../../etc/passwd")), "climbs out"},
        {"a path of 300 bytes", "data/resource.json",
         edit("data/resource.json", Set(6, "PATH", std::string(300, 'p'))), "more than 256"},
        {"no resource.json", "data/resource.json", [this] { Swap("data/resource.json"); }, "it is missing"},
        {"a sound climbing out", "data/sound.json", edit("data/sound.json", Set(0, "PATH", "../../x")),
         "climbs out"},
        {"a sound at an absolute path", "data/sound.json",
         edit("data/sound.json", Set(0, "PATH", "/dev/urandom")), "a path outside the content"},
        {"no Japanese", "data/language.json",
         edit("data/language.json", [](Json::Value& root) { root.resize(2); }),
         "the language JPN is missing"},
        {"an interface sheet at an absolute path", "data/language.json",
         edit("data/language.json", Set(0, "UI_PLIST", "/proc/self/environ")), "a path outside the content"},
        {"no languages", "data/language.json", put("data/language.json", "[]"), "it is empty"},
        {"a negative price", "data/item.json", edit("data/item.json", Set(0, "COST", -5)),
         "outside 0 to 1000000"},
        {"a price of a trillion", "data/item.json", edit("data/item.json", Set(0, "COST", 1e12)), "outside"},
        {"a price in words", "data/item.json", edit("data/item.json", Set(0, "COST", "ten")), "not a number"},
        {"a price with a fraction", "data/item.json", edit("data/item.json", Set(0, "COST", 1.5)),
         "not whole"},
        {"an effect past the int range", "data/item.json",
         edit("data/item.json", Set(1, "VALUE", 2147483648.0)), "outside"},
        {"a skill level of 1000", "data/item.json", edit("data/item.json", Set(1, "SKILL_LV", 1000)),
         "outside"},
        {"an item picture climbing out", "data/item.json",
         edit("data/item.json", Set(2, "IMAGE", "../../x.png")), "climbs out"},
        {"an item row of a list", "data/item.json", put("data/item.json", "[[1,2]]"), "not an object"},
        {"a negative skill maximum", "data/skill.json", edit("data/skill.json", Set(0, "MAX", -1)),
         "outside"},
        {"a skill maximum at the int limit", "data/skill.json",
         edit("data/skill.json", Set(0, "MAX", 2147483647)), "outside"},
        {"a mini event at hour 24", "data/mini_event.json", edit("data/mini_event.json", Set(0, "TIME", 24)),
         "outside 0 to 23"},
        {"a mini event of 1000 percent", "data/mini_event.json",
         edit("data/mini_event.json", Set(0, "PERCENT", 1000)), "outside"},
        {"ending 100000", "data/ending.json", edit("data/ending.json", Set(0, "ENDING", 100000)),
         "outside 0 to 999"},
        {"ending -1", "data/ending.json", edit("data/ending.json", Set(0, "ENDING", -1)), "outside"},
        {"an ending page of a billion seconds", "data/ending.json",
         edit("data/ending.json", Set(0, "DELAY", 1e9)), "outside"},
        {"an ending text of size 0", "data/ending.json", edit("data/ending.json", Set(0, "TEXT_SIZE", 0)),
         "outside 1 to 200"},
        {"an ending text of size 100000", "data/ending.json",
         edit("data/ending.json", Set(0, "TEXT_SIZE", 100000)), "outside"},
        {"an ending picture at /dev/zero", "data/ending.json",
         edit("data/ending.json", Set(0, "PICTURE", "/dev/zero")), "a path outside the content"},
        {"an ending delay in words", "data/ending.json", edit("data/ending.json", Set(0, "DELAY", "five")),
         "not a number"},
        {"an ending without its number", "data/ending.json",
         edit("data/ending.json", [](Json::Value& root) { root[0].removeMember("ENDING"); }),
         "has no \"ENDING\""},
        {"item.json of garbage after a byte-order mark", "data/item.json",
         put("data/item.json", "\xef\xbb\xbf}{"), "it is not JSON"},
        {"no interface sheet", "images/ui.json", [this] { Swap("images/ui.json"); }, "it is missing"},
        {"an interface sheet not JSON", "images/ui_kor.json", put("images/ui_kor.json", "{\"format\""),
         "not JSON"},
        {"a sheet picture climbing out", "images/ui.json",
         put("images/ui.json", R"({"format":"kalvexa-atlas","image":"../../../etc/passwd","frames":{}})"),
         "not a path beside it"},
        {"a sheet without its picture", "images/game.json", [this] { Swap("images/game.png"); },
         "its picture \"game.png\" is missing"},
        {"a sheet a FIFO", "images/contract.json",
         [this] { mkfifo(Swap("images/contract.json").c_str(), 0644); }, "FIFO"},
        {"a sheet at a scale of 1e300", "images/ui_eng.json",
         put("images/ui_eng.json",
             R"({"format":"kalvexa-atlas","image":"ui_eng.png","scale":1e300,"frames":{}})"),
         "bad scale"},
        {"a sheet of 300000 values", "images/ui_jpn.json", put("images/ui_jpn.json", manyValues),
         "more than 200000 values"},
    };
    // Start mirrors again for each row, so no row sees what an earlier one left.
    for (const auto& c : cases) Start(c.name, c.file, c.change, c.fault);
    // The mirror itself is sound: what was refused was each case's change.
    Mirror();
    // An empty string is how ContentFault reports that nothing is wrong.
    EXPECT_EQ(ContentFault(), "");
}

// Pictures and sounds are checked where they are read, before any decoder sees them.
TEST_F(HostileContentTest, HostilePicturesAndSoundsAreRefusedWhereTheyAreRead) {
    Mirror();
    // One driver serves the whole table: Read rebuilds the mirror at the same path beneath it.
    driver_ = std::make_unique<kalvexa_test::TestDriver>(
        kalvexa_test::TestDriver::Options{20240101, box_.Content().string(), "KOR"});
    engine::AudioEngine& audio = engine::AudioEngine::Get();
    // Asks for two things of each picture: FromFile gives no texture, and the log says why.
    // Capturing by reference is enough here, as Read runs both functions before it returns.
    auto picture = [this](const std::string& name, const std::string& file,
                          const std::function<void()>& change, const std::string& fault) {
        Read(
            name, change, [&] { EXPECT_EQ(engine::Texture::FromFile(file), nullptr); }, fault);
    };
    const std::string png = "images/account_back.png";
    // The two letters that open a BMP, then 60 zero bytes. Under a .png name it shows that the
    // bytes decide the kind, not the extension.
    std::string bmp = std::string("BM", 2) + std::string(60, '\0');
    std::string jpeg = ReadAll(kBuiltContent / "images/title_back.jpg");
    // FF C0 marks the frame header of a baseline JPEG. A progressive one has FF C2, so if the
    // built picture were saved that way the test would stop at the next line.
    size_t frame = jpeg.find("\xff\xc0");
    ASSERT_NE(frame, std::string::npos);
    // After the two marker bytes come two of length and one of precision, so height and width, two
    // bytes each, start at offset 5.
    jpeg.replace(frame + 5, 4, "\xff\xff\xff\xff");  // 65535 x 65535
    std::string cut = ReadAll(kBuiltContent / png);
    // The front third still holds the PNG's signature and size, so the failure has to come from
    // the pixel data that breaks off.
    cut.resize(cut.size() / 3);
    // Its rows unpack to 24000 * (1 + 24000 * 3) = 1728024000 bytes, far past the 256 MB a test
    // may grow by, so the refusal must come from the size in the header, before decoding.
    picture(
        "a 24000 x 24000 PNG of 2 MB", png, [&] { Put(png, kalvexa_hostile::BlankPng(24000, 24000)); },
        "24000 x 24000 pixels");
    // Only 72000 pixels in all, so it is the limit on a single side that must refuse it, not one
    // on the area.
    picture(
        "a PNG as wide as 9000", png, [&] { Put(png, kalvexa_hostile::BlankPng(9000, 8)); },
        "wider or taller");
    picture(
        "a JPEG of 65535 x 65535", "images/title_back.jpg", [&] { Put("images/title_back.jpg", jpeg); },
        "65535 x 65535");
    // Opening a FIFO to read normally waits for a writer, and none comes here: a reader that did
    // not look at the file's kind first would hang until the watchdog ends the run.
    picture(
        "a picture that is a FIFO", png, [&] { mkfifo(Swap(png).c_str(), 0644); }, "FIFO");
    picture(
        "a picture that is a directory", png, [&] { fs::create_directories(Swap(png)); }, "directory");
    // /dev/zero has no end, so reading it whole would fill memory. The kind that counts is that of
    // the link's target.
    picture(
        "a picture linked to /dev/zero", png, [&] { fs::create_symlink("/dev/zero", Swap(png)); }, "device");
    picture(
        "a BMP under a PNG's name", png, [&] { Put(png, bmp); }, "not a PNG or JPEG");
    picture(
        "a PNG cut short", png, [&] { Put(png, cut); }, "Cannot read picture");
    // An empty file is expected to give the same message as one that cannot be opened.
    picture(
        "an empty picture", png, [&] { Put(png, ""); }, "Cannot open file");
    // Zeros are no PNG either, but the expected message is the one about size: the length is
    // judged before the content.
    picture(
        "a picture of 40 MB", png, [&] { Put(png, std::string(40 << 20, '\0')); }, "more than the");

    // `frames` is the rectangle of a single frame, set into an otherwise plain sheet as "x.png".
    auto sheet = [this](const std::string& name, const std::string& frames, const std::string& fault) {
        Read(
            name,
            [&] {
                Put("images/ui.json",
                    R"({"format":"kalvexa-atlas","image":"ui.png","frames":{"x.png":)" + frames + "}}");
            },
            [] { EXPECT_FALSE(engine::SpriteFrameCache::Get().LoadSheet("images/ui.json")); }, fault);
        // Empties the cache so that nothing kept from one sheet is there when the next is loaded.
        engine::SpriteFrameCache::Get().Clear();
    };
    // x + w is 4294967294, which wraps to -2 in a 32-bit int and would then seem to lie within the
    // picture.
    sheet("a frame at the int limit", R"({"x":2147483647,"y":0,"w":2147483647,"h":1})",
          "lies outside the picture");
    // Here the right edge is at -5, below any picture's width, so a check of the far edge alone
    // would let it through.
    sheet("a frame of negative width", R"({"x":0,"y":0,"w":-5,"h":1})", "lies outside the picture");
    sheet("a frame of fractions", R"({"x":0.5,"y":0,"w":1,"h":1})", "is not a rectangle");

    auto sound = [&](const std::string& name, const std::function<void()>& change, const std::string& fault) {
        Read(
            name, change,
            [&] {
                EXPECT_FALSE(audio.Preload("sounds/effects/dice.ogg"));
                // Leaves nothing cached under this path, so the next case has to read the file
                // again.
                audio.Uncache("sounds/effects/dice.ogg");
            },
            fault);
    };
    std::string ogg = ReadAll(kBuiltContent / "sounds/effects/dice.ogg");
    std::string hours = ogg;
    // The last Ogg page carries the stream's final sample position, from which its length follows.
    size_t last = hours.rfind("OggS");
    // The position is eight little-endian bytes at offset 6 of the page. Setting byte 3 to 0x10
    // and the rest to 0 gives 0x10000000 = 268435456 samples, about 6087 s at 44100 Hz, while the
    // file keeps its small size.
    for (int i = 0; i < 8; ++i) hours[last + 6 + i] = static_cast<char>(i == 3 ? 0x10 : 0);
    sound(
        "an effect of hours", [&] { Put("sounds/effects/dice.ogg", hours); }, "longer than the 60 s");
    sound(
        "an effect that is a FIFO", [&] { mkfifo(Swap("sounds/effects/dice.ogg").c_str(), 0644); }, "FIFO");
    sound(
        "an effect of WAV bytes", [&] { Put("sounds/effects/dice.ogg", "RIFF\x24\0\0\0WAVEfmt "); },
        "not an Ogg Vorbis sound");
    sound(
        "an effect of 20 MB", [&] { Put("sounds/effects/dice.ogg", std::string(20 << 20, 'O')); },
        "more than the");
    driver_.reset();
}

// The fault of the issue, end to end: the title's backdrop replaced by a 24000 x 24000
// PNG. The game reaches its title without the picture and says which file it refused.
TEST_F(HostileContentTest, TheTitleComesUpWithoutABackdropOfA24000PixelSquare) {
    Mirror();
    // PNG bytes under a .jpg name: the case expects the refusal for the size in pixels, so the
    // name must not get in the way.
    Put("images/title_back.jpg", kalvexa_hostile::BlankPng(24000, 24000));
    ASSERT_EQ(ContentFault(), "") << "pictures are checked where they are read";
    box_.Case(
        "the title's backdrop 24000 pixels square",
        [&] {
            // The sink is in place before the boot, so a refusal is caught whether the picture is
            // read while booting or when the title comes up.
            return Logged([&] {
                // Kept in the fixture, so the game is still up while Case checks memory and
                // folders; TearDown ends it.
                driver_ = kalvexa_hostile::BootGame(box_.Content().string(), "ENG");
                driver_->Run(Logo::scene());
                driver_->StepSeconds(0.3f);
                // The title is recognised by its START text, looked up after the boot so that it
                // is in the language the game was booted with.
                EXPECT_NE(driver_->Find(GameState::getInstance().GetSystemString("START")), nullptr);
            });
        },
        "24000 x 24000 pixels");
}

}  // namespace
