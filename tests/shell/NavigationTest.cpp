#include "ShellFixture.h"

namespace zorvan::testing {
namespace {

struct NavigationTest : ShellFixture {
    void PressBack() {
        Keyboard::Instance().Press(Key::Escape);
        Frames();
        Keyboard::Instance().Release(Key::Escape);
        Keyboard::Instance().EndFrame();
        Settle();
    }
    std::vector<Id> Stack() { return Manager().screenStack; }
};

TEST_F(NavigationTest, TheFirstScreenWaitsForTheFinalPhaseAndLoadsOnce) {
    world.LoadScene("_game");
    Frames(6);
    world.LoadScene("Main");
    Frames(3);
    EXPECT_EQ(Of(Id::Port).built, 0) << "the scene root waits for the phase Final";
    PersistentDataManager::instance()->tutorialPersistentData->currentPhase = eTutorialPhase::End;
    Manager().Initialize(Id::Port);
    Frames(3);
    EXPECT_EQ(KerzoRoot::Phase(), eInitPhase::Final);
    EXPECT_EQ(SceneName(), "Main") << "already in the scene of the first screen: no pass through the blank scene";
    EXPECT_EQ(Of(Id::Port).built, 1);
    EXPECT_EQ(Of(Id::Port).finished, 1);
    EXPECT_FALSE(Manager().isChangeScreenProcessing);
    ASSERT_NE(BaseUI(), nullptr) << "the base UI layer was built from its template";
    EXPECT_TRUE(BaseUI()->Saw("Initialize"));
    EXPECT_TRUE(SceneManager::IsInteractable());
}

TEST_F(NavigationTest, ScreensOfOneSceneAreBuiltOnceAndShownAgain) {
    EnterGame(Id::ShipList);
    ASSERT_EQ(SceneName(), "MaintenanceRoom");
    Change(Id::EquipmentList);
    Change(Id::ShipList);
    Change(Id::EquipmentList);
    EXPECT_EQ(Of(Id::ShipList).built, 1);
    EXPECT_EQ(Of(Id::ShipList).loadTasks, 1) << "a cached screen skips its load tasks";
    EXPECT_EQ(Of(Id::ShipList).finished, 2) << "and builds its view again";
    EXPECT_EQ(Of(Id::ShipList).ended, 2);
    EXPECT_EQ(Of(Id::ShipList).inAnimations, 2);
    EXPECT_EQ(Of(Id::EquipmentList).built, 1);

    Change(Id::EquipmentList);
    EXPECT_EQ(Of(Id::EquipmentList).finished, 2) << "a change to the shown screen does nothing";
    EXPECT_EQ(Stack(), (std::vector<Id>{Id::ShipList, Id::EquipmentList, Id::ShipList}));
    Change(Id::EquipmentList, true);
    EXPECT_EQ(Of(Id::EquipmentList).built, 2) << "a reload builds the screen anew";
    EXPECT_EQ(Of(Id::EquipmentList).loadTasks, 2);
    EXPECT_FALSE(Manager().isChangeScreenProcessing);
}

TEST_F(NavigationTest, BackKeyWalksTheStackToThePortAndStopsThere) {
    EnterGame(Id::Port);
    Change(Id::ShipList);
    Change(Id::EquipmentList);
    EXPECT_EQ(Stack(), (std::vector<Id>{Id::Port, Id::ShipList}));
    PressBack();
    EXPECT_EQ(Manager().currentScreenId, Id::ShipList);
    EXPECT_EQ(Stack(), std::vector<Id>{Id::Port}) << "a back-key change pushes nothing";
    PressBack();
    EXPECT_EQ(Manager().currentScreenId, Id::Port);
    EXPECT_TRUE(Stack().empty());
    int portBuilt = Of(Id::Port).built;
    PressBack();
    EXPECT_EQ(Manager().currentScreenId, Id::Port);
    EXPECT_EQ(Of(Id::Port).built, portBuilt) << "back on the port with an empty stack does nothing";

    Change(Id::ShipList);
    Manager().screenStack.clear();
    PressBack();
    EXPECT_EQ(Manager().currentScreenId, Id::Port) << "an empty stack leads to the port";
}

TEST_F(NavigationTest, ThePortIsAlwaysRebuiltAndClearsTheStack) {
    EnterGame(Id::BattleResult);
    Manager().screenStack = {Id::ShipList, Id::Map};
    Change(Id::Port);
    EXPECT_TRUE(Stack().empty());
    int built = Of(Id::Port).built;
    Change(Id::BattleResult);
    Change(Id::Port);
    EXPECT_EQ(Of(Id::Port).built, built + 1) << "the home port is rebuilt within its scene";
}

TEST_F(NavigationTest, CrossingScenesPlaysOutFadesAndPassesThroughBlank) {
    EnterGame(Id::Port);
    FakeBaseUI& ui = *BaseUI();
    ui.calls.clear();
    Manager().ChangeScreen(Id::ShipList, false, false);
    EXPECT_TRUE(Manager().isChangeScreenProcessing);
    EXPECT_FALSE(SceneManager::IsInteractable()) << "input waits while the screen changes";
    std::vector<std::string> scenes;
    for (int i = 0; i < 10; ++i) {
        Frames();
        if (scenes.empty() || scenes.back() != SceneName()) {
            scenes.push_back(SceneName());
        }
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"_blank", "MaintenanceRoom"}));
    EXPECT_EQ(Manager().currentScreenId, Id::ShipList);
    EXPECT_EQ(Of(Id::Port).ended, 1);
    EXPECT_FALSE(Manager().isChangeScreenProcessing);
    std::vector<std::string> expected{"ResourcesBar off",     "BackPanelAnimation out", "FadeOut",
                                      "BottomFrame off",      "SetBackPanel 隊員一覧",  "FadeIn",
                                      "Tutorial 0",           "ResourcesBar on",        "BackPanel on",
                                      "BackPanelAnimation in"};
    EXPECT_EQ(ui.calls, expected);
    ASSERT_TRUE(ui.backPanel);
    ui.backPanel();
    Settle();
    EXPECT_EQ(Manager().currentScreenId, Id::Port) << "the back panel's button is the back key";
    EXPECT_TRUE(ui.Saw("LevelFrame on")) << "the port shows its level frame";
}

