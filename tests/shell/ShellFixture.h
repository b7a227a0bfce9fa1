/*
 * Runs the shell in a test world with a recorded base UI: small in-memory templates supply the
 * scenes and screens, and time passes only when a test runs frames. SetUp fills process-wide slots
 * (template library, asset sources, error presenter, preferences) with things the fixture
 * provides, and TearDown empties them before the fixture's members are destroyed. A test can call
 * EnterGame, then Change, and read the outcome from the static tallies of TestScreen or the call
 * list of FakeBaseUI. The manager helpers need the root to have created its managers, so EnterGame
 * runs frames before it uses them.
 */
#pragma once

#include "core/Log.h"
#include "core/Rx.h"
#include "core/TempFolder.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/StateTypes.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "framework/InitPhase.h"
#include "framework/RecordingPresenter.h"
#include "framework/rpc/ErrorPresenter.h"
#include "platform/Preferences.h"
#include "shell/DevicePreferences.h"
#include "shell/GameTemplates.h"
#include "shell/KerzoRoot.h"
#include "shell/SceneBase.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "shell/ScreenBase.h"
#include "shell/ShellTypes.h"
#include "ui/BaseUIBridge.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zorvan::testing {

/// A screen that counts what the bases call and can be told to fail a load task.
class TestScreen : public ScreenBase {
public:
    // One tally per screen id, not per object, so a screen that is built twice adds to the same
    // numbers.
    struct Counts {
        int built = 0;
        int loadTasks = 0;
        int finished = 0;
        int ended = 0;
        int inAnimations = 0;
    };
    // Static, so the numbers can still be read after the screen is destroyed; SetUp clears them
    // because they would otherwise carry over into the next test.
    static inline std::map<ScreenDefine::eScreenId, Counts> counts;
    // Holds names as EnumToString gives them for the screen ids, not template paths.
    static inline std::set<std::string> failingTasks;
    /// How many frames a load task takes (0: done at once).
    static inline int taskFrames = 0;

    static void Reflect(TypeBuilder<TestScreen>& type) { type.Base<ScreenBase>(); }

    // Counted before the base runs, under _screenId, so the id has to be set by the time this is
    // called.
    void InitScreen() override {
        ++counts[_screenId].built;
        ScreenBase::InitScreen();
    }

protected:
    // A failing task wins over a slow one: with the screen in failingTasks, taskFrames is not
    // looked at. With neither set, nothing is added to loadList here.
    void AddLoadTask() override {
        ++counts[_screenId].loadTasks;
        if (failingTasks.count(EnumToString(_screenId))) {
            loadList.AddObservable(Rx::Throw<Signal>(std::runtime_error("the test breaks it")));
        } else if (taskFrames > 0) {
            loadList.AddObservable(Rx::TimerFrame(taskFrames));
        }
    }
    // This hook and the two below only count and do not call the base versions.
    void OnFinishLoadProcess() override { ++counts[_screenId].finished; }
    void EndScreenProccess() override { ++counts[_screenId].ended; }
    void OnFinishInAnimation() override { ++counts[_screenId].inAnimations; }
};

/// The base UI layer as a recorder: what navigation asked of it, with fades that end at once.
class FakeBaseUI : public Component, public BaseUIBridge {
public:
    // Kept in call order and not cleared by the fixture, so a test interested in one step has to
    // clear it before that step.
    std::vector<std::string> calls;
    // A test sets these three flags to pretend that a popup is open; the Close methods below read
    // and reset them.
    bool itemDetailOpen = false;
    bool rootPopupOpen = false;
    bool tutorialPagesOpen = false;
    // The latest handler given to SetBackPanel, kept so that a test can press "back" by calling
    // it.
    std::function<void()> backPanel;

    static void Reflect(TypeBuilder<FakeBaseUI>& type) {}

