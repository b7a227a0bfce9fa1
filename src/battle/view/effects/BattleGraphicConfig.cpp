/*
 * Applies the player's graphics choices for the length of a battle and undoes the device changes
 * afterwards. Start keeps the screen awake at once but waits for the final init phase before Apply
 * reads the settings. Each device value is saved in an optional just before it is changed, and
 * Restore writes back those that are filled. Sleep is given back as soon as the battle finishes,
 * the rest when the component is destroyed.
 */
#include "battle/view/effects/BattleGraphicConfig.h"

#include "battle/units/GameManager.h"
#include "core/Rx.h"
#include "data/state/PersistentDataManager.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/InitPhase.h"
#include "shell/KerzoRoot.h"

#include <cmath>

namespace zorvan {
namespace {

// Plain in-memory values behind the default GraphicsDevice, so that what a setter stores the
// matching getter returns.
struct Kept {
    int sleep = 0;
    glm::ivec2 resolution{1920, 1080};
    int tier = 1;
};

Kept& Stored() {
    static Kept kept;
    return kept;
}

} // namespace

GraphicsDevice& GraphicsDevice::Current() {
    // The functions are matched to GraphicsDevice's fields by position, so this list must keep the
    // order of the declaration: getter, then setter, for sleep, resolution and tier.
    static GraphicsDevice device{
        [] { return Stored().sleep; },      [](int value) { Stored().sleep = value; },
        [] { return Stored().resolution; }, [](glm::ivec2 value) { Stored().resolution = value; },
        [] { return Stored().tier; },       [](int value) { Stored().tier = value; },
    };
    return device;
}

void BattleGraphicConfig::Start() {
    GameManagerInstance* battle = GameManager::Instance();
    // A dummy battle leaves before anything is saved, so the later Restore finds nothing to put
    // back.
    if (battle && battle->GameData && battle->GameData->IsDummy) {
        return;
    }
    GraphicsDevice& device = GraphicsDevice::Current();
    sleepTimeout = device.sleepTimeout();
    device.setSleepTimeout(-1);
    // The subscriptions below may fire late, so they hold a Ref and test it instead of capturing a
    // bare this.
    Ref<BattleGraphicConfig> self(this);
    if (battle) {
        battle->ObserveFinish
            .Subscribe([self](const Signal&) {
                if (self) {
                    self->RestoreSleep();
                }
            })
            .AddTo(watches);
    }
    if (!KerzoRoot::instance()) {
        return;
    }
    // The settings are looked up when the wait ends, not when it is set up, so the values applied
    // are the ones current at that moment.
    Rx::WaitUntil([] { return InitPhase::IsFinal(); })
        .Subscribe([self](const Signal&) {
            PersistentDataManager* data = PersistentDataManager::instance();
            if (self && data && data->playerSettingPersistentData) {
                self->Apply(*data->playerSettingPersistentData);
            }
        })
        .AddTo(watches);
}

void BattleGraphicConfig::Apply(const PlayerSettingPersistentData& settings) {
    using Mode = PlayerSettingPersistentData::eScreenResolutionMode;
    GraphicsDevice& device = GraphicsDevice::Current();
    // Resolution: the height comes down to the chosen lines, the width keeps the screen's shape.
    int target = settings.screenResolutionMode == Mode::Low    ? 720
                 : settings.screenResolutionMode == Mode::High ? 1080
                                                               : 0;
    glm::ivec2 screen = device.resolution();
    // A screen of 2340 by 1080 with target 720 becomes 1560 by 720, since 720 * 2340 / 1080 =
    // 1560. A screen with fewer lines than the target is never scaled up, and a target of 0 leaves
    // the size alone.
    if (target > 0 && screen.y >= target) {
        resolution = screen;
        device.setResolution({static_cast<int>(std::lround(double(target) * screen.x / screen.y)), target});
    }
    frameRate = GetWorld().time.targetFrameRate;
    GetWorld().time.targetFrameRate = settings.battleHighFps ? 60 : 30;
    if (auto* camera = GetObject().GetComponent<Camera>()) {
        if (!hasProfile || (!settings.battleBloom && !settings.battleColorGrading)) {
            camera->post = PostEffects();
        } else {
            // Works on a copy so that effects other than bloom and colour grading keep their
            // present values; these two are rebuilt from the component's fields.
            PostEffects effects = camera->post;
            effects.bloom.reset();
            effects.colorGrading.reset();
            if (settings.battleBloom) {
                Bloom bloom;
                bloom.threshold = bloomThreshold;
                bloom.intensity = bloomIntensity;
                effects.bloom = bloom;
            }
            if (settings.battleColorGrading) {
                ColorGrading grading;
                grading.exposure = exposure;
                grading.contrast = contrast;
                grading.saturation = saturation;
                effects.colorGrading = grading;
            }
            camera->post = effects;
        }
    }
    if (settings.battleBloom) {
        // The old tier must be read before it is raised, as Restore has no other record of it.
        tier = device.tier();
        device.setTier(2);
    }
}

void BattleGraphicConfig::RestoreSleep() {
    // Runs both at the battle's finish and on destruction; emptying the optional makes the second
    // call do nothing.
    if (sleepTimeout) {
        GraphicsDevice::Current().setSleepTimeout(*sleepTimeout);
        sleepTimeout.reset();
    }
}

void BattleGraphicConfig::Restore() {
    RestoreSleep();
    GraphicsDevice& device = GraphicsDevice::Current();
    if (resolution) {
        device.setResolution(*resolution);
        resolution.reset();
    }
    if (frameRate) {
        GetWorld().time.targetFrameRate = *frameRate;
        frameRate.reset();
    }
    if (tier) {
        device.setTier(*tier);
        tier.reset();
    }
}

void BattleGraphicConfig::OnDestroy() {
    // Ends the pending wait first, so that Apply cannot run after the values have been put back.
    watches.Dispose();
    Restore();
}

void BattleGraphicConfig::Reflect(TypeBuilder<BattleGraphicConfig>& type) {
    type.Field("hasProfile", &BattleGraphicConfig::hasProfile)
        .Field("bloomThreshold", &BattleGraphicConfig::bloomThreshold)
        .Field("bloomIntensity", &BattleGraphicConfig::bloomIntensity)
        .Field("exposure", &BattleGraphicConfig::exposure)
        .Field("contrast", &BattleGraphicConfig::contrast)
        .Field("saturation", &BattleGraphicConfig::saturation);
}

} // namespace zorvan
