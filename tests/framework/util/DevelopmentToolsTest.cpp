#include "core/AtomicFile.h"
#include "core/LogListeners.h"
#include "core/TempFolder.h"
#include "engine/canvas/RectTransform.h"
#include "framework/WorldFixture.h"
#include "framework/util/BuildFontSource.h"
#include "framework/util/GUIDrag.h"
#include "framework/util/ObjectSaver.h"
#include "framework/util/ScaleTouchSender.h"
#include "framework/util/ScreenLogger.h"
#include "framework/util/SkeletonAnimController.h"
#include "framework/util/SkeletonTimer.h"

#include <gtest/gtest.h>

namespace zorvan {

struct SavedPoint {
    int x = 0;
    std::string label;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(SavedPoint, x, label)
};

namespace {

struct DevelopmentTools : testing::WorldFixture {
    ScreenLogger& Logger() {
        Object& column = world.CreateObject("Log");
        column.AddComponent<RectTransform>().sizeDelta = {1920, 1080};
        return column.AddComponent<ScreenLogger>();
    }
};

TEST_F(DevelopmentTools, TheScreenLogKeepsTheLatestAndPassesExpiredEntriesForGood) {
    ScreenLogger& logger = Logger();
    for (int i = 1; i <= 201; ++i) {
        logger.OnLogReceived("m" + std::to_string(i), LogLevel::Info);
    }
    ASSERT_EQ(logger.Entries().size(), 200u);
    EXPECT_EQ(logger.Entries().front().Message, "<2> m2") << "the 201st drops the first";
    EXPECT_EQ(logger.Entries().back().Message, "<201> m201");

    logger.Clear();
    logger.OnLogReceived("old", LogLevel::Warning);
    Frames(1, 11);
    logger.OnLogReceived("new", LogLevel::Error);
    std::vector<const ScreenLogger::Entry*> shown = logger.Visible();
    ASSERT_EQ(shown.size(), 1u) << "more than 10 s old is not shown";
    EXPECT_EQ(shown[0]->Message, "<203> new");
    logger.LogExpire = 100;
    logger.OnLogReceived("later", LogLevel::Info);
    EXPECT_EQ(logger.Visible().size(), 2u) << "a passed entry stays passed";
    EXPECT_EQ(logger.Entries().size(), 3u);

    // Messages logged anywhere arrive on the next frame, and the column shows them.
    Log::Info("from the log");
    Frames();
    EXPECT_EQ(logger.Entries().back().Message, "<205> from the log");
}

TEST(GUIDrag, ADragIsHeldOnTheScreenAndIsNoClick) {
    GUIDrag drag(100, 100, 200, 50);
    const glm::vec2 screen{1000, 600};
    using Kind = GUIDrag::Event::Kind;
    drag.OnGUI({Kind::MouseDown, {150, 120}}, screen);
    EXPECT_TRUE(drag.Pressing);
    EXPECT_TRUE(static_cast<bool>(drag)) << "a press alone is a click";
    drag.OnGUI({Kind::MouseDrag, {1200, 120}}, screen);
    EXPECT_FLOAT_EQ(drag.Rect.x + drag.Rect.width, 1000) << "the right edge stops at the screen's";
    drag.OnGUI({Kind::MouseDrag, {10, -50}}, screen);
    EXPECT_FLOAT_EQ(drag.Rect.x, 0);
    EXPECT_FLOAT_EQ(drag.Rect.y, 0);
    drag.OnGUI({Kind::MouseUp, {10, -50}}, screen);
    EXPECT_FALSE(drag.Pressing);
    EXPECT_FALSE(static_cast<bool>(drag)) << "a press that dragged is no click";
    drag.OnGUI({Kind::MouseDown, {900, 500}}, screen);
    EXPECT_FALSE(drag.Pressing) << "a press outside the rectangle";
}

TEST(ObjectSaver, WritesAndReadsBackAndAMissingFileIsNoObject) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "deep" / "point.json";
    ObjectSaver::SaveToJsonFile(SavedPoint{7, "港"}, file, true);
    SavedPoint read = ObjectSaver::LoadFromJsonFile<SavedPoint>(file);
    EXPECT_EQ(read.x, 7);
    EXPECT_EQ(read.label, "港");
    SavedPoint missing{3, "x"};
    EXPECT_FALSE(ObjectSaver::TryLoadFromJsonFile(folder / "none.json", missing));
    EXPECT_EQ(missing.x, 0);
    EXPECT_TRUE(missing.label.empty());
}

TEST_F(DevelopmentTools, TheFontSetHoldsEachCharacterOnceInOrder) {
    testing::TempFolder folder;
    std::vector<std::string> lines;
    int listener = LogListeners::Add([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    auto& build = world.CreateObject("Font").AddComponent<BuildFontSource>();
    build.outputFolder = folder.path;
    build.source = std::make_shared<TextAsset>(TextAsset{"source", "abca"});
    build.append = std::make_shared<TextAsset>(TextAsset{"append", "db"});
    build.Build();
    std::error_code error;
    EXPECT_EQ(ReadFile(folder / "Output.txt", error).value_or("?"), "abcd");
    EXPECT_EQ(lines.back(), "Read append complete, source : 4 chars");

    lines.clear();
    build.source = std::make_shared<TextAsset>(TextAsset{"source", std::string(250, 'x')});
    build.append = nullptr;
    build.Build();
    std::vector<std::string> progress;
    for (const std::string& line : lines) {
        if (line.starts_with("read : ")) {
            progress.push_back(line);
        }
    }
    EXPECT_EQ(progress, (std::vector<std::string>{"read : 100 / 250 ", "read : 200 / 250 ", "read : 250 / 250 ",
                                                  "read : 0 / 0 "}));
    LogListeners::Remove(listener);
}

TEST_F(DevelopmentTools, SkinsSwapPartsAndOnlyAPlayOnceCompletes) {
    Object& body = world.CreateObject("Body");
    auto part = [&](const char* name) { return Ref<Object>(&body.CreateChild(name)); };
    Ref<Object> hat = part("Hat"), coat = part("Coat"), cap = part("Cap"), cape = part("Cape");
    auto& controller = body.AddComponent<SkeletonAnimController>();
    controller.ChangedSkin = {{"winter", {hat}, {cap}}, {"rain", {coat}, {cape}}};
    auto clip = std::make_shared<AnimClip>();
    clip->name = "attack";
    clip->length = 0.5f;
    controller.AnimationSets = {{"attack", clip, "hit", 0.2f, true}, {"idle", clip, "", 0, false}};
    controller.Init();
    EXPECT_TRUE(hat->ActiveSelf());
    EXPECT_FALSE(cap->ActiveSelf());
    EXPECT_FALSE(cape->ActiveSelf());
    EXPECT_FALSE(controller.AnimationSets[0].isComplete);
    EXPECT_EQ(controller.GetSkinNames(), (std::vector<std::string>{"winter", "rain"}));

    controller.ChangeTargetSkin("snow");
    EXPECT_TRUE(hat->ActiveSelf()) << "an unknown skin changes nothing";
    EXPECT_FALSE(cap->ActiveSelf());
    controller.ChangeTargetSkin("winter");
    EXPECT_FALSE(hat->ActiveSelf());
    EXPECT_TRUE(cap->ActiveSelf());
    EXPECT_TRUE(coat->ActiveSelf()) << "the other skin stays as it was";

    controller.Play("attack", false);
    controller.Play("idle", true);
    controller.Play("missing", false);
    Frames(30);
    EXPECT_TRUE(controller.AnimationSets[0].isComplete);
    EXPECT_FALSE(controller.AnimationSets[1].isComplete) << "a looping play never completes";
}

TEST_F(DevelopmentTools, SkeletonTimersShareOneFileUntilTheLastIsGone) {
    testing::TempFolder folder;
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path);
    std::vector<SkeletonTimer*> timers;
    for (const char* name : {"0012", "0034", "0056"}) {
        timers.push_back(&world.CreateObject(name).AddComponent<SkeletonTimer>());
    }
    Frames();
    EXPECT_EQ(SkeletonTimer::fileCounter, 3);
    std::FILE* shared = SkeletonTimer::file;
    ASSERT_NE(shared, nullptr);
    for (SkeletonTimer* timer : timers) {
        timer->Sample(0.0495);
        for (int i = 0; i < 8; ++i) {
            timer->Sample(0.05);
        }
        timer->OnEvent();
        EXPECT_EQ(timer->count, 10);
        if (timer != timers.back()) {
            Frames();
            EXPECT_EQ(SkeletonTimer::file, shared) << "closed only with the last timer";
        }
    }
    Frames();
    EXPECT_EQ(SkeletonTimer::fileCounter, 0);
    EXPECT_EQ(SkeletonTimer::file, nullptr);
    std::error_code error;
    std::optional<std::string> written = ReadFile(folder / "output.txt", error);
    std::filesystem::current_path(before);
    ASSERT_TRUE(written);
    // The tenth sample is the event's own interval since the last start, which is at time 0 here.
    EXPECT_EQ(written->substr(0, 3), "12\t");
    EXPECT_EQ(std::count(written->begin(), written->end(), '\n'), 3);
}

TEST_F(DevelopmentTools, TwoFingersApartOrTogetherAndNoOtherCount) {
    std::vector<std::string> lines;
    int listener = LogListeners::Add([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    auto& sender = world.CreateObject("Pinch").AddComponent<ScaleTouchSender>();
    auto event = [](int id, glm::vec2 at) {
        PointerEvent pointer;
        pointer.pointerId = id;
        pointer.position = at;
        return pointer;
    };
    PointerEvent one = event(1, {100, 100});
    sender.OnPointerDown(one);
    one.position = {50, 50};
    sender.OnDrag(one);
    EXPECT_TRUE(lines.empty()) << "one finger is no gesture";
    PointerEvent two = event(2, {200, 100});
    sender.OnPointerDown(two);
    EXPECT_FLOAT_EQ(sender.cachedDistance, glm::distance(glm::vec2(50, 50), glm::vec2(200, 100)));
    two.position = {400, 100};
    sender.OnDrag(two);
    two.position = {60, 60};
    sender.OnDrag(two);
    EXPECT_EQ(lines, (std::vector<std::string>{"Zoom +++", "Zoom ---"}));
    PointerEvent three = event(3, {0, 0});
    sender.OnPointerDown(three);
    const float cached = sender.cachedDistance, current = sender.currentDistance;
    three.position = {10, 10};
    sender.OnDrag(three);
    EXPECT_EQ(lines.size(), 2u) << "three fingers log nothing";
    EXPECT_FLOAT_EQ(sender.cachedDistance, cached);
    EXPECT_FLOAT_EQ(sender.currentDistance, current);
    LogListeners::Remove(listener);
}

} // namespace
} // namespace zorvan
