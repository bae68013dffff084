// Scrolling a scroll box by one page (SB_PAGEDOWN on its window bar, then the paint) with 100 and
// with 10,000 child controls, half of them windows (panels) and half windowless (labels). Every
// child moves at every step, so a step costs at least the number of children; the program prints
// the time per step for both and the ratio, next to the ratio of the children that move (x100).
#include <cstdio>
#include <map>

#include "bench/BenchSupport.h"
#include "controls/ZQPanel.h"
#include "controls/ZQScrollBox.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Windows.h"

namespace {
void Pump()
{
    Application->ProcessMessages();
}

struct TBoxSetup
{
    TForm* Form = nullptr;
    TZQScrollBox* Box = nullptr;
};
std::map<int, TBoxSetup> GBoxes;

// A form with a 400 x 300 scroll box of Count children: rows of a panel and a label beside it.
TZQScrollBox* BoxFor(int Count)
{
    TBoxSetup& s = GBoxes[Count];
    if (!s.Form) {
        s.Form = new TForm(Application);
        s.Form->SetBounds(50, 50, 480, 360);
        s.Box = new TZQScrollBox(s.Form);
        s.Box->SetBounds(0, 0, 400, 300);
        s.Box->SetParent(s.Form);
        s.Box->DisableAutoRange();
        for (int i = 0; i < Count / 2; ++i) {
            auto* panel = new TZQPanel(s.Form);
            panel->SetBounds(4, 4 + i * 24, 120, 20);
            panel->SetCaption("Panel " + IntToStr(i));
            panel->SetParent(s.Box);
            auto* label = new TLabel(s.Form);
            label->SetAutoSize(false);
            label->SetBounds(130, 6 + i * 24, 120, 16);
            label->SetCaption("Label " + IntToStr(i));
            label->SetParent(s.Box);
        }
        s.Box->EnableAutoRange();
    }
    s.Form->Show();
    Pump();
    return s.Box;
}

void BM_ScrollOnePage(benchmark::State& State)
{
    const int count = int(State.range(0));
    TZQScrollBox* box = BoxFor(count);
    TControlScrollBar* bar = box->GetVertScrollBar();
    HWND h = box->GetHandle();
    if (box->GetControlCount() != count || bar->MaxPosition() <= 0)
        State.SkipWithError("the box was not set up");
    int64_t steps = 0;
    for (auto _ : State) {
        if (bar->GetPosition() >= bar->MaxPosition()) {
            State.PauseTiming();
            bar->SetPosition(0);
            Pump();
            State.ResumeTiming();
        }
        int before = bar->GetPosition();
        SendMessage(h, WM_VSCROLL, SB_PAGEDOWN, 0);
        Pump(); // the paint of what scrolled into view
        steps += bar->GetPosition() != before;
    }
    State.counters["moving_steps"] = benchmark::Counter(double(steps), benchmark::Counter::kAvgIterations);
    State.counters["children"] = count;
    box->GetParent()->Hide();
}
BENCHMARK(BM_ScrollOnePage)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    TBenchProgram program;
    program.Report = [](const TBenchFigures& Figures) {
        ZQPrintRatio("\nScroll one page: 100 children %.1f us, 10,000 children %.1f us per step, ratio x%.1f "
                     "(the children that move: x100)\n",
                     Figures.Us("BM_ScrollOnePage/100"), Figures.Us("BM_ScrollOnePage/10000"));
    };
    program.Finish = [] {
        for (auto& [count, setup] : GBoxes)
            delete setup.Form;
        GBoxes.clear();
        Pump();
    };
    return ZQBenchMain(argc, argv, program);
}
