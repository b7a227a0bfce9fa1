#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace zorvan {

/// Records one figure of the running benchmark; the benchmarks' main prints it as "benchmark/name value unit".
inline void Figure(benchmark::State& state, const std::string& name, double value, const std::string& unit) {
    state.counters[name + " " + unit] = value;
}

} // namespace zorvan
