/*
 * Drives the HUD of a running battle with injected keys, button clicks and direct calls, and
 * checks what it shows against the battle's own state. Each test starts on the sample stage 3 s in
 * and steps a manual clock at 30 frames a second, so its waits are counts of frames, not real
 * time. Tests that set battle state directly run a frame or more before reading the pictures. The
 * last two tests finish the battle and play on into the next one, where units and scene objects
 * are looked up again or only compared.
 */
#include "BattleClient.h"
#include "battle/flow/BattleSession.h"
#include "battle/lockstep/LsManager.h"
#include "battle/units/GameManager.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/BattleStage.h"
#include "battle/view/GridRenderer.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitPlate.h"
#include "battle/view/UnitTapSender.h"
#include "battle/view/UnitVisual.h"
#include "battle/view/effects/FlagshipHp.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"

namespace zorvan {

namespace {

class BattleHudTest : public StartedBattleClient {
protected:
    // Sends a press and its release together; only the type differs, so both events carry the same
    // key. The two frames let the HUD take them in before the caller looks.
    void Key(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        GetHost().Inject(event);
        event.type = SDL_KEYUP;
        GetHost().Inject(event);
        Frames(2);
    }
    UIManagerInstance& Hud() { return *UIManager::Instance(); }
};

// The same key opens the popup and pauses the lockstep, then undoes both. The clock and the
// figures are checked apart, as a standing frame count says nothing about animators left enabled.
TEST_F(BattleHudTest, TheBackKeyPausesAndResumesTheBattle) {
    ASSERT_TRUE(Hud().popupCanvas);
    EXPECT_FALSE(Hud().popupCanvas->Enabled()) << "the popup's canvas is off while it is closed";
    Key(SDLK_ESCAPE);
    EXPECT_TRUE(UIManager::IsPopupOpened());
    EXPECT_TRUE(Hud().popupCanvas->Enabled());
    EXPECT_TRUE(LsManager::Paused());
    // Taken once the pause holds: the next second must leave the count exactly here, and the
    // resumed battle must pass it.
    int frames = BattleScreen::Instance()->Session()->Clock.FramesPlayed();
    Seconds(1);
    EXPECT_EQ(BattleScreen::Instance()->Session()->Clock.FramesPlayed(), frames) << "the clock stands while paused";
    // Counts the ships that have a view with an enabled animator: 0 while paused, the whole fleet
    // after the resume. A ship without a view would make the second count one too few.
    auto figuresMove = [] {
        int moving = 0;
        for (const auto& [id, unit] : GameManager::PlayerUnits()) {
            UnitVisual* view = UnitVisual::Get(unit);
            moving += view && view->Anim && view->Anim->Enabled() ? 1 : 0;
        }
        return moving;
    };
    EXPECT_EQ(figuresMove(), 0) << "the figures stand too";
    Shot("paused");
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(UIManager::IsPopupOpened());
    Seconds(1);
    EXPECT_GT(BattleScreen::Instance()->Session()->Clock.FramesPlayed(), frames);
    EXPECT_EQ(figuresMove(), static_cast<int>(GameManager::PlayerUnits().size()));
    EXPECT_FALSE(Hud().popupCanvas->Enabled()) << "closed once its closing has played";

    // Closed while it still fades in, the popup goes all the same, and opens again afterwards.
    UIManager::OpenPopup();
    // No frame runs between the opening and this call, so the closing meets a fade that has barely
    // begun and must still finish within half a second.
    UIManager::ClosePopup();
    Seconds(0.5);
    EXPECT_FALSE(Hud().popupCanvas->Enabled());
    EXPECT_FALSE(LsManager::Paused());
    Key(SDLK_ESCAPE);
    EXPECT_TRUE(Hud().popupCanvas->Enabled());
    Key(SDLK_ESCAPE);
}

// The stream gives one value when the banner ends and then completes. The checks at 1 s and 2.5 s
// bracket that end, so a banner retimed to last less or more than this fails here.
TEST_F(BattleHudTest, TheSurpriseBannerPlaysItsStateOnceAndEndsAtItsExit) {
    Animator* banner = Hud().SurpriseAttackAnimator.Get();
    ASSERT_TRUE(banner && banner->Valid()) << "the banner's graph comes with the battle's animations";
    int ended = 0;
    bool completed = false;
    Hud().PlaySurpriseAttackAnim().Subscribe([&](Signal) { ++ended; }, {}, [&] { completed = true; });
    EXPECT_TRUE(banner->GetObject().ActiveSelf());
    Seconds(1);
    Shot("surprise");
    EXPECT_EQ(ended, 0) << "the banner is still up";
    Seconds(1.5);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(banner->GetObject().ActiveSelf());
}

// Each round notes the label and picture before it clicks, so four rounds show the starting mode
// and the outcome of three clicks. The fourth click is not looked at and leaves the button one
// mode further on.
TEST_F(BattleHudTest, TheAutoButtonCyclesItsModes) {
    ASSERT_EQ(Hud().AutoButtonSprites.size(), 3u) << "one picture per mode, from the template";
    std::vector<std::string> labels;
    std::vector<std::shared_ptr<const SpriteAsset>> pictures;
    for (int i = 0; i < 4; ++i) {
        labels.push_back(Hud().AutoButtonText->text);
        pictures.push_back(Hud().AutoButton->GetObject().GetComponent<Image>()->sprite);
        Hud().AutoButton->Click();
        Frames(1);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"MANUAL", "SEMI", "AUTO", "MANUAL"}));
    const auto& sprites = Hud().AutoButtonSprites;
    EXPECT_EQ(pictures,
              (std::vector<std::shared_ptr<const SpriteAsset>>{sprites[0], sprites[1], sprites[2], sprites[0]}));
}

