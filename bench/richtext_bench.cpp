// Reading and writing formatted text of 256 KiB and of 1 MiB: paragraphs of many short runs in
// changing fonts, sizes, effects and colours, with some text beyond ASCII. The program prints the
// throughput of each and the ratio of the 1 MiB time to the 256 KiB one (4 when linear).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "bench/BestTimes.h"
#include "platform/win/RichTextFormat.h"

namespace {

// A document whose formatted text is at least Bytes long.
TRichDocument MakeDocument(size_t Bytes)
{
    static const char* const faces[] = {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Liberation Sans"};
    static const char* const words[] = {
        "formatted ", "text ", "Gr\u00FC\u00DFe ", "na\u00EFve ", "10 \u20AC ", "{braces} ", "back\\slash ",
        "runs ",      "of ",   "\u4E2D\u6587 ",    "and ",        "tabs\t"};
    TRichDocument doc;
    // Writing the whole document to learn its size is slow, so the size is tested only when p is a
    // multiple of 50 other than 0. The document thus has a multiple of 50 paragraphs, at least 50,
    // and may run somewhat past Bytes.
    for (int p = 0; p % 50 != 0 || p == 0 || WriteRichText(doc).size() < Bytes; ++p) {
        TRichParagraph para;
        para.Format.Alignment = TRichAlignment(p % 4);
        para.Format.LeftIndentTwips = (p % 3) * 360;
        para.Format.Bullet = p % 5 == 0;
        for (int r = 0; r < 24; ++r) {
            // k numbers the runs through the whole document, so the patterns below carry on from
            // one paragraph to the next instead of starting again.
            const int k = p * 24 + r;
            TRichRun run;
            run.Format.FaceName = faces[k % 4];
            // Gives 160 to 400 twips in steps of 40, which is 8 to 20 points.
            run.Format.SizeTwips = 160 + (k % 7) * 40;
            // Turns a condition into an effect bit or 0, so that effects can combine: run 77 is
            // bold and italic, run 0 has all three.
            const auto when = [](bool On, uint32_t Effect) { return On ? Effect : 0u; };
            run.Format.Effects = when(k % 11 == 0, RICH_BOLD) | when(k % 7 == 0, RICH_ITALIC) |
                                 when(k % 13 == 0, RICH_UNDERLINE);
            if (k % 3 == 0) {
                run.Format.AutoColor = false;
                run.Format.Color = RGB(k % 256, (k * 7) % 256, (k * 13) % 256);
            }
            // One to four words, starting at word k and wrapping at the 12 entries of words. Run 3
            // takes entries 3 to 6, which include the braces and the backslash, characters that
            // are syntax in RTF.
            for (int w = 0; w < 1 + k % 4; ++w)
                run.Text += words[(k + w) % 12];
            para.Runs.push_back(std::move(run));
        }
        doc.Paragraphs.push_back(std::move(para));
    }
    return doc;
}

// main fills both maps before the benchmarks run. The benchmarks look sizes up with operator[],
// which would insert an empty entry for a size that main did not prepare.
std::map<int64_t, std::string> GFiles;       // formatted text by its size in KiB
std::map<int64_t, TRichDocument> GDocuments; // what it reads as

void BM_ReadRichText(benchmark::State& State)
{
    const std::string& file = GFiles[State.range(0)];
    for (auto _ : State) {
        // A new document for each iteration, so nothing from the last read is reused; making and
        // destroying it is part of the time.
        TRichDocument doc;
        std::string error;
        if (!ReadRichText(file, doc, error) ||
            doc.Paragraphs.size() != GDocuments[State.range(0)].Paragraphs.size())
            State.SkipWithError("the file did not read whole");
        benchmark::DoNotOptimize(doc);
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(file.size()));
}

void BM_WriteRichText(benchmark::State& State)
{
    const TRichDocument& doc = GDocuments[State.range(0)];
    for (auto _ : State) {
        std::string file = WriteRichText(doc);
        benchmark::DoNotOptimize(file);
    }
    // Uses the length of the text main wrote from this same document, so reading and writing are
    // rated against the same number of bytes.
    State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(GFiles[State.range(0)].size()));
}

// The arguments must be sizes main has prepared. They also end the names, such as
// BM_ReadRichText/256, under which main looks up the times.
BENCHMARK(BM_ReadRichText)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_WriteRichText)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (int64_t kib : {256, 1024}) {
        GDocuments[kib] = MakeDocument(size_t(kib) * 1024);
        GFiles[kib] = WriteRichText(GDocuments[kib]);
    }
    size_t runs = 0;
    for (const TRichParagraph& p : GDocuments[1024].Paragraphs)
        runs += p.Runs.size();
    std::printf("The large file: %zu bytes, %zu paragraphs, %zu runs\n", GFiles[1024].size(),
                GDocuments[1024].Paragraphs.size(), runs);

    TBestTimes figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    for (const char* what : {"ReadRichText", "WriteRichText"}) {
        const std::string name = std::string("BM_") + what;
        const double small = figures.MsPerIter[name + "/256"], big = figures.MsPerIter[name + "/1024"];
        // Both times must be above zero, since they are divisors below. Bytes / 1000 / ms gives
        // decimal MB/s: 1,048,576 bytes in 10 ms print as 105 MB/s.
        if (small > 0 && big > 0)
            std::printf("%s: 256 KiB %.2f ms, 1 MiB %.2f ms (%.0f MB/s), ratio x%.2f (linear: x4)\n", what,
                        small, big, double(GFiles[1024].size()) / 1e3 / big, big / small);
    }
    benchmark::Shutdown();
    return 0;
}
