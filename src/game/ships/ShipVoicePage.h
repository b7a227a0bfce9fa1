#pragma once

#include "core/SerialDisposable.h"
#include "data/model/ShipData.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

/// A page that lists one ship's costume plates: her own costume first, then the others in her costume list's order.
class ShipVoicePage : public Component {
public:
    ItemTemplate skinPlateTemplate;
    Ref<Object> skinPlateRoot;
    std::vector<Ref<Object>> plates;

    /// Drops the plates made before and makes the new ones on the next frame.
    void SetData(std::shared_ptr<ShipWorkData::ShipData> shipData);

    static void Reflect(TypeBuilder<ShipVoicePage>& type);

protected:
    void OnDestroy() override { later.Dispose(); }

private:
    SerialDisposable later;
};

} // namespace zorvan
