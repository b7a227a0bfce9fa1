#include "core/Log.h"
#include "data/master/Build.h"
#include "data/master/Ship.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "game/gacha/GachaTypes.h"
#include "game/gacha/ShipGachaScreen.h"
#include "game/shop/GachaPopupManager.h"
#include "game/shop/GachaWidgets.h"
#include "game/shop/ShopTypes.h"
#include "game/title/TitleTypes.h"
#include "shell/ShellTypes.h"
#include "support/SceneTemplates.h"
#include "ui/CommonPopup.h"
#include "ui/WebViewController.h"
#include "ui/animation/UITweenSequence.h"
#include "ui_animation/FakeSceneFlags.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

class ShipGachaTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterInterfaceTypes(registry);
        RegisterShellTypes(registry);
        RegisterTitleTypes(registry);
        RegisterShopTypes(registry);
        RegisterGachaTypes(registry);
        templates.Provide<SpriteSource>(&pictures);
        ASSERT_TRUE(AddSceneFiles(templates, {"UI.xml", "UIItems.xml", "Title.xml", "Shop.xml", "Gacha.xml"}));
        Log::ResetErrorCount();
        world.time.targetFrameRate = 0;
        Object* built = templates.Instantiate(world, "Screens/ResearchCenter/ShipGacha");
        ASSERT_TRUE(built);
        screen = built->GetComponent<ShipGachaScreen>();
        ASSERT_TRUE(screen);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(0.05);
            world.RunFrame();
        }
    }

    float Phase() const { return screen->shaderHelper->material->GetFloat(ShipExhibitionShaderHelper::valueHash); }
    float EffectY() const { return screen->effect->anchoredPosition.y; }

    AnyPicture pictures;
    TemplateLibrary templates{TypeRegistry::Instance()};
    testing::FakeSceneFlags flags;
    ManualClock clock;
    World world{clock};
    ShipGachaScreen* screen = nullptr;
};

// The exhibit's parts are all bound: a fleet icon for every fleet, the reveal on the picture's own material, the
// light and the name plate's switch.
TEST_F(ShipGachaTemplate, BindsEveryPartOfTheExhibit) {
    EXPECT_EQ(screen->fleetSprites.size(), 5u);
    ASSERT_TRUE(screen->charaImage && screen->shaderHelper && screen->shaderHelper->material);
    EXPECT_EQ(screen->charaImage->material, screen->shaderHelper->material);
    EXPECT_TRUE(screen->effect && screen->charaSwitchAnimation && screen->panelAnimation);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// The in-animation brings the light down from 1000 above the stage and reveals the picture, both linearly over 0.5 s
// after 0.2 s; the out-animation takes both back in 0.2 s.
TEST_F(ShipGachaTemplate, TheRevealAndTheLightMoveLinearly) {
    screen->shaderHelper->percentage = 0;
    screen->shaderHelper->SetValue();
    bool in = false;
    static_cast<ScreenBase*>(screen)->SetAndPlayAnimation(true, [&] { in = true; });
    Frames(1);
    EXPECT_TRUE(screen->effect->GetObject().ActiveSelf());
    EXPECT_NEAR(EffectY(), 1000, 0.5f);
    // Half way, give or take a frame; the default ease would be three quarters there.
    Frames(8);
    EXPECT_NEAR(Phase(), 0.5f, 0.11f);
    EXPECT_NEAR(EffectY(), 500, 110);
    Frames(10);
    EXPECT_NEAR(Phase(), 1, 1e-4f);
    EXPECT_NEAR(EffectY(), 0, 0.5f);
    EXPECT_TRUE(in);

    bool out = false;
    static_cast<ScreenBase*>(screen)->SetAndPlayAnimation(false, [&] { out = true; });
    Frames(6);
    EXPECT_NEAR(Phase(), 0, 1e-4f);
    EXPECT_NEAR(EffectY(), 1000, 0.5f);
    EXPECT_TRUE(out);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// Each exhibited ship stands for five seconds, is taken away linearly in half a second, and after a pause of half a
// second the next one comes; after the last the first comes again.
TEST_F(ShipGachaTemplate, TheSlideshowShowsOneShipEverySixSecondsInTurn) {
    auto build = std::make_shared<Build>();
    build->Id = 1;
    build->GachaType = Build::eGachaType::Chara1;
    screen->buildMasterData[Build::eGachaType::Chara1] = build;
    screen->exhibitShipTabel[Build::eGachaType::Chara1] = {11, 12};
    for (auto [id, name] : {std::pair{11, "First"}, {12, "Second"}}) {
        auto row = std::make_shared<Ship>();
        row->Id = id;
        row->ShipName = name;
        screen->_exhibitShipDic[id] = row;
    }
    screen->OnFinishLoad();
    auto name = [&] { return screen->shipName->text; };
    EXPECT_EQ(name(), "First");
    Frames(105);
    EXPECT_NEAR(Phase(), 0.5f, 0.11f) << "half way out, linearly";
    Frames(10);
    EXPECT_EQ(name(), "First");
    Frames(8);
    EXPECT_EQ(name(), "Second");
    Frames(120);
    EXPECT_EQ(name(), "First");
}

// The rates page goes with its frame, by its back button or by the back key: it is hidden and its text forgotten, so
// that a frame opened again for no gacha shows no old page.
TEST_F(ShipGachaTemplate, TheRatesPageIsHiddenWhenItsFrameCloses) {
    GachaPopupManager* popups = screen->_popupManager.Get();
    ASSERT_TRUE(popups);
    popups->currentGachaTableId = [] { return std::optional<int32_t>(1); };
    auto open = [&]() -> WebViewController* {
        popups->OpenGachaRate(true);
        Frames(20);
        std::vector<WebViewController*> pages = world.FindObjectsOfType<WebViewController>();
        if (pages.size() != 1 || !pages[0]->webView || !pages[0]->pageText) {
            return nullptr;
        }
        pages[0]->pageText->SetText("★5 2.98%");
        return pages[0];
    };
    for (bool byButton : {true, false}) {
        WebViewController* page = open();
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->webView->GetObject().ActiveSelf());
        if (byButton) {
            Button* back = nullptr;
            for (CommonPopup* frame : world.FindObjectsOfType<CommonPopup>()) {
                for (const Ref<Button>& button : frame->isOpen ? frame->buttons : std::vector<Ref<Button>>()) {
                    back = button && button->GetObject().ActiveInHierarchy() ? button.Get() : back;
                }
            }
            ASSERT_TRUE(back);
            back->Click();
        } else {
            EXPECT_TRUE(popups->ClosePopup());
        }
        Frames(20);
        EXPECT_FALSE(page->webView->GetObject().ActiveSelf()) << (byButton ? "the button" : "the back key");
        EXPECT_EQ(page->pageText->text, "");
    }
}

} // namespace
} // namespace zorvan
