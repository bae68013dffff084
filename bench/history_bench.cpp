// One character typed into a history edit whose storage holds 1,000 or 10,000 entries: with the
// list open (the text "entry text 0" and '5': the list moves its selection), with the list closed
// (an empty text and 'e': the list opens), and with the list open after another setting of the
// storage changed, so that the keystroke reads the history again. The entries are those of the Qt
// peer program (peer-qt-history.cpp), so that the two can be run side by side. Prints the time per
// keystroke, how it grows from 1,000 to 10,000 entries and how often a keystroke read the history.
// Last, one text added to a full TZQStringHistory of 1,000 and of 10,000 entries, and an empty one
// filled with 1,000 to 10,000 texts by Add and by AddAll.
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "base/ZQMemoryStorage.h"
#include "base/ZQValueStoragePersistentData.h"
#include "bench/BenchSupport.h"
#include "controls/ZQHistoryEdit.h"
#include "controls/ZQStringHistory.h"
#include "platform/win/Windows.h"
#include "tests/support/CountingStorage.h"

namespace {
void Pump()
{
    Application->ProcessMessages();
}

void TypeChar(char Ch)
{
    WORD key = WORD(Ch >= 'a' && Ch <= 'z' ? Ch - 'a' + 'A' : Ch);
    ZQInputKey(key, true);
    Pump();
    ZQInputChar(char32_t(Ch));
    Pump();
    ZQInputKey(key, false);
    Pump();
}

std::map<std::string, double> GReloads; // benchmark name -> history reads per keystroke

void BM_HistoryTypeChar(benchmark::State& State)
{
    int count = int(State.range(0));
    bool listOpen = State.range(1) != 0, changed = State.range(2) != 0;
    auto* form = new TForm(Application);
    form->SetBounds(100, 100, 400, 300);
    form->Show();
    Pump();
    auto* counting = new TCountingStorage(ZQCreateMemoryStorage(), true);
    TComPtr<IZQValueStorage> storage(counting);
    ZQOpenAbsoluteKey(storage.Get(), "HistoryLists\\Bench", true);
    for (int i = 0; i < count; ++i)
        storage->WriteString(Format("Entry%d", i), Format("entry text %04d", (i * 7919) % count));
    auto* data = new TZQPersistentData(form);
    data->SetStorage(storage.Get());
    auto* edit = new TZQHistoryEdit(form);
    edit->SetPersistentData(data);
    edit->SetHistoryKeyName("Bench");
    edit->SetParent(form);
    edit->SetBounds(10, 10, 200, 21);
    edit->SetFocus();
    Pump();
    int64_t typed = 0, listings = 0;
    for (auto _ : State) {
        State.PauseTiming();
        edit->SetTextWithoutPopup(listOpen ? "entry text 0" : "");
        // The caret after the text, where the character goes.
        ZQInputKey(VK_END, true);
        ZQInputKey(VK_END, false);
        Pump();
        if (listOpen)
            edit->GetPopupWindow()->ShowList(edit->GetText());
        else
            edit->GetPopupWindow()->HideList(false);
        Pump();
        if (changed) {
            // Some other setting changes: the history has to be read again.
            ZQOpenAbsoluteKey(storage.Get(), "Elsewhere", true);
            storage->WriteInteger("Tick", int32_t(typed));
        }
        int before = counting->NameListings;
        State.ResumeTiming();
        TypeChar(listOpen ? '5' : 'e');
        State.PauseTiming();
        listings += counting->NameListings - before;
        ++typed;
        if (!edit->GetPopupWindow()->ListVisible())
            State.SkipWithError("the list is not open");
        State.ResumeTiming();
    }
    GReloads["BM_HistoryTypeChar/" + std::to_string(count) + (listOpen ? "/1" : "/0") +
             (changed ? "/1" : "/0")] = typed ? double(listings) / double(typed) : 0;
    edit->GetPopupWindow()->HideList(false);
    delete form;
    Pump();
}

BENCHMARK(BM_HistoryTypeChar)
    ->Args({1000, 1, 0})
    ->Args({10000, 1, 0})
    ->Args({1000, 0, 0})
    ->Args({10000, 0, 0})
    ->Args({1000, 1, 1})
    ->Args({10000, 1, 1})
    ->Unit(benchmark::kMillisecond);

// One text added to a full TZQStringHistory of N entries: it searches the entries once and moves
// each one place on, so the time should grow as N.
void BM_StringHistoryAdd(benchmark::State& State)
{
    int count = int(State.range(0));
    TComPtr<IZQValueStorage> storage = ZQCreateMemoryStorage();
    ZQOpenAbsoluteKey(storage.Get(), "History", true);
    for (int i = 0; i < count; ++i)
        storage->WriteString(Format("Item%d", i), Format("text %d", i));
    TZQStringHistory history(storage.Get(), "Item", "History", count);
    int64_t next = count;
    for (auto _ : State)
        history.Add(Format("text %lld", (long long)next++)); // new each time: nothing to find
    if (history.Count() != count)
        State.SkipWithError("the history is not full");
}

BENCHMARK(BM_StringHistoryAdd)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Filling an empty TZQStringHistory with N new texts, one Add at a time (every add moves all the
// entries before it, so the fill is quadratic however fast each add is) and with one AddAll (the
// entries are renumbered once, so the fill should grow as N).
void BM_StringHistoryFill(benchmark::State& State)
{
    int count = int(State.range(0));
    bool atOnce = State.range(1) != 0;
    std::vector<String> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(Format("text %d", i));
    for (auto _ : State) {
        TComPtr<IZQValueStorage> storage = ZQCreateMemoryStorage();
        TZQStringHistory history(storage.Get(), "Item", "History", count);
        if (atOnce)
            history.AddAll(texts);
        else
            for (const String& t : texts)
                history.Add(t);
        if (history.Count() != count || history.GetItem(0) != texts.back())
            State.SkipWithError("the history does not hold the texts");
    }
}

BENCHMARK(BM_StringHistoryFill)->ArgsProduct({{1000, 2000, 4000, 10000}, {0}})->Unit(benchmark::kMillisecond);
// The best of five: the fast fill is short enough for other work on the machine to show.
BENCHMARK(BM_StringHistoryFill)
    ->ArgsProduct({{1000, 2000, 4000, 10000}, {1}})
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

const int CFillSizes[] = {1000, 2000, 4000, 10000};
} // namespace

int main(int argc, char** argv)
{
    TBenchProgram program;
    program.Report = [](const TBenchFigures& Figures) {
        std::printf("\n");
        struct TCase
        {
            const char* Label; // as the comparison script reads it
            const char* Args;
        };
        for (TCase c : {TCase{"open", "/1/0"}, TCase{"closed", "/0/0"}, TCase{"open-changed", "/1/1"}}) {
            double at[2] = {0, 0};
            for (int k = 0; k < 2; ++k) {
                int n = k ? 10000 : 1000;
                std::string name = "BM_HistoryTypeChar/" + std::to_string(n) + c.Args;
                at[k] = Figures.Ms(name);
                if (at[k] > 0)
                    std::printf("history of %d entries, list %s: %.3f ms per keystroke, %.2f history reads\n",
                                n, c.Label, at[k], GReloads[name]);
            }
            if (at[0] > 0 && at[1] > 0)
                std::printf("list %s, 1,000 -> 10,000 entries: x%.2f (n would be x10, n log n x%.1f)\n",
                            c.Label, at[1] / at[0], 10 * std::log(10000.0) / std::log(1000.0));
        }
        for (const char* how : {"/0", "/1"}) {
            double first = Figures.Ms("BM_StringHistoryFill/1000" + std::string(how));
            if (first <= 0)
                continue;
            std::printf("string history, filling an empty one %s:", how[1] == '1' ? "with AddAll" : "by Add");
            for (int n : CFillSizes)
                std::printf(" %d texts %.2f ms (x%.2f)", n,
                            Figures.Ms("BM_StringHistoryFill/" + std::to_string(n) + how),
                            Figures.Ms("BM_StringHistoryFill/" + std::to_string(n) + how) / first);
            std::printf("; linear growth would be x2, x4, x10\n");
        }
        ZQPrintRatio(
            "string history, one add to a full history: 1,000 entries %.1f us, 10,000 entries %.1f us, "
            "x%.2f (linear would be x10)\n",
            Figures.Us("BM_StringHistoryAdd/1000"), Figures.Us("BM_StringHistoryAdd/10000"));
    };
    return ZQBenchMain(argc, argv, program);
}
