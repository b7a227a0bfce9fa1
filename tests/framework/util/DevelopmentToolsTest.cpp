/*
 * Exercises the on-screen log, the camera and light controls, skins and clips, timers, font and
 * JSON output, texture scrolling, tracking start-up and touch gestures. Most tests build an object
 * in a test world, add one component, step frames or feed it input, and then read its public
 * state, the log lines or the files it wrote. The mouse, the game settings, the log listeners, the
 * timer file and the working directory belong to the whole process, so tests that touch them put
 * them back. Input must be given before the frame that is meant to see it.
 */
#include "core/AtomicFile.h"
#include "core/LogListeners.h"
#include "core/TempFolder.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/Mouse.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "framework/GameDefine.h"
#include "framework/WorldFixture.h"
#include "framework/util/Animate360.h"
#include "framework/util/BuildFontSource.h"
#include "framework/util/CameraCtrl.h"
#include "framework/util/GUIDrag.h"
#include "framework/util/ObjectSaver.h"
#include "framework/util/PartyLaunch.h"
#include "framework/util/ScaleTouchSender.h"
#include "framework/util/ScreenLogger.h"
#include "framework/util/SkeletonAnimController.h"
#include "framework/util/SkeletonTimer.h"

#include <gtest/gtest.h>

namespace zorvan {

struct SavedPoint {
    int x = 0;
    std::string label;
    // Generates the JSON conversions for the fields it names. A new field has to be listed here to
    // be saved, and reading throws when a listed key is absent.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(SavedPoint, x, label)
};

namespace {

struct DevelopmentTools : testing::WorldFixture {
    // The RectTransform is added and sized first, so the log column already has its area when the
    // logger arrives.
    ScreenLogger& Logger() {
        Object& column = world.CreateObject("Log");
        column.AddComponent<RectTransform>().sizeDelta = {1920, 1080};
        return column.AddComponent<ScreenLogger>();
    }
};

TEST_F(DevelopmentTools, TheScreenLogKeepsTheLatestAndPassesExpiredEntriesForGood) {
    ScreenLogger& logger = Logger();
    // One message more than the 200 entries kept, so exactly one is dropped.
    for (int i = 1; i <= 201; ++i) {
        logger.OnLogReceived("m" + std::to_string(i), LogLevel::Info);
    }
    ASSERT_EQ(logger.Entries().size(), 200u);
    EXPECT_EQ(logger.Entries().front().Message, "<2> m2") << "the 201st drops the first";
    EXPECT_EQ(logger.Entries().back().Message, "<201> m201");

    // Clear removes the entries but not the running number: the next message is number 202, and
    // "new" becomes 203.
    logger.Clear();
    logger.OnLogReceived("old", LogLevel::Warning);
    // A single frame of 11 seconds, which takes "old" past the 10 second limit.
    Frames(1, 11);
    logger.OnLogReceived("new", LogLevel::Error);
    std::vector<const ScreenLogger::Entry*> shown = logger.Visible();
    ASSERT_EQ(shown.size(), 1u) << "more than 10 s old is not shown";
    EXPECT_EQ(shown[0]->Message, "<203> new");
    // At 11 seconds "old" would fit the new limit, but it has already been passed over. So two of
    // the three entries are visible.
    logger.LogExpire = 100;
    logger.OnLogReceived("later", LogLevel::Info);
    EXPECT_EQ(logger.Visible().size(), 2u) << "a passed entry stays passed";
    EXPECT_EQ(logger.Entries().size(), 3u);

    // Messages logged anywhere arrive on the next frame, and the column shows them.
    Log::Info("from the log");
    Frames();
    EXPECT_EQ(logger.Entries().back().Message, "<205> from the log");

    // A mouse button going down writes one line of its severity; held on, it writes no more.
    Mouse::Instance().Press(MouseButton::Secondary);
    Mouse::Instance().Press(MouseButton::Middle);
    Frames();
    // Ends the moment of going down while both buttons stay held. Without it the next two frames
    // would see fresh presses; as it is, the total stays at 3 + 1 + 2 = 6 entries.
    Mouse::Instance().EndFrame();
    Frames(2);
    // The mouse is shared by the whole process, so the held buttons must not reach later tests.
    Mouse::Instance().Reset();
    ASSERT_EQ(logger.Entries().size(), 6u);
    EXPECT_EQ(logger.Entries().back().Message, "<207> This is an error message.");
    EXPECT_EQ(logger.Entries().back().Type, LogLevel::Error);
    EXPECT_EQ(std::prev(logger.Entries().end(), 2)->Message, "<206> This is a warning message.");
    // The error line was logged on purpose, so the count is cleared for the tests that follow.
    Log::ResetErrorCount();
}

TEST(GUIDrag, ADragIsHeldOnTheScreenAndIsNoClick) {
    // The arguments are x, y, width and height, so the press at (150, 120) falls inside.
    GUIDrag drag(100, 100, 200, 50);
    const glm::vec2 screen{1000, 600};
    using Kind = GUIDrag::Event::Kind;
    drag.OnGUI({Kind::MouseDown, {150, 120}}, screen);
    EXPECT_TRUE(drag.Pressing);
    EXPECT_TRUE(static_cast<bool>(drag)) << "a press alone is a click";
    // The pointer moved 1050 to the right, which would put the left edge at 1150. It is held at
    // 800, so that 800 + 200 meets the screen's width.
    drag.OnGUI({Kind::MouseDrag, {1200, 120}}, screen);
    EXPECT_FLOAT_EQ(drag.Rect.x + drag.Rect.width, 1000) << "the right edge stops at the screen's";
    // Both edges would become negative, so each axis is held at 0 on its own.
    drag.OnGUI({Kind::MouseDrag, {10, -50}}, screen);
    EXPECT_FLOAT_EQ(drag.Rect.x, 0);
    EXPECT_FLOAT_EQ(drag.Rect.y, 0);
    drag.OnGUI({Kind::MouseUp, {10, -50}}, screen);
    EXPECT_FALSE(drag.Pressing);
    EXPECT_FALSE(static_cast<bool>(drag)) << "a press that dragged is no click";
    // The rectangle now covers (0, 0) to (200, 50), so this point lies well outside it.
    drag.OnGUI({Kind::MouseDown, {900, 500}}, screen);
    EXPECT_FALSE(drag.Pressing) << "a press outside the rectangle";
}

TEST(ObjectSaver, WritesAndReadsBackAndAMissingFileIsNoObject) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "deep" / "point.json";
    // The folder "deep" is not made here, so saving has to create it. The label is not ASCII,
    // which also tests the text encoding on the way out and back.
    ObjectSaver::SaveToJsonFile(SavedPoint{7, "港"}, file, true);
    SavedPoint read = ObjectSaver::LoadFromJsonFile<SavedPoint>(file);
    EXPECT_EQ(read.x, 7);
    EXPECT_EQ(read.label, "港");
    // Starts with other values to show that a failed load resets the object to its defaults and
    // does not leave the old contents.
    SavedPoint missing{3, "x"};
    EXPECT_FALSE(ObjectSaver::TryLoadFromJsonFile(folder / "none.json", missing));
    EXPECT_EQ(missing.x, 0);
    EXPECT_TRUE(missing.label.empty());
}

TEST_F(DevelopmentTools, TheFontSetHoldsEachCharacterOnceInOrder) {
    testing::TempFolder folder;
    std::vector<std::string> lines;
    // The listener holds a reference to lines, so it must be removed before lines goes out of
    // scope.
    int listener = LogListeners::Add([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    auto& build = world.CreateObject("Font").AddComponent<BuildFontSource>();
    build.outputFolder = folder.path;
    // The two texts share a and b, and a is repeated in the first. Four characters remain, and the
    // closing log line counts this whole set, not the two characters of the second text.
    build.source = std::make_shared<TextAsset>(TextAsset{"source", "abca"});
    build.append = std::make_shared<TextAsset>(TextAsset{"append", "db"});
    build.Build();
    std::error_code error;
    // If the file cannot be read the result is "?", which fails the comparison and does not access
    // an empty optional.
    EXPECT_EQ(ReadFile(folder / "Output.txt", error).value_or("?"), "abcd");
    EXPECT_EQ(lines.back(), "Read append complete, source : 4 chars");

    lines.clear();
    // All characters are equal, so the numbers show that progress counts characters read, not
    // distinct ones. It is logged at each 100 and at the end, and the missing second text gives "0
    // / 0".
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
    // For each skin the first list holds the parts it takes away and the second the parts it puts
    // on.
    controller.ChangedSkin = {{"winter", {hat}, {cap}}, {"rain", {coat}, {cape}}};
    auto clip = std::make_shared<AnimClip>();
    clip->name = "attack";
    clip->length = 0.5f;
    controller.AnimationSets = {{"attack", clip, "hit", 0.2f, true}, {"idle", clip, "", 0, false}};
    // Init shows the normal parts and hides the replacements. The attack set is checked as not
    // complete here, so that the completion seen later must come from playing it.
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

    // The three plays follow one another without a frame between them. The attack must complete
    // although another play came after it, and a name without a set must do no harm.
    controller.Play("attack", false);
    controller.Play("idle", true);
    controller.Play("missing", false);
    // Long enough to pass the end of the 0.5 s clip.
    Frames(30);
    EXPECT_TRUE(controller.AnimationSets[0].isComplete);
    EXPECT_FALSE(controller.AnimationSets[1].isComplete) << "a looping play never completes";
}

TEST_F(DevelopmentTools, APlayChoosesWhetherASharedClipLoops) {
    std::vector<Diagnostic> errors;
    auto graph = AnimatorGraph::Read(R"(<AnimatorGraph name="baked">
  <Clip name="attack" length="0.5"><Curve property="position.x" keys="0,0; 0.5,1"/></Clip>
  <Layer><State name="idle"/><State name="attack" clip="attack"/></Layer>
</AnimatorGraph>)",
                                     "baked.animator", errors);
    // On failure the message carries the first reading error, if there is one.
    ASSERT_TRUE(graph) << (errors.empty() ? "" : errors[0].Text());
    Object& body = world.CreateObject("Body");
    auto& animator = body.AddComponent<Animator>();
    animator.graph = graph;
    auto& controller = body.AddComponent<SkeletonAnimController>();
    controller.BakeAnimator = Ref<Animator>(&animator);
    // Both sets name the graph's own clip, which its file says plays once.
    controller.AnimationSets = {{"attack", graph->clips[0], "", 0, false}, {"loop", graph->clips[0], "", 0, false}};
    controller.Play("loop", true);
    // The clip moves x from 0 to 1 in 0.5 s, so 0.25 s into the second pass x is 0.5. One frame
    // moves it by 0.0625, and the tolerance of 0.07 allows for about one frame of offset. The step
    // of 0.03125 is exact in binary, so the sum has no rounding error.
    Frames(24, 0.03125); // 0.75 s: half way through the second pass
    EXPECT_NEAR(body.transform.LocalPosition().x, 0.5f, 0.07f) << "played looping";
    EXPECT_FALSE(controller.AnimationSets[1].isComplete);
    // The same 0.75 s now runs past the end, and x must stay at 1.
    controller.Play("attack", false);
    Frames(24, 0.03125);
    EXPECT_FLOAT_EQ(body.transform.LocalPosition().x, 1.0f) << "played once, it holds its last keys";
    EXPECT_TRUE(controller.AnimationSets[0].isComplete);
    EXPECT_FALSE(graph->clips[0]->loop) << "the shared clip itself is left as it was";
}

TEST_F(DevelopmentTools, SkeletonTimersShareOneFileUntilTheLastIsGone) {
    testing::TempFolder folder;
    std::filesystem::path before = std::filesystem::current_path();
    // The timers write output.txt into the working directory, so the test moves into its own
    // folder. The directory is set for the whole process and is put back before the ASSERT on the
    // file, which could leave the test early.
    std::filesystem::current_path(folder.path);
    std::vector<SkeletonTimer*> timers;
    for (const char* name : {"0012", "0034", "0056"}) {
        timers.push_back(&world.CreateObject(name).AddComponent<SkeletonTimer>());
    }
    // The timers open and count the shared file in this frame.
    Frames();
    EXPECT_EQ(SkeletonTimer::fileCounter, 3);
    std::FILE* shared = SkeletonTimer::file;
    ASSERT_NE(shared, nullptr);
    for (SkeletonTimer* timer : timers) {
        // One sample here, eight in the loop and one from OnEvent make the ten that finish a
        // timer.
        timer->Sample(0.0495);
        for (int i = 0; i < 8; ++i) {
            timer->Sample(0.05);
        }
        timer->OnEvent();
        EXPECT_EQ(timer->count, 10);
        if (timer != timers.back()) {
            // The file must be the same one after each earlier timer has had a frame to finish.
            Frames();
            EXPECT_EQ(SkeletonTimer::file, shared) << "closed only with the last timer";
        }
    }
    Frames();
    EXPECT_EQ(SkeletonTimer::fileCounter, 0);
    EXPECT_EQ(SkeletonTimer::file, nullptr);
    std::error_code error;
    // Read after the file is closed, because buffered output may not have reached the disk before
    // then.
    std::optional<std::string> written = ReadFile(folder / "output.txt", error);
    std::filesystem::current_path(before);
    ASSERT_TRUE(written);
    // The tenth sample is the event's own interval since the last start, which is at time 0 here.
    EXPECT_EQ(written->substr(0, 3), "12\t");
    EXPECT_EQ(std::count(written->begin(), written->end(), '\n'), 3);
}

// The member initialisers already create objects in the world. That works because the world
// belongs to a base class, which is constructed first.
struct OrbitCamera : DevelopmentTools {
    Object& camera = world.CreateObject("Camera");
    Object& light = world.CreateObject("Light");
    SpriteRenderer& earth = world.CreateObject("Earth").AddComponent<SpriteRenderer>();
    SpriteRenderer& atmosphere = world.CreateObject("Atmosphere").AddComponent<SpriteRenderer>();
    CameraCtrl* control = nullptr;

    void SetUp() override {
        DevelopmentTools::SetUp();
        Mouse::Instance().Reset();
        // The camera is placed before the control is added, so the control begins with a distance
        // of 400 from the centre. The first wheel test counts on this.
        camera.transform.SetPosition({0, 0, -400});
        camera.AddComponent<Camera>().fieldOfView = 40;
        control = &camera.AddComponent<CameraCtrl>();
        control->light = Ref<Object>(&light);
        control->earthRenderer = Ref<WorldGraphic>(&earth);
        control->atmosphereRenderer = Ref<WorldGraphic>(&atmosphere);
        // Lets the control start before a test sends any input.
        Frames();
    }
    void TearDown() override {
        Mouse::Instance().Reset();
        DevelopmentTools::TearDown();
    }
    /// One frame with the mouse moved by `pixels` (y down) and the wheel turned by `wheel`.
    void Frame(glm::vec2 pixels, float wheel = 0) {
        // Movement and wheel are set before the frame and cleared by EndFrame after it, so the
        // input counts for one frame only.
        Mouse::Instance().Move(pixels);
        Mouse::Instance().Scroll(wheel);
        Frames();
        Mouse::Instance().EndFrame();
    }
    float DegreesFromFront() const {
        // Rounding can take the dot product of two unit vectors slightly beyond 1, where acos
        // gives NaN; the clamp prevents that.
        return glm::degrees(std::acos(std::clamp(glm::dot(camera.transform.Forward(), glm::vec3(0, 0, 1)), -1.f, 1.f)));
    }
};

TEST_F(OrbitCamera, TheWheelZoomsWithinItsRangeAndTheViewTurnsFasterFurtherOut) {
    EXPECT_NEAR(DegreesFromFront(), 0, 1e-3) << "it starts looking at the centre";
    EXPECT_NEAR(glm::distance(camera.transform.Position(), glm::vec3(0, 0, -400)), 0, 1e-3);
    // One step of the wheel multiplies the distance by 0.87, here from 400 to 348.
    Frame({}, 1);
    EXPECT_FLOAT_EQ(control->dist, 400 * 0.87f);
    // Five steps in all would give about 199.4, so the later ones press against the limit of 200.
    for (int i = 0; i < 20; ++i) {
        Frame({}, 1);
    }
    EXPECT_FLOAT_EQ(control->dist, 200) << "zooming in stops at the nearest distance";
    EXPECT_NEAR(glm::length(camera.transform.Position()), 200, 1e-2);
    EXPECT_FLOAT_EQ(control->RotationFactor(), 1.2f);

    Mouse::Instance().Press(MouseButton::Primary);
    // Ten pixels are one axis unit, so the turn in degrees equals the rotation factor, 1.2 at this
    // distance.
    Frame({10, 0}); // one axis unit to the right
    EXPECT_NEAR(DegreesFromFront(), 1.2f, 1e-2);
    Frame({});
    EXPECT_NEAR(DegreesFromFront(), 1.2f, 1e-2) << "no movement, no turn";
    Mouse::Instance().Release(MouseButton::Primary);

    for (int i = 0; i < 40; ++i) {
        Frame({}, -1);
    }
    EXPECT_FLOAT_EQ(control->dist, 5000) << "zooming out stops at the farthest distance";
    struct Case {
        float dist, factor;
    };
    // The values fit a rise of 0.012 for each unit of distance: 0.6 at 150 and 1.2 at 200. At 267
    // that would be 2.004, which is just over the upper limit of 2.
    for (const Case& c : std::vector<Case>{{200, 1.2f}, {150, 0.6f}, {267, 2}, {1000, 2}}) {
        // Set directly, which allows 150, a distance the wheel cannot reach.
        control->dist = c.dist;
        EXPECT_NEAR(control->RotationFactor(), c.factor, 1e-5) << c.dist;
    }
}

TEST_F(OrbitCamera, TheOtherButtonsTurnTheLightAndPanAndTheGlobeHearsTheLight) {
    Mouse::Instance().Press(MouseButton::Secondary);
    Frame({5, 0}); // half an axis unit: the light turns 1 degree about the vertical
    Mouse::Instance().Release(MouseButton::Secondary);
    // The globe gets the forward axis turned by the inverse of the light's rotation, so a turn of
    // the light by 1 degree moves this vector by -1 degree.
    const glm::vec3 expected =
        glm::inverse(glm::angleAxis(glm::radians(1.0f), glm::vec3(0, 1, 0))) * glm::vec3(0, 0, 1);
    for (SpriteRenderer* globe : {&earth, &atmosphere}) {
        // The fallback of 9 cannot pass for a direction, so a property that was not set fails the
        // checks. The w of 0 marks a direction and not a point.
        glm::vec4 direction = globe->GetMaterial().GetVector("_LightDir", glm::vec4(9));
        EXPECT_NEAR(glm::distance(glm::vec3(direction), expected), 0, 1e-5) << globe->GetObject().name;
        EXPECT_EQ(direction.w, 0);
    }
    // Draws for real, to see that the material which received the light is also the one handed to
    // the draw list.
    DrawList list;
    earth.Draw(list);
    ASSERT_FALSE(list.Items().empty());
    EXPECT_EQ(list.Items().back().material, earth.SharedMaterial()) << "the globe draws with the material it was given";

    Mouse::Instance().Press(MouseButton::Middle);
    Mouse::Instance().Press(MouseButton::Primary);
    // With both buttons held the primary one wins even without movement, so the pan target must
    // not change.
    Frame({0, 0});
    EXPECT_EQ(control->targetOffCenter, glm::vec2(0)) << "the primary button held without moving takes the turn";
    Mouse::Instance().Release(MouseButton::Primary);
    Frame({20, -10}); // (2, 1) axis units
    // Each axis unit moves the target by -10, so the camera goes against the drag. Mouse y points
    // down, which makes -10 pixels one unit up.
    EXPECT_EQ(control->targetOffCenter, glm::vec2(-20, -10));
    const glm::vec2 screen = Canvas::DefaultScreenSize();
    // The distance 400 and the tangent of half the 40 degree field of view scale the pan to the
    // size of the view. The factor 0.5625 is 9/16, so on a 16:9 screen the first part is 1; at
    // 1920 by 1080, k is about 0.054.
    const float k = screen.x * 0.5625f / screen.y * std::tan(glm::radians(20.0f)) * 400 / screen.y / 2.5f;
    EXPECT_NEAR(control->offCenter.x, -20 * k, 1e-4);
    EXPECT_NEAR(control->offCenter.y, -10 * k, 1e-4);
    // The view has not been turned, so its right and up axes are still the world's x and y.
    const glm::vec3 placed =
        glm::vec3(0, 0, -400) + glm::vec3(1, 0, 0) * control->offCenter.x + glm::vec3(0, 1, 0) * control->offCenter.y;
    EXPECT_NEAR(glm::distance(camera.transform.Position(), placed), 0, 1e-3) << "panned across the view";
}

TEST_F(DevelopmentTools, TexturesScrollByTheTimeSinceStartAndATenthOfTheirSpeeds) {
    Object& sea = world.CreateObject("Sea");
    WorldGraphic& graphic = sea.AddComponent<SpriteRenderer>();
    auto& scroll = sea.AddComponent<Animate360>();
    scroll.texture1Speed = {10, 0};
    scroll.texture2Speed = {0, 5};
    scroll.bumpMap1Speed = {1, 1};
    scroll.bumpMap2Speed = {-10, 0};
    scroll.distortSpeed = {2, 4};
    Frames(60);
    const float t = static_cast<float>(world.time.time);
    // Makes sure enough time has passed. Offsets are not wrapped into 0 to 1: near 2 s the first
    // texture should stand near 2, and _BumpMap2 near -2.
    ASSERT_GT(t, 1.9f);
    struct Case {
        const char* texture;
        glm::vec2 perSecond;
    };
    // Each rate is a tenth of the speed set above: 10 becomes 1 per second and -10 becomes -1.
    for (const Case& c : std::vector<Case>{{"_Texture1", {1, 0}},
                                           {"_Texture2", {0, 0.5f}},
                                           {"_BumpMap1", {0.1f, 0.1f}},
                                           {"_BumpMap2", {-1, 0}},
                                           {"_DistortionMap", {0.2f, 0.4f}}}) {
        glm::vec2 offset = graphic.GetMaterial().GetTextureOffset(c.texture);
        EXPECT_NEAR(offset.x, t * c.perSecond.x, 1e-4) << c.texture;
        EXPECT_NEAR(offset.y, t * c.perSecond.y, 1e-4) << c.texture;
    }
    // Without a graphic there is nothing to scroll: a warning, and nothing else.
    world.CreateObject("Bare").AddComponent<Animate360>();
    Frames();
}

TEST_F(DevelopmentTools, TrackingStartsOnlyWithAWholePairAndNeverLogsTheKey) {
    const std::string key = "5f0c8a3e91d24b7a8e6f1c2d3b4a5968";
    struct Case {
        std::string id, key;
        bool started;
    };
    // Only the first pair is whole. The others have an empty id, a letter in the id, a key one
    // character too long, an empty key, and a key of the right length with characters that are not
    // hexadecimal.
    std::vector<Case> cases{{"10001", key, true},        {"", key, false},     {"10001x", key, false},
                            {"10001", key + "0", false}, {"10001", "", false}, {"1", std::string(32, 'g'), false}};
    for (const Case& c : cases) {
        MemorySettings settings;
        settings.Set("AppIdentifier", "jp.zorvan.client");
        settings.Set("TrackingAppId", c.id);
        settings.Set("TrackingAppKey", c.key);
        // Configured before the component is added, since that is where it finds its id and key.
        GameDefine::Configure(settings);
        std::vector<std::string> lines;
        int listener = LogListeners::Add([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
        auto& launch = world.CreateObject("Tracking").AddComponent<PartyLaunch>();
        Frames();
        LogListeners::Remove(listener);
        EXPECT_EQ(launch.Started(), c.started) << c.id << " " << c.key;
        // Without any line the loop below would pass without checking anything.
        ASSERT_FALSE(lines.empty()) << "starting, or why not, is logged";
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find(key), std::string::npos) << line;
        }
    }
    // The settings are global, so the last pair must not stay for other tests.
    GameDefine::Configure(MemorySettings());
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
    // The drag must update the stored position although one finger makes no gesture: the distance
    // for the second finger is taken from (50, 50), not from where the first went down.
    sender.OnDrag(one);
    EXPECT_TRUE(lines.empty()) << "one finger is no gesture";
    PointerEvent two = event(2, {200, 100});
    sender.OnPointerDown(two);
    EXPECT_FLOAT_EQ(sender.cachedDistance, glm::distance(glm::vec2(50, 50), glm::vec2(200, 100)));
    // The distance grows from about 158 to 354, which logs "Zoom +++"; the next drag brings it
    // down to about 14 and logs "Zoom ---".
    two.position = {400, 100};
    sender.OnDrag(two);
    two.position = {60, 60};
    sender.OnDrag(two);
    EXPECT_EQ(lines, (std::vector<std::string>{"Zoom +++", "Zoom ---"}));
    PointerEvent three = event(3, {0, 0});
    sender.OnPointerDown(three);
    // Taken after the third finger is down, so the comparison covers the drag alone.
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
