// Painting a 1024 x 768 form of N framed edits in two layouts, into the form's own image (as the peer
// programs paint) and with the screen composed from it, and measuring text with a warm and a cold
// measurement cache. Prints the time per frame for each N, how it grows against N, and the cold/warm
// ratio of a measurement.
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "bench/BenchSupport.h"
#include "controls/ZQControls.h"
#include "platform/win/GdiSurface.h"
#include "platform/win/Windows.h"

namespace {
// Two layouts: a grid of edits that fills the form (more edits, smaller cells), and rows of
// 120 x 21 edits eight to a row, thirty rows deep and then over the first ones again, the layout
// the peer programs paint.
enum TLayout { lyGrid, lyRows };

TForm* MakeForm(int Count, TLayout Layout)
{
    auto* form = new TForm(Application);
    form->SetBounds(0, 0, 1024, 768);
    form->SetBorderStyle(bsNone);
    TRect client = form->GetClientRect();
    int columns = 1;
    while (columns * columns < Count)
        ++columns;
    int rows = (Count + columns - 1) / columns;
    int cw = client.Width() / columns, ch = client.Height() / rows;
    for (int i = 0; i < Count; ++i) {
        auto* e = new TZQEdit(form);
        e->SetAutoSize(false);
        e->SetParent(form);
        if (Layout == lyGrid) {
            e->SetBounds((i % columns) * cw + 1, (i / columns) * ch + 1, std::max(8, cw - 2),
                         std::max(8, ch - 2));
            e->SetText("Edit " + IntToStr(i));
        } else {
            e->SetBounds((i % 8) * 125 + 4, (i / 8) % 30 * 25 + 4, 120, 21);
            e->SetText("Edit number " + IntToStr(i));
        }
    }
    form->Show();
    Application->ProcessMessages();
    return form;
}

// A full frame: everything invalid and painted into the form's own image, as the peer programs
// paint into theirs; with Compose, the screen image is then composed from it as well, which the
// peers do not do (it is the window system putting the top-level windows on the screen).
void Frames(benchmark::State& State, TLayout Layout, bool Compose)
{
    int count = int(State.range(0));
    TForm* form = MakeForm(count, Layout);
    HWND h = form->GetHandle();
    for (auto _ : State) {
        RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        Application->ProcessMessages();
        if (Compose)
            benchmark::DoNotOptimize(ZQComposeScreen());
        else
            benchmark::DoNotOptimize(ZQWindowImage(h));
    }
    delete form;
    Application->ProcessMessages();
}

void BM_Paint(benchmark::State& State)
{
    Frames(State, lyGrid, false);
}

void BM_PaintRows(benchmark::State& State)
{
    Frames(State, lyRows, false);
}

void BM_PaintAndCompose(benchmark::State& State)
{
    Frames(State, lyGrid, true);
}

void BM_PaintAndComposeRows(benchmark::State& State)
{
    Frames(State, lyRows, true);
}

// The compose step of a frame alone: the screen image made from the form's image. A form over the
// whole screen is the screen (nothing is copied); one a pixel smaller on each side is copied in,
// and the desktop around it painted.
void BM_ComposeScreen(benchmark::State& State)
{
    bool whole = State.range(0) != 0;
    TForm* form = MakeForm(10, lyRows);
    if (!whole)
        form->SetBounds(1, 1, 1022, 766);
    Application->ProcessMessages();
    for (auto _ : State)
        benchmark::DoNotOptimize(ZQComposeScreen());
    delete form;
    Application->ProcessMessages();
}

void BM_MeasureText(benchmark::State& State)
{
    bool cold = State.range(0) != 0;
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    const char* text = "The quick brown fox jumps over the lazy dog";
    SIZE s;
    for (auto _ : State) {
        if (cold) {
            State.PauseTiming();
            ZQClearTextMeasureCache();
            State.ResumeTiming();
        }
        GetTextExtentPoint32(dc, text, int(std::strlen(text)), &s);
        benchmark::DoNotOptimize(s);
    }
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
}

BENCHMARK(BM_Paint)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintRows)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintAndCompose)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintAndComposeRows)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeScreen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// With --screenshots=DIR, the program writes the screen after one full frame of every form it
// measures to DIR (grid-10.png, rows-1000.png, ...) before it measures, to compare drawings.
bool WriteScreenshots(int argc, char** argv)
{
    const std::string flag = "--screenshots=";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.compare(0, flag.size(), flag) != 0)
            continue;
        std::string dir = a.substr(flag.size());
        for (TLayout layout : {lyGrid, lyRows})
            for (int n : {10, 100, 1000}) {
                TForm* form = MakeForm(n, layout);
                RedrawWindow(form->GetHandle(), nullptr, nullptr,
                             RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
                Application->ProcessMessages();
                std::string path =
                    dir + (layout == lyGrid ? "/grid-" : "/rows-") + std::to_string(n) + ".png";
                if (!ZQSaveScreenPng(path.c_str())) {
                    std::fprintf(stderr, "Could not write %s\n", path.c_str());
                    return false;
                }
                delete form;
                Application->ProcessMessages();
            }
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    TBenchProgram program;
    program.Prepare = [&] { return WriteScreenshots(argc, argv); };
    program.Report = [](const TBenchFigures& Figures) {
        struct TSeries
        {
            const char* Name;
            const char* Title; // as the comparison script reads it
        };
        for (TSeries series : {TSeries{"BM_Paint", "Painted frame (grid layout)"},
                               TSeries{"BM_PaintRows", "Painted frame (rows layout)"},
                               TSeries{"BM_PaintAndCompose", "Full frame (grid layout)"},
                               TSeries{"BM_PaintAndComposeRows", "Full frame (rows layout)"}}) {
            std::string name = series.Name;
            double f10 = Figures.Ms(name + "/10"), f100 = Figures.Ms(name + "/100"),
                   f1000 = Figures.Ms(name + "/1000");
            if (f10 > 0 && f100 > 0 && f1000 > 0) {
                std::printf("\n%s: 10 edits %.3f ms, 100 edits %.3f ms, 1000 edits %.3f ms\n", series.Title,
                            f10, f100, f1000);
                std::printf("Growth per 10x controls: 10->100 x%.2f, 100->1000 x%.2f (linear would be x10)\n",
                            f100 / f10, f1000 / f100);
            }
        }
        if (double compose = Figures.Ms("BM_ComposeScreen/1"); compose > 0)
            std::printf("Composing the 1024 x 768 screen alone: %.3f ms of every full frame\n", compose);
        if (double copied = Figures.Ms("BM_ComposeScreen/0"); copied > 0)
            std::printf("Composing the screen from a form not over all of it (copied): %.3f ms\n", copied);
        double warm = Figures.Us("BM_MeasureText/0"), cold = Figures.Us("BM_MeasureText/1");
        if (warm > 0 && cold > 0)
            std::printf("Text measurement: warm %.3f us, cold %.3f us, cold/warm x%.1f\n", warm, cold,
                        cold / warm);
    };
    return ZQBenchMain(argc, argv, program);
}
