#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ErrorBoxWatcher.h"
#include "TestDriver.h"
#include "Unit1.h"
#include "WorkingFolder.h"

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
  void PressOnImage(int x, int y, TMouseButton button = TMouseButton::mbLeft);
  void TickCheckBox();

  // What the window shows, as plain text and colours.
  std::string Caption() const;
  std::string Memo2Text() const;
  TColor ChartPixel(int x, int y) const;
  // The name of the control with the focus, or empty.
  String Focused() const;
  // "Cannot open file "<path>". <reason>." for a file of the working folder.
  std::string CannotOpen(const std::string& name, const String& reason) const;

  ErrorBoxWatcher errorBoxes;
  std::unique_ptr<TForm1> form;

 private:
  std::optional<WorkingFolder> folder_;
};
