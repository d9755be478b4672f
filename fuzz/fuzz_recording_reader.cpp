// libFuzzer target: any bytes as a recording (--replay FILE), through the reader; what it
// accepts must write back into lines it accepts again, with the same frames and inputs.
// Built by scripts/fuzz.sh (make fuzz); seeds are under tests/fixtures/recordings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/app/recording_format.h"

namespace {

// The recording as the recorder would write it: the header, the runs with each input
// between them at the frame it came in, and the end line.
std::string Lines(const engine::Recording& recording) {
    std::string text = engine::HeaderLine(recording.header);
    size_t next = 0;
    uint64_t frames = 0;
    for (const engine::FrameRun& run : recording.frames) {
        while (next < recording.inputs.size() && recording.inputs[next].frame == frames)
            text += engine::InputLine(recording.inputs[next++]);
        text += engine::FramesLine(run);
        frames += run.count;
    }
    while (next < recording.inputs.size()) text += engine::InputLine(recording.inputs[next++]);
    if (recording.complete) text += engine::EndLine(recording.frameCount);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    engine::Recording recording;
    std::string error;
    if (!engine::ParseRecording(reinterpret_cast<const char*>(bytes), size, recording, error)) {
        // Every refusal names its line.
        if (error.empty()) std::abort();
        return 0;
    }
    engine::Recording again;
    if (!engine::ParseRecording(Lines(recording), again, error)) std::abort();
    if (again.frameCount != recording.frameCount || again.inputs.size() != recording.inputs.size() ||
        again.complete != recording.complete ||
        again.header.startFiles.size() != recording.header.startFiles.size())
        std::abort();
    return 0;
}
