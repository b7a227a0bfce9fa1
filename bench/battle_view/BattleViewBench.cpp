// The battle as the player sees it: the real client opened on a sample stage by its development start, fought on
// auto, on a manual clock that still draws every frame.
//   battle_view_frame: the frame's updates and the building of its draw list, through the null renderer (which
//     sorts and batches as the real one does), over the busiest ten seconds of the fight: median, 99th
//     percentile and draw calls.
//   battle_view_window: the same battle drawn at 1280x720 with the Standard graphics setting by the real renderer
//     (on a machine without a graphics card, Mesa's software one): frames a second.
//   battle_view_battles: twenty battles in a row in one process, the resident memory after each, and the peak.
#include "app/Client.h"
#include "battle/units/GameManager.h"
#include "core/Log.h"
#include "engine/host/Host.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace zorvan {
namespace {

namespace fs = std::filesystem;

// The sample fleet against a field kept full (five enemies from the start, each one replaced as it sinks): the
// busiest of the stages.
constexpr const char* kBusiestStage = "2";
constexpr int kFrameRate = 30;

struct FrameSample {
    double ms = 0;
    int drawCalls = 0;
    int items = 0;
};

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

/// A client of its own, with a throwaway profile, on the development start of one stage.
class BattleView {
public:
    BattleView(const std::string& stage, bool window) {
        folder = fs::temp_directory_path() / ("zorvan-bench-view-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        std::ofstream(folder / "settings.xml") << R"(<?xml version="1.0"?>
<Settings>
  <Setting name="Environment" value="Develop" />
  <Setting name="ServerHost" value="127.0.0.1" />
  <Setting name="ReviewServerHost" value="127.0.0.1" />
  <Setting name="UseSSL" value="false" />
  <Setting name="AppIdentifier" value="jp.zorvan.navy" />
  <Setting name="AppVersion" value="1.0.0" />
  <Setting name="StoreUrl" value="http://127.0.0.1:9/store.html" />
  <Setting name="AmazonStoreUrl" value="http://127.0.0.1:9/store.html" />
  <Setting name="CdnNode0" value="http://127.0.0.1:9/cdn0" />
  <Setting name="CdnNode1" value="http://127.0.0.1:9/cdn1" />
  <Setting name="NoticeHost" value="http://127.0.0.1:9/notice" />
  <Setting name="RootCertificates" value="" />
  <Setting name="PersistentDataPath" value=")" + (folder / "data").string() +
                                                      R"(" />
</Settings>
)";
        ClientOptions options;
        options.settingsFile = folder / "settings.xml";
        options.profile = folder / "profile";
        options.headless = true;
        options.manualClock = true;
        options.drawEveryFrame = true;
        options.nullRenderer = !window;
        options.width = 1280;
        options.height = 720;
        options.battleStage = stage;
        client = std::make_unique<Client>(options);
        client->GetWorld().time.targetFrameRate = kFrameRate;
    }

    ~BattleView() {
        client.reset();
        std::error_code error;
        fs::remove_all(folder, error);
    }

    FrameSample Frame() {
        auto start = std::chrono::steady_clock::now();
        client->GetHost().Step();
        std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        const FrameStats& stats = client->GetHost().GetRenderer().LastFrame();
        return {spent.count(), stats.drawCalls, stats.items};
    }

    /// Steps until the battle has begun; false after a minute of frames without it.
    bool WaitForStart() {
        for (int i = 0; i < 60 * kFrameRate; ++i) {
            if (GameManager::Instance() && GameManager::IsStarted() && !GameManager::IsFinished()) {
                return true;
            }
            client->GetHost().Step();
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
    fs::path folder;
    std::unique_ptr<Client> client;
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
    state.counters["frame_ms_median"] = median;
    state.counters["frame_ms_p99"] = p99;
    state.counters["p99_over_median"] = median > 0 ? p99 / median : 0;
    state.counters["draw_calls_max"] = drawCalls;
    state.counters["items_max"] = items;
    state.counters["frames"] = static_cast<double>(samples.size());
}

void FrameCost(benchmark::State& state) {
    for (auto _ : state) {
        BattleView view(kBusiestStage, false);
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

void WindowFrameRate(benchmark::State& state) {
    for (auto _ : state) {
        BattleView view(kBusiestStage, true);
        if (!view.WaitForStart()) {
            state.SkipWithError("the battle did not start");
            return;
        }
        view.Fight(3);
        std::vector<FrameSample> fight = view.Fight(40);
        double total = 0;
        for (const FrameSample& sample : fight) {
            total += sample.ms;
        }
        ReportFrames(state, fight);
        state.counters["fps"] = total > 0 ? 1000.0 * static_cast<double>(fight.size()) / total : 0;
        state.counters["fps_busiest"] = [&] {
            double busy = 0;
            std::vector<FrameSample> busiest = Busiest(fight);
            for (const FrameSample& sample : busiest) {
                busy += sample.ms;
            }
            return busy > 0 ? 1000.0 * static_cast<double>(busiest.size()) / busy : 0.0;
        }();
    }
}

void BattlesInARow(benchmark::State& state) {
    for (auto _ : state) {
        BattleView view(kBusiestStage, false);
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
        state.counters["rss_mb_after_2nd"] = resident[1];
        state.counters["rss_mb_after_20th"] = resident.back();
        state.counters["rss_growth_percent"] = 100.0 * (resident.back() - resident[1]) / resident[1];
        state.counters["rss_mb_peak"] = PeakMegabytes();
    }
}

} // namespace
} // namespace zorvan

BENCHMARK(zorvan::FrameCost)->Name("battle_view_frame")->Iterations(1);
BENCHMARK(zorvan::WindowFrameRate)->Name("battle_view_window")->Iterations(1);
BENCHMARK(zorvan::BattlesInARow)->Name("battle_view_battles")->Iterations(1);
