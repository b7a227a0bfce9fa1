/*
 * Plays the splash clip, waits a fixed time, fades the picture and loads the game scene. The wait
 * does not depend on the clip: with the default values the scene is requested about 2 + 0.25 =
 * 2.25 s after Start, even with no player.
 */
#include "shell/SplashScene.h"

#include "core/Rx.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/World.h"

#include <chrono>

namespace zorvan {

void SplashScene::Reflect(TypeBuilder<SplashScene>& type) {
    type.Field("player", &SplashScene::player)
        .Field("image", &SplashScene::image)
        .Field("fadeDuration", &SplashScene::fadeDuration);
}

void SplashScene::Start() {
    if (VideoPlayer* video = player.Get()) {
        video->Play();
    }
    Ref<SplashScene> self(this);
    Rx::Timer(std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<double>(holdSeconds)))
        .Subscribe([self](int64_t) {
            if (!self) {
                return;
            }
            // Tests self again because it may run only after the fade, when the splash could be
            // gone.
            auto next = [self] {
                if (self) {
                    self->GetWorld().LoadScene("_game");
                }
            };
            Image* picture = self->image.Get();
            // With no picture there is no fade to wait for, so the scene loads at once.
            if (!picture) {
                next();
                return;
            }
            Tweens::Fade(*picture, 0, self->fadeDuration).OnComplete(next);
        })
        .AddTo(Lifetime());
}

} // namespace zorvan
