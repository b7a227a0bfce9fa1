/*
 * Runs a sample battle and turns what its units report into pictures, numbers and sounds. Setup
 * loads the fleet, builds the session, names the stage as the battle's view interface and starts
 * it; from then on the battle asks for views through CreateUnitVisual and PlayDeath. A StandInUnit
 * follows its unit's logical position, while subscriptions on the unit's subjects spawn shells,
 * torpedoes, aircraft and numbers. The engine's FixedUpdate, Update and LateUpdate drive the
 * session's clock and do nothing until Setup has built a session.
 */
#include "EffectsStage.h"

#include "battle/flow/BattleSession.h"
#include "battle/flow/PreloadManager.h"
#include "battle/lockstep/LsRand.h"
#include "battle/sample/SampleMaster.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/BattleTypeRegistry.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/DamageType.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/effects/AircraftGroupVisual.h"
#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/BattleVoiceManager.h"
#include "battle/view/effects/BulletVisual.h"
#include "battle/view/effects/CameraShake.h"
#include "battle/view/effects/DamageText.h"
#include "battle/view/effects/EffectPool.h"
#include "battle/view/effects/FlagshipHp.h"
#include "battle/view/effects/HpBar.h"
#include "battle/view/effects/TorpedoVisual.h"
#include "battle/view/effects/ViewMath.h"
#include "core/Log.h"
#include "engine/animation/Smoothing.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <cmath>

