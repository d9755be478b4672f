/*
 * Decides whether a run is played plainly, recorded or replayed, and gets the surroundings ready
 * for it. Prepare comes first: for a replay it loads the recording and rewrites the launch options
 * to match it, for a recording it settles the seeds and the language and notes them in the header.
 * Run then picks the path from what Prepare left behind, and RunRecorded completes the header with
 * the frame size and the writable files before the first frame is played. Failures of Prepare come
 * back as a text, those of Run as a status of 1 with a line in the log.
 */
#include "engine/app/recording_session.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/app/application.h"
#include "engine/app/clock.h"
#include "engine/app/content_digest.h"
#include "engine/app/device_language.h"
#include "engine/app/input_player.h"
#include "engine/app/input_recorder.h"
#include "engine/app/local_time_zone.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/core/director.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

bool ReadWhole(const fs::path& path, std::string& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

// A directory that does not exist counts as empty, since RestoreWritableFiles creates it; a path
// that leads to a file does not.
bool IsEmptyDirectory(const fs::path& directory) {
    std::error_code failure;
    if (!fs::exists(directory, failure)) return true;
    return fs::is_directory(directory, failure) && fs::is_empty(directory, failure);
}

std::string MakeTemporaryDirectory() {
    // mkdtemp writes the name it chose over the six X, so the string must be modifiable and is
    // itself the result. An empty string reports failure.
    std::string pattern = (fs::temp_directory_path() / "kalvexa-replay-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return std::string();
    return pattern;
}

}  // namespace

// Subdirectories are passed over, and so are names IsPlainFileName rejects, because the reader
// would refuse a recording that held them.
bool SnapshotWritableFiles(const std::string& directory, std::vector<RecordedFile>& out, std::string& error) {
    out.clear();
    std::error_code failure;
    size_t total = 0;
    for (fs::directory_iterator it(directory, failure), end; !failure && it != end; it.increment(failure)) {
        if (!it->is_regular_file(failure)) continue;
        RecordedFile file;
        file.name = it->path().filename().string();
        if (!IsPlainFileName(file.name)) continue;  // nothing the game writes
        if (!ReadWhole(it->path(), file.bytes)) {
            error = "cannot read " + it->path().string();
            return false;
        }
        // These are the limits ParseFiles applies, so a run is not recorded that could not be read
        // back. The list is measured before the file is added: the 32nd still fits, the 33rd
        // fails.
        total += file.bytes.size();
        if (file.bytes.size() > kMaxRecordedFileBytes || total > kMaxRecordedFilesBytes ||
            out.size() >= kMaxRecordedFiles) {
            error = "the files in " + directory + " are too many or too large to record with the run";
            return false;
        }
        out.push_back(std::move(file));
    }
    // The directory's order is the file system's: a recording should not depend on it.
    std::sort(out.begin(), out.end(),
              [](const RecordedFile& a, const RecordedFile& b) { return a.name < b.name; });
    return true;
}

bool RestoreWritableFiles(const std::string& directory, const std::vector<RecordedFile>& files,
                          std::string& error) {
    // Besides protecting existing files, this keeps leftovers of another run from changing what
    // the replayed game finds.
    if (!IsEmptyDirectory(directory)) {
        error = "the directory for the replay's files, " + directory +
                ", is not empty: a replay starts from the recorded files and overwrites none";
        return false;
    }
    std::error_code failure;
    fs::create_directories(directory, failure);
    for (const RecordedFile& file : files) {
        if (!IsPlainFileName(file.name)) {
            error = "the recorded file name \"" + file.name + "\" is not a plain name";
            return false;
        }
        std::ofstream out(fs::path(directory) / file.name, std::ios::binary | std::ios::trunc);
        out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        // Flushed by hand because the destructor would close the stream without reporting a failed
        // write.
        if (!out.flush()) {
            error = "cannot write " + (fs::path(directory) / file.name).string();
            return false;
        }
    }
    return true;
}

bool RecordingSession::Prepare(LaunchOptions& options, std::string& error) {
    // A replay takes precedence: when both options are set, nothing is recorded.
    if (!options.replay.empty()) {
        replay_ = std::make_unique<Recording>();
        if (!ReadRecording(options.replay, *replay_, error)) return false;
        const RecordingHeader& header = replay_->header;
        std::string digest = ContentDigest(options.contentRoot);
        // The same inputs on other content would lead elsewhere, so a different digest ends the
        // attempt before any file is written.
        if (digest != header.contentDigest) {
            error = "the recording " + options.replay + " was made on other content (digest " +
                    header.contentDigest + ", this content " + (digest.empty() ? "unreadable" : digest) +
                    "): it cannot be replayed here";
            return false;
        }
        // Stored in the options, so that later readers of them, such as the closing message of
        // RunReplay, see the directory actually used.
        if (options.saveDirectory.empty()) options.saveDirectory = MakeTemporaryDirectory();
        if (options.saveDirectory.empty()) {
            error = "cannot make a directory for the replay's files";
            return false;
        }
        if (!RestoreWritableFiles(options.saveDirectory, header.startFiles, error)) return false;
        options.hasSeed = options.hasShuffleSeed = true;
        options.seed = header.seed;
        options.shuffleSeed = header.shuffleSeed;
        options.language = header.language;
        options.engineGallery = header.engineGallery;
        // Local dates then come out as they did in the recorded run, whatever the time zone here.
        UseFixedUtcOffset(header.utcOffsetSeconds);
        return true;
    }
    if (!options.record.empty()) {
        if (!options.hasSeed) {
            options.hasSeed = true;
            // The remainder is below 1000000007 and so fits an unsigned of 32 bits.
            options.seed = static_cast<unsigned>(WallClockMicros() % 1000000007);
        }
        // Without a seed of its own the shuffle shares the main one; either way the header gets
        // the value really used.
        if (!options.hasShuffleSeed) options.shuffleSeed = options.seed;
        options.hasShuffleSeed = true;
        if (options.language.empty()) options.language = DeviceLanguage();
        header_.seed = options.seed;
        header_.shuffleSeed = options.shuffleSeed;
        header_.language = options.language;
        header_.engineGallery = options.engineGallery;
        header_.contentDigest = ContentDigest(options.contentRoot);
        // ParseHeader refuses an empty digest, so such a recording could never be replayed.
        if (header_.contentDigest.empty()) {
            error = "cannot read the content at " + options.contentRoot + " to record what it is";
            return false;
        }
        header_.clockStartMicros = WallClockMicros();
        // The clock counts microseconds and time_t seconds. The offset is asked for at that very
        // moment, because daylight saving changes it over the year.
        header_.utcOffsetSeconds = UtcOffsetAt(static_cast<std::time_t>(header_.clockStartMicros / 1000000));
    }
    return true;
}

int RecordingSession::Run(Application& app, const LaunchOptions& options) {
    if (replay_) return RunReplay(app, options);
    if (!options.record.empty()) return RunRecorded(app, options);
    app.Run(options.frames);
    return 0;
}

int RecordingSession::RunRecorded(Application& app, const LaunchOptions& options) {
    std::string error;
    header_.frameSize = Director::Get().GetFrameSize();
    InputRecorder recorder;
    // The snapshot has to come before the run, which may change the files, and before Open, which
    // is given the header that holds them.
    if (!SnapshotWritableFiles(FileSystem::Get().GetWritablePath(), header_.startFiles, error) ||
        !recorder.Open(options.record, header_, error)) {
        Log("Recording: %s", error.c_str());
        return 1;
    }
    recorder.Attach(&app);
    app.Run(options.frames);
    uint64_t frames = recorder.GetFrameCount();
    // A failed write makes the status 1 even though the game itself ran through.
    if (!recorder.Finish()) {
        Log("Recording: writing %s failed", options.record.c_str());
        return 1;
    }
    Log("Recording: %llu frames written to %s", static_cast<unsigned long long>(frames),
        options.record.c_str());
    return 0;
}

int RecordingSession::RunReplay(Application& app, const LaunchOptions& options) {
    // Moves the recording out of replay_, so a session can replay once; from here on it is reached
    // through the player.
    InputPlayer player(std::move(*replay_));
    player.Attach(app);
    app.StartFirstScene();
    uint64_t played = player.Play(options.frames, !app.IsHeadless());
    const Recording& recording = player.GetRecording();
    int status = 0;
    // An error outranks the other outcomes and alone sets the status to 1. A recording without its
    // end line, or a replay stopped early, still returns 0.
    if (!player.GetError().empty()) {
        Log("Replay: %s", player.GetError().c_str());
        status = 1;
    } else if (player.IsFinished()) {
        Log("Replay: %llu frames played, to the end of the recording%s",
            static_cast<unsigned long long>(played),
            recording.complete ? "" : " (it stops without its end line: the recorded run stopped abruptly)");
    } else {
        Log("Replay: stopped after %llu of %llu frames", static_cast<unsigned long long>(played),
            static_cast<unsigned long long>(recording.frameCount));
    }
    Log("Replay: the run's files are in %s", options.saveDirectory.c_str());
    // The application outlives this local player, so the tie is cut before the player is
    // destroyed.
    player.Detach();
    return status;
}

}  // namespace engine