    Observable<Signal> InitializeAndLoadAtlas() override {
        calls.push_back("Initialize");
        return Rx::ReturnSignal();
    }
    void ShowLoadingPlate() override { calls.push_back("LoadingPlate"); }
    void ShowResourcesBar(bool show) override { calls.push_back(std::string("ResourcesBar ") + (show ? "on" : "off")); }
    void ShowBottomUIFrame(bool show) override { calls.push_back(std::string("BottomFrame ") + (show ? "on" : "off")); }
    void ShowLevelFrame(bool show) override { calls.push_back(std::string("LevelFrame ") + (show ? "on" : "off")); }
    void ShowBackPanel(bool show) override { calls.push_back(std::string("BackPanel ") + (show ? "on" : "off")); }
    void PlayBackPanelAnimation(bool forward, std::function<void()> onFinish) override {
        calls.push_back(std::string("BackPanelAnimation ") + (forward ? "in" : "out"));
        // The callback may be empty here, while FadeIn and FadeOut call theirs unchecked and so
        // need a real one. All three run it before returning, so whatever the caller chains on
        // happens within the same call.
        if (onFinish) {
            onFinish();
        }
    }
    void SetBackPanel(std::function<void()> onBack, const std::string& name, const std::string&) override {
        backPanel = std::move(onBack);
        calls.push_back("SetBackPanel " + name);
    }
    void SetScreenTutorial(const std::vector<std::shared_ptr<const SpriteAsset>>& images) override {
        calls.push_back("Tutorial " + std::to_string(images.size()));
    }
    void FadeIn(std::function<void()> onFinish) override {
        calls.push_back("FadeIn");
        onFinish();
    }
    void FadeOut(std::function<void()> onFinish) override {
        calls.push_back("FadeOut");
        onFinish();
    }
    void UseUICamera(Canvas&) override { calls.push_back("UICamera"); }
    // Returns whether the popup was open and marks it closed in one step: with the flag set, the
    // first call gives true and the second false.
    bool CloseItemDetailPopup() override { return std::exchange(itemDetailOpen, false); }
    bool CloseRootPopup() override { return std::exchange(rootPopupOpen, false); }
    bool CloseScreenTutorialPopup() override { return std::exchange(tutorialPagesOpen, false); }

    // Compares whole entries, so "BackPanel" alone does not match "BackPanel on".
    bool Saw(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

protected:
    void Awake() override { BaseUIBridge::Set(this); }
    void OnDestroy() override {
        // If another base UI has taken the slot in the meantime, destroying this one must not
        // empty it.
        if (BaseUIBridge::Current() == this) {
            BaseUIBridge::Set(nullptr);
        }
    }
};

/// A world on a manual clock with the shell's scenes, a screen for each of a few rows of the screen table, and a
/// presenter that records the error popups. Screen templates are looked up in the template library by their path.
struct ShellFixture : ::testing::Test {
    using Id = ScreenDefine::eScreenId;

    // Declared first so that it is destroyed last, after the preferences that were opened on its
    // folders.
    TempFolder device;
    std::unique_ptr<Preferences> preferences;
    // Has to stay above world, which is constructed from it; members are initialised in the order
    // of declaration.
    ManualClock clock;
    World world{clock};
    TemplateLibrary templates{TypeRegistry::Instance()};
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    // Paths added here are reported as missing even though the library has them, which lets a test
    // take away a single screen.
    std::set<std::string> missingTemplates;

