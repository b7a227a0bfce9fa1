/*
 * Drives the support list screen against a stubbed friend update call and checks which candidates
 * it lists, in what order, and what a choice writes for the sortie. The stub records each request
 * and answers from one reply, so a test fills the reply, opens the screen, runs frames until
 * answers and animations settle, then reads the list or the shared data. That shared data outlives
 * a screen, which lets tests close one and open another to see what is kept. Where input blocking
 * matters, a test routes the scene flags to the real scene manager and takes that route out again
 * at its end.
 */
#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/state/fleet/DeckTempData.h"
#include "data/state/map/MapTempData.h"
#include "data/state/title/FriendTempData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Toggle.h"
#include "engine/text/Label.h"
#include "game/friends/FriendFilterPopup.h"
#include "game/friends/FriendPlateHandler.h"
#include "game/friends/FriendPopupManager.h"
#include "game/friends/FriendScrollRectItemsAdapter.h"
#include "game/friends/SupportListScreen.h"
#include "game_ships/ShipsFixture.h"
#include "ui/BaseUI.h"
#include "ui/StretchFromOriginPopup.h"
#include "ui/animation/AnimationStack.h"
#include "ui/animation/SceneFlags.h"

namespace zorvan {
namespace {

class SupportList : public ShipsFixture {
protected:
    void SetUp() override {
        ShipsFixture::SetUp();
        StateCalls calls;
        calls.updateFriendList = [this](const proto::UpdateFriendReq& request) {
            requests.push_back(request);
            return Rx::Return(reply);
        };
        StateCalls::Install(std::move(calls));
        // Makes f1 the one friend. The friends-first order and the isfriend flag of the sortie
        // request both rest on this list.
        work->friendWorkData->friendIdList = {"f1"};
    }

    // A special entry is listed only for an event harbour; the other arguments feed the sort order
    // and the lent ship.
    static proto::FriendShip Entry(const std::string& id, int playerLevel, int shipId, int shipLv,
                                   bool special = false) {
        proto::FriendShip ship;
        ship.set_friendid(id);
        ship.set_name("name of " + id);
        ship.set_playerlevel(playerLevel);
        ship.set_specialfriend(special);
        *ship.mutable_playerprofile()->mutable_shipinfo() = Ship(shipId, shipLv);
        return ship;
    }

    SupportListScreen& Open() {
        SupportListScreen& screen = Build<SupportListScreen>("Screens/Map/SupportList");
        screen.InitScreen();
        Frames(20);
        return screen;
    }

    /// Lets a screen change started by the screen run to its end, and the screen go.
    void Close(SupportListScreen& screen) {
        // The screen change may destroy the screen during these frames. The Ref then tests false,
        // which keeps the object from being destroyed a second time.
        Ref<SupportListScreen> shown(&screen);
        Frames(30);
        if (shown) {
            world->Destroy(shown->GetObject());
        }
        Frames(1);
    }

    // Reads the adapter's data and not its plates, so entries scrolled out of view are included,
    // in list order.
    std::vector<std::string> Shown(SupportListScreen& screen) {
        std::vector<std::string> ids;
        for (const auto& entry : screen._listAdapter->data) {
            ids.push_back(entry->friendId);
        }
        return ids;
    }

