#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>

namespace zorvan {

class Animator;

/// The crosshair that closes in on a point when it appears and when it is tapped. Input stays blocked from `Play`
/// until the animation's end event calls `OnFinish`; a crosshair hidden half way (its screen left) frees it too.
class CrosshairPlayer : public Component {
public:
    Ref<Animator> animator;
    std::function<void()> onFinish;

    void Play();
    /// The animation's end event.
    void OnFinish();

    /// Plays still owed an `OnFinish`.
    int Pending() const { return pending; }

    static void Reflect(TypeBuilder<CrosshairPlayer>& type);

protected:
    void OnDisable() override;

private:
    int pending = 0;
};

} // namespace zorvan
