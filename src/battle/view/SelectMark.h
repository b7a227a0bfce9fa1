#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <optional>

namespace zorvan {

class UnitLogic;
class UnitVisualFollower;

/// The ring on the water under the selected ship. It shows and hides with the selection and turns half clear
/// while the auto-battle AI steers that ship.
class SelectMark : public Component {
public:
    Color normalColor{1, 1, 1, 1};
    Color autoColor{1, 1, 1, 0.5f};

    void Init();
    void SetTarget(UnitLogic* unit);
    UnitLogic* Current() const { return current; }
    bool Shown() const { return shown; }

    static void Reflect(TypeBuilder<SelectMark>& type);

protected:
    void Update() override;

private:
    void Show(bool visible);

    UnitLogic* current = nullptr;
    std::optional<bool> autoState;
    bool shown = false;
    Tween tween;
};

} // namespace zorvan
