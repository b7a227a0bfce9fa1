#include "core/Log.h"
#include "data/master/Build.h"
#include "data/master/Equipment.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "game/gacha/EquipmentGachaExhibitionScrollView.h"
#include "game/gacha/EquipmentGachaScreen.h"
#include "game/gacha/GachaTypes.h"
#include "game/shop/ShopTypes.h"
#include "game/title/TitleTypes.h"
#include "shell/ShellTypes.h"
#include "support/SceneTemplates.h"
#include "ui/widgets/KerzoToggleGroup.h"
#include "ui_animation/FakeSceneFlags.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorvan {
namespace {

using eGachaType = Build::eGachaType;

/// The equipment gacha screen built from the game's template, offering a gacha of three exhibited pieces (type
/// `Equip2`) and one of two (`Equip1`).
class EquipmentGachaTemplate : public ::testing::Test {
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
        Object* built = templates.Instantiate(world, "Screens/ResearchCenter/EquipmentGacha");
        ASSERT_TRUE(built);
        screen = built->GetComponent<EquipmentGachaScreen>();
        ASSERT_TRUE(screen && screen->scrollView);
        for (auto [type, id] : {std::pair{eGachaType::Equip2, 2}, {eGachaType::Equip1, 1}}) {
            auto build = std::make_shared<Build>();
            build->Id = id;
            build->GachaType = type;
            screen->buildMasterData[type] = build;
        }
        screen->exhibitEquipTable[eGachaType::Equip2] = {21, 22, 23};
        screen->exhibitEquipTable[eGachaType::Equip1] = {21, 22};
        for (int id : {21, 22, 23}) {
            auto row = std::make_shared<Equipment>();
            row->Id = id;
            row->Name = "Piece" + std::to_string(id);
            row->Type = GameDefine::eEquipType::AAGun;
            screen->exhibitionEquipDict[id] = row;
        }
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(0.05);
            world.RunFrame();
        }
    }
    EquipmentGachaExhibitionScrollView& List() const { return *screen->scrollView; }
    /// The names on the plates in view, by item index.
    std::vector<std::string> Shown() const {
        std::vector<std::pair<int, std::string>> plates;
        for (ListHolder* holder : List().VisibleHolders()) {
            auto* plate = holder->root->GetComponentInChildren<EquipmentGachaExhibitPlate>(true);
            plates.emplace_back(holder->itemIndex, plate->equipmentName->text);
        }
        std::sort(plates.begin(), plates.end());
        std::vector<std::string> names;
        for (auto& [index, name] : plates) {
            names.push_back(name);
        }
        return names;
    }
    bool ArrowsShown() const { return screen->arrows.front()->ActiveSelf() && screen->arrows.back()->ActiveSelf(); }
    /// The alpha of each plate in view.
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (ListHolder* holder : List().VisibleHolders()) {
            alphas.push_back(holder->root->GetComponent<CanvasGroup>()->Alpha());
        }
        return alphas;
    }

    AnyPicture pictures;
    TemplateLibrary templates{TypeRegistry::Instance()};
    testing::FakeSceneFlags flags;
    ManualClock clock;
    World world{clock};
    EquipmentGachaScreen* screen = nullptr;
};

// The pieces arrive over frames on plates that only exist while in view; with three of them the arrows show and
// the list moves on by itself ten seconds on, then every five.
TEST_F(EquipmentGachaTemplate, TheExhibitionFillsOverFramesAndMovesOnWithMoreThanTwoPieces) {
    screen->OnFinishLoad();
    EXPECT_EQ(List().ItemCount(), 0) << "the list waits for its view to be laid out";
    Frames(3);
    ASSERT_EQ(List().ItemCount(), 3);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().front(), "Piece21");
    EXPECT_LT(Shown().size(), 3u) << "only the plates in view are built";
    EXPECT_TRUE(ArrowsShown());

    const float start = List().ScrollOffset();
    Frames(190);
    EXPECT_EQ(List().ScrollOffset(), start) << "nothing moves in the first ten seconds";
    Frames(20);
    EXPECT_GT(List().ScrollOffset(), start);
    EXPECT_EQ(screen->exhibitionIndex, 2);
    Frames(100);
    EXPECT_EQ(screen->exhibitionIndex, 3);

    // Two pieces: no arrows and no moving, also right after three; the place reached is kept for later.
    screen->toggleGroup->onValueChanged.OnNext(8 - static_cast<int>(eGachaType::Equip1));
    Frames(3);
    EXPECT_EQ(List().ItemCount(), 2);
    EXPECT_FALSE(ArrowsShown());
    Frames(300);
    EXPECT_EQ(screen->exhibitionIndex, 3);
}

// The plates in view go out with the screen; when the cached screen is shown again they come back in.
TEST_F(EquipmentGachaTemplate, PlatesThatWentOutWithTheScreenComeBackWithIt) {
    screen->OnFinishLoad();
    Frames(20);
    ASSERT_FALSE(Alphas().empty());
    EXPECT_EQ(Alphas().front(), 1);
    bool out = false;
    static_cast<ScreenBase*>(screen)->SetAndPlayAnimation(false, [&] { out = true; });
    Frames(20);
    EXPECT_TRUE(out);
    EXPECT_EQ(Shown().front(), "Piece22") << "the list jumps to the place it was moving to";
    EXPECT_EQ(Alphas(), std::vector<float>(Alphas().size(), 0.0f));

    screen->OnFinishLoad();
    static_cast<ScreenBase*>(screen)->SetAndPlayAnimation(true, {});
    Frames(20);
    EXPECT_EQ(Shown().front(), "Piece21");
    EXPECT_EQ(Alphas(), std::vector<float>(Alphas().size(), 1.0f));
}

// The guided draw is free for its single pull alone, as the server frees it: more pulls show and need their price.
TEST_F(EquipmentGachaTemplate, TheGuidedFreeDrawIsOneFreePull) {
    auto build = std::make_shared<Build>(*screen->buildMasterData[eGachaType::Equip2]);
    build->CoinId = 1201;
    build->CoinValue = 20;
    screen->buildMasterData[eGachaType::Equip2] = build;
    screen->OnFinishLoad();
    ASSERT_EQ(screen->currentBuildData, build);
    screen->freeDraw = true;
    struct Case {
        int times;
        const char* price;
        bool enough;
    };
    for (const Case& c : {Case{1, "0", true}, Case{10, "200", false}, Case{2, "40", false}, Case{1, "0", true}}) {
        screen->OnClickTimesToggle(c.times);
        EXPECT_EQ(screen->coinValue->text, c.price) << c.times;
        EXPECT_EQ(screen->IsCoinEnough(), c.enough) << c.times;
    }
    screen->freeDraw = false;
    screen->OnClickTimesToggle(1);
    EXPECT_EQ(screen->coinValue->text, "20");
}

} // namespace
} // namespace zorvan
