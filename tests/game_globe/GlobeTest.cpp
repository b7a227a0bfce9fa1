/*
 * Exercises the world map from plain angle arithmetic up to whole screens built from templates.
 * The arithmetic tests call static functions and need no world; the others go through
 * GlobeFixture, which adds the globe's types and the WorldMap templates to the port's master data.
 * There a list of lane messages fills mapWorkData, the lane and harbor lists are drawn from it,
 * and the globe and the screens show the result. Tests steer by writing shared state such as
 * mapTempData or commonTempData and then passing frames. A second fixture adds the menu that leads
 * to the map.
 */
#include "data/model/CommonTempData.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/story/StoryWorkData.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "game/map/globe/EarthHandler.h"
#include "game/map/globe/GlobeFraming.h"
#include "game/map/globe/GlobeMath.h"
#include "game/map/globe/GlobeRenderer.h"
#include "game/map/globe/GlobeTypes.h"
#include "game/map/globe/HarborHandler.h"
#include "game/map/globe/MapPlateHandler.h"
#include "game/map/globe/MapScrollRectItemsAdapter.h"
#include "game/map/globe/OperationMenuScreen.h"
#include "game/map/globe/OperationScreen.h"
#include "game_port/PortFixture.h"
#include "platform/Database.h"
#include "shell/SceneManagerFlags.h"
#include "ui/animation/AnimationStack.h"
#include "ui/animation/SceneFlags.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/FilledBarHelper.h"
#include "ui/widgets/KerzoToggleGroup.h"

#include <glm/geometric.hpp>

