#pragma once

#include "engine/statemachine/StateAction.h"
#include "engine/statemachine/StateParams.h"

namespace zorvan {

/// A state of the gallery's watch: lights its lamp on the page, counts a round when it is given a counter, and
/// finishes after `steps` steps of the machine.
class GalleryHold : public CloneableData<GalleryHold, StateAction> {
public:
    int lamp = 0;
    int steps = 30;
    IntParam rounds;

    void OnEnter() override;
    void OnStep() override;
    std::string ErrorCheck() const override;

    static void Reflect(TypeBuilder<GalleryHold>& type);

private:
    int held = 0;
};

} // namespace zorvan
