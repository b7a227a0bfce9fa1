/*
 * Checks when a message enters the inbox and that it enters once. New ships, love changes, cleared
 * maps and a timed check each return the messages they just delivered. They all add to the same
 * messageList, so what one trigger delivered is skipped by the next. A login list rebuilds that
 * list, and later triggers go by what it holds.
 */
#include "StateFixture.h"
#include "data/model/ShipData.h"
#include "data/state/port/SpecialCharaManager.h"

namespace zorvan {
namespace {

class MessageInbox : public StateFixture {
protected:
    MessageWorkData& inbox() { return *work->messageWorkData; }
    static std::vector<int32_t> Ids(const std::vector<proto::MessageEntity>& messages) {
        std::vector<int32_t> ids;
        for (const auto& message : messages) {
            ids.push_back(message.messageid());
        }
        return ids;
    }
    // Messages 601 and 602 come from 9000, who is known through this component and not as an owned
    // ship.
    void AddSpecialCharacter() {
        auto& manager = world->CreateObject("Special").AddComponent<SpecialCharaManager>();
        manager.charaList = {{9000, "Headquarters", "Chara/HQ"}};
    }
};

TEST_F(MessageInbox, TriggersDeliverEachMessageOnce) {
    work->shipWorkData->AddShip(Ship(1));
    EXPECT_EQ(Ids(inbox().OnAddNewShip(1)), (std::vector<int32_t>{501})) << "no love, no map, in period";
    EXPECT_EQ(Ids(inbox().OnLpChanged(1, 4)), (std::vector<int32_t>{}));
    EXPECT_EQ(Ids(inbox().OnLpChanged(1, 30)), (std::vector<int32_t>{502}));
    // 502 came at 30, and one more point brings 505 alone, as 501 and 502 are already in the
    // inbox.
    EXPECT_EQ(Ids(inbox().OnLpChanged(1, 31)), (std::vector<int32_t>{505}));

    AddSpecialCharacter();
    // 503's period is long over, but a map trigger ignores periods; ship 3 is not owned.
    EXPECT_EQ(Ids(inbox().OnMapCleared(12)), (std::vector<int32_t>{503, 602}));
    EXPECT_TRUE(inbox().OnMapCleared(12).empty());

    auto message = inbox().messageList.at(503);
    EXPECT_EQ(message->ShipName, "Aoi");
    EXPECT_EQ(message->sentTime, Start);
    EXPECT_FALSE(message->isOpened);
    EXPECT_FALSE(inbox().messageList.at(602)->ShipName) << "a special character is no ship";
    // 501, 502, 505 and 503 make four for ship 1; 602 is filed under 9000.
    EXPECT_EQ(inbox().messageListGroupedByShip.at(1).size(), 4u);
    EXPECT_EQ(inbox().messageListGroupedByShip.at(9000).size(), 1u);
}

TEST_F(MessageInbox, TheTimeCheckRunsAtMostOncePerHalfHour) {
    work->shipWorkData->AddShip(Ship(1));
    work->shipWorkData->GetShipData(1)->loveIndex = 40;
    AddSpecialCharacter();
    EXPECT_TRUE(inbox().needRefresh);
    EXPECT_EQ(Ids(inbox().CheckTriggerTimeMessage()), (std::vector<int32_t>{501, 502, 505, 601}));
    EXPECT_FALSE(inbox().needRefresh);

    SetNow(1893456000 + 3 * 3600); // 2030-01-01 12:00 in Japan: in the period of 504
    // The half hour is counted in frame time, not by the clock, which has just jumped by years.
    // 5390 frames of a third of a second are about 1797 seconds, and 20 more make about 1803, past
    // 1800.
    Frames(5390, 1.0 / 3);
    EXPECT_FALSE(inbox().needRefresh);
    Frames(20, 1.0 / 3);
    EXPECT_TRUE(inbox().needRefresh);
    EXPECT_EQ(Ids(inbox().CheckTriggerTimeMessage()), (std::vector<int32_t>{504}));
}

TEST_F(MessageInbox, TheLoginListRebuildsTheInbox) {
    google::protobuf::RepeatedPtrField<proto::MessageEntity> list;
    for (auto [id, sent, open] :
         {std::tuple{502, 100, true}, {888, 200, false}, {601, 300, false}, {502, 400, false}}) {
        proto::MessageEntity* entity = list.Add();
        entity->set_messageid(id);
        entity->set_senttime(sent);
        entity->set_isopen(open);
    }
    inbox().OnRecieveData(list);
    EXPECT_EQ(inbox().messageList.size(), 2u) << "ids without a row are left out";
    EXPECT_TRUE(inbox().messageList.at(502)->isOpened) << "of a repeated id the first counts";
    EXPECT_EQ(inbox().messageListGroupedByShip.at(1).size(), 1u);
    EXPECT_EQ(inbox().messageList.at(601)->sentTime, 300);
    work->shipWorkData->AddShip(Ship(1));
    // 502 is in the list from the login and is not sent again; 501 was not in it, so it comes now.
    EXPECT_EQ(Ids(inbox().OnLpChanged(1, 10)), (std::vector<int32_t>{501}));
}

} // namespace
} // namespace zorvan
