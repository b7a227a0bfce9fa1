#pragma once

#include "core/EnumNames.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/FieldCodec.h"
#include "framework/SoundDefine.h"

#include <optional>
#include <string_view>

namespace zorvan {

/// The interface's feedback sounds: every widget plays its cue through here, which hands it to the audio manager
/// when one exists. Tools and tests that check what a tap sounded like listen to `played`.
namespace UISound {

void Play(SoundDefine::eSE se);
/// Hears every cue asked for, `None` included, before the audio manager plays it.
Delegate<SoundDefine::eSE>& Played();

} // namespace UISound
} // namespace zorvan

namespace zorvan {

/// Templates name the cues: seId="None", seId="ClickError".
template <>
struct EnumText<SoundDefine::eSE> {
    static std::optional<SoundDefine::eSE> Parse(std::string_view text) { return EnumFromName<SoundDefine::eSE>(text); }
};

} // namespace zorvan
