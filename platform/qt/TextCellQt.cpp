/*
 * Paints a text as an opaque cell, as wide as its advance and as high as the font's measured cell.
 */
#include "TextCellQt.h"

#include <QFontMetrics>
#include <QPainter>

#include "ColorQt.h"
#include "FontQt.h"

void PaintTextCell(QPainter& painter, int x, int y, const String& text, const TFont& font,
                   TColor brush) {
  const QFont qfont = ToQFont(font);
  const QString qtext = ToQString(text);
  const TTextCell cell = MeasureTextCell(font);
  const int width = QFontMetrics(qfont).horizontalAdvance(qtext);
  painter.fillRect(QRect(x, y, width, cell.Height()), ToQColor(brush));
  painter.setFont(qfont);
  painter.setPen(ToQColor(font.Color));
  // Qt takes the baseline here: y 10 and ascent 12 give 22.
  painter.drawText(QPoint(x, y + cell.Ascent), qtext);
}
