#include "Unit1.h"

#include <exception>

#include "Button.h"
#include "ChartDrawing.h"
#include "CheckBox.h"
#include "CountsDescription.h"
#include "CreditTicker.h"
#include "DigitChart.h"
#include "FragmentFiles.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "MemoLoading.h"
#include "ShowFragment.h"
#include "Timer.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
    : TForm(Form1Description),
      Memo1(&Find<TMemo>(u"Memo1")),
      Memo2(&Find<TMemo>(u"Memo2")),
      Button1(&Find<TButton>(u"Button1")),
      Label1(&Find<TLabel>(u"Label1")),
      Image1(&Find<TImage>(u"Image1")),
      CheckBox1(&Find<TCheckBox>(u"CheckBox1")),
      Timer1(&Find<TTimer>(u"Timer1")) {
  using namespace std::placeholders;
  BindEvents({
      {u"FormCreate", TNotifyEvent(std::bind(&TForm1::FormCreate, this, _1))},
      {u"Button1Click", TNotifyEvent(std::bind(&TForm1::Button1Click, this, _1))},
      {u"Image1MouseDown", TMouseEvent(std::bind(&TForm1::Image1MouseDown, this, _1, _2, _3, _4, _5))},
      {u"Timer1Timer", TNotifyEvent(std::bind(&TForm1::Timer1Timer, this, _1))},
  });
  for (const auto& [component, name] : Form1AccessibleNames) Find<TControl>(component).SetAccessibleName(name);
  // The chart's description follows its bars: it is asked again after
  // every drawing on the chart.
  Image1->SetAccessibleDescription([] { return CountsDescription(DigitChart); });
  // A blind learner hears each digit as it is drawn and each fragment as it
  // arrives, with the focus left on the button, and asks the button for
  // the counts ("where am I"), as a seeing one glances at the chart.
  Label1->SetAnnounced(true);
  Memo2->SetAnnounced(true);
  Button1->SetAccessibleDescription([] { return CountsDescription(DigitChart); });
}

void TForm1::FormCreate(TObject*) {
  SetWidth(800);
  SetHeight(600);
  Memo2->SetText(u"");
  // The chart is set up even when the introduction cannot be read: a missing
  // text file must not leave the chart blank for the whole lesson. The load's
  // error still reaches the error report, after the chart is ready.
  std::exception_ptr introductionError;
  try {
    LoadFromFile(*Memo1, IntroFile);
  } catch (...) {
    introductionError = std::current_exception();
  }
  AssignChartGeometry();
  DrawChartFrame(Image1->Canvas());
  if (introductionError) std::rethrow_exception(introductionError);
}

void TForm1::Button1Click(TObject*) {
  const int digit = DrawDigit();
  Label1->SetCaption(IntToStr(digit));
  CountDigit();
  DrawBar(Image1->Canvas());
  ShowFragment(*CheckBox1, *Memo2, ButtonFragmentFile);
}

void TForm1::Image1MouseDown(TObject*, TMouseButton, TShiftState, int, int Y) {
  ShowFragment(*CheckBox1, *Memo2, ChartFragmentFor(Y));
}

void TForm1::Timer1Timer(TObject*) { TickerStep(*this); }
