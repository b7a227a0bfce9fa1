// Which goods screen plays its part of the shop's first-visit guidance.

#include "game/shop/ShopTutorial.h"

#include "data/state/StateFixture.h"
#include "data/state/story/TutorialPersistentData.h"

namespace zorvan {
namespace {

using Shop = GameDefine::eShopType;

class ShopTutorialTest : public StateFixture {
protected:
    void TearDown() override {
        // Step hands out a reference to a value that outlives the fixture, so it goes back to 0
        // before another test reads it.
        ShopTutorial::Step() = 0;
        StateFixture::TearDown();
    }
};

TEST_F(ShopTutorialTest, OnlyTheShopTheGuidanceLedIntoPlaysItsPart) {
    // With nothing recorded as finished, the step and the shop alone decide.
    persistent->tutorialPersistentData->screenForceTutorialValue = 0;
    struct Case {
        int step;
        Shop shop;
        bool due;
    };
    const Case cases[] = {
        {0, Shop::Crystal, true}, {0, Shop::Supply, false},  {0, Shop::Event, false},
        {1, Shop::Supply, true},  {1, Shop::Crystal, false}, {2, Shop::Supply, false},
    };
    for (const Case& c : cases) {
        ShopTutorial::Step() = c.step;
        EXPECT_EQ(ShopTutorial::DueOn(c.shop), c.due) << "step " << c.step << ", shop " << static_cast<int>(c.shop);
    }
    persistent->tutorialPersistentData->screenForceTutorialValue = static_cast<int32_t>(eScreenForceTutorial::Shop);
    // Crystal was due at step 0 in the table above, so the recorded value is the only thing that
    // can turn the answer to false here.
    ShopTutorial::Step() = 0;
    EXPECT_FALSE(ShopTutorial::DueOn(Shop::Crystal)) << "recorded as finished";
}

} // namespace
} // namespace zorvan
