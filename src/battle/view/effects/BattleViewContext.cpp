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

bool BattleViewContext::ReplaceBackground(World& world, TemplateLibrary* templates, Object* root, Ref<Object>& shown,
                                          const std::string& templateName) {
    // The backdrop on show stays until its successor stands: a name that no template has, or a template that
    // cannot be built, leaves the battle with the old one rather than with none.
    if (!templates || !templates->Has(templateName)) {
        return false;
    }
    Object* made = templates->Instantiate(world, templateName, root);
    if (!made) {
        return false;
    }
    // Named after its template, so that a swap to the backdrop already shown is seen.
    made->name = templateName;
    if (Object* old = shown.Get()) {
        world.Destroy(*old);
    }
    shown = Ref<Object>(made);
    return true;
}

void BattleViewContext::SetBackground(World& world, const std::string& templateName) {
    ReplaceBackground(world, Templates, BackgroundRoot.Get(), Background, templateName);
}

} // namespace zorvan
