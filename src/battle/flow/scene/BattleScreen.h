#pragma once

#include "battle/view/effects/BattleVoiceManager.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Reflection.h"
#include "shell/ScreenBase.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zorvan {

class AssetPackage;
class BattleConfig;
class BattleSession;
class PreloadManager;
struct BattleSetup;
class BattleViewAssets;
class GameData;

/// The asset packages of a battle's views: each figure's skeleton, the fleet's faces and pictures, the clips and
/// what every battle shares. Whoever downloads ahead of the battle asks for the same names the screen mounts.
struct BattleViewPackages {
    static constexpr const char* Pictures[] = {"Face00", "Chara00", "Chara01"};
    static constexpr const char* Shared[] = {"Battle/Background/Default", "Battle/Background/Default_Sky",
                                             "Battle/Background/Default_Sea", "Battle/Effect", "Battle/CutIn"};

    /// The fleet's ships.
    std::set<int> fleet;
    /// The figure each ship and enemy wears, by ship id.
    std::map<int, int> art;
    /// The skeletons of the aircraft that the battle can launch, by name.
    std::set<std::string> aircraft;
    /// The clips a script plays besides the ones every battle has.
    std::set<std::string> videos;

    /// `brought`: the figures of enemies that others bring along (summons, new bodies, parts), once known;
    /// `scripted`: player ships that come beside the fleet.
    static BattleViewPackages Of(const GameData& game, const BattleConfig* config, const std::map<int, int>& bodies,
                                 const std::set<int>* brought = nullptr, const std::set<int>* scripted = nullptr);
    /// The aircraft skeleton names among the view assets that the battle's loader asked for.
    static std::set<std::string> Aircraft(const std::set<std::string>& requestedVisuals);
    /// The clips among them.
    static std::set<std::string> Videos(const std::set<std::string>& requestedVisuals);
    /// Every clip of the battle: the fixed ones, then the script's.
    std::vector<std::string> Clips() const;
    static std::string Figure(int art);
    static std::string Picture(int art, const std::string& file);
    /// The lines a fleet ship speaks.
    static std::string Lines(int shipId);
    /// A ship's own skill cut-in: a template of that name, whose pictures are in the package of the same name.
    static std::string CutIn(int shipId);
    /// Whether the ship has a cut-in of her own; the others play the common one of their type.
    static bool HasOwnCutIn(int shipId);
    std::vector<std::string> Names() const;
};

/// The battle screen: it loads the battle of `BattleSetup::Next`, builds its views, plays the fleet's entrance,
/// starts the simulation and steps its clock from the frame loop, and at the end shows the result while the result
/// goes to the server, then hands over to the setup's `onLeave`. Everything of the battle goes with the screen.
/// Inside the battle scene it begins once the scene has shown it; on its own (the development start) it begins by
/// itself.
class BattleScreen : public ScreenBase {
public:
    BattleScreen();
    ~BattleScreen() override;

    BattleSession* Session() const { return session.get(); }
    /// The battle could not be loaded; the screen shows nothing of it.
    bool Failed() const { return failed; }

    static BattleScreen* Instance();

    /// The overlay template of the tutorial's battle.
    static constexpr const char* TutorialUIPath = "Battle/TutorialUI";

    /// Called at the end of every simulated frame of every battle with the number of frames played, for tools that
    /// compare two devices' battles frame by frame.
    static std::function<void(int framesPlayed)> FrameWatch;
    /// Called with the battle's input as a battle loads, before anything of it is played.
    static std::function<void(const BattleSetup& setup)> LoadWatch;

    /// No in or out animation.
    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    /// Opens the pause popup, or closes it.
    void OnPressBackKey() override;

    static void Reflect(TypeBuilder<BattleScreen>& type) { type.Base<ScreenBase>(); }

protected:
    void AddLoadTask() override {}
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override {}

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Begin();
    bool Load();
    /// The tutorial's steps and overlay in place of a stage; false when either cannot be had.
    bool LoadTutorial(PreloadManager& preload);
    /// `videos`: the clips the battle's script asked for.
    void LoadViewAssets(const std::set<std::string>& videos);
    /// The fleet's lines for the battle's voices; a ship without them is listed with none.
    BattleVoiceManager::SerifAssets LoadLines();
    std::shared_ptr<AssetPackage> Mount(const std::string& name);
    /// The first step of the battle's opening: the HUD and the voices.
    void OpenBattle();
    /// The second, a rendered frame later: the auto-battle AI, the fleet and its entrance with the grid's.
    void BringFleet();
    /// The third, a frame after that: the scenario and the result rules.
    void SetRules();
    void PlayEntrance();
    /// The fleet is in: the surprise attack, if any, then the clock starts.
    void AfterEntrance();
    /// The clock starts, and the statistics with it.
    void StartBattle();
    void OnFinish(int result);
    /// The battle cannot be played: an error, then back where it came from.
    void LeaveUnplayable();

    std::unique_ptr<BattleViewAssets> viewAssets;
    std::unique_ptr<BattleSession> session;
    std::vector<std::shared_ptr<AssetPackage>> mounted;
    bool standalone = false;
    /// A two-player battle, as the room ordered it.
    bool multiPlayer = false;
    /// The first-play tutorial's battle, as the home port asked for it.
    bool tutorial = false;
    bool begun = false;
    bool failed = false;

    enum class OpeningStep { None, Fleet, Rules, Done };
    void NextOpeningStep(OpeningStep step);
    /// The opening step that runs on the next rendered frame after `openingFrame`.
    OpeningStep openingStep = OpeningStep::None;
    int64_t openingFrame = 0;
    bool entranceOver = false;
};

} // namespace zorvan
