// A console reporter that keeps each benchmark's time per iteration, so that a cost can be given as
// a number of bare full-screen copies: a ratio that means the same on any machine.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> timePerIteration;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) timePerIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Prints "<what> = R bare full-screen copies (target: at most T)" when both benchmarks ran.
    void PrintRatio(const char* what, const std::string& name, const std::string& copyName,
                    double target) const {
        const auto cost = timePerIteration.find(name);
        const auto copy = timePerIteration.find(copyName);
        if (cost == timePerIteration.end() || copy == timePerIteration.end() || copy->second <= 0) return;
        std::printf("%s = %.2f bare full-screen copies (target: at most %g)\n", what,
                    cost->second / copy->second, target);
    }
};