    // A screen's template name is the very path the template source is asked for, so a
    // "Screens/..." name must match that path exactly. The empty "Manager" template fills the
    // manager roles these tests need no behaviour from. "Battle" carries a root of its own with a
    // _nextScreenId, so that scene can be started directly, without passing through "_game".
    static constexpr const char* Templates = R"(<Templates>
  <Template name="_boot"><Object name="Boot"><BootScene/></Object></Template>
  <Template name="_splash"><Object name="Splash">
    <Canvas/><SplashScene image="Picture"/>
    <Object name="Picture"><Image/></Object>
  </Object></Template>
  <Template name="_blank"><Object name="Blank"><BlankScene/></Object></Template>
  <Template name="_game"><Object name="KerzoRoot">
    <KerzoRoot _sceneManagerTemplate="SceneManager" _debugManagerTemplate="Manager" _audioManagerTemplate="Manager"
               _dataManagerTemplate="DataManager" _errorManagerTemplate="Manager" _iapControllerTemplate="Manager"/>
  </Object></Template>
  <Template name="DataManager"><Object name="DataManager">
    <WorkDataManager/><TempDataManager/><PersistentDataManager/>
  </Object></Template>
  <Template name="SceneManager"><Object name="SceneManager"><SceneManager/></Object></Template>
  <Template name="Manager"><Object name="Manager"/></Template>
  <Template name="Main"><Object name="MainScene"><MainScene/></Object></Template>
  <Template name="MaintenanceRoom"><Object name="MaintenanceRoom"><MainScene/></Object></Template>
  <Template name="BaseUI"><Object name="BaseUI"><FakeBaseUI/></Object></Template>
  <Template name="Screens/Main/Port"><Object name="Port"><TestScreen/></Object></Template>
  <Template name="Screens/Main/BattleResult"><Object name="BattleResult"><TestScreen/></Object></Template>
  <Template name="Screens/MaintenanceRoom/ShipList"><Object name="ShipList"><TestScreen/></Object></Template>
  <Template name="Screens/MaintenanceRoom/ShipDetail"><Object name="ShipDetail"><TestScreen/></Object></Template>
  <Template name="Screens/MaintenanceRoom/EquipmentList"><Object name="EquipmentList"><TestScreen/></Object></Template>
  <Template name="Story"><Object name="StoryScene"><MainScene/></Object></Template>
  <Template name="Battle"><Object name="BattleScene"><MainScene/>
    <Object name="KerzoRoot"><KerzoRoot _sceneManagerTemplate="SceneManager" _dataManagerTemplate="DataManager"
                                        _nextScreenId="1"/></Object>
  </Object></Template>
  <Template name="Screens/Battle/Battle"><Object name="Battle"><TestScreen/></Object></Template>
  <Template name="WorldMap"><Object name="WorldMapScene"><MainScene/></Object></Template>
  <Template name="Screens/Story/StoryScreen"><Object name="Story"><TestScreen/></Object></Template>
  <Template name="Screens/WorldMap/Operation"><Object name="Operation"><TestScreen/></Object></Template>
  <Template name="Screens/WorldMap/EventOperation"><Object name="EventOperation"><TestScreen/></Object></Template>
  <Template name="Screens/MaintenanceRoom/Formation"><Object name="Formation"><Canvas renderMode="Camera"/><TestScreen/></Object></Template>
  <Template name="ResearchCenter"><Object name="ResearchCenterScene"><MainScene/></Object></Template>
  <Template name="Map"><Object name="MapScene"><MainScene/></Object></Template>
  <Template name="Screens/ResearchCenter/ShipGacha"><Object name="ShipGacha"><TestScreen/></Object></Template>
  <Template name="Screens/ResearchCenter/EquipmentGacha"><Object name="EquipmentGacha"><TestScreen/></Object></Template>
  <Template name="Screens/WorldMap/OperationMenu"><Object name="OperationMenu"><TestScreen/></Object></Template>
  <Template name="Screens/Map/Map"><Object name="MapScreen"><TestScreen/></Object></Template>
</Templates>)";

    void SetUp() override {
        // TearDown expects a count of zero, so errors left by an earlier test must not be charged
        // to this one.
        Log::ResetErrorCount();
        Keyboard::Instance().Reset();
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterCanvasTypes(registry);
        RegisterShellTypes(registry);
        RegisterStateTypes(registry);
        // The registry is shared by the whole process while SetUp runs for each test, so the two
        // test types are registered only the first time. Both are registered together, so finding
        // one is enough.
        if (!registry.Find<TestScreen>()) {
            registry.Register<TestScreen>("TestScreen");
            registry.Register<FakeBaseUI>("FakeBaseUI");
        }
        TestScreen::counts.clear();
        TestScreen::failingTasks.clear();
        TestScreen::taskFrames = 0;
        // The templates must be read before the scenes are registered from them. A failed ASSERT
        // leaves SetUp at once; GoogleTest then skips the test body but still runs TearDown.
        ASSERT_TRUE(templates.AddText(Templates, "ShellFixture.xml"));
        GameTemplates::Set(&templates);
        GameTemplates::RegisterScenes(world, templates);
        ScreenAssets::SetTemplateSource([this](const std::string& path) {
            // A missing template is delivered as a null asset, not as an error in the stream. An
            // asset that is found points into this fixture's library, so it must not be used after
            // the fixture is gone.
            if (!templates.Has(path) || missingTemplates.count(path)) {
                return Rx::Return(std::shared_ptr<TemplateAsset>());
            }
            return Rx::Return(std::make_shared<TemplateAsset>(TemplateAsset{path, &templates}));
        });
        ScreenAssets::SetTutorialSource([](const std::string& path) {
            // Every request for tutorial pages fails, so a test that wants pages has to set its
            // own source after SetUp.
            return Rx::Throw<std::shared_ptr<ScreenTutorialImageScript>>(std::runtime_error("no pages: " + path));
        });
        ErrorPresenter::Set(presenter);
        // The phase is process-wide too, and a previous test may have left it further on.
        InitPhase::Set(eInitPhase::Phase0);
        PlatformFolders folders{device / "data", device / "state", device / "cache", device / "config"};
        std::error_code made;
        ASSERT_TRUE(folders.Create(made));
        // The fixture owns the preferences and the slot gets a bare pointer, which is why TearDown
        // clears it.
        preferences = std::make_unique<Preferences>(Preferences::Open(folders));
        DevicePreferences::Set(preferences.get());
    }

