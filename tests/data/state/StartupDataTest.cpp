/*
 * Runs a login reply through StartupDataLoader and checks the work data, clock offset, bonuses and
 * tutorial phase that result. Data builds the reply that each test starts from and then alters.
 * LoadAll takes the four steps by hand in their order, while one test uses Run, which goes through
 * them asynchronously and reports progress. Logging in twice within a test shows that nothing of
 * the first login leaks into the second.
 */
#include "StateFixture.h"
#include "core/Rx.h"
#include "data/state/title/StartupDataLoader.h"

namespace zorvan {
namespace {

class StartupData : public StateFixture {
protected:
    proto::InitData Data() {
        proto::InitData data;
        // The server is one hour ahead of the device, which gives the offset of 3600 that the
        // tests expect.
        data.set_servertime(Start + 3600);
        proto::PlayerStatusResp* status = data.mutable_playerstatus();
        status->set_lv(2);
        status->set_exp(150);
        status->set_ap(10);
        status->set_apupdatetime(Start - 100);
        status->set_sp(3);
        status->set_spupdatetime(Start - 200);
        status->set_paiddiamond(3);
        status->set_freediamond(5);
        status->set_fp(7);
        (*data.mutable_itemmap())[4301] = 4;
        (*data.mutable_itemmap())[31337] = 9;
        data.mutable_playerprofile()->mutable_playerinfo()->set_name("Admiral");
        *data.add_ships() = Ship(1, 30);
        *data.add_ships() = Ship(2, 40);
        data.add_friendids("f1");
        for (int deckId : {5, 107}) {
            proto::DeckInfo* deck = data.add_deckstatus();
            deck->set_deckid(deckId);
            deck->add_shipids(1);
        }
        proto::StoryEntity* read = data.add_readstory();
        read->set_storyid(2);
        read->set_isopen(true);
        data.set_tutorialstep(9);
        return data;
    }
    static void Bonus(proto::InitData& data, std::initializer_list<int> ids) {
        // Keys count up from 1 in the order of the ids, so the list passed in is also the map
        // order.
        int key = 0;
        for (int id : ids) {
            auto* entry = data.add_loginbonusmap();
            entry->set_key(++key);
            entry->set_value(id);
        }
    }
    std::vector<int32_t> Bonuses() const {
        std::vector<int32_t> ids;
        for (const auto& row : work->playerWorkData->loginBonus) {
            ids.push_back(row->Id);
        }
        return ids;
    }
    StartupDataLoader LoadAll(proto::InitData data) {
        StartupDataLoader loader(std::move(data));
        loader.Step1();
        loader.Step2();
        // This helper is for replies that need no screen tutorials cleared, where Step3 returns
        // false. The test with a finished tutorial goes through Run instead.
        EXPECT_FALSE(loader.Step3());
        loader.Step4();
        return loader;
    }
};

TEST_F(StartupData, BuildsTheWorkDataFromScratch) {
    auto oldShips = work->shipWorkData;
    // Ship 3 is not in the reply. The count of two ships after loading shows that it is gone.
    oldShips->AddShip(Ship(3));
    StartupDataLoader loader = LoadAll(Data());
    EXPECT_NE(work->shipWorkData, oldShips) << "nothing of an earlier login survives";
    EXPECT_EQ(temp->offsetTime(), 3600);

    ItemWorkData& items = *work->itemWorkData;
    EXPECT_EQ(items.itemDic.size(), 10u) << "one entry per item row; unknown ids are dropped";
    EXPECT_EQ(items.GetItemAmount(4301), 4);
    EXPECT_EQ(items.GetItemAmount(1201), 0);
    // No entry of the item map has this id: the 7 is the fp of the player status, kept as an item
    // amount.
    EXPECT_EQ(items.GetItemAmount(1801), 7);
    PlayerWorkData& player = *work->playerWorkData;
    EXPECT_EQ(player.paidDiamond.Value(), 3);
    EXPECT_EQ(player.freeDiamond.Value(), 5);
    EXPECT_EQ(player.ap.Value(), 10);
    EXPECT_EQ(player.lastUpdateDateTimeAP, Start - 100) << "the server's time, set after the counters";
    EXPECT_EQ(player.lastUpdateDateTimeSP, Start - 200);
    EXPECT_EQ(player.name, "Admiral");
    EXPECT_EQ(player.level.Value(), 2);
    EXPECT_EQ(player.exp.Value(), 150);

    EXPECT_EQ(work->shipWorkData->shipDic.size(), 2u);
    EXPECT_EQ(work->friendWorkData->friendIdList, (std::vector<std::string>{"f1"}));
    EXPECT_TRUE(work->mapWorkData->allMapInfoDic.contains(10));
    EXPECT_TRUE(work->deckWorkData->deckDic.contains(5));
    ASSERT_EQ(work->expeditionWorkData->expeditionList.size(), 2u) << "harbor 7 from the data, harbor 8 idle";
    EXPECT_EQ(work->expeditionWorkData->expeditionList[0]->harborId, 7);
    EXPECT_TRUE(work->expeditionWorkData->expeditionList[1]->isLocked);
    EXPECT_EQ(work->storyWorkData->mainStoryProgress, 102);
    EXPECT_EQ(persistent->tutorialPersistentData->currentPhase, eTutorialPhase::phase9);
    EXPECT_EQ(loader.shipVersion, "2");
    EXPECT_TRUE(persistent->soundPersistentData->Items.contains("Voice/2.acb"));
}

TEST_F(StartupData, ALoginAfterAnotherMeasuresTheSameClockOffset) {
    LoadAll(Data());
    ASSERT_EQ(temp->offsetTime(), 3600);
    now += 60;
    proto::InitData again = Data();
    // Both clocks have moved on by 60 seconds, so the difference is still 3600. Measured against
    // the already corrected clock it would come out as 0.
    again.set_servertime(Start + 60 + 3600);
    LoadAll(again);
    EXPECT_EQ(temp->offsetTime(), 3600) << "measured against the device's own clock, not the corrected one";
}

TEST_F(StartupData, LoginBonusesShownAndStored) {
    LoginBonusPersistentData& stored = *persistent->loginBonusPersistentData;
    // A 0 marks an empty place, so only the 7 in the middle is shown.
    stored.loginBonus_Id1 = 0;
    stored.loginBonus_Id2 = 7;
    stored.loginBonus_Id3 = 0;
    LoadAll(Data());
    EXPECT_EQ(Bonuses(), (std::vector<int32_t>{7})) << "an empty map shows the stored bonuses";

    proto::InitData data = Data();
    Bonus(data, {8, 9, 7, 10, 555});
    LoadAll(data);
    EXPECT_EQ(Bonuses(), (std::vector<int32_t>{7, 10, 9, 8})) << "by type, daily first, map order within a type";
    Restart();
    // What is stored follows the map order 8, 9, 7 and not the display order 7, 10, 9, 8. The
    // unknown id 555 appears in neither.
    EXPECT_EQ(persistent->loginBonusPersistentData->loginBonus_Id1, 8);
    EXPECT_EQ(persistent->loginBonusPersistentData->loginBonus_Id2, 9);
    EXPECT_EQ(persistent->loginBonusPersistentData->loginBonus_Id3, 7) << "only the first three are stored";
}

TEST_F(StartupData, AClearTutorialAtLevelTenClearsTheScreenTutorialsBeforeGoingOn) {
    std::vector<int32_t> sent;
    StateCalls calls;
    calls.setScreenTutorial = [&](const proto::TutorialStep& request) {
        sent.push_back(request.step());
        // The answer arrives 100 milliseconds later, so the run has to wait for it before the last
        // step.
        return Rx::Timer(std::chrono::milliseconds(100)).Select([](const int64_t&) { return proto::EmptyMessage(); });
    };
    StateCalls::Install(calls);
    proto::InitData data = Data();
    data.mutable_playerstatus()->set_lv(10);
    data.set_tutorialclear(true);
    // 0x02 is bit 1 and the expected 0x3E is bits 1 to 5. One request carries the bit already set
    // together with the four missing ones, instead of one request for each screen.
    data.set_tutorialscreen(0x02);
    auto loader = std::make_shared<StartupDataLoader>(data);
    std::vector<double> reported;
    Disposable run = StartupDataLoader::Run(loader, [&](double value) { reported.push_back(value); }).Start();
    // Advances the frames so that the delayed answer can arrive and the run can finish.
    Frames(20);
    EXPECT_EQ(reported, (std::vector<double>{0.3, 0.5, 0.7, 1.0}));
    EXPECT_EQ(sent, (std::vector<int32_t>{0x3E}));
    EXPECT_EQ(persistent->tutorialPersistentData->currentPhase, eTutorialPhase::End);
    EXPECT_EQ(loader->shipVersion, "2");
}

TEST_F(StartupData, ARepeatedFleetFailsTheLogin) {
    proto::InitData data = Data();
    *data.add_deckstatus() = data.deckstatus(0);
    // The first fleet was copied, so deck id 5 now occurs twice in the reply.
    StartupDataLoader loader(data);
    loader.Step1();
    loader.Step2();
    // Not an invalid operation, which the title takes for a failure already shown to the player.
    EXPECT_THROW(loader.Step3(), std::runtime_error);
}

} // namespace
} // namespace zorvan
