// libFuzzer target: any bytes as a save slot file, through both readers and into a run.
// Built by scripts/fuzz.sh (make fuzz); seeds are the real saves under
// tests/fixtures/saves/seeds and the damaged ones beside them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "state/game_data.h"
#include "state/save_container.h"

namespace {

// The shipped catalogue, so that the run a save is loaded into has its real items and
// skills.
bool LoadCatalogue() {
    engine::SetLogSink([](const std::string&) {});
    engine::FileSystem::Get().SetContentRoot(KALVEXA_FUZZ_CONTENT);
    GameSetting& setting = GameSetting::getInstance();
    setting.Init();
    setting.SetLanguage(GameSetting::LANGUAGE_KOR);
    GameState::getInstance().Init();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static bool loaded = LoadCatalogue();
    (void)loaded;
    const char* raw = reinterpret_cast<const char*>(bytes);
    Json::Value info;
    save_file::DecodeContainer(raw, size, "fuzz", save_file::SavePart::Info, info);
    Json::Value data;
    if (save_file::DecodeContainer(raw, size, "fuzz", save_file::SavePart::Data, data)) {
        GameState::getInstance().CreateGame();
        GameData* game = GameState::getGame();
        game->ClearData();
        game->LoadCore(data);
    }
    return 0;
}
