/*
 * Small helpers for the gacha performances: they start the music by its type, reset video players
 * and their pictures between clips, and build clip names. They keep no state, and the two player
 * helpers accept null.
 */
#include "game/gacha/GachaPresentation.h"

#include "core/Log.h"
#include "data/master/BGM.h"
#include "data/master/MasterDataManager.h"
#include "engine/scene/Object.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTexture.h"
#include "framework/AudioManager.h"

#include <fmt/format.h>

namespace zorvan::GachaPresentation {

void PlayMusic(int type) {
    for (const auto& row : MasterDataManager::instance().masterBGMData.GetAll()) {
        // The first matching row in table order wins. The warning below is for a missing row only;
        // a missing audio manager stays silent.
        if (row && static_cast<int>(row->Type) == type) {
            if (AudioManager* audio = AudioManager::instance()) {
                audio->PlayBGM(row->FileName);
            }
            return;
        }
    }
    Log::Warning("[Gacha] no BGM row of type {}; the performance plays without music", type);
}

void Rest(VideoPlayer* player) {
    if (!player) {
        return;
    }
    player->SetTime(0);
    player->Pause();
    player->GetObject().SetActive(false);
}

void ClearPicture(VideoPlayer* player) {
    if (player && player->targetTexture) {
        player->targetTexture->Clear();
    }
}

// ClipPath("A", "B") gives "Videos/Gacha/A/B"; no file extension is added.
std::string ClipPath(const char* folder, const char* name) {
    return fmt::format("Videos/Gacha/{}/{}", folder, name);
}

} // namespace zorvan::GachaPresentation
