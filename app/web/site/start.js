// Sets the program up to start once the page's fonts are loaded, so that its
// first paint and every text measure use the served faces; the program's
// script, which the page loads next, then runs it. Until its window stands,
// the window's place says that it loads; if the program cannot start, a
// notice says why, as far as the page can tell, and what helps. A page
// opened from a file gets none of its texts from the browser, so it says
// how to serve it.
(function () {
  'use strict';

  var desktop = document.getElementById('desktop');

  function say(lines) {
    var notice = document.createElement('div');
    notice.className = 'notice';
    lines.forEach(function (line) {
      var paragraph = document.createElement(line.code ? 'pre' : 'p');
      paragraph.textContent = line.text;
      if (line.lang) paragraph.lang = line.lang;
      if (line.strong) paragraph.className = 'headline';
      notice.appendChild(paragraph);
    });
    desktop.appendChild(notice);
    return notice;
  }

  // The program's own script comes next; this keeps it from starting.
  function keepFromStarting() { window.Module = {instantiateWasm: function () { return {}; }}; }

  if (location.protocol === 'file:') {
    say([
      {text: 'Tato stránka se otevírá z webového serveru, ne ze souboru: prohlížeč jinak nenačte texty programu.'},
      {text: 'This page must be opened from a web server, not from a file: a browser reads none of the program\u2019s texts otherwise.', lang: 'en'},
      {text: 'Ve složce projektu / In the project\u2019s folder:'},
      {text: 'python3 scripts/serve-web.py', code: true},
      {text: 'a otevřete adresu, kterou vypíše / and open the address it prints.'},
    ]);
    keepFromStarting();
    return;
  }

  var loading = document.createElement('div');
  loading.className = 'window-place';
  loading.id = 'loading';
  loading.setAttribute('role', 'status');
  loading.textContent = 'Načítá se\u2026';
  desktop.appendChild(loading);

  // The first of these ends the start-up; whatever follows it is the
  // program's own business.
  var settled = false;
  var registerWorker = function () {};
  function started() {
    if (settled) return;
    settled = true;
    loading.remove();
    registerWorker();
  }
  function failed(cause) {
    if (settled) return;
    settled = true;
    loading.remove();
    var notice = say([
      {text: 'Náhodná čísla se nepodařilo spustit.', strong: true},
      {text: cause.cs},
      {text: cause.csHelp},
      {text: 'Náhodná čísla could not start.', lang: 'en', strong: true},
      {text: cause.en, lang: 'en'},
      {text: cause.enHelp, lang: 'en'},
    ]);
    notice.setAttribute('role', 'alert');
  }

  // The program's code comes from where the page preloads it, so that the
  // preload is the very fetch the program waits for.
  var code = document.querySelector('link[rel="preload"][as="fetch"]');
  var codeUrl = code ? code.href : 'nahodna-cisla.wasm';
  var codeName = decodeURIComponent(new URL(codeUrl).pathname.split('/').pop());

  var causes = {
    noWebAssembly: function () {
      return {
        cs: 'Prohlížeč nespouští WebAssembly, na kterém program běží.',
        csHelp: 'Pomůže současný prohlížeč (Chrome, Edge, Firefox, Safari), nebo povolit WebAssembly v jeho nastavení: vypínají ho některé přísné režimy zabezpečení.',
        en: 'The browser does not run WebAssembly, which the program runs on.',
        enHelp: 'A current browser (Chrome, Edge, Firefox, Safari) helps, or allowing WebAssembly in its settings: some strict security modes turn it off.',
      };
    },
    policy: function () {
      return {
        cs: 'Zásady zabezpečení obsahu (Content-Security-Policy) nedovolily program spustit.',
        csHelp: 'Server musí posílat zásady, jejichž script-src povoluje \'self\' a \'wasm-unsafe-eval\', jako scripts/serve-web.py.',
        en: 'The Content-Security-Policy did not allow the program to run.',
        enHelp: 'The server must send a policy whose script-src allows \'self\' and \'wasm-unsafe-eval\', as scripts/serve-web.py does.',
      };
    },
    notServed: function (file, status) {
      return {
        cs: 'Server neposlal soubor programu ' + file + ': HTTP ' + status + '.',
        csHelp: 'Nahrajte na server celou složku site z překladu, i se souborem ' + file + '.',
        en: 'The server did not send the program\u2019s file ' + file + ': HTTP ' + status + '.',
        enHelp: 'Put the whole site folder of the build on the server, ' + file + ' included.',
      };
    },
    unreachable: function (file) {
      return {
        cs: 'Soubor programu ' + file + ' se nepodařilo stáhnout.',
        csHelp: 'Zkontrolujte spojení se serverem a stránku obnovte.',
        en: 'The program\u2019s file ' + file + ' could not be downloaded.',
        enHelp: 'Check the connection to the server and reload the page.',
      };
    },
    wrongType: function (file, type) {
      return {
        cs: 'Server posílá ' + file + ' jako ' + type + ', ne jako application/wasm, a prohlížeč WebAssembly jiného typu nespustí.',
        csHelp: 'Nastavte na serveru souborům .wasm typ application/wasm (scripts/serve-web.py ho posílá).',
        en: 'The server sends ' + file + ' as ' + type + ', not as application/wasm, and a browser runs WebAssembly of no other type.',
        enHelp: 'Give .wasm files the type application/wasm on the server (scripts/serve-web.py sends it).',
      };
    },
    invalid: function (file, message) {
      return {
        cs: 'Soubor ' + file + ' není platný program: ' + message,
        csHelp: 'Nahrajte na server soubory jednoho překladu: celou jeho složku site.',
        en: 'The file ' + file + ' is not a valid program: ' + message,
        enHelp: 'Put the files of one build on the server: its whole site folder.',
      };
    },
    scriptError: function (message) {
      return {
        cs: 'Program skončil chybou: ' + message,
        csHelp: 'Obnovte stránku; trvá-li chyba, nahlaste ji i s tímto textem.',
        en: 'The program stopped with an error: ' + message,
        enHelp: 'Reload the page; if the error stays, report it with this text.',
      };
    },
  };

  // A refusal by the page's policy comes as an event of its own, which the
  // failure it causes may come before; its message names the policy too.
  var refused = false;
  document.addEventListener('securitypolicyviolation', function (event) {
    if (/^script-src/.test(event.effectiveDirective || event.violatedDirective)) refused = true;
  });
  function isRefusal(error) { return refused || /Content.Security.Policy|CSP|unsafe-eval/i.test(String(error)); }

  // An answer's status as the notice names it: "404 File not found".
  function statusOf(response) { return (response.status + ' ' + response.statusText).trim(); }

  // Asks the server again for a script that did not load, to tell why.
  function scriptNotLoaded(url) {
    var file = decodeURIComponent(new URL(url).pathname.split('/').pop());
    if (refused) return failed(causes.policy());
    fetch(url, {method: 'HEAD'}).then(function (response) {
      failed(response.ok ? causes.unreachable(file) : causes.notServed(file, statusOf(response)));
    }, function () {
      failed(causes.unreachable(file));
    });
  }

  // A script that does not load, or stops with an error, before the window stands.
  window.addEventListener('error', function (event) {
    var target = event.target;
    if (target instanceof HTMLScriptElement) {
      scriptNotLoaded(target.src);
    } else if (target === window) {
      failed(causes.scriptError(event.message));
    }
  }, true);
  // Firefox fires no error for a script that it refuses for its type (a
  // server's page of error under nosniff, say). The program's script asks
  // for its code as it runs, and deferred scripts have all run when the
  // document is parsed: if it has not asked by then, it did not run.
  var programScript = document.currentScript.nextElementSibling;
  var programRan = false;
  document.addEventListener('DOMContentLoaded', function () {
    if (!programRan && programScript instanceof HTMLScriptElement) scriptNotLoaded(programScript.src);
  });
  window.addEventListener('unhandledrejection', function (event) { failed(causes.scriptError(String(event.reason))); });

  if (typeof WebAssembly !== 'object') {
    failed(causes.noWebAssembly());
    keepFromStarting();
    return;
  }

  // The response is looked at before it is compiled: compiling something
  // else than a program (a page of the server's, say) would fail with an
  // error that names none of these causes.
  function instantiate(imports, receive) {
    programRan = true;
    fetch(codeUrl, {credentials: 'same-origin'}).then(function (response) {
      if (!response.ok) throw causes.notServed(codeName, statusOf(response));
      var type = (response.headers.get('Content-Type') || '').split(';')[0].trim().toLowerCase();
      if (type !== 'application/wasm') throw causes.wrongType(codeName, type || '(žádný / none)');
      return WebAssembly.instantiateStreaming(response, imports).catch(function (error) {
        throw isRefusal(error) ? causes.policy() : causes.invalid(codeName, error.message);
      });
    }, function () {
      throw causes.unreachable(codeName);
    }).then(function (result) {
      receive(result.instance, result.module);
    }, failed);
    return {};
  }

  // Each face comes in subsets by script (fonts.css), of which a load
  // fetches those that hold its text's letters: the window's texts are
  // Czech, in the two Latin subsets, which the page preloads.
  // The introduction, which the program reads as it starts, is fetched from
  // the first moment, beside the program and the fonts, and its bytes go to
  // the program's first read of it (FileWeb.cpp); every later load reads the
  // file anew. Whatever else comes (an error of the server's, a redirect, no
  // network) is left to that read, which reports it as at any load.
  var introduction = new URL('@INTRODUCTION@', document.baseURI);
  var firstReads = {};
  var introductionFetched = fetch(introduction.href, {cache: 'no-store', credentials: 'same-origin'}).then(function (response) {
    if (response.status !== 200 || new URL(response.url).pathname !== introduction.pathname) return true;
    return response.arrayBuffer().then(function (bytes) {
      firstReads[introduction.origin + introduction.pathname] = new Uint8Array(bytes);
      return true;
    });
  }, function () { return false; });

  // The copies of the texts last fetched, which the program's read takes
  // when the network cannot be reached (FileWeb.cpp): the service worker
  // and the program keep them in this cache (sw.js). Its reads wait for
  // nothing, so the copies are read as the page opens; when the
  // introduction could not be fetched the program waits for them. A page
  // that is no secure context (plain http from another machine) has neither
  // caches nor a worker, and opens only with a network.
  var textCache = 'nahodna-cisla texts';
  var lastCopies = {};
  var folder = new URL('.', document.baseURI).href;
  var copiesRead = typeof caches === 'undefined' ? Promise.resolve() : caches.open(textCache).then(function (cache) {
    return cache.keys().then(function (requests) {
      return Promise.all(requests.filter(function (request) { return new URL('.', request.url).href === folder; })
        .map(function (request) {
          return cache.match(request).then(function (copy) { return copy.arrayBuffer(); }).then(function (bytes) {
            lastCopies[request.url] = new Uint8Array(bytes);
          });
        }));
    });
  }).catch(function () {});
  if ('serviceWorker' in navigator) {
    // Once the window stands (started, below), so that the worker's fetches
    // come after it; a registered worker is checked for a new build at every visit.
    // A worker that cannot keep the site's files (one of them missing on
    // the server, say) is given up by the browser, and the page would no
    // longer open offline without a word: that is said in the console.
    registerWorker = function () {
      navigator.serviceWorker.register('sw.js').then(function (registration) {
        watchInstall(registration.installing);
        registration.addEventListener('updatefound', function () { watchInstall(registration.installing); });
        if (registration.active) return registration.update();
      }).catch(function (error) { notOffline('its service worker sw.js could not be registered: ' + error); });
    };
    // An install that fails leaves its worker redundant before it has been
    // installed. The browser tells of the installing worker twice (the
    // registration has it, and its event comes after): it is watched once.
    var watched = [];
    var watchInstall = function (worker) {
      if (!worker || watched.indexOf(worker) >= 0) return;
      watched.push(worker);
      var kept = false;
      worker.addEventListener('statechange', function () {
        if (worker.state === 'redundant' && !kept) {
          notOffline('its service worker sw.js could not keep the site\u2019s files, one of which may be missing on the server');
        }
        kept = kept || worker.state !== 'redundant';
      });
    };
    var notOffline = function (why) { console.error('Náhodná čísla will not open offline: ' + why + '.'); };
    // A new build's worker takes the page over as soon as it has its files;
    // a page whose program has not started yet loads anew, all from it.
    navigator.serviceWorker.addEventListener('controllerchange', function () { if (!settled) location.reload(); });
  }

  var faces = [@WINDOW_FONTS@];
  var czech = 'Náhodná čísla';
  window.Module = {
    // The program's file name, from which the layer takes the application title.
    thisProgram: 'nahodna-cisla.js',
    instantiateWasm: instantiate,
    firstReads: firstReads,
    lastCopies: lastCopies,
    textCache: textCache,
    preRun: [function () {
      addRunDependency('fonts');
      Promise.all(faces.map(function (face) { return document.fonts.load(face, czech); }))
        .catch(function () {})
        .then(function () { removeRunDependency('fonts'); });
      addRunDependency('introduction');
      introductionFetched.then(function (reached) { return reached || copiesRead; })
        .then(function () { removeRunDependency('introduction'); });
    }],
    // main has shown the window by now.
    postRun: [started],
    onAbort: function (what) { failed(isRefusal(what) ? causes.policy() : causes.scriptError(String(what))); },
    printErr: function (text) { console.error(text); },
  };
})();
