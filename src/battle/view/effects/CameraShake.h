#pragma once

#include "core/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace zorvan {

ZORVAN_ENUM(ShakeLevel, int32_t, Weak = 0, Medium = 1, Strong = 2);

/// One strength of shake: how long, how far on each axis and how many times.
struct ShakeParam {
    float Duration = 0.3f;
    glm::vec3 Strength{0.1f, 0.1f, 0};
    int Vibrato = 10;

    static void Reflect(TypeBuilder<ShakeParam>& type);
};

/// Shakes the background camera at one of three strengths; a weaker shake never cuts a stronger one short, and the
/// camera always comes back to where it rests.
class CameraShake : public Component {
public:
    /// One record per level, by `ShakeLevel`.
    std::vector<ShakeParam> shakeParams;

    /// Takes the background camera's present place as its resting place.
    void Init();
    void Shake(ShakeLevel level);
    void ShakeWeak() { Shake(ShakeLevel::Weak); }
    void ShakeMedium() { Shake(ShakeLevel::Medium); }
    void ShakeStrong() { Shake(ShakeLevel::Strong); }

    std::optional<ShakeLevel> CurrentLevel() const { return currentLevel; }
    glm::vec3 InitPos{0};

    /// The HUD's shaker while a battle runs, or null.
    static CameraShake* Current();

    static void Reflect(TypeBuilder<CameraShake>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<ShakeLevel> currentLevel;
};

} // namespace zorvan
