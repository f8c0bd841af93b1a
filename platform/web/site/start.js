// Sets the program up to start once the page's fonts are loaded, so that its
// first paint and every text measure use the served faces; the program's
// script, which the page loads next, then runs it. A page opened from a file
// gets none of its texts from the browser, so it says how to serve it.
(function () {
  'use strict';

  function say(lines) {
    var notice = document.createElement('div');
    notice.className = 'notice';
    lines.forEach(function (line) {
      var paragraph = document.createElement(line.code ? 'pre' : 'p');
      paragraph.textContent = line.text;
      notice.appendChild(paragraph);
    });
    document.getElementById('desktop').appendChild(notice);
  }

  if (location.protocol === 'file:') {
    say([
      {text: 'Tato stránka se otevírá z webového serveru, ne ze souboru: prohlížeč jinak nenačte texty programu.'},
      {text: 'This page must be opened from a web server, not from a file: a browser reads none of the program\u2019s texts otherwise.'},
      {text: 'Ve složce projektu / In the project\u2019s folder:'},
      {text: 'python3 scripts/serve-web.py', code: true},
      {text: 'a otevřete adresu, kterou vypíše / and open the address it prints.'},
    ]);
    // The program's own script comes next; it is kept from starting.
    window.Module = {instantiateWasm: function () { return {}; }};
    return;
  }

  var faces = ['11px "Tahoma"', 'bold 16px "Tahoma"', '96px "Tahoma"', '11px "Courier New"'];
  window.Module = {
    // The program's file name, from which the layer takes the application title.
    thisProgram: 'nahodna-cisla.js',
    preRun: [function () {
      addRunDependency('fonts');
      Promise.all(faces.map(function (face) { return document.fonts.load(face); }))
        .catch(function () {})
        .then(function () { removeRunDependency('fonts'); });
    }],
    printErr: function (text) { console.error(text); },
  };
})();
