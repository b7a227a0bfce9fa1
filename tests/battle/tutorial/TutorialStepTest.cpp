#include "battle/flow/PreloadManager.h"
#include "battle/flow/tutorial/CreatePlayerInfo.h"
#include "battle/flow/tutorial/TutorialManager.h"
#include "battle/flow/tutorial/TutorialSteps.h"
#include "battle/flow/tutorial/TutorialTypes.h"
#include "battle/flow/tutorial/TutorialUI.h"
#include "battle/lockstep/LsManager.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BattleFixture.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/Define.h"
#include "battle/units/SkillLogic.h"
#include "battle/view/BattleStage.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitVisual.h"
#include "data/master/MasterDataManager.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "framework/GameDefine.h"
#include "framework/Settings.h"
#include "platform/Database.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>

namespace zorvan {
namespace {

/// The tutorial's steps over rows of the test's own, with a world whose frames advance the steps' routines.
class TutorialStepTest : public BattleFixture {
protected:
    /// Ship levels read the growth table of the master file; an empty one keeps every value at its level-1 base.
    static void SetUpTestSuite() {
        auto dir =
            std::filesystem::temp_directory_path() / ("zorvan-tutorial-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        GameDefine::Configure(MemorySettings{{"PersistentDataPath", dir.string()}});
        Database db(MasterDataManager::DatabasePath(), Database::Mode::Create);
        db.Execute("CREATE TABLE Growth (Id INTEGER PRIMARY KEY, Value INTEGER);");
    }
    static void TearDownTestSuite() { MasterDataManager::Close(); }

    void SetUp() override {
        BattleFixture::SetUp();
        RegisterTutorialBattleTypes(TypeRegistry::Instance());
        for (int id : TutorialPersistentData::FirstBattleShips) {
            MemoryMaster::Put(rows.Ships, ShipRow(id, ShipType::DD));
        }
        for (int id : {1, 2, 4}) {
            MemoryMaster::Put(rows.Enemies, EnemyRow(id, ShipType::DD, ArmorType::Light, 1000));
        }
    }
    void TearDown() override {
        ClearTutorialSlots();
        BattleFixture::TearDown();
    }

    /// The step assets as the game ships them.
    static PreloadManager::Source Content() {
        return [](const std::string& path) -> std::optional<std::string> {
            const char* root = std::getenv("ZORVAN_SOURCE_DIR");
            std::ifstream file(std::string(root ? root : ".") + "/content/battle/" + path + ".xml");
            if (!file) {
                return std::nullopt;
            }
            std::stringstream text;
            text << file.rdbuf();
            return text.str();
        };
    }

    void Hit(UnitLogic* source, UnitLogic* target, int damage) {
        auto procedure = source->AttackSnapshot(DamageType::MediumHE)->ToProcedure();
        procedure->SetTarget(target).SetIsHit(true).SetIsGraze(false).SetCritRate(0).SetPower(FixedPoint(damage));
        procedure->SetBurnRate(0).SetFloodRate(0);
        AttackInfoPtr attack = procedure->CreateInfo();
        attack->BeforeDamage([damage](const DamageInfoPtr& info) {
            info->Damage = damage;
            info->DamageDone = FixedPoint(damage);
        });
        attack->DoDamage();
    }

    /// Rendered frames, each with one simulated frame.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            world.RunFrame();
        }
    }

