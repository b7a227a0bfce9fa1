#include "core/Log.h"
#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/state/StateFixture.h"
#include "data/state/map/BattleTempData.h"
#include "data/state/map/BattleWorkData.h"
#include "data/state/map/MapInfo.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/story/StoryWorkData.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "framework/TextLookup.h"
#include "game/map/result/BattleResultScreen.h"
#include "game/map/result/ResultTypes.h"
#include "game/map/result/ShipExpPlateHandler.h"
#include "game_result/ResultTables.h"
#include "protocol/OrderedEntries.h"
#include "shell/GameTemplates.h"
#include "shell/NavigationCalls.h"
#include "shell/SceneManager.h"
#include "shell/ShellTypes.h"
#include "support/SceneTemplates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

namespace zorvan {
namespace {

using eScreenId = ScreenDefine::eScreenId;

/// The result screen over the state fixture: ship 1 (level 5) fought on map 12 beside the support ship and a ship
/// that the reply does not list; the player goes from level 1 to 2. There is no popup layer, so a question closes
/// as by the back key.
class ResultScreenFlow : public StateFixture {
protected:
    static void SetUpTestSuite() {
        StateFixture::SetUpTestSuite();
        AddResultTables();
    }

    void SetUp() override {
        StateFixture::SetUp();
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterInterfaceTypes(registry);
        RegisterShellTypes(registry);
        RegisterResultTypes(registry);
        templates.Provide<SpriteSource>(&pictures);
        ASSERT_TRUE(AddSceneFiles(templates, {"UI.xml", "UIItems.xml", "BattleResult.xml", "NewShip.xml"}));
        GameTemplates::Set(&templates);
        TextLookup::SetSource([](std::string_view key) { return std::string(key); });
        world->RegisterScene("_blank", [](World&, Scene&) {});
        manager = &world->CreateObject("SceneManager").AddComponent<SceneManager>();
        manager->currentScreenId = eScreenId::Battle;
        NavigationCalls::Install({[this](const proto::StoryReq& request) {
                                      unlockAsked.push_back(request.storyid());
                                      return unlockReply;
                                  },
                                  nullptr});

        proto::ShipStatus owned = Ship(1, 5);
        owned.set_exp(450);
        work->shipWorkData->AddShip(owned);
        work->storyWorkData->CreateStoryWorkData();
        work->playerWorkData->level.Set(1);
        work->playerWorkData->exp.Set(50);
        proto::BattleFinishedResp reply;
        reply.mutable_mapinfo()->set_mapid(12);
        proto::ShipStatus after = Ship(1, 7);
        after.set_exp(620);
        *reply.mutable_mapinfo()->add_status() = after;
        reply.set_playerlv(2);
        reply.set_playerexp(150);
        reply.set_battleevaluation(1);
        work->battleWorkData->battleResult = std::make_shared<BattleWorkData::BattleResult>(reply, *work->shipWorkData);
        work->mapWorkData->currentMapInfo = std::make_shared<MapInfo>(12);
        next = std::make_shared<MapInfo>(12);
        next->members = {{1, 1}, {2, 3}, {5, -1}};
        work->mapWorkData->nextMapInfo = next;
        proto::BattleDetail detail;
        SetEntry(*detail.mutable_shiphpmap(), 1, 1000000);
        detail.set_homehp(100);
        temp->battleTempData->battleDetail = detail;
    }

    void TearDown() override {
        // The ship icons have no packages here: each plate's icon load is the one error allowed.
        EXPECT_EQ(Log::ErrorCount(), iconLoads);
        Log::ResetErrorCount();
        NavigationCalls::Install({});
        TextLookup::SetSource({});
        GameTemplates::Set(nullptr);
        StateFixture::TearDown();
    }

    /// `eachFrame` runs after every frame of the opening.
    BattleResultScreen& Open(const std::function<void()>& eachFrame = {}) {
        Object* built = templates.Instantiate(*world, "Screens/Main/BattleResult");
        EXPECT_TRUE(built);
        screen = built->GetComponent<BattleResultScreen>();
        screen->screenId(eScreenId::BattleResult);
        // As the change to the screen leaves it.
        manager->prevScreenId = eScreenId::Battle;
        manager->nextScreenId = eScreenId::BattleResult;
        screen->InitScreen();
        // The head comes in, then the ship plates.
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            if (eachFrame) {
                eachFrame();
            }
        }
        iconLoads += static_cast<int>(screen->_shipExpPlateList.size());
        return *screen;
    }

    /// Taps until the screen has left or `limit` seconds have passed; gives the taps that moved it on.
    int TapThrough(double limit = 10) {
        int taps = 0;
        for (double t = 0; t < limit && manager->nextScreenId == eScreenId::BattleResult; t += 0.1) {
            BattleResultScreen::eState before = screen->_state;
            PointerEvent event;
            screen->OnPointerDown(event);
            taps += screen->_state != before ? 1 : 0;
            if (manager->nextScreenId != eScreenId::BattleResult) {
                break;
            }
            Frames(3);
        }
        return taps;
    }

