/*
 * Runs the lane map's components in a small world and checks which points open, how lines draw,
 * when input is freed and what a server answer leaves in the state. The fixture registers the
 * types, loads the scene files next to a tiny layout of map 10 and points the global lookups at
 * itself. A typical test puts a sortie into the work data, builds a template, steps frames and
 * reads the components. Part of the work happens during frames, so the Frame calls between
 * building, creating points and checking belong to the order. No popup layer stands here, so
 * offers and questions end at once.
 */
#include "data/master/MasterDataManager.h"
#include "data/model/ShipData.h"
#include "data/state/StateFixture.h"
#include "data/state/StateTypes.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/shop/ItemWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "data/state/title/FriendWorkData.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "framework/GameDefine.h"
#include "framework/RecordingPresenter.h"
#include "framework/TextLookup.h"
#include "game/map/BossPointHandler.h"
#include "game/map/CrosshairPlayer.h"
#include "game/map/LaneMapRules.h"
#include "game/map/LineAnimation.h"
#include "game/map/LineGroupAnimation.h"
#include "game/map/LineHandler.h"
#include "game/map/MapGenerateTool.h"
#include "game/map/MapHandler.h"
#include "game/map/MapPopups.h"
#include "game/map/MapScreen.h"
#include "game/map/MapTypes.h"
#include "game/map/PointAnimationPlayer.h"
#include "game/map/PointGenerator.h"
#include "game/map/PointHandler.h"
#include "game/map/UISplineRenderer.h"
#include "game/map/result/DropPlate.h"
#include "game/map/result/ResultTypes.h"
#include "shell/GameTemplates.h"
#include "shell/SceneManager.h"
#include "shell/ShellTypes.h"
#include "support/SceneTemplates.h"
#include "ui/animation/AnimationStack.h"
#include "ui/animation/SceneFlags.h"

#include <cstdlib>
#include <map>

