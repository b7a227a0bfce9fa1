#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/World.h"
#include "game/expedition/ExpeditionScreen.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

struct ExpeditionPanels : ::testing::Test {
    ManualClock clock;
    World world{clock};
    Object* root = nullptr;
    Object* list = nullptr;
    Object* detail = nullptr;
    ExpeditionScreen* screen = nullptr;

    void SetUp() override {
        root = &world.CreateObject("Canvas");
        root->AddComponent<Canvas>().SetScreenSize({1920, 1080});
        Object& owner = root->CreateChild("Expedition");
        owner.AddComponent<RectTransform>().Stretch(0);
        screen = &owner.AddComponent<ExpeditionScreen>();
        list = &Panel(owner, "List", {560, 0}, {672, 800});
        detail = &owner.CreateChild("Detail");
        detail->AddComponent<RectTransform>().Stretch(0);
        Panel(*detail, "Card", {520, 240}, {800, 500});
        Panel(*detail, "Deck", {-300, -400}, {1300, 260});
        detail->SetActive(false);
        screen->_list = list;
        screen->_detail = detail;
    }

    static Object& Panel(Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
        Object& panel = parent.CreateChild(name);
        auto& rect = panel.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return panel;
    }

    /// A harbor's name frame of 240 x 48 centred at `at` on the globe's own layer.
    bool Covered(glm::vec2 at) {
        Object& plate = Panel(*root, "Plate", at, {240, 48});
        const bool covered = screen->CoversPlate(*plate.GetComponent<RectTransform>());
        world.Destroy(plate);
        return covered;
    }
};

TEST_F(ExpeditionPanels, ANameThatWouldStandUnderTheShownPanelsIsCoveredAndOneBesideThemIsNot) {
    // The list spans x 224..896: a name reaching into its edge is covered, one on the globe's open side is not.
    EXPECT_TRUE(Covered({130, 0}));
    EXPECT_FALSE(Covered({80, 0}));
    EXPECT_FALSE(Covered({-400, 300}));
    // A list faded out covers nothing.
    list->AddComponent<CanvasGroup>().SetAlpha(0);
    EXPECT_FALSE(Covered({560, 0}));
    // With the detail shown, its card and its fleet cover, and the hidden list no longer does.
    list->SetActive(false);
    detail->SetActive(true);
    EXPECT_TRUE(Covered({520, 240}));
    EXPECT_TRUE(Covered({-800, -330}));
    EXPECT_FALSE(Covered({560, -100}));
    EXPECT_FALSE(Covered({-600, 200}));
}

} // namespace
} // namespace zorvan
