/*
 * Checks item plates, item popups, the help pages and the ship filter one widget at a time, with
 * small object trees built in code and the widgets' fields wired by hand. ItemsTest writes one
 * temporary master database for the whole suite, and its tests look up names, rarities and layouts
 * there. HelpPagesTest needs no master rows and prepares one popup with three pages. A test feeds
 * data in through SetData, SetUI or a parameter object, lets time pass with Frames or Hold where
 * something is animated, then reads the result from the widget's own fields. Wiring comes before
 * the first call that shows data.
 */
#include "WidgetFixture.h"
#include "core/TempFolder.h"
#include "data/master/MasterDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ItemWorkData.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Toggle.h"
#include "engine/render/SpriteAsset.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "platform/Database.h"
#include "ui/StretchFromOriginPopup.h"
#include "ui/items/AwardItemPlate.h"
#include "ui/items/AwardItemPopup.h"
#include "ui/items/FilterPopupManager.h"
#include "ui/items/ItemDetailPopup.h"
#include "ui/items/ShipFilterPopup.h"
#include "ui/items/ShipSprites.h"
#include "ui/items/TutorialPaginationPopup.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/FilterToggles.h"

namespace zorvan {
namespace {

// Builds the server-style entry that the award code takes. Entity(1, 900, 1, 1) is one piece of
// equipment 900 fitted to ship 1, and Entity(5, 1, 1, 0, 4302) is ship 1 credited as item 4302.
proto::ItemEntity Entity(int type, int id, int num = 1, int fittedTo = 0, int shipItemId = 0) {
    proto::ItemEntity entity;
    entity.set_type(type);
    entity.set_id(id);
    entity.set_num(num);
    entity.set_shipitemid(shipItemId);
    // The mutable accessor creates the sub-message just by being called, so it is reached only for
    // a real ship id. With fittedTo 0 the entry carries no equipment status at all.
    if (fittedTo) {
        entity.mutable_equipmentstatus()->set_shipid(fittedTo);
    }
    return entity;
}

/// Items and popups over a small master file: a ship, equipment, two items and an emblem, a package.
struct ItemsTest : testing::WidgetFixture {
    // Runs once, before the first test of the suite. The folder is static because the tests need
    // the database file long after this function has returned, while the local connection ends
    // with the function.
    static void SetUpTestSuite() {
        static testing::TempFolder folder;
        GameDefine::Configure(MemorySettings{{"PersistentDataPath", folder.path.string()}});
        Database db(MasterDataManager::DatabasePath(), Database::Mode::Create);
        // The rows hold the cases the tests depend on. The package is asked for by its PackageId
        // 70, not by its row Id 1. Items 4301 and 4302 differ in rarity, 2 against 4, which
        // settles their order. Ship 1 has a first scale of 0 and a second set of layout values,
        // and ship 2 has no layout row. Changing a value here changes expected results further
        // down.
        db.Execute(R"(
            CREATE TABLE Ship (Id INTEGER PRIMARY KEY, ShipName TEXT, Rarity INTEGER, Desc TEXT);
            INSERT INTO Ship VALUES (1, '霧島', 5, '高速戦艦');
            CREATE TABLE Equipment (Id INTEGER PRIMARY KEY, Name TEXT, Rarity INTEGER, ImageId INTEGER, Desc TEXT);
            INSERT INTO Equipment VALUES (900, '主砲', 3, 77, '連装砲');
            CREATE TABLE Item (Id INTEGER PRIMARY KEY, Name TEXT, Type INTEGER, Rarity INTEGER, Description TEXT);
            INSERT INTO Item VALUES (1001, '有償ダイヤ', 1, 5, ''), (1003, '無償ダイヤ', 1, 5, ''),
                (4301, '資材', 1, 2, '少し'), (4302, '高級資材', 1, 4, 'たくさん'), (9901, '艦隊章', 99, 3, '記章');
            CREATE TABLE ItemPackage (Id INTEGER PRIMARY KEY, PackageId INTEGER, Rarity INTEGER, Icon INTEGER,
                Title TEXT, Desc TEXT);
            INSERT INTO ItemPackage VALUES (1, 70, 3, 5, '補給箱', '中身いろいろ');
            CREATE TABLE ShipExtra (Id INTEGER PRIMARY KEY, PosX REAL, PosY REAL, Scale REAL, PosX1 REAL, PosY1 REAL,
                Scale1 REAL);
            INSERT INTO ShipExtra VALUES (1, 10, 20, 0, -30, 40, 1.5);
        )");
    }
    void SetUp() override {
        WidgetFixture::SetUp();
        // Closed before and after each test, so that no test begins on master data another one
        // left open. The base fixture is set up first and torn down last, around both calls.
        MasterDataManager::Close();
    }
    void TearDown() override {
        MasterDataManager::Close();
        WidgetFixture::TearDown();
    }
};

TEST_F(ItemsTest, ReceivedItemsComeShipsFirstThenRarerAndFittedEquipmentStaysOut) {
    auto& popup = canvas->GetObject().CreateChild("Award").AddComponent<AwardItemPopup>();
    // Three pieces fitted to ship 1 arrive together with the ship. All three must go, not just the
    // first, which leaves a list of one.
    popup.SetData({Entity(5, 1), Entity(1, 900, 1, 1), Entity(1, 900, 1, 1), Entity(1, 900, 1, 1)});
    ASSERT_EQ(popup.param.data.size(), 1u) << "a new ship's own equipment is not listed";
    EXPECT_EQ(popup.param.data[0].type, GameDefine::eAwardType::Ship);

    // The kind decides before the rarity. Ship (5), package (3), items (2) and equipment (1) come
    // in falling type order, so item 4301 of rarity 2 still stands ahead of equipment 900 of
    // rarity 3. Rarity counts within one kind: 4302 with 4 precedes 4301 with 2. This equipment is
    // fitted to nothing and therefore stays in the list.
    popup.SetData({Entity(1, 900), Entity(2, 4301, 3), Entity(3, 70), Entity(2, 4302, 2), Entity(5, 1)});
    std::vector<std::pair<int, int>> order;
    for (const CommonItemData& entry : popup.param.data) {
        order.emplace_back(static_cast<int>(entry.type), entry.id);
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{5, 1}, {3, 70}, {2, 4302}, {2, 4301}, {1, 900}}));