namespace zorvan {
namespace {

// An x of 350 reads as 350 - 360 = -10, which lets the tilt be compared with limits on both sides
// of zero. The y angle counts as well: the same 350 with y at 180 gives -190. 14.999 must come out
// as 15, so a tilt that is a hair off is snapped and not passed through.
TEST(GlobeMath, TheTiltOfEulerAnglesIsSigned) {
    const struct {
        glm::vec3 euler;
        float tilt;
    } cases[] = {{{0, 0, 0}, 0},     {{15, 0, 0}, 15},     {{90, 0, 0}, 90},      {{350, 0, 0}, -10},
                 {{330, 0, 0}, -30}, {{10, 180, 0}, -350}, {{350, 180, 0}, -190}, {{14.999, 0, 0}, 15}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(GlobeMath::EulerAngle(c.euler), c.tilt) << c.euler.x << "," << c.euler.y;
    }
}

// The tilt aimed at is 15 - lat, held between -30 and 75: latitude -70 asks for 85 and gets 75,
// latitude 50 asks for -35 and gets -30. The turn sideways is lon + yaw brought into half a
// circle, so 170 + 30 = 200 becomes -160.
TEST(GlobeMath, AFocusedHarborEndsAtFifteenDegreesWithinTheLimitsAndTurnsTheShortWay) {
    const struct {
        float lat, lon, yaw, tilt;
        float tiltAfter, yawBy, duration;
    } cases[] = {
        {0, 0, 0, 0, 15, 0, 15.0f / 180},
        {-60, 0, 0, 0, 75, 0, 75.0f / 180},
        {-70, 0, 0, 0, 75, 0, 75.0f / 180}, // stops at the lower limit
        {50, 0, 0, 0, -30, 0, 30.0f / 180}, // stops at the upper limit
        {170, 170, 30, 0, 0, -160, 0},      // checked for the turn only
        {0, 0, 0, 15, 15, 0, 0},            // already in front: no turn at all
    };
    for (const auto& c : cases) {
        GlobeMath::FocusTurn turn = GlobeMath::TurnToFront(c.lat, c.lon, c.yaw, c.tilt);
        // This row's tiltAfter and duration are fillers: its turn of -160 degrees alone takes
        // longer than 0 s, so comparing them would fail.
        if (c.lat != 170) {
            EXPECT_FLOAT_EQ(c.tilt - turn.tiltBy, c.tiltAfter) << c.lat;
            EXPECT_NEAR(turn.duration, c.duration, 1e-5) << c.lat;
        }
        EXPECT_FLOAT_EQ(turn.yawBy, c.yawBy) << c.lon << " at " << c.yaw;
    }
    // d = 30 and b = 40 take 50 / 180 s.
    GlobeMath::FocusTurn turn = GlobeMath::TurnToFront(45, 40, 0, 0);
    // The start tilt less the new one is the amount turned: 0 - (15 - 45) = 30. Both turns run
    // together, so the time follows the diagonal of 30 and 40, which is 50, at 180 degrees a
    // second.
    EXPECT_FLOAT_EQ(turn.tiltBy, 30);
    EXPECT_FLOAT_EQ(turn.yawBy, 40);
    EXPECT_NEAR(turn.duration, 50.0f / 180, 1e-5);
}

// The rotation is a comma-separated list of day numbers. A piece that is no number, like the x in
// "x,6", matches no day and does not stop the 6 after it from being read.
TEST(OperationScreen, AWeekdayLaneIsOfferedOnItsDaysOnly) {
    const struct {
        const char* rotation;
        int day;
        bool open;
    } cases[] = {{"1,3,5", 1, true}, {"1,3,5", 3, true}, {"1,3,5", 5, true}, {"1,3,5", 2, false}, {"1,3,5", 7, false},
                 {"", 7, true},      {"", 4, true},      {"x,6", 6, true},   {"x,6", 1, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(OperationScreen::IsRegularAvailable(c.rotation, c.day), c.open) << c.rotation << " on " << c.day;
    }
}

TEST(OperationScreen, TheCalloutStartsWhereTheHarborIsOnTheScreen) {
    // A 1920 by 1080 screen, a camera filling it, a rectangle of the same size: the centre is (0, 0).
    EXPECT_EQ(OperationScreen::ScreenToLocal({960, 540}, {1920, 1080}, {1920, 1080}, {1920, 1080}), glm::vec2(0, 0));
    // The result is measured from the middle of the rectangle, so the screen's origin lands at
    // minus half its size on both axes.
    EXPECT_EQ(OperationScreen::ScreenToLocal({0, 0}, {1920, 1080}, {1920, 1080}, {1920, 1080}), glm::vec2(-960, -540));
    // Letter-boxed: a 1440-wide picture in the middle of a 1920-wide screen, shown on a 1920-wide rectangle.
    glm::vec2 left = OperationScreen::ScreenToLocal({240, 540}, {1920, 1080}, {1440, 1080}, {1920, 1080});
    // The bars are (1920 - 1440) / 2 = 240 wide, so x = 240 is the picture's left edge. That is
    // fraction 0 of the picture, and 0 * 1920 - 960 = -960. Without taking the bars off, the point
    // would land inside the rectangle.
    EXPECT_FLOAT_EQ(left.x, -960);
}

// Base of the tests that need lanes, harbors or templates. The master file is prepared once for a
// suite, while types, templates and login state are set up anew for each test, so a test may erase
// lanes or change the selection.
class GlobeFixture : public PortFixture {
protected:
    /// The port's master file, with more points.
    static void SetUpTestSuite() {
        // The base goes first because it provides the file and the Point table that the insert
        // below adds to.
        PortFixture::SetUpTestSuite();
        // The six rows join the one point lane 12 already has. This function runs for each suite
        // built on the class, and OR IGNORE skips a row whose key is already taken instead of
        // failing.
        Database db(MasterDataManager::DatabasePath(), Database::Mode::Create);
        // Lane 12 gets seven points.
        db.Execute("INSERT OR IGNORE INTO Point VALUES (121, 12, '', 3, 0, 0), (122, 12, '', 3, 0, 0), "
                   "(123, 12, '', 3, 0, 0), (124, 12, '', 3, 0, 0), (125, 12, '', 3, 0, 0), (126, 12, '', 5, 0, 0);");
    }

    void SetUp() override {
        PortFixture::SetUp();
        RegisterGlobeTypes(TypeRegistry::Instance());
        const char* source = std::getenv("ZORVAN_SOURCE_DIR");
        // getenv returns null when the variable is not set, and a std::string must not be made
        // from null, so the test stops here first.
        ASSERT_TRUE(source);
        ASSERT_TRUE(templates.AddFile(std::string(source) + "/content/scenes/WorldMap.xml"));
    }

    /// Logs in with lane 10 cleared and lane 11 (Monday, Wednesday and Friday) unlocked by it.
    void LogIn(std::vector<int32_t> passed = {}) {
        google::protobuf::RepeatedPtrField<proto::MapInfoResp> list;
        proto::MapInfoResp& first = *list.Add();
        first.set_mapid(10);
        // The clear flag is what opens lanes 11 and 10010; the passed points only count towards
        // the progress. LogIn() without points therefore still unlocks both.
        first.set_isclear(true);
        for (int32_t id : passed) {
            first.add_passedstageids(id);
        }
        work->mapWorkData->ParseAllMapInfo(list);
    }
};

TEST_F(GlobeFixture, TheListHoldsTheUnlockedLanesOfTheHarborAndOnWeekdaysOnlyThoseOpenToday) {
    LogIn({100});
    auto ids = [](const std::vector<MapData>& list) {
        std::vector<int32_t> out;
        for (const MapData& entry : list) {
            out.push_back(entry.map->Id);
        }
        return out;
    };
    // Lane 12 is locked, 13 out of its period, 14 not available.
    std::vector<MapData> normal = OperationScreen::ListLanes(1, false, 7);
    // Lane 11 is listed on day 7 although that is not one of its days: the rotation counts only
    // when the second argument asks for the weekday list.
    EXPECT_EQ(ids(normal), (std::vector<int32_t>{10, 11}));
    // One passed point out of three is 33.3 percent, cut to 33.
    EXPECT_EQ(normal[0].progress, 33);
    EXPECT_EQ(ids(OperationScreen::ListLanes(1, true, 1)), (std::vector<int32_t>{10, 11}));
    EXPECT_EQ(ids(OperationScreen::ListLanes(1, true, 7)), (std::vector<int32_t>{10}));
    EXPECT_TRUE(OperationScreen::ListLanes(7, false, 1).empty());
}

TEST_F(GlobeFixture, APlateShowsTheProgressAsABarAndAPercentage) {
    // Three of lane 12's seven points passed.
    google::protobuf::RepeatedPtrField<proto::MapInfoResp> list;
    // Lane 10 is sent without the clear flag, so lane 11 stays locked. The list then holds 10 and
    // 12 only, which is why lane 12 is expected at index 1.
    list.Add()->set_mapid(10);
    proto::MapInfoResp& third = *list.Add();
    third.set_mapid(12);
    for (int32_t id : {120, 121, 122}) {
        third.add_passedstageids(id);
    }
    work->mapWorkData->ParseAllMapInfo(list);
    std::vector<MapData> lanes = OperationScreen::ListLanes(1, false, 1);
    ASSERT_EQ(lanes.size(), 2u);
    ASSERT_EQ(lanes[1].map->Id, 12);
    MapPlateHandler& plate = Build<MapPlateHandler>("WorldMap/MapPlate");
    plate.SetData(lanes[1], true);
    // 3 / 7 is 42.86 percent; the fraction is cut off, where rounding would print 43. The bar
    // below is filled from the cut percentage too, 0.42 and not 0.4286, so bar and text agree.
    EXPECT_EQ(plate._completeRate->text, "42%");
    EXPECT_EQ(plate._title->text, "Third");
    EXPECT_FLOAT_EQ(plate._progressBar->value, 0.42f);
}

TEST_F(GlobeFixture, DraggingTiltsWithinItsLimitsAndAFlickCoasts) {
    Object* globe = templates.Instantiate(*world, "ZorvanPrefabs/WorldMap/EarthPrefab");
    ASSERT_TRUE(globe);
    EarthHandler* earth = EarthHandler::Find(*world);
    ASSERT_TRUE(earth);
    // No packages here: the sphere goes without its chart.
    earth->GetObject().GetComponent<GlobeRenderer>()->chartPath.clear();
    // Both turns ask for more than the globe allows. The limits of 75 and -30 are the ones
    // TurnToFront keeps, so a drag and a focused harbor end within the same range.
    earth->RotateByXAxis(100);
    EXPECT_FLOAT_EQ(earth->Tilt(), 75);
    earth->RotateByXAxis(-100);
    EXPECT_FLOAT_EQ(earth->Tilt(), -30);

    earth->OnDragStart({0, 0});
    earth->OnDrag({100, 0}, {100, 0});
    const float afterDrag = earth->Yaw();
    EXPECT_NE(afterDrag, 0);
    Frame();
    earth->OnDragEnd({100, 0});
    EXPECT_GT(earth->_vAbs, 0);
    Frame();
    const float coasted = earth->Yaw();
    EXPECT_NE(coasted, afterDrag);
    Frames(300);
    // The speed may end a little below zero, so the check is for at most zero. What counts is that
    // the yaw no longer changes in the frames after it.
    EXPECT_LE(earth->_vAbs, 0);
    const float stopped = earth->Yaw();
    Frames(5);
    EXPECT_FLOAT_EQ(earth->Yaw(), stopped);
    // A new drag stops any coasting at once.
    earth->OnDragEnd({0, 0});
    // A speed set by hand stands for a coast under way. No frame passes before the check, so it is
    // OnDragStart itself that must clear the speed, not the braking.
    earth->_vAbs = 5;
    earth->OnDragStart({0, 0});
    EXPECT_EQ(earth->_vAbs, 0);
}

TEST_F(GlobeFixture, OnlyTheHarborsWithAnUnlockedLaneOfTheTypeAreShownAndNamed) {
    LogIn();
    templates.Instantiate(*world, "ZorvanPrefabs/WorldMap/EarthPrefab");
    EarthHandler* earth = EarthHandler::Find(*world);
    ASSERT_TRUE(earth);
    // A group of two harbors: 1 has unlocked normal lanes; 2 has none.
    Object& group = world->CreateObject("Group");
    for (int32_t id : {1, 2}) {
        Object& pivot = world->CreateObject("Pivot", &group);
        Object& marker = world->CreateObject("Marker", &pivot);
        marker.AddComponent<HarborHandler>().harborId = id;
    }
    (void)group;
    std::shared_ptr<TemplateAsset> none;
    // The harbors are put together by hand here instead of by GenerateHarbors, so the type and the
    // list that SetUnlockedHarbors works on must be filled in as well.
    earth->_harborType = eHarborType::Normal;
    earth->harborList.clear();
    for (HarborHandler* harbor : group.GetComponentsInChildren<HarborHandler>(true)) {
        earth->harborList.emplace_back(harbor);
        harbor->SetEarth(earth);
        // Template 0 is the normal marker and template 1 the hard one. Each harbor gets both, and
        // the difficulty only decides which of the two is active.
        harbor->CreatePoint(&earth->_harborPointTemplates[0]);
        harbor->CreateHardPoint(&earth->_harborPointTemplates[1]);
    }
    earth->SetUnlockedHarbors();
    // The list follows the order in which the markers were created, so index 0 is harbor 1 and
    // index 1 is harbor 2.
    HarborHandler* first = earth->harborList[0].Get();
    HarborHandler* second = earth->harborList[1].Get();
    EXPECT_TRUE(first->GetObject().ActiveSelf());
    EXPECT_FALSE(second->GetObject().ActiveSelf());
    EXPECT_FALSE(second->_normalPoint->ActiveSelf());
    EXPECT_EQ(first->_normalPoint->Find("NameFrame/Text")->GetComponent<Label>()->text, "North");
    // The hard name is filled in even while the normal type is chosen, so a switch of difficulty
    // has nothing left to load.
    EXPECT_EQ(first->_hardPoint->Find("NameFrame/Text")->GetComponent<Label>()->text, "North hard");
    EXPECT_EQ(second->_normalPoint->Find("NameFrame/Text")->GetComponent<Label>()->text, "");
    // The hard markers answer to the hard harbor's id: harbor 1 has the unlocked hard lane of harbor 101.
    earth->SetUnlockedHarbors(work->mapWorkData->GetUnlockedHarborIds(eHarborType::Hard), eHarborType::Hard);
    earth->SetHarborDifficulty(true);
    EXPECT_TRUE(first->GetObject().ActiveSelf()) << "the clear of lane 10 unlocked the hard lane 10010";
    EXPECT_TRUE(first->_hardPoint->ActiveSelf());
    EXPECT_FALSE(first->_normalPoint->ActiveSelf());
    EXPECT_FALSE(second->GetObject().ActiveSelf());
    // Without that clear the hard harbor has no lane, and its marker goes.
    work->mapWorkData->allMapInfoDic.erase(10010);
    earth->SetUnlockedHarbors(work->mapWorkData->GetUnlockedHarborIds(eHarborType::Hard), eHarborType::Hard);
    EXPECT_FALSE(first->GetObject().ActiveSelf());
    EXPECT_FALSE(first->_hardPoint->ActiveSelf());
}

TEST_F(GlobeFixture, AnEmptyListSaysSoAndAFilledOneDoesNot) {
    LogIn();
    OperationScreen& screen = Build<OperationScreen>("Screens/WorldMap/Operation");
    MapScrollRectItemsAdapter& list = *screen._sria;
    // The empty list comes first, so that the second update must also switch the notice off again
    // and not merely leave it hidden.
    list.UpdateList({});
    EXPECT_EQ(list.ItemCount(), 0);
    EXPECT_TRUE(list.emptyState->ActiveSelf());
    list.UpdateList(OperationScreen::ListLanes(1, false, 1));
    EXPECT_EQ(list.ItemCount(), 2);
    EXPECT_FALSE(list.emptyState->ActiveSelf());
}

TEST_F(GlobeFixture, TheListsStretchHoldsTheInputUntilItEndsOrTheListGoes) {
    // The animation code asks SceneFlags for its state; here it is joined to the live scene
    // manager. The source is shared by the whole program, so the test clears it at the end.
    SceneFlags::SetSource(&SceneManagerFlags::Live);
    LogIn();
    OperationScreen& screen = Build<OperationScreen>("Screens/WorldMap/Operation");
    Frame();
    MapScrollRectItemsAdapter& list = *screen._sria;
    list.UpdateList(OperationScreen::ListLanes(1, false, 1));
    // The count is read and not taken to be zero, because building the screen may have left
    // entries of its own on the stack.
    size_t before = AnimationStack::Count();
    list.PlayReverseAnimation();
    EXPECT_EQ(AnimationStack::Count(), before + 1);
    Frames(30);
    EXPECT_EQ(AnimationStack::Count(), before) << "a stretch that ends lets the input go";
    list.PlayAnimation();
    EXPECT_EQ(AnimationStack::Count(), before + 1);
    // From here on screen and list refer to a destroyed object and must not be used. Only one
    // frame follows, against the 30 given to the first stretch, so the release has to come from
    // the destruction.
    world->Destroy(screen.GetObject());
    Frame();
    EXPECT_EQ(AnimationStack::Count(), before) << "so does one whose list goes in the middle";
    SceneFlags::SetSource({});
}

TEST_F(GlobeFixture, TheHardSwitchAppearsOnlyOnceAHardLaneIsUnlockedAndNeverOnTheWeekdayScreen) {
    LogIn();
    templates.Instantiate(*world, "ZorvanPrefabs/WorldMap/EarthPrefab");
    auto show = [this](eHarborType type) {
        // Init takes the harbor type from the shared state, so the type must be set before the
        // screen is initialised.
        temp->mapTempData->currentHarborType = type;
        OperationScreen& screen = Build<OperationScreen>("Screens/WorldMap/Operation");
        // The globe and the harbor template are handed over directly, and both must be in place
        // when Init runs.
        screen._earth = EarthHandler::Find(*world);
        screen._harborsTemplate =
            std::make_shared<TemplateAsset>(TemplateAsset{"ZorvanPrefabs/WorldMap/Harbor_1", &templates});
        screen.Init();
        return screen._toggleGroup->GetObject().ActiveSelf();
    };
    EXPECT_TRUE(show(eHarborType::Normal)) << "the clear of lane 10 unlocked the hard lane 10010";
    EXPECT_FALSE(temp->mapTempData->isHard);
    EXPECT_FALSE(show(eHarborType::Regular));
    EXPECT_TRUE(show(eHarborType::Hard));
    // Init brings the difficulty flag into line with the type: false after Normal, true after
    // Hard.
    EXPECT_TRUE(temp->mapTempData->isHard);
    // The removal comes last because it holds for the rest of the test, and every call before it
    // relies on the hard lane.
    work->mapWorkData->allMapInfoDic.erase(10010);
    EXPECT_FALSE(show(eHarborType::Normal));
}

TEST_F(GlobeFixture, OnlyUnopenedEntryStoriesOfTheShownLaneAreOffered) {
    LogIn();
    work->storyWorkData->CreateStoryWorkData();
    work->mapWorkData->SetCurrentInfoMap(11);
    auto offered = [] {
        std::vector<int32_t> ids;
        for (const auto& story : MasterDataManager::instance().masterStoryData.Table().ToList()) {
            // Comparer is static and reads the current lane and the opened stories from the shared
            // work data. Each call of offered() therefore reflects the state at that moment.
            if (OperationScreen::Comparer(*story)) {
                ids.push_back(story->Id);
            }
        }
        return ids;
    };
    // Stories 3 and 4 are entered with lane 11, 5 is cleared with lane 12, 1 and 2 start a sortie.
    EXPECT_EQ(offered(), (std::vector<int32_t>{3, 4}));
    proto::StoryEntity opened;
    opened.set_storyid(3);
    opened.set_isopen(true);
    work->storyWorkData->AddStory(opened);
    EXPECT_EQ(offered(), (std::vector<int32_t>{4}));
    // Story 4 is still unopened, but it belongs to lane 11, so changing the current lane is enough
    // to empty the offer.
    work->mapWorkData->SetCurrentInfoMap(10);
    EXPECT_TRUE(offered().empty());
}

TEST_F(GlobeFixture, ATappedHarborTurnsToTheFrontAndHandsItselfToTheScreen) {
    LogIn();
    templates.Instantiate(*world, "ZorvanPrefabs/WorldMap/EarthPrefab");
    EarthHandler* earth = EarthHandler::Find(*world);
    earth->GetObject().GetComponent<GlobeRenderer>()->chartPath.clear();
    OperationScreen& screen = Build<OperationScreen>("Screens/WorldMap/Operation");
    // The link goes both ways: the screen needs the globe, and the globe needs the screen to
    // report the harbor that was chosen.
    screen._earth = earth;
    earth->SetScreen(&screen);
    earth->GenerateHarbors(eHarborType::Normal, std::make_shared<TemplateAsset>(
                                                    TemplateAsset{"ZorvanPrefabs/WorldMap/Harbor_1", &templates}));
    ASSERT_EQ(earth->harborList.size(), 4u);
    earth->SetAngles(40, 120);
    // Harbor 104 stands at latitude 52 and longitude -155: the tilt ends at the upper limit, the turn goes the short
    // way round, and the harbor faces the camera.
    HarborHandler* far = earth->harborList[3].Get();
    ASSERT_EQ(far->harborId, 104);
    far->FocusToHarbor();
    // Input is shut as soon as the turn starts, before any frame has passed, and opens again when
    // it ends.
    EXPECT_TRUE(manager->isAnimating());
    Frames(45);
    EXPECT_FALSE(manager->isAnimating());
    // 15 - 52 = -37 is beyond the limit, so the tilt stops at -30. The yaw that faces longitude
    // -155 is 155: from 120 the turn is -155 + 120 = -35, and 120 + 35 = 155.
    EXPECT_NEAR(earth->Tilt(), -30, 0.01);
    EXPECT_NEAR(earth->Yaw(), 155, 0.01);
    EXPECT_EQ(temp->commonTempData->harborIdSelected, 104);
    EXPECT_TRUE(screen.isShowList);
    EXPECT_TRUE(screen.isShowLineAndIcon);
    glm::vec3 toCamera = earth->globeCamera->GetObject().transform.Position() - earth->GetObject().transform.Position();
    glm::vec3 out = far->GetObject().transform.Position() - earth->GetObject().transform.Position();
    // 0.8 is the cosine of about 37 degrees. The margin is wide because the tilt stops 7 degrees
    // short of the one aimed at, so the harbor does not face the camera squarely.
    EXPECT_GT(glm::dot(glm::normalize(out), glm::normalize(toCamera)), 0.8f);
}

TEST_F(GlobeFixture, ATurnCutShortStillLetsInputGo) {
    LogIn();
    templates.Instantiate(*world, "ZorvanPrefabs/WorldMap/EarthPrefab");
    EarthHandler* earth = EarthHandler::Find(*world);
    earth->GetObject().GetComponent<GlobeRenderer>()->chartPath.clear();
    OperationScreen& screen = Build<OperationScreen>("Screens/WorldMap/Operation");
    earth->SetScreen(&screen);
    earth->GenerateHarbors(eHarborType::Normal, std::make_shared<TemplateAsset>(
                                                    TemplateAsset{"ZorvanPrefabs/WorldMap/Harbor_1", &templates}));
    ASSERT_EQ(earth->harborList.size(), 4u);
    earth->SetAngles(40, 120);
    earth->harborList[3]->FocusToHarbor();
    Frames(3);
    // If the turn had already ended, the destruction below would prove nothing, so the test goes
    // on only while it is running.
    ASSERT_TRUE(manager->isAnimating());
    // The scene goes while the globe turns: the turn never ends, and input must not stay shut.
    world->Destroy(earth->GetObject());
    Frames(3);
    EXPECT_FALSE(manager->isAnimating());
}

TEST_F(GlobeFixture, TheChosenHarborsNameStandsLeftOfItsBeacon) {
    LogIn();
    templates.Instantiate(*world, "ZorvanPrefabs/WorldMap/EarthPrefab");
    EarthHandler* earth = EarthHandler::Find(*world);
    ASSERT_TRUE(earth);
    earth->GetObject().GetComponent<GlobeRenderer>()->chartPath.clear();
    std::vector<HarborHandler*> harbors;
    for (int32_t id : {1, 2}) {
        Object& pivot = world->CreateObject("Pivot", &earth->GetObject());
        Object& marker = world->CreateObject("Marker", &pivot);
        // The marker stands 4.2 from the globe's centre, which is its radius. Both markers share
        // this place, so only the selected id can make their names differ.
        marker.transform.SetLocalPosition({0, 0, -4.2f});
        HarborHandler& harbor = marker.AddComponent<HarborHandler>();
        harbor.harborId = id;
        harbor.SetEarth(earth);
        harbor.CreatePoint(&earth->_harborPointTemplates[0]);
        harbor.SetShown(true);
        harbors.push_back(&harbor);
    }
    auto nameAtLeft = [](HarborHandler& harbor) {
        return harbor._normalPoint->Find("NameFrame")->GetComponent<RectTransform>()->anchoredPosition.x < 0;
    };
    // The callout leaves the chosen harbor to the right; the other names stay at the right of their beacons.
    for (int32_t chosen : {1, 0}) {
        temp->commonTempData->harborIdSelected = chosen;
        // The side is worked out while frames run, not at the moment the selected id is written.
        Frames(2);
        EXPECT_EQ(nameAtLeft(*harbors[0]), chosen == 1) << chosen;
        EXPECT_FALSE(nameAtLeft(*harbors[1])) << chosen;
    }
}

TEST_F(GlobeFixture, TheScreensTemplatesBuild) {
    for (const char* name : {"Screens/WorldMap/OperationMenu", "Screens/WorldMap/Operation",
                             "ZorvanPrefabs/WorldMap/Harbor_1", "ZorvanPrefabs/WorldMap/Harbor_2"}) {
        // EXPECT and not ASSERT, so that one template that fails to build does not hide the
        // others.
        EXPECT_TRUE(templates.Instantiate(*world, name)) << name;
    }
}

TEST_F(GlobeFixture, TheGlobeStaysWholeAndTheRoomCoversTheViewAtEveryShape) {
    // The globe's scene as its template lays it out: the camera, the globe left of the middle, the room behind.
    Object& root = world->CreateObject("WorldMapGlobe");
    Object& eye = world->CreateObject("GlobeCamera", &root);
    eye.transform.SetPosition({0, 0, -16});
    Camera& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 40;
    Object& room = world->CreateObject("Backdrop", &root);
    room.transform.SetPosition({0, 0, 40});
    SpriteRenderer& picture = room.AddComponent<SpriteRenderer>();
    picture.size = {76, 42.75f};
    // The shapes are 4:3, 16:9 and 21:9. With a field of 40 the narrowest sees only about 26
    // degrees to each side, and the widest sees a strip of the room about 95 wide, more than the
    // picture's 76. So one needs a wider field and the other a larger picture.
    for (glm::ivec2 window : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
        Canvas::SetDefaultScreenSize(window);
        Object& framing = world->CreateObject("Framing", &root);
        GlobeFraming& fit = framing.AddComponent<GlobeFraming>();
        fit.camera = &camera;
        fit.backdrop = &picture;
        Frame();
        // The globe of radius 4.2 around (-3.4, 0.2): the lines of sight that graze it left and right lie inside
        // the window.
        float centre = std::atan2(-3.4f, 16.0f);
        // The globe's centre lies about 12 degrees left of the camera's axis and its edge 14.9
        // degrees from that, so the grazing lines run at about -26.9 and +2.9 degrees. The left
        // one is outside a 4:3 window unless the field is widened.
        float half = std::asin(4.2f / std::hypot(3.4f, 16.0f));
        auto graze = [&](float angle) { return glm::vec3(16 * std::sin(angle), 0.2f, -16 + 16 * std::cos(angle)); };
        glm::vec2 left = camera.WorldToScreen(graze(centre - half), window);
        glm::vec2 right = camera.WorldToScreen(graze(centre + half), window);
        EXPECT_GT(left.x, 0) << window.x << "x" << window.y;
        EXPECT_LT(right.x, window.x) << window.x << "x" << window.y;
        // The room's corners lie outside the window, and it keeps its 16:9 proportions.
        glm::vec2 corner = camera.WorldToScreen(glm::vec3(-picture.size * 0.5f, 40), window);
        // This is the lower left corner, and screen y grows downwards, hence at least the window's
        // height. Room and camera share one axis, so the opposite corner follows by symmetry.
        EXPECT_LE(corner.x, 0) << window.x << "x" << window.y;
        EXPECT_GE(corner.y, window.y) << window.x << "x" << window.y;
        EXPECT_NEAR(picture.size.x / picture.size.y, 76 / 42.75f, 1e-3);
        // The framing changes the camera and the picture in place. Both are set back to the
        // scene's values, or the next shape would start from the result of this one.
        world->Destroy(framing);
        Frame();
        camera.fieldOfView = 40;
        picture.size = {76, 42.75f};
    }
    // A 16:9 window keeps the field the scene gives.
    EXPECT_FLOAT_EQ(GlobeFraming::FieldOfViewFor(40, 16.0f / 9), 40);
    // A window wider than 16:9 keeps the field too; it shows more at the sides and loses no
    // height.
    EXPECT_FLOAT_EQ(GlobeFraming::FieldOfViewFor(40, 21.0f / 9), 40);
    Canvas::SetDefaultScreenSize({1920, 1080});
    // The globe's camera leaves the interface to the canvases' camera: it would else draw a menu's plates that
    // reach the middle of the screen across the whole globe.
    Object* globe = templates.Instantiate(*world, "ZorvanPrefabs/WorldMap/EarthPrefab");
    ASSERT_TRUE(globe);
    Object* eyeOfGlobe = globe->FindDescendant("GlobeCamera");
    ASSERT_TRUE(eyeOfGlobe && eyeOfGlobe->GetComponent<Camera>());
    const Canvas& menu = world->CreateObject("Menu").AddComponent<Canvas>();
    // The mask holds one bit for each layer, so a zero here means that the globe's camera skips
    // the layer a canvas is given by default.
    EXPECT_EQ(eyeOfGlobe->GetComponent<Camera>()->cullingMask & (1u << menu.cameraLayer), 0u);
}

} // namespace
} // namespace zorvan

namespace zorvan {
namespace {

// Adds the operation menu to the globe's data. Show builds it from whatever state the test has
// laid down, and ShowMenu first sends a login with or without a sortie.
class OperationMenuFixture : public GlobeFixture {
protected:
    /// Logs in with a sortie under way on lane 10 (a normal lane), then shows the menu.
    OperationMenuScreen& ShowMenu(bool sortie) {
        google::protobuf::RepeatedPtrField<proto::MapInfoResp> list;
        proto::MapInfoResp& first = *list.Add();
        first.set_mapid(10);
        first.set_isclear(true);
        // A current stage other than 0 marks a sortie under way, here at point 101 of lane 10; 0
        // means there is none.
        first.set_currentstage(sortie ? 101 : 0);
        work->mapWorkData->ParseAllMapInfo(list);
        return Show();
    }

