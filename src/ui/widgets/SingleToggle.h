#pragma once

#include "core/Subject.h"
#include "engine/scene/Reflection.h"

namespace zorvan::Kerzo {

class KerzoToggle;

/// Makes one `KerzoToggle` flip by itself on each accepted tap. No sound.
class SingleToggle : public Component {
public:
    /// The toggle on this object when not set.
    Ref<KerzoToggle> toggle;
    /// The new state after each tap.
    Subject<bool> onValueChanged;

    bool isOn() const;
    /// Sets the state without reporting it.
    void isOn(bool value);

    static void Reflect(TypeBuilder<SingleToggle>& type);

protected:
    void Awake() override;
    void Start() override;
};

} // namespace zorvan::Kerzo
