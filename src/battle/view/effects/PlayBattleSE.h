#pragma once

#include "battle/units/BattleSE.h"
#include "core/Disposable.h"
#include "core/FixedPoint.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Plays one battle sound effect a set time after its object is enabled; templates carry it.
class PlayBattleSE : public Component {
public:
    eBattleSEType se = eBattleSEType::None;
    FixedPoint delay;
    /// Count the delay in battle time (at least a tenth), so that it waits through holds and pauses.
    bool useLsTime = false;

    void Play();

    static void Reflect(TypeBuilder<PlayBattleSE>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Disposable cancel;
};

/// Sound effects are written by name in templates, as "HitLarge".
template <>
struct EnumText<eBattleSEType> {
    static std::optional<eBattleSEType> Parse(std::string_view text) { return EnumFromName<eBattleSEType>(text); }
};

} // namespace zorvan
