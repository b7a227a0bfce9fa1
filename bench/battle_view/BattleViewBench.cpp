// The battle as the player sees it: the real client opened on a sample stage by its development start, fought on
// auto, on a manual clock that still draws every frame.
//   battle_view_frame: the frame's updates and the building of its draw list, through the null renderer (which
//     sorts and batches as the real one does), over the busiest ten seconds of the fight: median, 99th
//     percentile and draw calls.
//   battle_view_window: the same battle drawn at 1280x720 with the Standard graphics setting by Mesa's software
//     renderer: frames a second, and the peak resident memory of the whole client.
//   battle_view_battles: twenty battles in a row in one client, drawn as in the window, the resident memory after
//     each, and the peak.
// A peak is that of the whole process, so each of these runs in a process of its own (tools/bench.sh).
#include "battle/units/GameManager.h"
#include "battle/view/effects/BattleGraphicConfig.h"
#include "common/Figure.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "support/StageClient.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {
namespace {

// The sample fleet against a field kept full (five enemies from the start, each one replaced as it sinks): the
// busiest of the stages.
constexpr const char* kBusiestStage = "2";
constexpr int kFrameRate = 30;

struct FrameSample {
    double ms = 0;
    int drawCalls = 0;
    int items = 0;
};

/// What the client holds: the resident set once the heap has handed its free pages back to the system, so that
/// memory freed with a battle but kept by the allocator (or the driver's threads) does not count as kept by the
/// game.
double ResidentMegabytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The high-water mark of the resident set since the process began.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

/// The busiest stage in a client of its own, drawn every frame, in a window or through the null renderer.
class BattleView {
public:
    explicit BattleView(bool window) : stage(Options(window)) {}

    FrameSample Frame() {
        auto start = std::chrono::steady_clock::now();
        stage.GetHost().Step();
        std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        const FrameStats& stats = stage.GetHost().GetRenderer().LastFrame();
        return {spent.count(), stats.drawCalls, stats.items};
    }

    /// Steps until the battle has begun, then gives it the Standard graphics setting; false after a minute of
    /// frames without it.
    bool WaitForStart() {
        for (int i = 0; i < 60 * kFrameRate; ++i) {
            if (GameManager::Instance() && GameManager::IsStarted() && !GameManager::IsFinished()) {
                ApplyStandardGraphics();
                return true;
            }
            stage.GetHost().Step();
        }
        return false;
    }

    /// Up to `seconds` of the fight, frame by frame, ending early when the battle does.
    std::vector<FrameSample> Fight(double seconds) {
        std::vector<FrameSample> samples;
        int frames = static_cast<int>(seconds * kFrameRate);
        for (int i = 0; i < frames && !GameManager::IsFinished(); ++i) {
            samples.push_back(Frame());
        }
        return samples;
    }

private:
    static StageClient::Options Options(bool window) {
        StageClient::Options options;
        options.stage = kBusiestStage;
        options.frameRate = kFrameRate;
        options.drawEveryFrame = true;
        options.nullRenderer = !window;
        return options;
    }

    // The development start reads no player settings: the battle camera is given those of the Standard setting
    // (no bloom, no colour grading, 30 frames a second) as the settings screen would leave them.
    void ApplyStandardGraphics() {
        auto* config = stage.GetWorld().FindObjectOfType<BattleGraphicConfig>();
        if (!config) {
            return;
        }
        PlayerSettingPersistentData settings(stage.GetClient().DevicePreferences().plain);
        settings.battleGraphicMode(PlayerSettingPersistentData::eBattleGraphicMode::Standard);
        settings.battleHighFps = false;
        config->Apply(settings);
    }

    StageClient stage;
};

/// The ten seconds with the most drawn items.
std::vector<FrameSample> Busiest(const std::vector<FrameSample>& samples) {
    const size_t span = 10 * kFrameRate;
    if (samples.size() <= span) {
        return samples;
    }
    size_t best = 0;
    long sum = 0;
    long bestSum = -1;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i].items;
        if (i >= span) {
            sum -= samples[i - span].items;
        }
        if (i + 1 >= span && sum > bestSum) {
            bestSum = sum;
            best = i + 1 - span;
        }
    }
    return {samples.begin() + static_cast<long>(best), samples.begin() + static_cast<long>(best + span)};
}

