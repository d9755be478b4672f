// The page's input around the canvas (engine/app/page_input_browser.cpp has the game's
// half). The phone's keyboard opens only for a focused text box: while a text field of the
// game has the keyboard, a hidden input holds the focus and hands what is typed to the
// game, input methods included (a Hangul or kana composition arrives when it is committed).
// The browser's back gesture is the back key. SDL hears keys on the canvas only, so a key
// typed into the hidden input reaches the game once.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.SDL_EMSCRIPTEN_KEYBOARD_ELEMENT = '#canvas';
});

(function () {
  // The box keeps one character, so that the keyboard's backspace has something to delete.
  var KEEP = ' ';
  var box = null;
  var wanted = false;

  function call(name, text) {
    if (text === undefined) {
      Module.ccall(name, null, [], []);
    } else {
      Module.ccall(name, null, ['string'], [text]);
    }
  }

  function reset() {
    box.value = KEEP;
    box.setSelectionRange(KEEP.length, KEEP.length);
  }

  function makeBox() {
    box = document.createElement('input');
    box.id = 'kalvexa-text';
    box.type = 'text';
    box.autocomplete = 'off';
    box.setAttribute('autocapitalize', 'off');
    box.setAttribute('autocorrect', 'off');
    box.spellcheck = false;
    box.setAttribute('aria-label', 'Text');
    box.addEventListener('input', function (event) {
      if (event.isComposing) return;
      if (event.inputType && event.inputType.indexOf('delete') === 0) {
        call('kalvexa_page_backspace');
      } else if (event.data) {
        call('kalvexa_page_text', event.data);
      } else if (box.value.length > KEEP.length) {
        call('kalvexa_page_text', box.value.slice(KEEP.length));
      }
      reset();
    });
    box.addEventListener('compositionend', function (event) {
      if (event.data) call('kalvexa_page_text', event.data);
      reset();
    });
    box.addEventListener('keydown', function (event) {
      event.stopPropagation();
      if (event.isComposing) return;
      if (event.key === 'Enter') {
        event.preventDefault();
        call('kalvexa_page_enter');
      } else if (event.key === 'Escape') {
        event.preventDefault();
        call('kalvexa_page_back');
      } else if (event.key === 'Backspace' && box.value.length === 0) {
        call('kalvexa_page_backspace');
        reset();
      }
    });
    box.addEventListener('keyup', function (event) { event.stopPropagation(); });
    document.body.appendChild(box);
  }

  // Told by the game's frame loop when a text field takes or gives back the keyboard.
  Module.kalvexaTextInput = function (active) {
    wanted = active;
    if (!box) makeBox();
    if (active) {
      reset();
      box.focus({ preventScroll: true });
    } else {
      box.blur();
      if (Module.canvas) Module.canvas.focus({ preventScroll: true });
    }
  };

  // Some phones open the keyboard only for a focus given while a finger lifts.
  document.addEventListener('touchend', function () {
    if (wanted && box && document.activeElement !== box) box.focus({ preventScroll: true });
  }, { passive: true });

  // One entry of the page's history stands for the game: going back leaves it, tells the
  // game, and is put back, so the next back gesture reaches the game too.
  history.pushState({ kalvexa: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ kalvexa: true }, '');
    if (Module.calledRun) call('kalvexa_page_back');
  });
})();
