/*
 * Feeds server replies into the shop, mail, mission and gacha data and checks what the game keeps
 * of them. Most replies are built in the test as protobuf messages, handed to the receiving
 * method, and then read back from the work data or temp data that the fixture owns. The fixture's
 * clock matters to the shop and mail tests: shop refreshes compare against it and opened mails are
 * stamped with it. Sorting rules are tested by running the comparison functions through
 * std::stable_sort.
 */
#include "StateFixture.h"
#include "data/state/shop/GachaMasterData.h"

namespace zorvan {
namespace {

class ShopAndRewards : public StateFixture {
protected:
    // Each pair becomes one bought entry, and its first number is what Goods later reads back as
    // the id of an item. Zero for nextReload leaves the detail without a reload time.
    static proto::StoreDetail Store(int shopType, int tableId, std::initializer_list<std::pair<int, int>> bought,
                                    int64_t nextReload = 0) {
        proto::StoreDetail detail;
        detail.set_shoptype(shopType);
        detail.set_tableid(tableId);
        detail.set_nextreloadtime(nextReload);
        for (auto [slot, count] : bought) {
            auto* entry = detail.add_boughtitems();
            entry->set_key(slot);
            entry->set_value(count);
        }
        return detail;
    }
    // Keeps the order of shopItemList, so the tests can check the order of a lineup as well as its
    // counts.
    static std::vector<std::pair<int, int>> Goods(const ShopWorkData::TableData& table) {
        std::vector<std::pair<int, int>> goods;
        for (const auto& [id, item] : table.shopItemList) {
            goods.emplace_back(id, item->boughtNum);
        }
        return goods;
    }
    ShopWorkData& shop() { return *work->shopWorkData; }
};

TEST_F(ShopAndRewards, ShopTablesFromTheServersState) {
    EXPECT_TRUE(shop().NeedRefresh()) << "nothing fetched yet";
    proto::AllStoreResp resp;
    *resp.add_storelist() = Store(1, 50, {{5002, 4}, {7777, 1}});
    *resp.add_storelist() = Store(2, 60, {{6002, 0}, {9999, 3}, {6001, 2}});
    *resp.add_storelist() = Store(3, 70, {});
    *resp.add_storelist() = Store(1, 50, {{5001, 1}});
    resp.set_monthlypasslefttime(12);
    shop().OnRecieveAllStoreData(resp);

    EXPECT_EQ(shop().passportExpiredTime, 12);
    EXPECT_FALSE(shop().shopTableDict.contains(3)) << "no available shop row";
    ASSERT_TRUE(shop().shopTableDict.contains(1));
    // Shop 1 arrived twice. The first detail had 5002 bought four times, the second only 5001
    // once, and the result has 5002 at 0: the details are not merged, and rows the server leaves
    // out are filled in as not bought.
    EXPECT_EQ(Goods(*shop().shopTableDict.at(1)), (std::vector<std::pair<int, int>>{{5001, 1}, {5002, 0}}))
        << "the later detail of a shop wins; a fixed lineup is the whole table";
    EXPECT_EQ(shop().shopTableDict.at(1)->endTime, 0);
    // 9999 is dropped, and 6002 stays ahead of 6001 because the server sent it first, even with a
    // count of 0.
    EXPECT_EQ(Goods(*shop().shopTableDict.at(2)), (std::vector<std::pair<int, int>>{{6002, 0}, {6001, 2}}))
        << "a rotating lineup is what the server lists";
    // "2024/03/01 09:00:00" in Japan is Start, whatever the device's zone.
    EXPECT_EQ(shop().shopTableDict.at(2)->endTime, Start);

    EXPECT_FALSE(shop().NeedRefresh()) << "an end equal to now is not past";
    SetNow(Start + 1);
    EXPECT_TRUE(shop().NeedRefresh());

    proto::AllStoreResp later;
    *later.add_storelist() = Store(1, 50, {}, Start + 100);
    // This reply has to replace the old tables as a whole. Shop 2 ended at Start and the clock is
    // one second past it, so keeping its table would leave NeedRefresh true.
    shop().OnRecieveAllStoreData(later);
    EXPECT_FALSE(shop().NeedRefresh());
    SetNow(Start + 101);
    EXPECT_TRUE(shop().NeedRefresh()) << "the next reload has passed";
}

TEST_F(ShopAndRewards, MailMovesToTheHistoryWhenReceived) {
    MailWorkData& mail = *work->mailWorkData;
    // Only mail 2 has a receive time, so it alone goes to the history. Id 1 appears twice on
    // purpose, to show which of the two OnOpenMail picks.
    for (auto [id, received] : {std::pair{1, 0}, {2, 500}, {3, 0}, {1, 0}}) {
        auto info = std::make_shared<proto::MailInfo>();
        info->set_id(id);
        info->set_receivetime(received);
        mail.allMailList.push_back(info);
    }
    mail.UpDateCategoryList();
    EXPECT_EQ(mail.mailList.size(), 3u);
    EXPECT_EQ(mail.historyList.size(), 1u);
    // Held before the call, because opening the mail takes it out of mailList.
    auto last = mail.mailList.back();
    mail.OnOpenMail(1);
    EXPECT_EQ(last->receivetime(), Start) << "the last mail of that id";
    EXPECT_EQ(mail.mailList.size(), 2u);
    EXPECT_EQ(mail.historyList.back(), last);
    EXPECT_EQ(mail.allMailList.back(), last);
    // Still four: opening moves a mail between the two category lists but neither adds to nor
    // removes from the full list.
    EXPECT_EQ(mail.allMailList.size(), 4u);
    mail.OnOpenMail(42);
    EXPECT_EQ(mail.historyList.size(), 2u) << "an unknown mail adds no blank row";
}

TEST_F(ShopAndRewards, MissionsByQuestType) {
    proto::QuestList reply;
    (*reply.mutable_questprogress())[40] = 1;
    (*reply.mutable_questprogress())[31] = 1;
    (*reply.mutable_questprogress())[30] = 5;
    (*reply.mutable_questprogress())[99] = 3;
    (*reply.mutable_questprogress())[50] = 1;
    work->missionWorkDict = BuildMissionWorkDict(reply);
    std::vector<GameDefine::eQuestType> types;
    for (const auto& [type, list] : work->missionWorkDict) {
        types.push_back(type);
    }
    using Q = GameDefine::eQuestType;
    // The order in which the dictionary is walked, which is not the order of SortMission: there
    // Weekly comes before Limit.
    EXPECT_EQ(types, (std::vector<Q>{Q::Daily, Q::Limit, Q::Main, Q::Sub, Q::Weekly}));
    const auto& daily = work->missionWorkDict.at(Q::Daily);
    // Iteration over a protobuf map has no defined order, so 30 before 31 cannot come from the
    // reply; BuildMissionWorkDict has to establish it.
    ASSERT_EQ(daily.size(), 2u);
    EXPECT_EQ(daily[0]->missionId, 30);
    EXPECT_EQ(daily[1]->missionId, 31);
    EXPECT_EQ(work->missionWorkDict.at(Q::Main).size(), 1u);
    EXPECT_EQ(CountCompletedMissions(work->missionWorkDict), 2) << "quest 50 has no type of the tabs: left out";
}

TEST_F(ShopAndRewards, MissionProgressAndOrder) {
    using Q = GameDefine::eQuestType;
    // The target goes into the master row's Value and the progress into the model's missionValue;
    // a mission is complete once the second reaches the first.
    auto mission = [](int32_t id, Q type, int32_t value, int32_t target) {
        auto row = std::make_shared<Quest>();
        row->Id = id;
        row->Type = type;
        row->Value = target;
        auto model = std::make_shared<MissionDetailDataModel>();
        model->missionId = id;
        model->missionValue = value;
        model->masterData = row;
        return model;
    };
    // Progress beyond the target is held at 100, and a target of 0 counts as complete instead of
    // dividing by zero. In the last row 30000000 times 100 is 3000000000, more than an int32_t
    // holds, so the percentage needs wider arithmetic.
    const struct {
        int32_t value, target, percent;
    } progress[] = {{7, 10, 70}, {10, 10, 100}, {25, 10, 100}, {0, 0, 100}, {30000000, 40000000, 75}};
    for (const auto& row : progress) {
        EXPECT_EQ(mission(1, Q::Main, row.value, row.target)->ProgressPercent(), row.percent)
            << row.value << " of " << row.target;
    }
    std::vector<std::shared_ptr<MissionDetailDataModel>> list = {
        mission(9, Q::Sub, 0, 1),   mission(8, Q::Main, 0, 1),  mission(7, Q::Weekly, 0, 1), mission(6, Q::Limit, 0, 1),
        mission(5, Q::Daily, 0, 1), mission(4, Q::Daily, 0, 1), mission(3, Q::Sub, 2, 1),    mission(2, Q::Main, 1, 1),
    };
    // Missions 2 and 3 are complete and lead, Main before Sub. Of the rest, 5 was listed before 4
    // but both are Daily, so the id decides. SortMission has to be a strict ordering, as
    // std::stable_sort requires.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return SortMission(*a, *b); });
    std::vector<int32_t> order;
    for (const auto& entry : list) {
        order.push_back(entry->missionId);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 4, 5, 7, 6, 8, 9})) << "complete first, then daily to sub, then id";
}

