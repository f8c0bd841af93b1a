// A memo on the web: the page's own <textarea>, word-wrapped, without scroll
// bars, editable. The browser keeps a line break as LF, the layer as CR LF,
// so text and caret places are converted on the way across.

#include <emscripten.h>

#include <algorithm>

#include "Backend.h"
#include "FontWeb.h"
#include "FormWeb.h"
#include "Memo.h"
#include "WinControlWeb.h"

namespace {

// The longest string a JavaScript engine is sure to hold (V8's limit is
// 2^29 - 24 units); a longer text is refused before the pane is touched.
constexpr std::size_t MemoCapacity = (std::size_t(1) << 29) - 24;

// Tab leaves the pane (the form takes it); Enter breaks the line, as a
// textarea does of itself.
EM_JS(int, memo_create, (int client), {
  var element = document.createElement('textarea');
  element.className = 'memo';
  element.spellcheck = false;
  element.setAttribute('autocomplete', 'off');
  element.wrap = 'soft';
  Module.dom.get(client).appendChild(element);
  return Module.dom.add(element);
});

EM_JS(void, memo_set_value, (int memo, const char16_t* text, int length), {
  var element = Module.dom.get(memo);
  element.value = Module.dom.text(text, length);
  element.setSelectionRange(0, 0);
  element.scrollTop = 0;
});

EM_JS(int, memo_value_length, (int memo), { return Module.dom.get(memo).value.length; });

EM_JS(void, memo_copy_value, (int memo, char16_t* text), { Module.dom.copyText(Module.dom.get(memo).value, text); });

EM_JS(int, memo_caret, (int memo), { return Module.dom.get(memo).selectionStart; });

// The caret is put in place and the pane scrolled to it, as typing would.
EM_JS(void, memo_set_caret, (int memo, int place), {
  var element = Module.dom.get(memo);
  element.setSelectionRange(place, place);
  var mirror = element.value.substring(0, place);
  var lines = mirror.split('\n').length;
  var lineHeight = parseFloat(getComputedStyle(element).lineHeight) || 13;
  var caretTop = (lines - 1) * lineHeight;
  if (caretTop < element.scrollTop || caretTop + lineHeight > element.scrollTop + element.clientHeight)
    element.scrollTop = Math.max(0, caretTop - element.clientHeight / 2);
});

// Line breaks as the browser's text holds them: LF alone.
String WithLfBreaks(const String& text) {
  String value;
  value.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r') {
      value += u'\n';
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      value += text[i];
    }
  }
  return value;
}

String Value(TElement memo) {
  String value(std::size_t(memo_value_length(memo)), u'\0');
  memo_copy_value(memo, value.data());
  return value;
}

class MemoDriverWeb final : public WindowDriver<TMemoDriver> {
 public:
  MemoDriverWeb(TForm& owner, const TMemo& memo, const TComponentDescription& d, TElement textarea)
      : TWindowDriver(owner, memo, d, textarea, textarea) {}

  String Text() const override {
    const String value = Value(element);
    String text;
    text.reserve(value.size() + value.size() / 16);
    for (const char16_t c : value) {
      if (c == u'\n') text += u'\r';
      text += c;
    }
    return text;
  }

  bool StoreText(const String& text) override {
    if (text.size() > MemoCapacity) return false;
    const String value = WithLfBreaks(text);
    memo_set_value(element, value.data(), int(value.size()));
    return true;
  }

  // The layer counts a line break as two places (CR LF), the browser as one.
  int CaretPosition() const override {
    const String value = Value(element);
    const int caret = std::clamp(memo_caret(element), 0, int(value.size()));
    return caret + int(std::count(value.begin(), value.begin() + caret, u'\n'));
  }

  void PlaceCaret(int position) override {
    const String text = Text();
    const int breaksBefore = int(std::count(text.begin(), text.begin() + position, u'\n'));
    memo_set_caret(element, position - breaksBefore);
  }
};

}  // namespace

std::unique_ptr<TMemoDriver> MakeMemoDriver(TForm& owner, const TMemo& memo, const TComponentDescription& d) {
  auto driver = std::make_unique<MemoDriverWeb>(owner, memo, d, memo_create(ClientAreaOf(owner)));
  // Lines stand one text cell apart, as in a desktop edit control.
  const int lineHeight = MeasureTextCell(owner.Scaling().FontOf(d)).Height();
  SetStyle(driver->element, "line-height", std::to_string(lineHeight) + "px");
  return driver;
}
