// What the benchmark programs share: the application started around the run, and the measured
// times by benchmark name, for the ratios and scaling figures each program prints after the table.
//
//   int main(int argc, char** argv)
//   {
//       TBenchProgram p;
//       p.Report = [](const TBenchFigures& F) { std::printf("... %.3f ms\n", F.Ms("BM_Foo/10")); };
//       return ZQBenchMain(argc, argv, p);
//   }
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "design/ZQPackage.h"
#include "platform/vcl/Application.h"
#include "platform/win/Windows.h"

// Calls Visit(Name, Run) for every run of Runs that measured iterations (no aggregate, no error),
// with the benchmark's name without its "/repeats:N".
template <class F> void ZQForEachTimedRun(const std::vector<benchmark::BenchmarkReporter::Run>& Runs, F Visit)
{
    for (const auto& r : Runs) {
        if (r.error_occurred || r.run_type != benchmark::BenchmarkReporter::Run::RT_Iteration)
            continue;
        std::string name = r.benchmark_name();
        Visit(name.substr(0, name.find("/repeats:")), r);
    }
}

// The time per iteration of every benchmark that ran, printed as the library prints it and kept in
// milliseconds. A benchmark repeated (Repetitions) keeps its best run: on a shared machine other
// work only ever adds time.
class TBenchFigures : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& Runs) override
    {
        ConsoleReporter::ReportRuns(Runs);
        ZQForEachTimedRun(Runs, [&](const std::string& Name, const Run& R) {
            double ms = R.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                        benchmark::GetTimeUnitMultiplier(R.time_unit);
            auto [it, fresh] = FMs.emplace(Name, ms);
            if (!fresh)
                it->second = std::min(it->second, ms);
        });
    }
    // Milliseconds per iteration of the benchmark Name ("BM_Foo/10"); 0 when it did not run.
    double Ms(const std::string& Name) const
    {
        auto it = FMs.find(Name);
        return it == FMs.end() ? 0.0 : it->second;
    }
    double Us(const std::string& Name) const { return Ms(Name) * 1e3; }
    double Ns(const std::string& Name) const { return Ms(Name) * 1e6; }

private:
    std::map<std::string, double> FMs;
};

// Prints Format, which takes the two times and then their ratio Big / Small (three doubles), when
// both benchmarks ran: "...: 1,000 items %.2f ms, 10,000 items %.2f ms, ratio x%.2f (linear: x10)\n".
inline void ZQPrintRatio(const char* Format, double Small, double Big)
{
    if (Small > 0 && Big > 0)
        std::printf(Format, Small, Big, Big / Small);
}

// A fresh window system with the application and the package loaded, for the life of the object.
class TBenchApplication
{
public:
    TBenchApplication()
    {
        ZQResetWindowSystem();
        ZQInitApplication();
        ZQPackageLoad();
    }
    ~TBenchApplication()
    {
        Application->ProcessMessages();
        ZQPackageUnload();
        ZQDoneApplication();
    }
    TBenchApplication(const TBenchApplication&) = delete;
    TBenchApplication& operator=(const TBenchApplication&) = delete;
};

struct TBenchProgram
{
    bool WithApplication = true;
    // Before the benchmarks run (with the application started); false ends the program with 1.
    std::function<bool()> Prepare;
    // After they ran: the figures the program prints besides the library's table.
    std::function<void(const TBenchFigures&)> Report;
    // After the report, while the application still runs: frees what Prepare made.
    std::function<void()> Finish;
    // "--NAME=N" as the only argument runs Once(N) instead of the benchmarks: one run alone, for
    // counting instructions under callgrind.
    std::string OnceOption;
    std::function<void(long long)> Once;
};

// The N of "--NAME=N" when Arg is that option, else -1.
inline long long ZQBenchOnceCount(const std::string& Option, const char* Arg)
{
    std::string prefix = "--" + Option + "=";
    if (Option.empty() || std::string(Arg).rfind(prefix, 0) != 0)
        return -1;
    return std::atoll(Arg + prefix.size());
}

// The main function of a benchmark program: reads the benchmark library's flags, runs the
// benchmarks given on the command line (all by default) and reports. Answers the exit code.
inline int ZQBenchMain(int argc, char** argv, const TBenchProgram& Program)
{
    benchmark::Initialize(&argc, argv);
    int result = 0;
    {
        std::unique_ptr<TBenchApplication> app;
        if (Program.WithApplication)
            app = std::make_unique<TBenchApplication>();
        long long once = argc == 2 ? ZQBenchOnceCount(Program.OnceOption, argv[1]) : -1;
        if (once >= 0 && Program.Once) {
            Program.Once(once);
        } else if (!Program.Prepare || Program.Prepare()) {
            TBenchFigures figures;
            benchmark::RunSpecifiedBenchmarks(&figures);
            if (Program.Report)
                Program.Report(figures);
        } else {
            result = 1;
        }
        if (Program.Finish)
            Program.Finish();
    }
    benchmark::Shutdown();
    return result;
}
