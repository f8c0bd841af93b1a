#include "Application.h"
#include "Random.h"
#include "Unit1.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  // The generator is seeded once, before any window exists.
  Randomize();
  Application->Initialize();
  Application->MainFormOnTaskBar = true;
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
