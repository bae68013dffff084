// The settings file with one key of 10,000 and of 100,000 values: opening it (reading and
// building the tree) and saving it. Both should cost time in proportion to the number of values,
// so the program prints the ratio of the 100,000 figure to the 10,000 one (10 when linear).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

#include "base/ZQCommon.h"
#include "bench/BenchSupport.h"

namespace {

std::string GDir;

std::string FileFor(int64_t Count)
{
    return GDir + "/settings-" + std::to_string(Count) + ".json";
}

// One key holding Count string values, as a long history list would.
void MakeFile(int64_t Count)
{
    auto storage = ZQCreateFileStorage(FileFor(Count));
    ZQOpenKey(storage.Get(), "History", true);
    for (int64_t i = 0; i < Count; ++i)
        storage->WriteString("Entry" + std::to_string(i), "what the user typed, number " + std::to_string(i));
    TComPtr<IZQFileStorage> file;
    Supports(storage.Get(), file);
    file->Save();
}

void BM_Load(benchmark::State& State)
{
    const std::string file = FileFor(State.range(0));
    for (auto _ : State) {
        auto storage = ZQCreateFileStorage(file);
        benchmark::DoNotOptimize(storage.Get());
    }
    auto storage = ZQCreateFileStorage(file);
    std::vector<String> names;
    ZQOpenKey(storage.Get(), "History", false);
    ZQReadValueNames(storage.Get(), names);
    if (int64_t(names.size()) != State.range(0))
        State.SkipWithError("the file did not read back whole");
}

void BM_Save(benchmark::State& State)
{
    auto storage = ZQCreateFileStorage(FileFor(State.range(0)));
    TComPtr<IZQFileStorage> file;
    Supports(storage.Get(), file);
    ZQOpenKey(storage.Get(), "History", false);
    int32_t n = 0;
    for (auto _ : State) {
        storage->WriteInteger("Entry0", ++n); // a change, so that there is something to save
        file->Save();
    }
}

BENCHMARK(BM_Load)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Save)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);

// One load and nothing else, for counting instructions under callgrind, which no other load on the
// machine changes:
//   valgrind --tool=callgrind --toggle-collect='*LoadOnce*' build/bench/storage_bench --load-once=100000
[[gnu::noinline]] void LoadOnce(const std::string& File)
{
    auto storage = ZQCreateFileStorage(File);
    benchmark::DoNotOptimize(storage.Get());
}

} // namespace

int main(int argc, char** argv)
{
    TBenchProgram program;
    program.WithApplication = false;
    program.Prepare = [] {
        char pattern[] = "/tmp/zq-storage-bench-XXXXXX";
        if (!::mkdtemp(pattern)) {
            std::fprintf(stderr, "Could not make a scratch folder\n");
            return false;
        }
        GDir = pattern;
        MakeFile(10000);
        MakeFile(100000);
        return true;
    };
    program.Report = [](const TBenchFigures& Figures) {
        for (const char* what : {"BM_Load", "BM_Save"}) {
            double small = Figures.Ms(std::string(what) + "/10000"),
                   big = Figures.Ms(std::string(what) + "/100000");
            if (small > 0 && big > 0)
                std::printf("%s: 10,000 values %.2f ms, 100,000 values %.2f ms, ratio x%.2f (linear: x10)\n",
                            what + 3, small, big, big / small);
        }
    };
    program.Finish = [] {
        std::error_code ec;
        if (!GDir.empty())
            std::filesystem::remove_all(GDir, ec);
    };
    program.OnceOption = "load-once";
    program.Once = [](long long Count) {
        char pattern[] = "/tmp/zq-storage-bench-XXXXXX";
        if (!::mkdtemp(pattern))
            return;
        GDir = pattern;
        MakeFile(Count);
        LoadOnce(FileFor(Count));
        std::error_code ec;
        std::filesystem::remove_all(GDir, ec);
    };
    return ZQBenchMain(argc, argv, program);
}