    proto::FriendsListResp reply;
    std::vector<proto::UpdateFriendReq> requests;
};

TEST_F(SupportList, TheFirstVisitAsksAndLaterVisitsShowTheSameCandidates) {
    *reply.add_ships() = Entry("p2", 50, 3, 20);
    *reply.add_ships() = Entry("f1", 10, 1, 5);
    SupportListScreen& screen = Open();
    ASSERT_EQ(requests.size(), 1u);
    // One id is sent because the friend list holds just f1.
    EXPECT_EQ(requests[0].friendids_size(), 1);
    EXPECT_FALSE(temp->friendTempData->needRefreshSupport);
    // The reply has p2 first and at the higher player level, 50 against 10, yet f1 leads:
    // friendship outranks level.
    EXPECT_EQ(Shown(screen), (std::vector<std::string>{"f1", "p2"})) << "friends first";
    world->Destroy(screen.GetObject());
    Frames(1);

    SupportListScreen& again = Open();
    EXPECT_EQ(requests.size(), 1u) << "no request without a retreat";
    EXPECT_EQ(Shown(again), (std::vector<std::string>{"f1", "p2"}));
    EXPECT_FALSE(again._emptyState->ActiveSelf());
    // Emptying the kept list and updating by hand gives the screen the same state as an answer
    // without candidates.
    work->friendWorkData->supportList.clear();
    again.UpdateList();
    EXPECT_TRUE(again._emptyState->ActiveSelf()) << "an empty answer says so";
}

TEST_F(SupportList, AChoiceFillsTheSortieRequestAndOpensTheFormation) {
    *reply.add_ships() = Entry("f1", 10, 1, 5);
    *reply.add_ships() = Entry("p2", 50, 3, 20);
    *reply.add_ships() = Entry("ev", 1, 4, 70, true);
    proto::EquipmentStatus lent;
    lent.set_uuid("lent-gun");
    lent.set_eid(900);
    lent.set_shipid(1);
    *reply.mutable_ships(0)->mutable_playerprofile()->add_equipments() = lent;
    struct Case {
        bool eventMap;
        size_t pick;
        const char* friendId;
        bool isFriend;
    };
    // The index counts in the sorted list: f1 is 0 and p2 is 1 on a normal harbour, while on an
    // event harbour the special entry comes before both. Its id is not sent as "ev" but built from
    // its ship and level, so ship 4 at level 70 gives "Event4-70".
    for (Case c : {Case{false, 0, "f1", true}, Case{false, 1, "p2", false}, Case{true, 0, "Event4-70", false}}) {
        SCOPED_TRACE(c.friendId);
        // The previous pass left this flag false, so it is raised again to make every pass ask
        // anew.
        temp->friendTempData->needRefreshSupport = true;
        temp->mapTempData->currentHarborType = c.eventMap ? eHarborType::Event : eHarborType::Normal;
        SupportListScreen& screen = Open();
        auto shown = Shown(screen);
        // The reply holds the special entry in every pass; it is the harbour type that keeps it
        // out of the list.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "ev"), c.eventMap ? 1 : 0);
        // The checks below still read the screen's list, so Close has to wait until after them.
        screen.SelectSupport(screen._listAdapter->data[c.pick]);
        const auto& request = temp->mapTempData->setStartPointAndTeamReq;
        EXPECT_EQ(request.friendid(), c.friendId);
        EXPECT_EQ(request.isfriend(), c.isFriend);
        EXPECT_EQ(temp->deckTempData->formationScreenMode, DeckTempData::eFormationScreenMode::StartPoint);
        EXPECT_EQ(manager->nextScreenId, ScreenDefine::eScreenId::Formation);
        EXPECT_EQ(temp->mapTempData->supportData, screen._listAdapter->data[c.pick]);
        Close(screen);
    }
    // The borrowed ship carries its owner's equipment, not the player's.
    temp->mapTempData->supportData = nullptr;
    temp->mapTempData->currentHarborType = eHarborType::Normal;
    SupportListScreen& screen = Open();
    screen.SelectSupport(screen._listAdapter->data[0]);
    const auto& ship = *temp->mapTempData->supportData->shipData;
    ASSERT_TRUE(ship.GetEquipmentData("lent-gun"));
    // The ship finds the piece by its uuid and gets the one held by the chosen entry. The reply
    // lends a single piece, so the first in the map is it.
    EXPECT_EQ(ship.GetEquipmentData("lent-gun"), temp->mapTempData->supportData->equipments.begin()->second);
}

TEST_F(SupportList, RefreshesAreGatedForFiveSeconds) {
    *reply.add_ships() = Entry("f1", 10, 1, 5);
    SupportListScreen& screen = Open();
    // The request made by opening does not close the gate, so this click goes through and brings
    // the count from 1 to 2.
    screen.OnClickRefresh();
    EXPECT_EQ(requests.size(), 2u);
    screen.OnClickRefresh();
    EXPECT_EQ(requests.size(), 2u) << "the second refresh within 5 s draws nothing";
    // The gate is kept in shared temp data, not in the screen.
    EXPECT_FALSE(temp->commonTempData->canRefresh);
    Frames(160);
    EXPECT_TRUE(temp->commonTempData->canRefresh);
    screen.OnClickRefresh();
    EXPECT_EQ(requests.size(), 3u);
}

/// The scene manager's gate, as the application installs it.
class OpenGate final : public SceneFlags {
public:
    explicit OpenGate(SceneManager& manager) : manager(manager) {}
    bool IsAnimating() const override { return manager.isAnimating(); }
    void SetAnimating(bool value) override { manager.isAnimating(value); }
    bool IsChangeScreenProcessing() const override { return manager.isChangeScreenProcessing; }
    // Hands out the manager's own stack by reference, so animations that push or pop through the
    // flags change what the manager sees.
    std::vector<bool>& animationStack() override { return manager.animationStack; }

private:
    SceneManager& manager;
};

TEST_F(SupportList, ALongPressOpensTheLentShipAndNothingForAPlayerWithout) {
    OpenGate gate(*manager);
    SceneFlags::SetSource([&gate] { return &gate; });
    *reply.add_ships() = Entry("f1", 10, 1, 5);
    SupportListScreen& screen = Open();
    // A player found by id is shown as the server gave it, even without a ship to lend.
    proto::FriendsListResp found;
    found.add_ships()->set_friendid("bare");
    // With a list as argument the screen shows exactly that list; the call without one, further
    // down, goes back to the support candidates.
    screen.UpdateList(work->friendWorkData->AddList(found));
    Frames(60);
    FriendPlateHandler* plate = screen._listAdapter->FirstPlate();
    ASSERT_TRUE(plate);
    // Rules out blocked input as the reason why the press below does nothing. The 60 frames before
    // it let the plates finish sliding in, since they hold input while they move.
    ASSERT_TRUE(BaseUI::IsInteractable());
    // Sets a known screen id, so that finding it unchanged proves the press opened nothing.
    manager->nextScreenId = ScreenDefine::eScreenId::SupportList;
    plate->OnLongClick();
    EXPECT_EQ(manager->nextScreenId, ScreenDefine::eScreenId::SupportList);
    EXPECT_FALSE(temp->friendTempData->selectedFriend);

    screen.UpdateList();
    Frames(60);
    // The list was bound again, so the plate is fetched anew and not reused from before.
    plate = screen._listAdapter->FirstPlate();
    ASSERT_TRUE(plate);
    plate->OnLongClick();
    EXPECT_EQ(manager->nextScreenId, ScreenDefine::eScreenId::SupportShipDetail);
    ASSERT_TRUE(temp->friendTempData->selectedFriend);
    EXPECT_EQ(temp->friendTempData->selectedFriend->friendId, "f1");
    // Taken out while the gate still lives, because the source returns a pointer to this local.
    SceneFlags::SetSource({});
}

TEST_F(SupportList, TheBackKeyGoesToTheMapOfTheHarbourKind) {
    for (bool eventMap : {false, true}) {
        // Uses the hard harbour kinds: EventHard must lead to the event map just as Hard leads to
        // the normal one.
        temp->mapTempData->currentHarborType = eventMap ? eHarborType::EventHard : eHarborType::Hard;
        SupportListScreen& screen = Open();
        screen.OnPressBackKey();
        EXPECT_EQ(manager->nextScreenId, eventMap ? ScreenDefine::eScreenId::EventMap : ScreenDefine::eScreenId::Map);
        Close(screen);
    }
}

TEST_F(SupportList, PlatesSlideInOneAfterAnother) {
    for (const char* id : {"a", "b", "c"}) {
        *reply.add_ships() = Entry(id, 10, 1, 5);
    }
    SupportListScreen& screen = Open();
    // Restarts the slide after the opening one has run. No frame follows before the positions are
    // read, so they are the starting offsets, each plate further right than the one before.
    screen.UpdateList();
    std::vector<float> starts;
    for (ListHolder* holder : screen._listAdapter->VisibleHolders()) {
        auto* plate = holder->root->GetComponentInChildren<FriendPlateHandler>(true);
        starts.push_back(plate->_group->anchoredPosition.x);
    }
    ASSERT_GE(starts.size(), 3u);
    EXPECT_GT(starts[0], 0.0f);
    EXPECT_GT(starts[1], starts[0]);
    EXPECT_GT(starts[2], starts[1]);
    Frames(30);
    for (ListHolder* holder : screen._listAdapter->VisibleHolders()) {
        auto* plate = holder->root->GetComponentInChildren<FriendPlateHandler>(true);
        EXPECT_FLOAT_EQ(plate->_group->anchoredPosition.x, 0.0f);
        EXPECT_FLOAT_EQ(plate->_canvasGroup->Alpha(), 1.0f);
    }
}

TEST_F(SupportList, ARemovedPlateShrinksAwayAndItsPlaceIsReused) {
    for (const char* id : {"a", "b", "c"}) {
        *reply.add_ships() = Entry(id, 10, 1, 5);
    }
    SupportListScreen& screen = Open();
    FriendScrollRectItemsAdapter& list = *screen._listAdapter;
    auto* first = list.HolderAt(0)->root->GetComponentInChildren<FriendPlateHandler>(true);
    first->OnDeletePlate();
    // After 12 frames the plate is still an item, and after 42 it is gone: the removal from the
    // data comes at the end of the animation, not with the call.
    Frames(12);
    EXPECT_EQ(list.ItemCount(), 3) << "the message shows before the plate goes";
    Frames(30);
    EXPECT_EQ(Shown(screen), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(list.ItemCount(), 2);
    // The removal shrank and faded a plate. Binding has to restore alpha and width, or a recycled
    // plate would show its new entry invisible or too narrow.
    ListHolder* reused = list.HolderAt(0);
    ASSERT_TRUE(reused);
    auto* plate = reused->root->GetComponentInChildren<FriendPlateHandler>(true);
    EXPECT_EQ(plate->data->friendId, "b");
    EXPECT_FLOAT_EQ(plate->_canvasGroup->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(plate->_plateRT->Size().x, 420.0f) << "bound again at its full size";
}

TEST_F(SupportList, PlateAnimationsGiveInputBackWhenDoneOrWhenTheirScreenGoes) {
    OpenGate gate(*manager);
    SceneFlags::SetSource([&gate] { return &gate; });
    for (const char* id : {"a", "b", "c"}) {
        *reply.add_ships() = Entry(id, 10, 1, 5);
    }
    SupportListScreen& screen = Open();
    // Starting from zero means that any count seen later belongs to the animations this test
    // starts.
    ASSERT_EQ(AnimationStack::Count(), 0u);
    FriendScrollRectItemsAdapter& list = *screen._listAdapter;
    list.HolderAt(0)->root->GetComponentInChildren<FriendPlateHandler>(true)->OnDeletePlate();
    Frames(40);
    EXPECT_EQ(AnimationStack::Count(), 0u) << "the removal gives input back at its last step";

    // The screen goes while the plates slide in and one of them is fading out.
    screen.UpdateList();
    // No frame runs between the update, this removal and the destruction below, so slides and fade
    // are all cut off before their last step, where they would normally release input.
    list.HolderAt(0)->root->GetComponentInChildren<FriendPlateHandler>(true)->OnDeletePlate();
    EXPECT_GT(AnimationStack::Count(), 0u);
    world->Destroy(screen.GetObject());
    Frames(30);
    EXPECT_EQ(AnimationStack::Count(), 0u) << "animations cut short still free input";
    SceneFlags::SetSource({});
}

TEST_F(SupportList, ARecycledPlateLeavesNoSkillOfThePreviousShip) {
    proto::FriendsListResp list;
    *list.add_ships() = Entry("all", 10, 1, 5);
    *list.add_ships() = Entry("gap", 10, 3, 5);
    (*list.mutable_ships(0)->mutable_playerprofile()->mutable_shipinfo()->mutable_skilllevel())[11] = 3;
    auto entries = work->friendWorkData->AddList(list);
    // Binding two entries in turn to one plate without a list does what recycling does while
    // scrolling.
    FriendPlateHandler& plate = Build<FriendPlateHandler>("FriendsPlate");
    plate.SetData(entries[0], true);
    // The icons must arrive before the second binding; otherwise slot 1 would have no sprite to
    // clear and the check after it would prove nothing.
    Deliver("skillicons/a11");
    Deliver("skillicons/p12");
    EXPECT_EQ(plate._skillLevelList[0]->text, "Lv.3");
    EXPECT_EQ(plate._skillLevelList[2]->text, "未習得") << "skill 13 needs points the ship lacks";
    EXPECT_TRUE(plate._skillIconList[1]->sprite);

    plate.SetData(entries[1], true);
    EXPECT_FALSE(plate._skillIconList[1]->sprite) << "ship 3 has no first passive";
    EXPECT_FLOAT_EQ(plate._skillIconList[1]->color.a, 0.0f);
    EXPECT_EQ(plate._skillLevelList[1]->text, "");
    // Slot 0 is in use for both ships, so it must show the new ship's level 0 and not the 3 of the
    // previous one.
    EXPECT_EQ(plate._skillLevelList[0]->text, "Lv.0");
    EXPECT_EQ(plate._name->text, "name of gap");
}

TEST_F(SupportList, TheFilterStoresTheSortKeyAndTheBackKeyLeavesWithThePopupOpen) {
    *reply.add_ships() = Entry("young", 10, 1, 5);
    *reply.add_ships() = Entry("old", 60, 3, 5);
    // The logins run against the player levels: "young" has level 10 but the later login, "old"
    // level 60 but the earlier one. The two sort keys thus give opposite orders.
    reply.mutable_ships(0)->set_lastlogintime(Start - 10);
    reply.mutable_ships(1)->set_lastlogintime(Start - 500);
    // Without friends the sort key alone decides the order.
    work->friendWorkData->friendIdList.clear();
    SupportListScreen& screen = Open();
    EXPECT_EQ(Shown(screen), (std::vector<std::string>{"old", "young"})) << "higher player level first";
    screen.OpenFilterPopup();
    Frames(20);
    FriendFilterPopup& popup = *screen._popupManager->_filterPopupScript;
    popup._sortToggleList[1]->SetIsOn(true);
    // The first frame button applies the toggle chosen above: it stores the key, changes the
    // filter text and sorts the open list again.
    screen._popupManager->_frame->buttons[0]->onClick.Invoke();
    Frames(20);
    EXPECT_EQ(temp->friendTempData->sort, FriendTempData::eSort::LastLogin);
    EXPECT_EQ(screen._filterText->text, "friend0002");
    EXPECT_EQ(Shown(screen), (std::vector<std::string>{"young", "old"})) << "the later login first";
    Close(screen);
    // The sort key must outlast the restart, and the next screen must open with its filter text
    // already set.
    Restart();
    EXPECT_EQ(temp->friendTempData->sort, FriendTempData::eSort::LastLogin);

    SupportListScreen& again = Open();
    EXPECT_EQ(again._filterText->text, "friend0002");
    again.OpenFilterPopup();
    Frames(20);
    again.OnPressBackKey();
    EXPECT_EQ(manager->nextScreenId, ScreenDefine::eScreenId::Map) << "an open popup does not keep the player";
    Close(again);
}

} // namespace
} // namespace zorvan
