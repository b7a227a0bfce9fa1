/*
 * Sounds a cue through `UISound::Play` when a bound event calls it. The casts in `Reflect` pick
 * the overload, and each overload gets its own name there.
 */
#include "ui/widgets/PlayToggleSE.h"

#include "ui/widgets/UISound.h"

namespace zorvan {

void PlayToggleSE::Reflect(TypeBuilder<PlayToggleSE>& type) {
    type.Method("PlaySE", static_cast<void (PlayToggleSE::*)(bool)>(&PlayToggleSE::PlaySE))
        .Method("PlaySEId", static_cast<void (PlayToggleSE::*)(SoundDefine::eSE)>(&PlayToggleSE::PlaySE));
}

void PlayToggleSE::PlaySE(bool) {
    UISound::Play(SoundDefine::eSE::ClickOK);
}

void PlayToggleSE::PlaySE(SoundDefine::eSE se) {
    UISound::Play(se);
}

} // namespace zorvan
