#include "PanelTemplates.h"
#include "core/Log.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Object.h"
#include "game/panel/PresentBox.h"
#include "game/panel/PresentPlate.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/items/AwardItemPlate.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

using PresentBoxTemplate = PanelTemplates;

// Each opening starts the box's faded-in graphics transparent, and its animation brings them in.
TEST_F(PresentBoxTemplate, TheOpeningFadesInTheGraphicsItNames) {
    Object* built = templates.Instantiate(world, "ZazudavPresentBox");
    ASSERT_TRUE(built);
    auto* box = built->GetComponent<PresentBox>();
    ASSERT_TRUE(box && box->uiAnimation);
    ASSERT_EQ(box->fadeInList.size(), 2u);
    for (Ref<Graphic>& graphic : box->fadeInList) {
        ASSERT_TRUE(graphic);
    }
    box->PreOpenPopup();
    for (Ref<Graphic>& graphic : box->fadeInList) {
        EXPECT_EQ(graphic->color.a, 0);
    }
    box->uiAnimation->Play();
    Frames(20);
    for (Ref<Graphic>& graphic : box->fadeInList) {
        EXPECT_EQ(graphic->color.a, 1);
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// A row's entry shows its item plates and its way out hides them; a row played out is whole again when it shows
// the next present.
TEST_F(PresentBoxTemplate, ARowShowsItsItemsWithItsEntryAndHidesThemAsItGoes) {
    Object* built = templates.Instantiate(world, "ZazudavPresentPlate");
    ASSERT_TRUE(built);
    auto* plate = built->GetComponent<PresentPlate>();
    ASSERT_TRUE(plate);
    ASSERT_EQ(plate->items.size(), 3u);
    auto shown = [&] {
        int count = 0;
        for (Ref<AwardItemPlate>& item : plate->items) {
            count += item && item->GetObject().ActiveSelf() ? 1 : 0;
        }
        return count;
    };
    plate->PlayReverseAnimation();
    EXPECT_EQ(shown(), 0);
    Frames(10);
    plate->InitPlate(PresentPlate::ePage::Present);
    EXPECT_EQ(shown(), 3);
    plate->PlayReverseAnimation();
    Frames(10);
    plate->PlayAnimation();
    EXPECT_EQ(shown(), 3);
    Frames(10);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace
} // namespace zorvan
