#pragma once

#include "data/state/FilterPersistentData.h"
#include "data/state/port/LoginBonusPersistentData.h"
#include "data/state/port/ShowGirlPersistentData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "data/state/title/AccountPersistentData.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "data/state/title/SoundPersistentData.h"
#include "engine/scene/Reflection.h"
#include "framework/KerzoSingletonComponent.h"
#include "platform/Preferences.h"

#include <memory>

namespace zorvan {

/// The device-kept data, loaded once per run from the two preference stores, which the application owns: the
/// account and the tutorial progress in the protected store, everything else in the plain one.
class PersistentDataManager : public Kerzo::SingletonComponent<PersistentDataManager> {
public:
    std::shared_ptr<ShowGirlPersistentData> showGirlPersistentData;
    std::shared_ptr<AccountPersistentData> accountPersistentData;
    std::shared_ptr<SoundPersistentData> soundPersistentData;
    std::shared_ptr<PlayerSettingPersistentData> playerSettingPersistentData;
    std::shared_ptr<TutorialPersistentData> tutorialPersistentData;
    std::shared_ptr<LoginBonusPersistentData> loginBonusPersistentData;
    std::shared_ptr<FilterPersistentData> filterPersistentData;

    /// Creates and loads each object in turn (the sound catalogue is only created: it is filled after login). The
    /// temp data must exist already, since the sort choices set up its filters. The screen size chooses the
    /// default battle resolution. From then on a downloaded sound bank that does not load is fetched again.
    void Initialize(Preferences& preferences, int screenWidth, int screenHeight);

    static void Reflect(TypeBuilder<PersistentDataManager>& type) {}

protected:
    void Init() override;
    void OnDestroy() override;
};

} // namespace zorvan
