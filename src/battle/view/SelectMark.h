#pragma once

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <optional>
#include <vector>

namespace zorvan {

class Animator;
class SpriteRenderer;
class UnitLogic;
class UnitVisualFollower;

/// The ring on the water under the selected ship. Its animator shows and hides it with the selection (triggers
/// "Show" and "Hide"), and it turns half clear while the auto-battle AI steers that ship.
class SelectMark : public Component {
public:
    Color normalColor{1, 1, 1, 1};
    Color autoColor{1, 1, 1, 0.5f};
    Ref<Animator> anim;
    Ref<UnitVisualFollower> follower;
    /// Every sprite of the mark, taken when it is initialised.
    std::vector<Ref<SpriteRenderer>> renderers;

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
};

} // namespace zorvan
