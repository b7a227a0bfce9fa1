// The main of every benchmark program: runs the registered benchmarks and prints each result as one line,
// "name value unit", with the time per iteration in nanoseconds and any counters after it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

class LineReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::printf("%s error %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
                continue;
            }
            std::printf("%s %.3f ns\n", run.benchmark_name().c_str(), run.GetAdjustedRealTime());
            for (const auto& [name, counter] : run.counters) {
                std::printf("%s/%s %.3f %s\n", run.benchmark_name().c_str(), name.c_str(), counter.value,
                            (counter.flags & benchmark::Counter::kIsRate) ? "per_s" : "x");
            }
        }
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
