#pragma once

#include "core/FixedPoint.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class Param;
struct Selector;

/// What owns a skill's parameters and scales them by level.
class IParamHolder {
public:
    virtual ~IParamHolder() = default;
    virtual std::vector<std::shared_ptr<Param>>& ParamList() = 0;
    virtual int Level() const = 0;
    virtual FixedPoint CalcParamValue(const Param& param, std::optional<int> level) = 0;
    virtual std::vector<Selector> SelectorDropdown() = 0;
};

/// One parameter of a skill: its level-0 value (a fraction for a percentage), whether it scales with the level, and
/// its label. `Holder` and `Index` are bound when the owning skill indexes its list.
class Param : public CloneableData<Param> {
public:
    FixedPoint Value;
    bool ShowInPercentage = false;
    bool UpgradeByLevel = false;
    std::string Info;
    IParamHolder* Holder = nullptr;
    int Index = 0;

    /// Scaled by the holder at `level` (its own level when none); `Value` without a holder.
    FixedPoint GetFinalValue(std::optional<int> level = std::nullopt) const;
    /// The value as shown: "50%", "0.2"; with `richText` a level-scaled value is coloured orange.
    std::string GetFinalString(std::optional<int> level, bool abs, bool richText) const;
    /// "{0} PowerFactor 50%+": index, label, value, and "+" for a level-scaled value shown without a level.
    std::string ToString(std::optional<int> level = std::nullopt) const;
    Selector ToSelector() const;

    static void Reflect(TypeBuilder<Param>& type);
};

/// A fluent builder over one parameter.
class ParamChain {
public:
    explicit ParamChain(std::shared_ptr<zorvan::Param> param) : Param(std::move(param)) {}

    ParamChain& Value(FixedPoint value);
    /// `value` / 100, shown as a percentage.
    ParamChain& PercentageValue(FixedPoint value);
    ParamChain& ShowInPercentage(bool value);
    ParamChain& UpgradeByLevel(bool value);
    ParamChain& Info(const std::string& text);

    std::shared_ptr<zorvan::Param> Param;
};

/// A reference from rule data to a parameter by index, so that rule values follow the skill's level.
struct Selector {
    IParamHolder* Holder = nullptr;
    /// -1: no parameter.
    int Index = -1;

    /// The referenced parameter, or null.
    std::shared_ptr<Param> GetParam() const;
    /// Its final value at `level`, or zero without a parameter.
    FixedPoint GetValue(std::optional<int> level = std::nullopt) const;
    /// The value at the holder's level.
    explicit operator FixedPoint() const { return GetValue(); }
    /// The parameter's text, or "Null".
    std::string ToString() const;

    static void Reflect(TypeBuilder<Selector>& type);
};

/// A selector written as the index of its parameter: Probability="0".
template <>
struct FieldCodec<Selector> {
    static std::string Parse(std::string_view text, Selector& out, BuildContext& context) {
        return FieldCodec<int>::Parse(text, out.Index, context);
    }
};

/// A fixed-point number written with at most three decimals, halves away from zero, trailing zeros dropped.
std::string FormatThousandths(FixedPoint value);

} // namespace zorvan
