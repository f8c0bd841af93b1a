#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <limits>
#include <new>

#include "Backend.h"
#include "FontQt.h"
#include "FormQt.h"
#include "Memo.h"
#include "WinControlQt.h"

namespace {

// Qt's text document counts positions in int, so this is as much text as a
// pane can hold; the layer's limit stays well inside it.
constexpr std::size_t MemoCapacity = std::size_t(std::numeric_limits<int>::max() / 2);
// Qt lays out each line as a whole, at some 50 bytes and half a microsecond
// a character; a longer line would hold up the window for many seconds and
// take gigabytes, so the pane refuses it.
constexpr std::size_t LongestLine = std::size_t(1) << 22;
// Qt's wrapping at word boundaries tries every row of a word that is too
// long for one row again from the word's start, which takes time quadratic
// in the word's length; a text with such a word is wrapped anywhere instead.
constexpr std::size_t LongestWordWrappedAtBoundaries = std::size_t(1) << 14;

struct TextShape {
  std::size_t longestLine = 0;
  std::size_t longestWord = 0;
};

TextShape ShapeOf(const String& text) {
  TextShape shape;
  std::size_t line = 0, word = 0;
  for (const char16_t c : text) {
    const bool lineBreak = c == u'\r' || c == u'\n';
    line = lineBreak ? 0 : line + 1;
    word = lineBreak || c == u' ' || c == u'\t' ? 0 : word + 1;
    shape.longestLine = std::max(shape.longestLine, line);
    shape.longestWord = std::max(shape.longestWord, word);
  }
  return shape;
}

class MemoWidget final : public QPlainTextEdit {
 public:
  explicit MemoWidget(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // The two-pixel sunken edge of a classic edit field.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    HideSelectionWithoutFocus();
  }

 protected:
  // Every Enter is a paragraph break, so that each line of the pane is one
  // CR LF-terminated line of its text.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      textCursor().insertBlock();
      ensureCursorVisible();
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
  }

  void changeEvent(QEvent* event) override {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange) HideSelectionWithoutFocus();
  }

 private:
  // The text control paints its selection with the inactive colours while it
  // has no focus; making those the plain text colours hides it.
  void HideSelectionWithoutFocus() {
    QPalette colours = QApplication::palette(this);
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
  }
};

QString ParagraphsFrom(const String& text) {
  QString converted = ToQString(text);
  converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  converted.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return converted;
}

class MemoDriverQt final : public WindowDriver<TMemoDriver> {
 public:
  MemoDriverQt(TForm& owner, const TMemo& memo, const TComponentDescription& d)
      : TWindowDriver(owner, memo, d, new MemoWidget(owner.Native().widget.get())),
        memo_(static_cast<MemoWidget&>(*widget)) {}

  String Text() const override;
  bool StoreText(const String& text) override;
  int CaretPosition() const override;
  void PlaceCaret(int position) override;

 private:
  MemoWidget& memo_;
};

String MemoDriverQt::Text() const {
  // The raw text keeps every character as it was set (no-break spaces, line
  // separators); only the paragraph breaks become CR LF.
  QString text = memo_.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  return FromQString(text);
}

bool MemoDriverQt::StoreText(const String& text) {
  const TextShape shape = ShapeOf(text);
  if (text.size() > MemoCapacity || shape.longestLine > LongestLine) return false;
  QString paragraphs;
  try {
    paragraphs = ParagraphsFrom(text);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // One repaint for the whole replacement, when updates come back on.
  memo_.setUpdatesEnabled(false);
  // A change of wrapping lays out the text the pane holds at that moment, so
  // wrapping anywhere comes before a long word arrives and goes after it left.
  const bool wrapAnywhere = shape.longestWord > LongestWordWrappedAtBoundaries;
  if (wrapAnywhere) memo_.setWordWrapMode(QTextOption::WrapAnywhere);
  memo_.setPlainText(paragraphs);
  if (!wrapAnywhere) memo_.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  memo_.moveCursor(QTextCursor::Start);
  memo_.verticalScrollBar()->setValue(0);
  memo_.setUpdatesEnabled(true);
  return true;
}

// Qt counts a paragraph break as one position, the text as two (CR LF), so
// the caret's place differs by one per line above it.
int MemoDriverQt::CaretPosition() const {
  const QTextCursor cursor = memo_.textCursor();
  return cursor.position() + cursor.blockNumber();
}

void MemoDriverQt::PlaceCaret(int position) {
  QTextDocument& document = *memo_.document();
  int remaining = position;
  int target = document.characterCount() - 1;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const int lineLength = block.length() - 1;
    if (remaining <= lineLength) {
      target = block.position() + remaining;
      break;
    }
    remaining -= lineLength + 2;
  }
  QTextCursor cursor(&document);
  cursor.setPosition(target);
  memo_.setTextCursor(cursor);
  memo_.ensureCursorVisible();
}

}  // namespace

std::unique_ptr<TMemoDriver> MakeMemoDriver(TForm& owner, const TMemo& memo, const TComponentDescription& description) {
  return std::make_unique<MemoDriverQt>(owner, memo, description);
}