namespace zorvan {
namespace {

// Any id not listed gets the citadel picture, so the result is never null; that includes the id 0
// that PictureOf uses for a unit without Status.
const char* EnemyPicture(int shipId) {
    switch (shipId) {
    case 9001:
        return "Enemy/raider";
    case 9002:
        return "Enemy/stalker";
    case 9003:
        return "Enemy/warden";
    case 9004:
        return "Enemy/hive";
    case 9005:
        return "Enemy/bastion";
    case 9101:
        return "Enemy/boss-leviathan";
    case 9102:
        return "Enemy/boss-monarch";
    default:
        return "Enemy/boss-citadel";
    }
}

// A bullet that is neither small nor medium counts as large, so a new bullet type gets the large
// sound until it has a case of its own.
eBattleSEType FireSound(DamageType type) {
    if (DamageTypeClass::IsBullet(type)) {
        if (type == DamageType::SmallAP || type == DamageType::SmallHE) {
            return eBattleSEType::FireSmall;
        }
        if (type == DamageType::MediumAP || type == DamageType::MediumHE) {
            return eBattleSEType::FireMedium;
        }
        return eBattleSEType::FireLarge;
    }
    return eBattleSEType::EnemySkill;
}

// Without a voice manager the effect is silent, so callers need no check of their own.
void PlaySE(eBattleSEType type) {
    if (BattleVoiceManager* voices = BattleVoiceManager::Instance()) {
        voices->PlaySE(type);
    }
}

} // namespace

// Must run before the anchors are used, because DamageAnchor and HpAnchor dereference the pointers
// set here. The logic is held by plain pointer and has to outlive this view, since Update and
// OnDestroy read it.
void StandInUnit::Bind(UnitLogic& logic, std::shared_ptr<const SpriteAsset> picture, float cameraAngle) {
    unit = &logic;
    Object& self = GetObject();
    // Starting on the unit's own position keeps the first Update from gliding the figure in from
    // the origin.
    self.transform.SetPosition(ToVec3(logic.Pos()));
    Object& body = self.CreateChild("Body");
    // The tilt goes on the body child alone; the two anchors hang from the untilted parent, so
    // their offsets stay straight up.
    body.transform.SetLocalEulerAngles({cameraAngle, 0, 0});
    figure = &body.AddComponent<SpriteRenderer>();
    figure->sprite = std::move(picture);
    // Both anchors scale with this size: a boss has them at 0.8 and 1.7 above its origin, other
    // units at 0.46 and about 0.98.
    float size = logic.IsBoss() ? 2.0f : 1.15f;
    figure->size = {size, size};
    figure->pivot = {0.5f, 0.12f};
    figure->sortingOrder = 10;
    damage = &self.CreateChild("Damage");
    damage->transform.SetLocalPosition({0, size * 0.4f, 0});
    hp = &self.CreateChild("Hp");
    hp->transform.SetLocalPosition({0, size * 0.85f, 0});
}

// The offset points to the right for the player's side and to the left for the enemy's, so at x =
// 2 the shot starts at 2.35 or 1.65. An unbound view counts as the enemy's side.
glm::vec3 StandInUnit::Muzzle() const {
    float side = unit && unit->Side() == UnitSide::Player ? 1.0f : -1.0f;
    return GetObject().transform.Position() + glm::vec3(0.35f * side, 0.45f, 0);
}

// Keeps one gate per pair of effect and damage type, holding the time at which it opens again.
// With an interval of 0.2, a request granted at 5.0 blocks the same pair until 5.2, and a request
// at exactly 5.2 passes. Asking with setInterval false tests the gate without closing it.
bool StandInUnit::CanPlayVFX(UnitVFX vfx, DamageType type, bool setInterval) {
    auto key = std::make_pair(static_cast<int>(vfx), static_cast<int>(type));
    FixedPoint now = LsManager::FrameTime();
    auto found = gates.find(key);
    bool open = found == gates.end() || found->second <= now;
    if (open && setInterval) {
        gates[key] = now + UnitVFXClass::Interval(vfx);
    }
    return open;
}

// Sets a flag that nothing here clears; the fade itself happens in Update, which also stops
// following the unit from then on.
void StandInUnit::Sink() {
    sinking = true;
}

void StandInUnit::Update() {
    if (!unit) {
        return;
    }
    float dt = float(GetWorld().time.deltaTime);
    Transform& transform = GetObject().transform;
    if (!sinking) {
        // The logical position changes in battle steps while frames come at their own rate, so the
        // figure is smoothed over about one battle step. The velocity member carries the motion
        // from frame to frame.
        transform.SetPosition(
            SmoothDamp(transform.Position(), ToVec3(unit->Pos()), velocity, LsManager::FloatDeltaTime, dt));
        return;
    }
    // The sinking time stands still while the battle is paused, but runs on when there is no
    // battle manager.
    if (!(LsManager::Instance() && LsManager::Paused())) {
        sunk += dt;
    }
    if (figure) {
        // Sinking takes 1.5 seconds: after 0.75 the figure is half transparent and 0.2 lower. The
        // clamps hold the end state because sunk keeps growing. Moving the figure and not the unit
        // leaves the anchors in place for numbers still to come.
        figure->color = Color{1, 1, 1, std::max(0.0f, 1.0f - sunk / 1.5f)};
        figure->GetObject().transform.SetLocalPosition({0, -0.4f * std::min(sunk / 1.5f, 1.0f), 0});
    }
}

// The link table refers to this view, so the entry has to go when the view does. A view that was
// never bound has no unit to look up.
void StandInUnit::OnDestroy() {
    if (unit) {
        UnitVisualLinks::Remove(unit->UnitId, *this);
    }
}

// Constructor and destructor are defined here because the header only declares BattleSession and
// PreloadManager, and unique_ptr needs the complete types to delete them.
EffectsStage::EffectsStage() = default;
EffectsStage::~EffectsStage() = default;

bool EffectsStage::Setup(const ContentFolder& content, const std::string& stage, int seed, SpriteSource& source) {
    sprites = &source;
    RegisterBattleTypes();
    BattleMaster::Use(&SampleMaster::Rows());
    std::optional<std::string> text = content.Read("Battle/Dummy/Default");
    if (!text) {
        Log::Error("The sample fleet Battle/Dummy/Default is missing.");
        return false;
    }
    std::vector<Diagnostic> diagnostics;
    auto game = ReadDataAssetAs<GameData>(*text, "Battle/Dummy/Default", diagnostics);
    // Diagnostics are logged as errors even when the fleet could still be read, and main returns 1
    // if the error count is not zero.
    for (const Diagnostic& diagnostic : diagnostics) {
        Log::Error("{}", diagnostic.Text());
    }
    if (!game) {
        return false;
    }
    game->ConfigName = stage;
    game->IsDummy = true;
    // Seeding comes before the session is built, so whatever it draws from the random source
    // already follows the given seed.
    LsRand::SetSeed(seed);
    session = std::make_unique<BattleSession>(game);
    // The views must be in place before Start, because the battle creates its unit visuals through
    // this pointer.
    session->Manager.Views = this;
    preload = std::make_unique<PreloadManager>(session->Assets,
                                               [&content](const std::string& path) { return content.Read(path); });
    preload->LoadAll(*game);
    if (!session->Assets.BattleConfig) {
        return false;
    }
    // Found before Start because CreateUnitVisual spawns bars under it and copies the reference
    // into its number callbacks.
    hud = Ref<Object>(GetObject().FindDescendant("Hud"));
    if (CameraShake* shake = CameraShake::Current()) {
        shake->Init();
    }
    session->Start();
    if (auto* flagship = GetObject().GetComponentInChildren<FlagshipHp>()) {
        flagship->Init();
    }
    return true;
}

bool EffectsStage::Finished() const {
    return session && session->Finished();
}

// Tries the unit's own picture, then a borrowed ship, then the glow. The result can still be null
// when the source has none of them.
std::shared_ptr<const SpriteAsset> EffectsStage::PictureOf(const UnitLogic& unit) const {
    int shipId = unit.Status ? unit.Status->ShipId : 0;
    std::string name = unit.Side() == UnitSide::Player ? fmt::format("Ship/{}/Battle", shipId) : EnemyPicture(shipId);
    if (auto picture = sprites->FindSprite(name)) {
        return picture;
    }
    // Sample ships without art of their own borrow a drawn one.
    static const int drawn[] = {11, 12, 121, 122, 165, 1};
    // Starting at the unit id gives neighbouring units different pictures: id 8 begins at 8 % 6 =
    // 2, ship 121, and then wraps through the other five until one is found.
    for (size_t i = 0; i < std::size(drawn); ++i) {
        int id = drawn[(unit.UnitId + i) % std::size(drawn)];
        if (auto picture = sprites->FindSprite(fmt::format("Ship/{}/Battle", id))) {
            return picture;
        }
    }
    return sprites->FindSprite("Battle/Effect/glow");
}

void EffectsStage::CreateUnitVisual(UnitLogic& unit, bool isFriend) {
    BattleViewContext& context = BattleViewContext::Current();
    Object& object = GetWorld().CreateObject(fmt::format("Unit{}", unit.UnitId), context.EffectRoot.Get());
    auto& view = object.AddComponent<StandInUnit>();
    view.Bind(unit, PictureOf(unit), context.MainCameraAngle);
    // Linked after Bind, so whoever finds the view through the table gets valid anchors.
    UnitVisualLinks::Add(unit.UnitId, view);
    if (Object* bar = EffectPool::SpawnCore("HpBar", hud.Get())) {
        if (auto* hpBar = bar->GetComponent<HpBar>()) {
            hpBar->Init(view, isFriend);
        }
    }
    // The subscriptions are kept by the stage and not by the view, so a callback may run after the
    // view is gone. The Ref lets it notice that, where a plain pointer would not.
    Ref<StandInUnit> shooter(&view);
    Ref<Object> numbers = hud;
    unit.BulletSubject
        .Subscribe([shooter](const BulletInfoPtr& bullet) {
            if (!shooter || !bullet) {
                return;
            }
            BulletVisual::ShotPoints points = BulletVisual::DefaultPoints(*bullet);
            if (!bullet->IsCollider()) {
                points.source = shooter->Muzzle();
            }
            BulletVisual::CreateVisual(bullet, points);
            // Each bullet gets its shell above, but flash and sound pass the gate: several bullets
            // of one type fired together make one flash and one sound.
            if (shooter->CanPlayVFX(UnitVFX::OpenFire, bullet->DamageType, true)) {
                EffectPool::Spawn(GetOpenFireEffect(bullet.get()), points.source);
                PlaySE(FireSound(bullet->DamageType));
            }
        })
        .AddTo(watches);
    unit.TorpedoSubject
        .Subscribe([](const std::shared_ptr<TorpedoLogic>& torpedo) {
            TorpedoVisual::Create(torpedo);
            PlaySE(eBattleSEType::TorpedoLaunch);
        })
        .AddTo(watches);
    UnitLogic* logic = &unit;
    unit.AircraftSubject
        .Subscribe([shooter, logic](const std::shared_ptr<AircraftLogic>& aircraft) {
            AircraftGroupVisual::Create(aircraft, shooter.Get(), logic);
            PlaySE(eBattleSEType::AircraftTakeOff);
        })
        .AddTo(watches);
    unit.TakeDamageSubject
        .Subscribe([shooter, numbers](const DamageInfoPtr& info) {
            // The number waits for the AfterDamage callback and is filled from the record passed
            // to it. Damage over time, misses and hits without damage show no number.
            info->AttackInfo->AfterDamage([shooter, numbers](const DamageInfoPtr& done) {
                if (!shooter || done->IsDot() || !done->IsHit() || done->Damage <= 0) {
                    return;
                }
                if (Object* number = EffectPool::SpawnCore("DamageText", numbers.Get())) {
                    number->GetComponent<DamageText>()->InitDamage(*done, shooter->DamageAnchor().transform.Position());
                }
            });
        })
        .AddTo(watches);
    unit.HealSubject
        .Subscribe([shooter, numbers, logic](const HealInfoPtr& heal) {
            if (!shooter || heal->HealedValue() <= FixedPoint::Zero) {
                return;
            }
            if (Object* number = EffectPool::SpawnCore("DamageText", numbers.Get())) {
                // Rounding up keeps a small heal from showing as 0: 0.3 reads 1 and 12.1 reads 13.
                number->GetComponent<DamageText>()->InitHeal(heal->HealedValue().CeilToInt(),
                                                             shooter->HpAnchor().transform.Position(), logic->Side());
            }
        })
        .AddTo(watches);
}

void EffectsStage::PlayDeath(UnitLogic& unit, const DamageInfoPtr&) {
    if (auto* view = dynamic_cast<StandInUnit*>(UnitVisualLinks::Get(&unit))) {
        view->Sink();
        EffectPool::Spawn(unit.IsBoss() ? "DeathBoom" : "DeathBoom_Short", view->DamageAnchor().transform.Position());
    }
    if (CameraShake* shake = CameraShake::Current()) {
        shake->Shake(ShakeLevel::Medium);
    }
}

void EffectsStage::FixedUpdate() {
    if (session) {
        session->Clock.FixedStep(float(GetWorld().time.fixedDeltaTime));
    }
}

void EffectsStage::Update() {
    if (session) {
        session->Clock.RenderedFrame();
    }
}

void EffectsStage::LateUpdate() {
    if (session) {
        session->Clock.LateRenderedFrame();
    }
}

} // namespace zorvan