TEST_F(NavigationTest, TheBackKeyGoesToPopupsAndTheSecretaryBeforeTheScreen) {
    EnterGame(Id::Port);
    Change(Id::ShipList);
    FakeBaseUI& ui = *BaseUI();
    ui.itemDetailOpen = true;
    ui.rootPopupOpen = true;
    ui.tutorialPagesOpen = true;
    PressBack();
    EXPECT_FALSE(ui.itemDetailOpen);
    EXPECT_TRUE(ui.rootPopupOpen) << "one key closes one popup";
    PressBack();
    EXPECT_FALSE(ui.rootPopupOpen);
    EXPECT_TRUE(ui.tutorialPagesOpen);
    PressBack();
    EXPECT_FALSE(ui.tutorialPagesOpen);
    EXPECT_EQ(Manager().currentScreenId, Id::ShipList) << "the help pages close before the screen is left";
    int secretary = 0;
    Manager().secretaryBackKey = [&] { return ++secretary == 1; };
    PressBack();
    EXPECT_EQ(Manager().currentScreenId, Id::ShipList) << "the secretary took the key";
    Manager().isAnimating(true);
    PressBack();
    EXPECT_EQ(secretary, 1) << "nothing takes the key while input is blocked";
    Manager().isAnimating(false);
    PressBack();
    EXPECT_EQ(Manager().currentScreenId, Id::Port);
}

TEST_F(NavigationTest, ScreenEventsReachTheHomePortControllers) {
    EnterGame(Id::Port);
    std::vector<std::pair<ScreenEvent::Kind, Id>> seen;
    Manager().ScreenEvents().Subscribe(
        [&](const ScreenEvent& event) { seen.emplace_back(event.kind, event.screenId); });
    Change(Id::BattleResult);
    using K = ScreenEvent::Kind;
    EXPECT_EQ(seen, (std::vector<std::pair<K, Id>>{{K::ChangeStarted, Id::BattleResult},
                                                   {K::Leaving, Id::Port},
                                                   {K::OutAnimationStarted, Id::Port},
                                                   {K::ScreenEnded, Id::Port},
                                                   {K::ScreenChanged, Id::BattleResult}}));
}