namespace zorvan {
namespace {

/// Map 10 of the state tests' master data: start 100 (path 101), red 101 (path "102,x,103"), boss 102; and a
/// generator without a row.
constexpr const char* FixtureLayout = R"(<Templates>
  <Template name="LaneMap/Map_10">
    <Object name="Map_10">
      <RectTransform sizeDelta="2400,1300"/>
      <MapHandler gridLine="Grid" _selfPositionTemplate="LaneMap/SelfPosition"/>
      <Object name="Grid" active="false"><RectTransform/></Object>
      <Object name="Points">
        <RectTransform/>
        <Object name="100"><RectTransform anchoredPosition="-600,0"/><Image/>
          <PointGenerator pointId="100" pointType="4" _normalPoint="LaneMap/PointNormal" _startPoint="LaneMap/PointStart"
                          _bossPoint="LaneMap/PointBoss" _crosshairTemplate="LaneMap/Crosshair"/></Object>
        <Object name="101"><RectTransform anchoredPosition="0,0"/><Image/>
          <PointGenerator pointId="101" pointType="3" _normalPoint="LaneMap/PointNormal" _startPoint="LaneMap/PointStart"
                          _bossPoint="LaneMap/PointBoss" _crosshairTemplate="LaneMap/Crosshair"
                          _iconSprites="UI/MapMarkers/icon_blue, UI/MapMarkers/icon_yellow, UI/MapMarkers/icon_red, UI/MapMarkers/icon_red_cond"
                          _circleSprites="UI/MapMarkers/ring_blue, UI/MapMarkers/ring_yellow, UI/MapMarkers/ring_red"/></Object>
        <Object name="102"><RectTransform anchoredPosition="600,0"/><Image/>
          <PointGenerator pointId="102" pointType="5" _normalPoint="LaneMap/PointNormal" _startPoint="LaneMap/PointStart"
                          _bossPoint="LaneMap/PointBoss" _crosshairTemplate="LaneMap/Crosshair"/></Object>
        <Object name="999"><RectTransform/><Image/>
          <PointGenerator pointId="999" pointType="1" _normalPoint="LaneMap/PointNormal" _startPoint="LaneMap/PointStart"
                          _bossPoint="LaneMap/PointBoss" _crosshairTemplate="LaneMap/Crosshair"/></Object>
      </Object>
    </Object>
  </Template>
</Templates>)";

/// The fixture's scene manager's flags, as the application installs them.
class ManagerFlags final : public SceneFlags {
public:
    // Keeps a reference to the fixture's pointer, not a copy of it: the flags are constructed
    // while that pointer is still null, and SetUp fills it later. The methods dereference it
    // unchecked, so the flags may be handed out only once a manager exists.
    explicit ManagerFlags(SceneManager*& manager) : manager(manager) {}
    bool IsAnimating() const override { return manager->isAnimating(); }
    void SetAnimating(bool value) override { manager->isAnimating(value); }
    bool IsChangeScreenProcessing() const override { return manager->isChangeScreenProcessing; }
    std::vector<bool>& animationStack() override { return manager->animationStack; }

private:
    SceneManager*& manager;
};

// Adds the map's templates, a scene manager and the global lookups to the world, work and
// persistent data of the base fixture. The templates and flags are members, so the globals that
// point at them must be cleared before the fixture goes.
class LaneMap : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        // The types come before the scene files, since the templates name components such as
        // MapHandler and PointGenerator that the library looks up in this registry.
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterInterfaceTypes(registry);
        RegisterAnimationTypes(registry);
        RegisterShellTypes(registry);
        RegisterStateTypes(registry);
        RegisterMapTypes(registry);
        RegisterResultTypes(registry);
        // The pictures are provided before any template is read, so sprite names in the markup
        // find a source; tests can then compare a sprite by its name.
        templates.Provide<SpriteSource>(&pictures);
        ASSERT_TRUE(AddSceneFiles(
            templates, {"UI.xml", "UIItems.xml", "Fleet.xml", "Map.xml", "BattleResult.xml", "NewShip.xml"}));
        ASSERT_TRUE(templates.AddText(FixtureLayout, "fixture"));
        GameTemplates::Set(&templates);
        // Each text key is returned as its own text, which lets a test recognise a message by its
        // key, such as "map9004".
        TextLookup::SetSource([](std::string_view key) { return std::string(key); });
        manager = &world->CreateObject("SceneManager").AddComponent<SceneManager>();
        // The source is asked again on each lookup and gives null while there is no manager, which
        // keeps ManagerFlags from following a null pointer.
        SceneFlags::SetSource([this]() -> SceneFlags* { return manager ? &flags : nullptr; });
        // Tests run with the tutorial finished unless they set a phase themselves, as the supply
        // point test does.
        persistent->tutorialPersistentData->currentPhase = eTutorialPhase::End;
    }

    void TearDown() override {
        // These sources are process-wide and lead back into this fixture. They are cleared before
        // the base tears down, so that nothing called during the teardown, or in the next test,
        // reaches a destroyed object through them.
        SceneFlags::SetSource({});
        TextLookup::SetSource({});
        GameTemplates::Set(nullptr);
        StateFixture::TearDown();
    }

    Object& Build(const std::string& name) {
        // A missing template is recorded as a failure, but an empty object is still returned, so
        // the reference is valid and a loop over several names goes on to try the rest.
        Object* built = templates.Instantiate(*world, name);
        EXPECT_TRUE(built) << name;
        return built ? *built : world->CreateObject("missing");
    }

    /// A sortie on map 10 standing at `stage`, with the points in `passed` behind it.
    void Sortie(int32_t stage, std::initializer_list<int32_t> passed) {
        // The sortie goes in as a server answer through ParseCurrentInfoMap, so the tests start
        // from parsed state. A test may call this repeatedly to move the sortie on or back; the
        // markers follow only after InitPoint or SetPointActive.
        proto::MapInfoResp map;
        map.set_mapid(10);
        map.set_currentstage(stage);
        for (int32_t id : passed) {
            map.add_passedstageids(id);
        }
        work->mapWorkData->ParseCurrentInfoMap(map);
    }

    AnyPicture pictures;
    TemplateLibrary templates{TypeRegistry::Instance()};
    SceneManager* manager = nullptr;
    ManagerFlags flags{manager};
};

