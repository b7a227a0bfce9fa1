/*
 * Exercises the item detail, the award list and the help pages inside the whole base UI layer,
 * built from the application's templates instead of being wired by hand. Tests act through the
 * layer or its popup manager, let time run so that popups can open or close, and then look at the
 * objects behind them. The cases concern what the parts share: popup frames that are reused, the
 * order of closing, and a help button that depends on both the pages and whatever covers the
 * screen.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/VirtualList.h"
#include "ui/BaseUI.h"
#include "ui/CommonPopup.h"
#include "ui/UIFixture.h"
#include "ui/items/AwardItemPopup.h"
#include "ui/items/ItemDetailPopup.h"
#include "ui/items/ItemDetailPopupManager.h"
#include "ui/items/TutorialPaginationPopup.h"

namespace zorvan {
namespace {

/// The base UI layer built from the application's templates, with the item popups and help pages in it.
struct ItemLayerTest : UIFixture {
    BaseUI* layer = nullptr;

    void SetUp() override {
        UIFixture::SetUp();
        layer = &Build<BaseUI>("BaseUI");
        // One frame passes before a test touches the new layer.
        world.RunFrame();
    }
    // The cast to a reference throws if the layer holds another kind of manager. It also
    // dereferences the field, so the field has to be set before this is used.
    ItemDetailPopupManager& Details() { return dynamic_cast<ItemDetailPopupManager&>(*layer->itemDetailPopupManager); }
};

TEST_F(ItemLayerTest, TheItemDetailOpensOverTheLayerAndClosesFirst) {
    ASSERT_TRUE(layer->itemDetailPopupManager);
    EXPECT_FALSE(layer->CloseItemDetailPopup()) << "nothing open yet";
    layer->ShowItemDetailPopup(CommonItemData(GameDefine::eAwardType::Skin, 5, 1));
    RunSeconds(1);
    CommonPopup* frame = Details()._itemDetailPopupFrame.Get();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isOpen);
    ASSERT_TRUE(Details()._itemDetailPopup);
    EXPECT_TRUE(Details()._itemDetailPopup->GetObject().ActiveInHierarchy()) << "the content shows once it is open";
    EXPECT_EQ(frame->buttons.size(), 1u);

    // Both popups are now open, the confirmation being the later one. Closing the detail first
    // must leave the confirmation for CloseRootPopup, which returns true only if it still finds
    // something to close.
    layer->ShowConfirmationPopup("確認", nullptr, nullptr, false);
    RunSeconds(1);
    EXPECT_TRUE(layer->CloseItemDetailPopup()) << "the back key takes the detail before any other popup";
    RunSeconds(1);
    EXPECT_FALSE(frame->isOpen);
    EXPECT_TRUE(layer->CloseRootPopup());
    RunSeconds(1);

    // Another id is used, so the frame has to take new content while its address stays the same.
    layer->ShowItemDetailPopup(CommonItemData(GameDefine::eAwardType::Skin, 6, 1));
    RunSeconds(1);
    EXPECT_EQ(Details()._itemDetailPopupFrame.Get(), frame) << "the frame is reused";
    EXPECT_TRUE(frame->isOpen);
}

TEST_F(ItemLayerTest, TheAwardListFillsOnceOpenAndEmptiesOnConfirm) {
    proto::ItemEntity skin;
    skin.set_type(4);
    skin.set_id(3);
    skin.set_num(1);
    int closed = 0;
    // The two entries are identical and must both be listed, not merged into one.
    layer->popupManager->OpenAwardItemPopup({skin, skin}, [&] { ++closed; });
    auto* list = dynamic_cast<AwardItemPopup*>(layer->popupManager->awardItemPopup.Get());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->Initialized());
    RunSeconds(1);
    EXPECT_EQ(list->param.data.size(), 2u);
    // The list is emptied and the callback runs as a result of this press. The count of 1 rules
    // out a second call while the frame closes.
    layer->popupManager->_commonPopupFrameSingle->buttons[0]->onClick.Invoke();
    RunSeconds(1);
    EXPECT_TRUE(list->param.data.empty());
    EXPECT_EQ(closed, 1);
}

TEST_F(ItemLayerTest, TheAwardFrameGrowsToItsRowsAndScrollsPastTheLayer) {
    proto::ItemEntity skin;
    skin.set_type(4);
    skin.set_id(3);
    skin.set_num(1);
    GameRootPopupManager& popups = *layer->popupManager;
    // Read anew at each call, because the frame's height changes with what it shows.
    auto frameHeight = [&] {
        return popups._commonPopupFrameSingle->_frame->GetObject().GetComponent<RectTransform>()->sizeDelta.y;
    };
    struct Case {
        size_t count;
        bool scrolls;
    };
    // Ten entries must fit the view without a scrollbar, sixty must not. Both go through the same
    // frame, so the second case starts from the size the first one left.
    for (Case c : {Case{10, false}, Case{60, true}}) {
        SCOPED_TRACE(c.count);
        popups.OpenAwardItemPopup(std::vector<proto::ItemEntity>(c.count, skin), nullptr);
        RunSeconds(1);
        auto* list = dynamic_cast<AwardItemPopup*>(popups.awardItemPopup.Get());
        ASSERT_TRUE(list);
        ScrollRect& scroll = *list->param.myScrollRect;
        const float view = scroll.ViewRect()->Size().y;
        const float rows = list->listView->ContentLength();
        EXPECT_EQ(rows > view, c.scrolls) << "rows " << rows << " in a view of " << view;
        EXPECT_EQ(scroll.verticalScrollbar->GetObject().ActiveSelf(), c.scrolls);
        const float layerHeight = popups.GetObject().GetComponent<RectTransform>()->Size().y;
        // The margin is kept above and below, hence twice, and the half unit absorbs rounding.
        EXPECT_LE(frameHeight(), layerHeight - 2 * GameRootPopupManager::AwardFrameMargin + 0.5f);
        popups._commonPopupFrameSingle->buttons[0]->onClick.Invoke();
        // The closing has to finish before the next case opens the same frame.
        RunSeconds(1);
    }
    const float grown = frameHeight();
    // The frame still has its height from the sixty entries. It is measured without running any
    // time, so the call itself has to restore the template size.
    layer->ShowConfirmationPopup("確認", nullptr, nullptr, true);
    EXPECT_LT(frameHeight(), grown) << "a message takes the frame at its own size again";
    EXPECT_EQ(frameHeight(), popups._commonPopupFrameSingle->TemplateFrameSize().y);
}

TEST_F(ItemLayerTest, TheHelpButtonShowsWithPagesOnly) {
    Object* button = layer->screenTutorialButton.Get();
    auto* pages = dynamic_cast<TutorialPaginationPopup*>(layer->tutorialPaginationPopup.Get());
    ASSERT_TRUE(pages);
    layer->SetScreenTutorial({});
    EXPECT_FALSE(button->ActiveSelf()) << "a screen without pictures has no help button";
    auto picture = std::make_shared<SpriteAsset>();
    // The same picture given twice counts as two pages.
    layer->SetScreenTutorial({picture, picture});
    EXPECT_TRUE(button->ActiveSelf());
    layer->ShowScreenTutorialPopup();
    RunSeconds(1);
    EXPECT_TRUE(pages->GetObject().ActiveSelf());
    EXPECT_EQ(pages->_maxPage->text, "2");
    EXPECT_EQ(pages->_buttonText->text, "common0041");
    pages->Close();
    RunSeconds(1);
    EXPECT_FALSE(pages->GetObject().ActiveSelf());

    // Left open when the screen changes, the pages go with it, also when the next screen has none.
    layer->ShowScreenTutorialPopup();
    RunSeconds(1);
    // No time runs after this call, so the pages must be hidden at once rather than by a closing
    // animation.
    layer->SetScreenTutorial({});
    EXPECT_FALSE(pages->GetObject().ActiveSelf());
    EXPECT_FALSE(button->ActiveSelf());
}

TEST_F(ItemLayerTest, TheHelpButtonGivesWayToWhatStandsOverTheScreen) {
    Object* button = layer->screenTutorialButton.Get();
    auto picture = std::make_shared<SpriteAsset>();
    layer->SetScreenTutorial({picture});
    world.RunFrame();
    ASSERT_TRUE(button->ActiveSelf());

    // A popup frame's dimmer covers the button as it covers the screen, and gives it back when the popup goes.
    layer->ShowConfirmationPopup("確認", nullptr, nullptr, false);
    RunSeconds(1);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_TRUE(layer->CloseRootPopup());
    RunSeconds(1);
    EXPECT_TRUE(button->ActiveSelf());

    // A screen's own panel marked as a cover, shown and hidden, then gone for good.
    Object& panel = world.CreateObject("Panel");
    BaseUI::AddScreenCover(panel);
    // Marking the same panel twice must count as one cover. Otherwise hiding or destroying it once
    // would not bring the button back.
    BaseUI::AddScreenCover(panel);
    world.RunFrame();
    EXPECT_FALSE(button->ActiveSelf());
    panel.SetActive(false);
    world.RunFrame();
    EXPECT_TRUE(button->ActiveSelf());
    panel.SetActive(true);
    // The button is checked without a frame in between, so setting the pages has to take standing
    // covers into account by itself.
    layer->SetScreenTutorial({picture});
    EXPECT_FALSE(button->ActiveSelf()) << "a screen that loads under a standing cover";
    world.Destroy(panel);
    RunSeconds(0.1f);
    EXPECT_TRUE(button->ActiveSelf());

    // A screen without pages shows no button once the cover has gone either.
    layer->SetScreenTutorial({});
    // A frame runs so that the regular refresh gets its chance: with no cover left, the lack of
    // pages alone must keep the button hidden.
    world.RunFrame();
    EXPECT_FALSE(button->ActiveSelf());
}

} // namespace
} // namespace zorvan
