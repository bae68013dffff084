// The package's tree view with 10,000 and 100,000 nodes, built as 10 children per node five
// levels deep (the shape of the Qt peer): build and show, expand all, StoreData into the JSON
// settings file (saved), and LoadData from it (read anew) into a fresh view, shown. Each step is
// timed over a few rounds (the best is kept) and the 100,000 / 10,000 ratio printed: linear
// work gives about 10.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "base/ZQFileStorage.h"
#include "bench/BenchSupport.h"
#include "cmmctrls/ZQCmmCtrls.h"
#include "platform/win/Windows.h"

namespace {
using TClock = std::chrono::steady_clock;

double Ms(TClock::time_point A, TClock::time_point B)
{
    return std::chrono::duration<double, std::milli>(B - A).count();
}

// Handles the waiting messages, paints among them, so that a step's painting falls inside its
// timing.
void Pump()
{
    Application->ProcessMessages();
}

// The form owns the view, so deleting the form in Round frees it. Both views of a round get the
// same place and size.
TZQTreeView* NewView(TForm* Form)
{
    auto* view = new TZQTreeView(Form);
    view->SetParent(Form);
    view->SetBounds(0, 0, 400, 600);
    return view;
}

// Adds nodes depth first until Count is reached. A full root holds 11,111 nodes with itself, so
// 10,000 nodes all lie under the first root, while 100,000 fill nine roots and leave the tenth
// without children.
void Fill(TTreeNodes* Items, int Count)
{
    int made = 0;
    std::function<void(TTreeNode*, int)> fill = [&](TTreeNode* Parent, int Depth) {
        for (int i = 0; i < 10 && made < Count; ++i) {
            TTreeNode* n = Items->AddChild(Parent, "Node " + std::to_string(made++));
            // Like the peer's items: a class and a caption to store, no images.
            n->SetImageIndex(-1);
            n->SetSelectedIndex(-1);
            if (Depth < 4)
                fill(n, Depth + 1);
        }
    };
    // One pass from the top makes at most 111,110 nodes, enough for both sizes used here; a larger
    // Count would go on with further roots.
    while (made < Count)
        fill(nullptr, 0);
}

struct TTimes
{
    // Start values above any real time, so the first measured figure replaces them in std::min.
    double Build = 1e30, Expand = 1e30, Store = 1e30, Load = 1e30;
};

void Round(int Count, TTimes& Best)
{
    std::string path =
        (std::filesystem::temp_directory_path() / ("zq-tree-bench-" + std::to_string(Count) + ".json"))
            .string();
    // A file kept from an earlier run must not be opened as the storage to write into.
    std::filesystem::remove(path);
    auto* form = new TForm(Application);
    form->SetBounds(0, 0, 420, 640);
    auto t0 = TClock::now();
    TZQTreeView* view = NewView(form);
    // Holds back the view's updates while the nodes are added; EndUpdate must follow before the
    // form is shown and painted.
    view->GetItems()->BeginUpdate();
    Fill(view->GetItems(), Count);
    view->GetItems()->EndUpdate();
    form->Show();
    Pump();
    auto t1 = TClock::now();
    view->FullExpand();
    Pump();
    auto t2 = TClock::now();
    bool storage = !std::getenv("ZQ_BENCH_NO_STORAGE");
    bool failed = false;
    // Failure in one step does not end the program: it is printed, loading is skipped if storing
    // failed, and the round's store and load times are not used.
    auto report = [&](const char* Step, const std::exception& E) {
        std::printf("  %d nodes: %s failed: %s\n", Count, Step, E.what());
        failed = true;
    };
    if (storage)
        try {
            // This pointer hides the bool of the same name inside the block. It is released at the
            // end of the try block, so its release counts towards the store time.
            TComPtr<IZQValueStorage> storage = ZQCreateFileStorage(path);
            ZQOpenAbsoluteKey(storage.Get(), "Bench\\Tree", true);
            view->StoreData(storage.Get());
            if (std::getenv("ZQ_BENCH_SPLIT"))
                std::printf("  StoreData alone %.0f ms\n", Ms(t2, TClock::now()));
            TComPtr<IZQFileStorage> file;
            if (Supports(storage.Get(), file))
                file->Save();
        } catch (const std::exception& E) {
            report("storing", E);
        }
    auto t3 = TClock::now();
    // Without storage nothing is loaded, so the count starts as Count and the check below stays
    // quiet.
    int loaded = storage ? 0 : Count;
    if (storage && !failed)
        try {
            TComPtr<IZQValueStorage> storage = ZQCreateFileStorage(path);
            ZQOpenAbsoluteKey(storage.Get(), "Bench\\Tree", false);
            // The first view still exists with all its nodes while the copy loads.
            TZQTreeView* copy = NewView(form);
            auto l0 = TClock::now();
            copy->LoadData(storage.Get());
            if (std::getenv("ZQ_BENCH_SPLIT"))
                std::printf("  reading the file %.0f ms, LoadData alone %.0f ms\n", Ms(t3, l0),
                            Ms(l0, TClock::now()));
            Pump();
            loaded = copy->GetItems()->GetCount();
        } catch (const std::exception& E) {
            report("loading", E);
            // The error is already printed; this keeps the count message from following it.
            loaded = Count;
        }
    auto t4 = TClock::now();
    if (loaded != Count)
        std::fprintf(stderr, "loaded %d of %d nodes\n", loaded, Count);
    // Frees both views, after t4 so that tearing them down is not timed.
    delete form;
    Pump();
    if (!std::getenv("ZQ_KEEP_BENCH_FILES"))
        std::filesystem::remove(path);
    // Each step keeps its own minimum, so the printed line may combine figures from different
    // rounds.
    Best.Build = std::min(Best.Build, Ms(t0, t1));
    Best.Expand = std::min(Best.Expand, Ms(t1, t2));
    if (!failed) {
        Best.Store = std::min(Best.Store, Ms(t2, t3));
        Best.Load = std::min(Best.Load, Ms(t3, t4));
    }
}
} // namespace

int main(int argc, char** argv)
{
    // Three rounds by default; an argument that is zero, negative or not a number gives one.
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    TBenchApplication app;
    TTimes small, large;
    for (int r = 0; r < rounds; ++r) {
        Round(10000, small);
        if (!std::getenv("ZQ_BENCH_SMALL_ONLY"))
            Round(100000, large);
    }
    auto line = [](int N, const TTimes& T) {
        std::printf("%6d nodes: build+show %.0f ms, expand all %.0f ms, store %.0f ms, load %.0f ms\n", N,
                    T.Build, T.Expand, T.Store, T.Load);
    };
    line(10000, small);
    line(100000, large);
    std::printf("100,000 / 10,000: build+show %.1fx, expand all %.1fx, store %.1fx, load %.1fx\n",
                large.Build / small.Build, large.Expand / small.Expand, large.Store / small.Store,
                large.Load / small.Load);
    return 0;
}
