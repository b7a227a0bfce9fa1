/*
 * Builds and drives the battle HUD: the selection, the menu popup, the input mask, auto-play mode,
 * cut-ins and move orders. One live instance registers itself on waking, and the static UIManager
 * functions forward to it, falling back to a neutral answer while there is none. Init must run
 * before the rest is useful, since it creates the cut-ins, binds the buttons and finds the
 * components kept in fields. Selection and auto-play mode are observable values, so button clicks
 * and battle events change the value and subscribers react. Movement and retreat go out through
 * CommandCenter, while the popup pauses and resumes the simulation through LsManager.
 */
#include "battle/lockstep/LsManager.h"
#include "battle/units/BattleMaster.h"
#include "battle/units/CommandCenter.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/GridMethods.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/view/AimingController.h"
#include "battle/view/AutoPlayClass.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/EffectSeams.h"
#include "battle/view/SelectMark.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitPlate.h"
#include "battle/view/UnitSwap.h"
#include "battle/view/UnitVisual.h"
#include "battle/view/effects/CameraShake.h"
#include "battle/view/effects/CutIn.h"
#include "battle/view/effects/CutInReplacer.h"
#include "battle/view/effects/DamageStats.h"
#include "battle/view/effects/FlagshipHp.h"
#include "core/Log.h"
#include "data/master/Ship.h"
#include "data/model/ShipTypeClass.h"
#include "data/state/port/ZazudavSerif.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/Tweens.h"
#include "engine/render/ColorField.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "ui/UIPopup.h"