    ManualClock clock;
    World world{clock};
};

TEST_F(TutorialStepTest, TheSevenStepAssetsReadWholeAndBringInTheFirstBattleShips) {
    BattleAssets assets;
    PreloadManager preload(assets, Content());
    std::vector<std::shared_ptr<TutorialStep>> steps = TutorialManager::LoadSteps(preload, Content());
    ASSERT_EQ(steps.size(), 7u);
    for (const auto& step : steps) {
        EXPECT_FALSE(step->Title.empty());
        ASSERT_FALSE(step->Scenarios.empty());
        EXPECT_FALSE(step->Scenarios.front().Texts.empty()) << step->Title;
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<Step1>(steps[0]) && std::dynamic_pointer_cast<Step7>(steps[6]));
    const std::set<int> ships(std::begin(TutorialPersistentData::FirstBattleShips),
                              std::end(TutorialPersistentData::FirstBattleShips));
    EXPECT_EQ(preload.PlayerShipIds(), ships);
    // The clip of the strike is the tutorial's own: the steps ask for it, as no other battle does.
    EXPECT_TRUE(preload.RequestedVisuals().contains("Videos/Battle/TutorialAirStrike"));

    // A step that is not there stops the tutorial before it starts, naming the step.
    auto partial = [](const std::string& path) { return path.ends_with("Step4") ? std::nullopt : Content()(path); };
    expectedErrors = 1;
    EXPECT_TRUE(TutorialManager::LoadSteps(preload, partial).empty());
}

TEST_F(TutorialStepTest, APlayerDescriptionBecomesTheBattleInputOfItsShipAndSharesItsWeapons) {
    CreatePlayerInfo info = CreatePlayerInfo::New(1, 10).SetPos(2, 1).AddWeapon(100, 1);
    std::shared_ptr<UnitData> unit = info.ToData();
    EXPECT_EQ(unit->ShipId, 1);
    EXPECT_EQ(unit->Level, 10);
    EXPECT_EQ(unit->PosX, 2);
    EXPECT_EQ(unit->PosZ, 1);
    EXPECT_TRUE(unit->IsHost);
    ASSERT_EQ(unit->Weapons.size(), 1u);
    EXPECT_EQ(unit->Weapons[0], info.Weapons[0]) << "the description's own weapon record";
    EXPECT_EQ(unit->Weapons[0]->EquipId, 100);
    EXPECT_TRUE(CreatePlayerInfo::New(1, 1).ToData()->Weapons.empty());

    try {
        CreatePlayerInfo::New(7, 1).ToData();
        ADD_FAILURE() << "a ship without a row";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid ShipId=7");
    }
}

// The first step holds the home base at 30 and its destroyer at 30 % of her maximum, and switches her skills off;
// she joins the battle once she has come in.
TEST_F(TutorialStepTest, TheFirstStepHoldsTheBaseAndTheDestroyerAboveTheirFloors) {
    Session().Start();
    Step1 step;
    step.PlayerInfo = CreatePlayerInfo::New(1, 1).SetPos(1, 1);
    Disposable running = step.Run().Start();
    PlayerLogic* dd = Step1::DD;
    ASSERT_TRUE(dd);
    for (const auto& skill : dd->ActiveSkills) {
        EXPECT_FALSE(skill && skill->IsActivated);
    }
    Play(40);
    EXPECT_TRUE(dd->IsRegistered());

    Manager().PlayerBaseHp.Set(12);
    EXPECT_EQ(Manager().PlayerBaseHp.Value(), 30);
    Manager().PlayerBaseHp.Set(31);
    EXPECT_EQ(Manager().PlayerBaseHp.Value(), 31);

    UnitLogic* enemy = AddEnemy(1, 6, 1);
    Frames(1);
    const FixedPoint max = dd->Status->MaxHp.Value();
    Hit(enemy, dd, (max * FixedPoint(2)).ToInt());
    EXPECT_EQ(dd->Status->Hp.Value(), max * FixedPoint(3) / FixedPoint(10));
    EXPECT_FALSE(Manager().IsFinished.Value());
    running.Dispose();
}

// A ship brought in joins the battle once her side's spawn delay has passed in battle time, in the same frame
// whether no view is drawn or her view's entrance plays slower or faster than the battle; the view still comes in
// from the left to her tile.
TEST_F(TutorialStepTest, ABroughtInShipJoinsOnBattleTimeHoweverHerViewPlays) {
    struct Case {
        bool view;
        double drawnSecondsPerFrame;
    };
    std::optional<FixedPoint> headless;
    for (Case c : {Case{false, 0.1}, Case{true, 0.05}, Case{true, 0.4}}) {
        SCOPED_TRACE(c.view ? c.drawnSecondsPerFrame : 0.0);
        session.reset();
        Session().Start();
        PlayerLogic* ship = Manager().CreatePlayerUnit(Unit(1, 1, 1), false);
        Object& stageObject = world.CreateObject("Stage");
        Object& viewObject = world.CreateObject("Ship");
        UnitVisual* view = nullptr;
        if (c.view) {
            BattleStage& stage = stageObject.AddComponent<BattleStage>();
            view = &viewObject.AddComponent<UnitVisual>();
            view->unitLogic = ship;
            viewObject.transform.SetLocalPosition({1, 0, 1});
            stage.UnitVisuals[ship->UnitId] = Ref<UnitVisual>(view);
            Manager().Views = &stage;
        }
        TutorialStep::BringIn(ship, false);
        if (view) {
            EXPECT_EQ(viewObject.transform.LocalPosition(), glm::vec3(-3, 0, 1)) << "the entrance starts off her tile";
        }
        std::optional<FixedPoint> joined;
        for (int frame = 0; frame < 80 && !joined; ++frame) {
            Frames(1);
            clock.Advance(c.drawnSecondsPerFrame);
            world.RunFrame();
            if (ship->IsRegistered()) {
                joined = LsManager::FrameTime();
            }
        }
        ASSERT_TRUE(joined);
        EXPECT_GE(*joined, Define::PlayerSpawnDelay);
        EXPECT_LT(*joined, Define::PlayerSpawnDelay + FixedPoint(1) / FixedPoint(2));
        if (!headless) {
            headless = joined;
        }
        EXPECT_EQ(*joined, *headless) << "the same frame as with no view";
        for (int frame = 0; frame < 40; ++frame) {
            clock.Advance(0.1);
            world.RunFrame();
        }
        if (view) {
            EXPECT_EQ(viewObject.transform.LocalPosition(), glm::vec3(1, 0, 1)) << "the entrance ends on her tile";
        }
        Manager().Views = nullptr;
        world.Destroy(stageObject);
        world.Destroy(viewObject);
        world.RunFrame();
    }
}

// A page on screen holds the battle still, also when the pause popup lets it run as it closes; the battle runs
// again once the page goes, and a battle that ends with a page up is let go of as well.
TEST_F(TutorialStepTest, APageHoldsTheBattleStillUntilItGoes) {
    Session().Start();
    TutorialUI& ui = world.CreateObject("Overlay").AddComponent<TutorialUI>();
    ReactiveProperty<bool>& simulating = LsManager::IsSimulating();
    const FixedPoint before = LsManager::FrameTime();
    ui.Show();
    EXPECT_FALSE(simulating.Value());
    simulating.Set(true);
    EXPECT_FALSE(simulating.Value()) << "the page is still up";
    Session().Step();
    Session().Step();
    EXPECT_EQ(LsManager::FrameTime(), before);
    ui.Hide();
    EXPECT_TRUE(simulating.Value());
    Session().Step();
    EXPECT_GT(LsManager::FrameTime(), before);

    ui.Show();
    ui.Clear();
    EXPECT_TRUE(simulating.Value());
    simulating.Set(false);
    simulating.Set(true);
    EXPECT_TRUE(simulating.Value()) << "nothing of the overlay holds the battle after it is cleared";
}

// The development start's flags reach every battle made after them: the tutorial bit makes a tutorial battle, the
// others skip the pages and a step's waits; without them a battle is an ordinary one and skips nothing.
TEST_F(TutorialStepTest, TheDevelopmentFlagsReachTheBattleAndSkipWhatTheyName) {
    struct Case {
        TutorialFlag flag;
        bool tutorial;
        bool pages;
        bool second;
    };
    const auto both = static_cast<TutorialFlag>(static_cast<int32_t>(TutorialFlag::UseTutorial) |
                                                static_cast<int32_t>(TutorialFlag::SkipScenario) |
                                                static_cast<int32_t>(TutorialFlag::SkipStep2));
    for (Case c : {Case{both, true, true, true}, Case{TutorialFlag::SkipStep3, false, false, false},
                   Case{TutorialFlag::None, false, false, false}}) {
        GameManager::DevelopmentTutorialFlag = c.flag;
        session.reset();
        EXPECT_EQ(Manager().TutorialFlag, c.flag);
        EXPECT_EQ(Manager().IsTutorial, c.tutorial);
        EXPECT_EQ(TutorialUI::SkipScenario(), c.pages);
        EXPECT_EQ(TutorialStep::SkipStep(2), c.second);
        EXPECT_FALSE(TutorialStep::SkipStep(1));
    }
}

// The overlay is one per battle: a second copy takes itself away. A new clip starts on a clear picture area, not
// on the last picture of the clip before.
TEST_F(TutorialStepTest, TheOverlayIsOneAndANewClipStartsClear) {
    TutorialUI& ui = world.CreateObject("Overlay").AddComponent<TutorialUI>();
    Object& other = world.CreateObject("Again");
    other.AddComponent<TutorialUI>();
    world.RunFrame();
    EXPECT_EQ(TutorialUI::Instance(), &ui);
    EXPECT_EQ(other.GetComponent<TutorialUI>(), nullptr);

    VideoPlayer& player = world.CreateObject("Clip").AddComponent<VideoPlayer>();
    player.targetTexture = std::make_shared<VideoTexture>();
    player.targetTexture->Replace(1, 1, {200, 120, 40, 255});
    ui.VideoPlayer = Ref<VideoPlayer>(&player);
    ui.SetVideo("Battle/Tutorial/Second");
    EXPECT_EQ(player.targetTexture->Pixels(), (std::vector<uint8_t>{0, 0, 0, 0}));
}

// A quit from the battle menu in the middle of a step ends the battle there: the script stops where it waits, the
// overlay lets the battle go and shows nothing, and the shared slots hold no ship of the finished battle.
TEST_F(TutorialStepTest, AQuitMidStepStopsTheScriptClearsTheOverlayAndEmptiesTheSlots) {
    world.CreateObject("Hud").AddComponent<UIManagerInstance>();
    TutorialUI& ui = world.CreateObject("Overlay").AddComponent<TutorialUI>();
    TutorialManager& manager = world.CreateObject("Tutorial").AddComponent<TutorialManager>();
    auto first = std::make_shared<Step1>();
    first->PlayerInfo = CreatePlayerInfo::New(1, 1).SetPos(1, 1);
    auto second = std::make_shared<Step2>();
    second->EnemyInfo = CreateEnemyInfo::New(1, 1, 1).SetPos(6, 1);
    manager.list = {first, second};
    Session().Start();
    Play(40);
    ASSERT_TRUE(Step1::DD) << "the first step has brought its ship in";
    ui.Show();
    ASSERT_FALSE(LsManager::IsSimulating().Value());

    GameManager::Finish(GameResult::Quit);
    Play(2);
    EXPECT_EQ(Step1::DD, nullptr);
    EXPECT_TRUE(LsManager::IsSimulating().Value()) << "no page holds the battle";
    EXPECT_EQ(Manager().GameResult, GameResult::Quit) << "no win follows the quit";
}

} // namespace
} // namespace zorvan
