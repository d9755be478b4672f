/*
 * Plays one piece of music and any number of overlapping effects by logical name. Init fills the
 * table of paths, and GetSoundName turns a name into the file handed to the audio engine. The
 * music is followed by a single id; effects are followed by id in `playingEffects` and
 * `playingNames`, which PlayEffect fills and FinishEffect and StopAllEffect empty. Those two then
 * call UnloadFinished, which releases the effects that UnloadEffectWhenDone put in the queue.
 */
#include "sound/game_sound.h"

#include <algorithm>
#include <memory>

#include "content/game_setting.h"
#include "content/json_io.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/files.h"

namespace {

// Gives the holder without creating the object, so a caller can see that there is no instance.
std::unique_ptr<GameSound>& Instance() {
    static std::unique_ptr<GameSound> instance;
    return instance;
}

// Level 5 gives 1.0, level 10 gives 2.0 and level 0 gives silence.
float Factor(int level) {
    return static_cast<float>(level) / 5.0f;
}

engine::AudioEngine& Audio() {
    return engine::AudioEngine::Get();
}

}  // namespace

GameSound& GameSound::getInstance() {
    if (!Instance()) Instance().reset(new GameSound());
    return *Instance();
}

void GameSound::Reset() {
    Instance().reset();
}

void GameSound::Init() {
    GameSetting& setting = GameSetting::getInstance();
    // The two setters reach only sounds already playing; later ones read their level from the
    // settings when they start.
    SetMusicVolume(setting.musicVolume);
    SetEffectVolume(setting.effectVolume);
    Json::Value table;
    ParseJson("data/sound.json", table);
    // A later entry with the same ID replaces an earlier one.
    for (const Json::Value& entry : AsArray(table))
        soundPaths[JsonString(entry, "ID")] = JsonString(entry, "PATH");
}

std::string GameSound::GetSoundName(const std::string& name) {
    // The lookup enters unknown names in the map, which is why this method and Exists are not
    // const.
    return soundPaths[name] + GetExt();
}

bool GameSound::Exists(const std::string& name) {
    return engine::FileSystem::Get().Exists(GetSoundName(name));
}

void GameSound::PlayMusic(const std::string& name, bool loop) {
    // While the piece plays, a different `loop` is ignored as well.
    if (name == currentMusic && IsPlaying()) return;
    // Recorded even when the file is missing, so GetCurrentMusic names what was last asked for.
    currentMusic = name;
    musicLoop = loop;
    if (musicId >= 0) Audio().Stop(musicId);
    // Without the file the stopped id stays, and it no longer reports playing.
    if (Exists(name)) {
        musicId = Audio().PlayMusic(GetSoundName(name), loop, Factor(GameSetting::getInstance().musicVolume));
    }
}

bool GameSound::IsPlaying() const {
    return musicId != -1 && Audio().GetState(musicId) == engine::AudioState::Playing;
}

void GameSound::PauseMusic() {
    if (musicId >= 0) Audio().Pause(musicId);
}

void GameSound::ResumeMusic() {
    if (!currentMusic.empty() && musicId >= 0 && Audio().GetState(musicId) == engine::AudioState::Paused) {
        Audio().Resume(musicId);
    }
}

void GameSound::StopMusic() {
    if (musicId >= 0) Audio().Stop(musicId);
    currentMusic.clear();
    // Without an id, later calls to pause, resume or change the volume do nothing.
    musicId = -1;
}

void GameSound::SetMusicVolume(int level) {
    if (musicId >= 0) Audio().SetVolume(musicId, Factor(level));
}

void GameSound::SetEffectVolume(int level) {
    for (int id : playingEffects) Audio().SetVolume(id, Factor(level));
}

void GameSound::PreloadEffect(const std::string& name) {
    if (!Exists(name)) return;
    Audio().Preload(GetSoundName(name));
    preloadedEffects.push_back(name);
}

void GameSound::UnloadEffect(const std::string& name) {
    if (Exists(name)) Audio().Uncache(GetSoundName(name));
}

void GameSound::UnloadAllEffect() {
    // UnloadEffect leaves this list alone, so it can be walked here and emptied afterwards.
    for (const std::string& name : preloadedEffects) UnloadEffect(name);
    preloadedEffects.clear();
}

void GameSound::PlayEffect(const std::string& name) {
    if (!Exists(name)) return;
    int id = Audio().PlayEffect(GetSoundName(name), false, Factor(GameSetting::getInstance().effectVolume));
    // A file that exists but cannot be decoded plays nothing and leaves nothing to track.
    if (id == engine::kInvalidAudioId) return;
    playingEffects.push_back(id);
    playingNames[id] = name;
    // The instance may have been replaced (tests) by the time the notice comes.
    Audio().SetFinishCallback(id, [](int finished, const std::string& path) {
        // getInstance() would create an empty object here just to hear of an old playback.
        if (Instance()) Instance()->FinishEffect(finished, path);
    });
}

void GameSound::FinishEffect(int id, const std::string& path) {
    // The id may be unknown, for instance one started by an earlier instance; then nothing is
    // removed.
    auto it = std::find(playingEffects.begin(), playingEffects.end(), id);
    if (it != playingEffects.end()) playingEffects.erase(it);
    playingNames.erase(id);
    UnloadFinished();
}

void GameSound::StopAllEffect() {
    for (int id : playingEffects) Audio().Stop(id);
    // Both records have to be empty before UnloadFinished, which would otherwise take the stopped
    // effects for playing ones and keep them waiting.
    playingEffects.clear();
    playingNames.clear();
    UnloadFinished();
}

bool GameSound::IsEffectPlaying(const std::string& name) const {
    // One effect may play several times under different ids, so a single one left is enough.
    for (const auto& entry : playingNames) {
        if (entry.second == name) return true;
    }
    return false;
}

void GameSound::UnloadEffectWhenDone(const std::string& name) {
    if (std::find(pendingUnloads.begin(), pendingUnloads.end(), name) == pendingUnloads.end())
        pendingUnloads.push_back(name);
    UnloadFinished();
}

// With "ITEM" and "ERASE" queued and "ITEM" still playing, "ERASE" is dropped from the cache and
// "ITEM" stays queued for the next call.
void GameSound::UnloadFinished() {
    std::vector<std::string> waiting;
    for (const std::string& name : pendingUnloads) {
        if (IsEffectPlaying(name)) {
            waiting.push_back(name);
        } else {
            UnloadEffect(name);
        }
    }
    pendingUnloads = std::move(waiting);
}

void GameSound::EffectOn() {
    // Sets the top level, not the one in force before EffectOff.
    GameSetting::getInstance().effectVolume = 10;
}

void GameSound::EffectOff() {
    StopAllEffect();
    GameSetting::getInstance().effectVolume = 0;
}
