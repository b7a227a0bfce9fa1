#include "battle/view/effects/BattleViewContext.h"

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace zorvan {

BattleViewContext& BattleViewContext::Current() {
    static BattleViewContext context;
    return context;
}

void BattleViewContext::Reset() {
    Current() = BattleViewContext();
}

void BattleViewContext::SetBackground(World& world, const std::string& templateName) {
    if (!Templates) {
        return;
    }
    if (Object* old = Background.Get()) {
        world.Destroy(*old);
    }
    Object* made = Templates->Instantiate(world, templateName, BackgroundRoot.Get());
    if (made) {
        made->name = templateName;
    }
    Background = Ref<Object>(made);
}

} // namespace zorvan
