#include "battle/flow/scene/BattleScene.h"

#include "battle/flow/BattleSession.h"
#include "battle/flow/scene/BattleSetup.h"
#include "battle/lockstep/LsRand.h"
#include "battle/units/BattleMaster.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/BattleGridView.h"
#include "battle/view/BattleStage.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitTapSender.h"
#include "battle/view/UnitVisual.h"
#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/CutIn.h"
#include "core/Log.h"
#include "engine/animation/Tweens.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetPackage.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/video/VideoClip.h"
#include "framework/loader/LoaderServices.h"
#include "shell/GameTemplates.h"

#include <fmt/format.h>

#include <chrono>
#include <set>

namespace zorvan {

namespace {
BattleScene* live = nullptr;
}

BattleScene::BattleScene() = default;
BattleScene::~BattleScene() = default;

BattleScene* BattleScene::Instance() {
    return live;
}

std::shared_ptr<AssetPackage> BattleScene::Mount(const std::string& name) {
    BattleSetup& setup = BattleSetup::Next();
    AssetCatalog* catalog = J::LoaderServices::Catalog();
    std::shared_ptr<AssetPackage> package = setup.packages ? setup.packages(name) : nullptr;
    if (package && catalog) {
        catalog->Mount(package);
        mounted.push_back(package);
    }
    return package;
}

void BattleScene::Start() {
    live = this;
    if (!Load()) {
        failed = true;
        return;
    }
    PlayEntrance();
}

bool BattleScene::Load() {
    BattleSetup& setup = BattleSetup::Next();
    TemplateLibrary* templates = GameTemplates::Library();
    BattleStage* stage = GetObject().GetComponentInChildren<BattleStage>(true);
    UIManagerInstance* hud = UIManagerInstance::Instance();
    if (!setup.game || !templates || !stage || !hud) {
        Log::Error("[BattleScene] the battle has no input, templates, stage or HUD");
        return false;
    }
    BattleMaster::Use(setup.master);
    viewAssets = std::make_unique<BattleViewAssets>(GetWorld(), *templates);
    // The templates the unit views, the HUD and touch cannot do without.
    static const std::set<std::string> required = {
        "Unit", "SelectMark", "GridMove", "GridAttack", "UnitDragLine", "SkillRangeLine", "SkillRangeLine_Enemy"};
    for (const std::string& missing : viewAssets->LoadTemplates()) {
        if (required.count(missing.substr(missing.rfind('/') + 1))) {
            Log::Error("[BattleScene] the battle's template {} is missing", missing);
            failed = true;
        }
    }
    if (failed) {
        return false;
    }
    LsRand::SetSeed(setup.seed ? *setup.seed
                               : static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    session = std::make_unique<BattleSession>(setup.game);
    PreloadManager preload(session->Assets, setup.source);
    preload.LoadAll(*setup.game);
    if (!session->Assets.BattleConfig) {
        Log::Error("[BattleScene] the stage {} has no scenario", setup.game->ConfigName);
        return false;
    }
    for (const std::string& visual : preload.RequestedVisuals()) {
        viewAssets->AddSkillVisual(visual);
    }
    LoadViewAssets();
    if (BattleGridView* grid = GetObject().GetComponentInChildren<BattleGridView>(true)) {
        grid->Attach(session->Grid);
    }
    stage->SetBackground(setup.game->Background.empty() ? "Battle/Background/Default"
                                                        : "Battle/Background/" + setup.game->Background);
    if (!stage->Background) {
        stage->SetBackground("Battle/Background/Default");
    }
    session->Manager.Views = stage;
    // What the effect views see of the scene.
    BattleViewContext& context = BattleViewContext::Current();
    context.MainCamera = stage->MainCamera;
    context.MainCameraAngle = stage->MainCameraAngle();
    context.BGCamera = stage->BGCamera ? Ref<Object>(&stage->BGCamera->GetObject()) : Ref<Object>();
    context.BGMask = stage->BGMask;
    context.BackgroundRoot = stage->BackgroundRoot;
    context.Background = stage->Background;
    context.CutInRoot = hud->CutInRoot;
    context.EffectRoot = stage->EffectRoot;
    context.Templates = templates;
    context.EffectPool = &viewAssets->PoolOf(std::string());
    context.SelectedUnit = [] { return UIManager::CurrentUnit(); };
    Ref<BattleScene> self(this);
    session->Manager.OnFinish = [self](GameResult result) {
        if (self) {
            self->OnFinish(static_cast<int>(result));
        }
    };
    hud->Init(setup.autoPlay);
    if (hud->DamageStatsCanvas) {
        hud->DamageStatsCanvas->GetObject().SetActive(setup.battleLog);
    }
    GameManagerInstance& manager = session->Manager;
    if (!manager.IsTutorial) {
        manager.AutoPlayer = std::make_unique<AutoPlayer>(*hud);
        manager.AutoPlayer->Init();
    }
    manager.InitPlayerDeck(*manager.GameData);
    GridManager::PlayFadeInAnim();
    manager.InitBattle();
    session->Clock.SetFrameEnd([self] {
        if (self && self->session) {
            self->session->Scenario.Simulate();
        }
    });
    stage->BeginBattle();
    return true;
}

void BattleScene::LoadViewAssets() {
    BattleSetup& setup = BattleSetup::Next();
    AssetCatalog* catalog = J::LoaderServices::Catalog();
    std::set<int> ships;
    for (const auto& unit : setup.game->PlayerDeck) {
        if (unit) {
            ships.insert(unit->ShipId);
        }
    }
    // Summons, new bodies and a boss's parts come with the enemies that bring them.
    std::set<int> bodies = session->Assets.EnemyShipIds;
    bodies.insert(ships.begin(), ships.end());
    for (int shipId : bodies) {
        auto dressed = setup.bodies.find(shipId);
        int art = dressed != setup.bodies.end() ? dressed->second : shipId;
        std::string name = fmt::format("Ship/{0}/OssaUnits_{0}", art);
        if (auto package = Mount(name); package && catalog) {
            if (auto skeleton = catalog->Load<SkeletonData>(*package, fmt::format("OssaUnits_{}", art))) {
                viewAssets->SkeletonUnits[shipId] = skeleton;
            }
        }
        if (!ships.count(shipId)) {
            continue;
        }
        auto picture = [&](const std::string& file) -> std::shared_ptr<const SpriteAsset> {
            auto package = Mount(fmt::format("Ship/{}/{}", art, file));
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
    for (const std::string& video : BattleViewAssets::VideoItems()) {
        if (auto package = Mount("Videos/Battle/" + video); package && catalog) {
            viewAssets->Videos[video] = catalog->Load<VideoClip>(*package, video);
        }
    }
    for (const char* shared : {"Battle/Background/Default", "Battle/Background/Default_Sky",
                               "Battle/Background/Default_Sea", "Battle/Effect", "Battle/CutIn"}) {
        auto package = Mount(shared);
        // The cut-in's animator graph goes on its shelf, where the cut-in templates find it by name.
        if (package && catalog && std::string(shared) == "Battle/CutIn") {
            catalog->Load(*package, "CutIn", typeid(AnyAsset));
        }
    }
}

void BattleScene::PlayEntrance() {
    GameManagerInstance& manager = session->Manager;
    Sequence entrance = Tweens::NewSequence(GetWorld());
    for (PlayerLogic* ship : manager.PlayerCache) {
        if (UnitVisual* view = UnitVisual::Get(ship)) {
            entrance.Join(view->DoSpawnAnim(false));
        }
    }
    Ref<BattleScene> self(this);
    entrance.OnComplete([self] {
        if (!self || !self->session) {
            return;
        }
        GameManagerInstance& manager = self->session->Manager;
        if (!manager.GameData->SurpriseAttack) {
            manager.BattleStart();
            self->started = true;
            return;
        }
        if (UIManagerInstance* hud = UIManager::Instance()) {
            hud->PlaySurpriseAttackAnim().Subscribe([self](Signal) {
                if (self && self->session) {
                    self->session->Manager.BattleStart();
                    self->started = true;
                }
            });
        }
    });
    entrance.SetOwner(*this);
}

void BattleScene::OnFinish(int value) {
    auto result = static_cast<GameResult>(value);
    Ref<BattleScene> self(this);
    UIManager::ShowResult(result).Subscribe([self, result](Signal) {
        BattleSetup& setup = BattleSetup::Next();
        if (UIManagerInstance* hud = UIManager::Instance()) {
            setup.autoPlay = hud->AutoPlayMode.Value();
            setup.battleLog = hud->DamageStatsCanvas && hud->DamageStatsCanvas->GetObject().ActiveSelf();
        }
        if (setup.onLeave) {
            setup.onLeave(result);
        }
    });
}

void BattleScene::FixedUpdate() {
    if (session) {
        session->Clock.FixedStep(static_cast<float>(GetWorld().time.fixedDeltaTime));
    }
}

void BattleScene::Update() {
    if (!session) {
        return;
    }
    if (Keyboard::Instance().WasPressed(Key::Escape)) {
        UIManager::TogglePopup();
    }
    session->Clock.RenderedFrame();
}

void BattleScene::LateUpdate() {
    if (session) {
        session->Clock.LateRenderedFrame();
    }
}

void BattleScene::OnDestroy() {
    // What the battle's views share lasts no longer than the battle.
    UnitTapSender::ResetShared();
    CutIn::Reset();
    BattleViewContext::Reset();
    session.reset();
    viewAssets.reset();
    AssetCatalog* catalog = J::LoaderServices::Catalog();
    for (const auto& package : mounted) {
        if (catalog) {
            catalog->Unmount(package->Name());
        }
    }
    mounted.clear();
    BattleMaster::Use(nullptr);
    if (live == this) {
        live = nullptr;
    }
}

} // namespace zorvan
