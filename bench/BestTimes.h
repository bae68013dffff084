// A console reporter that also keeps, for every benchmark, the best real time per iteration of
// its repetitions (in the benchmark's time unit): the machine is shared, and other work only ever
// adds time. The benchmark programs of this folder use TBenchFigures and ZQBenchMain of
// BenchSupport.h, which keep the same figures in milliseconds; this stays for programs that
// still print from MsPerIter.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"

class TBestTimes : public benchmark::ConsoleReporter
{
public:
    // Best time per benchmark name without its "/repeats:" suffix.
    std::map<std::string, double> MsPerIter;

    void ReportRuns(const std::vector<Run>& Runs) override
    {
        ConsoleReporter::ReportRuns(Runs);
        ZQForEachTimedRun(Runs, [&](const std::string& Name, const Run& R) {
            auto [it, fresh] = MsPerIter.emplace(Name, R.GetAdjustedRealTime());
            if (!fresh)
                it->second = std::min(it->second, R.GetAdjustedRealTime());
        });
    }
};
