#pragma once

#include "core/FixedPoint.h"
#include "core/FixedVector.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// Receives the state of a battle as named values inside named groups. One walk serves both the hash that two
/// devices compare and the readable dump.
class StateWriter {
public:
    virtual ~StateWriter() = default;
    virtual void Begin(std::string_view name) = 0;
    virtual void End() = 0;
    virtual void Int(std::string_view name, int64_t value) = 0;
    virtual void Fixed(std::string_view name, FixedPoint value) = 0;
    virtual void Text(std::string_view name, std::string_view value) = 0;
    void Bool(std::string_view name, bool value) { Int(name, value ? 1 : 0); }
    void Vector(std::string_view name, FixedVector value);
};

/// A 64-bit hash of everything written, the same on every build and device.
class StateHasher final : public StateWriter {
public:
    void Begin(std::string_view name) override;
    void End() override;
    void Int(std::string_view name, int64_t value) override;
    void Fixed(std::string_view name, FixedPoint value) override;
    void Text(std::string_view name, std::string_view value) override;
    uint64_t Value() const { return hash; }
    std::string Hex() const;

private:
    void Mix(uint64_t value);
    void Mix(std::string_view text);

    uint64_t hash = 0x5A0B7A11u;
};

/// One "name=value" line per value, indented by group.
class StateDumper final : public StateWriter {
public:
    void Begin(std::string_view name) override;
    void End() override;
    void Int(std::string_view name, int64_t value) override;
    void Fixed(std::string_view name, FixedPoint value) override;
    void Text(std::string_view name, std::string_view value) override;
    const std::string& Result() const { return text; }

private:
    void Line(std::string_view name, std::string_view value);

    std::string text;
    int depth = 0;
};

/// Walks the whole simulation of the live battle: the clock, the random source, the home base and the result, the
/// grid, the scenario, every unit the battle made (sunk ones too), aircraft, torpedoes, shells in flight and
/// pending timers. Agent and effect ids are left out: they differ between devices.
void WalkBattleState(StateWriter& writer);

/// The hash of the live battle's state.
std::string BattleStateHash();
/// The readable dump of the live battle's state.
std::string BattleStateDump();

} // namespace zorvan
