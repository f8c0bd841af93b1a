// The baselines for the whole-process benchmarks: a bare Qt window of the
// program's size; with --ticking, a 100 ms timer that paints one character
// a tick, as the program's credit line does; with --text, one line of text
// in a label sized to it before the window shows, the least that any window
// showing text has to do.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

class TickingWindow : public QWidget {
 public:
  explicit TickingWindow(bool ticking) {
    if (!ticking) return;
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
      position_ = position_ % 20 + 1;
      update(264 + 14 * position_, 552, 14, 13);
    });
    timer_.start(100);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    if (position_ > 0) painter.drawText(264 + 14 * position_, 563, QStringLiteral("x"));
  }

 private:
  QTimer timer_;
  int position_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool ticking = argc > 1 && std::strcmp(argv[1], "--ticking") == 0;
  const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
  TickingWindow window(ticking);
  window.setWindowTitle(ticking ? QStringLiteral("Baseline ticking") : QStringLiteral("Baseline"));
  if (text) (new QLabel(QStringLiteral("Náhodná čísla"), &window))->adjustSize();
  window.resize(800, 600);
  window.show();
  return app.exec();
}
