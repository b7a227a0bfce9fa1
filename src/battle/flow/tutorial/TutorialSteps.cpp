/*
 * Scripts the seven steps of the tutorial battle. A typical `Run` creates units, brings them in,
 * waits, shows its pages and then waits for a goal, such as an enemy's death. The page display
 * pauses the battle, so waits in battle time count only what is played between pages. Ships pass
 * from step to step through static slots, which makes the order of the steps matter: step 5 moves
 * ships made in steps 1 and 3. A skip flag ends a step right after its pages and leaves its units
 * in the battle.
 */
#include "battle/flow/tutorial/TutorialSteps.h"

#include "battle/flow/PreloadManager.h"
#include "battle/flow/tutorial/TutorialUI.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/WeaponLogic.h"
#include "battle/view/BattleStage.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitPlate.h"
#include "battle/view/UnitVisual.h"
#include "core/CompositeDisposable.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "shell/GameTemplates.h"

namespace zorvan {

namespace {

// 3 / 2 gives 1.5 seconds of battle time, the breath the steps take before their pages and after
// their goals.
constexpr FixedPoint Pause = FixedPoint(3) / FixedPoint(2);

/// A marker of a tile to move to, on the sea among the battle's effects; null without the template or the stage.
Object* SpawnMarker(const std::string& name, glm::vec3 at) {
    BattleStage* stage = BattleStage::Instance();
    Object* parent = stage && stage->EffectRoot ? stage->EffectRoot.Get() : nullptr;
    Object* marker = parent ? GameTemplates::Instantiate("Step2", name, *parent) : nullptr;
    if (marker) {
        marker->transform.SetPosition(at);
    }
    return marker;
}

} // namespace

// The slots are static raw pointers that would outlast the battle's units. A script cut short
// never reaches the steps' `Dispose`, so the manager also calls this when the battle ends and when
// it is destroyed.
void ClearTutorialSlots() {
    Step1::DD = nullptr;
    Step3::BB = nullptr;
    Step3::CA = nullptr;
    Step5::CV = nullptr;
}

void Step1::Reflect(TypeBuilder<Step1>& type) {
    // `Base` adds the title and pages of `TutorialStep` to the fields read for this step; the
    // other steps do the same.
    type.Base<TutorialStep>().Field("HitRateUp", &Step1::HitRateUp).Field("PlayerInfo", &Step1::PlayerInfo);
}

void Step1::OnPreload(PreloadManager& preload) {
    PlayerInfo.Preload(preload);
}

Routine Step1::Run() {
    GameManagerInstance& manager = GameManager::Live();
    manager.GameData->PlayerHitRateUp = HitRateUp;
    // The base's lose rule reads its HP after the change has been told, so a hit that would take it below 30
    // leaves it at 30 and the battle cannot be lost.
    manager.PlayerBaseHp.AsObservable()
        .Subscribe([](int hp) {
            // With the base at 40, a hit of 25 first tells 15, and this sets 30. That change is
            // told in turn, but 30 is not below 30, so the handler does not repeat itself.
            if (hp < 30) {
                if (GameManagerInstance* live = GameManager::Instance()) {
                    live->PlayerBaseHp.Set(30);
                }
            }
        })
        .AddTo(manager.DisposeOnFinish);
    DD = CreatePlayer(PlayerInfo);
    // The skills are off before the ship enters, and stay off until step 5 switches them on.
    SetSkillActivate(false, {DD});
    Protect(DD);
    BringIn(DD, false);
    co_await Wait(Pause);
    co_await ShowPages();
    if (SkipStep(1)) {
        co_return;
    }
    co_await Wait(Pause);
}

void Step2::Reflect(TypeBuilder<Step2>& type) {
    type.Base<TutorialStep>().Field("EnemyInfo", &Step2::EnemyInfo).Field("WarningGrid", &Step2::WarningGrid);
}

void Step2::OnPreload(PreloadManager& preload) {
    EnemyInfo.Preload(preload);
}

// `IsAlive` comes first, as the later tests read through the pointer. The weapon is asked for a
// target only once the ship has stopped, so shots on the way to the tile do not count.
bool Step2::IsAttacking(const UnitLogic* unit) {
    return IsAlive(unit) && !unit->IsMoving && unit->DefaultWeapon &&
           unit->DefaultWeapon->QueryAttackTarget() != nullptr;
}

Routine Step2::Run() {
    // The creation is handed a copy, so the record read from the asset stays as it was.
    CreateEnemyInfo info = EnemyInfo;
    UnitLogic* enemy = GameManager::Live().CreateEnemyUnit(info, false, false, false);
    BringIn(enemy, true);
    co_await Wait(Pause);
    co_await ShowPages();
    if (SkipStep(2)) {
        co_return;
    }
    // The group owns both the markers and the subscription that removes them, so a single
    // `Dispose` ends everything. It is made only after the skip test: a skipped step shows no
    // markers.
    auto markers = std::make_shared<CompositeDisposable>();
    if (!WarningGrid.empty()) {
        // The two tiles are x 2 and x 3, both at z 2.
        for (glm::vec3 at : {glm::vec3(2, 0, 2), glm::vec3(3, 0, 2)}) {
            if (Object* marker = SpawnMarker(WarningGrid, at)) {
                // A `Ref` rather than the raw pointer, as the marker may already be gone when the
                // group is disposed.
                Ref<Object> held(marker);
                markers->Add(Disposable([held] {
                    if (Object* object = held.Get()) {
                        object->GetWorld().Destroy(*object);
                    }
                }));
            }
        }
        // The markers go in the first simulated frame in which the destroyer fights from where it stands.
        std::weak_ptr<CompositeDisposable> group = markers;
        // The subscription sits in the group it disposes. Holding the group strongly here would
        // make a cycle that keeps both alive, so the handler locks a weak pointer, which also
        // keeps the group alive while it is being disposed.
        markers->Add(LsObservable::EverySimulate().Subscribe([group](int32_t) {
            if (IsAttacking(Step1::DD)) {
                if (auto held = group.lock()) {
                    held->Dispose();
                }
            }
        }));
    }
    if (enemy) {
        co_await enemy->ObserveDie();
    }
    // Covers an enemy that sinks before the destroyer has fought from a standstill, or that could
    // not be made.
    markers->Dispose();
    co_await Wait(Pause);
}

void Step3::Reflect(TypeBuilder<Step3>& type) {
    type.Base<TutorialStep>()
        .Field("PlayerInfo1", &Step3::PlayerInfo1)
        .Field("PlayerInfo2", &Step3::PlayerInfo2)
        .Field("EnemyInfo1", &Step3::EnemyInfo1)
        .Field("EnemyInfo2", &Step3::EnemyInfo2)
        .Field("EnemyInfo3", &Step3::EnemyInfo3);
}

void Step3::OnPreload(PreloadManager& preload) {
    PlayerInfo1.Preload(preload);
    PlayerInfo2.Preload(preload);
    EnemyInfo1.Preload(preload);
    EnemyInfo2.Preload(preload);
    EnemyInfo3.Preload(preload);
}

Routine Step3::Run() {
    UIManager::ClosePopup();
    // Input stays blocked while the script itself places the ships. The matching `PopBlockInput`
    // comes before the skip test, so a skipped step gives the input back too.
    UIManager::PushBlockInput();
    Send(Step1::DD, 3, 1);
    BB = CreatePlayer(PlayerInfo1);
    CA = CreatePlayer(PlayerInfo2);
    SetSkillActivate(false, {BB, CA});
    Protect(BB);
    Protect(CA);
    BringIn(BB, false);
    BringIn(CA, false);
    GameManagerInstance& manager = GameManager::Live();
    std::vector<UnitLogic*> enemies;
    for (CreateEnemyInfo info : {EnemyInfo1, EnemyInfo2, EnemyInfo3}) {
        // These enemies are created with other arguments than in steps 2 and 4, and the script
        // does not call `BringIn` for them.
        enemies.push_back(manager.CreateEnemyUnit(info, false, true, true));
    }
    // The slots are read afresh at each check. The wait ends once the destroyer stands still and
    // both new ships have entered the battle.
    co_await WaitUntil([] { return IsNotMoving({Step1::DD}) && IsRegistered({BB, CA}); });
    UIManager::PopBlockInput();
    co_await ShowPages();
    if (SkipStep(3)) {
        co_return;
    }
    // The predicate carries its own copy of the list. All three enemies must be dead, in whatever
    // order they fall.
    co_await WaitUntil([enemies] { return IsDead(enemies); });
    co_await Wait(Pause);
}

void Step4::Reflect(TypeBuilder<Step4>& type) {
    type.Base<TutorialStep>().Field("EnemyInfo", &Step4::EnemyInfo);
}

void Step4::OnPreload(PreloadManager& preload) {
    EnemyInfo.Preload(preload);
}

Routine Step4::Run() {
    CreateEnemyInfo info = EnemyInfo;
    UnitLogic* enemy = GameManager::Live().CreateEnemyUnit(info, false, false, false);
    if (enemy) {
        // Set before the entrance, so the enemy already has the battleship as its priority when it
        // joins the battle.
        enemy->PriorityTarget.Set(Step3::BB);
    }
    BringIn(enemy, true);
    co_await Wait(Pause);
    co_await ShowPages();
    if (SkipStep(4)) {
        co_return;
    }
    if (enemy) {
        co_await enemy->ObserveDie();
    }
    co_await Wait(Pause);
}

void Step5::Reflect(TypeBuilder<Step5>& type) {
    type.Base<TutorialStep>().Field("PlayerInfo", &Step5::PlayerInfo).Field("EnemyInfos", &Step5::EnemyInfos);
}

void Step5::OnPreload(PreloadManager& preload) {
    PlayerInfo.Preload(preload);
    for (const CreateEnemyInfo& info : EnemyInfos) {
        info.Preload(preload);
    }
}

// Gathers the fleet, adds the carrier and the enemies, and then leads the player through two taps:
// the carrier on the sea and the skill on her plate. It does not wait for its enemies to die; step
// 7 does that.
Routine Step5::Run() {
    UIManager::ClosePopup();
    UIManager::PushBlockInput();
    Send(Step1::DD, 3, 1);
    Send(Step3::BB, 2, 2);
    Send(Step3::CA, 2, 0);
    CV = CreatePlayer(PlayerInfo);
    Protect(CV);
    BringIn(CV, false);
    GameManagerInstance& manager = GameManager::Live();
    for (CreateEnemyInfo info : EnemyInfos) {
        manager.CreateEnemyUnit(info, false, true, true);
    }
    co_await WaitUntil([] {
        return IsNotMoving({Step1::DD, Step3::BB, Step3::CA}) && IsRegistered({static_cast<UnitLogic*>(CV)});
    });
    // Switched on only when all the ships stand in place, which also makes every skill ready for
    // the cast below.
    SetSkillActivate(true, {Step1::DD, Step3::BB, Step3::CA, CV});
    UIManager::PopBlockInput();
    co_await ShowPages();
    if (SkipStep(5)) {
        co_return;
    }
    Ref<TutorialUI> ui(UI());
    // First the carrier on the sea, then her skill on the plate.
    UnitVisual* view = UnitVisual::Get(CV);
    // The hole is centred 0.5 above the carrier's position. Without a view it falls back to the
    // world's origin.
    glm::vec3 at = view ? view->GetObject().transform.Position() + glm::vec3(0, 0.5f, 0) : glm::vec3(0);
    co_await TutorialUI::ShowMaskButton(ui, at, {200, 250});
    // Read again after the wait, since the slot can be emptied while the script is suspended.
    // Selecting the carrier comes before the plate is looked up for the second tap.
    if (CV) {
        UIManager::SelectUnit(CV->UnitId, false);
    }
    UIManagerInstance* hud = UIManager::Instance();
    UnitPlate* plate = hud ? hud->UnitPlate.Get() : nullptr;
    // The hole frames the parent of the face, not the face alone. Each link of the chain may be
    // missing, and an empty `Ref` is then passed on.
    Object* face = plate && plate->face ? plate->face->GetObject().Parent() : nullptr;
    co_await TutorialUI::ShowMaskButton(ui, face ? Ref<RectTransform>(face->GetComponent<RectTransform>())
                                                 : Ref<RectTransform>());
    // The step casts the skill itself; a skill that cannot be cast now is not, and the step waits all the same.
    TryCast(CV ? CV->DefaultActiveSkill() : nullptr, false);
    co_await Wait(FixedPoint(4));
}

void Step6::Reflect(TypeBuilder<Step6>& type) {
    type.Base<TutorialStep>();
}

Routine Step6::Run() {
    co_await ShowPages();
    if (SkipStep(6)) {
        co_return;
    }
    // 5 seconds of battle time; the time spent reading the pages is not part of it.
    co_await Wait(FixedPoint(5));
}

void Step7::Reflect(TypeBuilder<Step7>& type) {
    type.Base<TutorialStep>();
}

Routine Step7::Run() {
    co_await ShowPages();
    if (SkipStep(7)) {
        co_return;
    }
    // Counts the enemies left over from every earlier step, including skipped ones. A battle
    // manager that is gone also ends the wait, as there is nothing left to watch.
    co_await WaitUntil([] {
        GameManagerInstance* manager = GameManager::Instance();
        return !manager || manager->EnemyUnits.empty();
    });
}

} // namespace zorvan
