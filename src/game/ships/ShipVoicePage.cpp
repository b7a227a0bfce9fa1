/*
 * Rebuilds a list of costume plates in two steps: SetData destroys the old objects at once, and a
 * next-frame callback instantiates one per entry of ShipSkinChoice and records it in plates for
 * the following call to remove.
 */
#include "game/ships/ShipVoicePage.h"

#include "core/Rx.h"
#include "data/state/ships/ShipSkinChoice.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/ships/ShipSkinPlate.h"

namespace zorvan {

void ShipVoicePage::Reflect(TypeBuilder<ShipVoicePage>& type) {
    type.Field("skinPlateTemplate", &ShipVoicePage::skinPlateTemplate)
        .Field("skinPlateRoot", &ShipVoicePage::skinPlateRoot);
}

void ShipVoicePage::SetData(std::shared_ptr<ShipWorkData::ShipData> shipData) {
    for (Ref<Object>& plate : plates) {
        if (Object* old = plate.Get()) {
            GetWorld().Destroy(*old);
        }
    }
    plates.clear();
    if (!shipData) {
        return;
    }
    Ref<ShipVoicePage> self(this);
    // Setting the serial disposable ends the subscription it held, so two ships set within one
    // frame yield plates for the second only.
    later.Set(Rx::NextFrame().Subscribe([self, shipData](int64_t) {
        ShipVoicePage* page = self.Get();
        Object* root = page ? page->skinPlateRoot.Get() : nullptr;
        if (!root) {
            return;
        }
        for (const ShipSkinChoice::Plate& entry : ShipSkinChoice::Plates(*shipData)) {
            Object* made = page->skinPlateTemplate.Instantiate(*root);
            if (!made) {
                continue;
            }
            if (auto* plate = made->GetComponentInChildren<ShipSkinPlate>(true)) {
                plate->SetData(entry.skinId, entry.status);
            }
            // Recorded even when no ShipSkinPlate was found in it, so the next SetData still
            // destroys it.
            page->plates.emplace_back(made);
        }
    }));
}

} // namespace zorvan
