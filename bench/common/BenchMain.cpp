// The main of every benchmark program: runs the registered benchmarks and prints each result as one line,
// "name value unit": the time per iteration in nanoseconds, or, for a benchmark that records figures of its own
// (common/Figure.h), those figures alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

class LineReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The name as registered, without the run settings (such as a fixed iteration count) that the
            // library appends.
            std::string benchmark = run.run_name.function_name;
            if (!run.run_name.args.empty()) {
                benchmark += "/" + run.run_name.args;
            }
            if (run.error_occurred) {
                std::printf("%s error %s\n", benchmark.c_str(), run.error_message.c_str());
                continue;
            }
            if (run.counters.empty()) {
                std::printf("%s %.3f ns\n", benchmark.c_str(), run.GetAdjustedRealTime());
            }
            for (const auto& [key, counter] : run.counters) {
                // A figure's key is its name and unit; a plain counter is a ratio.
                size_t space = key.find(' ');
                std::string name = key.substr(0, space);
                std::string unit = space == std::string::npos ? "x" : key.substr(space + 1);
                std::printf("%s/%s %.3f %s\n", benchmark.c_str(), name.c_str(), counter.value, unit.c_str());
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