TEST_F(LaneMap, TheScreenTheLayoutsAndThePopupsBuild) {
    for (const char* name :
         {"Screens/Map/Map", "LaneMap/Map_10101", "LaneMap/Map_30101", "MapConditionPopup", "MapStageInfoPopup",
          "MapScoutingPopup", "MapAirSupremacyPopup", "MapRevivePopup", "LaneMap/SelfPosition", "Map"}) {
        Build(name);
    }
    Frame();
    // The drops popup's plates start empty, with the placeholder, even when the point asked for has no row.
    StageInfoPopup& drops = *Build("MapStageInfoPopup").GetComponent<StageInfoPopup>();
    // The plate count does not depend on the drops found: 999 has no row, yet all 16 plates must
    // exist.
    drops.CreateOrSetPlate(999);
    ASSERT_EQ(drops._shipPlates.size(), 16u);
    auto* last = dynamic_cast<DropPlate*>(drops._shipPlates.back().Get());
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->_none->ActiveSelf());
    EXPECT_FALSE(last->_views->ActiveSelf());
    // The layouts' lines run between the points they name.
    Object& layout = Build("LaneMap/Map_10101");
    // The argument true takes in inactive lines too. A spline needs two points at least, because
    // its first and last are compared below with the positions of the points that startId and
    // endId name. The comparison is exact, so moving a point in a layout means moving the ends of
    // its lines as well.
    for (LineHandler* line : layout.GetComponentsInChildren<LineHandler>(true)) {
        ASSERT_GE(line->spline.size(), 2u);
        Object* start = layout.FindDescendant(std::to_string(line->startId));
        Object* end = layout.FindDescendant(std::to_string(line->endId));
        ASSERT_TRUE(start && end) << line->startId << "-" << line->endId;
        EXPECT_EQ(line->spline.front(), start->GetComponent<RectTransform>()->anchoredPosition);
        EXPECT_EQ(line->spline.back(), end->GetComponent<RectTransform>()->anchoredPosition);
    }
}

// Follows one layout through several sorties. The markers are created once; afterwards each new
// sortie is only applied to them, which shows that active and locked are worked out afresh and can
// go back as well as forward.
TEST_F(LaneMap, PointsFollowTheSortie) {
    Sortie(100, {100});
    Object& layout = Build("LaneMap/Map_10");
    Frame();
    MapHandler& map = *layout.GetComponent<MapHandler>();
    // The generators turn into markers here, and the frame after it lets the removal of the
    // authoring pictures take effect before the checks look for them.
    map.CreatePoints();
    Frame();
    std::vector<int32_t> ids;
    for (const auto& [id, marker] : map.pointDic) {
        ids.push_back(id);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{100, 101, 102})) << "a generator without a row is left out";
    EXPECT_TRUE(dynamic_cast<BossPointHandler*>(map.pointDic.at(102).Get()));
    Image* icon = map.pointDic.at(101)->GetObject().Find("Icon")->GetComponent<Image>();
    EXPECT_EQ(icon->sprite->name, "UI/MapMarkers/icon_red") << "a red point without a condition";
    EXPECT_EQ(layout.FindDescendant("101")->GetComponent<Image>(), nullptr) << "the authoring picture goes";

    // InitPoint looks at the passed points only: 101 is on the path of 100 and still shows its
    // padlock. The padlock goes once SetPointActive has worked out the reach.
    map.InitPoint(true);
    EXPECT_FALSE(map.pointDic.at(100)->Locked());
    EXPECT_TRUE(map.pointDic.at(101)->Locked());
    // Before any point is passed the start stands open to a sortie, so it shows no padlock; the rest do.
    Sortie(100, {});
    map.InitPoint(true);
    EXPECT_FALSE(map.pointDic.at(100)->Locked());
    EXPECT_TRUE(map.pointDic.at(102)->Locked());
    Sortie(100, {100});
    // Standing at 100, whose path is "101", the active points are 100 itself and 101. The boss 102
    // is two steps away and stays closed.
    map.SetPointActive();
    EXPECT_TRUE(map.pointDic.at(100)->Active());
    EXPECT_TRUE(map.pointDic.at(101)->Active());
    EXPECT_FALSE(map.pointDic.at(102)->Active());
    EXPECT_TRUE(map.CanReach(101));
    EXPECT_FALSE(map.CanReach(102));
    EXPECT_FALSE(map.pointDic.at(101)->Locked()) << "a point within reach shows no padlock";
    EXPECT_TRUE(map.pointDic.at(102)->Locked());

    // Moved on to 101: its path names 102 and 103 (103 has no marker); 100 is no longer reachable.
    Sortie(101, {100, 101});
    map.SetPointActive();
    EXPECT_FALSE(map.pointDic.at(100)->Active());
    EXPECT_TRUE(map.pointDic.at(102)->Active());
    // Reach is read from the path in the master data and not from the markers, so 103 counts
    // although pointDic has no entry for it.
    EXPECT_TRUE(map.CanReach(103));
    EXPECT_FALSE(map.pointDic.at(101)->Locked()) << "passed";
    EXPECT_FALSE(map.pointDic.at(102)->Locked()) << "now within reach";
    // Back at the start with only the start passed, the boss is out of reach again and locked again.
    Sortie(100, {100});
    map.SetPointActive();
    EXPECT_TRUE(map.pointDic.at(102)->Locked());
}

