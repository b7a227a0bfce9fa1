#pragma once

#include "framework/SoundDefine.h"

namespace zorvan::ZorvanUtility {

/// Plays the music of a scene kind as far as the player has come in the main story (`GetBGMFileName`): with no row
/// of that kind within reach it plays the empty name, which stops the music.
void PlayBGMByType(SoundDefine::eBGMType type);

} // namespace zorvan::ZorvanUtility
