/*
 * Ties the names used in templates and step assets to the tutorial's classes, so that the readers
 * can make them.
 */
#include "battle/flow/tutorial/TutorialTypes.h"

#include "battle/flow/tutorial/TutorialManager.h"
#include "battle/flow/tutorial/TutorialSteps.h"
#include "battle/flow/tutorial/TutorialUI.h"

namespace zorvan {

// `TutorialManager::LoadStep` calls this for each asset it reads, so `RegisterOnce` is needed to
// let repeated calls pass. A new step class needs its line here before its asset can be read.
void RegisterTutorialBattleTypes(TypeRegistry& registry) {
    registry.RegisterOnce<TutorialUI>("TutorialUI");
    registry.RegisterOnce<TutorialManager>("TutorialManager");
    registry.RegisterOnce<Scenario>("Scenario");
    registry.RegisterOnce<CreatePlayerInfo>("CreatePlayerInfo");
    registry.RegisterOnce<CreateEnemyInfo>("CreateEnemyInfo");
    registry.RegisterOnce<WeaponData>("WeaponData");
    registry.RegisterOnce<TutorialStep>("TutorialStep");
    registry.RegisterOnce<Step1>("Step1");
    registry.RegisterOnce<Step2>("Step2");
    registry.RegisterOnce<Step3>("Step3");
    registry.RegisterOnce<Step4>("Step4");
    registry.RegisterOnce<Step5>("Step5");
    registry.RegisterOnce<Step6>("Step6");
    registry.RegisterOnce<Step7>("Step7");
}

} // namespace zorvan