// One layout serves both modes: pointId stays 120 and id() adds the offset of the hard points when
// it is called, depending on the map that is current at that moment. Replacing currentMapInfo is
// therefore enough to change the answer.
TEST_F(LaneMap, HardMapsAnswerToTheHardPoints) {
    work->mapWorkData->currentMapInfo = std::make_shared<MapInfo>(10010);
    ASSERT_TRUE(work->mapWorkData->currentMapInfo->IsHardMode());
    PointGenerator& generator = world->CreateObject("120").AddComponent<PointGenerator>();
    generator.pointId = 120;
    EXPECT_EQ(generator.id(), 1000120);
    work->mapWorkData->currentMapInfo = std::make_shared<MapInfo>(10);
    EXPECT_EQ(generator.id(), 120);
    // The first index picks from the four icon sprites, the second from the three circle sprites.
    // A red point with a condition has an icon of its own, 3, but shares circle 2 with the plain
    // red one.
    EXPECT_EQ(PointGenerator::SpriteIndexes(Point::ePointType::Red, true), std::make_pair(3, 2));
    EXPECT_EQ(PointGenerator::SpriteIndexes(Point::ePointType::Red, false), std::make_pair(2, 2));
    EXPECT_EQ(PointGenerator::SpriteIndexes(Point::ePointType::Yellow, false), std::make_pair(1, 1));
}

// Each playing crosshair holds one entry on the animation stack, and input is free only when the
// count is back at zero. An entry must be given up exactly once, either by OnFinish or by hiding
// the object.
TEST_F(LaneMap, OnlyTheCrosshairsEndFreesTheInput) {
    CrosshairPlayer& first = *Build("LaneMap/Crosshair").GetComponentInChildren<CrosshairPlayer>(true);
    CrosshairPlayer& second = *Build("LaneMap/Crosshair").GetComponentInChildren<CrosshairPlayer>(true);
    Frame();
    int finished = 0;
    first.onFinish = [&] { ++finished; };
    first.Play();
    second.Play();
    EXPECT_EQ(AnimationStack::Count(), 2u);
    // Finishing gives up the entry of this crosshair alone and calls onFinish once.
    first.OnFinish();
    EXPECT_EQ(AnimationStack::Count(), 1u) << "the other crosshair still holds the input";
    EXPECT_EQ(finished, 1);
    // A crosshair hidden before its end (its screen left) does not keep the input blocked.
    second.GetObject().SetActive(false);
    EXPECT_EQ(AnimationStack::Count(), 0u);
}

// The retreat continues from the callback, so each way through ShowAddFriendPopup has to call it
// exactly once: never would leave the retreat hanging, twice would run it again.
TEST_F(LaneMap, TheRetreatGoesOnHoweverTheFriendOfferEnds) {
    Sortie(100, {100});
    MapHandler& map = world->CreateObject("Map").AddComponent<MapHandler>();
    work->friendWorkData->friendList.push_back(std::make_shared<FriendWorkData::FriendShip>());
    work->friendWorkData->friendList.back()->friendId = "friend-1";
    // The ids cover no support at all, an id in the form of an event's, one that is in the friend
    // list and one that is not.
    for (const char* support : {"", "Event3-10", "friend-1", "stranger-7"}) {
        work->mapWorkData->currentMapInfo->supportId = support;
        int closed = 0;
        // Without a popup layer the offer counts as dismissed: the retreat still finishes, once.
        map.ShowAddFriendPopup([&] { ++closed; });
        EXPECT_EQ(closed, 1) << support;
    }
}

