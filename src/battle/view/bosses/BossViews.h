#pragma once

#include "core/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <map>

namespace zorvan {

class Object;
class TypeRegistry;

/// Shows what the bosses' add-ons do to their units: a body change swaps the old body's view for the new one's
/// after the change's delay and shows its effects there; a multi-part boss's parts share its animation names,
/// show and hide their HP bars, play its sounds and show its guard and broken-hand effects. It only follows the
/// simulation's notices and never writes to it.
class BossViews : public Component {
public:
    static void Reflect(TypeBuilder<BossViews>&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    CompositeDisposable watches;
    /// The broken-hand effects by the handle that removes them.
    std::map<int, Ref<Object>> effects;
};

void RegisterBossViewTypes(TypeRegistry& registry);

} // namespace zorvan
