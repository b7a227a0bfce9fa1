/*
 * Runs the friend lists from a server reply to what a screen shows. Replies come from StateCalls,
 * a set of functions that a test installs to answer for the server, and subscribing runs them at
 * once, so checks can follow directly. FriendWorkData turns a reply into its lists; FriendTempData
 * filters and sorts them and draws the ids for the support lottery. A sort or filter set in a test
 * stays in force for the checks after it.
 */
#include "StateFixture.h"
#include "core/Rx.h"
#include "data/model/ShipData.h"

#include <set>

namespace zorvan {
namespace {

class Friends : public StateFixture {
protected:
    // A shipId of 0 leaves the player profile unset, name included, which makes a friend who lends
    // no ship.
    static proto::FriendShip Entry(const std::string& id, int level, int64_t lastLogin, int shipId, int shipLv,
                                   bool special = false) {
        proto::FriendShip ship;
        ship.set_friendid(id);
        ship.set_playerlevel(level);
        ship.set_lastlogintime(lastLogin);
        ship.set_specialfriend(special);
        if (shipId != 0) {
            *ship.mutable_playerprofile()->mutable_shipinfo() = Ship(shipId, shipLv);
            ship.mutable_playerprofile()->mutable_playerinfo()->set_name("name of " + id);
        }
        return ship;
    }
    static proto::FriendsListResp Reply(std::initializer_list<proto::FriendShip> ships) {
        proto::FriendsListResp reply;
        for (const auto& ship : ships) {
            *reply.add_ships() = ship;
        }
        return reply;
    }
    // Reads the ids in the order GetList gives them, so one comparison checks filter and order
    // together. GetList works from the current sort, filter and harbor type, so these must be set
    // before the call.
    std::vector<std::string> Shown(FriendWorkData::eMode mode) {
        std::vector<std::string> ids;
        for (const auto& entry : temp->friendTempData->GetList(mode)) {
            ids.push_back(entry->friendId);
        }
        return ids;
    }
    FriendWorkData& friends() { return *work->friendWorkData; }
};

TEST_F(Friends, RepliesBecomeTheListsAndLeaveOutThePlayer) {
    persistent->accountPersistentData->id = "me";
    // Three cases in one reply: a lends ship 1, me is the account's own id, and b lends nothing.
    proto::FriendsListResp reply = Reply({Entry("a", 10, 0, 1, 5), Entry("me", 3, 0, 2, 1), Entry("b", 9, 0, 0, 0)});
    StateCalls calls;
    calls.friendList = [&](const proto::EmptyMessage&) { return Rx::Return(reply); };
    calls.confirmList = [](const proto::EmptyMessage&) {
        return Rx::Throw<proto::FriendsListResp>(std::runtime_error("refused"));
    };
    StateCalls::Install(calls);

    int replies = 0;
    friends().GetFriendList().Subscribe([&](const proto::FriendsListResp&) {
        ++replies;
        EXPECT_EQ(friends().friendList.size(), 2u) << "applied before the caller sees the reply";
    });
    EXPECT_EQ(replies, 1);
    // The id list keeps all three ids as sent, the player's own among them, while friendList drops
    // me and has 2 entries.
    EXPECT_EQ(friends().friendIdList, (std::vector<std::string>{"a", "me", "b"}));
    EXPECT_TRUE(friends().IsFriend("b"));
    auto withoutShip = FriendWorkData::GetItem(friends().friendList, "b");
    ASSERT_TRUE(withoutShip) << "a player who lends nothing still has an entry";
    EXPECT_FALSE(withoutShip->shipData);
    EXPECT_EQ(Shown(FriendWorkData::eMode::FriendList), (std::vector<std::string>{"a"}));
    EXPECT_EQ(FriendWorkData::GetItem(friends().friendList, "a")->profileCard->name, "name of a");

    bool failed = false;
    // One entry goes in first, so that a failed call has something it could wipe.
    friends().confirmationList = friends().AddList(Reply({Entry("c", 1, 0, 1, 1)}));
    friends().GetConfirmList().Subscribe([](const proto::FriendsListResp&) {},
                                         [&](std::exception_ptr) { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(friends().confirmationList.size(), 1u) << "a failure leaves the list";
    EXPECT_TRUE(Shown(FriendWorkData::eMode::SearchList).empty());

    friends().DeleteItemFromList(FriendWorkData::eMode::FriendList, "a");
    EXPECT_FALSE(friends().IsFriend("a"));
    EXPECT_EQ(friends().friendIdList.size(), 2u);
    friends().DeleteItemFromList(FriendWorkData::eMode::FriendList, "zz");
    EXPECT_EQ(friends().friendIdList.size(), 2u);

    // An empty set of calls takes the place of the one above. The request then ends in the error
    // callback instead of throwing at the caller.
    StateCalls::Install({});
    bool noCall = false;
    friends().GetSearchList().Subscribe([](const auto&) {}, [&](std::exception_ptr) { noCall = true; });
    EXPECT_TRUE(noCall) << "without an installed call the request fails";
}

TEST_F(Friends, ListsAreFilteredAndOrderedForDisplay) {
    friends().friendIdList = {"f1", "f2"};
    // Ships: 1 DD rarity 3, 2 CV rarity 5, 3 CL rarity 3 (no fleet).
    friends().supportList = friends().AddList(
        Reply({Entry("s1", 20, 50, 3, 10), Entry("f1", 20, 40, 1, 10), Entry("f2", 20, 40, 1, 30),
               Entry("x", 30, 10, 2, 1, true), Entry("s2", 20, 30, 3, 10), Entry("s0", 20, 30, 3, 10)}));
    using Mode = FriendWorkData::eMode;
    // Friends first; then level (the sort key, descending), ship rarity, ship level, earlier login, id.
    EXPECT_EQ(Shown(Mode::SupportList), (std::vector<std::string>{"f2", "f1", "s0", "s2", "s1"}));
    temp->mapTempData->currentHarborType = eHarborType::Event;
    EXPECT_EQ(Shown(Mode::SupportList).front(), "x") << "special support only on an event map, and first";
    temp->mapTempData->currentHarborType = eHarborType::Normal;

    FriendTempData& state = *temp->friendTempData;
    // The newest login leads: s1 at 50 comes before s0 and s2 at 30, which fall back to the id.
    // Friends still stand before them with 40.
    state.sort = FriendTempData::eSort::LastLogin;
    // f1 and f2 logged in together: the ship level decides.
    EXPECT_EQ(Shown(Mode::SupportList), (std::vector<std::string>{"f2", "f1", "s1", "s0", "s2"}));
    // SetOrder turns the login order round, so 30 now comes before 50. Friends stay in front, and
    // equal logins keep their order: f2 before f1 by ship level, s0 before s2 by id.
    state.supportFilterParam.SetOrder();
    EXPECT_EQ(Shown(Mode::SupportList), (std::vector<std::string>{"f2", "f1", "s0", "s2", "s1"}));
    state.supportFilterParam.SetFilter(ShipTypeFlag::CL, FleetTypeFlag::None);
    EXPECT_EQ(Shown(Mode::SupportList), (std::vector<std::string>{"s0", "s2", "s1"}));
    state.supportFilterParam.SetFilter(ShipTypeFlag::None, FleetTypeFlag::Fleet1);
    EXPECT_EQ(Shown(Mode::SupportList), (std::vector<std::string>{"f2", "f1"}));

    // SetSort also passes the choice on to the persistent data and the stored preferences, so both
    // must read 4.
    state.SetSort(FriendTempData::eSort::SupportRarity);
    EXPECT_EQ(persistent->filterPersistentData->friendSort, 4);
    EXPECT_EQ(preferences->plain.GetInt(FilterPersistentData::FRIEND_SORT), 4);
}

TEST_F(Friends, TheLotteryOffersEveryFriendOncePerRound) {
    for (int i = 0; i < 25; ++i) {
        friends().friendIdList.push_back("friend" + std::to_string(i));
    }
    FriendTempData& state = *temp->friendTempData;
    std::multiset<std::string> seen;
    // 25 friends in draws of ten give 10, 10 and a rest of 5; a short draw is not filled up from
    // the next round.
    for (size_t expected : {10u, 10u, 5u}) {
        auto drawn = state.PickFriend();
        EXPECT_EQ(drawn.size(), expected);
        seen.insert(drawn.begin(), drawn.end());
    }
    EXPECT_EQ(seen.size(), 25u);
    EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), 25u) << "none twice in a round";
    EXPECT_EQ(state.PickFriend().size(), 10u) << "a new round";

    std::vector<std::string> sent;
    StateCalls calls;
    calls.updateFriendList = [&](const proto::UpdateFriendReq& request) {
        sent.assign(request.friendids().begin(), request.friendids().end());
        EXPECT_EQ(request.lv(), 40);
        return Rx::Return(Reply({Entry("f", 1, 0, 1, 1)}));
    };
    StateCalls::Install(calls);
    work->shipWorkData->AddShip(Ship(1, 40));
    work->shipWorkData->AddShip(Ship(2, 7));
    // The new round began with 25 ids. The draw above took 10 and this call takes 10 more, which
    // leaves 5 before anything is subscribed.
    auto call = friends().GetSupportList();
    EXPECT_EQ(state.friendIdListForLottery.size(), 5u) << "drawn when the call is made, not when it is sent";
    call.Subscribe([](const auto&) {});
    // Two subscriptions to the same call still leave one support entry, since a reply replaces the
    // list instead of adding to it.
    call.Subscribe([](const auto&) {});
    EXPECT_EQ(sent.size(), 10u);
    EXPECT_EQ(friends().supportList.size(), 1u);
}

TEST_F(Friends, ProfileCards) {
    ProfileCard none(nullptr, 12, 30);
    EXPECT_EQ(none.supportShipId, 12);
    EXPECT_EQ(none.pLevel, 30);
    EXPECT_TRUE(none.pid.empty());
    proto::ProfileCard wire;
    wire.set_pid("p9");
    wire.set_hardclearnum(4);
    // Given out of order, as the card sorts emblems from high to low: 3, 9, 5 becomes 9, 5, 3.
    for (int emblem : {3, 9, 5}) {
        wire.add_emblems(emblem);
    }
    ProfileCard card(&wire, 1, 2);
    EXPECT_EQ(card.pid, "p9");
    EXPECT_EQ(card.hardProgress, 4);
    EXPECT_EQ(card.emblems, (std::vector<int32_t>{9, 5, 3}));
}

TEST_F(Friends, LastLoginTexts) {
    FriendWorkData::FriendShip entry;
    // A login 500 seconds ahead of the clock counts as within the hour, 3599 is the last second
    // before a full hour, and 100 days is capped at 99. Naming the pair type once is enough for
    // the braced entries after it.
    for (auto [ago, text] : {std::pair<int64_t, const char*>{-500, "1時間以内"},
                             {3599, "1時間以内"},
                             {7200, "2時間前"},
                             {3 * 86400, "3日前"},
                             {100 * 86400, "99日前以上"}}) {
        entry.lastLoginTime = Start - ago;
        EXPECT_EQ(entry.GetLastLoginString(), text) << ago;
    }
}

} // namespace
} // namespace zorvan
