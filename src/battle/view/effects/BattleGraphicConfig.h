#pragma once

#include "core/CompositeDisposable.h"
#include "engine/render/PostEffects.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>

namespace zorvan {

class Camera;
class PlayerSettingPersistentData;

/// What the battle's graphics settings change on the device. The application fills in what its platform offers;
/// without that, the values are kept here so that a battle still sets and restores them in order.
struct GraphicsDevice {
    /// Seconds before the screen sleeps; -1 never.
    std::function<int()> sleepTimeout;
    std::function<void(int)> setSleepTimeout;
    /// The rendering resolution in pixels.
    std::function<glm::ivec2()> resolution;
    std::function<void(glm::ivec2)> setResolution;
    /// 0, 1 or 2, the highest.
    std::function<int()> tier;
    std::function<void(int)> setTier;

    static GraphicsDevice& Current();
};

/// On the battle camera: applies the player's battle graphics settings while the battle scene is shown and puts
/// everything back when it ends: the screen stays awake, the resolution comes down to 720 or 1080 lines, the frame
/// rate is 30 or 60, bloom and colour grading are on as chosen, and bloom raises the graphics tier.
class BattleGraphicConfig : public Component {
public:
    /// The camera's post-processing as the battle scene designs it; the settings pick from it.
    bool hasProfile = true;
    float bloomThreshold = 0.8f;
    float bloomIntensity = 0.8f;
    float exposure = 0.05f;
    float contrast = 0.12f;
    float saturation = 0.15f;

    /// The settings applied now, in their order; for the start routine and tests.
    void Apply(const PlayerSettingPersistentData& settings);

    static void Reflect(TypeBuilder<BattleGraphicConfig>& type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Restore();
    void RestoreSleep();

    std::optional<int> sleepTimeout;
    std::optional<glm::ivec2> resolution;
    std::optional<int> frameRate;
    std::optional<int> tier;
    CompositeDisposable watches;
};

} // namespace zorvan