TEST_F(BattleHudTest, TheHudShowsTheBaseLosingHpWithTheDangerPictureAndADrainingTrail) {
    FlagshipHp* flagship = Hud().FlagshipHp.Get();
    ASSERT_TRUE(flagship && flagship->Bar && flagship->Burn && flagship->Ship);
    EXPECT_FLOAT_EQ(flagship->Bar->fillAmount, 1);
    ASSERT_TRUE(flagship->Ship->sprite);
    EXPECT_EQ(flagship->Ship->sprite->name, "flagship");
    // The base's hit points count out of 100 here, so 25 give a fill of 0.25 and bring up the
    // danger picture.
    GameManager::Live().PlayerBaseHp.Set(25);
    Frames(1);
    EXPECT_FLOAT_EQ(flagship->Bar->fillAmount, 0.25f);
    ASSERT_TRUE(flagship->Ship->sprite);
    EXPECT_EQ(flagship->Ship->sprite->name, "flagshipdanger");
    // The trail drains at 0.3 a second: three quarters in 2.5 s.
    Seconds(1.25);
    // The trail has lost 0.3 * 1.25 = 0.375 of its length, which leaves 0.625. The single frame
    // before took about 0.01 more, which the tolerance allows for.
    EXPECT_NEAR(flagship->Burn->fillAmount, 0.625f, 0.02f);
    Seconds(1.35);
    // About 2.63 s have passed, more than the 2.5 s needed, so the trail must have stopped at the
    // bar's value and not run below it.
    EXPECT_FLOAT_EQ(flagship->Burn->fillAmount, 0.25f);
}

// The cases share one counter, so their order matters: it goes 1, 0, -1, 0, and the mask is on
// only while it is above zero.
TEST_F(BattleHudTest, TheInputBlockCounterMayGoBelowZero) {
    struct Case {
        int pushes;
        int pops;
        bool maskOn;
    };
    // Two pushes and one pop keep the mask; a third pop leaves -1, so the next push only gets back to 0.
    for (Case c : {Case{2, 1, true}, Case{0, 1, false}, Case{0, 1, false}, Case{1, 0, false}}) {
        for (int i = 0; i < c.pushes; ++i) {
            Hud().PushBlockInput();
        }
        for (int i = 0; i < c.pops; ++i) {
            Hud().PopBlockInput();
        }
        EXPECT_EQ(Hud().Mask->GetObject().ActiveSelf(), c.maskOn) << "counter " << Hud().BlockInputCounter;
    }
    EXPECT_EQ(Hud().BlockInputCounter, 0);
}

