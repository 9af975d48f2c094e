// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the benchmarks, then prints each figure as a ratio against its baseline, for every
// list from empty to full, and fails when a figure on the full list is over its limit.
#include "biglist.h"
#include "ratios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <utility>

namespace quorlyn::bench {

namespace {
// The vector is built on the first call, because addRatio runs from initializers of
// namespace-scope constants in other files, before main and in no fixed order between files. A
// plain global here might not be constructed yet.
std::vector<Ratio>& registry() {
    static std::vector<Ratio> r;
    return r;
}
} // namespace

void addRatio(Ratio r) {
    registry().push_back(std::move(r));
}
const std::vector<Ratio>& ratios() {
    return registry();
}

namespace {

// Keeps the time of every benchmark (the median when there are repetitions) as it reports it.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median") continue;
            const auto key = std::make_pair(run.run_name.function_name, run.run_name.args);
            if (!aggregate && medians_.count(key)) continue;
            if (aggregate) medians_.insert(key);
            nanos_[key] = run.GetAdjustedRealTime() * multiplier(run.time_unit);
            // A baseline timed beside the benchmark, in seconds per iteration.
            for (const auto& [counter, value] : run.counters)
                nanos_[{key.first + "." + counter, key.second}] = value.value * 1e9;
        }
    }
    const std::map<std::pair<std::string, std::string>, double>& nanos() const { return nanos_; }

  private:
    static double multiplier(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1;
        case benchmark::kMicrosecond:
            return 1e3;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kSecond:
            return 1e9;
        }
        return 1;
    }
    std::map<std::pair<std::string, std::string>, double> nanos_;
    std::set<std::pair<std::string, std::string>> medians_;
};

} // namespace
} // namespace quorlyn::bench

int main(int argc, char** argv) {
    using namespace quorlyn::bench;
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows. Exit code 2 keeps a bad argument apart
    // from 1, a figure over its limit.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool over = false;
    std::printf("\n%-22s %6s %14s %14s %7s %6s\n", "figure", "names", "program (us)",
                "baseline (us)", "ratio", "limit");
    for (const Ratio& r : ratios()) {
        for (std::int64_t names : kNamesFilled) {
            const std::string arg = std::to_string(names);
            const auto s = reporter.nanos().find({r.subject, arg});
            const auto b = reporter.nanos().find({r.baseline, arg});
            // A filter on the command line can leave either side unmeasured; that row is skipped
            // and cannot affect the exit code.
            if (s == reporter.nanos().end() || b == reporter.nanos().end()) continue;
            const double ratio = s->second / b->second;
            // A ratio of 3.2 against a limit of 3.0 fails at 100 names but is merely printed at
            // 50.
            const bool full = names == kNamesFilled.back() && r.limit > 0;
            std::printf("%-22s %6lld %14.1f %14.1f %7.2f %6s%s\n", r.figure.c_str(),
                        static_cast<long long>(names), s->second / 1e3, b->second / 1e3, ratio,
                        full ? (std::to_string(r.limit).substr(0, 3)).c_str() : "",
                        full && ratio > r.limit ? "  OVER" : "");
            if (full && ratio > r.limit) over = true;
        }
    }
    return over ? 1 : 0;
}