// AfterMove has to show the heal message at stage 100 whether the point is newly passed or visited
// again, and during the tutorial too, while stage 101 shows none. The newly passed case matters
// most, as the question about ending the operation must not swallow the message.
TEST_F(LaneMap, ASupplyPointReportsTheHealWhetherOrNotTheOperationEnds) {
    auto presenter = std::make_shared<testing::RecordingPresenter>();
    ErrorPresenter::Set(presenter);
    struct Case {
        int32_t stage;
        bool newlyPassed;
        eTutorialPhase phase;
        size_t boxes;
    };
    // Without a popup layer the question whether to end the operation counts as declined.
    for (const Case& c : {Case{100, true, eTutorialPhase::End, 1}, Case{100, false, eTutorialPhase::End, 1},
                          Case{100, true, eTutorialPhase::phase8, 1}, Case{101, true, eTutorialPhase::End, 0}}) {
        // The presenter is shared by the cases, so what an earlier case showed is cleared before
        // counting.
        presenter->shown.clear();
        persistent->tutorialPersistentData->currentPhase = c.phase;
        Sortie(c.stage, {100, 101});
        Object& layout = Build("LaneMap/Map_10");
        Frame();
        MapHandler& map = *layout.GetComponent<MapHandler>();
        map.CreatePoints();
        Frame();
        map.AfterMove(c.stage, c.newlyPassed);
        // The steps after a move run over several frames, so the boxes are counted only after they
        // have had time to finish.
        Frames(60);
        size_t boxes = 0;
        for (const auto& popup : presenter->shown) {
            // Only boxes with this key are counted; other popups may appear without upsetting the
            // result.
            boxes += popup.kind == "box" && popup.message == "map9004";
        }
        EXPECT_EQ(boxes, c.boxes) << c.stage << (c.newlyPassed ? " newly passed" : "");
        // The layout is removed so that the next case starts with one map and fresh markers.
        world->Destroy(layout);
    }
    ErrorPresenter::Set(nullptr);
}

// A finished map can wait in nextMapInfo until the screen has shown it. Leaving early must not
// lose it: EndScreen makes it the current map, files it under its map id and empties the waiting
// slot.
TEST_F(LaneMap, LeavingTheScreenAdoptsAStateThatWasNeverShown) {
    Sortie(0, {});
    proto::MapInfoResp result;
    result.set_mapid(10);
    result.set_isclear(true);
    work->mapWorkData->nextMapInfo = work->mapWorkData->MakeMapInfo(result);
    // Kept to compare identity afterwards: the current map and the entry for map 10 must both be
    // this very object, not copies that could drift apart.
    auto waiting = work->mapWorkData->nextMapInfo;
    MapScreen& screen = world->CreateObject("MapScreen").AddComponent<MapScreen>();
    screen.EndScreen(nullptr, false);
    EXPECT_EQ(work->mapWorkData->nextMapInfo, nullptr);
    EXPECT_EQ(work->mapWorkData->currentMapInfo, waiting);
    EXPECT_EQ(work->mapWorkData->allMapInfoDic.at(10), waiting);
}

// ApplyRevive is static and works on the state alone, so an answer that arrives after the screen
// has gone is still booked. It covers both a ship of the player's own and the support ship, which
// goes by the id -1.
TEST_F(LaneMap, ARevivesAnswerIsSpentOnTheMapWithOrWithoutItsScreen) {
    work->shipWorkData->AddShip(Ship(2, 1));
    proto::MapInfoResp sortie;
    sortie.set_mapid(10);
    sortie.set_currentstage(101);
    *sortie.add_status() = Ship(2, 1, 1000);
    sortie.mutable_friendstatus()->set_shipid(3);
    sortie.mutable_friendstatus()->set_hp(1000);
    sortie.set_revivetimeleft(2);
    work->mapWorkData->ParseCurrentInfoMap(sortie);
    google::protobuf::Map<int32_t, int32_t> items;
    // Three items against two revives keep the two counters distinguishable in the checks.
    items[GameDefine::REVIVAL_ITEM_ID] = 3;
    work->itemWorkData->OnLoadItems(items);
    struct Case {
        int32_t ship;
        int32_t hp;
        int32_t expected;
    };
    // No map screen stands: the answer alone brings the ship back and spends what the server spent.
    int32_t left = 2;
    // The answer's hp is not stored as it stands: 1000000 ends as 30000 on ship 2, and 500000 as
    // 100 on the support ship.
    for (const Case& c : {Case{2, 1000000, 30000}, Case{-1, 500000, 100}}) {
        proto::ShipStatus status;
        status.set_shipid(c.ship);
        status.set_hp(c.hp);
        MapScreen::ApplyRevive(c.ship, status);
        // Each answer costs one revive and one item: the revives go 2, 1, 0 while the items go 3,
        // 2, 1, hence 1 + left below.
        --left;
        auto ship = MapScreen::GetShipData(c.ship);
        ASSERT_TRUE(ship) << c.ship;
        EXPECT_EQ(ship->hp, c.expected) << c.ship;
        EXPECT_EQ(work->mapWorkData->currentMapInfo->reviveLeftTimes, left);
        EXPECT_EQ(work->itemWorkData->GetItemAmount(GameDefine::REVIVAL_ITEM_ID), 1 + left);
    }
    EXPECT_EQ(MapScreen::GetShipData(-1), work->mapWorkData->currentMapInfo->supportShipStatus);
}