    AnyPicture pictures;
    TemplateLibrary templates{TypeRegistry::Instance()};
    SceneManager* manager = nullptr;
    BattleResultScreen* screen = nullptr;
    std::shared_ptr<MapInfo> next;
    Observable<proto::EmptyMessage> unlockReply = Rx::Return(proto::EmptyMessage());
    std::vector<int32_t> unlockAsked;
    int iconLoads = 0;
};

// One plate for the one listed own ship, the player's new level taken into the counters, the back key ignored,
// and a map that stays uncleared goes back to the map without looking for stories.
TEST_F(ResultScreenFlow, AWinOnAnUnclearedMapGoesBackToTheMap) {
    BattleResultScreen& shown = Open();
    EXPECT_EQ(manager->nextScreenId, eScreenId::BattleResult);
    ASSERT_EQ(shown._shipExpPlateList.size(), 1u);
    EXPECT_EQ(work->playerWorkData->level.Value(), 2);
    shown.OnPressBackKey();
    EXPECT_EQ(manager->nextScreenId, eScreenId::BattleResult) << "the back key would start the battle again";
    TapThrough();
    EXPECT_EQ(manager->nextScreenId, eScreenId::Map);
    EXPECT_EQ(shown._shipExpPlateList[0]->_levelNow.Value(), 7);
    EXPECT_TRUE(unlockAsked.empty());
}

// The plate of ship 1 goes from level 5 to 7: its frame flashes twice, visibly each time, as its level reads 6
// and then 7.
TEST_F(ResultScreenFlow, TwoLevelsGainedFlashTwice) {
    std::vector<int> levelsAtFlash;
    bool lit = false;
    auto watch = [&] {
        if (!screen || screen->_shipExpPlateList.empty() || !screen->_shipExpPlateList[0]) {
            return;
        }
        ShipExpPlateHandler& plate = *screen->_shipExpPlateList[0];
        Graphic* frame = plate._frameCopy.Get();
        ASSERT_TRUE(frame);
        bool shows = frame->GetObject().ActiveInHierarchy() && frame->color.a > 0.3f;
        if (shows && !lit) {
            levelsAtFlash.push_back(plate._levelNow.Value());
        }
        lit = shows;
    };
    Open(watch);
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        watch();
    }
    EXPECT_EQ(levelsAtFlash, (std::vector<int>{6, 7}));
    EXPECT_EQ(screen->_shipExpPlateList[0]->_levelNow.Value(), 7);
    TapThrough();
}

// The first clear offers its story; when the server does not open it, or the offer is closed, the map follows.
TEST_F(ResultScreenFlow, AClearThatOpensAStoryAlwaysGoesOn) {
    next->isClear = true;
    temp->commonTempData->unlockMapList = {11};
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        unlockReply = refused ? Rx::Empty<proto::EmptyMessage>() : Rx::Return(proto::EmptyMessage());
        unlockAsked.clear();
        Open();
        TapThrough();
        EXPECT_EQ(unlockAsked, std::vector<int32_t>{5});
        EXPECT_EQ(manager->nextScreenId, eScreenId::Map);
        EXPECT_TRUE(temp->commonTempData->unlockMapList.empty());
        EXPECT_EQ(work->storyWorkData->allStoryDict.at(5)->isOpen, !refused);
    }
}

// The scene keeps the screen: shown again without its loads, it reads the record anew and builds its plates again.
TEST_F(ResultScreenFlow, AShowingFromTheCacheStartsAfresh) {
    BattleResultScreen& shown = Open();
    TapThrough();
    ASSERT_EQ(manager->nextScreenId, eScreenId::Map);
    manager->nextScreenId = eScreenId::BattleResult;
    shown.OnFinishLoad();
    Frames(60);
    iconLoads += static_cast<int>(shown._shipExpPlateList.size());
    EXPECT_EQ(shown._shipExpPlateList.size(), 1u);
    TapThrough();
    EXPECT_EQ(manager->nextScreenId, eScreenId::Map);
}

// Training lanes share one line, after the other lanes and before the expedition harbors.
TEST_F(ResultScreenFlow, UnlockedTrainingLanesShareOneLine) {
    TextLookup::SetSource([](std::string_view key) -> std::string {
        if (key == "battleresult0002") {
            return "<color=#FF652C>{0}</color>が開放されました";
        }
        return key == "battleresult0003" ? "遠征任務<color=#FF652C>{0}</color>が開放されました" : std::string(key);
    });
    EXPECT_EQ(BattleResultScreen::UnlockMessage({30, 11, 31}, {7}),
              "<color=#FF652C>Second</color>が開放されました\n"
              "<color=#FF652C>訓練海域</color>が開放されました\n"
              "遠征任務<color=#FF652C>Reef</color>が開放されました");
}

// Without this battle's reply there is nothing to show: straight to the map.
TEST_F(ResultScreenFlow, NoRecordGoesStraightToTheMap) {
    work->mapWorkData->nextMapInfo = nullptr;
    Open();
    EXPECT_EQ(manager->nextScreenId, eScreenId::Map);
}

} // namespace
} // namespace zorvan
