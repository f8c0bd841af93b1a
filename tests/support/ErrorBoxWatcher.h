#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// Watches for modal message boxes while a test runs, records what each
// showed and confirms it with its OK button, as a user would.
class ErrorBoxWatcher {
 public:
  struct SeenBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    int buttonCount;
    bool hadVisibleParent;
  };

  ErrorBoxWatcher();
  ~ErrorBoxWatcher();
  const std::vector<SeenBox>& Seen() const { return seen_; }

  // Called while a box is open, before it is confirmed.
  std::function<void()> WhileOpen;

 private:
  void Poll();

  QTimer timer_;
  std::vector<SeenBox> seen_;
};