// A deck maps a position to a ship id. Positions up to 5 hold starting members and 6 is a reserve;
// the ids 0 and -1 stand for no ship and the support ship, and neither makes a starting member.
TEST_F(LaneMap, ChecksBeforeABattle) {
    work->shipWorkData->AddShip(Ship(1, 1, 0));
    work->shipWorkData->AddShip(Ship(2, 1, 0));
    work->shipWorkData->AddShip(Ship(3, 1));
    auto ship = [&](int32_t id) { return work->shipWorkData->GetShipData(id); };
    ASSERT_TRUE(ship(1) && ship(3));
    // The hp is written straight into the state objects, which the lookup below reads when it is
    // called, so the rules see these values.
    ship(1)->hp = 0;
    ship(2)->hp = 0;
    ship(3)->hp = 150;
    LaneMapRules::ShipLookup lookup = ship;
    EXPECT_FALSE(LaneMapRules::HasStartingMember({{1, -1}, {2, 0}})) << "the support ship does not count";
    DeckMembers sunk{{1, 1}, {2, 2}, {6, 3}};
    EXPECT_TRUE(LaneMapRules::HasStartingMember(sunk));
    EXPECT_TRUE(LaneMapRules::IsAllStartingMemberZeroHp(sunk, lookup)) << "a healthy reserve does not count";
    // The same healthy ship 3 counts at position 5, the last starting place, so the fleet may
    // still fight.
    EXPECT_FALSE(LaneMapRules::IsAllStartingMemberZeroHp({{1, 1}, {5, 3}}, lookup));
}

TEST_F(LaneMap, TheAuthoringToolLaysOutPathsOnceAndTheGrid) {
    auto row = [](int32_t id, const char* path, int32_t type = 1) {
        auto point = std::make_shared<Point>();
        point->Id = id;
        point->Path = path;
        point->PointType = static_cast<Point::ePointType>(type);
        return std::shared_ptr<const Point>(point);
    };
    // 1 and 2 name each other: one line, as 1 met it; a piece repeated in one path gives a line each time.
    auto lines = MapGenerateTool::PathLines({row(1, "2,3,x"), row(2, "1"), row(3, "4,4")});
    // The lines keep the order of the rows and, within a row, of its path. Point 4 has no row, yet
    // it still gets its lines, because only the numbers in the path are read here.
    EXPECT_EQ(lines, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {1, 3}, {3, 4}, {3, 4}}));

    Object& root = world->CreateObject("Layout");
    root.AddComponent<RectTransform>();
    MapGenerateTool& tool = root.AddComponent<MapGenerateTool>();
    // As in the layouts, the plus marks' group stands among the grid parts.
    Object& grid = root.CreateChild("Grid");
    Object& plus = grid.CreateChild("Plus");
    tool._gridLineTr = &grid.AddComponent<RectTransform>();
    tool._PlusMarkGroupTr = &plus.AddComponent<RectTransform>();
    tool._gridLinePartTemplate = ItemTemplate{"LaneMap/GridPart", &templates, {}};
    tool._plusMarkTemplate = ItemTemplate{"LaneMap/GridPart", &templates, {}};
    tool.mapSize = {1050, 720};
    tool.SetMapSize();
    EXPECT_EQ(root.GetComponent<RectTransform>()->sizeDelta, glm::vec2(1050, 720));
    tool.GenerateGridLine();
    // Running twice checks that the earlier parts are cleared and not added to: otherwise there
    // would be 22 vertical lines. The clearing must spare the plus group, which is a child of the
    // same grid object.
    tool.GenerateGridLine();
    ASSERT_EQ(plus.Parent(), &grid) << "a second run keeps the plus marks' group";
    int vertical = 0;
    int horizontal = 0;
    for (Object* part : grid.Children()) {
        // Finding the prefix at position 0 means the name starts with it, and the true or false
        // result adds 1 or 0.
        vertical += part->name.rfind("V_", 0) == 0;
        horizontal += part->name.rfind("H_", 0) == 0;
    }
    EXPECT_EQ(vertical, 11);
    EXPECT_EQ(horizontal, 8);
    // Three rows of five marks. Names are row and column from zero, and marks stand 200 apart
    // starting at 100, so "2_4" lies at x = 100 + 4 * 200 = 900 and, counted downwards, y = -(100
    // + 2 * 200) = -500.
    EXPECT_EQ(plus.ChildCount(), 15u);
    ASSERT_TRUE(plus.Find("2_4"));
    EXPECT_EQ(plus.Find("2_4")->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(900, -500));
}