    void TearDown() override {
        // A test that provokes errors has to call TakeErrors before it ends. EXPECT rather than
        // ASSERT lets the slots below be emptied even when this fails.
        EXPECT_EQ(Log::ErrorCount(), 0) << "errors were logged";
        ErrorPresenter::Set(nullptr);
        ScreenAssets::SetTemplateSource({});
        ScreenAssets::SetTutorialSource({});
        GameTemplates::Set(nullptr);
        DevicePreferences::Set(nullptr);
    }

    /// Each frame moves the manual clock on by a thirtieth of a second, as the loop paces itself.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.RunFrame();
        }
    }
    // Adding 0.5 rounds to the nearest frame: 1.9 seconds gives 57 frames even if the product
    // falls just short of 57.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 30 + 0.5)); }

    /// Runs frames until the scene `name` is active; false when it never comes.
    bool FramesUntilScene(const std::string& name, int limit = 200) {
        // The name is checked before each frame, so a scene that is already active costs none. The
        // default limit of 200 frames is about 6.7 seconds.
        for (int i = 0; i < limit && SceneName() != name; ++i) {
            Frames();
        }
        return SceneName() == name;
    }

    std::string SceneName() const { return world.ActiveScene() ? world.ActiveScene()->Name() : std::string(); }
    // The instance is dereferenced unchecked, so the root must have created the scene manager
    // first; the same holds for Temp and Work.
    SceneManager& Manager() { return *SceneManager::instance(); }
    // Null when no base UI is set, or when the current one is not the recorder.
    FakeBaseUI* BaseUI() { return dynamic_cast<FakeBaseUI*>(BaseUIBridge::Current()); }
    // Looking up an id that was not counted adds a tally of zeros, so a test can expect 0 for a
    // screen that was not built.
    TestScreen::Counts& Of(Id id) { return TestScreen::counts[id]; }

    /// Loads the game scene, lets the root start up, and enters the game at `first` as the title would, with the
    /// first-play tutorial in `phase` (finished unless given).
    void EnterGame(Id first = Id::Port, eTutorialPhase phase = eTutorialPhase::End) {
        world.LoadScene("_game");
        // The scene manager appears in the fifth frame after the scene is loaded; the sixth is a
        // margin.
        Frames(6);
        // A failure here ends only this helper, not the test that called it.
        ASSERT_NE(SceneManager::instance(), nullptr);
        // Set before Initialize, so that the manager starts with the wanted tutorial phase already
        // in place.
        PersistentDataManager::instance()->tutorialPersistentData->currentPhase = phase;
        // As the title does after login.
        WorkDataManager::instance()->Initialize();
        Manager().Initialize(first);
        Frames(4);
    }
    TempDataManager& Temp() { return *TempDataManager::instance(); }
    WorkDataManager& Work() { return *WorkDataManager::instance(); }
    /// Changes screen and runs frames until the change is over.
    void Change(Id id, bool reload = false, bool back = false) {
        Manager().ChangeScreen(id, reload, back);
        Settle();
    }
    void Settle() {
        // Waits at most 20 frames and gives up without failing, so a test should still check which
        // screen it ended on. One further frame is run in either case.
        for (int i = 0; i < 20 && Manager().isChangeScreenProcessing; ++i) {
            Frames();
        }
        Frames();
    }
    /// Errors the test caused on purpose; they are counted and forgotten.
    int TakeErrors() {
        int errors = Log::ErrorCount();
        // The reset is what lets the check in TearDown pass afterwards.
        Log::ResetErrorCount();
        return errors;
    }
};

} // namespace zorvan::testing