    OperationMenuScreen& Show() {
        // The map screen's scene is not part of this program: crossing to it passes through empty scenes.
        for (const char* scene : {"_blank", "Map"}) {
            world->RegisterScene(scene, [](World&, Scene&) {});
        }
        OperationMenuScreen& menu = Build<OperationMenuScreen>("Screens/WorldMap/OperationMenu");
        // The state must be complete by now, because the menu decides on the sortie in progress
        // while it is initialised and shown.
        menu.screenId(ScreenDefine::eScreenId::OperationMenu);
        menu.InitScreen();
        Frame();
        return menu;
    }
};

TEST_F(OperationMenuFixture, TheNormalEntryResumesASortieOfItsAreaOnTheMapScreen) {
    OperationMenuScreen& menu = ShowMenu(true);
    EXPECT_EQ(menu._mapIdInProgress, 10);
    EXPECT_EQ(menu._harborTypeInProgress, eHarborType::Normal);
    EXPECT_TRUE(menu._inActionMarks[0]->ActiveSelf());
    EXPECT_FALSE(menu._inActionMarks[1]->ActiveSelf());
    // Cleared so that the check after the click shows that the entry itself made lane 10 current,
    // and not the login.
    work->mapWorkData->currentMapInfo = nullptr;
    menu.OnClickNormalOperation();
    EXPECT_EQ(manager->nextScreenId, ScreenDefine::eScreenId::Map);
    ASSERT_TRUE(work->mapWorkData->currentMapInfo);
    EXPECT_EQ(work->mapWorkData->currentMapInfo->mapId, 10);
    EXPECT_EQ(temp->mapTempData->currentHarborType, eHarborType::Normal);
    EXPECT_EQ(temp->mapTempData->cachedMapIdDic.at(eHarborType::Normal), 10);
}

TEST_F(OperationMenuFixture, WithoutASortieTheNormalEntryOpensTheGlobeInTheModeLeftLastTime) {
    OperationMenuScreen& menu = ShowMenu(false);
    EXPECT_EQ(menu._mapIdInProgress, 0);
    for (const Ref<Object>& mark : menu._inActionMarks) {
        EXPECT_FALSE(mark->ActiveSelf());
    }
    temp->mapTempData->isHard = true;
    menu.OnClickNormalOperation();
    EXPECT_EQ(manager->nextScreenId, ScreenDefine::eScreenId::NormalOperation);
    // Normal and hard lanes share the NormalOperation screen; only currentHarborType tells them
    // apart, and the entry takes it from the isHard flag left behind.
    EXPECT_EQ(temp->mapTempData->currentHarborType, eHarborType::Hard);
}

TEST_F(OperationMenuFixture, AnEntryTappedWhileInputIsShutDoesNothing) {
    SceneFlags::SetSource(&SceneManagerFlags::Live);
    OperationMenuScreen& menu = ShowMenu(false);
    Object* entry = menu.GetObject().Find("Column/Entries/Normal/Button");
    ASSERT_TRUE(entry);
    auto* button = entry->GetComponent<Kerzo::CommonButton>();
    ASSERT_TRUE(button);
    PointerEvent tap;
    manager->isAnimating(true);
    button->OnPointerClick(tap);
    EXPECT_NE(manager->nextScreenId, ScreenDefine::eScreenId::NormalOperation);
    // The same button and the same tap work once the flag is down, which shows that the first tap
    // was held back by the flag and not lost to a button without a handler.
    manager->isAnimating(false);
    button->OnPointerClick(tap);
    EXPECT_EQ(manager->nextScreenId, ScreenDefine::eScreenId::NormalOperation);
    SceneFlags::SetSource({});
}

TEST_F(OperationMenuFixture, AStateReceivedButNeverShownIsTakenInBeforeTheMenuDecides) {
    google::protobuf::RepeatedPtrField<proto::MapInfoResp> list;
    work->mapWorkData->ParseAllMapInfo(list);
    proto::MapInfoResp started;
    started.set_mapid(10);
    started.set_currentstage(100);
    // The sortie is placed only in nextMapInfo, as a state that has arrived and waits; the lane
    // list parsed before it is empty. The menu has to take it in before it looks for a sortie, or
    // it would find 0 instead of lane 10.
    work->mapWorkData->nextMapInfo = work->mapWorkData->MakeMapInfo(started);
    OperationMenuScreen& menu = Show();
    EXPECT_EQ(menu._mapIdInProgress, 10);
    // Taking the state in also empties the slot, so it does not stay waiting for a later screen.
    EXPECT_FALSE(work->mapWorkData->nextMapInfo);
}

} // namespace
} // namespace zorvan