double FramesPerSecond(const std::vector<FrameSample>& samples) {
    double total = 0;
    for (const FrameSample& sample : samples) {
        total += sample.ms;
    }
    return total > 0 ? 1000.0 * static_cast<double>(samples.size()) / total : 0;
}

void ReportFrames(benchmark::State& state, const std::vector<FrameSample>& samples) {
    std::vector<double> ms;
    int drawCalls = 0;
    int items = 0;
    for (const FrameSample& sample : samples) {
        ms.push_back(sample.ms);
        drawCalls = std::max(drawCalls, sample.drawCalls);
        items = std::max(items, sample.items);
    }
    double median = Percentile(ms, 0.5);
    double p99 = Percentile(ms, 0.99);
    Figure(state, "frame_median", median, "ms");
    Figure(state, "frame_p99", p99, "ms");
    Figure(state, "p99_over_median", median > 0 ? p99 / median : 0, "x");
    Figure(state, "draw_calls_max", drawCalls, "calls");
    Figure(state, "items_max", items, "items");
    Figure(state, "frames", static_cast<double>(samples.size()), "frames");
}

void FrameCost(benchmark::State& state) {
    for (auto _ : state) {
        BattleView view(false);
        if (!view.WaitForStart()) {
            state.SkipWithError("the battle did not start");
            return;
        }
        // A few seconds for the first shells and the pools to fill, then the fight.
        view.Fight(3);
        std::vector<FrameSample> fight = view.Fight(90);
        ReportFrames(state, Busiest(fight));
    }
}

// Figures of a window are those of Mesa's software renderer (tools/bench.sh asks for it); any other would
// measure another machine.
std::optional<std::string> NotSoftware() {
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::string renderer = name ? name : "no renderer";
    if (renderer.find("llvmpipe") != std::string::npos) {
        return std::nullopt;
    }
    return "drawn by " + renderer + ", not Mesa's software renderer (LIBGL_ALWAYS_SOFTWARE=1)";
}

void WindowFrameRate(benchmark::State& state) {
    for (auto _ : state) {
        BattleView view(true);
        if (auto error = NotSoftware()) {
            state.SkipWithError(error->c_str());
            return;
        }
        if (!view.WaitForStart()) {
            state.SkipWithError("the battle did not start");
            return;
        }
        view.Fight(3);
        std::vector<FrameSample> fight = view.Fight(40);
        ReportFrames(state, fight);
        Figure(state, "fps", FramesPerSecond(fight), "fps");
        Figure(state, "fps_busiest_10s", FramesPerSecond(Busiest(fight)), "fps");
        Figure(state, "rss_peak", PeakMegabytes(), "MB");
    }
}

void BattlesInARow(benchmark::State& state) {
    for (auto _ : state) {
        BattleView view(true);
        if (auto error = NotSoftware()) {
            state.SkipWithError(error->c_str());
            return;
        }
        std::vector<double> resident;
        for (int battle = 1; battle <= 20; ++battle) {
            if (!view.WaitForStart()) {
                state.SkipWithError("a battle did not start");
                return;
            }
            view.Fight(8);
            // Leaving the battle ends it at once; the development start then opens the stage again.
            GameManager::Finish(GameResult::Quit);
            for (int i = 0; i < 5 * kFrameRate && GameManager::Instance() && GameManager::IsStarted(); ++i) {
                view.Frame();
            }
            resident.push_back(ResidentMegabytes());
        }
        Figure(state, "rss_after_2nd", resident[1], "MB");
        Figure(state, "rss_after_20th", resident.back(), "MB");
        Figure(state, "rss_growth", 100.0 * (resident.back() - resident[1]) / resident[1], "percent");
        Figure(state, "rss_peak", PeakMegabytes(), "MB");
    }
}

} // namespace
} // namespace zorvan

BENCHMARK(zorvan::FrameCost)->Name("battle_view_frame")->Iterations(1);
BENCHMARK(zorvan::WindowFrameRate)->Name("battle_view_window")->Iterations(1);
BENCHMARK(zorvan::BattlesInARow)->Name("battle_view_battles")->Iterations(1);
