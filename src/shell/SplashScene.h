#pragma once

#include "engine/canvas/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/video/VideoPlayer.h"

namespace zorvan {

/// The splash: the clip plays, and after 2 s its picture fades out and the game scene loads.
class SplashScene : public Component {
public:
    Ref<VideoPlayer> player;
    Ref<Image> image;
    /// Seconds.
    float fadeDuration = 0.25f;

    /// Seconds from the start to the fade.
    static constexpr double holdSeconds = 2.0;

    static void Reflect(TypeBuilder<SplashScene>& type);

protected:
    void Start() override;
};

} // namespace zorvan
