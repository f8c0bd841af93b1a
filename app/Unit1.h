#pragma once

#include <map>

#include "Form.h"

class TButton;
class TCheckBox;
class TImage;
class TLabel;
class TMemo;
class TTimer;

// The program's one window: the introduction and fragment panes, the draw
// button, the digit label, the chart image, the fragment check box and the
// ticker's timer.
class TForm1 : public TForm {
 public:
  TForm1();

  TMemo* Memo1;
  TMemo* Memo2;
  TButton* Button1;
  TLabel* Label1;
  TImage* Image1;
  TCheckBox* CheckBox1;
  TTimer* Timer1;

  void FormCreate(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Timer1Timer(TObject* Sender);
};

extern TForm1* Form1;

// The stored description of TForm1: its components, places, texts and
// event bindings.
extern const TFormDescription Form1Description;

// What screen readers call the components that show no caption of their
// own, by component name. The button and the check box are called by their
// captions, the label by the digit it shows.
extern const std::map<String, String> Form1AccessibleNames;
