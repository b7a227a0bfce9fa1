// The communication room's friend screens: their counts, the search by id and the refresh gate.

#include "game/friends/FriendScreens.h"

#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/state/title/AccountPersistentData.h"
#include "engine/input/InputField.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "game/friends/FriendPopupManager.h"
#include "game/friends/FriendScrollRectItemsAdapter.h"
#include "game_ships/ShipsFixture.h"

#include <algorithm>

namespace zorvan {
namespace {

// Stands in for the server: the calls the friend screens make are answered from the proto members
// below, so a test fills those before it opens a screen.
class FriendScreens : public ShipsFixture {
protected:
    void SetUp() override {
        ShipsFixture::SetUp();
        ASSERT_TRUE(AddSceneFiles(templates, {"FriendScreens.xml"}));
        StateCalls calls;
        // The lambdas read the members when the call is made, not when they are installed, so
        // replies filled in after SetUp still reach the screen.
        calls.friendList = [this](const proto::EmptyMessage&) {
            ++friendLists;
            return Rx::Return(friends);
        };
        calls.searchList = [this](const proto::SearchListReq&) {
            ++searches;
            return Rx::Return(recommended);
        };
        calls.confirmList = [this](const proto::EmptyMessage&) { return Rx::Return(waiting); };
        calls.acceptAll = [this](const proto::EmptyMessage&) { return Rx::Return(accepted); };
        calls.refuseAll = [](const proto::EmptyMessage&) { return Rx::Return(proto::EmptyMessage()); };
        StateCalls::Install(std::move(calls));
        // The tests repeat this id literally, in a friend reply and in the search input, so the
        // two must change together.
        persistent->accountPersistentData->id = "100000001";
    }

    static proto::FriendShip Entry(const std::string& id) {
        proto::FriendShip ship;
        ship.set_friendid(id);
        ship.set_name("name of " + id);
        ship.set_playerlevel(10);
        *ship.mutable_playerprofile()->mutable_shipinfo() = Ship(1, 5);
        return ship;
    }

    // The 20 frames let the reply arrive and the list be filled before a test looks at the screen.
    // The reference is good only until the screen's object is destroyed.
    template <typename T>
    T& Open(const std::string& name) {
        T& screen = Build<T>(name);
        screen.InitScreen();
        Frames(20);
        return screen;
    }

