/*
 * Runs the application's form against a working folder made anew for each test, and turns test
 * steps into clicks at client coordinates and reads of the controls. SetUp also resets the chart
 * and the generator state, globals that would otherwise carry over from one test to the next. A
 * test then calls Start, which has to come before any helper that goes through form.
 */
#include "Form1Fixture.h"

#include <filesystem>

#include "Button.h"
#include "CheckBox.h"
#include "DigitChart.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "Random.h"

Form1Fixture::TextFiles Form1Fixture::StandardFiles() {
  // The byte order mark stands in a literal of its own where the text begins with F: a hex escape
  // takes in every hex digit that follows, so \xBFF would be read as one escape.
  return {{"t10_uvod.txt", "\xEF\xBB\xBFÚvod do náhodných čísel\n"},
          {"t10_Butt1.txt", "\xEF\xBB\xBF" "Fragment tlačítka\n"},
          {"t10_Img1.txt", "\xEF\xBB\xBF" "Fragment sloupců\n"},
          {"t10_Img1_dole.txt", "\xEF\xBB\xBF" "Fragment os\n"}};
}

void Form1Fixture::SetUp() {
  folder_.emplace("form1");
  DigitChart = TDigitChart{};
  RandSeed = 0;
}

void Form1Fixture::TearDown() {
  // The form goes while its folder still exists, and Form1, which only borrows it, is cleared so
  // that it does not dangle.
  form.reset();
  Form1 = nullptr;
  folder_.reset();
}

void Form1Fixture::Start(const TextFiles& files) {
  for (const auto& [name, content] : files) WriteFile(name, content);
  form = std::make_unique<TForm1>();
  // Set before DoCreate, so that whatever reads the global during creation finds the form.
  Form1 = form.get();
  form->DoCreate();
  ShowAndActivate(*form);
  RunFor(50);
}

void Form1Fixture::WriteFile(const std::string& name, const std::string& content) {
  WorkingFolder::Write(name, content);
}

void Form1Fixture::RemoveFile(const std::string& name) { std::filesystem::remove(name); }

void Form1Fixture::ClickButton() {
  const TButton& button = *form->Button1;
  Click(*form, button.Left() + button.Width() / 2, button.Top() + button.Height() / 2);
}

void Form1Fixture::PressOnImage(int x, int y, TMouseButton button) {
  Click(*form, form->Image1->Left() + x, form->Image1->Top() + y, button);
}

void Form1Fixture::TickCheckBox() { Click(*form, form->CheckBox1->Left() + 6, form->CheckBox1->Top() + 8); }

std::string Form1Fixture::Caption() const { return StringToUtf8(form->Label1->Caption()); }

std::string Form1Fixture::Memo2Text() const { return StringToUtf8(form->Memo2->Text()); }

TColor Form1Fixture::ChartPixel(int x, int y) const { return form->Image1->Canvas().Pixel(x, y); }

String Form1Fixture::Focused() const { return FocusedControl(*form, Form1Description); }

std::string Form1Fixture::CannotOpen(const std::string& name, const String& reason) const {
  return "Cannot open file \"" + StringToUtf8(folder_->PathOf(name)) + "\". " + StringToUtf8(reason) + ".";
}
