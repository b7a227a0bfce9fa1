#pragma once

#include <string>

namespace zorvan {

class VideoPlayer;

/// What both gacha performances share.
namespace GachaPresentation {

/// Plays the music of the first `BGM` row of `type`; a missing row is logged and the performance goes on silent.
void PlayMusic(int type);
/// Rewinds, pauses and hides a player.
void Rest(VideoPlayer* player);
/// Makes the picture a player draws into transparent, so that no frame of an earlier clip shows in it.
void ClearPicture(VideoPlayer* player);
/// The asset name of the clip `name` under "Videos/Gacha/{folder}".
std::string ClipPath(const char* folder, const char* name);

} // namespace GachaPresentation
} // namespace zorvan