TEST_F(LaneMap, TheAuthoringToolLaysOutAMapsPointsAndLinesFromItsDatabase) {
    // Map 10: 100 (path 101), 101 (path "102,x,103"), 102; 103 has no row, so its line finds no end.
    Object& root = Build("LaneMap/Map_10101");
    MapGenerateTool& tool = *root.GetComponent<MapGenerateTool>();
    // The layout was authored for another map. Pointing the tool at map 10 and at the test
    // database makes Generate replace its points and lines with those rows.
    tool.mapId = 10;
    tool._dbPathEditor = MasterDataManager::DatabasePath();
    tool.Generate();
    ASSERT_EQ(tool._pointList.size(), 3u);
    Object& points = tool._pointTr->GetObject();
    // No frame passes between Generate and this count, so the old generators must be gone
    // immediately and not merely marked for removal.
    ASSERT_EQ(points.ChildCount(), 3u) << "the authored generators went at once";
    for (size_t i = 0; i < 3; ++i) {
        PointGenerator* generator = tool._pointList[i].Get();
        ASSERT_TRUE(generator);
        EXPECT_EQ(generator->GetObject().name, std::to_string(generator->pointId));
        // Fresh points are set out in a row from -900 in steps of 120, here -900, -780 and -660,
        // ready to be placed by hand.
        EXPECT_EQ(generator->GetObject().GetComponent<RectTransform>()->anchoredPosition,
                  glm::vec2(-900 + 120 * static_cast<float>(i), 0));
    }
    EXPECT_EQ(tool._pointList[2]->pointType, Point::ePointType::Boss);
    std::vector<std::string> names;
    for (LineHandler* line : tool._lineGroupTr->GetObject().GetComponentsInChildren<LineHandler>(true)) {
        names.push_back(line->GetObject().name);
        EXPECT_NE(line->start.Get(), nullptr) << line->GetObject().name;
        EXPECT_EQ(line->end.Get() != nullptr, line->endId != 103) << line->GetObject().name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"100-101", "101-102", "101-103"}));

    // A marker finds its mask and its player by their names.
    PointHandler& marker = *Build("LaneMap/PointNormal").GetComponent<PointHandler>();
    // Both references are emptied first, so that only FindParts can have filled them when they are
    // compared.
    marker._mask = nullptr;
    marker.player = nullptr;
    marker.FindParts();
    EXPECT_EQ(marker._mask.Get(), marker.GetObject().Find("Mask"));
    EXPECT_EQ(marker.player.Get(), marker.GetObject().GetComponent<PointAnimationPlayer>());
}