    // SetData replaces the list rather than adding to it, so an empty delivery must clear the five
    // entries from before.
    popup.SetData({});
    EXPECT_TRUE(popup.param.data.empty());
}

// One plate is given two entries in turn, as happens to a list row that is reused. What the first
// entry started must not run on into the second.
TEST_F(ItemsTest, ARecycledPlateDropsTheSwitchOfTheDuplicateItShowed) {
    Object& row = AddBox("Row", {0, 0}, {120, 120});
    Object& views = row.CreateChild("Views");
    Object& icon = AddBox("Icon", {0, 0}, {90, 90}, &views);
    Object& second = AddBox("ShipItemIcon", {0, 0}, {90, 90}, &views);
    Object& none = row.CreateChild("None");
    auto& plate = row.AddComponent<AwardItemPlate>();
    plate._icon = Ref<Image>(icon.GetComponent<Image>());
    plate.shipItemIcon = Ref<Image>(second.GetComponent<Image>());
    // The two halves of the row exclude each other: views holds both icons and shows with an
    // entry, none shows without one.
    plate.views = Ref<Object>(&views);
    plate.none = Ref<Object>(&none);

    plate.SetUI();
    EXPECT_FALSE(views.ActiveSelf()) << "no entry: the empty slot";
    EXPECT_TRUE(none.ActiveSelf());

    // A duplicate ship, credited as item 4302, once both pictures are there.
    plate.SetData(CommonItemData(proto::ItemEntity(Entity(5, 1, 1, 0, 4302))), true);
    EXPECT_TRUE(views.ActiveSelf());
    // The flags are set by hand in place of finished picture loads. The second icon is expected
    // only after both are true and some frames have run.
    plate.iconLoaded = plate.itemIconLoaded = true;
    Frames();
    EXPECT_TRUE(second.ActiveSelf());
    // This moment lies inside the switch: the face must be almost gone, below 0.05, while the item
    // icon is already past 0.3.
    Hold(1.5);
    Image& face = *icon.GetComponent<Image>();
    EXPECT_LT(face.color.a, 0.05f) << "the face has faded out";
    EXPECT_GT(second.GetComponent<Image>()->color.a, 0.3f) << "and the item fades in";

    // The row is recycled for a new ship: no switch and no item icon any more.
    plate.SetData(CommonItemData(GameDefine::eAwardType::Ship, 1, 1), true);
    plate.iconLoaded = true;
    // The earlier fade left the face nearly transparent, so it is made opaque here to give the
    // check a known start. The following 4.5 seconds are three times the wait that was enough to
    // fade it before, so a switch still running would have time to show in the alpha.
    face.color = Color{1, 1, 1, 1};
    Hold(4.5);
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_FLOAT_EQ(face.color.a, 1) << "nothing fades the new ship's face";
}

