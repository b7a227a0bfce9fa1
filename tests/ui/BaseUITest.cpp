/*
 * Drives the base interface layer, built from its template in a world that moves only when a test
 * runs a frame. Calls go straight to the layer, and results are read from its own members and from
 * the fake scene flags, whose stack holds an entry while input is blocked. Tests of animated parts
 * run frames until a callback arrives or the stack is empty before they take the next step. The
 * data-driven ones bring their own sprites, a small master database or extra templates and check
 * what the layer derives from them.
 */
#include "ui/BaseUI.h"

#include "UIFixture.h"
#include "core/TempFolder.h"
#include "data/master/MasterDataManager.h"
#include "data/state/WorkDataManager.h"
#include "engine/canvas/Canvas.h"
#include "framework/GameDefine.h"
#include "platform/Database.h"

namespace zorvan {
namespace {

struct BaseUITest : UIFixture {
    BaseUI* layer = nullptr;

    // The base set-up goes first because it registers the types and loads the template files that
    // Build needs.
    void SetUp() override {
        UIFixture::SetUp();
        layer = &Build<BaseUI>("BaseUI");
        world.RunFrame(); // the layer starts
    }

    static std::shared_ptr<const SpriteAsset> Picture(const std::string& name) {
        auto sprite = std::make_shared<SpriteAsset>();
        sprite->name = name;
        return sprite;
    }
};

TEST_F(BaseUITest, InputGate) {
    struct Case {
        bool animating;
        bool changing;
        size_t stack;
        bool interactable;
        bool whenAnimation;
    };
    // Each row after the first changes one condition of the open state, so a failing row names the
    // condition that broke.
    const Case cases[] = {
        {false, false, 0, true, true},
        {true, false, 0, false, false},
        {false, true, 0, false, true}, // a screen change leaves the relaxed gate open
        {false, false, 1, false, false},
    };
    for (const Case& c : cases) {
        flags.animating = c.animating;
        flags.changing = c.changing;
        flags.stack.assign(c.stack, true);
        EXPECT_EQ(BaseUI::IsInteractable(), c.interactable) << c.animating << c.changing << c.stack;
        EXPECT_EQ(BaseUI::IsInteractableWhenAnimation(), c.whenAnimation) << c.animating << c.changing << c.stack;
    }
    // The last row leaves an entry on the stack. It has to go, or the checks below would be false
    // because of it and not because the source is missing.
    flags.stack.clear();
    SceneFlags::SetSource({});
    EXPECT_FALSE(BaseUI::IsInteractable()); // no scene manager
    EXPECT_FALSE(BaseUI::IsInteractableWhenAnimation());
}

TEST_F(BaseUITest, FadeEndsOnTheFrameAfterTheMaskReachesItsEnd) {
    int finished = 0;
    layer->FadeOut([&] { ++finished; });
    EXPECT_TRUE(layer->loadingPlate->GetObject().ActiveSelf());
    // FramesUntil gives up after 300 frames, so a fade that never calls back fails the upper bound
    // below instead of hanging.
    const int frames = FramesUntil([&] { return finished > 0; });
    EXPECT_GE(frames, 15); // 0.5 s at 30 frames a second, plus one frame
    EXPECT_LE(frames, 17);
    EXPECT_FLOAT_EQ(layer->maskGroup->Alpha(), 1);

    // The counter stands at 1 from the fade-out, so waiting for more than 1 waits for this fade's
    // own callback.
    layer->FadeIn([&] { ++finished; });
    FramesUntil([&] { return finished > 1; });
    EXPECT_FLOAT_EQ(layer->maskGroup->Alpha(), 0);
    EXPECT_FALSE(layer->loadingPlate->GetObject().ActiveSelf());
    EXPECT_FALSE(layer->maskGroup->blocksRaycasts);

    // With the plate hidden a fade-in calls back at once and leaves the mask alone.
    layer->maskGroup->SetAlpha(0.25f);
    layer->FadeIn([&] { ++finished; });
    // No frame has run since the call, so a count of 3 shows that the callback came from inside
    // FadeIn.
    EXPECT_EQ(finished, 3);
    EXPECT_FLOAT_EQ(layer->maskGroup->Alpha(), 0.25f);
    EXPECT_EQ(layer->State(), BaseUI::eState::None);
}

TEST_F(BaseUITest, FramesAndBackPanel) {
    // Hiding a resources bar that is not shown blocks nothing.
    ASSERT_FALSE(layer->topUIFrame->ActiveSelf());
    layer->ShowResourcesBar(false);
    EXPECT_TRUE(flags.stack.empty());
    layer->ShowResourcesBar(true);
    EXPECT_EQ(flags.stack.size(), 1u);
    // The bar's opening has to give its entry back before the bar is hidden, or the two animations
    // would overlap.
    FramesUntil([&] { return flags.stack.empty(); });
    layer->ShowResourcesBar(false);
    FramesUntil([&] { return flags.stack.empty(); });
    EXPECT_FALSE(layer->topUIFrame->ActiveSelf());

    // The back panel's way out with its frame hidden calls back at once.
    layer->backPanel->Child(0)->SetActive(false);
    bool called = false;
    layer->PlayBackPanelAnimation(false, [&] { called = true; });
    EXPECT_TRUE(called);

    layer->ShowBackPanel(true);
    layer->backPanel->Child(0)->SetActive(true);
    layer->SetBackPanel(Note("first"), "艦隊", "FLEET");
    // The second handler replaces the first, so the one click below notes "second" alone.
    layer->SetBackPanel(Note("second"), "工廠", "FACTORY");
    layer->backButton->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"second"}));
    EXPECT_EQ(layer->titleText->text, "工廠");
    EXPECT_EQ(layer->titleEnglishText->text, "FACTORY");
    // The subtitle's one line holds the table's two-line English titles.
    layer->SetBackPanelContent("作戦地図", "Operation\nMap");
    // A line break in the title, whether a newline character or a br tag, becomes one space.
    EXPECT_EQ(layer->titleEnglishText->text, "Operation Map");
    layer->SetBackPanelContent("αショップ", "Crystal<br>Shop");
    EXPECT_EQ(layer->titleEnglishText->text, "Crystal Shop");
}

