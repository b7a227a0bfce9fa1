#pragma once

#include "battle/units/AutoPlayer.h"
#include "battle/units/BattleTypes.h"
#include "battle/units/GameManager.h"
#include "core/FixedVector.h"
#include "core/Observable.h"
#include "core/ReactiveProperty.h"
#include "core/Signal.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"
#include "engine/video/VideoPlayer.h"

#include <map>
#include <memory>
#include <vector>

namespace zorvan {

class BattleViewAssets;

class Animator;
class CameraShake;
class CutIn;
class DamageStats;
class FlagshipHp;
class UIPopup;
class UnitPlate;
class UnitSwap;

/// The battle HUD: the selected ship, which every other input and display follows; the two orders given by hand
/// (a move and a target), both sent as commands; the retreat and auto-battle buttons; the pause popup; a layer that
/// blocks input; the surprise-attack banner and the result presentation. It is the HUD that the auto-battle AI
/// moves ships through. One per battle scene.
class UIManagerInstance : public Component, public AutoPlayHud {
public:
    Ref<zorvan::UnitPlate> UnitPlate;
    Ref<zorvan::UnitSwap> UnitSwap;
    /// The player base's HP on the HUD.
    Ref<zorvan::FlagshipHp> FlagshipHp;
    /// The shaker of the background camera, on the HUD's own object.
    Ref<zorvan::CameraShake> CameraShake;
    /// The damage statistics panel, and the canvas whose on/off state is whether it shows.
    Ref<zorvan::DamageStats> DamageStats;
    Ref<Canvas> DamageStatsCanvas;
    /// The surprise-attack banner, inactive until played; its state observer reports the banner's end.
    Ref<Animator> SurpriseAttackAnimator;
    Ref<Image> Mask;
    int BlockInputCounter = 0;
    /// The pause popup, and the canvas on it, which is on while the popup shows or closes.
    Ref<UIPopup> Popup;
    Ref<Canvas> popupCanvas;
    Ref<Button> QuitButton;
    Ref<Button> ResumeButton;
    Ref<Button> MenuButton;
    Ref<Button> LogButton;
    Ref<Button> RetreatButton;
    Ref<Button> AutoButton;
    Ref<Label> AutoButtonText;
    /// The button's picture in each mode, in the order of the mode values.
    std::vector<std::shared_ptr<const SpriteAsset>> AutoButtonSprites;
    Ref<Object> CutInRoot;
    Ref<Image> ResultImage;
    Ref<VideoPlayer> ResultPlayer;
    Ref<Canvas> ResultCanvas;
    /// The result's words over the clip.
    Ref<Label> ResultText;

    /// The sunk-ship cut-in of each player ship that has a damaged picture, and the boss warning.
    std::map<int, std::unique_ptr<CutIn>> BrokenCutIns;
    /// The skill cut-in of each player ship that has one: its own template, or its ship type's with its picture.
    std::map<int, std::unique_ptr<CutIn>> CutIns;
    std::unique_ptr<CutIn> WarningCutIn;

    ReactiveProperty<AutoPlayType> AutoPlayMode{AutoPlayType::Manual};
    ReactiveProperty<UnitLogic*> CurrentUnit{nullptr};
    bool IsPopupOpened = false;

    static UIManagerInstance* Instance();

    /// Once, at the first step of the battle's start; `storedMode` is the player's kept auto-battle mode.
    void Init(AutoPlayType storedMode);

    void PushBlockInput();
    void PopBlockInput();
    void OpenPopup();
    void ClosePopup();
    void TogglePopup();
    void SwitchNextAutoPlayType();
    void ToggleDamageStats();
    void RetreatCurrentUnit();
    void SelectUnit(int unitId, bool force);
    void PlayWarningCutIn();
    /// The ship's skill cut-in, or null when it has none.
    CutIn* GetCutIn(int shipId);
    /// The ship's sunk-ship cut-in, or null when she has no broken picture.
    CutIn* GetBrokenCutIn(int shipId);
    /// Plays the ship's skill cut-in; `done` runs when it has gone, at once when the ship has none.
    void PlaySkillCutIn(int shipId, std::function<void()> done);

    UIManagerInstance();
    ~UIManagerInstance() override;
    /// Plays the surprise-attack banner; one value when it has gone.
    Observable<Signal> PlaySurpriseAttackAnim();
    /// The presentation of the battle's end; nothing happens until it is subscribed.
    Observable<Signal> ShowResult(GameResult result);

    // What the auto-battle AI asks of the HUD.
    Observable<AutoPlayType> AutoPlay() override { return AutoPlayMode.AsObservable(); }
    AutoPlayType CurrentAutoPlay() const override { return AutoPlayMode.Value(); }
    Observable<UnitLogic*> ObserveCurrentUnitChange() override { return CurrentUnit.AsObservable(); }
    void MoveUnit(int unitId, FixedVector targetPos, bool autoMove) override;

    static void Reflect(TypeBuilder<UIManagerInstance>& type);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void InitButtons(AutoPlayType storedMode);
    void InitSkillCutIns(BattleViewAssets& assets);
    /// The ship's first line for casting its skill; empty when it has none.
    std::string ReleaseSkillLine(int shipId) const;
    void ShowPopup(bool visible);
    void RunWin(std::shared_ptr<Subscriber<Signal>> done);
    void RunLose(std::shared_ptr<Subscriber<Signal>> done);
    void RunQuit(std::shared_ptr<Subscriber<Signal>> done);
    void ShowResultLayer(const std::string& clip, const std::string& words);
    void PlayClip(const std::string& clip, bool prepareOnly);
    Observable<Signal> WaitForTap();

    CompositeDisposable watches;
    std::shared_ptr<Subject<Signal>> resultTap;
};

/// The static entry to the running battle's HUD; every member does nothing (or answers empty) without one.
class UIManager {
public:
    static UIManagerInstance* Instance() { return UIManagerInstance::Instance(); }
    static void Init(AutoPlayType storedMode);
    static void PushBlockInput();
    static void PopBlockInput();
    static bool IsPopupOpened();
    static void OpenPopup();
    static void ClosePopup();
    static void TogglePopup();
    static AutoPlayType AutoPlay();
    static UnitLogic* CurrentUnit();
    static Observable<UnitLogic*> ObserveCurrentUnitChange();
    static void SelectUnit(int unitId, bool force);
    static void MoveUnit(int unitId, FixedVector targetPos, bool autoMove);
    static zorvan::UnitSwap* UnitSwap();
    static zorvan::CameraShake* CameraShake();
    static zorvan::DamageStats* DamageStats();
    static Object* CutInRoot();
    static CutIn* GetCutIn(int shipId);
    static CutIn* GetBrokenCutIn(int shipId);
    static void PlayWarningCutIn();
    static Observable<Signal> ShowResult(GameResult result);
};

} // namespace zorvan
