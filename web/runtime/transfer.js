// The page's half of exporting and importing a save (engine/app/file_transfer_browser.cpp):
// a download of the file's bytes, and a file picker whose file is handed to the game.
(function () {
  // A save is a few kilobytes; anything far larger is not one and is not read.
  var LARGEST_FILE = 4 * 1024 * 1024;

  Module.kalvexaDownload = function (bytes, name) {
    var url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  };

  Module.kalvexaPickFile = function () {
    var picker = document.createElement('input');
    picker.type = 'file';
    picker.style.display = 'none';
    picker.addEventListener('change', function () {
      var file = picker.files && picker.files[0];
      picker.remove();
      if (!file) return;
      if (file.size > LARGEST_FILE) {
        Module.ccall('kalvexa_page_file_picked', null, ['array', 'number'], [new Uint8Array(0), 0]);
        return;
      }
      file.arrayBuffer().then(function (buffer) {
        var bytes = new Uint8Array(buffer);
        Module.ccall('kalvexa_page_file_picked', null, ['array', 'number'], [bytes, bytes.length]);
      });
    });
    document.body.appendChild(picker);
    picker.click();
  };
})();
