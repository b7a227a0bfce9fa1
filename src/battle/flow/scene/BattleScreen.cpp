/*
 * Runs a battle from its prepared input to its result. Begin loads the assets, creates the session
 * and starts an opening spread over rendered frames; Update advances that opening and, with
 * FixedUpdate and LateUpdate, drives the session's clock. Fighting starts when both the rules are
 * set and the fleet's entrance has ended, whichever comes later. BattleViewPackages names the
 * packages a battle shows, for the download as well as for loading here, so both work from the
 * same rules. OnDestroy takes down the state that the battle shared.
 */
#include "battle/flow/scene/BattleScreen.h"

#include "battle/flow/BattleSession.h"
#include "battle/flow/LobbyManager.h"
#include "battle/flow/scene/BattleSetup.h"
#include "battle/flow/scene/SortieBattle.h"
#include "battle/flow/tutorial/TutorialManager.h"
#include "battle/flow/tutorial/TutorialUI.h"
#include "battle/lockstep/LsRand.h"
#include "battle/lockstep/engine/TweenPauseSync.h"
#include "battle/units/BattleMaster.h"
#include "battle/units/Define.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/BattleGridView.h"
#include "battle/view/BattleStage.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitTapSender.h"
#include "battle/view/UnitVisual.h"
#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/BattleVoiceManager.h"
#include "battle/view/effects/CutIn.h"
#include "battle/view/effects/DamageStats.h"
#include "core/Log.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Tweens.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/AssetPackage.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/video/VideoClip.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "framework/Utility.h"
#include "framework/loader/LoaderServices.h"
#include "framework/loader/TaskQueue.h"
#include "framework/rpc/ErrorPresenter.h"
#include "shell/GameTemplates.h"
#include "shell/SceneBase.h"
#include "shell/SceneManager.h"
#include "ui/BaseUIBridge.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <set>

