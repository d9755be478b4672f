#include "engine/audio/audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/ogg_length.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/sdl_threads.h"
#include "engine/base/side_work.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;

// What the audio thread shares with the main thread: who plays on each channel and on the
// music stream, and the ids whose sound ended. The mixer's hooks run on its audio thread
// (or inside a halt call on ours) and only touch this, under its lock.
struct FinishedQueue {
    std::mutex lock;
    std::vector<int> channelOwner;  // playback id on each channel, -1 when free
    int musicOwner = kInvalidAudioId;
    std::vector<int> finished;
};

FinishedQueue& Shared() {
    static FinishedQueue queue;
    return queue;
}

void SDLCALL OnChannelFinished(int channel) {
    FinishedQueue& shared = Shared();
    std::lock_guard<std::mutex> guard(shared.lock);
    if (channel < 0 || channel >= static_cast<int>(shared.channelOwner.size())) return;
    int id = shared.channelOwner[static_cast<size_t>(channel)];
    shared.channelOwner[static_cast<size_t>(channel)] = kInvalidAudioId;
    if (id != kInvalidAudioId) shared.finished.push_back(id);
}

void SDLCALL OnMusicFinished() {
    FinishedQueue& shared = Shared();
    std::lock_guard<std::mutex> guard(shared.lock);
    if (shared.musicOwner != kInvalidAudioId) shared.finished.push_back(shared.musicOwner);
    shared.musicOwner = kInvalidAudioId;
}

int MixerVolume(float factor) {
    return static_cast<int>(std::lround(std::clamp(factor, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The bytes of a sound file under the file rule, and how long it plays; false (logged) when
// it cannot be read or is not Ogg Vorbis, the one format the game's decoders are given.
bool ReadOggFile(const std::string& fullPath, std::vector<char>& bytes, double& seconds) {
    if (!FileSystem::Get().ReadBytes(fullPath, bytes, FileKind::Sound)) return false;
    if (OggVorbisSeconds(bytes.data(), bytes.size(), seconds)) return true;
    Log("Audio: cannot load %s (it is not an Ogg Vorbis sound)", fullPath.c_str());
    return false;
}

}  // namespace

AudioEngine& AudioEngine::Get() {
    static AudioEngine instance;
    return instance;
}

bool AudioEngine::Init() {
    Settle();
    if (open_) return true;
    open_ = OpenDevice(openingLog_);
    for (const std::string& line : openingLog_) Log("%s", line.c_str());
    openingLog_.clear();
    return open_;
}

void AudioEngine::OpenInBackground() {
    if (open_ || opening_.valid()) return;
    if (!kSideWorkOnThreads) {
        Init();
        return;
    }
    PrepareSdlForThreads();
    opening_ = std::async(std::launch::async, [this] { return OpenDevice(openingLog_); });
}

void AudioEngine::Settle() const {
    if (!opening_.valid()) return;
    open_ = opening_.get();
    for (const std::string& line : openingLog_) Log("%s", line.c_str());
    openingLog_.clear();
}

bool AudioEngine::IsOpen() const {
    Settle();
    return open_;
}

// Runs on the opening thread when opened in the background: it touches only the mixer, the
// audio subsystem and the shared finish queue (under its lock) until Settle takes the result.
bool AudioEngine::OpenDevice(std::vector<std::string>& log) {
    // "<what> (<error>)<then>", as the other audio lines read.
    auto note = [&log](const char* what, const char* error, const char* then) {
        log.push_back(std::string(what) + " (" + error + ")" + then);
    };
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            note("Audio: no audio device", SDL_GetError(), "; sound is off");
            return false;
        }
        ownsAudioSubsystem_ = true;
    }
    // Only the decoders named here are registered; .wav needs none.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        note("Audio: no Ogg Vorbis decoder", Mix_GetError(), "");
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        note("Audio: cannot open the mixer", Mix_GetError(), "; sound is off");
        Mix_Quit();
        if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem_ = false;
        return false;
    }
    channels_ = Mix_AllocateChannels(kInitialChannels);
    {
        std::lock_guard<std::mutex> guard(Shared().lock);
        Shared().channelOwner.assign(static_cast<size_t>(channels_), kInvalidAudioId);
        Shared().musicOwner = kInvalidAudioId;
        Shared().finished.clear();
    }
    Mix_ChannelFinished(OnChannelFinished);
    Mix_HookMusicFinished(OnMusicFinished);
    return true;
}

