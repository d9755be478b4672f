#pragma once
// How long an Ogg Vorbis sound plays, from its headers alone. An effect is decoded whole
// into memory, and a file of a few kilobytes may hold hours of silence: its length is
// checked before the decoder sees it.
#include <cstddef>

namespace engine {

// The longest effect decoded: far beyond the game's (a few seconds), far below what its
// decoded samples would cost (about 11 MB a minute).
constexpr double kMaxEffectSeconds = 60;

// Seconds of sound in the bytes of an Ogg Vorbis file: the last page's sample position over
// the sample rate of the identification header. False when the bytes are not Ogg Vorbis.
bool OggVorbisSeconds(const char* bytes, size_t size, double& seconds);

}  // namespace engine
