#pragma once
// The recording of a run: what decides it (the seeds, the language, the content it was
// played on, the wall clock at its start, the writable files it started from) and then,
// frame by frame, each frame's length and each input with the frame it reached the game
// in. The file is JSON lines, described in engine/app/RECORDING.md.
//
// A recording is outside input: ReadRecording checks every line and every value against
// what the game could have written, and refuses the file with a message naming the line
// when anything is off.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/input.h"

namespace engine {

constexpr int kRecordingVersion = 1;

// A file of the writable directory as it was when the recording started.
struct RecordedFile {
    std::string name;
    std::string bytes;
};

struct RecordingHeader {
    uint32_t seed = 0;         // srand()
    uint32_t shuffleSeed = 0;  // the weekly shuffle's own sequence
    std::string language;      // "KOR", "ENG" or "JPN"
    std::string contentDigest;
    int64_t clockStartMicros = 0;  // the wall clock at the first frame
    // The local time's offset from UTC then, in seconds east: the save's date is local.
    int32_t utcOffsetSeconds = 0;
    Size frameSize{640, 1136};   // the window's drawing size, in pixels
    bool engineGallery = false;  // the run began in the engine gallery, not the game
    std::vector<RecordedFile> startFiles;
};

struct RecordedInput {
    enum class Kind {
        Touch,        // phase, location, touchId
        Scroll,       // location, delta: the mouse wheel
        KeyPressed,   // key
        KeyReleased,  // key
        Text,         // text typed into the field with the keyboard
        Composition,  // text an input method is composing (may be empty)
        Backspace,    // the field's backspace key
        Enter,        // the field's enter key
        Background,
        Foreground,
        FrameSize,  // size: the window was resized
    };
    uint64_t frame = 0;  // the frame whose start dispatches it
    Kind kind = Kind::Touch;
    TouchPhase phase = TouchPhase::Began;
    int touchId = 0;
    Vec2 location;
    Vec2 delta;
    KeyCode key = KeyCode::Back;
    std::string text;
    Size size;
};

// Consecutive frames of one length.
struct FrameRun {
    uint64_t count = 0;
    float dt = 0;
};

struct Recording {
    RecordingHeader header;
    std::vector<FrameRun> frames;
    std::vector<RecordedInput> inputs;  // in the order they happened
    uint64_t frameCount = 0;
    // False when the file stops without its end line: the recorded program stopped
    // abruptly (a crash), and the recording holds what was written until then.
    bool complete = false;
};

// Limits on what a recording may hold; a file beyond them is refused. They bound what a
// shared recording can cost: its memory, and the time its replay takes.
constexpr size_t kMaxRecordingBytes = 64u << 20;
// Twenty-four hours of play at 60 frames a second; a year of the game is under three.
constexpr uint64_t kMaxRecordedFrames = uint64_t{24} * 3600 * 60;
// Far more taps, drags and keys than a day of play holds.
constexpr size_t kMaxRecordedInputs = 500000;
// A line of input or frames is short; only the header carries the files.
constexpr size_t kMaxBodyLineBytes = 32u << 10;
constexpr size_t kMaxRecordedFileBytes = 4u << 20;
constexpr size_t kMaxRecordedFilesBytes = 16u << 20;
constexpr size_t kMaxRecordedFiles = 32;
constexpr size_t kMaxRecordedTextBytes = 4096;

// The lines of the format, each ending with '\n'.
std::string HeaderLine(const RecordingHeader& header);
std::string FramesLine(const FrameRun& run);
std::string InputLine(const RecordedInput& input);
std::string EndLine(uint64_t frameCount);

// Parses a whole file's bytes. False with `error` set (naming the line) when the text is
// not a recording this program wrote.
bool ParseRecording(const std::string& text, Recording& out, std::string& error);
bool ParseRecording(const char* text, size_t size, Recording& out, std::string& error);
// Reads and parses a file.
bool ReadRecording(const std::string& path, Recording& out, std::string& error);

// A file name that may be written into a writable directory: letters, digits, '_', '-'
// and '.', not starting with '.', at most 64 characters. Nothing else in a recording
// names a path.
bool IsPlainFileName(const std::string& name);

}  // namespace engine
