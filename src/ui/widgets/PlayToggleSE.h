#pragma once

#include "engine/scene/Reflection.h"
#include "framework/SoundDefine.h"

namespace zorvan {

/// A sound for toggle events bound in templates: `PlaySE(true)` sounds `ClickOK` whatever the state,
/// `PlaySEId(UIOpen)` the given cue.
class PlayToggleSE : public Component {
public:
    void PlaySE(bool isOn);
    void PlaySE(SoundDefine::eSE se);

    static void Reflect(TypeBuilder<PlayToggleSE>& type);
};

} // namespace zorvan
