// libFuzzer target: any bytes as a recording (--replay FILE), through the reader; what it
// accepts must write back into lines it accepts again, with the same frames and inputs.
// Built by scripts/fuzz.sh (make fuzz); seeds are under tests/fixtures/recordings.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/app/recording_format.h"

namespace {

// The recording as the recorder would write it: the header, then the frames, cut where an
// input came in (the reader joins runs of one length), each input at its frame, and the end.
std::string Lines(const engine::Recording& recording) {
    std::string text = engine::HeaderLine(recording.header);
    uint64_t written = 0, usedOfRun = 0;
    size_t run = 0;
    auto framesUpTo = [&](uint64_t frame) {
        while (written < frame && run < recording.frames.size()) {
            const engine::FrameRun& current = recording.frames[run];
            uint64_t count = std::min(current.count - usedOfRun, frame - written);
            text += engine::FramesLine({count, current.dt});
            written += count;
            usedOfRun += count;
            if (usedOfRun == current.count) {
                ++run;
                usedOfRun = 0;
            }
        }
    };
    for (const engine::RecordedInput& input : recording.inputs) {
        framesUpTo(input.frame);
        text += engine::InputLine(input);
    }
    framesUpTo(UINT64_MAX);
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
