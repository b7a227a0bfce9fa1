/*
 * Registers the state's component and asset types under the string names by which they are looked
 * up. The work is done once per registry, and later calls leave it unchanged.
 */
#include "data/state/StateTypes.h"

#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/port/SpecialCharaManager.h"
#include "data/state/port/ZazudavConversation.h"
#include "data/state/port/ZazudavSerif.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

void RegisterStateTypes(TypeRegistry& registry) {
    // One name stands for the whole set: if it is present, everything below was registered by an
    // earlier call. Registering WorkDataManager elsewhere beforehand would therefore skip all the
    // others.
    if (registry.Find("WorkDataManager")) {
        return;
    }
    registry.Register<WorkDataManager>("WorkDataManager");
    registry.Register<TempDataManager>("TempDataManager");
    registry.Register<PersistentDataManager>("PersistentDataManager");
    registry.Register<SpecialChara>("SpecialChara");
    registry.Register<SpecialCharaManager>("SpecialCharaManager");
    // Nested types are registered without their outer class, so ZazudavSerif::TimeSerif is found
    // as "TimeSerif". These short names share one registry with all other types and must stay
    // distinct. Renaming a string breaks the lookups that use it, even though the code still
    // compiles.
    registry.Register<ZazudavSerif::SerifBase>("SerifBase");
    registry.Register<ZazudavSerif::CommonSerif>("CommonSerif");
    registry.Register<ZazudavSerif::WeatherSerif>("WeatherSerif");
    registry.Register<ZazudavSerif::TimeSerif>("TimeSerif");
    registry.Register<ZazudavSerif::LoveSerif>("LoveSerif");
    registry.Register<ZazudavSerif::ProgressSerif>("ProgressSerif");
    registry.Register<ZazudavSerif::SpecialDaySerif>("SpecialDaySerif");
    registry.Register<ZazudavSerif::ScreenSerif>("ScreenSerif");
    registry.Register<ZazudavSerif::ShowGirlSerif>("ShowGirlSerif");
    registry.Register<ZazudavSerif::SpecialSerif>("SpecialSerif");
    registry.Register<ZazudavSerif::BattleSerif>("BattleSerif");
    registry.Register<ZazudavSerif>("ZazudavSerif");
    // The one name that differs from its class: plain "Serif" would not tell which outer class it
    // belongs to.
    registry.Register<ZazudavConversation::Serif>("ConversationSerif");
    registry.Register<ZazudavConversation>("ZazudavConversation");
}

} // namespace zorvan
