/*
 * Announces a cue to the listeners first and then plays it, so they hear it even when no audio
 * manager exists.
 */
#include "ui/widgets/UISound.h"

#include "framework/AudioManager.h"

namespace zorvan::UISound {

Delegate<SoundDefine::eSE>& Played() {
    static Delegate<SoundDefine::eSE> played;
    return played;
}

void Play(SoundDefine::eSE se) {
    Played().Invoke(se);
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

} // namespace zorvan::UISound
