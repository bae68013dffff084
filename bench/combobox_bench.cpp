// The combo box with 100 and 1,000,000 items: opening the list, and pressing Page Down 100 times
// in it. The list fetches only its visible rows, so neither should grow with the item count; the
// program prints the 1,000,000 / 100 ratios (sorted items, where the nearest entry is found by a
// binary search, and unsorted ones, where it takes a scan). Then typing one character into a
// history edit whose storage holds 1,000 entries, with how often that reads the history.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

#include "base/ZQMemoryStorage.h"
#include "base/ZQValueStoragePersistentData.h"
#include "controls/ZQComboBox.h"
#include "controls/ZQHistoryEdit.h"
#include "design/ZQPackage.h"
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

// A storage that counts how often the history is read (the list of names, once per reload).
class TCountingStorage final : public IZQValueStorage, public IZQValueStorageDirectory
{
public:
    explicit TCountingStorage(TComPtr<IZQValueStorage> Inner) : FInner(std::move(Inner))
    {
        Supports(FInner.Get(), FDir);
    }
    virtual ~TCountingStorage() = default;
    int NameListings = 0;

    HRESULT QueryInterface(const TGUID& IID, void** Obj) override
    {
        if (IID == IZQValueStorage::IID || IID == IInterface::IID)
            *Obj = static_cast<IZQValueStorage*>(this);
        else if (IID == IZQValueStorageDirectory::IID)
            *Obj = static_cast<IZQValueStorageDirectory*>(this);
        else
            return E_NOINTERFACE;
        _AddRef();
        return S_OK;
    }
    int32_t _AddRef() override { return ++FRefs; }
    int32_t _Release() override
    {
        int32_t n = --FRefs;
        if (n == 0)
            delete this;
        return n;
    }
    String ReadString(const String& N, const String& D) override { return FInner->ReadString(N, D); }
    void WriteString(const String& N, const String& V) override { FInner->WriteString(N, V); }
    int32_t ReadInteger(const String& N, int32_t D) override { return FInner->ReadInteger(N, D); }
    bool ReadBoolean(const String& N, bool D) override { return FInner->ReadBoolean(N, D); }
    double ReadDouble(const String& N, double D) override { return FInner->ReadDouble(N, D); }
    void WriteInteger(const String& N, int32_t V) override { FInner->WriteInteger(N, V); }
    void WriteBoolean(const String& N, bool V) override { FInner->WriteBoolean(N, V); }
    void WriteDouble(const String& N, double V) override { FInner->WriteDouble(N, V); }
    bool ValueExists(const String& N) override { return FInner->ValueExists(N); }
    bool GetValueType(const String& N, TZQValueType& T) override { return FInner->GetValueType(N, T); }
    bool DeleteValue(const String& N) override { return FInner->DeleteValue(N); }
    bool KeyExists(const String& P) override { return FInner->KeyExists(P); }
    String GetCurrentPath() override { return FInner->GetCurrentPath(); }
    bool OpenKey(const String& P, bool C) override { return FDir->OpenKey(P, C); }
    void GetValueNames(std::vector<String>& Names) override
    {
        ++NameListings;
        FDir->GetValueNames(Names);
    }
    void GetSubKeyNames(std::vector<String>& Names) override { FDir->GetSubKeyNames(Names); }
    bool DeleteKey(const String& P) override { return FDir->DeleteKey(P); }

private:
    TComPtr<IZQValueStorage> FInner;
    TComPtr<IZQValueStorageDirectory> FDir;
    int32_t FRefs = 0;
};

void BM_HistoryTypeChar(benchmark::State& State)
{
    bool listOpen = State.range(0) != 0;
    TForm* form = NewForm();
    auto* counting = new TCountingStorage(ZQCreateMemoryStorage());
    TComPtr<IZQValueStorage> storage(counting);
    ZQOpenAbsoluteKey(storage.Get(), "HistoryLists\\Bench", true);
    for (int i = 0; i < 1000; ++i)
        storage->WriteString(Format("Entry%d", i), Format("entry text %04d", (i * 7919) % 1000));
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
        if (listOpen)
            edit->GetPopupWindow()->ShowList(edit->GetText());
        else
            edit->GetPopupWindow()->HideList(false);
        Pump();
        int before = counting->NameListings;
        State.ResumeTiming();
        TypeChar('5');
        State.PauseTiming();
        listings += counting->NameListings - before;
        ++typed;
        if (!edit->GetPopupWindow()->ListVisible())
            State.SkipWithError("the list did not open");
        State.ResumeTiming();
    }
    State.counters["reloads_per_char"] = typed ? double(listings) / double(typed) : 0;
    edit->GetPopupWindow()->HideList(false);
    delete form;
    Pump();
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
BENCHMARK(BM_HistoryTypeChar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

class TFigures : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> MsPerIter;
    void ReportRuns(const std::vector<Run>& Runs) override
    {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& r : Runs)
            if (!r.error_occurred)
                MsPerIter[r.benchmark_name()] =
                    r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMillisecond   ? 1.0
                                               : r.time_unit == benchmark::kMicrosecond ? 1e-3
                                                                                        : 1e-6);
    }
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    ZQResetWindowSystem();
    ZQInitApplication();
    ZQPackageLoad();
    {
        TFigures figures;
        benchmark::RunSpecifiedBenchmarks(&figures);
        auto ms = [&](const std::string& n) {
            return figures.MsPerIter.count(n) ? figures.MsPerIter[n] : 0.0;
        };
        auto ratio = [&](const char* What, const std::string& Small, const std::string& Big) {
            double s = ms(Small), b = ms(Big);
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
        double closed = ms("BM_HistoryTypeChar/0"), open = ms("BM_HistoryTypeChar/1");
        if (closed > 0 && open > 0)
            std::printf(
                "History edit with 1,000 stored entries, one typed character: %.3f ms opening the list, "
                "%.3f ms with the list open\n",
                closed, open);
    }
    for (auto& [key, setup] : GCombos)
        delete setup.Form;
    GCombos.clear();
    Pump();
    ZQPackageUnload();
    ZQDoneApplication();
    benchmark::Shutdown();
    return 0;
}