TEST_F(BaseUITest, SpriteTablesFileByName) {
    // The folder part of a name is ignored. The start of the file name picks the table and the
    // colour at its end the rarity: white is 1, blue is 3 and gold is 5.
    layer->FileItemFrames({Picture("UI/ItemFrames/item_frame_gold"), Picture("item_background_white"),
                           Picture("ship_plate_frame_blue"), Picture("item_frame_silver"), Picture("")});
    EXPECT_EQ(layer->GetRarityFrame(5)->name, "UI/ItemFrames/item_frame_gold");
    EXPECT_EQ(layer->GetRarityFrame(6), nullptr);
    EXPECT_EQ(layer->GetRarityBackground(1)->name, "item_background_white");
    EXPECT_EQ(layer->GetShipRarityFrame(3)->name, "ship_plate_frame_blue");
    // Gold is the only entry: silver is no known colour here and the nameless picture matches
    // nothing, so both are left out.
    EXPECT_EQ(layer->itemRarityFrame.size(), 1u);

    layer->FileShipTypeIcons(layer->shipTypeIcon, {Picture("CV"), Picture("UI/ShipTypeIcon/dd"), Picture("Submarine")});
    EXPECT_EQ(layer->GetShipTypeIcon(ShipType::CV)->name, "CV");
    EXPECT_EQ(layer->GetShipTypeIcon(ShipType::DD)->name, "UI/ShipTypeIcon/dd"); // entries are stored lower-cased
    EXPECT_EQ(layer->GetShipTypeIcon(ShipType::None)->name, "Submarine");        // no such member: filed under None
    // The icons went into the table passed to FileShipTypeIcons. This getter reads another one,
    // which is still empty.
    EXPECT_EQ(layer->GetShipTypeIconUI(ShipType::CV), nullptr);
}

