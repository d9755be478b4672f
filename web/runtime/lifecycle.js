// A hidden page (another tab, the phone's home screen, a locked phone) may be ended without
// warning. SDL tells the game, which pauses and stops its music; here the page's sound is
// silenced as a whole and what the game wrote is copied to IndexedDB at once. Back in view,
// the sound comes back.
document.addEventListener('visibilitychange', function () {
  var audio = Module.SDL2 && Module.SDL2.audioContext;
  if (document.hidden) {
    if (audio && audio.state === 'running') audio.suspend();
    if (Module.kalvexaPersist && Module.calledRun) Module.kalvexaPersist();
  } else if (audio && audio.state === 'suspended') {
    audio.resume();
  }
});