// A ship picture takes its native size and then its layout; a missing picture hides it and keeps the old one.
TEST_F(ItemsTest, AShipPictureIsSizedThenPlacedByItsLayout) {
    Object& object = AddBox("Chara", {0, 0}, {10, 10});
    Image* image = object.GetComponent<Image>();
    // The pivot sits on the bottom edge, which brings the height correction of the normal layout
    // into play.
    image->Rect().SetPivot({0.5f, 0.0f});
    auto picture = std::make_shared<SpriteAsset>();
    picture->pixelSize = {400, 600};
    // The size has to be set before the position, because the normal layout works with the
    // picture's height: the box starts 10 high and becomes 600 high here.
    ZorvanUtility::SetShipImage(image, picture);
    EXPECT_EQ(image->Rect().Size(), glm::vec2(400, 600));
    EXPECT_EQ(image->color.a, 1.0f);

    // The row gives (10, 20). With the pivot at the bottom, half of the 600 height is taken off y,
    // so 20 becomes -280.
    ZorvanUtility::SetShipImagePos(1, image, ZorvanUtility::eShipImagePosType::Normal);
    EXPECT_EQ(image->Rect().anchoredPosition, glm::vec2(10, 20 - 300)) << "a bottom pivot lifts by half the height";
    EXPECT_EQ(object.transform.LocalScale(), glm::vec3(1, 1, 1)) << "a scale of 0 shows the picture at 1";
    // This kind of position reads the second set of columns: -30, 40 and 1.5. No height correction
    // applies, so y stays 40 although the pivot is still at the bottom. The scale goes to x and y,
    // and z remains 1.
    ZorvanUtility::SetShipImagePos(1, image, ZorvanUtility::eShipImagePosType::AdmiralSupport);
    EXPECT_EQ(image->Rect().anchoredPosition, glm::vec2(-30, 40));
    EXPECT_EQ(object.transform.LocalScale(), glm::vec3(1.5f, 1.5f, 1));
    // Ship 2 has no row in ShipExtra, so the values of the call before must survive.
    ZorvanUtility::SetShipImagePos(2, image, ZorvanUtility::eShipImagePosType::Normal);
    EXPECT_EQ(image->Rect().anchoredPosition, glm::vec2(-30, 40)) << "no layout row, no change";

    ZorvanUtility::SetShipImage(image, nullptr);
    EXPECT_EQ(image->sprite, picture);
    EXPECT_EQ(image->color.a, 0.0f);
}