TEST_F(BattleHudTest, ThePlateShowsTheChargeAndItsOverCharge) {
    UnitLogic* ship = nullptr;
    for (const auto& [id, unit] : GameManager::PlayerUnits()) {
        if (unit->DefaultActiveSkill()) {
            ship = unit;
            break;
        }
    }
    ASSERT_NE(ship, nullptr) << "a ship of the sample fleet has a skill";
    UnitPlate& plate = *Hud().UnitPlate;
    // With no ship selected the plate says how to choose one, in place of a face and a charge.
    ASSERT_EQ(UIManager::CurrentUnit(), nullptr);
    EXPECT_TRUE(plate.emptyMark->ActiveSelf());
    EXPECT_FALSE(plate.barRoot->ActiveSelf());
    UIManager::SelectUnit(ship->UnitId, true);
    Frames(1);
    EXPECT_FALSE(plate.emptyMark->ActiveSelf());
    EXPECT_TRUE(plate.barRoot->ActiveSelf());
    ActiveSkill& skill = *ship->DefaultActiveSkill();
    FixedPoint full = skill.FinalCooldown();
    struct Case {
        FixedPoint readyIn;
        float charge;
    };
    // Half the cooldown to go: half charged; ready for a quarter more: 1.25; long ready: held at 1.5.
    for (Case c :
         {Case{full / FixedPoint(2), 0.5f}, Case{-(full / FixedPoint(4)), 1.25f}, Case{-full * FixedPoint(3), 1.5f}}) {
        // The charge is 1 minus the time to go divided by the cooldown: 1 - 0.5 = 0.5, 1 + 0.25 =
        // 1.25, and 1 + 3 = 4, which is cut to 1.5. Using fractions of the skill's own cooldown
        // keeps these numbers valid whatever its length.
        skill.SetCooldownByReadyTime(LsManager::FrameTime() + c.readyIn, true);
        EXPECT_NEAR(plate.ChargeValue(), c.charge, 0.02f);
    }
    Seconds(1);
    EXPECT_NEAR(plate.bar->fillAmount, 1.0f, 0.02f);
    EXPECT_NEAR(plate.extraBar->fillAmount, 0.5f, 0.02f);
    EXPECT_TRUE(plate.readyMark->ActiveSelf());
    EXPECT_TRUE(plate.hint->ActiveSelf());

    // The plate says it can cast, and how, only while a tap on it would: not over a charge still filling, not for a
    // skill switched off (its charge empty), nor while the HUD blocks input.
    skill.SetCooldownByReadyTime(LsManager::FrameTime() + full / FixedPoint(2), true);
    Frames(1);
    EXPECT_FALSE(plate.readyMark->ActiveSelf());
    EXPECT_FALSE(plate.hint->ActiveSelf()) << "no tap to cast over a gauge half full";
    // The skill has been ready for a full cooldown, so in the cases below only the switch or the
    // input block can hold the marks back.
    skill.SetCooldownByReadyTime(LsManager::FrameTime() - full, true);
    // The two marks part in the blocked case: the skill is still charged, so the ready mark stays,
    // but the hint goes because a tap would not cast.
    struct Shown {
        bool activated;
        bool blocked;
        bool ready;
        bool hint;
    };
    for (Shown c :
         {Shown{false, false, false, false}, Shown{true, true, true, false}, Shown{true, false, true, true}}) {
        skill.IsActivated = c.activated;
        if (c.blocked) {
            Hud().PushBlockInput();
        }
        Frames(1);
        EXPECT_EQ(plate.readyMark->ActiveSelf(), c.ready) << c.activated << c.blocked;
        EXPECT_EQ(plate.hint->ActiveSelf(), c.hint) << c.activated << c.blocked;
        if (c.blocked) {
            Hud().PopBlockInput();
        }
    }
}

