// Whole sample battles on auto without a window: a fleet of five against a field kept at five enemies. The figure
// that matters is how many times faster than real time the battle plays on one core.
#include "common/Figure.h"
#include "sample/BattleRun.h"

#include <benchmark/benchmark.h>

namespace zorvan {
namespace {

void PlayStage(benchmark::State& state, const char* stage) {
    ContentFolder content(ZORVAN_BATTLE_CONTENT);
    RunOptions options;
    options.stage = stage;
    int64_t frames = 0;
    double seconds = 0;
    int32_t seed = 1;
    for (auto _ : state) {
        options.seed = seed++;
        RunResult run = RunBattle(content, options);
        if (!run.ok) {
            state.SkipWithError("the battle did not end");
            return;
        }
        frames += run.frames;
        seconds += run.seconds;
    }
    // Each frame is a tenth of a second of battle.
    Figure(state, "x_realtime", seconds > 0 ? static_cast<double>(frames) / 10.0 / seconds : 0.0, "x");
    Figure(state, "frames_per_battle", static_cast<double>(frames) / static_cast<double>(state.iterations()), "frames");
}

void FullFleetAgainstFullField(benchmark::State& state) {
    PlayStage(state, "2");
}

void SampleStage(benchmark::State& state) {
    PlayStage(state, "1");
}

} // namespace
} // namespace zorvan

BENCHMARK(zorvan::FullFleetAgainstFullField)->Name("battle_full_fleet_full_field");
BENCHMARK(zorvan::SampleStage)->Name("battle_sample_stage");
