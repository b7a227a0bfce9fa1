/*
 * Keeps a process-wide table from unit id to the view showing that unit, and answers where damage
 * on a unit appears. Views add and remove themselves; lookups drop entries whose view has gone.
 */
#include "battle/view/effects/UnitVisualLink.h"

#include "battle/units/UnitLogic.h"
#include "battle/view/effects/ViewMath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <map>

namespace zorvan {
namespace {

// `link` is a raw pointer and cannot tell whether its view still exists, so check `view` before
// following it.
struct Entry {
    Ref<Component> view;
    UnitVisualLink* link = nullptr;
};

std::map<int, Entry>& Entries() {
    static std::map<int, Entry> entries;
    return entries;
}

} // namespace

void UnitVisualLinks::Add(int unitId, UnitVisualLink& link) {
    Entries()[unitId] = Entry{Ref<Component>(&link.ViewComponent()), &link};
}

void UnitVisualLinks::Remove(int unitId, const UnitVisualLink& link) {
    auto found = Entries().find(unitId);
    // If a second view has taken over the id, the first one's late removal must leave that entry
    // alone.
    if (found != Entries().end() && found->second.link == &link) {
        Entries().erase(found);
    }
}

void UnitVisualLinks::Clear() {
    Entries().clear();
}

UnitVisualLink* UnitVisualLinks::Get(int unitId) {
    auto found = Entries().find(unitId);
    if (found == Entries().end()) {
        return nullptr;
    }
    if (!found->second.view || found->second.view->IsDestroying()) {
        Entries().erase(found);
        return nullptr;
    }
    return found->second.link;
}

UnitVisualLink* UnitVisualLinks::Get(const UnitLogic* unit) {
    return unit ? Get(unit->UnitId) : nullptr;
}

glm::vec3 DamagePoint(const UnitLogic& unit) {
    if (UnitVisualLink* view = UnitVisualLinks::Get(&unit)) {
        return view->DamageAnchor().transform.Position();
    }
    glm::vec3 pos = ToVec3(unit.Pos());
    // Ignores the simulated height: (3, 2, 1) gives (3, 0.5, 1).
    return {pos.x, 0.5f, pos.z};
}

} // namespace zorvan