// One popup instance goes through the kinds in sequence, and the order matters: a panel hidden for
// one kind has to be put right by the next SetUI call, not by a fresh popup.
TEST_F(ItemsTest, ItemDetailShowsEachKindAndComesBackFromAnEmblem) {
    auto& work = world.CreateObject("Work").AddComponent<WorkDataManager>();
    // Initialize comes first, because the item and ship dictionaries filled below are reached
    // through the data objects of this manager.
    work.Initialize();
    work.itemWorkData->itemDic[1001] = std::make_shared<ItemWorkData::ItemData>(1001, 30);
    work.itemWorkData->itemDic[1003] = std::make_shared<ItemWorkData::ItemData>(1003, 12);
    Object& root = canvas->GetObject().CreateChild("Detail");
    root.AddComponent<RectTransform>();
    auto& detail = root.AddComponent<ItemDetailPopup>();
    // Parts start at 100 by 100, so the 90 by 90 expected later for the ship's icon cannot be a
    // leftover of this setup.
    auto part = [&](const char* name) -> Object& { return AddBox(name, {0, 0}, {100, 100}, &root); };
    detail._icon = Ref<Image>(part("Icon").GetComponent<Image>());
    detail._rarityFrame = Ref<Image>(part("Frame").GetComponent<Image>());
    detail._rarityBackground = Ref<Image>(part("Background").GetComponent<Image>());
    detail._emblemBackground = Ref<Image>(part("Emblem").GetComponent<Image>());
    Object& bottom = part("Bottom");
    detail._bottomPanel = Ref<Object>(&bottom);
    // The count label is a child of the bottom panel, so hiding the panel hides the count with it.
    detail._numText = Ref<Label>(&bottom.CreateChild("Count").AddComponent<Label>());
    detail._name = Ref<Label>(&root.CreateChild("Name").AddComponent<Label>());
    detail._description = Ref<Label>(&root.CreateChild("Description").AddComponent<Label>());
    auto shown = [](const auto& ref) { return ref->GetObject().ActiveSelf(); };

    // Asked for 1003, the popup adds both balances: 12 + 30 = 42. Asked for 1001, it shows the 30
    // paid ones alone, so the sum works in one direction only.
    detail.SetUI(CommonItemData(GameDefine::eAwardType::Item, 1003, 1));
    EXPECT_EQ(detail._numText->text, "所持: 42") << "free diamonds count with the paid ones";
    detail.SetUI(CommonItemData(GameDefine::eAwardType::Item, 1001, 1));
    EXPECT_EQ(detail._numText->text, "所持: 30");
    EXPECT_EQ(detail._name->text, "有償ダイヤ");

    // Item 9901 arrives as an ordinary item award, but its master row has Type 99 where the other
    // items have 1. The emblem look therefore follows from the row, not from the award type.
    detail.SetUI(CommonItemData(GameDefine::eAwardType::Item, 9901, 1));
    EXPECT_TRUE(shown(detail._emblemBackground));
    EXPECT_FALSE(shown(detail._rarityFrame));
    EXPECT_FALSE(shown(detail._rarityBackground));
    EXPECT_FALSE(bottom.ActiveSelf());

    detail.SetUI(CommonItemData(GameDefine::eAwardType::Equipment, 900, 1));
    EXPECT_FALSE(shown(detail._emblemBackground));
    EXPECT_TRUE(shown(detail._rarityFrame)) << "the frames come back after an emblem";
    EXPECT_TRUE(shown(detail._rarityBackground));
    EXPECT_FALSE(bottom.ActiveSelf()) << "equipment has no count";
    EXPECT_EQ(detail._description->text, "連装砲");

    detail.SetUI(CommonItemData(GameDefine::eAwardType::Package, 70, 1));
    EXPECT_FALSE(bottom.ActiveSelf());
    EXPECT_EQ(detail._name->text, "補給箱");

    // For a ship the bottom panel comes back and tells whether it is owned instead of giving a
    // number. No entry for ship 1 is in shipDic yet.
    detail.SetUI(CommonItemData(GameDefine::eAwardType::Ship, 1, 1));
    EXPECT_TRUE(bottom.ActiveSelf());
    EXPECT_EQ(detail._numText->text, "未獲得");
    EXPECT_EQ(detail._icon->GetComponent<RectTransform>()->sizeDelta, glm::vec2(90, 90));
    work.shipWorkData->shipDic[1] = std::make_shared<ShipWorkData::ShipData>(1);
    // The label is written by SetUI, so the popup has to be set again after the ship was added.
    detail.SetUI(CommonItemData(GameDefine::eAwardType::Ship, 1, 1));
    EXPECT_EQ(detail._numText->text, "獲得済み");
    // Pictures are not in this test's asset catalog; their failed loads are logged.
    Log::ResetErrorCount();
}

// The help popup with its arrows and page labels, plus three pages to show. The raw pointers refer
// to objects that belong to the test world, so they are of no use once the popup object has been
// destroyed.
struct HelpPagesTest : testing::WidgetFixture {
    TutorialPaginationPopup* popup = nullptr;
    Object* left = nullptr;
    Object* right = nullptr;
    Image* picture = nullptr;
    std::vector<std::shared_ptr<const SpriteAsset>> pages;