void AudioEngine::Shutdown() {
    Settle();
    StopAll();
    UncacheAll();
    if (open_) {
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    open_ = false;
    ownsAudioSubsystem_ = false;
    channels_ = 0;
    musicId_ = kInvalidAudioId;
    playbacks_.clear();
    std::lock_guard<std::mutex> guard(Shared().lock);
    Shared().channelOwner.clear();
    Shared().musicOwner = kInvalidAudioId;
    Shared().finished.clear();
}

// ---- playing

int AudioEngine::Play(const std::string& path, bool loop, float volume) {
    return Start(path, loop, loop, volume);
}

int AudioEngine::PlayMusic(const std::string& path, bool loop, float volume) {
    return Start(path, true, loop, volume);
}

int AudioEngine::PlayEffect(const std::string& path, bool loop, float volume) {
    return Start(path, false, loop, volume);
}

int AudioEngine::Start(const std::string& path, bool music, bool loop, float volume) {
    Settle();
    FileSystem& files = FileSystem::Get();
    std::string fullPath = files.FullPath(path);
    if (path.empty() || !files.Admits(fullPath, FileKind::Sound)) return kInvalidAudioId;
    Playback playback;
    playback.path = path;
    playback.music = music;
    playback.loop = loop;
    playback.volume = std::clamp(volume, 0.0f, 1.0f);

    // The stream holds one piece: the one playing gives way without a finish notice.
    if (music && musicId_ != kInvalidAudioId) Stop(musicId_);

    int id = nextId_++;
    if (open_) {
        if (music) {
            Mix_Music* stream = LoadMusic(fullPath);
            if (!stream) return kInvalidAudioId;
            // The owner is named before the start: a very short piece may end before
            // Mix_PlayMusic even returns.
            SetMusicOwner(id);
            Mix_VolumeMusic(MixerVolume(playback.volume));
            if (Mix_PlayMusic(stream, loop ? -1 : 0) != 0) {
                SetMusicOwner(kInvalidAudioId);
                Log("Audio: cannot play %s (%s)", path.c_str(), Mix_GetError());
                return kInvalidAudioId;
            }
        } else {
            Mix_Chunk* chunk = LoadChunk(fullPath);
            if (!chunk) return kInvalidAudioId;
            int channel = ClaimChannel(id);
            if (channel < 0) {
                Log("Audio: no free channel for %s", path.c_str());
                return kInvalidAudioId;
            }
            Mix_Volume(channel, MixerVolume(playback.volume));
            if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
                ReleaseChannel(channel);
                Log("Audio: cannot play %s (%s)", path.c_str(), Mix_GetError());
                return kInvalidAudioId;
            }
            playback.channel = channel;
        }
    }
    if (music) musicId_ = id;
    playbacks_[id] = std::move(playback);
    return id;
}

// Channels are handed out here rather than by the mixer, and the owner is written before
// the sound starts: a short effect can end on the audio thread before Mix_PlayChannel
// returns, and its notice must name it. A channel is free only once its finish hook ran,
// which the mixer does after it has stopped the channel.
int AudioEngine::ClaimChannel(int id) {
    {
        std::lock_guard<std::mutex> guard(Shared().lock);
        std::vector<int>& owners = Shared().channelOwner;
        for (size_t channel = 0; channel < owners.size(); ++channel) {
            if (owners[channel] == kInvalidAudioId) {
                owners[channel] = id;
                return static_cast<int>(channel);
            }
        }
    }
    if (channels_ >= kMaxChannels) return -1;
    // The game wants more effects at once than ever before: make room rather than drop
    // one. Not under our lock: the mixer takes the device lock, and its hooks take ours
    // while they hold the device.
    int first = channels_;
    channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
    if (channels_ <= first) return -1;
    std::lock_guard<std::mutex> guard(Shared().lock);
    Shared().channelOwner.resize(static_cast<size_t>(channels_), kInvalidAudioId);
    Shared().channelOwner[static_cast<size_t>(first)] = id;
    return first;
}

