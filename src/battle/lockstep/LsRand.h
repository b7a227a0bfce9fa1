#pragma once

#include "battle/lockstep/IWeighted.h"
#include "core/FixedPoint.h"

#include <cstdint>
#include <random>
#include <span>
#include <string>

namespace zorvan {

/// The one random source of the battle simulation: the reference MT19937, one 32-bit output per draw, turned into
/// numbers here without the standard distributions, so that every device draws the same. It lives for the process:
/// first seeded from the tick count, then by the seeds that frames carry.
class LsRand {
public:
    /// Reseeds with the reference seeding, the int taken as unsigned.
    static void SetSeed(int32_t seed);

    /// (next32 >> 1) / (2^31 - 1): in [0, 1].
    static FixedPoint value();
    /// [0, max).
    static int32_t Range(int32_t max);
    /// [min, max); the bounds are swapped when min > max. Equal bounds give min (after the draw).
    static int32_t Range(int32_t min, int32_t max);
    /// lower + value x (upper - lower).
    static FixedPoint Range(FixedPoint min, FixedPoint max);
    /// False for a rate of 0 or less and true for 1 or more, without a draw; else one draw below rate x 10,000.
    static bool Roll(FixedPoint rate);
    /// One item by weight, in list order; weights of 0 or less are never picked. One draw, also for an empty list.
    static const IWeighted* Roll(std::span<const IWeighted* const> items);

    /// The generator's whole state as text (its 624 words and position), for the state hash and dump.
    static std::string StateText();

private:
    static std::mt19937& Generator();
    static uint32_t Next32();
};

} // namespace zorvan