    proto::FriendsListResp friends;
    proto::FriendsListResp recommended;
    proto::FriendsListResp waiting;
    proto::AcceptAllResp accepted;
    int friendLists = 0;
    int searches = 0;
};

TEST_F(FriendScreens, TheFriendCountIsTheFriendIdsAgainstSixty) {
    *friends.add_ships() = Entry("f1");
    *friends.add_ships() = Entry("f2");
    *friends.add_ships() = Entry("100000001");
    FriendListScreen& screen = Open<FriendListScreen>("Screens/CommunicationRoom/FriendList");
    EXPECT_EQ(friendLists, 1);
    // The reply holds f1, f2 and the own id, so the label reads 3 while the list below it holds 2:
    // the own entry gets no plate but is still counted.
    EXPECT_EQ(screen._listCount->text, "3/60") << "every id of the reply counts, the player's own among them";
    EXPECT_EQ(screen._listAdapter->data.size(), 2u);
}

TEST_F(FriendScreens, TheOwnIdIsNeverSearched) {
    *recommended.add_ships() = Entry("p1");
    SearchListScreen& screen = Open<SearchListScreen>("Screens/CommunicationRoom/SearchList");
    EXPECT_EQ(searches, 1);
    screen.OpenSearchIdPopup();
    Frames(20);
    SearchIdPopup* popup = screen._popupManager->_searchIdPopupScript.Get();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->_selfId->text, "100000001");
    // The player's own id, with carriage returns that never reach the search: refused here, with no call.
    popup->_input->SetText("1000\r00001\r");
    std::vector<std::string> said;
    // Records each text key looked up from here on. It goes in after the popup has opened, so the
    // keys found come from the click and not from building the popup.
    TextLookup::SetSource([&said](std::string_view key) {
        said.emplace_back(key);
        return std::string(key);
    });
    popup->OnClickSearch();
    Frames(5);
    EXPECT_NE(std::find(said.begin(), said.end(), "friend0014"), said.end()) << "refused as the player's own id";
    // The refusal leaves the earlier result alone: p1 from the opening search is still the one
    // entry.
    EXPECT_EQ(work->friendWorkData->searchList.size(), 1u);
    EXPECT_EQ(work->friendWorkData->searchList[0]->friendId, "p1");
}

TEST_F(FriendScreens, TheSearchListIsAskedForOnceAndRefreshedAtMostEveryFiveSeconds) {
    *recommended.add_ships() = Entry("p1");
    SearchListScreen& first = Open<SearchListScreen>("Screens/CommunicationRoom/SearchList");
    // Destroying the first screen makes the next Open a real second visit; the list can then only
    // come from data kept outside the screen.
    world->Destroy(first.GetObject());
    Frames(1);
    SearchListScreen& screen = Open<SearchListScreen>("Screens/CommunicationRoom/SearchList");
    EXPECT_EQ(searches, 1) << "a list kept from the last visit is not asked for again";
    // The first click raises the count from 1 to 2 and closes the gate, so the second is dropped.
    // Opening a screen with a kept list does not close it.
    screen.OnClickRefresh();
    screen.OnClickRefresh();
    EXPECT_EQ(searches, 2);
    Frames(160);
    screen.OnClickRefresh();
    EXPECT_EQ(searches, 3);
}

TEST_F(FriendScreens, AcceptingOrRefusingEveryRequestEmptiesTheListAndAcceptsOnlyWhatTheServerDid) {
    for (int refuse = 0; refuse < 2; ++refuse) {
        SCOPED_TRACE(refuse ? "refuse all" : "accept all");
        // Both passes share this data. Without the reset, r2 accepted in the first pass would
        // still be a friend when the second pass checks that refusing made none.
        work->friendWorkData->friendList.clear();
        work->friendWorkData->friendIdList.clear();
        waiting = {};
        *waiting.add_ships() = Entry("r1");
        *waiting.add_ships() = Entry("r2");
        // The server takes only r2 of the two requests and gives error type 1, so the screen
        // cannot simply turn its whole list into friends.
        accepted = {};
        accepted.add_friendids("r2");
        accepted.set_errortype(1);
        ConfirmationListScreen& screen = Open<ConfirmationListScreen>("Screens/CommunicationRoom/ConfirmationList");
        ASSERT_EQ(screen._listAdapter->data.size(), 2u);
        EXPECT_EQ(screen._listCount->text, "2/30");
        if (refuse) {
            screen.RefuseAll();
        } else {
            screen.AcceptAll();
        }
        Frames(20);
        EXPECT_TRUE(work->friendWorkData->confirmationList.empty());
        EXPECT_TRUE(screen._listAdapter->data.empty());
        EXPECT_EQ(screen._listCount->text, "0/30");
        EXPECT_EQ(work->friendWorkData->IsFriend("r2"), !refuse) << "the one the server accepted";
        EXPECT_FALSE(work->friendWorkData->IsFriend("r1")) << "left waiting on the server: a full friend list";
        world->Destroy(screen.GetObject());
        Frames(1);
    }
    // Which requests were left unaccepted, and why.
    EXPECT_EQ(ConfirmationListScreen::AcceptAllWarning(0), std::nullopt);
    // Code 0 gives no warning, 1 says the player's own friend slots are full, and 2 says those of
    // some other user are.
    EXPECT_EQ(ConfirmationListScreen::AcceptAllWarning(1), "戦友枠が上限に達したのため、許可できない申請があります。");
    EXPECT_EQ(ConfirmationListScreen::AcceptAllWarning(2),
              "戦友枠の上限に達したユーザーがいるのため、許可できない申請があります。");
}

} // namespace
} // namespace zorvan