TEST_F(BattleHudTest, AnEqualPriorityReplacesTheMotionAndALowerOneIsRefused) {
    UnitLogic* ship = GameManager::PlayerUnits().begin()->second;
    UnitVisual& view = *UnitVisual::Get(ship);
    // No frame runs between these calls, so the attack cannot end by itself and let the weaker
    // motion in: 2 against 4 is refused by priority alone, while 4 against 4 takes over.
    view.OnPlayMotion(UnitAnimMotion::Attack, "attack", 4, false);
    view.OnPlayMotion(UnitAnimMotion::Damage, "damage", 2, false);
    EXPECT_EQ(view.CurrentMotion, UnitAnimMotion::Attack);
    view.OnPlayMotion(UnitAnimMotion::Throw, "throw", 4, false);
    EXPECT_EQ(view.CurrentMotion, UnitAnimMotion::Throw);
    EXPECT_EQ(view.AnimTrack()->Name(), "throw");
    view.OnPlayMotion(UnitAnimMotion::None, "normal", 9, true);
    view.OnPlayMotion(UnitAnimMotion::Normal, "", 9, true);
    EXPECT_EQ(view.CurrentMotion, UnitAnimMotion::Throw) << "no motion and no name are refused";
}

// Nothing is clicked here, unlike after a win: 8 s of play alone must carry the client from the
// quit into a new battle that has started.
TEST_F(BattleHudTest, AQuitEndsWithoutATapAndTheNextBattleWorks) {
    GameManager::Finish(GameResult::Quit);
    Seconds(1.5);
    Shot("quit");
    Seconds(2.5);
    // The development start plays the stage again.
    Seconds(4);
    ASSERT_NE(BattleScreen::Instance(), nullptr);
    ASSERT_TRUE(GameManager::Instance() && GameManager::IsStarted());
    EXPECT_FALSE(GameManager::IsFinished());
    UnitLogic* ship = GameManager::PlayerUnits().begin()->second;
    UnitVisual::Get(ship)->TapSender->OnTapped();
    Frames(1);
    ASSERT_NE(UnitTapSender::GridMove(), nullptr) << "the overlays are made again in the next battle";
    EXPECT_TRUE(UnitTapSender::GridMove()->GetObject().ActiveSelf());
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace

} // namespace zorvan

namespace zorvan {

namespace {

TEST_F(BattleHudTest, AWinSlowsTimeBlowsUpTheRestAndSailsOffAfterATap) {
    // Until the first wave has come in, at its scenario time.
    for (int second = 0; second < 30 && GameManager::EnemyUnits().empty(); ++second) {
        Seconds(1);
    }
    // Copied out before the battle is finished, so the later check does not depend on what
    // `EnemyUnits` still holds by then.
    std::vector<UnitLogic*> enemies;
    for (const auto& [id, unit] : GameManager::EnemyUnits()) {
        enemies.push_back(unit);
    }
    ASSERT_FALSE(enemies.empty());
    GameManager::Finish(GameResult::Win);
    Frames(2);
    EXPECT_DOUBLE_EQ(GetWorld().time.timeScale, 0.3);
    Seconds(1.6);
    EXPECT_DOUBLE_EQ(GetWorld().time.timeScale, 1.0);
    Seconds(3.2);
    EXPECT_EQ(UnitVisual::Get(enemies.front()), nullptr) << "the enemies left have blown up";
    Shot("win");
    ASSERT_TRUE(Hud().ResultImage->GetObject().ActiveSelf());
    // The tap counts once the result has shown for a second.
    Seconds(1.5);
    ASSERT_TRUE(Hud().ResultImage->GetObject().Find("Tap")->ActiveSelf()) << "the tap is awaited";
    // The button sits on the result picture itself. The tap mark must go out within the click, as
    // no frame runs before the next check.
    Hud().ResultImage->GetObject().GetComponent<Button>()->Click();
    EXPECT_FALSE(Hud().ResultImage->GetObject().Find("Tap")->ActiveSelf()) << "no more tap is asked for";
    // Used twice: followed for its position while the fleet sails, then, once the next battle has
    // opened, only compared by address.
    Object* fleet = BattleStage::Instance()->PlayerUnitsRoot.Get();
    Seconds(0.8);
    EXPECT_GT(fleet->transform.LocalPosition().x, 1.0f) << "the fleet sails off";
    // A second more and the screen has gone black; the next battle opens behind it.
    Seconds(2.1);
    EXPECT_NE(BattleStage::Instance()->PlayerUnitsRoot.Get(), fleet) << "the next battle opens after the fade";
}

} // namespace

} // namespace zorvan
