#pragma once

#include "core/Disposable.h"
#include "core/EnumNames.h"
#include "core/FixedVector.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

class TweenNode;
class UnitLogic;

/// One angle in degrees with its radians and its table sine and cosine.
struct DegInfo {
    explicit DegInfo(FixedPoint deg);

    FixedPoint Deg;
    FixedPoint Rad;
    FixedPoint Sin;
    FixedPoint Cos;
};

/// Small battle utilities: cached angles, salvo spreads, hit-point floors and a unit's entrance.
class Util {
public:
    /// The cached record of a whole degree, normalised into 0..359.
    static const zorvan::DegInfo& DegInfo(int deg);
    /// The cached record for a whole number of degrees, else a new record of `deg` itself.
    static zorvan::DegInfo DegInfo(FixedPoint deg);
    /// (cos, sin, 0) times `magnitude`; exactly cos and sin for a magnitude of 1.
    static FixedVector DegXY(FixedPoint deg, FixedPoint magnitude = 1);
    /// (cos, 0, sin) times `magnitude`.
    static FixedVector DegXZ(FixedPoint deg, FixedPoint magnitude = 1);
    /// `count` offsets spread over `total` and centred on 0, added up one interval at a time.
    static std::vector<FixedPoint> SplitOffset(int count, FixedPoint total);

    using TriggerFn = std::function<void(UnitLogic* unit, int triggers)>;
    /// Holds the unit's hit points at or above `ratio` of its maximum (followed as the maximum changes).
    static Disposable EnsureHpRatio(UnitLogic* logic, FixedPoint ratio, TriggerFn onTrigger = {});
    /// Holds the unit's hit points at or above `value`: a hit that would take them below is cut down to the floor.
    static Disposable EnsureHp(UnitLogic* logic, FixedPoint value, TriggerFn onTrigger = {});

    /// The unit's entrance: its view plays the spawn animation (sliding in from beyond the field with
    /// `forceSlipIn`), held with the battle's pauses, and the unit joins the frame loop once the spawn delay of its
    /// side, or `duration`, has passed in battle time, which is when the animation ends. The registration keeps to
    /// battle time, so that it comes in the same frame with views or without them: the tween, held with the pauses,
    /// ends in that frame. Returns the animation's tween, null in a battle without views; on the screen a unit
    /// without a view is an error, and it still joins on time.
    static std::shared_ptr<TweenNode> DoSpawnAnimAndRegister(UnitLogic& logic, bool forceSlipIn = false,
                                                             std::optional<FixedPoint> duration = std::nullopt);

    /// "[Type]=value" with the member's name, or its number when it names none.
    template <NamedEnum E>
    static std::string Dump(std::string_view typeName, E item) {
        return "[" + std::string(typeName) + "]=" + EnumToString(item);
    }
};

} // namespace zorvan
