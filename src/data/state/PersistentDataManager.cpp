/*
 * Creates the device-kept data objects, loads them from the plain or the secure store, and
 * releases them when the component is destroyed. It also connects the audio engine to the sound
 * catalogue for as long as this manager lives. The stores must outlive the objects, since at least
 * the filter data keeps a bare pointer to its store.
 */
#include "data/state/PersistentDataManager.h"

#include "engine/audio/AudioEngine.h"

namespace zorvan {

void PersistentDataManager::Init() {
    GetWorld().DontDestroyOnLoad(GetObject());
}

void PersistentDataManager::Initialize(Preferences& preferences, int screenWidth, int screenHeight) {
    showGirlPersistentData = std::make_shared<ShowGirlPersistentData>(preferences.plain);
    showGirlPersistentData->Initialize();
    accountPersistentData = std::make_shared<AccountPersistentData>(preferences.secure);
    accountPersistentData->Initialize();
    soundPersistentData = std::make_shared<SoundPersistentData>(preferences.plain);
    // The callback holds the catalogue weakly, so the audio engine does not keep it alive. Once
    // the catalogue is gone, lock gives null and the callback answers false.
    std::weak_ptr<SoundPersistentData> sound = soundPersistentData;
    AudioEngine::Instance().SetRepair([sound](const UnreadableCueSheet& bank) {
        auto catalogue = sound.lock();
        return catalogue && catalogue->ForgetDamaged(bank.files);
    });
    playerSettingPersistentData = std::make_shared<PlayerSettingPersistentData>(preferences.plain);
    playerSettingPersistentData->Initialize(screenWidth, screenHeight);
    tutorialPersistentData = std::make_shared<TutorialPersistentData>(preferences.secure);
    tutorialPersistentData->Initialize();
    loginBonusPersistentData = std::make_shared<LoginBonusPersistentData>(preferences.plain);
    loginBonusPersistentData->Initialize();
    filterPersistentData = std::make_shared<FilterPersistentData>(preferences.plain);
    filterPersistentData->Initialize();
}

void PersistentDataManager::OnDestroy() {
    // An empty function takes the callback out of the engine before the catalogue it refers to is
    // released.
    AudioEngine::Instance().SetRepair({});
    showGirlPersistentData.reset();
    accountPersistentData.reset();
    soundPersistentData.reset();
    playerSettingPersistentData.reset();
    tutorialPersistentData.reset();
    loginBonusPersistentData.reset();
    filterPersistentData.reset();
}

} // namespace zorvan