TEST_F(NavigationTest, AScreenOpenedAndLeftTenTimesLeavesInputFree) {
    EnterGame(Id::Port);
    TestScreen::taskFrames = 2;
    for (int i = 0; i < 10; ++i) {
        Change(Id::BattleResult);
        PressBack();
    }
    EXPECT_EQ(Of(Id::BattleResult).built, 1);
    EXPECT_EQ(Of(Id::BattleResult).finished, 10);
    EXPECT_TRUE(SceneManager::IsInteractable());
    EXPECT_TRUE(Stack().empty());
}

struct ScreenFailureTest : NavigationTest {};

TEST_F(ScreenFailureTest, AMissingTemplateShowsTheErrorFreesInputAndGoesBack) {
    EnterGame(Id::ShipList);
    Change(Id::EquipmentList);
    missingTemplates.insert("Screens/MaintenanceRoom/ShipDetail");
    Change(Id::ShipDetail);
    EXPECT_EQ(TakeErrors(), 1) << "the failure is logged";
    ASSERT_EQ(presenter->shown.size(), 1u);
    EXPECT_EQ(presenter->shown[0].title, "error0001");
    EXPECT_FALSE(Manager().isChangeScreenProcessing) << "the popup can be dismissed";
    presenter->shown[0].action();
    Settle();
    EXPECT_EQ(Manager().currentScreenId, Id::EquipmentList) << "back where the player came from";
    EXPECT_EQ(Of(Id::EquipmentList).built, 1);
    EXPECT_EQ(Of(Id::EquipmentList).finished, 2);
    EXPECT_EQ(Stack(), std::vector<Id>{Id::ShipList}) << "the failed change left the stack as it was";
    EXPECT_TRUE(SceneManager::IsInteractable());

    missingTemplates.clear();
    Change(Id::ShipDetail);
    EXPECT_EQ(Manager().currentScreenId, Id::ShipDetail) << "a later try can still succeed";
}

TEST_F(ScreenFailureTest, AFailedLoadTaskDropsTheScreenSoTheNextVisitLoadsAgain) {
    EnterGame(Id::ShipList);
    TestScreen::failingTasks.insert("EquipmentList");
    Change(Id::EquipmentList);
    EXPECT_EQ(TakeErrors(), 1);
    ASSERT_EQ(presenter->shown.size(), 1u);
    presenter->shown[0].action();
    Settle();
    EXPECT_EQ(Manager().currentScreenId, Id::ShipList);
    EXPECT_EQ(Of(Id::ShipList).finished, 2);

    TestScreen::failingTasks.clear();
    Change(Id::EquipmentList);
    EXPECT_EQ(Of(Id::EquipmentList).built, 2) << "the broken screen was not kept";
    EXPECT_EQ(Manager().currentScreenId, Id::EquipmentList);
}

TEST_F(ScreenFailureTest, AFailedFirstScreenOfASceneGoesBackAcrossScenes) {
    EnterGame(Id::Port);
    missingTemplates.insert("Screens/MaintenanceRoom/ShipList");
    Change(Id::ShipList);
    EXPECT_EQ(TakeErrors(), 1);
    ASSERT_EQ(presenter->shown.size(), 1u);
    presenter->shown[0].action();
    Settle();
    Settle();
    EXPECT_EQ(SceneName(), "Main");
    EXPECT_EQ(Manager().currentScreenId, Id::Port);
    EXPECT_TRUE(SceneManager::IsInteractable());
}

TEST_F(ScreenFailureTest, AFailedHomePortOffersARestart) {
    missingTemplates.insert("Screens/Main/Port");
    EnterGame(Id::Port);
    Settle();
    EXPECT_EQ(TakeErrors(), 1);
    ASSERT_EQ(presenter->shown.size(), 1u);
    EXPECT_FALSE(Manager().isChangeScreenProcessing);
    presenter->shown[0].action();
    Frames(2);
    EXPECT_EQ(SceneName(), "_splash");
}

} // namespace
} // namespace zorvan::testing
