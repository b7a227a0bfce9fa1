/*
 * Keeps one process-wide generator, made at first use, and draws each number through Next32.
 * Results depend on the count and order of draws, so devices that share a seed agree only while
 * they make the same calls with the same arguments.
 */
#include "battle/lockstep/LsRand.h"

#include <chrono>
#include <memory>
#include <sstream>

namespace zorvan {

namespace {

std::unique_ptr<std::mt19937> generator;

} // namespace

std::mt19937& LsRand::Generator() {
    if (!generator) {
        // The tick count in milliseconds, as a 32-bit signed value: single play carries no seed of its own.
        auto ticks =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        generator = std::make_unique<std::mt19937>(static_cast<uint32_t>(static_cast<int32_t>(ticks)));
    }
    return *generator;
}

uint32_t LsRand::Next32() {
    return static_cast<uint32_t>(Generator()());
}

void LsRand::SetSeed(int32_t seed) {
    // If nothing has been drawn yet, this makes the tick-seeded generator first and then
    // overwrites its state.
    Generator().seed(static_cast<uint32_t>(seed));
}

FixedPoint LsRand::value() {
    // Dropping the lowest bit leaves 0 to 2147483647, which fits the signed type.
    auto draw = static_cast<int32_t>(Next32() >> 1);
    return FixedPoint(draw) / FixedPoint(2147483647);
}

int32_t LsRand::Range(int32_t max) {
    return Range(0, max);
}

int32_t LsRand::Range(int32_t min, int32_t max) {
    if (min > max) {
        std::swap(min, max);
    }
    uint32_t draw = Next32() >> 1;
    // Taken in 64 bits, as max - min can exceed int32_t. For 3 and 8 the span is 5, and a draw of
    // 12 gives 3 + 12 % 5 = 5.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    if (span == 0) {
        return min;
    }
    return static_cast<int32_t>(min + static_cast<int64_t>(draw % span));
}

FixedPoint LsRand::Range(FixedPoint min, FixedPoint max) {
    FixedPoint lower = FixedPoint::Min(min, max);
    FixedPoint upper = FixedPoint::Max(min, max);
    return lower + value() * (upper - lower);
}

bool LsRand::Roll(FixedPoint rate) {
    if (rate <= FixedPoint::Zero) {
        return false;
    }
    if (rate >= FixedPoint::One) {
        return true;
    }
    // A rate of 0.25 succeeds on draws 0 to 2499 out of 0 to 9999.
    int32_t draw = Range(0, 10000);
    return FixedPoint(draw) < rate * FixedPoint(10000);
}

const IWeighted* LsRand::Roll(std::span<const IWeighted* const> items) {
    FixedPoint total;
    for (const IWeighted* item : items) {
        if (item && item->Weight() > FixedPoint::Zero) {
            total += item->Weight();
        }
    }
    FixedPoint pick = Range(FixedPoint::Zero, total);
    for (const IWeighted* item : items) {
        if (!item || item->Weight() <= FixedPoint::Zero) {
            continue;
        }
        // Weights 2, 3 and 5 with a pick of 4 leave 2, then -1, so the second item is returned.
        // Without a positive weight this line is not reached and the result is null.
        pick -= item->Weight();
        if (pick <= FixedPoint::Zero) {
            return item;
        }
    }
    return nullptr;
}

std::string LsRand::StateText() {
    std::ostringstream text;
    text << Generator();
    return text.str();
}

} // namespace zorvan
