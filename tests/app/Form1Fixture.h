#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>

#include "ErrorBoxWatcher.h"
#include "Unit1.h"

// The program's window, created and shown as the program does, in a
// working folder of its own that holds the text files a test gives it.
class Form1Fixture : public testing::Test {
 protected:
  using TextFiles = std::map<std::string, std::string>;

  // Text files every test starts with unless it says otherwise: the
  // introduction and the three fragments, each with a line of its own.
  static TextFiles StandardFiles();

  void SetUp() override;
  void TearDown() override;

  // Writes the files into the working folder, then creates and shows the form.
  void Start(const TextFiles& files);
  void WriteFile(const std::string& name, const std::string& content);
  void RemoveFile(const std::string& name);

  void ClickButton();
  void PressOnImage(int x, int y, Qt::MouseButton button = Qt::LeftButton);
  void TickCheckBox();

  // What the window shows, as plain text and colours.
  std::string Caption() const;
  std::string Memo2Text() const;
  TColor ChartPixel(int x, int y) const;

  ErrorBoxWatcher errorBoxes;
  std::unique_ptr<TForm1> form;

 private:
  QTemporaryDir folder_;
  QString previousFolder_;
};
