#pragma once
// Sound over SDL_mixer, addressed by playback ids as on the phone. Music is one stream
// (a new piece stops the old one); effects play on mixer channels, as many at once as
// the game asks for. Every call comes from the main thread, and so does every finish
// notice: the mixer reports endings on its audio thread, and Update() hands them over.
//
// Without an audio device the engine is silent but keeps its promises: ids are still
// returned for files that exist, states and volumes are kept, and a playback that does
// not loop finishes at the next Update() (it has no length to wait for).
#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

enum class AudioState { Stopped, Playing, Paused };

constexpr int kInvalidAudioId = -1;

class AudioEngine {
  public:
    // Called once when a playback reaches its end by itself (never after Stop or Uncache).
    using FinishCallback = std::function<void(int id, const std::string& path)>;

    static AudioEngine& Get();

    // Opens the mixer on the current audio driver. Returns false and stays silent when
    // there is no device. Calling it again while open does nothing.
    bool Init();
    // Opens the mixer on a thread of its own and returns at once: finding the device can
    // take a tenth of a second (longer when none answers), which the first frame need not
    // wait for. The first call that needs the mixer waits for it; Update() never does.
    void OpenInBackground();
    // Stops everything, frees every cached sound and closes the mixer (tests, exit).
    void Shutdown();
    bool IsOpen() const;
    bool IsSilent() const { return !IsOpen(); }

    // Plays a file (relative to the content root, or absolute) at a volume factor and
    // returns its id, or kInvalidAudioId when the file cannot be found or decoded.
    // Play() sends looping sounds to the music stream and the rest to effect channels;
    // PlayMusic and PlayEffect choose explicitly.
    int Play(const std::string& path, bool loop = false, float volume = 1.0f);
    int PlayMusic(const std::string& path, bool loop, float volume);
    int PlayEffect(const std::string& path, bool loop, float volume);

    void Stop(int id);
    void StopAll();
    void Pause(int id);
    void Resume(int id);
    // Stopped for an id that finished, was stopped or never existed.
    AudioState GetState(int id) const;
    // Factors are clamped to 0..1: the mixer cannot play louder than the file.
    void SetVolume(int id, float volume);
    float GetVolume(int id) const;
    const std::string& GetPath(int id) const;
    void SetFinishCallback(int id, FinishCallback callback);

    // Decodes an effect ahead of its first play. False when the file cannot be loaded.
    bool Preload(const std::string& path);
    bool IsCached(const std::string& path) const;
    // Stops the playbacks of the file and frees it.
    void Uncache(const std::string& path);
    void UncacheAll();

    // Delivers the finish notices gathered since the last call; the app loop calls it
    // once a frame.
    void Update();

  private:
    struct Playback {
        std::string path;
        bool music = false;
        bool loop = false;
        int channel = -1;
        AudioState state = AudioState::Playing;
        float volume = 1;
        FinishCallback onFinish;
    };

    // The mixer's opening; the lines it has to log are logged by the caller, on the main thread.
    bool OpenDevice(std::vector<std::string>& log);
    // Waits for an opening in the background to finish and takes its outcome.
    void Settle() const;
    int Start(const std::string& path, bool music, bool loop, float volume);
    Mix_Chunk* LoadChunk(const std::string& fullPath);
    Mix_Music* LoadMusic(const std::string& fullPath);
    int ClaimChannel(int id);
    void ReleaseChannel(int channel);
    void SetMusicOwner(int id);
    int LiveChannel(int id, const Playback& playback) const;
    void Halt(int id, Playback& playback);
    void Finish(int id);
    Playback* Find(int id);
    const Playback* Find(int id) const;

    mutable bool open_ = false;
    mutable std::future<bool> opening_;
    mutable std::vector<std::string> openingLog_;
    bool ownsAudioSubsystem_ = false;
    int channels_ = 0;
    int nextId_ = 0;
    int musicId_ = kInvalidAudioId;
    std::map<int, Playback> playbacks_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> musics_;
    // A piece of music streams from its file's bytes for as long as it is loaded.
    std::map<std::string, std::vector<char>> musicBytes_;
};

}  // namespace engine
