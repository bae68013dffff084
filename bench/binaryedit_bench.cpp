// The binary editor on a 1 MiB and a 16 GiB file: open and paint the first screen, then Ctrl+End
// and paint the last one. The editor reads only what it shows, so time and resident memory should
// not grow with the file; the program prints both ratios, and how many bytes one paint reads
// compared with the visible lines' bytes. Last, one digit typed at the end of the 16 GiB file: the
// time with its repaint, and how much of the editor that repaint covers.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "base/ZQStreamAdapter.h"
#include "bench/BenchSupport.h"
#include "controls/ZQBinaryEdit.h"
#include "platform/win/Windows.h"

namespace {
constexpr int64_t MiB = int64_t(1) << 20;
constexpr int64_t GiB = int64_t(1) << 30;

std::string GDir;
std::map<int64_t, std::string> GFiles; // size -> file name
std::map<int64_t, long> GResidentKiB;  // size -> resident set after its runs
TZQBinaryEdit* GEditor = nullptr;

long ResidentKiB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

bool MakeFiles()
{
    char pattern[] = "/tmp/zq-binedit-bench-XXXXXX";
    if (!mkdtemp(pattern))
        return false;
    GDir = pattern;
    std::string small = GDir + "/one-mib.bin", big = GDir + "/sixteen-gib.bin";
    {
        std::ofstream out(small, std::ios::binary);
        for (int64_t i = 0; i < MiB; ++i)
            out.put(char(i * 31));
    }
    // Sparse: the file system stores only what is written, the first and the last 64 KiB, with the
    // same kind of bytes as the small file so that both paint the same variety of characters.
    int fd = ::open(big.c_str(), O_CREAT | O_RDWR | O_TRUNC, 0600);
    if (fd < 0 || ::ftruncate(fd, off_t(16 * GiB)) != 0)
        return false;
    std::string block(64 * 1024, '\0');
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = char(i * 31);
    bool ok = ::pwrite(fd, block.data(), block.size(), 0) == ssize_t(block.size()) &&
              ::pwrite(fd, block.data(), block.size(), off_t(16 * GiB - int64_t(block.size()))) ==
                  ssize_t(block.size());
    ::close(fd);
    GFiles[MiB] = small;
    GFiles[16 * GiB] = big;
    return ok;
}

void Key(WORD Vk, bool Down)
{
    ZQInputKey(Vk, Down);
    Application->ProcessMessages();
}

// Everything invalid is painted now.
void PaintNow()
{
    UpdateWindow(GEditor->GetHandle());
    Application->ProcessMessages();
}

void BM_OpenPaintEnd(benchmark::State& State)
{
    const std::string& file = GFiles[State.range(0)];
    for (auto _ : State) {
        GEditor->OpenFile(file, true);
        PaintNow();
        Key(VK_CONTROL, true);
        Key(VK_END, true);
        Key(VK_END, false);
        Key(VK_CONTROL, false);
        PaintNow();
        benchmark::DoNotOptimize(GEditor->GetCursorPosition());
    }
    if (GEditor->GetCursorPosition() != State.range(0) - 1)
        State.SkipWithError("Ctrl+End did not reach the last byte");
    GEditor->SetStream(nullptr);
    GResidentKiB[State.range(0)] = ResidentKiB();
}

BENCHMARK(BM_OpenPaintEnd)->Arg(MiB)->Arg(16 * GiB)->Unit(benchmark::kMicrosecond);

RECT GDigitUpdate{};         // what one typed digit left to repaint, client coordinates: the bounds
long GDigitUpdatePixels = 0; // and the pixels of the region

// One hexadecimal digit typed at the last byte of the 16 GiB file, and the repaint it causes.
void BM_TypeDigitAtEnd(benchmark::State& State)
{
    GEditor->OpenFile(GFiles[16 * GiB], false);
    GEditor->SetCursorPosition(GEditor->GetStreamSize() - 1);
    PaintNow();
    // What the editor has to repaint, seen when its paint message comes.
    HWND editor = GEditor->GetHandle();
    Application->OnMessage = [editor](MSG& Msg, bool&) {
        if (Msg.message != WM_PAINT || Msg.hwnd != editor)
            return;
        GetUpdateRect(editor, &GDigitUpdate, FALSE);
        HRGN rgn = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(editor, rgn, FALSE);
        GDigitUpdatePixels = 0;
        for (int y = GDigitUpdate.top; y < GDigitUpdate.bottom; ++y)
            for (int x = GDigitUpdate.left; x < GDigitUpdate.right; ++x)
                GDigitUpdatePixels += PtInRegion(rgn, x, y) ? 1 : 0;
        DeleteObject(rgn);
    };
    const char digits[] = "123456789"; // an odd cycle: every pair of digits changes the byte
    size_t next = 0;
    for (auto _ : State) {
        WORD vk = WORD(digits[next++ % 9]);
        Key(vk, true);
        Key(vk, false);
        PaintNow();
    }
    Application->OnMessage = nullptr;
    GEditor->SetStream(nullptr);
}

BENCHMARK(BM_TypeDigitAtEnd)->Unit(benchmark::kMicrosecond);

// A file stream adapter that counts the bytes read through it.
class TCountingAdapter : public TZQStreamAdapter
{
public:
    using TZQStreamAdapter::TZQStreamAdapter;
    HRESULT Read(void* Buffer, uint32_t Count, uint32_t* Done) override
    {
        uint32_t n = 0;
        HRESULT r = TZQStreamAdapter::Read(Buffer, Count, &n);
        BytesRead += n;
        ++Reads;
        if (Done)
            *Done = n;
        return r;
    }
    int64_t BytesRead = 0, Reads = 0;
};

// One paint of the last screen of the 16 GiB file through a counting stream.
void ReportBytesPerPaint()
{
    auto* counting =
        new TCountingAdapter(new TFileStream(GFiles[16 * GiB], fmOpenRead | fmShareDenyWrite), true, true);
    TComPtr<IStream> stream(counting);
    GEditor->SetStream(stream.Get());
    GEditor->SetCursorPosition(GEditor->GetStreamSize() - 1);
    PaintNow();
    counting->BytesRead = counting->Reads = 0;
    InvalidateRect(GEditor->GetHandle(), nullptr, FALSE);
    PaintNow();
    int64_t visible = int64_t(GEditor->GetVisibleLines()) * GEditor->GetBytesPerLine();
    std::printf("One paint of the last screen: %lld bytes in %lld reads; the visible lines hold %lld bytes "
                "(%d lines of %d)\n",
                (long long)counting->BytesRead, (long long)counting->Reads, (long long)visible,
                GEditor->GetVisibleLines(), GEditor->GetBytesPerLine());
    GEditor->SetStream(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    TForm* form = nullptr;
    long baseline = 0;
    TBenchProgram program;
    program.Prepare = [&] {
        if (!MakeFiles()) {
            std::fprintf(stderr, "Could not make the test files (a sparse 16 GiB file needs a file system "
                                 "that keeps holes)\n");
            return false;
        }
        form = new TForm(Application);
        form->SetBounds(0, 0, 640, 480);
        GEditor = new TZQBinaryEdit(form);
        GEditor->SetParent(form);
        GEditor->SetAlign(alClient);
        // A font of its own measures the character cells (an editor read from a form file does that
        // in Loaded).
        GEditor->GetFont()->SetName("DejaVu Sans Mono");
        GEditor->GetFont()->SetHeight(-13);
        form->Show();
        Application->ProcessMessages();
        GEditor->SetFocus();
        Application->ProcessMessages();
        baseline = ResidentKiB();
        return true;
    };
    program.Report = [&](const TBenchFigures& Figures) {
        double small = Figures.Us("BM_OpenPaintEnd/1048576"), big = Figures.Us("BM_OpenPaintEnd/17179869184");
        if (small > 0 && big > 0) {
            std::printf("\nOpen, paint, Ctrl+End, paint: 1 MiB %.1f us, 16 GiB %.1f us, time ratio 16 GiB/1 "
                        "MiB x%.2f\n",
                        small, big, big / small);
            long rs = GResidentKiB[MiB], rb = GResidentKiB[16 * GiB];
            std::printf(
                "Resident memory: before %ld KiB, after 1 MiB %ld KiB, after 16 GiB %ld KiB, ratio x%.3f "
                "(growth %+ld KiB and %+ld KiB)\n",
                baseline, rs, rb, rs > 0 ? double(rb) / double(rs) : 0.0, rs - baseline, rb - baseline);
        }
        if (double digit = Figures.Us("BM_TypeDigitAtEnd"); digit > 0) {
            TRect client = GEditor->GetClientRect();
            const RECT& u = GDigitUpdate;
            std::printf("One digit typed at the end of 16 GiB and painted: %.1f us; it left %ld of the %d x "
                        "%d client "
                        "pixels to repaint, within (%ld,%ld)-(%ld,%ld)\n",
                        digit, GDigitUpdatePixels, client.Width(), client.Height(), long(u.left), long(u.top),
                        long(u.right), long(u.bottom));
        }
        ReportBytesPerPaint();
    };
    program.Finish = [&] {
        delete form;
        std::error_code ec;
        if (!GDir.empty())
            std::filesystem::remove_all(GDir, ec);
    };
    return ZQBenchMain(argc, argv, program);
}