namespace zorvan {

namespace {
// The screen whose battle began last. Begin sets it, and OnDestroy clears it only if it still
// points to the screen being destroyed.
BattleScreen* live = nullptr;

/// The names of the requested visuals that lie under `prefix`, the prefix taken off.
std::set<std::string> NamesUnder(const std::string& prefix, const std::set<std::string>& requestedVisuals) {
    // A visual equal to the prefix itself would yield an empty name. The set also removes
    // duplicates and sorts the names.
    std::set<std::string> names;
    for (const std::string& visual : requestedVisuals) {
        if (visual.starts_with(prefix)) {
            names.insert(visual.substr(prefix.size()));
        }
    }
    return names;
}
} // namespace

// Optional hooks, tested before each call. FrameWatch gets the number of frames played after the
// scenario has simulated a frame; LoadWatch gets the setup before its assets load.
std::function<void(int)> BattleScreen::FrameWatch;
std::function<void(const BattleSetup&)> BattleScreen::LoadWatch;

BattleScreen::BattleScreen() = default;
BattleScreen::~BattleScreen() = default;

BattleScreen* BattleScreen::Instance() {
    return live;
}

std::shared_ptr<AssetPackage> BattleScreen::Mount(const std::string& name) {
    BattleSetup& setup = BattleSetup::Next();
    AssetCatalog* catalog = J::LoaderServices::Catalog();
    std::shared_ptr<AssetPackage> package = setup.packages ? setup.packages(name) : nullptr;
    // Mounts only what is not mounted already. The screen records its own mounts so that OnDestroy
    // undoes those and no others; packages the scene downloaded arrive with packagesMounted set
    // and are simply returned.
    if (package && catalog && !setup.packagesMounted) {
        catalog->Mount(package);
        mounted.push_back(package);
    }
    return package;
}

void BattleScreen::Start() {
    // Under a SceneBase the battle waits for OnFinishLoadProcess, which comes after the download.
    // Without one nobody would make that call, so the screen begins by itself and also reads the
    // Escape key itself in Update.
    if (!GetObject().GetComponentInParent<SceneBase>()) {
        standalone = true;
        Begin();
    }
}

void BattleScreen::OnFinishLoadProcess() {
    // Ships are dragged with several fingers at once.
    if (EventSystem* events = EventSystem::Current()) {
        events->multiTouchEnabled = true;
    }
    // The default is written into the setup before the music starts, so PlayBGM does not get an
    // empty name.
    if (BattleSetup::Next().game && BattleSetup::Next().game->BGM.empty()) {
        BattleSetup::Next().game->BGM = "BGM12";
    }
    if (AudioManager* audio = AudioManager::instance(); audio && BattleSetup::Next().game) {
        audio->PlayBGM(BattleSetup::Next().game->BGM);
    }
    // The last screen's help button goes now, not once the curtain has risen over the battle's own controls.
    if (BaseUIBridge* layer = BaseUIBridge::Current()) {
        layer->SetScreenTutorial({});
    }
    Begin();
}

// There is no transition to play, but onFinish is still called, at once, for a caller that waits
// for it.
void BattleScreen::SetAndPlayAnimation(bool, std::function<void()> onFinish) {
    if (onFinish) {
        onFinish();
    }
}

void BattleScreen::OnPressBackKey() {
    UIManager::TogglePopup();
}

void BattleScreen::Begin() {
    // A screen shown again (the scene keeps its screens) plays no second battle.
    if (begun) {
        return;
    }
    begun = true;
    live = this;
    // The room's order to load is read once, whatever becomes of the battle: the next one plays alone unless the
    // room orders again.
    multiPlayer = LobbyManager::TakeMultiPlayer();
    // Copied here because LeaveUnplayable clears the global flag and still has to know which kind
    // of battle failed, possibly before any session exists.
    tutorial = GameManager::UseTutorial;
    // The stage's black clears over a second as its cameras come on.
    if (BattleStage* stage = GetObject().GetComponentInChildren<BattleStage>(true)) {
        if (Image* black = stage->UIMask.Get()) {
            Tweens::Fade(*black, 0, 1.0f).SetOwner(*this);
        }
        stage->ShowWorld();
    }
    // After a failure the opening is never started. Inside the scene the player is led away; a
    // standalone screen has nowhere to go back to and just stays.
    if (!Load()) {
        failed = true;
        if (!standalone) {
            LeaveUnplayable();
        }
        return;
    }
    // The battle opens over three rendered frames: the HUD and voices, then the fleet and its entrance, then the
    // rules; the clock starts when the fleet has come in.
    OpenBattle();
}

// Builds everything the opening relies on, in order of dependence: the master tables, the view
// templates, the random seed, the session, the preloaded data, and then the pictures and
// skeletons, which are chosen from that data. A false return means the battle cannot be played.
bool BattleScreen::Load() {
    BattleSetup& setup = BattleSetup::Next();
    TemplateLibrary* templates = GameTemplates::Library();
    BattleStage* stage = GetObject().GetComponentInChildren<BattleStage>(true);
    UIManagerInstance* hud = UIManagerInstance::Instance();
    if (!setup.game || !templates || !stage || !hud) {
        Log::Error("[BattleScreen] the battle has no input, templates, stage or HUD");
        return false;
    }
    // Has to come before the enemy look-ups in BattleViewPackages::Of, which go through
    // BattleMaster::Current. OnDestroy takes the tables away again.
    BattleMaster::Use(setup.master);
    if (LoadWatch) {
        LoadWatch(setup);
    }
    viewAssets = std::make_unique<BattleViewAssets>(GetWorld(), *templates);
    // The templates the unit views, the HUD and touch cannot do without.
    static const std::set<std::string> required = {
        "Unit", "SelectMark", "GridMove", "GridAttack", "UnitDragLine", "SkillRangeLine", "SkillRangeLine_Enemy"};
    // The loop goes on after a hit, so one run logs all the required templates that are missing.
    // Names are compared by what follows the last slash: "Some/Folder/Unit" counts as "Unit", and
    // a name without a slash is compared whole, because npos + 1 wraps to 0. Other missing
    // templates do not stop the battle.
    for (const std::string& missing : viewAssets->LoadTemplates()) {
        if (required.count(missing.substr(missing.rfind('/') + 1))) {
            Log::Error("[BattleScreen] the battle's template {} is missing", missing);
            failed = true;
        }
    }
    if (failed) {
        return false;
    }
    // Seeded before the session is made, so that nothing the session draws can come before the
    // seed. A seed in the setup makes the sequence repeatable; without one the clock's tick count,
    // cut to 32 bits, is used.
    LsRand::SetSeed(setup.seed ? *setup.seed
                               : static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Orders carry the whole device identifier; the room's own commands carry the lobby's shorter, editable id.
    session = std::make_unique<BattleSession>(setup.game, multiPlayer, Utility::GetDeviceUniqueId(),
                                              LobbyManager::Instance());
    // Writes into session->Assets, so the session has to exist first. The visuals it collects on
    // the way are read further down.
    PreloadManager preload(session->Assets, setup.source);
    preload.LoadAll(*setup.game);
    // The tutorial's battle has no stage: its own steps bring the ships and end it.
    if (session->Manager.IsTutorial && !LoadTutorial(preload)) {
        return false;
    }
    if (!session->Assets.BattleConfig && !session->Manager.IsTutorial) {
        Log::Error("[BattleScreen] the stage {} has no scenario", setup.game->ConfigName);
        return false;
    }
    // The loader asks for paths; the skill views among them are entered by their names.
    const std::string skillVisualPrefix = BattleViewAssets::SkillVisualPath("");
    for (const std::string& visual : preload.RequestedVisuals()) {
        if (visual.starts_with(skillVisualPrefix)) {
            viewAssets->AddSkillVisual(visual.substr(skillVisualPrefix.size()));
        }
    }
    // The null entries are placeholders: LoadViewAssets walks this map and fills each one in, so
    // the names have to be entered before it is called.
    for (const std::string& name : BattleViewPackages::Aircraft(preload.RequestedVisuals())) {
        viewAssets->AircraftSkeleton[name] = nullptr;
    }
    LoadViewAssets(BattleViewPackages::Videos(preload.RequestedVisuals()));
    if (BattleGridView* grid = GetObject().GetComponentInChildren<BattleGridView>(true)) {
        grid->Attach(session->Grid);
    }
    // A stage names its background or leaves it blank for the default one.
    const std::string& background = setup.game->Background;
    // No character other than white space covers both an empty name and one made of blanks.
    const bool blank = background.find_first_not_of(" \t\r\n") == std::string::npos;
    stage->SetBackground(Define::BackgroundPath(blank ? "Default" : background));
    // A named background that left the stage without one is replaced by the default as well.
    if (!stage->Background) {
        stage->SetBackground(Define::BackgroundPath("Default"));
    }
    session->Manager.Views = stage;
    // What the effect views see of the scene.
    BattleViewContext& context = BattleViewContext::Current();
    context.MainCamera = stage->MainCamera;
    context.MainCameraAngle = stage->MainCameraAngle();
    // Without a background camera the context gets an empty Ref, since there is no object to take
    // an address from.
    context.BGCamera = stage->BGCamera ? Ref<Object>(&stage->BGCamera->GetObject()) : Ref<Object>();
    context.BGMask = stage->BGMask;
    context.BackgroundRoot = stage->BackgroundRoot;
    context.Background = stage->Background;
    context.CutInRoot = Ref<Object>(UIManager::CutInRoot());
    stage->FitCameras(UIManager::CutInRoot());
    context.EffectRoot = stage->EffectRoot;
    context.Templates = templates;
    context.EffectPool = &viewAssets->PoolOf(std::string());
    context.SelectedUnit = [] { return UIManager::CurrentUnit(); };
    // This look-up and the two below find their source on each call instead of capturing it, so
    // they return null once the catalog or the assets are gone.
    context.Picture = [](const std::string& name) -> std::shared_ptr<const SpriteAsset> {
        AssetCatalog* catalog = J::LoaderServices::Catalog();
        return catalog ? catalog->FindSprite(name) : nullptr;
    };
    context.AircraftSkeleton = [](const std::string& name) -> std::shared_ptr<const SkeletonData> {
        BattleViewAssets* assets = BattleViewAssets::Instance();
        if (!assets) {
            return nullptr;
        }
        auto found = assets->AircraftSkeleton.find(name);
        return found != assets->AircraftSkeleton.end() ? found->second : nullptr;
    };
    context.ShipTypeIcon = [](ShipType type) -> std::shared_ptr<const SpriteAsset> {
        BattleViewAssets* assets = BattleViewAssets::Instance();
        if (!assets) {
            return nullptr;
        }
        auto found = assets->ShipTypeIcons.find(type);
        return found != assets->ShipTypeIcons.end() ? found->second : nullptr;
    };
    Ref<BattleScreen> self(this);
    // The session's manager keeps this callback, so it holds a Ref and does nothing once the
    // screen is gone.
    session->Manager.OnFinish = [self](GameResult result) {
        if (self) {
            self->OnFinish(static_cast<int>(result));
        }
    };
    return true;
}

// Has to run before LoadViewAssets: the ship ids that the steps name are stored here and then
// count as part of the fleet there, which gives them pictures and cut-ins as well as figures.
bool BattleScreen::LoadTutorial(PreloadManager& preload) {
    TutorialManager& manager = GetObject().AddComponent<TutorialManager>();
    if (!manager.Preload(preload, BattleSetup::Next().source)) {
        return false;
    }
    session->Assets.ScriptedShipIds = preload.PlayerShipIds();
    // The tutorial's interface is created only when none exists yet; failing to create it fails
    // the whole load.
    if (!TutorialUI::Instance() && !GameTemplates::Instantiate("BattleScreen", TutorialUIPath, GetObject())) {
        return false;
    }
    return true;
}

void BattleScreen::OpenBattle() {
    BattleSetup& setup = BattleSetup::Next();
    UIManager::Init(setup.autoPlay);
    // Used below without a test, because Load refuses to go on without a HUD.
    UIManagerInstance* hud = UIManagerInstance::Instance();
    // The voices and sound effects are the downloaded sound files of the game; the development start has none.
    if (BattleVoiceManager* voices = BattleVoiceManager::Instance(); voices && !standalone) {
        voices->Init(viewAssets->SerifDict);
    }
    // The tutorial's battle shows no damage statistics, whatever the player's setting.
    if (hud->DamageStatsCanvas) {
        hud->DamageStatsCanvas->GetObject().SetActive(setup.battleLog && !session->Manager.IsTutorial);
    }
    NextOpeningStep(OpeningStep::Fleet);
}

// The second opening step. The deck is set up before PlayEntrance, which animates the ships found
// in the manager's PlayerCache. The tutorial gets no auto player.
void BattleScreen::BringFleet() {
    GameManagerInstance& manager = session->Manager;
    if (!manager.IsTutorial) {
        manager.AutoPlayer = std::make_unique<AutoPlayer>(*UIManagerInstance::Instance());
        manager.AutoPlayer->Init();
    }
    manager.InitPlayerDeck(*manager.GameData);
    PlayEntrance();
    GridManager::PlayFadeInAnim();
    NextOpeningStep(OpeningStep::Rules);
}

void BattleScreen::SetRules() {
    session->Manager.InitBattle();
    Ref<BattleScreen> self(this);
    // Runs at the end of each frame of the battle's clock, first the scenario and then the
    // watcher, which therefore sees a finished frame. The session is tested too, because OnDestroy
    // resets it separately from the screen.
    session->Clock.SetFrameEnd([self] {
        if (self && self->session) {
            self->session->Scenario.Simulate();
            if (FrameWatch) {
                FrameWatch(self->session->Clock.FramesPlayed());
            }
        }
    });
    if (BattleStage* stage = GetObject().GetComponentInChildren<BattleStage>(true)) {
        stage->BeginBattle();
    }
    // Done is set before entranceOver is tested, and the entrance's callback sets entranceOver
    // before it tests for Done. Whichever side comes second finds the other finished and calls
    // AfterEntrance, so the call happens once in either order.
    NextOpeningStep(OpeningStep::Done);
    // An entrance with nothing to show may have ended already; the battle starts only once its rules stand.
    if (entranceOver) {
        AfterEntrance();
    }
}

void BattleScreen::NextOpeningStep(OpeningStep step) {
    // Remembers the frame in which the step was asked for. If that is frame 120, Update carries
    // the step out when the count reaches 121, so two steps never share a frame.
    openingStep = step;
    openingFrame = GetWorld().time.frameCount;
}

BattleViewPackages BattleViewPackages::Of(const GameData& game, const BattleConfig* config,
                                          const std::map<int, int>& bodies, const std::set<int>* brought,
                                          const std::set<int>* scripted) {
    // The fleet is the deck plus the scripted ships; enemies from the scenario and brought ships
    // add only to the figures. Null config, brought or scripted arguments are skipped, and so is a
    // scenario enemy without a master row.
    BattleViewPackages packages;
    for (const auto& unit : game.PlayerDeck) {
        if (unit) {
            packages.fleet.insert(unit->ShipId);
        }
    }
    if (scripted) {
        packages.fleet.insert(scripted->begin(), scripted->end());
    }
    std::set<int> figures = packages.fleet;
    if (config) {
        for (const BattleConfig::Command& command : config->scenario) {
            if (auto row = BattleMaster::Current().GetEnemy(command.enemyId)) {
                figures.insert(row->ShipId);
            }
        }
    }
    if (brought) {
        figures.insert(brought->begin(), brought->end());
    }
    for (int shipId : figures) {
        // Maps a ship to the art she wears. With bodies holding 12 -> 34, art[12] is 34; a ship
        // without an entry wears her own id.
        auto dressed = bodies.find(shipId);
        packages.art[shipId] = dressed != bodies.end() ? dressed->second : shipId;
    }
    return packages;
}

std::set<std::string> BattleViewPackages::Aircraft(const std::set<std::string>& requestedVisuals) {
    return NamesUnder(BattleViewAssets::AircraftPath(""), requestedVisuals);
}

std::set<std::string> BattleViewPackages::Videos(const std::set<std::string>& requestedVisuals) {
    return NamesUnder(Define::VideoPath(""), requestedVisuals);
}

std::vector<std::string> BattleViewPackages::Clips() const {
    std::vector<std::string> clips = BattleViewAssets::VideoItems();
    for (const std::string& video : videos) {
        // Requested videos follow the fixed ones, and a name already listed is not added again, so
        // each is loaded once.
        if (std::find(clips.begin(), clips.end(), video) == clips.end()) {
            clips.push_back(video);
        }
    }
    return clips;
}

std::string BattleViewPackages::Figure(int art) {
    // The one argument fills both places: art 12 gives "Ship/12/OssaUnits_12".
    return fmt::format("Ship/{0}/OssaUnits_{0}", art);
}

std::string BattleViewPackages::Lines(int shipId) {
    return fmt::format("Ship/{0}/ZazudavSerif_{0}", shipId);
}

std::string BattleViewPackages::Picture(int art, const std::string& file) {
    return fmt::format("Ship/{}/{}", art, file);
}

std::string BattleViewPackages::CutIn(int shipId) {
    return Define::CutInPath(shipId);
}

bool BattleViewPackages::HasOwnCutIn(int shipId) {
    TemplateLibrary* templates = GameTemplates::Library();
    // False without a template library too, so no cut-in package is then asked for.
    return templates && templates->Has(CutIn(shipId));
}

std::vector<std::string> BattleViewPackages::Names() const {
    std::vector<std::string> names;
    for (const auto& [shipId, art] : this->art) {
        // Figures and pictures go by the art, lines and cut-ins by the ship. Fleet ship 12 wearing
        // 34 needs "Ship/34/OssaUnits_34" but "Ship/12/ZazudavSerif_12". A ship outside the fleet
        // needs only her figure.
        names.push_back(Figure(art));
        if (fleet.count(shipId)) {
            for (const char* file : Pictures) {
                names.push_back(Picture(art, file));
            }
            names.push_back(Lines(shipId));
            if (HasOwnCutIn(shipId)) {
                names.push_back(CutIn(shipId));
            }
        }
    }
    for (const std::string& name : aircraft) {
        names.push_back(BattleViewAssets::AircraftPath(name));
    }
    for (const std::string& video : Clips()) {
        names.push_back(Define::VideoPath(video));
    }
    for (const char* shared : Shared) {
        names.push_back(shared);
    }
    return names;
}

BattleVoiceManager::SerifAssets BattleScreen::LoadLines() {
    BattleVoiceManager::SerifAssets lines;
    AssetCatalog* catalog = J::LoaderServices::Catalog();
    for (const auto& unit : BattleSetup::Next().game->PlayerDeck) {
        if (!unit) {
            continue;
        }
        auto package = Mount(BattleViewPackages::Lines(unit->ShipId));
        auto asset = package && catalog
                         ? catalog->Load<ZazudavSerif>(*package, fmt::format("ZazudavSerif_{}", unit->ShipId))
                         : nullptr;
        // A unit whose lines cannot be loaded is still entered, with a null asset, so a reader of
        // this list has to allow for null.
        lines.emplace_back(unit->ShipId, asset);
    }
    return lines;
}

void BattleScreen::LoadViewAssets(const std::set<std::string>& videos) {
    BattleSetup& setup = BattleSetup::Next();
    AssetCatalog* catalog = J::LoaderServices::Catalog();
    // Built from the same kinds of input as in the scene's download, so the names mounted here
    // match those fetched there.
    BattleViewPackages packages =
        BattleViewPackages::Of(*setup.game, session->Assets.BattleConfig.get(), setup.bodies,
                               &session->Assets.EnemyShipIds, &session->Assets.ScriptedShipIds);
    packages.videos = videos;
    for (const auto& [shipId, art] : packages.art) {
        if (auto package = Mount(BattleViewPackages::Figure(art)); package && catalog) {
            if (auto skeleton = catalog->Load<SkeletonData>(*package, fmt::format("OssaUnits_{}", art))) {
                // Filed under the ship id although the file is named after the art, so that views
                // can look a ship up without knowing what she wears.
                viewAssets->SkeletonUnits[shipId] = skeleton;
            }
        }
        // Every ship is entered once; one without a cut-in of her own keeps an empty entry.
        const bool ownCutIn = packages.fleet.count(shipId) && BattleViewPackages::HasOwnCutIn(shipId) &&
                              Mount(BattleViewPackages::CutIn(shipId));
        viewAssets->CutIns.insert_or_assign(shipId, ownCutIn ? BattleViewPackages::CutIn(shipId) : std::string());
        if (!packages.fleet.count(shipId)) {
            continue;
        }
        // Each picture is a package of its own that holds a sprite of the same name. A null result
        // leaves the ship out of the map in question, so the maps filled below do not hold null
        // pictures.
        auto picture = [&, art = art](const std::string& file) -> std::shared_ptr<const SpriteAsset> {
            auto package = Mount(BattleViewPackages::Picture(art, file));
            return package && catalog ? catalog->Load<SpriteAsset>(*package, file) : nullptr;
        };
        if (auto face = picture("Face00")) {
            viewAssets->Faces[shipId] = face;
        }
        if (auto image = picture("Chara00")) {
            viewAssets->ShipImages[shipId] = image;
        }
        if (auto broken = picture("Chara01")) {
            viewAssets->ShipBrokenImages[shipId] = broken;
        }
    }
    // A sunk ship holds the battle only for a cut-in that the HUD can make.
    std::erase_if(session->Assets.BrokenCutInShips, [&](int shipId) {
        auto picture = viewAssets->ShipBrokenImages.find(shipId);
        return !viewAssets->HasCore("BrokenCutIn") || picture == viewAssets->ShipBrokenImages.end() || !picture->second;
    });
    viewAssets->SerifDict = LoadLines();
    for (auto& [name, skeleton] : viewAssets->AircraftSkeleton) {
        auto package = Mount(BattleViewAssets::AircraftPath(name));
        // Replaces the placeholder that Load entered. On failure the name stays with a null
        // skeleton, which the context's look-up returns as it is.
        skeleton = package && catalog ? catalog->Load<SkeletonData>(*package, name) : nullptr;
        if (!skeleton) {
            Log::Error("[BattleScreen] the aircraft skeleton {} cannot be read", name);
        }
    }
    for (const std::string& video : packages.Clips()) {
        if (auto package = Mount(Define::VideoPath(video)); package && catalog) {
            viewAssets->Videos[video] = catalog->Load<VideoClip>(*package, video);
        }
    }
    // The HP bars' badges, by the ship types' short names, on the effect sheet with the rest of a bar.
    const std::pair<const char*, ShipType> types[] = {{"DD", ShipType::DD}, {"CL", ShipType::CL}, {"CA", ShipType::CA},
                                                      {"BC", ShipType::BC}, {"BB", ShipType::BB}, {"CV", ShipType::CV}};
    for (const char* shared : BattleViewPackages::Shared) {
        // All the shared packages are mounted, also those that need no further step here.
        auto package = Mount(shared);
        if (package && catalog && std::string(shared) == "Battle/Effect") {
            for (const auto& [name, type] : types) {
                // The sprite's path is the package name plus the short name, as in
                // "Battle/Effect/DD". A type without an icon gets no entry.
                if (auto icon = catalog->FindSprite(std::string(shared) + "/" + name)) {
                    viewAssets->ShipTypeIcons[type] = icon;
                }
            }
        }
        // Reading the cut-ins' animator graphs puts them on their shelf, where the cut-in templates find them by name.
        if (package && catalog && std::string(shared) == "Battle/CutIn") {
            for (const std::string& entry : package->Entries()) {
                if (AssetNames::Extension(entry) == ".animator") {
                    catalog->Load<AnimatorGraph>(*package, AssetNames::Stem(entry));
                }
            }
        }
    }
}

void BattleScreen::PlayEntrance() {
    GameManagerInstance& manager = session->Manager;
    Sequence entrance = Tweens::NewSequence(GetWorld());
    for (PlayerLogic* ship : manager.PlayerCache) {
        if (UnitVisual* view = UnitVisual::Get(ship)) {
            // Join plays the ships' entrances side by side, so the sequence lasts as long as the
            // longest of them. A ship without a view is left out.
            entrance.Join(view->DoSpawnAnim(false));
        }
    }
    Ref<BattleScreen> self(this);
    // The callback does not start the battle by itself: if the rules are not set yet it only
    // leaves entranceOver behind for SetRules to find.
    entrance.OnComplete([self] {
        if (!self || !self->session) {
            return;
        }
        self->entranceOver = true;
        if (self->openingStep == OpeningStep::Done) {
            self->AfterEntrance();
        }
    });
    entrance.SetOwner(*this);
    // The pause popup holds the entrance as it holds the battle.
    TweenPauseSync::LsSync(entrance);
}

void BattleScreen::AfterEntrance() {
    GameManagerInstance& manager = session->Manager;
    Ref<BattleScreen> self(this);
    // A surprise attack plays its animation first, and its signal starts the battle; any other
    // battle starts straight away.
    if (!manager.GameData->SurpriseAttack) {
        StartBattle();
        return;
    }
    if (UIManagerInstance* hud = UIManager::Instance()) {
        hud->PlaySurpriseAttackAnim().Subscribe([self](Signal) {
            if (self && self->session) {
                self->StartBattle();
            }
        });
    }
}

void BattleScreen::StartBattle() {
    session->Manager.BattleStart();
    // The statistics panel counts from the moment the fleet is registered.
    if (DamageStats* stats = UIManager::DamageStats()) {
        stats->Init();
    }
}

void BattleScreen::OnFinish(int value) {
    auto result = static_cast<GameResult>(value);
    BattleSetup& setup = BattleSetup::Next();
    GameManagerInstance& manager = session->Manager;
    // The result is shown while it goes to the server; what follows waits for both. The upload never fails: a
    // call that ends without this battle's reply only leaves `replied` false.
    auto replied = std::make_shared<bool>(false);
    // The tasks in this queue are the result display and, where there is one, the upload. The
    // subscriber below runs when the queue signals its end.
    J::TaskQueue ending;
    ending.AddObservable(UIManager::ShowResult(result));
    // Tutorial and dummy battles send nothing. For them `replied` stays false, and onLeave gets
    // that value.
    if (setup.upload && !manager.IsTutorial && !manager.GameData->IsDummy) {
        ending.AddObservable(setup.upload(manager, result).Do([replied](bool applied) { *replied = applied; }));
    }
    Ref<BattleScreen> self(this);
    ending.ToObservable(nullptr, {}, 8)
        .Subscribe([self, result, replied, tutorial = manager.IsTutorial](Signal) {
            BattleSetup& next = BattleSetup::Next();
            // The tutorial's hidden panel leaves the player's setting as it was.
            if (UIManagerInstance* hud = UIManager::Instance(); hud && !tutorial) {
                // Written back to the shared setup so that the next battle opens with the same
                // choices: OpenBattle passes autoPlay to the HUD and shows the statistics panel
                // according to battleLog.
                next.autoPlay = hud->AutoPlayMode.Value();
                next.battleLog = hud->DamageStatsCanvas && hud->DamageStatsCanvas->GetObject().ActiveSelf();
            }
            // Holds the result and the shared flag by value and nothing of the screen, so it can
            // run even when the screen is gone.
            auto leave = [result, replied] {
                if (BattleSetup::Next().onLeave) {
                    BattleSetup::Next().onLeave(result, *replied);
                }
            };
            BattleStage* stage = self ? self->GetObject().GetComponentInChildren<BattleStage>(true) : nullptr;
            Image* black = stage ? stage->UIMask.Get() : nullptr;
            // Without the screen, the stage or the black image there is nothing to fade, and the
            // battle is left at once. Past this test self is certain to be valid, since black was
            // reached through it.
            if (!black) {
                leave();
                return;
            }
            Tweens::Fade(*black, 1, 1.0f).SetOwner(*self).OnComplete(leave);
        })
        .AddTo(Lifetime());
}

void BattleScreen::LeaveUnplayable() {
    // Nothing of the battle can be played: the player is told and goes back where the battle came from, the home
    // port for a two-player battle, which leaves its room, and for the tutorial's, which has no map. A tutorial
    // request not taken by a battle is spent all the same.
    GameManager::UseTutorial = false;
    // Copies both flags, because the popup may be answered when this screen no longer exists.
    auto leave = [room = multiPlayer, tutorial = tutorial] {
        if (!tutorial) {
            SortieBattle::GoBack(room);
        } else if (SceneManager* scenes = SceneManager::instance()) {
            scenes->ChangeScreen(ScreenDefine::eScreenId::Port, false, false);
        }
    };
    if (ErrorPresenter* presenter = ErrorPresenter::Current()) {
        presenter->ShowErrorPopupWithAction(TextLookup::Get("error0001"), TextLookup::Get("error0002"), leave);
    } else {
        // With no popup to show, the player is taken away at once instead of being kept on a
        // battle that cannot start.
        leave();
    }
}

void BattleScreen::FixedUpdate() {
    // There is no session before Load has made one or after OnDestroy, and then the clock is left
    // alone.
    if (session) {
        session->Clock.FixedStep(static_cast<float>(GetWorld().time.fixedDeltaTime));
    }
}

void BattleScreen::Update() {
    if (!session) {
        return;
    }
    // Inside the scene the scene manager hands the back key to the screen.
    if (standalone && Keyboard::Instance().WasPressed(Key::Escape)) {
        UIManager::TogglePopup();
    }
    // At most one opening step runs per Update, because carrying one out records the current frame
    // again. The clock is told of the rendered frame afterwards, so it already sees what the step
    // set up.
    if (openingStep != OpeningStep::Done && GetWorld().time.frameCount > openingFrame) {
        if (openingStep == OpeningStep::Fleet) {
            BringFleet();
        } else if (openingStep == OpeningStep::Rules) {
            SetRules();
        }
    }
    session->Clock.RenderedFrame();
}

void BattleScreen::LateUpdate() {
    if (session) {
        session->Clock.LateRenderedFrame();
    }
}

void BattleScreen::OnDestroy() {
    // What the battle's views share lasts no longer than the battle.
    UnitTapSender::ResetShared();
    CutIn::Reset();
    BattleViewContext::Reset();
    // The session goes before the view assets that its views were made from, and before the master
    // tables are withdrawn below.
    session.reset();
    viewAssets.reset();
    AssetCatalog* catalog = J::LoaderServices::Catalog();
    // Holds only what Mount put into the catalog for this screen. Packages that came with the
    // scene are not listed here and are disposed of by the scene.
    for (const auto& package : mounted) {
        if (catalog) {
            catalog->Unmount(package->Name());
        }
    }
    mounted.clear();
    BattleMaster::Use(nullptr);
    // Another screen may have begun in the meantime, and its registration has to survive the end
    // of this one.
    if (live == this) {
        live = nullptr;
    }
}

} // namespace zorvan