namespace zorvan {

namespace {
// The instance that Awake accepted, or null before it wakes and after its destruction. It is not
// owned here; the world destroys the object.
UIManagerInstance* live = nullptr;
constexpr const char* SurpriseAttackGraph = "Battle/CutIn/SurpriseAttack";
} // namespace

// Each name is a string of its own, so renaming a member in C++ leaves the registered name
// unchanged. CameraShake and popupCanvas are absent because Init and InitButtons look them up.
// ResultCanvas is registered, yet Init replaces it with the canvas on ResultImage's object
// whenever ResultImage is set.
void UIManagerInstance::Reflect(TypeBuilder<UIManagerInstance>& type) {
    type.Field("UnitPlate", &UIManagerInstance::UnitPlate)
        .Field("UnitSwap", &UIManagerInstance::UnitSwap)
        .Field("FlagshipHp", &UIManagerInstance::FlagshipHp)
        .Field("DamageStats", &UIManagerInstance::DamageStats)
        .Field("DamageStatsCanvas", &UIManagerInstance::DamageStatsCanvas)
        .Field("SurpriseAttackAnimator", &UIManagerInstance::SurpriseAttackAnimator)
        .Field("Mask", &UIManagerInstance::Mask)
        .Field("Popup", &UIManagerInstance::Popup)
        .Field("QuitButton", &UIManagerInstance::QuitButton)
        .Field("ResumeButton", &UIManagerInstance::ResumeButton)
        .Field("MenuButton", &UIManagerInstance::MenuButton)
        .Field("LogButton", &UIManagerInstance::LogButton)
        .Field("RetreatButton", &UIManagerInstance::RetreatButton)
        .Field("AutoButton", &UIManagerInstance::AutoButton)
        .Field("AutoButtonText", &UIManagerInstance::AutoButtonText)
        .Field("AutoButtonSprites", &UIManagerInstance::AutoButtonSprites)
        .Field("CutInRoot", &UIManagerInstance::CutInRoot)
        .Field("ResultImage", &UIManagerInstance::ResultImage)
        .Field("ResultPlayer", &UIManagerInstance::ResultPlayer)
        .Field("ResultCanvas", &UIManagerInstance::ResultCanvas)
        .Field("ResultText", &UIManagerInstance::ResultText);
}

UIManagerInstance::UIManagerInstance() = default;
UIManagerInstance::~UIManagerInstance() = default;

UIManagerInstance* UIManagerInstance::Instance() {
    return live;
}

void UIManagerInstance::Awake() {
    // The first instance to wake wins. A later one asks for its own destruction and returns
    // without touching the pointer, so callers keep reaching the first.
    if (live && live != this) {
        GetWorld().Destroy(*this);
        return;
    }
    live = this;
}

void UIManagerInstance::OnDestroy() {
    watches.Dispose();
    // A rejected duplicate also passes through here, and clearing the pointer without this test
    // would cut off the instance still in use.
    if (live == this) {
        live = nullptr;
    }
}

// Prepares the HUD for one battle. Each call adds button listeners and subscriptions on top of
// those already there, so it is meant to run once per instance. Most parts are optional: a missing
// asset or component skips its own step and the rest still runs.
void UIManagerInstance::Init(AutoPlayType storedMode) {
    CurrentUnit.Set(nullptr);
    Ref<UIManagerInstance> self(this);
    // Drops the selection when the selected unit is the target of a reported last hit, so that
    // later orders are not aimed at it. The handler holds a Ref and tests it before use, and the
    // subscription ends with watches in OnDestroy.
    GameManager::ObserveLastHit()
        .Subscribe([self](const DamageInfoPtr& info) {
            if (self && info && info->Target() == self->CurrentUnit.Value()) {
                self->CurrentUnit.Set(nullptr);
            }
        })
        .AddTo(watches);
    // The skill cut-ins, those of sunk ships and the boss warning, made once for the battle in that order.
    if (BattleViewAssets* assets = BattleViewAssets::Instance()) {
        InitSkillCutIns(*assets);
        if (assets->HasCore("BrokenCutIn")) {
            for (const auto& [shipId, picture] : assets->ShipBrokenImages) {
                // A ship without a picture gets no entry, so GetBrokenCutIn returns null for her.
                if (picture) {
                    auto cutIn = std::make_unique<CutIn>(GetWorld(), assets->Core("BrokenCutIn"), picture);
                    if (cutIn->Animator) {
                        cutIn->Animator->GetObject().name = std::to_string(shipId) + " Broken";
                    }
                    BrokenCutIns[shipId] = std::move(cutIn);
                }
            }
        }
        if (assets->HasCore("WarningCutIn")) {
            WarningCutIn = std::make_unique<CutIn>(GetWorld(), assets->Core("WarningCutIn"));
        }
    }
    // The banner's graph comes with the battle's cut-in animations, which are read after the HUD is built.
    if (Animator* banner = SurpriseAttackAnimator.Get(); banner && !banner->graph) {
        banner->graph = AnimatorGraphShelf::Instance().Find(SurpriseAttackGraph);
    }
    if (ResultImage) {
        ResultCanvas = Ref<Canvas>(ResultImage->GetObject().GetComponent<Canvas>());
    }
    InitButtons(storedMode);
    CameraShake = Ref<zorvan::CameraShake>(GetObject().GetComponent<zorvan::CameraShake>());
    if (zorvan::CameraShake* shake = CameraShake.Get()) {
        shake->Init();
    }
    if (zorvan::FlagshipHp* flagship = FlagshipHp.Get()) {
        flagship->Init();
    }
    if (zorvan::UnitPlate* plate = UnitPlate.Get()) {
        plate->Init();
    }
    // Hiding the mask matches a block count of zero. From here on PushBlockInput and PopBlockInput
    // switch it.
    if (Mask) {
        Mask->GetObject().SetActive(false);
    }
    BattleViewAssets* assets = BattleViewAssets::Instance();
    // With no assets the path stays empty, and the empty path also keeps the next line from using
    // the null assets pointer. Both that case and a template lacking a SelectMark component end in
    // the logged error, and the battle goes on without a mark.
    std::string markPath = assets ? assets->Core("SelectMark") : std::string();
    Object* mark = markPath.empty() ? nullptr : assets->Templates().Instantiate(GetWorld(), markPath);
    if (SelectMark* selectMark = mark ? mark->GetComponent<SelectMark>() : nullptr) {
        selectMark->Init();
    } else {
        Log::Error("[UIManager] the selection mark {} cannot be made", BattleViewAssets::CorePath("SelectMark"));
    }
}

// Puts the popup into its closed state first, then binds the buttons, then connects the auto-play
// value to its button. The canvas is switched off before Close, so the popup is not drawn while it
// settles.
void UIManagerInstance::InitButtons(AutoPlayType storedMode) {
    if (UIPopup* popup = Popup.Get()) {
        popupCanvas = Ref<Canvas>(popup->GetObject().GetComponent<Canvas>());
        if (Canvas* canvas = popupCanvas.Get()) {
            canvas->SetEnabled(false);
        }
        popup->Init();
        popup->Close();
    }
    Ref<UIManagerInstance> self(this);
    // The button is looked up once, at binding, and an unassigned one is skipped. The click
    // handler keeps a Ref to the HUD and tests it, so a click arriving after the HUD is gone does
    // nothing.
    auto bind = [&](const Ref<Button>& button, void (UIManagerInstance::*action)()) {
        if (Button* target = button.Get()) {
            target->onClick.AddListener([self, action] {
                if (self) {
                    ((*self).*action)();
                }
            });
        }
    };
    if (QuitButton) {
        QuitButton->onClick.AddListener([] { GameManager::Finish(GameResult::Quit); });
    }
    bind(ResumeButton, &UIManagerInstance::ClosePopup);
    bind(MenuButton, &UIManagerInstance::OpenPopup);
    bind(LogButton, &UIManagerInstance::ToggleDamageStats);
    bind(RetreatButton, &UIManagerInstance::RetreatCurrentUnit);
    bind(AutoButton, &UIManagerInstance::SwitchNextAutoPlayType);
    AutoPlayMode.Set(storedMode);
    AutoPlayMode.AsObservable()
        .Subscribe([self](AutoPlayType mode) {
            if (!self) {
                return;
            }
            // The mode's number is the index into the sprites. With two sprites, mode 2 fails the
            // range test: the button keeps its last picture while the text still changes.
            auto index = static_cast<size_t>(mode);
            if (self->AutoButton && index < self->AutoButtonSprites.size()) {
                if (auto* image = self->AutoButton->GetObject().GetComponent<Image>()) {
                    image->sprite = self->AutoButtonSprites[index];
                }
            }
            if (self->AutoButtonText) {
                self->AutoButtonText->SetText(AutoPlayClass::GetText(mode));
            }
        })
        .AddTo(watches);
}

// Changes only the value; the subscription made in InitButtons updates the picture and text.
void UIManagerInstance::SwitchNextAutoPlayType() {
    AutoPlayMode.Set(AutoPlayClass::NextType(AutoPlayMode.Value()));
}

void UIManagerInstance::ToggleDamageStats() {
    if (Canvas* canvas = DamageStatsCanvas.Get()) {
        canvas->GetObject().SetActive(!canvas->GetObject().ActiveSelf());
    }
}

// Goes by the unit selected at the moment of the click and sends a command, leaving the unit
// itself unchanged here.
void UIManagerInstance::RetreatCurrentUnit() {
    UnitLogic* unit = CurrentUnit.Value();
    if (IsRetreatable(unit)) {
        CommandCenter::SendRetreat(unit->UnitId);
    }
}

// Pauses the battle and shows the menu. The flag makes a repeated call do nothing, and once the
// battle is finished the menu can no longer open. The flag and the pause are set even when no
// popup widget is assigned.
void UIManagerInstance::OpenPopup() {
    if (IsPopupOpened || GameManager::IsFinished()) {
        return;
    }
    IsPopupOpened = true;
    LsManager::IsSimulating().Set(false);
    if (UIPopup* popup = Popup.Get()) {
        popup->Open();
    }
    if (Canvas* canvas = popupCanvas.Get()) {
        canvas->SetEnabled(true);
    }
}

// Resumes the battle at once, without waiting for the closing animation. The early return matters:
// calling this with no popup open must not set the simulation running when something else has
// stopped it. There is no test for a finished battle, because ShowResult closes the popup at that
// stage.
void UIManagerInstance::ClosePopup() {
    if (!IsPopupOpened) {
        return;
    }
    IsPopupOpened = false;
    LsManager::IsSimulating().Set(true);
    UIPopup* popup = Popup.Get();
    if (!popup) {
        return;
    }
    // A popup still fading in would refuse to close and stay on over a running battle: it finishes opening first.
    if (popup->AnimateState() == UIPopup::eAnimateState::Open) {
        popup->OnFinishOpen();
    }
    Ref<Canvas> canvas = popupCanvas;
    // The canvas has to stay on while the popup animates out, so it is switched off from the
    // finish callback. That callback is set before Close, to be in place however soon the closing
    // ends.
    popup->SetOnFinishClose([canvas] {
        if (canvas) {
            canvas->SetEnabled(false);
        }
    });
    popup->Close();
}

void UIManagerInstance::TogglePopup() {
    if (IsPopupOpened) {
        ClosePopup();
    } else {
        OpenPopup();
    }
}

// Leaving the application opens the menu, which pauses the battle. Coming back does not close it;
// the player resumes by hand. Multiplayer is excluded, so the simulation is not stopped from here
// on one device alone.
void UIManagerInstance::OnApplicationPause(bool paused) {
    if (paused && popupCanvas && !GameManager::IsMultiPlayer() && !GameManager::IsFinished()) {
        OpenPopup();
    }
}

// Blocks nest by counting: after two pushes the first pop leaves 1 and the mask stays, and the
// second pop reaches 0 and hides it. Every push needs exactly one pop. An extra pop takes the
// count to -1, and the next push would then reach only 0 and show no mask.
void UIManagerInstance::PushBlockInput() {
    ++BlockInputCounter;
    if (BlockInputCounter > 0 && Mask) {
        Mask->GetObject().SetActive(true);
    }
}

void UIManagerInstance::PopBlockInput() {
    --BlockInputCounter;
    if (BlockInputCounter <= 0 && Mask) {
        Mask->GetObject().SetActive(false);
    }
}

void UIManagerInstance::PlayWarningCutIn() {
    // The battle holds its clock for the warning's length itself, from the length kept as data.
    if (WarningCutIn) {
        EffectSeams::PlaySE(eBattleSEType::Warning);
        WarningCutIn->Play();
    }
}

namespace {

// The type's number picks the name, so the table must keep the order of the ShipType values: value
// 1 gives "DD". The cast to size_t turns a negative value into a huge one, so a single comparison
// sends everything out of range to "None".
std::string_view ShipTypeName(ShipType type) {
    static constexpr std::string_view names[] = {"None", "DD", "CL", "CA", "BC", "BB", "CV"};
    auto value = static_cast<size_t>(type);
    return value < std::size(names) ? names[value] : std::string_view("None");
}

// An empty string counts as blank too, since the search finds no character and returns npos.
bool IsBlankText(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

// Fills CutIns with one prepared cut-in per ship. Clearing the map first destroys the earlier
// ones, so pointers handed out by GetCutIn do not survive a call.
void UIManagerInstance::InitSkillCutIns(BattleViewAssets& assets) {
    CutIns.clear();
    auto add = [&](int shipId, const std::string& templateName, std::shared_ptr<const SpriteAsset> picture) {
        auto cutIn = std::make_unique<CutIn>(GetWorld(), templateName, std::move(picture));
        if (cutIn->Animator) {
            cutIn->Animator->GetObject().name = std::to_string(shipId);
        }
        if (cutIn->Replacer) {
            std::string line = ReleaseSkillLine(shipId);
            // A blank line leaves the labels with the text their template came with.
            if (!IsBlankText(line)) {
                for (const Ref<Label>& label : cutIn->Replacer->ReplaceTexts) {
                    if (label) {
                        label->SetText(line);
                    }
                }
            }
        }
        CutIns[shipId] = std::move(cutIn);
    };
    // A ship's own template, else the common one of her type showing her picture; without either she has none.
    for (const auto& [shipId, own] : assets.CutIns) {
        std::string templateName = own;
        std::shared_ptr<const SpriteAsset> picture;
        // A ship with her own template gets no picture passed in. One without it needs both a
        // picture and a master row: with value 1 as her type, the name asked for is
        // "CommonCutIn_DD". If either is missing the name stays empty and no cut-in is made.
        if (templateName.empty()) {
            auto image = assets.ShipImages.find(shipId);
            picture = image != assets.ShipImages.end() ? image->second : nullptr;
            std::shared_ptr<const Ship> row = picture ? BattleMaster::Current().GetShip(shipId) : nullptr;
            if (row) {
                templateName = assets.Core("CommonCutIn_" + std::string(ShipTypeName(row->ShipType)));
            }
        }
        if (!templateName.empty()) {
            add(shipId, templateName, std::move(picture));
        }
    }
}

// Returns the first line of the ReleaseSkill type, or an empty string, which the caller treats as
// blank.
std::string UIManagerInstance::ReleaseSkillLine(int shipId) const {
    // The ship's line asset, whether or not its voice files are on the device: the cut-in shows the words alone.
    BattleViewAssets* assets = BattleViewAssets::Instance();
    if (!assets) {
        return {};
    }
    for (const auto& [id, asset] : assets->SerifDict) {
        if (id != shipId || !asset) {
            continue;
        }
        for (const ZazudavSerif::BattleSerif& line : asset->battleSerif) {
            if (line.type == ZazudavSerif::eBattleSerifType::ReleaseSkill) {
                return line.content;
            }
        }
        // The first entry with this id and an asset decides. Later entries are not searched, even
        // when that asset holds no such line.
        return {};
    }
    return {};
}

// The map keeps ownership; the caller gets a borrowed pointer, or null for a ship without a
// cut-in.
CutIn* UIManagerInstance::GetCutIn(int shipId) {
    auto found = CutIns.find(shipId);
    return found != CutIns.end() ? found->second.get() : nullptr;
}

// With no cut-in for the ship, done runs at once inside this call, so a caller that continues from
// it is not left waiting. Callers must therefore cope with done running before this function
// returns. Otherwise it is handed over to the cut-in.
void UIManagerInstance::PlaySkillCutIn(int shipId, std::function<void()> done) {
    CutIn* cutIn = GetCutIn(shipId);
    if (!cutIn) {
        if (done) {
            done();
        }
        return;
    }
    EffectSeams::PlaySE(eBattleSEType::Skill);
    cutIn->Play(std::move(done));
}

CutIn* UIManagerInstance::GetBrokenCutIn(int shipId) {
    auto found = BrokenCutIns.find(shipId);
    return found != BrokenCutIns.end() ? found->second.get() : nullptr;
}

// Nothing happens until someone subscribes; the sound and the banner start then, once per
// subscription. If the HUD, the animator or the exit observer is missing, the subscriber gets its
// signal and completion immediately, so a sequence waiting on the banner still moves on.
Observable<Signal> UIManagerInstance::PlaySurpriseAttackAnim() {
    Ref<UIManagerInstance> self(this);
    return Observable<Signal>([self](const SubscriberPtr<Signal>& down) {
        EffectSeams::PlaySE(eBattleSEType::SurpriseAttack);
        Animator* animator = self ? self->SurpriseAttackAnimator.Get() : nullptr;
        if (!animator) {
            down->OnNext(Signal{});
            down->OnCompleted();
            return;
        }
        // Switched on, the animator plays the banner from its first state; the banner ends at that state's exit.
        Ref<Object> banner(&animator->GetObject());
        banner->SetActive(true);
        animator->Sync();
        StateExitObserver* observer = animator->FindBehaviour<StateExitObserver>();
        if (!observer) {
            Log::Error("[UIManager] the surprise-attack banner reports no end");
            banner->SetActive(false);
            down->OnNext(Signal{});
            down->OnCompleted();
            return;
        }
        observer->isPlaying = true;
        // First() lets one exit through, so the signal is sent once and completion follows.
        // Completion reaches the subscriber before the banner is hidden, and the Ref is tested in
        // case the banner has been destroyed by then.
        auto ended = [banner, down] {
            down->OnCompleted();
            if (banner) {
                banner->SetActive(false);
            }
        };
        observer->ObserveExit().First().Subscribe([down](Signal) { down->OnNext(Signal{}); }, {}, ended);
    });
}

// A tap on a player's ship selects her. A tap on an enemy is an order to the ship already
// selected: a CV takes the enemy as her target, while another type aims at it and moves to suit.
// Dead units are ignored, and so is an enemy tap when no living ship is selected.
void UIManagerInstance::SelectUnit(int unitId, bool force) {
    UnitLogic* unit = nullptr;
    GameManager::AllUnits().TryGetValue(unitId, unit);
    if (!IsAlive(unit)) {
        return;
    }
    if (unit->TeamId() == GameManager::PlayerTeamId) {
        // Force notifies subscribers even if the same unit is selected again, which a plain Set is
        // not asked to do.
        if (force) {
            CurrentUnit.SetAndForceNotify(unit);
        } else {
            CurrentUnit.Set(unit);
        }
        return;
    }
    if (unit->Side() != UnitSide::Enemy) {
        return;
    }
    UnitLogic* current = CurrentUnit.Value();
    if (!IsAlive(current)) {
        return;
    }
    if (ShipTypeClass::IsCV(current->Status->ShipType)) {
        if (GameManager::IsMultiPlayer()) {
            // No command carries a target, so the partner's device would never hear of it: the mark alone.
            if (UnitVisual* view = UnitVisual::Get(current); view && view->Aiming) {
                view->Aiming->SetTarget(unit);
            }
            return;
        }
        // The one write from a view, made between frames in single play only.
        if (force) {
            current->PriorityTarget.SetAndForceNotify(unit);
        } else {
            current->PriorityTarget.Set(unit);
        }
        return;
    }
    // Aiming is only for show and is skipped when the ship has no view; the move below is made
    // either way.
    if (UnitVisual* view = UnitVisual::Get(current); view && view->Aiming) {
        view->Aiming->SetTarget(unit);
    }
    // The search needs no running AI, so that the tutorial's battle, which has none, repositions too.
    AutoPlayer::FindBestPos(*current, unit->Pos().z.RoundToInt()).DoMove(-50, false, *this);
}

// Accepts only living units from the player's list, so an enemy's id sends nothing.
void UIManagerInstance::MoveUnit(int unitId, FixedVector targetPos, bool autoMove) {
    const auto& players = GameManager::PlayerUnits();
    auto found = players.find(unitId);
    if (found == players.end() || !IsAlive(found->second)) {
        return;
    }
    // Height is dropped and the target rounded before the bounds test, so the cell tested is
    // exactly the cell sent. A target outside the side's parkable area is ignored without any
    // message.
    FixedVector cell = RoundToCell(FixedVector(targetPos.x, FixedPoint(), targetPos.z));
    if (InParkableBound(cell, found->second->Side())) {
        CommandCenter::SendMove(unitId, cell, autoMove);
    }
}

// The static entry.

void UIManager::Init(AutoPlayType storedMode) {
    // Does nothing without a live HUD, as do the other void functions below.
    if (auto* hud = Instance()) {
        hud->Init(storedMode);
    }
}

void UIManager::PushBlockInput() {
    if (auto* hud = Instance()) {
        hud->PushBlockInput();
    }
}

void UIManager::PopBlockInput() {
    if (auto* hud = Instance()) {
        hud->PopBlockInput();
    }
}

bool UIManager::IsPopupOpened() {
    auto* hud = Instance();
    // No HUD counts as no open popup.
    return hud && hud->IsPopupOpened;
}

void UIManager::OpenPopup() {
    if (auto* hud = Instance()) {
        hud->OpenPopup();
    }
}

void UIManager::ClosePopup() {
    if (auto* hud = Instance()) {
        hud->ClosePopup();
    }
}

void UIManager::TogglePopup() {
    if (auto* hud = Instance()) {
        hud->TogglePopup();
    }
}

AutoPlayType UIManager::AutoPlay() {
    auto* hud = Instance();
    // Without a HUD the mode reads as Manual, so callers need no test of their own.
    return hud ? hud->AutoPlayMode.Value() : AutoPlayType::Manual;
}

UnitLogic* UIManager::CurrentUnit() {
    auto* hud = Instance();
    return hud ? hud->CurrentUnit.Value() : nullptr;
}

Observable<UnitLogic*> UIManager::ObserveCurrentUnitChange() {
    auto* hud = Instance();
    if (!hud) {
        // Without a HUD the stream completes without sending a value, so subscribers must not
        // count on receiving one.
        return Observable<UnitLogic*>([](const SubscriberPtr<UnitLogic*>& down) { down->OnCompleted(); });
    }
    return hud->CurrentUnit.AsObservable();
}

void UIManager::SelectUnit(int unitId, bool force) {
    if (auto* hud = Instance()) {
        hud->SelectUnit(unitId, force);
    }
}

void UIManager::MoveUnit(int unitId, FixedVector targetPos, bool autoMove) {
    if (auto* hud = Instance()) {
        hud->MoveUnit(unitId, targetPos, autoMove);
    }
}

UnitSwap* UIManager::UnitSwap() {
    auto* hud = Instance();
    return hud ? hud->UnitSwap.Get() : nullptr;
}

CameraShake* UIManager::CameraShake() {
    auto* hud = Instance();
    return hud ? hud->CameraShake.Get() : nullptr;
}

DamageStats* UIManager::DamageStats() {
    auto* hud = Instance();
    return hud ? hud->DamageStats.Get() : nullptr;
}

Object* UIManager::CutInRoot() {
    auto* hud = Instance();
    return hud ? hud->CutInRoot.Get() : nullptr;
}

CutIn* UIManager::GetCutIn(int shipId) {
    auto* hud = Instance();
    return hud ? hud->GetCutIn(shipId) : nullptr;
}

CutIn* UIManager::GetBrokenCutIn(int shipId) {
    auto* hud = Instance();
    return hud ? hud->GetBrokenCutIn(shipId) : nullptr;
}

void UIManager::PlayWarningCutIn() {
    if (auto* hud = Instance()) {
        hud->PlayWarningCutIn();
    }
}

Observable<Signal> UIManager::ShowResult(GameResult result) {
    auto* hud = Instance();
    if (!hud) {
        // Unlike the selection stream above, this one sends its signal before completing, because
        // callers wait for it to go on after the battle.
        return Observable<Signal>([](const SubscriberPtr<Signal>& down) {
            down->OnNext(Signal{});
            down->OnCompleted();
        });
    }
    return hud->ShowResult(result);
}

} // namespace zorvan
