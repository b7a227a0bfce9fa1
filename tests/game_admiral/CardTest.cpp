/*
 * Builds the admiral card and the inbox views from the real scene templates and reads what their
 * labels, buttons and sprites show. Card's SetUp registers the types, loads the templates and
 * fills in two people, the player and a selected friend, whose differing names tell the tests
 * whose data reached the screen. Show then opens the card for one of them, while the inbox tests
 * create their views directly and hand them messages. Process-wide hooks set on the way in are
 * cleared in TearDown.
 */
#include "data/master/ShortMessage.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/StateFixture.h"
#include "data/state/StateTypes.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/port/SpecialCharaManager.h"
#include "data/state/title/AccountPersistentData.h"
#include "data/state/title/FriendTempData.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "framework/TextLookup.h"
#include "game/admiral/AdmiralRoomScreen.h"
#include "game/admiral/AdmiralTypes.h"
#include "game/admiral/EmblemLists.h"
#include "game/admiral/MessageViews.h"
#include "game/port/PortTypes.h"
#include "game/title/TitleTypes.h"
#include "shell/GameTemplates.h"
#include "shell/SceneManager.h"
#include "shell/ShellTypes.h"
#include "support/SceneTemplates.h"
#include "ui/widgets/FilledBarHelper.h"

namespace zorvan {
namespace {

/// The card screen built from its template, with a player of level 1 and a friend to look at.
class Card : public StateFixture {
protected:
    void SetUp() override {
        // Runs first because the world and the work and temp data used below come from the base
        // fixture.
        StateFixture::SetUp();
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterInterfaceTypes(registry);
        RegisterShellTypes(registry);
        RegisterStateTypes(registry);
        RegisterPortTypes(registry);
        RegisterTitleTypes(registry);
        RegisterAdmiralTypes(registry);
        templates.Provide<SpriteSource>(&pictures);
        // The types are registered before this point, so the templates can name them. A failure
        // here ends SetUp, and the test body is then not run.
        ASSERT_TRUE(AddSceneFiles(templates, {"UI.xml", "Port.xml", "Title.xml", "AdmiralRoom.xml"}));
        GameTemplates::Set(&templates);
        // Each key is its own text, so the labels don't depend on a loaded text table.
        TextLookup::SetSource([](std::string_view key) { return std::string(key); });
        world->CreateObject("SceneManager").AddComponent<SceneManager>();

        PlayerWorkData& player = *work->playerWorkData;
        player.name = "Own";
        player.profileCard.pid = "100";
        player.profileCard.name = "Own";
        player.profileCard.pLevel = 1;

        auto friendShip = std::make_shared<FriendWorkData::FriendShip>();
        ProfileCard card;
        card.pid = "200";
        card.name = "Friend";
        card.pLevel = 40;
        card.shipNum = 12;
        friendShip->profileCard = card;
        // The friend's card takes its person from this selection; no id is passed to the screen.
        temp->friendTempData->selectedFriend = friendShip;
    }

    // The text source and the template pointer outlive a single test, and the pointer refers to a
    // member of this fixture, so both are cleared before the fixture goes away.
    void TearDown() override {
        TextLookup::SetSource({});
        GameTemplates::Set(nullptr);
        StateFixture::TearDown();
    }

    AdmiralRoomScreen& Show(ScreenDefine::eScreenId id) {
        Object* built = templates.Instantiate(*world, "Screens/AdmiralRoom/AdmiralRoom");
        EXPECT_TRUE(built);
        AdmiralRoomScreen* screen = built->GetComponent<AdmiralRoomScreen>();
        // The id decides whose card is shown, SupportDetail for the friend and AdmiralRoom for the
        // player, so it has to be set before InitScreen fills the screen.
        screen->screenId(id);
        screen->InitScreen();
        Frames(3);
        return *screen;
    }

    // An empty reference counts as not shown, so an EXPECT_FALSE on it also passes when the
    // template has no such part.
    static bool Shown(const Ref<Object>& object) { return object && object->ActiveSelf(); }
    // Takes references to components and goes by the object they sit on; a reference to an Object
    // itself picks the plain overload above.
    template <typename T>
    static bool Shown(const Ref<T>& part) {
        return part && part->GetObject().ActiveSelf();
    }

