// The cost of one frame of a scrolling roster (the frame's updates, the virtual list's binding and the canvas
// drawing its labels), for a list of 2,000 rows and one of 50 scrolled the same way: a virtual list should cost
// nearly the same whatever its length.
#include "common/Figure.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ListView.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/text/TextContext.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace zorvan {
namespace {

TextContext& Text() {
    static NullRenderer renderer;
    static TextContext context(*FontSet::LoadDefault(), &renderer);
    return context;
}

// A 560 by 700 view of rows 112 high: a plate, a strip, and four labels filled from the row's index.
class Roster {
public:
    explicit Roster(int rows) {
        Text();
        Object& root = world.CreateObject("Canvas");
        root.AddComponent<Canvas>().SetScreenSize({1920, 1080});
        Object& view = root.CreateChild("List");
        view.AddComponent<RectTransform>().SetSizeDelta({560, 700});
        view.AddComponent<Image>();
        view.AddComponent<ClipRect>();
        scroll = &view.AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = &view.CreateChild("Content").AddComponent<RectTransform>();
        scroll->content = Ref<RectTransform>(content);
        list = &view.AddComponent<ListView>();
        list->itemSize = 112;
        list->spacing = 8;
        list->itemTemplate.factory = [](Object& parent) {
            Object& row = parent.CreateChild("Row");
            row.AddComponent<RectTransform>();
            row.AddComponent<Image>();
            row.CreateChild("Strip").AddComponent<Image>().Rect().SetSizeDelta({8, 80});
            for (const char* name : {"No", "Name", "Type", "Level"}) {
                Label& label = row.CreateChild(name).AddComponent<Label>();
                label.Rect().SetSizeDelta({200, 44});
                label.fontSize = 32;
            }
            return &row;
        };
        static const char* const names[] = {"白波", "朝霧", "蒼鷹", "紅潮", "黒凪", "翠汐", "銀月", "天風"};
        list->onUpdateHolder = [](ListHolder& holder) {
            int i = holder.itemIndex;
            Object& row = *holder.root;
            row.Find("No")->GetComponent<Label>()->text = "No." + std::to_string(10000 + i).substr(1);
            row.Find("Name")->GetComponent<Label>()->text = names[i % 8];
            row.Find("Type")->GetComponent<Label>()->text = i % 3 == 0 ? "駆逐艦" : "重巡洋艦";
            row.Find("Level")->GetComponent<Label>()->text = "Lv." + std::to_string(1 + i * 7 % 120);
        };
        list->ResetItems(rows);
        world.RunFrame();
    }

    // One frame: the content moves on by 37 units (within the range both lists have), then it is drawn.
    void Frame() {
        offset = offset + 37 >= 5000 ? 0 : offset + 37;
        scroll->SetContentAnchoredPosition({0, offset});
        world.RunFrame();
        draw.Clear();
        benchmark::DoNotOptimize(CanvasRenderer::Collect(world, draw));
    }

private:
    ManualClock clock;
    World world{clock};
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    ListView* list = nullptr;
    DrawList draw;
    float offset = 0;
};

void Scroll(benchmark::State& state, int rows) {
    Roster roster(rows);
    for (auto _ : state) {
        roster.Frame();
    }
}

void Scroll2000(benchmark::State& state) {
    Scroll(state, 2000);
}

void Scroll50(benchmark::State& state) {
    Scroll(state, 50);
}

// Frames of both lists in turn, so that the ratio compares them under the same conditions.
void LongOverShort(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Roster longList(2000);
    Roster shortList(50);
    Clock::duration longTime{};
    Clock::duration shortTime{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        longList.Frame();
        Clock::time_point middle = Clock::now();
        shortList.Frame();
        Clock::time_point end = Clock::now();
        longTime += middle - start;
        shortTime += end - middle;
    }
    Figure(state, "ratio", static_cast<double>(longTime.count()) / static_cast<double>(shortTime.count()), "x");
}

} // namespace
} // namespace zorvan

BENCHMARK(zorvan::Scroll2000)->Name("list_scroll_frame_2000_rows");
BENCHMARK(zorvan::Scroll50)->Name("list_scroll_frame_50_rows");
BENCHMARK(zorvan::LongOverShort)->Name("list_scroll_2000_over_50");
