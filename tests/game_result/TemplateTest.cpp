/*
 * Builds the battle result screen, its plates and the ship reveal from the real scene templates
 * and checks that the references the code uses are bound. A renamed or dropped object in the XML
 * would show up here as a null reference or a logged error. The reveal is then played without its
 * clips to check that it closes and reports once, and a second test covers the choice of clips by
 * rarity.
 */
#include "engine/scene/Template.h"

#include "core/Log.h"
#include "data/model/ShipData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/map/result/BattleResultScreen.h"
#include "game/map/result/ResultTypes.h"
#include "game/map/result/ShipExpPlateHandler.h"
#include "game/map/result/UpperGroupHandler.h"
#include "game/shop/ShipDropAnimation.h"
#include "shell/ShellTypes.h"
#include "support/SceneTemplates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace zorvan {
namespace {

// The result's templates build with every reference the code reads bound.
TEST(ResultTemplates, BuildWithTheirPartsBound) {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterInterfaceTypes(registry);
    RegisterShellTypes(registry);
    RegisterResultTypes(registry);
    // Declared before the library, which is handed its address, so that it is destroyed after it.
    AnyPicture pictures;
    TemplateLibrary templates(registry);
    templates.Provide<SpriteSource>(&pictures);
    ASSERT_TRUE(AddSceneFiles(templates, {"UI.xml", "UIItems.xml", "BattleResult.xml", "NewShip.xml"}));
    // Counting starts after registration and loading, so the check for zero errors below covers
    // what happens while the templates are built.
    Log::ResetErrorCount();
    ManualClock clock;
    World world(clock);

    Object* screenObject = templates.Instantiate(world, "Screens/Main/BattleResult");
    ASSERT_TRUE(screenObject);
    auto* screen = screenObject->GetComponent<BattleResultScreen>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->_shipPanel && screen->_itemPanel && screen->_resultGroup && screen->_evaluationVideoPlayer);
    EXPECT_TRUE(screen->_upperGroupAnimation && screen->_partingLineBlueAnimation &&
                screen->_partingLineYellowAnimation);
    ASSERT_TRUE(screen->_upperGroup);
    EXPECT_EQ(screen->_upperGroup->_conditionBarList.size(), 3u);
    EXPECT_EQ(screen->_upperGroup->_percentageList.size(), 3u);
    EXPECT_TRUE(screen->_upperGroup->_expBar && screen->_upperGroup->_level);

    // Plates are not part of the built screen. It holds a template for them, which has to be
    // instantiated under the panel before their own references can be checked.
    Object* plateObject = screen->_shipExpTemplate.Instantiate(screen->_shipPanel->GetObject());
    ASSERT_TRUE(plateObject);
    auto* plate = plateObject->GetComponent<ShipExpPlateHandler>();
    ASSERT_TRUE(plate);
    EXPECT_TRUE(plate->_animationSeq && plate->_expBarHelper && plate->_level && plate->_expGet && plate->_frameCopy);
    EXPECT_TRUE(screen->_itemDropTemplate.Instantiate(screen->_itemPanel->GetObject()));

    Object* reveal = templates.Instantiate(world, "ZorvanPrefabs/ShipDropAnimation");
    ASSERT_TRUE(reveal);
    auto* drop = reveal->GetComponent<ShipDropAnimation>();
    ASSERT_TRUE(drop);
    EXPECT_TRUE(drop->inPlayer && drop->loopPlayer && drop->shipImage && drop->shipInTweener &&
                drop->shipShowSerifTweener && drop->message && drop->audioSource);
    EXPECT_EQ(drop->fleetSprites.size(), 5u) << "one fleet icon for each fleet value";
    EXPECT_TRUE(templates.Instantiate(world, "StageDropPlate"));
    // Read before the reveal is asked for clips that cannot be loaded, so errors from that attempt
    // do not count.
    EXPECT_EQ(Log::ErrorCount(), 0);

    // Nothing to load the reveal's clips from: it closes at once, and the caller hears of it once.
    auto ship = std::make_shared<ShipWorkData::ShipData>(7);
    // The master row is filled in by hand, as this test opens no master data. Rarity 4 leads to
    // the Purple clips.
    auto row = std::make_shared<Ship>();
    row->Id = 7;
    row->Rarity = 4;
    ship->masterData = row;
    int closed = 0;
    // The reference turns false once the object is gone, whereas the raw pointer would dangle
    // after the frame.
    Ref<ShipDropAnimation> held(drop);
    drop->LoadAndPlay(ship, [&] { ++closed; });
    world.RunFrame();
    // The reveal may already have gone during the frame; if not, a click closes it. Either way the
    // callback must have run exactly once.
    if (held) {
        held->OnClick();
    }
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(held) << "the reveal goes when it closes";
}

TEST(ResultTemplates, RevealClipsFollowTheRarityTier) {
    // Several rarities share a tier: 1 and 3 both give Blue. For 4 the pair ends in PurpleIn and
    // PurpleLoop.
    for (auto [rarity, tier] : {std::pair{1, "Blue"}, {3, "Blue"}, {4, "Purple"}, {5, "Gold"}}) {
        auto [in, loop] = ShipDropAnimation::ClipNames(rarity);
        EXPECT_EQ(in, std::string("Videos/Gacha/ShipBuildBG/") + tier + "In") << rarity;
        EXPECT_EQ(loop, std::string("Videos/Gacha/ShipBuildBG/") + tier + "Loop") << rarity;
    }
}

} // namespace
} // namespace zorvan