// A line's clipTo runs from 0, nothing drawn, to 1, complete. Groups are chained through
// previousLineGroupId, where 0 begins a chain, and a line starts only when the one it continues is
// complete.
TEST_F(LaneMap, LinesDrawOutwardFromTheStart) {
    Object& group = world->CreateObject("Lines");
    group.AddComponent<RectTransform>();
    LineGroupAnimation& drawing = group.AddComponent<LineGroupAnimation>();
    // Line 1 (4500 canvas units, 45 world units: 3 s) is continued by lines 2 and 3; line 4 continues a group nobody
    // has.
    auto add = [&](int32_t id, int32_t previous, float length) -> UISplineRenderer& {
        Object& object = group.CreateChild("line" + std::to_string(id));
        object.AddComponent<RectTransform>();
        LineHandler& line = object.AddComponent<LineHandler>();
        line.lineGroupId = id;
        line.previousLineGroupId = previous;
        line.spline = {{0, 0}, {length, 0}};
        Object& white = object.CreateChild("White");
        UISplineRenderer& renderer = white.AddComponent<UISplineRenderer>();
        // LineGroupAnimation draws through this list, so the renderer on the child object is the
        // one whose clipping and texture the test watches.
        line.splineRendererList = {Ref<UISplineRenderer>(&renderer)};
        return renderer;
    };
    UISplineRenderer& first = add(1, 0, 4500);
    UISplineRenderer& second = add(2, 1, 0);
    UISplineRenderer& third = add(3, 1, 1500);
    UISplineRenderer& orphan = add(4, 9, 1500);
    Frame();
    drawing.Init(true);
    EXPECT_EQ(first.clipTo, 0.0f) << "the opening drawing starts from nothing";
    drawing.Animation();
    Frames(6);
    EXPECT_GT(first.clipTo, 0.0f);
    EXPECT_LT(first.clipTo, 1.0f);
    EXPECT_EQ(third.clipTo, 0.0f) << "continuations wait for the line they continue";
    int firstFrames = 6;
    // The frames needed are counted, the six above included. The limit of 400 ends the loop if the
    // line never completes.
    while (first.clipTo < 1.0f && firstFrames < 400) {
        Frame();
        ++firstFrames;
    }
    Frames(2);
    EXPECT_EQ(second.clipTo, 1.0f) << "a line of no length is drawn at once";
    EXPECT_GT(third.clipTo, 0.0f) << "both continuations start together";
    int thirdFrames = 0;
    while (third.clipTo < 1.0f && thirdFrames < 400) {
        Frame();
        ++thirdFrames;
    }
    // The two frames stepped before the second count are missing from thirdFrames. Multiplied by
    // three they make up to 6, which is the tolerance.
    EXPECT_NEAR(thirdFrames * 3, firstFrames, 6) << "a third of the length, a third of the time";
    EXPECT_EQ(orphan.clipTo, 0.0f) << "a line continuing no line is never drawn";
    EXPECT_EQ(drawing.CalculateLineCount(0), 2) << "line 1 and a continuation, one child each";
    // The texture streams along the line at an even pace: equal stretches of time move it equally far.
    std::vector<float> stretches;
    for (int window = 0; window < 3; ++window) {
        const float before = first.textureOffset.y;
        Frames(4);
        float streamed = first.textureOffset.y - before;
        // The offset wraps round at 1, so a negative difference means it passed the end: from 0.95
        // to 0.05 gives -0.9, and adding 1 restores the true 0.1. This holds as long as four
        // frames move it by less than one whole turn.
        stretches.push_back(streamed < 0 ? streamed + 1.0f : streamed);
    }
    // Without this lower bound a texture that stands still would pass the two comparisons below.
    EXPECT_GT(stretches[0], 0.05f);
    EXPECT_NEAR(stretches[1], stretches[0], 0.01f);
    EXPECT_NEAR(stretches[2], stretches[0], 0.01f);
}

TEST_F(LaneMap, ATwoSegmentLineGrowsAndGoes) {
    UISplineRenderer& one = world->CreateObject("One").AddComponent<UISplineRenderer>();
    UISplineRenderer& two = world->CreateObject("Two").AddComponent<UISplineRenderer>();
    LineAnimation::Line line{&one, &two};
    bool done = false;
    // The three points make two segments, each with its own time, and the callback comes after the
    // second. Until its turn the second segment has both ends at the corner, so it shows nothing.
    LineAnimation::ShowLine(line, {0, 0}, {100, 0}, {100, 80}, 0.2f, 0.2f, [&] { done = true; });
    Frames(3);
    EXPECT_EQ(two.points[1], glm::vec2(100, 0)) << "the second segment waits for the first";
    Frames(20);
    EXPECT_TRUE(done);
    EXPECT_EQ(one.points, (std::vector<glm::vec2>{{0, 0}, {100, 0}}));
    EXPECT_EQ(two.points, (std::vector<glm::vec2>{{100, 0}, {100, 80}}));
    // Extinguishing moves each segment's first point to its own end, one after the other, so only
    // the corner and the end are passed in.
    LineAnimation::ExtinguishLine(line, {100, 0}, {100, 80}, 0.2f, 0.2f);
    Frames(20);
    EXPECT_EQ(one.points[0], glm::vec2(100, 0));
    EXPECT_EQ(two.points[0], glm::vec2(100, 80)) << "gone from its start to its end";
    LineAnimation::SetLineActive(line, false);
    EXPECT_FALSE(one.GetObject().ActiveSelf());
}

} // namespace
} // namespace zorvan
