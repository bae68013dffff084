// Reading a form file with 1,000 and with 10,000 sibling components (labels, check boxes and
// edits, each with a few properties) into a fresh form, and freeing it again. Each component
// should cost the same however many siblings it has, so the program prints the ratios of the
// 10,000 figures to the 1,000 ones (10 when linear): from the benchmark library's runs, and from
// alternating rounds that time the reading alone as well.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "bench/BenchSupport.h"
#include "controls/ZQControls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Streaming.h"

namespace {

std::map<int64_t, String> GTexts;

String FormText(int64_t Count)
{
    String text = "object BenchForm: TForm\n  Width = 800\n  Height = 600\n";
    for (int64_t i = 0; i < Count; ++i) {
        // Captions repeat, so that both sizes find them in the text measure cache alike: the
        // figure is about the framework's cost per component, not about measuring text.
        const String n = std::to_string(i), top = std::to_string(i % 500), caption = std::to_string(i % 100);
        switch (i % 3) {
        case 0: text += "  object Label" + n + ": TLabel\n    Caption = 'Label " + caption + "'\n"; break;
        case 1:
            text += "  object Check" + n + ": TZQCheckBox\n    Caption = 'Check " + caption + "'\n";
            break;
        default: text += "  object Edit" + n + ": TZQEdit\n    Text = 'Edit " + caption + "'\n"; break;
        }
        text += "    Left = 8\n    Top = " + top + "\n    Width = 120\n    Height = 20\n  end\n";
    }
    return text + "end\n";
}

void BM_ReadAndFreeForm(benchmark::State& State)
{
    const String& text = GTexts[State.range(0)];
    for (auto _ : State) {
        auto* form = new TForm(Application);
        ReadComponentFromText(text, form);
        if (form->GetComponentCount() != State.range(0))
            State.SkipWithError("the form did not read whole");
        delete form;
    }
}

BENCHMARK(BM_ReadAndFreeForm)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5);

// One read and free and nothing else, for counting instructions under callgrind, which no other load
// on the machine changes:
//   valgrind --tool=callgrind --toggle-collect='*ReadOnce*' build/bench/formfile_bench --read-once=10000
[[gnu::noinline]] void ReadOnce(const String& Text)
{
    auto* form = new TForm(Application);
    ReadComponentFromText(Text, form);
    delete form;
}

// The same figures taken in alternating rounds, 1,000 then 10,000 components, keeping the best
// round of each: on a shared machine the other work comes and goes over seconds, and alternating
// lets both sizes meet the same conditions. Each round reads the small form ten times.
struct TRoundFigures
{
    double ReadMs = 1e300, ReadAndFreeMs = 1e300;
};

TRoundFigures ReadRound(const String& Text, int Reads)
{
    using TClock = std::chrono::steady_clock;
    double readMs = 0, totalMs = 0;
    for (int i = 0; i < Reads; ++i) {
        auto start = TClock::now();
        auto* form = new TForm(Application);
        ReadComponentFromText(Text, form);
        auto read = TClock::now();
        delete form;
        auto freed = TClock::now();
        readMs += std::chrono::duration<double, std::milli>(read - start).count();
        totalMs += std::chrono::duration<double, std::milli>(freed - start).count();
    }
    return {readMs / Reads, totalMs / Reads};
}

void ReportAlternatingRounds(int Rounds)
{
    TRoundFigures small, big;
    for (int r = 0; r < Rounds; ++r) {
        TRoundFigures s = ReadRound(GTexts[1000], 10), b = ReadRound(GTexts[10000], 1);
        small = {std::min(small.ReadMs, s.ReadMs), std::min(small.ReadAndFreeMs, s.ReadAndFreeMs)};
        big = {std::min(big.ReadMs, b.ReadMs), std::min(big.ReadAndFreeMs, b.ReadAndFreeMs)};
    }
    std::printf("Alternating rounds (%d, best of each):\n", Rounds);
    ZQPrintRatio("  read a form: 1,000 components %.2f ms, 10,000 components %.2f ms, ratio x%.2f\n",
                 small.ReadMs, big.ReadMs);
    ZQPrintRatio("  read and free a form: 1,000 components %.2f ms, 10,000 components %.2f ms, ratio x%.2f\n",
                 small.ReadAndFreeMs, big.ReadAndFreeMs);
}

} // namespace

int main(int argc, char** argv)
{
    TBenchProgram program;
    program.Prepare = [] {
        RegisterClasses({TForm::StaticClass(), TLabel::StaticClass()});
        GTexts[1000] = FormText(1000);
        GTexts[10000] = FormText(10000);
        return true;
    };
    program.Report = [](const TBenchFigures& Figures) {
        ZQPrintRatio("Read and free a form: 1,000 components %.2f ms, 10,000 components %.2f ms, ratio x%.2f "
                     "(linear: x10)\n",
                     Figures.Ms("BM_ReadAndFreeForm/1000"), Figures.Ms("BM_ReadAndFreeForm/10000"));
        ReportAlternatingRounds(40);
    };
    program.OnceOption = "read-once";
    program.Once = [](long long Count) {
        RegisterClasses({TForm::StaticClass(), TLabel::StaticClass()});
        ReadOnce(FormText(Count));
    };
    return ZQBenchMain(argc, argv, program);
}
