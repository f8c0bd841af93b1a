/*
 * Holds the main window as constant data: the form with its components, and the names that screen
 * readers use for three of them. TForm1's constructor hands the description to TForm, finds
 * components by their Name strings and binds its handlers under the OnCreate and OnEvent strings,
 * so a string changed here has to change there too.
 */
#include "Unit1.h"

#include "Button.h"
#include "CheckBox.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "Timer.h"

namespace {

// A negative height measures the characters, a positive one the whole cell: Tahoma(-16, true) is
// bold with characters 16 pixels high at 96 dots per inch.
TFont Tahoma(int height, bool bold = false) {
  return TFont{.Name = u"Tahoma", .Height = height, .Color = clWindowText, .Bold = bold};
}

}  // namespace

// The window as designed at 96 dots per inch, where its font is 13 pixels high.
const TFormDescription Form1Description{
    .Name = u"Form1",
    .Caption = u"Náhodná čísla",
    .ClientWidth = 792,
    .ClientHeight = 566,
    .Color = clBtnFace,
    .Font = Tahoma(-11),
    .PixelsPerInch = 96,
    .TextHeight = 13,
    .OnCreate = u"FormCreate",
    .Icon = u"nahodna-cisla",
    .Components = {
        {.Class = TComponentClass::Label, .Name = u"Label1", .Left = 88, .Top = 311, .Width = 52,
         .Height = 116, .Text = u"0", .Font = Tahoma(-96), .Alignment = TAlignment::taCenter},
        {.Class = TComponentClass::Image, .Name = u"Image1", .Left = 230, .Top = 224, .Width = 554,
         .Height = 193, .OnEvent = u"Image1MouseDown"},
        {.Class = TComponentClass::Memo, .Name = u"Memo1", .Left = 8, .Top = 8, .Width = 776,
         .Height = 201, .Text = u"Memo1", .TabOrder = 0},
        {.Class = TComponentClass::Memo, .Name = u"Memo2", .Left = 8, .Top = 448, .Width = 776,
         .Height = 102, .Text = u"Memo2", .TabOrder = 1},
        {.Class = TComponentClass::Button, .Name = u"Button1", .Left = 8, .Top = 224, .Width = 216,
         .Height = 81, .Text = u"Vygeneruj náhodné číslo", .Font = Tahoma(-16, true), .TabOrder = 2,
         .OnEvent = u"Button1Click"},
        {.Class = TComponentClass::CheckBox, .Name = u"CheckBox1", .Left = 8, .Top = 425,
         .Width = 201, .Height = 17, .Text = u"Zobrazit fragmenty zdrojového kódu", .TabOrder = 3},
        {.Class = TComponentClass::Timer, .Name = u"Timer1", .Interval = 100,
         .OnEvent = u"Timer1Timer"},
    },
};

// The constructor passes each key to Find<TControl>, so a key has to equal the Name of a component
// above.
const std::map<String, String> Form1AccessibleNames{
    {u"Memo1", u"Úvod"},
    {u"Memo2", u"Fragment zdrojového kódu"},
    {u"Image1", u"Graf četností číslic"},
};
