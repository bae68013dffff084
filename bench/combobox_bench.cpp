// The combo box with 100 and 1,000,000 items: opening the list, and pressing Page Down 100 times
// in it. The list fetches only its visible rows, so neither should grow with the item count; the
// program prints the 1,000,000 / 100 ratios (sorted items, where the nearest entry is found by a
// binary search, and unsorted ones, where it takes a scan). The history edit has a benchmark of
// its own (history_bench).
#include <cstdio>
#include <map>
#include <memory>

#include "bench/BenchSupport.h"
#include "controls/ZQComboBox.h"
#include "platform/win/Windows.h"

namespace {
void Pump()
{
    Application->ProcessMessages();
}

// A key as the user presses it, with Alt or Ctrl held around it.
void Press(WORD Key, WORD Modifier = 0)
{
    if (Modifier) {
        ZQInputKey(Modifier, true);
        Pump();
    }
    ZQInputKey(Key, true);
    Pump();
    ZQInputKey(Key, false);
    Pump();
    if (Modifier) {
        ZQInputKey(Modifier, false);
        Pump();
    }
}

TForm* NewForm()
{
    auto* form = new TForm(Application);
    form->SetBounds(100, 100, 400, 300);
    form->Show();
    Pump();
    return form;
}

// One form with one combo box per (count, sorted), made once: filling a million items is not
// what is measured.
struct TComboSetup
{
    TForm* Form = nullptr;
    TZQComboBox* Combo = nullptr;
};
std::map<std::pair<int, bool>, TComboSetup> GCombos;

TZQComboBox* ComboFor(int Count, bool Sorted)
{
    TComboSetup& s = GCombos[{Count, Sorted}];
    if (!s.Form) {
        s.Form = NewForm();
        s.Combo = new TZQComboBox(s.Form);
        s.Combo->SetParent(s.Form);
        s.Combo->SetBounds(10, 10, 200, 21);
        s.Combo->SetAllowTyping(true);
        TStrings* items = s.Combo->GetItems();
        items->BeginUpdate();
        // Added in sort order, so that a sorted list appends instead of inserting.
        for (int i = 0; i < Count; ++i)
            items->Add(Format("Item %07d", i));
        items->EndUpdate();
        s.Combo->SetSorted(Sorted);
    }
    s.Form->Show();
    s.Combo->SetFocus();
    Pump();
    return s.Combo;
}

void Close(TZQComboBox* Combo)
{
    Combo->GetPopupWindow()->HideList(false);
    Pump();
}

void BM_OpenList(benchmark::State& State)
{
    TZQComboBox* combo = ComboFor(int(State.range(0)), State.range(1) != 0);
    for (auto _ : State) {
        Press(VK_DOWN, VK_MENU); // Alt+Down, then the list paints
        State.PauseTiming();
        if (!combo->GetPopupWindow()->ListVisible())
            State.SkipWithError("the list did not open");
        Close(combo);
        State.ResumeTiming();
    }
    combo->GetParent()->Hide();
}

// Page Down 100 times from the first item. With Wrap, a press at the last item first goes back
// to the top (untimed), so that every press moves the selection: 100 items have only seven pages,
// and presses at the end do nothing, which would make the small list look cheaper than it is.
void BM_PageDown100(benchmark::State& State)
{
    TZQComboBox* combo = ComboFor(int(State.range(0)), true);
    bool wrap = State.range(1) != 0;
    TZQPopupListWindow* list = combo->GetPopupWindow();
    Press(VK_DOWN, VK_MENU);
    int64_t moves = 0;
    for (auto _ : State) {
        State.PauseTiming();
        Press(VK_HOME, VK_CONTROL);
        State.ResumeTiming();
        for (int i = 0; i < 100; ++i) {
            if (wrap && list->GetSelectedIdx() == list->TotalItemCount() - 1) {
                State.PauseTiming();
                Press(VK_HOME, VK_CONTROL);
                State.ResumeTiming();
            }
            int before = list->GetSelectedIdx();
            Press(VK_NEXT);
            moves += list->GetSelectedIdx() != before;
        }
    }
    State.counters["moving_presses"] = benchmark::Counter(double(moves), benchmark::Counter::kAvgIterations);
    Close(combo);
    combo->GetParent()->Hide();
}

BENCHMARK(BM_OpenList)
    ->Args({100, 1})
    ->Args({1000000, 1})
    ->Args({100, 0})
    ->Args({1000000, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageDown100)
    ->Args({100, 0})
    ->Args({1000000, 0})
    ->Args({100, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    TBenchProgram program;
    program.Report = [](const TBenchFigures& Figures) {
        auto ratio = [&](const char* What, const std::string& Small, const std::string& Big) {
            double s = Figures.Ms(Small), b = Figures.Ms(Big);
            if (s > 0 && b > 0)
                std::printf("%s: 100 items %.3f ms, 1,000,000 items %.3f ms, ratio x%.2f\n", What, s, b,
                            b / s);
        };
        std::printf("\n");
        ratio("Open the list, sorted items", "BM_OpenList/100/1", "BM_OpenList/1000000/1");
        ratio("Open the list, unsorted items", "BM_OpenList/100/0", "BM_OpenList/1000000/0");
        ratio("Page Down x100 from the top", "BM_PageDown100/100/0", "BM_PageDown100/1000000/0");
        ratio("Page Down x100, every press moving (back to the top at the end)", "BM_PageDown100/100/1",
              "BM_PageDown100/1000000/1");
    };
    program.Finish = [] {
        for (auto& [key, setup] : GCombos)
            delete setup.Form;
        GCombos.clear();
        Pump();
    };
    return ZQBenchMain(argc, argv, program);
}
