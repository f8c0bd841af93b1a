// Loading a text file into a pane against the pane's bare set-text of the
// same decoded text, at 1 KiB, 1 MiB and 16 MiB. Each iteration alternates
// between two files of the same size, so that every load changes the text.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "Application.h"
#include "Form.h"
#include "Memo.h"
#include "MemoLoading.h"
#include "TextDecoding.h"

namespace {

const TFormDescription PaneFormDescription{
    .Name = u"PaneForm",
    .Caption = u"Pane",
    .ClientWidth = 792,
    .ClientHeight = 566,
    .Font = TFont{},
    .Components = {{.Class = TComponentClass::Memo, .Name = u"Memo1", .Left = 8, .Top = 8,
                    .Width = 776, .Height = 201, .Text = u"Memo1", .TabOrder = 0}},
};

class PaneForm : public TForm {
 public:
  PaneForm() : TForm(PaneFormDescription) {}
};

// Czech text with line breaks, as the teaching texts have, in UTF-8 with a mark.
std::string TextFileOfSize(std::size_t size, char variant) {
  const std::string line = std::string("Náhodná čísla se vyrovnávají ") + variant + "\n";
  std::string text = "\xEF\xBB\xBF";
  while (text.size() + line.size() <= size) text += line;
  return text;
}

struct Fixture {
  QTemporaryDir folder;
  PaneForm form;
  TMemo& memo = form.Find<TMemo>(u"Memo1");
  String names[2] = {u"a.txt", u"b.txt"};
  String texts[2];

  explicit Fixture(std::size_t size) {
    for (int i = 0; i < 2; ++i) {
      const std::string bytes = TextFileOfSize(size, char('A' + i));
      QFile file(folder.filePath(QString::fromStdU16String(names[i])));
      file.open(QIODevice::WriteOnly);
      file.write(bytes.data(), qint64(bytes.size()));
      file.close();
      texts[i] = DecodeTextFile(bytes);
    }
    QDir::setCurrent(folder.path());
  }
};

void BM_LoadFromFile(benchmark::State& state) {
  Fixture fixture(std::size_t(state.range(0)));
  int next = 0;
  for (auto _ : state) {
    LoadFromFile(fixture.memo, fixture.names[next]);
    next ^= 1;
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_BareSetText(benchmark::State& state) {
  Fixture fixture(std::size_t(state.range(0)));
  int next = 0;
  for (auto _ : state) {
    fixture.memo.SetText(fixture.texts[next]);
    next ^= 1;
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_BareSetText)->Arg(1 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromFile)->Arg(1 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