    void SetUp() override {
        WidgetFixture::SetUp();
        Object& root = canvas->GetObject().CreateChild("Help");
        root.AddComponent<RectTransform>().SetSizeDelta({1920, 1080});
        popup = &root.AddComponent<TutorialPaginationPopup>();
        picture = AddBox("Picture", {0, 0}, {1200, 700}, &root).GetComponent<Image>();
        left = &AddBox("Left", {-700, 0}, {96, 96}, &root);
        right = &AddBox("Right", {700, 0}, {96, 96}, &root);
        popup->_image = Ref<Image>(picture);
        popup->_leftArrow = Ref<Kerzo::CommonButton>(&left->AddComponent<Kerzo::CommonButton>());
        popup->_rightArrow = Ref<Kerzo::CommonButton>(&right->AddComponent<Kerzo::CommonButton>());
        popup->_currentPage = Ref<Label>(&root.CreateChild("Page").AddComponent<Label>());
        popup->_maxPage = Ref<Label>(&root.CreateChild("Pages").AddComponent<Label>());
        // The labels are added after the arrows. They are taken out of hit testing so that a tap
        // reaches the arrow and not a text.
        popup->_currentPage->raycastTarget = popup->_maxPage->raycastTarget = false;
        // The pictures are empty. The tests tell them apart by pointer, so each page needs an
        // object of its own.
        for (int i = 0; i < 3; ++i) {
            pages.push_back(std::make_shared<SpriteAsset>());
        }
        popup->Init();
        // A repeated Init must not make an arrow act twice: after this second call, one tap still
        // has to lead from page 1 to page 2.
        popup->Init();
    }
};

TEST_F(HelpPagesTest, PagesTurnWithInputBlockedAndReopenAtPageOne) {
    popup->SetImages(pages);
    EXPECT_FALSE(popup->GetObject().ActiveSelf()) << "the pictures are set with the popup hidden";
    popup->Open();
    // The list holds exactly one sound, so neither Init nor SetImages may play any.
    EXPECT_EQ(sounds, std::vector<eSE>{eSE::UIOpen});
    EXPECT_EQ(picture->sprite, pages[0]);
    EXPECT_FALSE(left->ActiveSelf());
    EXPECT_TRUE(right->ActiveSelf());
    EXPECT_EQ(popup->_maxPage->text, "3");
    Frames();

    // The tap hits the centre of the right arrow. The page number changes at once, but the picture
    // follows during the turn: it is the new one by 0.25 seconds, and input is free again by 0.45.
    Tap({700, 0});
    EXPECT_EQ(popup->_currentPage->text, "2");
    EXPECT_EQ(Blocks(), 1);
    Hold(0.25);
    EXPECT_EQ(picture->sprite, pages[1]);
    Hold(0.2);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_TRUE(left->ActiveSelf());
    // This turn leads from page 2 to 3, the last one. The wait is longer than the 0.45 seconds
    // after which the first turn was seen to be over.
    popup->NextPage();
    Hold(0.5);
    EXPECT_FALSE(right->ActiveSelf()) << "no right arrow on the last page";

    popup->Close();
    Frames(2);
    popup->Open();
    EXPECT_EQ(popup->_currentPage->text, "1") << "reopening starts again at page 1";
    EXPECT_EQ(picture->sprite, pages[0]);

    // After 0.1 seconds the turn still holds its input block, since the first one was released
    // only later. Destroying the popup must bring the count back to 0, or the screen would stay
    // locked.
    popup->NextPage();
    Hold(0.1);
    world.Destroy(popup->GetObject());
    Frames();
    EXPECT_EQ(Blocks(), 0) << "a popup destroyed mid-turn gives input back";
}

// A single page is the first and the last at once, so both arrow rules apply together.
TEST_F(HelpPagesTest, OnePictureShowsNoArrows) {
    popup->SetImages({pages[0]});
    popup->Open();
    EXPECT_FALSE(left->ActiveSelf());
    EXPECT_FALSE(right->ActiveSelf());
}

