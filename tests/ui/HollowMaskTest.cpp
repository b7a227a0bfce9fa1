#include "ui/HollowMask.h"

#include "engine/canvas/CanvasDraw.h"
#include "engine/canvas/Image.h"
#include "engine/render/NullRenderer.h"
#include "ui/UIFixture.h"

namespace zorvan {
namespace {

// The cover under a hollow mask draws with the renderer's hollow material, whose edges follow the mask; without a
// renderer to make one the cover keeps the standard look rather than a material that would hide the opening.
TEST_F(UIFixture, AHollowMaskDrawsItsCoverWithTheOpeningMaterial) {
    NullRenderer renderer;
    HollowMask::SetMaterialFactory([&renderer] { return renderer.CreateHollowMaskMaterial(); });
    Object& cover = world.CreateObject("Cover");
    cover.AddComponent<RectTransform>().SetSizeDelta({400, 300});
    Image& image = cover.AddComponent<Image>();
    HollowMask& mask = cover.AddComponent<HollowMask>();
    world.RunFrame();
    ASSERT_TRUE(image.material);
    EXPECT_EQ(image.material, mask.target);
    EXPECT_TRUE(image.material->shader);

    mask.SetHole(0.25f, 0.75f, 1, 0.5f);
    EXPECT_FLOAT_EQ(image.material->GetFloat("_Left", -1), 0.25f);
    EXPECT_FLOAT_EQ(image.material->GetFloat("_Bottom", -1), 0.5f);
    DrawList list;
    int order = 0;
    CanvasDraw draw{list};
    draw.order = &order;
    image.Draw(draw);
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].material, mask.target);

    HollowMask::SetMaterialFactory({});
    Object& plain = world.CreateObject("Plain");
    Image& unmasked = plain.AddComponent<Image>();
    plain.AddComponent<HollowMask>().SetAllMask();
    world.RunFrame();
    EXPECT_FALSE(unmasked.material);
}

} // namespace
} // namespace zorvan
