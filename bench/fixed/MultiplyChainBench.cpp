// A dependent chain of multiplies, so that each one waits for the last: the latency a formula pays per product,
// in fixed point and in double precision. Nothing may sit inside the loops: a barrier there would cost more than
// the multiply it guards.
#include "common/Figure.h"
#include "core/FixedPoint.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace zorvan {
namespace {

constexpr int ChainLength = 4096;

// Factors come through volatile reads so that the chains cannot be folded at compile time.
volatile int64_t fixedFactorRaw = (int64_t{1} << 32) + 1;
volatile double doubleFactor = 1.0 + 0x1p-40;

FixedPoint FixedChain(FixedPoint x, FixedPoint factor) {
    for (int i = 0; i < ChainLength; ++i) {
        x = x * factor;
    }
    return x;
}

double DoubleChain(double x, double factor) {
    for (int i = 0; i < ChainLength; ++i) {
        x = x * factor;
    }
    return x;
}

// Time per chain of 4096 multiplies.
void FixedMultiply(benchmark::State& state) {
    FixedPoint factor = FixedPoint::FromRaw(fixedFactorRaw);
    FixedPoint x = FixedPoint::One;
    for (auto _ : state) {
        x = FixedChain(FixedPoint::One, factor);
    }
    benchmark::DoNotOptimize(x);
}

void DoubleMultiply(benchmark::State& state) {
    double factor = doubleFactor;
    double x = 1.0;
    for (auto _ : state) {
        x = DoubleChain(1.0, factor);
    }
    benchmark::DoNotOptimize(x);
}

// Both chains in turn, so that the ratio compares them under the same conditions.
void FixedOverDouble(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    FixedPoint fixedFactor = FixedPoint::FromRaw(fixedFactorRaw);
    double factor = doubleFactor;
    Clock::duration fixedTime{};
    Clock::duration doubleTime{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(FixedChain(FixedPoint::One, fixedFactor));
        Clock::time_point middle = Clock::now();
        benchmark::DoNotOptimize(DoubleChain(1.0, factor));
        Clock::time_point end = Clock::now();
        fixedTime += middle - start;
        doubleTime += end - middle;
    }
    Figure(state, "ratio", static_cast<double>(fixedTime.count()) / static_cast<double>(doubleTime.count()), "x");
}

} // namespace
} // namespace zorvan

BENCHMARK(zorvan::FixedMultiply)->Name("fixed_multiply_chain_4096");
BENCHMARK(zorvan::DoubleMultiply)->Name("double_multiply_chain_4096");
BENCHMARK(zorvan::FixedOverDouble)->Name("fixed_over_double_multiply");
