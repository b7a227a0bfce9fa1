#pragma once

#include <string>

namespace zorvan {

class VideoPlayer;

/// Helpers that both gacha performances use.
namespace GachaPresentation {

/// Plays the music of the first `BGM` row of `type`; a missing row is logged and the performance goes on silent.
void PlayMusic(int type);
/// Rewinds, pauses and hides a player.
void Rest(VideoPlayer* player);
/// The asset name of the clip `name` under "Videos/Gacha/{folder}".
std::string ClipPath(const char* folder, const char* name);

} // namespace GachaPresentation
} // namespace zorvan
