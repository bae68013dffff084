// A console reporter that also keeps, for every benchmark, the best real time per iteration of
// its repetitions (in the benchmark's time unit): the machine is shared, and other work only ever
// adds time. Benchmarks print their ratios from these figures.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

class TBestTimes : public benchmark::ConsoleReporter
{
public:
    // Best time per benchmark name without its "/repeats:" suffix.
    std::map<std::string, double> MsPerIter;

    void ReportRuns(const std::vector<Run>& Runs) override
    {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& r : Runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration)
                continue;
            std::string name = r.benchmark_name();
            name = name.substr(0, name.find("/repeats:"));
            auto [it, fresh] = MsPerIter.emplace(name, r.GetAdjustedRealTime());
            if (!fresh)
                it->second = std::min(it->second, r.GetAdjustedRealTime());
        }
    }
};
