// The package's list view as a virtual list (OwnerData) of 100 and of 1,000,000 rows in report
// view: the first paint, then 100 steps of Page Down through the window system's key input, each
// painted. A step at the end of the list presses Home instead, so that every step shows a new
// page in both lists. Each figure is the best of a few rounds; the 1,000,000 / 100 ratio should
// stay near 1, and OnData is asked only for the rows shown (about a page per step).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "cmmctrls/ZQCmmCtrls.h"
#include "design/ZQPackage.h"
#include "platform/win/Windows.h"

namespace {
using TClock = std::chrono::steady_clock;

double Ms(TClock::time_point A, TClock::time_point B)
{
    return std::chrono::duration<double, std::milli>(B - A).count();
}

void Pump()
{
    Application->ProcessMessages();
}

void Key(WORD Vk)
{
    ZQInputKey(Vk, true);
    ZQInputKey(Vk, false);
    Pump();
}

struct TFigures
{
    double FirstPaint = 1e30, Steps = 1e30;
    long FirstPaintCalls = 0, StepCalls = 0;
    int Page = 0;
};

void Round(int Count, TFigures& Best)
{
    long calls = 0;
    auto* form = new TForm(Application);
    form->SetBounds(0, 0, 420, 640);
    auto* list = new TZQListView(form);
    list->SetParent(form);
    list->SetAlign(alClient);
    list->SetViewStyle(vsReport);
    list->SetOwnerData(true);
    for (const char* c : {"Row", "Value", "Group"})
        list->GetColumns()->Add()->SetCaption(c);
    list->OnData = [&calls](TObject*, TListItem* Item) {
        ++calls;
        int i = Item->GetIndex();
        Item->SetCaption("Row " + std::to_string(i));
        Item->GetSubItems()->Add(std::to_string((int64_t(i) * 7919) % 100000));
        Item->GetSubItems()->Add(i % 2 ? "odd" : "even");
    };
    auto t0 = TClock::now();
    list->GetItems()->SetCount(Count);
    form->Show();
    Pump();
    auto t1 = TClock::now();
    long firstCalls = calls;
    list->SetFocus();
    Pump();
    calls = 0;
    auto t2 = TClock::now();
    for (int step = 0; step < 100; ++step) {
        TListItem* before = list->GetItemFocused();
        int from = before ? before->GetIndex() : -1;
        Key(VK_NEXT);
        TListItem* after = list->GetItemFocused();
        if (after && after->GetIndex() == from)
            Key(VK_HOME);
    }
    auto t3 = TClock::now();
    Best.Page = list->GetVisibleRowCount();
    delete form;
    Pump();
    if (Ms(t0, t1) < Best.FirstPaint) {
        Best.FirstPaint = Ms(t0, t1);
        Best.FirstPaintCalls = firstCalls;
    }
    if (Ms(t2, t3) < Best.Steps) {
        Best.Steps = Ms(t2, t3);
        Best.StepCalls = calls;
    }
}
} // namespace

int main(int argc, char** argv)
{
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    ZQInitApplication();
    ZQPackageLoad();
    TFigures small, large;
    for (int r = 0; r < rounds; ++r) {
        Round(100, small);
        Round(1000000, large);
    }
    auto line = [](int N, const TFigures& F) {
        std::printf(
            "%7d rows: first paint %.2f ms (%ld OnData calls), 100 Page Down steps %.1f ms (%ld OnData "
            "calls, %.1f per step; %d rows per page)\n",
            N, F.FirstPaint, F.FirstPaintCalls, F.Steps, F.StepCalls, F.StepCalls / 100.0, F.Page);
    };
    line(100, small);
    line(1000000, large);
    std::printf("1,000,000 / 100: first paint %.2fx, 100 Page Down steps %.2fx\n",
                large.FirstPaint / small.FirstPaint, large.Steps / small.Steps);
    ZQPackageUnload();
    ZQDoneApplication();
    return 0;
}