TEST_F(ShopAndRewards, PresentExpiryAndOrder) {
    // Only the largest unit that fits is shown and the rest is cut off: 90 minutes read as 1 hour,
    // and 3 days and 5 seconds as 3 days. Days and seconds are padded to two digits, hours are
    // not.
    const std::pair<int64_t, std::string> expiry[] = {
        {3 * 86400 + 5, "受取期間：残03日"},
        {90 * 60, "受取期間：残1時間"},
        {59 * 60 + 59, "受取期間：残59分"},
        {59, "受取期間：残59秒"},
        {5, "受取期間：残05秒"},
        {0, "期間切れ"},
        {-100, "期間切れ"},
    };
    for (const auto& [seconds, text] : expiry) {
        EXPECT_EQ(PresentExpiryText(seconds), text) << seconds;
    }
    auto mail = [](int32_t id, int64_t sent) {
        auto info = std::make_shared<proto::MailInfo>();
        info->set_id(id);
        info->set_sendtime(sent);
        return info;
    };
    // Sent 2^32 seconds apart: a comparison of the times cut to 32 bits would call them equal.
    std::vector<MailWorkData::Mail> mails = {mail(1, 100), mail(2, 100 + (int64_t{1} << 32)), mail(3, 200)};
    // With the times cut to 32 bits, mail 2 would tie with mail 1 at 100 and the order would
    // become 3, 1, 2.
    std::stable_sort(mails.begin(), mails.end(), NewerMailFirst);
    EXPECT_EQ(mails[0]->id(), 2);
    EXPECT_EQ(mails[1]->id(), 3);
    EXPECT_EQ(mails[2]->id(), 1);
}

