#pragma once
// Music and effects by logical name ("BGM_MAIN", "ITEM"), mapped to files by
// "data/sound.json" and played at the volume levels of the settings (0 to 10; the audio
// engine receives level / 5). One piece of music at a time, any number of effects.
#include <map>
#include <string>
#include <vector>

class GameSound {
  public:
    static GameSound& getInstance();
    // Drops the instance; the next getInstance() starts empty (tests).
    static void Reset();

    // Applies the volume settings to what is playing, then reads "data/sound.json".
    void Init();

    // Asking again for the music that is playing does not restart it; a paused or
    // finished one starts over.
    void PlayMusic(const std::string& name, bool loop);
    bool IsPlaying() const;
    void PauseMusic();
    // Continues paused music; after StopMusic there is nothing to continue.
    void ResumeMusic();
    void StopMusic();
    void SetMusicVolume(int level);
    void SetEffectVolume(int level);

    void PreloadEffect(const std::string& name);
    // Drops the effect from the engine's cache; the preload list keeps the name.
    void UnloadEffect(const std::string& name);
    void UnloadAllEffect();
    void PlayEffect(const std::string& name);
    // Drops the effect from the cache once no playback of it is left: at once when none
    // plays, otherwise when the last one finishes or is stopped, so nothing is cut short.
    void UnloadEffectWhenDone(const std::string& name);
    // The engine's notice that an effect ended by itself.
    void FinishEffect(int id, const std::string& path);
    void StopAllEffect();
    void EffectOn();
    void EffectOff();

    const std::string& GetCurrentMusic() const { return currentMusic; }
    void SetCurrentMusic(const std::string& name) { currentMusic = name; }
    // The file of a logical name: its path and ".ogg". An unknown name is entered with an
    // empty path, whose ".ogg" does not exist, so it plays nothing.
    std::string GetSoundName(const std::string& name);
    static const char* GetExt() { return ".ogg"; }

    int GetMusicId() const { return musicId; }
    bool IsMusicLoop() const { return musicLoop; }
    const std::vector<int>& GetPlayingEffects() const { return playingEffects; }
    const std::vector<std::string>& GetPreloadedEffects() const { return preloadedEffects; }

  private:
    GameSound() = default;
    bool Exists(const std::string& name);

    std::map<std::string, std::string> soundPaths;
    std::vector<std::string> preloadedEffects;
    std::string currentMusic;
    bool musicLoop = false;
    int musicId = -1;
    std::vector<int> playingEffects;
    std::map<int, std::string> playingNames;  // the logical name of each playing effect
    std::vector<std::string> pendingUnloads;  // waiting for their playbacks to end
    bool IsEffectPlaying(const std::string& name) const;
    void UnloadFinished();
};
