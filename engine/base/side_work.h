#pragma once
// Work the engine starts on the side (pictures read ahead, the sound device opening) runs
// on threads of its own where the platform has them. The browser build has none (a page
// needs cross-origin isolation for them, which a plain static host does not give): there
// the same work is done inline, when it is first needed.
namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kSideWorkOnThreads = false;
#else
constexpr bool kSideWorkOnThreads = true;
#endif

}  // namespace engine