// The popup copies its parameters into toggles on Init and back on OK. Between the two, the
// toggles may differ from the parameters.
TEST_F(ItemsTest, ShipFilterShowsItsParametersAndWritesOnlyOnConfirm) {
    Object& root = canvas->GetObject().CreateChild("Filter");
    root.AddComponent<RectTransform>();
    auto& popup = root.AddComponent<ShipFilterPopup>();
    auto add = [&](const char* name, Object& row) -> Toggle& {
        return AddBox(name, {0, 0}, {10, 10}, &row).AddComponent<Toggle>();
    };
    Object& sortRow = root.CreateChild("Sort");
    // Sort values run from 1 to 4, so the toggle at index i stands for the value i + 1. Index 2 is
    // the one expected to be on for Cost.
    for (int i = 1; i <= 4; ++i) {
        Toggle& toggle = add("Sort", sortRow);
        toggle.GetObject().AddComponent<ToggleShipSort>().sort = static_cast<PlayerTempData::eSort>(i);
        popup._sortToggleList.emplace_back(&toggle);
    }
    Object& typeRow = root.CreateChild("Types");
    // The toggle for all types has its own field and is not part of the list, so the list indexes
    // below start at DD.
    Toggle& allTypes = add("All", typeRow);
    allTypes.GetObject().AddComponent<ToggleShipType>().filterType = ShipTypeFlag::All;
    popup._shipTypeAll = Ref<Toggle>(&allTypes);
    for (ShipTypeFlag flag : {ShipTypeFlag::DD, ShipTypeFlag::CL, ShipTypeFlag::BB}) {
        Toggle& toggle = add("Type", typeRow);
        toggle.GetObject().AddComponent<ToggleShipType>().filterType = flag;
        popup._shipTypeFilterToggleList.emplace_back(&toggle);
    }
    Object& fleetRow = root.CreateChild("Fleets");
    Toggle& allFleets = add("All", fleetRow);
    allFleets.GetObject().AddComponent<ToggleFleet>().filterType = FleetTypeFlag::All;
    popup._fleetAll = Ref<Toggle>(&allFleets);
    for (FleetTypeFlag flag : {FleetTypeFlag::NoFleet, FleetTypeFlag::Fleet1}) {
        Toggle& toggle = add("Fleet", fleetRow);
        toggle.GetObject().AddComponent<ToggleFleet>().filterType = flag;
        popup._fleetFilterToggleList.emplace_back(&toggle);
    }

    auto param = std::make_shared<PlayerTempData::FilterParam>(PlayerTempData::eSort::Cost);
    // The mask names two types. Toggles 0 and 2, DD and BB, have to be on, while CL and the toggle
    // for all types stay off.
    param->shipTypeFlag = static_cast<ShipTypeFlag>(2 | 32);
    // The target has to be known before Init, which sets the toggles from it. The popup shares
    // this object, so what OK writes is visible through param here.
    popup.SetTargetParam(param);
    popup.Init();
    EXPECT_TRUE(popup._sortToggleList[2]->IsOn());
    EXPECT_FALSE(popup._sortToggleList[0]->IsOn());
    EXPECT_FALSE(allTypes.IsOn());
    EXPECT_TRUE(popup._shipTypeFilterToggleList[0]->IsOn());
    EXPECT_FALSE(popup._shipTypeFilterToggleList[1]->IsOn());
    EXPECT_TRUE(popup._shipTypeFilterToggleList[2]->IsOn());
    // The fleet flag was not touched above, so the default of a new FilterParam already means all
    // fleets.
    EXPECT_TRUE(allFleets.IsOn());

    // Reset moves the toggles only. The following OK carries them over: the sort goes from Cost to
    // Rarity, and both filters open to all.
    popup.OnClickReset();
    EXPECT_EQ(param->sort, PlayerTempData::eSort::Cost) << "a reset applies nothing by itself";
    popup.OnClickOK();
    EXPECT_EQ(param->sort, PlayerTempData::eSort::Rarity);
    EXPECT_EQ(param->shipTypeFlag, ShipTypeFlag::All);
    EXPECT_EQ(param->fleetTypeFlag, FleetTypeFlag::All);
}

} // namespace
} // namespace zorvan

