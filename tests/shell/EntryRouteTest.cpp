#include "ShellFixture.h"
#include "core/Subject.h"
#include "data/master/MasterDataManager.h"
#include "data/state/map/MapInfo.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "framework/GameDefine.h"
#include "platform/Database.h"
#include "shell/NavigationCalls.h"

#include <random>

namespace zorvan::testing {
namespace {

/// Entering the game: the first-play tutorial's screens and the stories navigation plays by itself. The story
/// calls answer when the test says so.
struct EntryRouteTest : ShellFixture {
    Subject<proto::EmptyMessage> unlocked;
    Subject<proto::ItemEntity> read;
    std::vector<int32_t> unlockCalls;
    std::vector<int32_t> readCalls;

    static void SetUpTestSuite() {
        auto folder =
            std::filesystem::temp_directory_path() / ("zorvan-shell-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        GameDefine::Configure(MemorySettings{{"PersistentDataPath", folder.string()}});
        Database db(MasterDataManager::DatabasePath(), Database::Mode::Create);
        db.Execute(R"(
            CREATE TABLE Story (Id INTEGER PRIMARY KEY, ChapterId INTEGER, StoryId INTEGER, ChapterName TEXT,
                StoryName TEXT, ConditionType INTEGER, Value INTEGER, Param1 INTEGER, Param2 INTEGER,
                Trigger INTEGER, Category INTEGER, TriggerDetail INTEGER, BGM TEXT);
            INSERT INTO Story VALUES (1, 1, 1, 'one', 'first', 0, 0, 0, 0, 0, 1, 0, 'BGM01'),
                (7, 2, 7, 'event', 'other event', 0, 0, 0, 0, 3, 2, 41, ''),
                (8, 2, 8, 'event', 'this event', 0, 0, 0, 0, 3, 2, 42, '');)");
    }

    void SetUp() override {
        ShellFixture::SetUp();
        MasterDataManager::Close();
        NavigationCalls calls;
        calls.addUnlockStory = [this](const proto::StoryReq& request) {
            unlockCalls.push_back(request.storyid());
            return unlocked.AsObservable().First();
        };
        calls.addReadStory = [this](const proto::StoryReq& request) {
            readCalls.push_back(request.storyid());
            return read.AsObservable().First();
        };
        NavigationCalls::Install(calls);
    }
    void TearDown() override {
        NavigationCalls::Install({});
        MasterDataManager::Close();
        ShellFixture::TearDown();
    }

    static proto::ItemEntity Reward(int num) {
        proto::ItemEntity item;
        item.set_type(2);
        item.set_id(1401);
        item.set_num(num);
        return item;
    }
};

TEST_F(EntryRouteTest, TutorialPhasesOpenTheirScreens) {
    struct Case {
        eTutorialPhase phase;
        Id screen;
        const char* scene;
    };
    for (const Case& c :
         {Case{eTutorialPhase::phase11, Id::ShipList, "MaintenanceRoom"},
          Case{eTutorialPhase::phase12, Id::ShipDetail, "MaintenanceRoom"},
          Case{eTutorialPhase::phase13, Id::ShipDetail, "MaintenanceRoom"},
          Case{eTutorialPhase::phase9, Id::NormalOperation, "WorldMap"},
          Case{eTutorialPhase::phase14, Id::NormalOperation, "WorldMap"},
          Case{eTutorialPhase::phase3, Id::ShipGacha, "ResearchCenter"},
          Case{eTutorialPhase::phase10, Id::EquipmentGacha, "ResearchCenter"},
          Case{eTutorialPhase::phase4, Id::OperationMenu, "WorldMap"},
          Case{eTutorialPhase::phase5, Id::OperationMenu, "WorldMap"}, Case{eTutorialPhase::phase1, Id::Port, "Main"},
          Case{eTutorialPhase::phase2, Id::Port, "Main"}, Case{eTutorialPhase::End, Id::Port, "Main"}}) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        world.LoadScene("_boot");
        ASSERT_TRUE(FramesUntilScene("_game"));
        EnterGame(Id::Port, c.phase);
        Settle();
        EXPECT_EQ(SceneName(), c.scene);
        EXPECT_EQ(Manager().currentScreenId, c.screen);
        EXPECT_FALSE(Manager().isChangeScreenProcessing);
        if (c.screen == Id::ShipDetail) {
            EXPECT_EQ(Temp().commonTempData->shipIdSelected, 1) << "the tutorial shows ship 1";
        }
        if (c.screen == Id::NormalOperation) {
            EXPECT_EQ(Temp().mapTempData->currentHarborType, eHarborType::Normal);
        }
    }
}

TEST_F(EntryRouteTest, TheMapPhasesResumeOnTheSortieUnderWay) {
    for (eTutorialPhase phase :
         {eTutorialPhase::phase6, eTutorialPhase::phase7, eTutorialPhase::phase8, eTutorialPhase::phase15}) {
        SCOPED_TRACE(static_cast<int>(phase));
        world.LoadScene("_boot");
        ASSERT_TRUE(FramesUntilScene("_game"));
        world.LoadScene("_game");
        Frames(6);
        PersistentDataManager::instance()->tutorialPersistentData->currentPhase = phase;
        Work().Initialize();
        // Two lanes known, the second under way on a hard harbour.
        for (auto [id, stage] : {std::pair{10101, 0}, std::pair{10201, 1020103}}) {
            auto info = std::make_shared<MapInfo>();
            info->mapId = id;
            info->currentStage = stage;
            info->harborType = stage != 0 ? eHarborType::Hard : eHarborType::Normal;
            Work().mapWorkData->allMapInfoDic[id] = info;
        }
        Manager().Initialize(Id::Port);
        Frames(4);
        Settle();
        EXPECT_EQ(SceneName(), "Map");
        EXPECT_EQ(Manager().currentScreenId, Id::Map);
        EXPECT_EQ(Temp().mapTempData->currentHarborType, eHarborType::Hard) << "the sortie's harbour becomes current";
        ASSERT_TRUE(Work().mapWorkData->currentMapInfo);
        EXPECT_EQ(Work().mapWorkData->currentMapInfo->mapId, 10201);
    }
}

TEST_F(EntryRouteTest, AMapPhaseWithNoSortieUnderWayGoesToTheNormalOperations) {
    EnterGame(Id::Port, eTutorialPhase::phase7);
    Settle();
    EXPECT_EQ(Manager().currentScreenId, Id::NormalOperation) << "there is no map in progress to show";
    EXPECT_EQ(Temp().mapTempData->currentHarborType, eHarborType::Normal);
    EXPECT_FALSE(Manager().isChangeScreenProcessing);
}

TEST_F(EntryRouteTest, TheFirstStoryIsUnlockedReadAndShown) {
    EnterGame(Id::Port, eTutorialPhase::phase0);
    Work().storyWorkData->CreateStoryWorkData();
    EXPECT_EQ(unlockCalls, std::vector<int32_t>{1});
    EXPECT_TRUE(readCalls.empty()) << "read only once the unlock has answered";
    ASSERT_TRUE(Temp().commonTempData->registerdStoryData);
    EXPECT_EQ(Temp().commonTempData->registerdStoryData->Id, 1);
    EXPECT_EQ(Temp().commonTempData->nextScreenId, static_cast<int32_t>(Id::Port)) << "the story ends at the port";
    unlocked.OnNext({});
    EXPECT_EQ(readCalls, std::vector<int32_t>{1});
    read.OnNext(Reward(0));
    Settle();
    EXPECT_EQ(SceneName(), "Story");
    EXPECT_EQ(Manager().currentScreenId, Id::Story);
    EXPECT_TRUE(Temp().commonTempData->recievedStoryItems.empty()) << "a reward of nothing is not kept";
    EXPECT_TRUE(Work().storyWorkData->allStoryDict.find(1)->second->isRead);
}

TEST_F(EntryRouteTest, AFailedFirstStoryOffersARestart) {
    EnterGame(Id::Port, eTutorialPhase::phase0);
    unlocked.OnError(std::make_exception_ptr(std::runtime_error("refused")));
    ASSERT_EQ(presenter->shown.size(), 1u);
    EXPECT_FALSE(Manager().isChangeScreenProcessing) << "the popup can be pressed";
    presenter->shown[0].action();
    EXPECT_TRUE(FramesUntilScene("_splash"));
}

TEST_F(EntryRouteTest, AnUnreadEventStoryComesBeforeTheEventOperations) {
    EnterGame(Id::Port);
    Work().storyWorkData->CreateStoryWorkData();
    Temp().mapTempData->currentHarborType = eHarborType::Event;
    Temp().commonTempData->currentEventId = 42;
    Manager().ChangeScreen(Id::EventOperation, false, false);
    EXPECT_EQ(readCalls, std::vector<int32_t>{8});
    EXPECT_EQ(Manager().nextScreenId, Id::Port) << "nothing changes before the reply";
    read.OnNext(Reward(3));
    Settle();
    Settle();
    EXPECT_EQ(Manager().currentScreenId, Id::Story);
    EXPECT_EQ(Temp().commonTempData->nextScreenId, static_cast<int32_t>(Id::EventOperation));
    ASSERT_EQ(Temp().commonTempData->recievedStoryItems.size(), 1u);
    EXPECT_EQ(Temp().commonTempData->recievedStoryItems[0].num(), 3);

    Change(Id::EventOperation);
    Settle();
    EXPECT_EQ(readCalls.size(), 1u) << "once read, the story is not offered again";
    EXPECT_EQ(Manager().currentScreenId, Id::EventOperation);
}

TEST_F(EntryRouteTest, AnEventStoryThatGrantsNothingLeavesNothingToShow) {
    EnterGame(Id::Port);
    Work().storyWorkData->CreateStoryWorkData();
    Temp().mapTempData->currentHarborType = eHarborType::Event;
    Temp().commonTempData->currentEventId = 42;
    Manager().ChangeScreen(Id::EventOperation, false, false);
    read.OnNext(proto::ItemEntity()); // an empty reply: no reward
    Settle();
    Settle();
    EXPECT_EQ(Manager().currentScreenId, Id::Story) << "the story plays all the same";
    EXPECT_TRUE(Temp().commonTempData->recievedStoryItems.empty()) << "no popup of nothing after the story";
    EXPECT_TRUE(Work().storyWorkData->allStoryDict.find(8)->second->isRead);
}

} // namespace
} // namespace zorvan::testing
