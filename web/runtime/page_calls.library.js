// The functions the engine calls in the page (engine/app/page_calls.h), linked into the
// game's JavaScript with --js-library. Each hands over to what the page's scripts set on
// Module (runtime/*.js, shell/page.js), and does nothing where those are absent.
mergeInto(LibraryManager.library, {
  kalvexa_js_persist: function () {
    if (Module.kalvexaPersist) Module.kalvexaPersist();
  },
  // SDL2's browser audio calls these two, which Emscripten does not link for it (the sound
  // starts at the first touch through the first); the frame, called always, brings them.
  kalvexa_js_frame__deps: ['$autoResumeAudioContext', '$dynCall'],
  kalvexa_js_frame: function (milliseconds, scene) {
    if (Module.kalvexaFrame) Module.kalvexaFrame(milliseconds, UTF8ToString(scene));
  },
  kalvexa_js_text_input: function (active) {
    if (Module.kalvexaTextInput) Module.kalvexaTextInput(active !== 0);
  },
  kalvexa_js_quit: function () {
    if (Module.kalvexaQuit) Module.kalvexaQuit();
  },
  kalvexa_js_download: function (bytes, size, name) {
    if (Module.kalvexaDownload) Module.kalvexaDownload(HEAPU8.slice(bytes, bytes + size), UTF8ToString(name));
  },
  kalvexa_js_pick_file: function () {
    if (Module.kalvexaPickFile) Module.kalvexaPickFile();
  }
});