namespace zorvan {
namespace {

/// A stretch frame as the popup templates build it, with its two buttons and a title, made by code.
Object* BuildStretchFrame(Object& parent) {
    Object& root = parent.CreateChild("FilterFrame");
    root.AddComponent<RectTransform>().SetSizeDelta({1920, 1080});
    root.AddComponent<CanvasGroup>();
    auto& frame = root.AddComponent<StretchFromOriginPopup>();
    Object& body = root.CreateChild("Frame");
    body.AddComponent<RectTransform>().SetSizeDelta({1150, 597});
    frame._frame = Ref<Image>(&body.AddComponent<Image>());
    frame._canvasGroup = Ref<CanvasGroup>(root.GetComponent<CanvasGroup>());
    frame._baseNode = Ref<Object>(&body.CreateChild("Base"));
    frame._title = Ref<Label>(&body.CreateChild("Title").AddComponent<Label>());
    // The order is a contract: buttons[0] confirms and buttons[1] goes back, and the test presses
    // them by index.
    for (const char* name : {"OK", "Back"}) {
        Object& button = body.CreateChild(name);
        button.AddComponent<RectTransform>();
        button.AddComponent<Image>();
        frame.buttons.emplace_back(&button.AddComponent<Button>());
        button.CreateChild("Label").AddComponent<Label>();
    }
    return &root;
}

TEST_F(ItemsTest, TheFilterPopupAppliesOnlyWhenConfirmedAndThenCallsBack) {
    Object& holder = canvas->GetObject().CreateChild("Filters");
    holder.AddComponent<RectTransform>().SetSizeDelta({1920, 1080});
    auto& manager = holder.AddComponent<FilterPopupManager>();
    manager._popupFrameTemplate.factory = [](Object& parent) { return BuildStretchFrame(parent); };
    // A reduced filter content: one type, the two toggles for everything, and no sort toggles. The
    // popup has to cope with the lists left empty.
    manager._filterPopupTemplate.factory = [](Object& parent) {
        Object& content = parent.CreateChild("ShipFilter");
        content.AddComponent<RectTransform>();
        auto& popup = content.AddComponent<ShipFilterPopup>();
        Object& row = content.CreateChild("Types");
        Object& all = row.CreateChild("All");
        popup._shipTypeAll = Ref<Toggle>(&all.AddComponent<Toggle>());
        all.AddComponent<ToggleShipType>().filterType = ShipTypeFlag::All;
        Object& dd = row.CreateChild("DD");
        popup._shipTypeFilterToggleList.emplace_back(&dd.AddComponent<Toggle>());
        dd.AddComponent<ToggleShipType>().filterType = ShipTypeFlag::DD;
        Object& fleets = content.CreateChild("Fleets").CreateChild("All");
        popup._fleetAll = Ref<Toggle>(&fleets.AddComponent<Toggle>());
        fleets.AddComponent<ToggleFleet>().filterType = FleetTypeFlag::All;
        return &content;
    };
    RectTransform& origin = *AddBox("FilterButton", {600, 400}, {120, 96}).GetComponent<RectTransform>();
    auto param = std::make_shared<PlayerTempData::FilterParam>(PlayerTempData::eSort::Level);
    int applied = 0;
    bool closedFirst = false;
    StretchFromOriginPopup* opened = nullptr;
    // Notes whether the frame was already closed at the moment of the call. The pointer is still
    // null until the first opening has been made, hence the test on it. The captured locals live
    // to the end of the test.
    auto onOK = [&] {
        ++applied;
        closedFirst = opened && !opened->isOpen;
    };

    manager.OpenFilterPopup(onOK, origin, param, 0);
    Frames(20);
    StretchFromOriginPopup& frame = *manager._frame;
    opened = &frame;
    ASSERT_TRUE(frame.isOpen);
    EXPECT_EQ(frame._title->text, TextLookup::Get("common0035"));
    // This reference and the one to the frame are used again after the second opening, so the
    // manager has to keep both objects instead of building new ones.
    ShipFilterPopup& content = *manager._filterPopupScript;
    EXPECT_TRUE(content._shipTypeAll->IsOn()) << "the popup shows the parameters it was given";
    content._shipTypeAll->SetIsOn(false);
    content._shipTypeFilterToggleList[0]->SetIsOn(true);
    // Back is pressed with the toggles already changed to DD, so a popup that wrote on every
    // toggle change would fail here.
    frame.buttons[1]->onClick.Invoke();
    Frames(20);
    EXPECT_FALSE(frame.isOpen);
    EXPECT_EQ(param->shipTypeFlag, ShipTypeFlag::All) << "going back applies nothing";
    EXPECT_EQ(applied, 0);

    manager.OpenFilterPopup(onOK, origin, param, 0);
    Frames(20);
    // The cancelled round left the toggles on DD, so opening has to load them from the parameters
    // again.
    EXPECT_TRUE(content._shipTypeAll->IsOn()) << "reopened on the unchanged parameters";
    content._shipTypeAll->SetIsOn(false);
    content._shipTypeFilterToggleList[0]->SetIsOn(true);
    frame.buttons[0]->onClick.Invoke();
    Frames(20);
    EXPECT_EQ(param->shipTypeFlag, ShipTypeFlag::DD);
    // One call in total shows that the earlier way back did not run the callback either.
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(closedFirst) << "the callback runs once the popup has closed";
}

} // namespace
} // namespace zorvan
