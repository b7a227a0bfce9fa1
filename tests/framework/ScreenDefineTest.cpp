/*
 * Checks the table that maps screen ids to their scene, template path, names and flags. A pass
 * over all rows proves that key and row agree and that the scene of each row has a name, then a
 * few rows are compared field by field through Find and SceneNameOf. The test changes nothing, so
 * its result depends only on what the table holds and in which order.
 */
#include "framework/ScreenDefine.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

using Screen = ScreenDefine::eScreenId;
using Scene = ScreenDefine::eSceneId;

TEST(ScreenDefine, TableRows) {
    const auto& rows = ScreenDefine::ScreenDataDictionary();
    EXPECT_EQ(rows.size(), 43u);
    // Not every screen id has a row. Find answers null for these two, so a caller must test the
    // result before reading from it.
    EXPECT_EQ(ScreenDefine::Find(Screen::Title), nullptr);
    EXPECT_EQ(ScreenDefine::Find(Screen::BlackHouse), nullptr);
    for (const auto& [id, row] : rows) {
        EXPECT_EQ(row._screenId, id);
        EXPECT_FALSE(ScreenDefine::SceneNameOf(row._sceneId).empty());
    }
    EXPECT_EQ(rows.begin()->first, Screen::Blank);
    // Three steps from the start is the fourth row, so reordering the head of the table fails here
    // even if no row changes its content.
    EXPECT_EQ(std::next(rows.begin(), 3)->first, Screen::BattleResult) << "table order, not number order";

    // The folder in a template path need not match the scene: ExpeditionDeck belongs to WorldMap
    // but takes its template from MaintenanceRoom.
    const struct {
        Screen id;
        Scene scene;
        std::string_view sceneName;
        std::string_view templatePath;
        bool frame;
        bool tutorial;
    } cases[] = {
        {Screen::ExpeditionDeck, Scene::WorldMap, "WorldMap", "Screens/MaintenanceRoom/Deck", true, false},
        {Screen::SupportDetail, Scene::MaintenanceRoom, "MaintenanceRoom", "Screens/AdmiralRoom/AdmiralRoom", true,
         false},
        {Screen::EventMap, Scene::Map, "Map", "Screens/Map/EventMap", true, false},
        {Screen::Port, Scene::Main, "Main", "Screens/Main/Port", true, true},
        {Screen::GachaResult, Scene::ResearchCenter, "ResearchCenter", "Screens/ResearchCenter/GachaResult", false,
         false},
        {Screen::Blank, Scene::Blank, "_blank", "", false, false},
    };
    for (const auto& c : cases) {
        const ScreenDefine::ScreenData* row = ScreenDefine::Find(c.id);
        // Must stop the test here, as the lines below read through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->_sceneId, c.scene);
        EXPECT_EQ(ScreenDefine::SceneNameOf(row->_sceneId), c.sceneName);
        EXPECT_EQ(row->_template, c.templatePath);
        EXPECT_EQ(row->isShowBaseUIFrame, c.frame);
        EXPECT_EQ(row->hasScreenTutorial, c.tutorial);
    }
    EXPECT_TRUE(ScreenDefine::Find(Screen::Port)->_screenName.empty());
    EXPECT_EQ(ScreenDefine::Find(Screen::GachaResult)->_screenName, "結果確認");
    EXPECT_EQ(ScreenDefine::Find(Screen::ConfirmationList)->_screenNameEN, "Requset\nList");
    EXPECT_EQ(ScreenDefine::SceneNameOf(Scene::Game), "_game");
}

} // namespace
} // namespace zorvan
