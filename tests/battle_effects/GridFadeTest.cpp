#include "EffectsFixture.h"
#include "battle/view/BattleGridView.h"
#include "engine/render/components/SpriteRenderer.h"

namespace zorvan {
namespace {

using GridFade = EffectsFixture;

// The entrance goes up to the movable look in half a second, holds it for a second and settles on the normal look
// in another half.
TEST_F(GridFade, TheGridFlashesInThroughTheMovableLook) {
    Object& grid = world.CreateObject("Grid");
    auto& view = grid.AddComponent<BattleGridView>();
    SpriteRenderer* tile = view.TileObject(0, 0)->GetComponent<SpriteRenderer>();
    view.PlayFadeIn();
    EXPECT_EQ(tile->color.a, 0);
    Renders(15);
    EXPECT_NEAR(tile->color.a, view.MovableColor.a, 1e-3);
    Renders(30);
    EXPECT_TRUE(view.Animating());
    EXPECT_NEAR(tile->color.g, view.MovableColor.g, 1e-3);
    Renders(16);
    EXPECT_FALSE(view.Animating());
    EXPECT_NEAR(tile->color.a, view.DefaultColor.a, 1e-3);
    EXPECT_NEAR(tile->color.r, view.DefaultColor.r, 1e-3);
}

} // namespace
} // namespace zorvan
