// The web side of File.h: a file is read from the page's own folder on its
// server, within the handler that asks for it (a synchronous request, so
// that no tick comes between), and anew at every load.
//
// A page may not ask for bytes synchronously: the only way is text decoded
// as x-user-defined, which maps every byte to one character. But a browser
// decodes a response that starts with a byte-order mark by that mark
// whatever it is asked, and then the bytes are gone. Such a text is seen by
// characters that x-user-defined never gives; where it holds only those it
// does give, a second request under another charset tells the two apart,
// since only a marked response decodes the same under both. A marked text
// goes on to the layer as UTF-8 behind a UTF-8 mark, which decodes to the
// same characters as the file did.
//
// The page fetches the introduction itself as it opens (start.js), and its
// bytes stand for the first read of that file, taken as a read would take
// them. Every file read is kept as the last copy of it (in the page, and in
// the cache of the site's service worker, sw.js); when the network cannot
// be reached, a read takes that copy, and without one it says that the
// page is offline.

#include <emscripten.h>

#include <string>

#include "Exception.h"
#include "File.h"

namespace {

// Fills Module.dom.file with the file's address and either its bytes or the
// server's reason; returns whether the bytes came.
EM_JS(int, file_fetch, (const char16_t* name, int length), {
  var folder = new URL('.', document.baseURI);
  var url = new URL(Module.dom.text(name, length), folder);
  var file = Module.dom.file = {address: url.origin + url.pathname, bytes: null, reason: ""};
  if (url.origin !== folder.origin || !url.pathname.startsWith(folder.pathname)) {
    file.reason = 'Access is denied';
    return 0;
  }
  Module.dom.loads = (Module.dom.loads || 0) + 1;
  var early = Module.firstReads && Module.firstReads[file.address];
  function keep(bytes) {
    if (!Module.lastCopies) return;
    Module.lastCopies[file.address] = bytes;
    if (typeof caches !== 'undefined') {
      caches.open(Module.textCache).then(function (cache) { return cache.put(file.address, new Response(bytes)); }).catch(function () {});
    }
  }
  if (early) {
    delete Module.firstReads[file.address];
    file.bytes = Module.dom.asRead(early);
    keep(early);
    return 1;
  }
  function get(charset) {
    // A query of its own for every request goes past every cache.
    var fresh = new URL(url);
    fresh.searchParams.set('load', Date.now() + '-' + Module.dom.loads + charset);
    var request = new XMLHttpRequest();
    try {
      request.open('GET', fresh.href, false);
      request.overrideMimeType('text/plain; charset=' + charset);
      request.send();
    } catch (error) {
      return {status: 0, reason: 'The page is offline: its server cannot be reached', unreachable: true, text: ""};
    }
    // A request that the server sent elsewhere (a folder under the name, to
    // its listing) did not find the file.
    if (new URL(request.responseURL).pathname !== url.pathname)
      return {status: 0, reason: 'Moved to ' + new URL(request.responseURL).pathname, text: ""};
    return {status: request.status, reason: request.statusText || 'HTTP ' + request.status, text: request.responseText};
  }
  var response = get('x-user-defined');
  var copy = Module.lastCopies && Module.lastCopies[file.address];
  if (response.unreachable && copy) {
    file.bytes = Module.dom.asRead(copy);
    return 1;
  }
  if (response.status !== 200) {
    file.reason = response.reason;
    return 0;
  }
  var text = response.text;
  var marked = false, highBytes = false;
  for (var k = 0; k < text.length; ++k) {
    var code = text.charCodeAt(k);
    if (code >= 0xF780 && code <= 0xF7FF) highBytes = true;
    else if (code > 0x7F) marked = true;
  }
  if (!marked && highBytes) marked = get('utf-16le').text === text;
  if (marked) {
    var utf8 = new TextEncoder().encode(text);
    file.bytes = new Uint8Array(utf8.length + 3);
    file.bytes.set([0xEF, 0xBB, 0xBF]);
    file.bytes.set(utf8, 3);
  } else {
    file.bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) file.bytes[i] = text.charCodeAt(i) & 0xFF;
  }
  keep(file.bytes);
  return 1;
});

EM_JS(int, file_size, (), { return Module.dom.file.bytes.length; });

EM_JS(void, file_copy, (char* bytes), { HEAPU8.set(Module.dom.file.bytes, bytes); });

EM_JS(int, file_text_length, (int which), {
  return (which ? Module.dom.file.reason : Module.dom.file.address).length;
});

EM_JS(void, file_copy_text, (int which, char16_t* text), {
  Module.dom.copyText(which ? Module.dom.file.reason : Module.dom.file.address, text);
});

String FileText(int which) {
  String text(std::size_t(file_text_length(which)), u'\0');
  file_copy_text(which, text.data());
  return text;
}

}  // namespace

std::string ReadFileBytes(const String& fileName) {
  if (!file_fetch(fileName.data(), int(fileName.size())))
    throw EFOpenError(CannotOpenFileMessage(FileText(0), FileText(1)));
  std::string bytes(std::size_t(file_size()), '\0');
  file_copy(bytes.data());
  return bytes;
}