    // Declared before the templates, which are given a pointer to it, and therefore destroyed
    // after them.
    AnyPicture pictures;
    TemplateLibrary templates{TypeRegistry::Instance()};
};

TEST_F(Card, AFriendsCardOnlyReads) {
    AdmiralRoomScreen& screen = Show(ScreenDefine::eScreenId::SupportDetail);
    EXPECT_TRUE(screen.isSupport);
    EXPECT_EQ(screen._playerName->text, "Friend");
    EXPECT_EQ(screen._shipNum->text, "12");
    EXPECT_FALSE(Shown(screen._supportSelectButton));
    EXPECT_FALSE(Shown(screen._changeNameButton));
    EXPECT_FALSE(Shown(screen._nextLevelExp));
    EXPECT_FALSE(Shown(screen._nextLevelLabel));
    // A friend's card leaves the experience bar empty, in line with the hidden labels for the next
    // level.
    EXPECT_EQ(screen._playerExp->value, 0.0f);
    EXPECT_TRUE(screen._adapter->isSupport) << "its emblems open their details, not the choice";
}

TEST_F(Card, TheOwnCardOffersItsButtons) {
    AdmiralRoomScreen& screen = Show(ScreenDefine::eScreenId::AdmiralRoom);
    EXPECT_FALSE(screen.isSupport);
    EXPECT_EQ(screen._playerName->text, "Own");
    EXPECT_TRUE(Shown(screen._supportSelectButton));
    EXPECT_TRUE(Shown(screen._changeNameButton));
    EXPECT_FALSE(screen._adapter->isSupport);
}

TEST_F(Card, AnOwnCardThatNeverCameShowsWhatTheDeviceHolds) {
    // With the card emptied, the name has to come from the player's work data and the id from the
    // account saved on the device. 300 differs from the card's former 100, so the source is plain.
    work->playerWorkData->profileCard = ProfileCard();
    persistent->accountPersistentData->id = "300";
    AdmiralRoomScreen& screen = Show(ScreenDefine::eScreenId::AdmiralRoom);
    EXPECT_EQ(screen._playerName->text, "Own");
    EXPECT_EQ(screen._playerId->text, "300");
    EXPECT_EQ(screen._playerLevel->text, "1");
}

TEST_F(Card, AnInboxLineNamesItsSenderCutsItsTitleAndMarksItRead) {
    // The sender is looked up by the message's ShipId, so an entry for 9000 has to exist before
    // SetData runs.
    world->CreateObject("Special").AddComponent<SpecialCharaManager>().charaList = {{9000, "Headquarters", "Chara/HQ"}};
    Object* built = templates.Instantiate(*world, "InboxMessageItem");
    ASSERT_TRUE(built);
    MessageItem& line = *built->GetComponent<MessageItem>();
    ShortMessage row;
    row.Id = 601;
    row.ShipId = 9000;
    row.Title = "港湾司令部からのお知らせ";
    // Sent 90 seconds before the fixture's start time, which reads as one whole minute; the false
    // marks it as unread.
    MessageWorkData::MessageData message(row, Start - 90, false);
    line.SetData(message);
    EXPECT_EQ(line.nameLabel->text, "Headquarters");
    // The title has twelve characters, so it is cut after the ninth.
    EXPECT_EQ(line.titleLabel->text, "港湾司令部からのお...");
    EXPECT_EQ(line.sentTimeLabel->text, "1分 前");
    EXPECT_EQ(line.readMark->sprite, line.readMarkSprites[0]);

    int clicked = 0;
    line.onClick = [&clicked] { ++clicked; };
    // One click does two things: it swaps the mark to the second sprite and calls the handler set
    // from outside.
    line.OnClick();
    EXPECT_EQ(line.readMark->sprite, line.readMarkSprites[1]);
    EXPECT_EQ(clicked, 1);
}

TEST_F(Card, AnOpenedMessageShowsItsShipAndUtcDay) {
    ASSERT_TRUE(templates.Instantiate(*world, "InboxMessageList"));
    Object* built = templates.Instantiate(*world, "InboxMessageContent");
    ASSERT_TRUE(built);
    MessageContent& view = *built->GetComponent<MessageContent>();
    ShortMessage row;
    row.Id = 501;
    // Ship 1 is a ship from the test data, so its name is found there without a
    // SpecialCharaManager.
    row.ShipId = 1;
    row.Title = "hello";
    row.Content = "a";
    // 23:30 UTC is already the next day in Japan.
    view.SetData(MessageWorkData::MessageData(row, 1798587000, true));
    EXPECT_EQ(view.fromText->text, "Aoi");
    // The message is addressed by title and doesn't use the player's name, which is Own here.
    EXPECT_EQ(view.toText->text, "提督");
    EXPECT_EQ(view.timeText->text, "2026/12/29");
    EXPECT_EQ(view.title->text, "hello");
}

TEST_F(Card, AShipsTitleListHoldsItsMessagesInInboxOrder) {
    work->shipWorkData->AddShip(Ship(1));
    // The messages come from two events, the ship's arrival and its change to 40; together they
    // give the three ids checked below.
    work->messageWorkData->OnAddNewShip(1);
    work->messageWorkData->OnLpChanged(1, 40);
    auto& list = world->CreateObject("Titles").AddComponent<MessageTitleScrollView>();
    list.SetData(1);
    EXPECT_EQ(list.ItemCount(), 0) << "the rows come on the next frame";
    Frames(2);
    std::vector<int32_t> ids;
    for (const auto& message : list.data) {
        ids.push_back(message->Id);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{501, 502, 505}));
    EXPECT_EQ(list.ItemCount(), 3);
    // The data is replaced during the call itself, so it can be checked without running another
    // frame.
    list.SetData(3);
    EXPECT_TRUE(list.data.empty()) << "a ship without messages lists none";
}

} // namespace
} // namespace zorvan
