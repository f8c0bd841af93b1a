#include "Form1Fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

#include "Button.h"
#include "CheckBox.h"
#include "DigitChart.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "NativeQt.h"
#include "Random.h"

Form1Fixture::TextFiles Form1Fixture::StandardFiles() {
  return {{"t10_uvod.txt", "\xEF\xBB\xBFÚvod do náhodných čísel\n"},
          {"t10_Butt1.txt", "\xEF\xBB\xBF" "Fragment tlačítka\n"},
          {"t10_Img1.txt", "\xEF\xBB\xBF" "Fragment sloupců\n"},
          {"t10_Img1_dole.txt", "\xEF\xBB\xBF" "Fragment os\n"}};
}

void Form1Fixture::SetUp() {
  ASSERT_TRUE(folder_.isValid());
  previousFolder_ = QDir::currentPath();
  QDir::setCurrent(folder_.path());
  DigitChart = TDigitChart{};
  RandSeed = 0;
}

void Form1Fixture::TearDown() {
  form.reset();
  Form1 = nullptr;
  QDir::setCurrent(previousFolder_);
}

void Form1Fixture::Start(const TextFiles& files) {
  for (const auto& [name, content] : files) WriteFile(name, content);
  form = std::make_unique<TForm1>();
  Form1 = form.get();
  form->DoCreate();
  form->Show();
  QWidget* window = NativeWidget(*form);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QTest::qWait(50);
}

void Form1Fixture::WriteFile(const std::string& name, const std::string& content) {
  QFile file(QString::fromStdString(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content.data(), qint64(content.size()));
}

void Form1Fixture::RemoveFile(const std::string& name) { QFile::remove(QString::fromStdString(name)); }

void Form1Fixture::ClickButton() { QTest::mouseClick(NativeWidget(*form->Button1), Qt::LeftButton); }

void Form1Fixture::PressOnImage(int x, int y, Qt::MouseButton button) {
  QTest::mousePress(NativeWidget(*form), button, {},
                    QPoint(form->Image1->Left() + x, form->Image1->Top() + y));
  QTest::mouseRelease(NativeWidget(*form), button, {},
                      QPoint(form->Image1->Left() + x, form->Image1->Top() + y));
}

void Form1Fixture::TickCheckBox() { QTest::mouseClick(NativeWidget(*form->CheckBox1), Qt::LeftButton, {}, QPoint(6, 8)); }

std::string Form1Fixture::Caption() const { return StringToUtf8(form->Label1->Caption()); }

std::string Form1Fixture::Memo2Text() const { return StringToUtf8(form->Memo2->Text()); }

TColor Form1Fixture::ChartPixel(int x, int y) const { return form->Image1->Canvas().Pixel(x, y); }