void AudioEngine::ReleaseChannel(int channel) {
    std::lock_guard<std::mutex> guard(Shared().lock);
    Shared().channelOwner[static_cast<size_t>(channel)] = kInvalidAudioId;
}

void AudioEngine::SetMusicOwner(int id) {
    std::lock_guard<std::mutex> guard(Shared().lock);
    Shared().musicOwner = id;
}

Mix_Chunk* AudioEngine::LoadChunk(const std::string& fullPath) {
    auto found = chunks_.find(fullPath);
    if (found != chunks_.end()) return found->second;
    // An effect is decoded whole: its length is known before the decoder runs.
    std::vector<char> bytes;
    double seconds = 0;
    if (!ReadOggFile(fullPath, bytes, seconds)) return nullptr;
    if (seconds > kMaxEffectSeconds) {
        Log("Audio: cannot load %s (it plays for %.0f s, longer than the %.0f s an effect may)",
            fullPath.c_str(), seconds, kMaxEffectSeconds);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        Log("Audio: cannot load %s (%s)", fullPath.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks_[fullPath] = chunk;
    return chunk;
}

Mix_Music* AudioEngine::LoadMusic(const std::string& fullPath) {
    auto found = musics_.find(fullPath);
    if (found != musics_.end()) return found->second;
    std::vector<char> bytes;
    double seconds = 0;
    if (!ReadOggFile(fullPath, bytes, seconds)) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Music* music = stream ? Mix_LoadMUSType_RW(stream, MUS_OGG, 1) : nullptr;
    if (!music) {
        Log("Audio: cannot load %s (%s)", fullPath.c_str(), Mix_GetError());
        return nullptr;
    }
    musics_[fullPath] = music;
    musicBytes_[fullPath] = std::move(bytes);
    return music;
}

// ---- control

int AudioEngine::LiveChannel(int id, const Playback& playback) const {
    if (!open_ || playback.music || playback.channel < 0) return -1;
    // A channel that finished by itself may already carry a newer sound; only the main
    // thread starts sounds, so once checked here it cannot be taken from under us.
    std::lock_guard<std::mutex> guard(Shared().lock);
    return Shared().channelOwner[static_cast<size_t>(playback.channel)] == id ? playback.channel : -1;
}

void AudioEngine::Halt(int id, Playback& playback) {
    if (!open_) return;
    // The hooks still run for a halted sound; the id is gone by the time the notice is
    // drained, so it is dropped there.
    if (playback.music) {
        if (musicId_ == id) Mix_HaltMusic();
    } else {
        int channel = LiveChannel(id, playback);
        if (channel >= 0) Mix_HaltChannel(channel);
    }
}

void AudioEngine::Stop(int id) {
    Playback* playback = Find(id);
    if (!playback) return;
    Halt(id, *playback);
    if (musicId_ == id) musicId_ = kInvalidAudioId;
    playbacks_.erase(id);
}

void AudioEngine::StopAll() {
    std::vector<int> ids;
    for (const auto& entry : playbacks_) ids.push_back(entry.first);
    for (int id : ids) Stop(id);
}

void AudioEngine::Pause(int id) {
    Playback* playback = Find(id);
    if (!playback || playback->state != AudioState::Playing) return;
    if (playback->music) {
        if (open_) Mix_PauseMusic();
    } else if (int channel = LiveChannel(id, *playback); channel >= 0) {
        Mix_Pause(channel);
    }
    playback->state = AudioState::Paused;
}

void AudioEngine::Resume(int id) {
    Playback* playback = Find(id);
    if (!playback || playback->state != AudioState::Paused) return;
    if (playback->music) {
        if (open_) Mix_ResumeMusic();
    } else if (int channel = LiveChannel(id, *playback); channel >= 0) {
        Mix_Resume(channel);
    }
    playback->state = AudioState::Playing;
}

AudioState AudioEngine::GetState(int id) const {
    const Playback* playback = Find(id);
    return playback ? playback->state : AudioState::Stopped;
}

void AudioEngine::SetVolume(int id, float volume) {
    Playback* playback = Find(id);
    if (!playback) return;
    playback->volume = std::clamp(volume, 0.0f, 1.0f);
    if (playback->music) {
        if (open_) Mix_VolumeMusic(MixerVolume(playback->volume));
    } else if (int channel = LiveChannel(id, *playback); channel >= 0) {
        Mix_Volume(channel, MixerVolume(playback->volume));
    }
}

float AudioEngine::GetVolume(int id) const {
    const Playback* playback = Find(id);
    return playback ? playback->volume : 0.0f;
}

const std::string& AudioEngine::GetPath(int id) const {
    static const std::string kNone;
    const Playback* playback = Find(id);
    return playback ? playback->path : kNone;
}

void AudioEngine::SetFinishCallback(int id, FinishCallback callback) {
    if (Playback* playback = Find(id)) playback->onFinish = std::move(callback);
}

// ---- cache

bool AudioEngine::Preload(const std::string& path) {
    Settle();
    FileSystem& files = FileSystem::Get();
    std::string fullPath = files.FullPath(path);
    if (path.empty() || !files.Admits(fullPath, FileKind::Sound)) return false;
    if (!open_) return true;
    return LoadChunk(fullPath) != nullptr;
}

bool AudioEngine::IsCached(const std::string& path) const {
    std::string fullPath = FileSystem::Get().FullPath(path);
    return chunks_.count(fullPath) != 0 || musics_.count(fullPath) != 0;
}

void AudioEngine::Uncache(const std::string& path) {
    std::string fullPath = FileSystem::Get().FullPath(path);
    std::vector<int> users;
    for (const auto& entry : playbacks_) {
        if (FileSystem::Get().FullPath(entry.second.path) == fullPath) users.push_back(entry.first);
    }
    // A sound still playing would read freed memory.
    for (int id : users) Stop(id);
    auto chunk = chunks_.find(fullPath);
    if (chunk != chunks_.end()) {
        Mix_FreeChunk(chunk->second);
        chunks_.erase(chunk);
    }
    auto music = musics_.find(fullPath);
    if (music != musics_.end()) {
        Mix_FreeMusic(music->second);
        musics_.erase(music);
        musicBytes_.erase(fullPath);
    }
}

void AudioEngine::UncacheAll() {
    StopAll();
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
    for (auto& entry : musics_) Mix_FreeMusic(entry.second);
    chunks_.clear();
    musics_.clear();
    musicBytes_.clear();
}

// ---- finish notices

void AudioEngine::Update() {
    // Nothing can play before the mixer is open, so there is nothing to wait for.
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Settle();
    std::vector<int> finished;
    if (open_) {
        std::lock_guard<std::mutex> guard(Shared().lock);
        finished.swap(Shared().finished);
    } else {
        // Silent playbacks have no length: those that do not loop end now.
        for (const auto& entry : playbacks_) {
            if (!entry.second.loop && entry.second.state == AudioState::Playing)
                finished.push_back(entry.first);
        }
    }
    for (int id : finished) Finish(id);
}

void AudioEngine::Finish(int id) {
    auto found = playbacks_.find(id);
    if (found == playbacks_.end()) return;  // stopped before the notice came through
    Playback playback = std::move(found->second);
    playbacks_.erase(found);
    if (musicId_ == id) musicId_ = kInvalidAudioId;
    if (playback.onFinish) playback.onFinish(id, playback.path);
}

AudioEngine::Playback* AudioEngine::Find(int id) {
    auto found = playbacks_.find(id);
    return found == playbacks_.end() ? nullptr : &found->second;
}

const AudioEngine::Playback* AudioEngine::Find(int id) const {
    auto found = playbacks_.find(id);
    return found == playbacks_.end() ? nullptr : &found->second;
}

}  // namespace engine