// The level frame follows the player's experience within the level's band of the master table.
TEST_F(BaseUITest, LevelFrameShowsTheLevelAndTheShareOfItsBand) {
    testing::TempFolder folder;
    // The data path is set before DatabasePath is asked for, so that the database is created in
    // the temporary folder.
    GameDefine::Configure(MemorySettings{{"PersistentDataPath", folder.path.string()}});
    // The band of level 12 runs from 1000 to 1500. Experience 1250 is (1250 - 1000) / 500 = 0.5 of
    // it, and 1375 is 0.75.
    Database(MasterDataManager::DatabasePath(), Database::Mode::Create).Execute(R"(
        CREATE TABLE Player (Id INTEGER PRIMARY KEY, Level INTEGER, StartExp INTEGER, EndExp INTEGER);
        INSERT INTO Player VALUES (12, 12, 1000, 1500);
    )");
    MasterDataManager::Close();
    auto& work = world.CreateObject("Work").AddComponent<WorkDataManager>();
    work.Initialize();
    work.playerWorkData->level.Set(12);
    work.playerWorkData->exp.Set(1250);
    layer->StartObserveExp();
    EXPECT_EQ(layer->levelText->text, "Lv:012");
    EXPECT_FLOAT_EQ(layer->expBar->fillAmount, 0.5f);
    // Nothing is called on the layer after this change; the bar follows because StartObserveExp
    // keeps watching the value.
    work.playerWorkData->exp.Set(1375);
    EXPECT_FLOAT_EQ(layer->expBar->fillAmount, 0.75f);
    // Closed while the temporary folder still exists, as the folder goes out of scope right after.
    MasterDataManager::Close();
}

