// Browsers start sound only from a user's gesture. SDL resumes its audio context on the first
// touchstart, mousedown or keydown, but phone browsers count a tap only when it ends (touchend,
// pointerup), and SDL takes the touches for itself; so the page resumes it too, on any of these,
// until it plays.
(function () {
  var events = ['touchend', 'pointerup', 'mousedown', 'keydown'];
  function resume() {
    var sdl = Module['SDL2'];
    var context = sdl && sdl.audioContext;
    if (!context) return;
    if (context.state === 'suspended') {
      context.resume();
      return;
    }
    if (context.state === 'running') {
      events.forEach(function (type) {
        document.removeEventListener(type, resume, true);
      });
    }
  }
  events.forEach(function (type) {
    document.addEventListener(type, resume, true);
  });
})();
