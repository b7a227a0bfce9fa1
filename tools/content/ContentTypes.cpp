#include "ContentTypes.h"

#include "battle/enemies/bosses/BossTypes.h"
#include "battle/enemies/skills/EnemySkillTypes.h"
#include "battle/flow/tutorial/TutorialTypes.h"
#include "battle/passive/PassiveTypes.h"
#include "data/DataTypes.h"
#include "data/state/StateTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/input/InputTypes.h"
#include "framework/util/DevelopmentTypes.h"
#include "game/equipment/EquipmentTypes.h"
#include "game/fleet/FleetTypes.h"
#include "ui/UITypes.h"
#include "ui/animation/UIAnimationTypes.h"
#include "ui/items/UIItemTypes.h"
#include "ui/widgets/UIWidgetTypes.h"

namespace zorvan::content {

void RegisterContentTypes(TypeRegistry& registry) {
    // The engine's components: canvas, text and input; then animation, skeletons and layered models.
    RegisterInputTypes(registry);
    RegisterAnimationTypes(registry);
    // The interface layer's tweens and animations.
    RegisterUIAnimationTypes(registry);
    RegisterDevelopmentTypes(registry);
    // The game's data assets.
    RegisterDataTypes(registry);
    // The state's data assets: the ships' lines.
    RegisterStateTypes(registry);
    // The interface's widgets.
    RegisterUIWidgetTypes(registry);
    // The interface layer: popups, their managers and the base UI layer.
    RegisterUITypes(registry);
    RegisterUIItemTypes(registry);
    // The fleet screens, whose templates the content carries.
    RegisterFleetTypes(registry);
    // The equipment screens, whose templates the content carries.
    RegisterEquipmentTypes(registry);
    // The battle's skills and passive rules, which the skill checks read.
    RegisterPassiveTypes();
    RegisterEnemySkillTypes();
    // The enemies: AI assets with the actions of their state machines, boss add-ons and their skills.
    RegisterBossTypes();
    // The first battle's overlay, steps and their records.
    RegisterTutorialBattleTypes(registry);
}

} // namespace zorvan::content