TEST_F(BaseUITest, ANewShortMessageReplacesTheOneOnScreen) {
    MessageBoxHandler& box = *layer->_messageBoxHandler;
    box.Show("first");
    RunSeconds(0.5);
    box.Show("second");
    EXPECT_EQ(box._message->text, "second");
    EXPECT_FLOAT_EQ(box._rect->sizeDelta.x, 0); // from the collapsed size
    // This is 1.4 s after the first call. Had the first message's time run on, the box would
    // already be hidden.
    RunSeconds(0.9);
    EXPECT_TRUE(box.GetObject().ActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(box.GetObject().ActiveSelf()); // 1.0 s after the second call
}

TEST_F(BaseUITest, ScreensGiveUpTheSecretarysColumnAtEverySize) {
    // The area takes 416 by 544 units in the bottom right corner. The screen's four rectangles
    // cover the cases: stretched into the area, above it, fixed in width inside it, and left of
    // it.
    ASSERT_TRUE(templates.AddText(R"(<Templates>
      <Template name="Secretary"><Object name="Area">
        <RectTransform anchorMin="1,0" anchorMax="1,0" pivot="1,0" sizeDelta="416,544"/><SecretaryArea/>
      </Object></Template>
      <Template name="Screen"><Object name="Screen"><Canvas/>
        <Object name="Body"><RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="-96,-232" anchoredPosition="0,-68"/>
          <SecretaryInset gap="24"/></Object>
        <Object name="Header"><RectTransform anchorMin="0,1" anchorMax="1,1" pivot="0.5,1" sizeDelta="0,400"/>
          <SecretaryInset/></Object>
        <Object name="Corner"><RectTransform anchorMin="1,0" anchorMax="1,0" pivot="1,0" sizeDelta="320,96"
          anchoredPosition="-48,48"/><SecretaryInset/></Object>
        <Object name="Side"><RectTransform anchorMin="0,0" anchorMax="0,0" pivot="0,0" sizeDelta="600,200"
          anchoredPosition="48,48"/><SecretaryInset/></Object>
      </Object></Template></Templates>)",
                                  "test"));
    Object* screen = templates.Instantiate(world, "Screen");
    ASSERT_TRUE(screen);
    auto rect = [&](const char* name) -> RectTransform& { return *screen->Find(name)->GetComponent<RectTransform>(); };
    // Right edges from the screen's centre, in canvas units.
    auto right = [&](const char* name) {
        RectTransform& r = rect(name);
        // Starts at the parent's right edge, steps back to the anchor and adds the offset from
        // there. For the body on a 1920 wide canvas that is 960 - 0 - 48 = 912.
        return r.ParentRect().Max().x - (1 - r.anchorMax.x) * r.ParentRect().size.x + r.OffsetMax().x;
    };
    world.RunFrame();
    EXPECT_FLOAT_EQ(right("Body"), 960 - 48); // no secretary yet: nothing to keep free

    Object* area = templates.Instantiate(world, "Secretary", &layer->GetObject());
    ASSERT_TRUE(area);
    Canvas& own = *layer->GetObject().GetComponent<Canvas>();
    Canvas& canvas = *screen->GetComponent<Canvas>();
    for (glm::ivec2 pixels : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1680, 720)}) {
        // The area lies on the layer's canvas and the insets on the screen's, so both get the same
        // window size to make their units agree.
        own.SetScreenSize(pixels);
        canvas.SetScreenSize(pixels);
        world.RunFrame();
        float half = canvas.Size().x / 2;
        EXPECT_FLOAT_EQ(layer->SecretaryClearance().x, 416) << pixels.x;
        EXPECT_FLOAT_EQ(layer->SecretaryClearance().y, 544) << pixels.x;
        // The clearance takes the place of the body's own margin of 48 and is not added to it. At
        // 1280 by 720 the edge lies at 960 - 440 = 520.
        EXPECT_FLOAT_EQ(right("Body"), half - 416 - 24) << pixels.x;
        // On a canvas 1080 high the header reaches down to 680, which is still over the area's top
        // at 544.
        EXPECT_FLOAT_EQ(right("Header"), half) << pixels.x;      // above her area
        EXPECT_FLOAT_EQ(right("Side"), -half + 648) << pixels.x; // left of it
        EXPECT_FLOAT_EQ(right("Corner"), half - 416) << pixels.x;
        EXPECT_FLOAT_EQ(rect("Corner").Size().x, 320) << pixels.x; // a fixed width moves
    }
    // Code that moves a trimmed rectangle still finds it clear of her.
    rect("Body").SetAnchoredPosition(rect("Body").anchoredPosition - glm::vec2(100, 0));
    world.RunFrame();
    // The last size of the loop is still in force, so half the width is 1260. Without the inset
    // the moved body would end at 1112, inside her column, so it is trimmed to 820 again while its
    // left edge keeps the move.
    EXPECT_FLOAT_EQ(right("Body"), 1260 - 440);
    EXPECT_FLOAT_EQ(rect("Body").OffsetMin().x, 48 - 100);

    world.Destroy(*area);
    world.RunFrame();
    world.RunFrame();
    // With the area gone the trim is undone, but the move by 100 made meanwhile stays.
    EXPECT_FLOAT_EQ(right("Body"), 1260 - 48 - 100);
}

// A template that builds but logs an error fails as well, through the error count in TearDown.
TEST_F(UIFixture, EverySharedTemplateBuilds) {
    for (const char* name : {"UIMainButton", "UIGlassButton", "UIIconButton", "UITab", "UIGameTab", "UIPanel", "UIBar",
                             "UIPopupFrameTwoButtons", "UIPopupFrameOneButton", "UIPopupFrameDetail", "UIMessagePanel",
                             "UILoadingPlate", "UIConnecting", "UIMessageBox", "UIItemDetailPanel"}) {
        EXPECT_TRUE(templates.Instantiate(world, name)) << name;
    }
}

} // namespace
} // namespace zorvan
