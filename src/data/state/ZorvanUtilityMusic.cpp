/*
 * Plays the background music for a type, choosing the file name by main story progress. Progress
 * counts as 0 while there is no story data, and without an audio manager nothing is played.
 */
#include "data/state/ZorvanUtilityMusic.h"

#include "data/model/ZorvanUtility.h"
#include "data/state/WorkDataManager.h"
#include "data/state/story/StoryWorkData.h"
#include "framework/AudioManager.h"

namespace zorvan {

void ZorvanUtility::PlayBGMByType(SoundDefine::eBGMType type) {
    WorkDataManager* work = WorkDataManager::instance();
    int progress = work && work->storyWorkData ? work->storyWorkData->mainStoryProgress : 0;
    std::string name = GetBGMFileName(static_cast<int32_t>(type), progress);
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlayBGM(name);
    }
}

} // namespace zorvan
