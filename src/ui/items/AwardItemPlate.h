#pragma once

#include "engine/animation/Tween.h"
#include "ui/items/CommonItemPlate.h"

namespace zorvan {

/// One entry of the received-items list. A duplicate ship that turned into an item shows its face fading into the
/// item's icon and back, every 4 s.
class AwardItemPlate : public CommonItemPlate {
public:
    /// The content, and the empty slot.
    Ref<Object> views;
    Ref<Object> none;
    /// The item a duplicate ship became.
    Ref<Image> shipItemIcon;
    bool itemIconLoaded = false;

    void SetUI() override;

    static void Reflect(TypeBuilder<AwardItemPlate>& type);

protected:
    void Update() override;

private:
    void StartSwitch();

    /// Waiting for both pictures before the switch starts.
    bool waitingForSwitch = false;
    Sequence switchSequence;
    SerialDisposable shipItemLoad;
};

} // namespace zorvan
