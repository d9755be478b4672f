// Writes the committed save corpus: real saves of the shipped game at several stages
// (seeds/) and damaged copies of them (damaged/), each checked to fail the data read.
//
//   scripts/fuzz.sh 1 && cmake --build fuzz-build --target make_save_corpus
//   fuzz-build/make_save_corpus tests/fixtures/saves
// The seeds carry the date and time they were written; everything else is the same on
// every run.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/json_io.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "state/game_data.h"
#include "state/save_container.h"

namespace {

// The corpus directory, set by main before anything is written; SaveSeed and Damaged build their
// paths from it.
std::string out;

void Write(const std::string& path, const std::string& bytes) {
    engine::AtomicReplace(path, "tmp.sav", bytes.data(), bytes.size());
}

std::string ReadAll(const std::string& path) {
    std::string text;
    engine::FileSystem::Get().ReadText(path, text, engine::FileKind::Save);
    return text;
}

// Replaces the current run, so a reference returned earlier must not be used after the next call.
GameData& Fresh(const std::string& name) {
    GameState::getInstance().CreateGame();
    GameData& game = *GameState::getGame();
    game.NewGame();
    game.SetPlayerName(name);
    return game;
}

// Saves the current run through the game's own Save, then copies the slot file. Each seed goes
// through slot 0, so the bytes are read back before the next one overwrites them.
std::string SaveSeed(const char* file) {
    GameState::getInstance().SetSaveSlot(0);
    GameState::getGame()->Save();
    std::string bytes = ReadAll(GetWritablePath() + "game0.sav");
    Write(out + "/seeds/" + file, bytes);
    return bytes;
}

bool DataReads(const std::string& bytes) {
    Json::Value value;
    return save_file::DecodeContainer(bytes.data(), bytes.size(), "c", save_file::SavePart::Data, value);
}

void Damaged(const std::string& seed, const std::string& kind, const std::string& bytes) {
    if (DataReads(bytes)) return;  // a harmless change is not damage
    Write(out + "/damaged/" + seed + "-" + kind + ".sav", bytes);
}

// Lowest byte first: 1 << 24 is stored as 00 00 00 01. Where four bytes do not fit, the copy comes
// back unchanged, and Damaged then writes nothing because it still reads.
std::string WithInt(std::string bytes, size_t at, int32_t v) {
    if (at + 4 > bytes.size()) return bytes;
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
    return bytes;
}

void Damage(const std::string& seed, const std::string& good, unsigned salt) {
    // Where the data length sits: after the info block, found the way the reader finds it.
    std::string text;
    save_file::DecodeContainerText(good.data(), good.size(), "c", save_file::SavePart::Info, text);
    // Eight bytes of magic, one of version and four of info length come first, so the info block
    // starts at 13. The prefix grows a byte at a time until the reader accepts it, and that length
    // is the offset of the data length.
    size_t infoEnd = 13;
    while (infoEnd < good.size()) {
        std::string cut = good.substr(0, infoEnd);
        if (save_file::DecodeContainerText(cut.data(), cut.size(), "c", save_file::SavePart::Info, text))
            break;
        ++infoEnd;
    }
    Damaged(seed, "empty", "");
    Damaged(seed, "magic-only", good.substr(0, 8));
    Damaged(seed, "header-only", good.substr(0, 13));
    // Both replacements are eight bytes long, so the rest of the file keeps its offsets and only
    // the magic is wrong.
    Damaged(seed, "wrong-magic", "KALVEXA-" + good.substr(8));
    Damaged(seed, "lowercase-magic", "kalvexa_" + good.substr(8));
    for (int version : {0, 2, 255}) {
        std::string v = good;
        v[8] = static_cast<char>(version);
        Damaged(seed, "version-" + std::to_string(version), v);
    }
    for (int32_t length : {-1, INT32_MIN, 0x7fffffff, 1 << 24}) {
        Damaged(seed, "info-length-" + std::to_string(length), WithInt(good, 9, length));
        Damaged(seed, "data-length-" + std::to_string(length), WithInt(good, infoEnd, length));
    }
    // infoEnd - 1 loses the last byte of the info block; infoEnd + 2 stops halfway through the
    // four-byte data length.
    for (size_t cut : {size_t{20}, infoEnd - 1, infoEnd + 2, good.size() / 2, good.size() - 1}) {
        Damaged(seed, "truncated-" + std::to_string(cut), good.substr(0, cut));
    }
    // A generator started from the salt alone, so the same bytes give the same flips. Its lowest
    // bit merely alternates, hence the shifts. With salt 1 and a file of 1013 bytes, the first
    // state is 1015568748, which picks byte 13 + 65 = 78 and bit 6.
    unsigned state = salt;
    int flips = 0;
    for (int tries = 0; tries < 400 && flips < 6; ++tries) {
        state = state * 1664525u + 1013904223u;
        size_t at = 13 + (state >> 8) % (good.size() - 13);
        std::string f = good;
        f[at] = static_cast<char>(f[at] ^ (1 << ((state >> 4) % 8)));
        // A flip the reader does not notice uses up a try but is not counted; the limit of 400
        // ends the search if too few are refused.
        if (DataReads(f)) continue;
        Damaged(seed, "flipped-" + std::to_string(at), f);
        ++flips;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    out = argv[1];
    ::mkdir((out + "/seeds").c_str(), 0755);
    ::mkdir((out + "/damaged").c_str(), 0755);
    // mkdtemp fills in the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char pattern[] = "/tmp/kalvexa-corpus-XXXXXX";
    engine::FileSystem::Get().SetWritablePath(mkdtemp(pattern));
    engine::FileSystem::Get().SetContentRoot(KALVEXA_FUZZ_CONTENT);
    engine::SetLogSink([](const std::string&) {});
    // The first getInstance reads the language list, so the content root is set before it.
    // SetLanguage replaces the device's language that Init chose, and has to precede GameState's
    // Init, which takes its paths from the language in force.
    GameSetting& setting = GameSetting::getInstance();
    setting.Init();
    setting.SetLanguage(GameSetting::LANGUAGE_KOR);
    GameState::getInstance().Init();

    Fresh("김신입");
    std::string first = SaveSeed("first-day.sav");

    GameData& week3 = Fresh("Jones");
    week3.SetDay(17);
    week3.SetPlayerAsset(GameData::ASSET_MONEY, 1240);
    week3.SetPlayerAsset(GameData::ASSET_KALVEXA, 5600);
    week3.AddItem("ITEM_MEDICINE", 2);
    week3.AddItem("ITEM_STOCK1", 10, 97.5f);
    week3.AddRelative(1, 63);
    if (Skill* s = week3.FindSkill("S_HEALTH")) s->SetLevel(2);
    for (int n = 0; n < 8; ++n) week3.TutorialDone(n);
    std::string mid = SaveSeed("week-three.sav");

    GameData& late = Fresh("山田太郎");
    late.SetDay(360);
    for (int id = 0; id < GameData::ASSET_COUNT; ++id) late.AddPlayerAsset(id, 100 + id * 311);
    // r % 4 wraps, so the first two are raised twice: 0 by 40 and 76, 1 by 49 and 85.
    for (int r = 0; r < 6; ++r) late.AddRelative(r % 4, 40 + 9 * r);
    for (const auto& item : late.GetItemList()) late.AddItem(item->GetData(), 3);
    for (const auto& skill : late.GetSkillList()) skill->SetLevel(1 + skill->GetIDNumber() % 3);
    for (int n = 0; n < GameData::kTutorialCount; ++n) late.TutorialDone(n);
    late.Clear();
    std::string end = SaveSeed("late-game.sav");

    GameData& dead = Fresh("김과장");
    dead.SetDay(40);
    dead.GameOver();
    dead.SetPlayerAsset(GameData::ASSET_HEALTH, 0);
    // The bytes are not kept, as no damaged copies are made from this seed.
    SaveSeed("game-over.sav");

    Damage("first-day", first, 1);
    Damage("week-three", mid, 2);
    Damage("late-game", end, 3);
    std::printf("corpus written to %s\n", out.c_str());
    return 0;
}