TEST_F(ShopAndRewards, GachaPullsAndTheRowsOnOffer) {
    google::protobuf::RepeatedPtrField<proto::ItemEntity> pulls;
    // Returns the entity so that a caller can fill in the nested ship or equipment status, which
    // not every pull has.
    auto add = [&](int type, int id, int num, int shipItemId) {
        proto::ItemEntity* entity = pulls.Add();
        entity->set_type(type);
        entity->set_id(id);
        entity->set_num(num);
        entity->set_shipitemid(shipItemId);
        return entity;
    };
    *add(5, 0, 1, 0)->mutable_shipstatus() = Ship(1);
    add(5, 3, 1, 4201);
    add(2, 1901, 10, 0);
    add(2, 1901, 5, 0);
    add(2, 1201, 99, 0);
    proto::ItemEntity* piece = add(1, 900, 1, 0);
    piece->mutable_equipmentstatus()->set_uuid("drawn");
    piece->mutable_equipmentstatus()->set_eid(900);

    GachaTempData& gacha = *temp->gachaTempData;
    gacha.SetShipGachaList(pulls);
    ASSERT_EQ(gacha.shipGachaList.size(), 2u);
    EXPECT_EQ(gacha.shipGachaList[0].shipData->Id, 1);
    EXPECT_TRUE(gacha.shipGachaList[0].isNewShip);
    EXPECT_EQ(gacha.shipGachaList[1].shipData->Id, 3) << "without a ship status the id names the ship";
    EXPECT_FALSE(gacha.shipGachaList[1].isNewShip);
    // 10 and 5 of item 1901 add up; the 99 of item 1201 do not count.
    EXPECT_EQ(gacha.exchangePoint, 15);

    work->itemWorkData->OnLoadItems({});
    // Runs before SetEquipmentGachaList, since the gacha list is expected to hold the very object
    // that the equipment data keeps under "drawn", not a second copy.
    work->OnRecieveItemEntities(pulls);
    gacha.SetEquipmentGachaList(pulls);
    ASSERT_EQ(gacha.equipmentGachaList.size(), 1u);
    EXPECT_EQ(gacha.equipmentGachaList[0], work->equipmentWorkData->GetEquipmentData("drawn"));

    auto offered = GachaMasterData::GetBuildsInPeriod();
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered.at(Build::eGachaType::Chara1)->Id, 1);
    EXPECT_EQ(offered.at(Build::eGachaType::Equip1)->Id, 3) << "equal period texts mean always";
    EXPECT_FALSE(offered.contains(Build::eGachaType::Chara2)) << "its period ended a second ago";
    // Neither sorted nor grouped by id: the exhibit order is part of the result.
    EXPECT_EQ(GachaMasterData::GetExhibitShips(11), (std::vector<int32_t>{3, 1, 4}));
    EXPECT_EQ(GachaMasterData::GetExhibitEquipment(21), (std::vector<int32_t>{900}));
}

} // namespace
} // namespace zorvan
