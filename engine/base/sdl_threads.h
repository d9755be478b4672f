#pragma once
// SDL works out which processor features it may use (they choose its picture blitters and
// its sound converters) the first time it is asked, and not safely from two threads at
// once: a thread that asks while another is at it is told "none", and a picture or a sound
// handled then takes slower paths that round differently. Whoever starts a thread that
// calls SDL calls this first, on the calling thread.
namespace engine {

void PrepareSdlForThreads();

}  // namespace engine
