/*
 * Turns a skill parameter's stored number into the value and text that rules and descriptions
 * show. A Selector finds its Param by index in the holder's list, and the Param asks its own
 * holder to scale the number; nothing is cached here, so each read asks again. The text functions
 * build on that final value, while ParamChain writes straight into the shared Param.
 */
#include "battle/units/SkillParam.h"

#include "battle/units/Define.h"
#include "battle/units/FixedPointField.h"

#include <fmt/format.h>

namespace zorvan {

std::string FormatThousandths(FixedPoint value) {
    // Whole thousandths, rounded from the exact value, so no float is needed to show a fixed-point number.
    Int128 scaled = Int128(value.raw) * 1000;
    // Adding half of 2^32 before the shift rounds to nearest, and negating first sends halves away
    // from zero: 0.0625 gives 62.5 and becomes 63, -0.0625 becomes -63.
    Int128 whole = scaled >= 0 ? (scaled + (Int128(1) << 31)) >> 32 : -((-scaled + (Int128(1) << 31)) >> 32);
    // The sign comes from the rounded number, so -0.0004 shows as 0 and not as -0.
    bool negative = whole < 0;
    auto magnitude = static_cast<uint64_t>(negative ? -whole : whole);
    std::string text = fmt::format("{}{}", negative ? "-" : "", magnitude / 1000);
    uint64_t fraction = magnitude % 1000;
    if (fraction != 0) {
        // Padding keeps the leading zeros: 1.05 leaves 50, written 050 and trimmed to 05.
        std::string digits = fmt::format("{:03}", fraction);
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        text += "." + digits;
    }
    return text;
}

FixedPoint Param::GetFinalValue(std::optional<int> level) const {
    if (!Holder) {
        return Value;
    }
    return Holder->CalcParamValue(*this, level);
}

std::string Param::GetFinalString(std::optional<int> level, bool abs, bool richText) const {
    FixedPoint value = GetFinalValue(level);
    if (abs && value < FixedPoint::Zero) {
        value = -value;
    }
    // Scaling to percent comes before rounding, so a percentage keeps three decimals of its own:
    // 0.12345 shows as 12.345%.
    std::string text = ShowInPercentage ? FormatThousandths(value * Define::H) + "%" : FormatThousandths(value);
    if (richText && UpgradeByLevel) {
        text = "<color=#FF8000>" + text + "</color>";
    }
    return text;
}

std::string Param::ToString(std::optional<int> level) const {
    std::string text = "{" + std::to_string(Index) + "} ";
    bool blank = Info.find_first_not_of(" \t\r\n") == std::string::npos;
    if (!blank) {
        text += Info + " ";
    }
    text += GetFinalString(level, false, false);
    if (UpgradeByLevel && !level) {
        text += "+";
    }
    return text;
}

Selector Param::ToSelector() const {
    return Selector{Holder, Index};
}

void Param::Reflect(TypeBuilder<Param>& type) {
    type.Field("Value", &Param::Value)
        .Field("ShowInPercentage", &Param::ShowInPercentage)
        .Field("UpgradeByLevel", &Param::UpgradeByLevel)
        .Field("Info", &Param::Info);
}

ParamChain& ParamChain::Value(FixedPoint value) {
    Param->Value = value;
    return *this;
}

ParamChain& ParamChain::PercentageValue(FixedPoint value) {
    Param->Value = value / Define::H;
    Param->ShowInPercentage = true;
    return *this;
}

ParamChain& ParamChain::ShowInPercentage(bool value) {
    Param->ShowInPercentage = value;
    return *this;
}

ParamChain& ParamChain::UpgradeByLevel(bool value) {
    Param->UpgradeByLevel = value;
    return *this;
}

ParamChain& ParamChain::Info(const std::string& text) {
    Param->Info = text;
    return *this;
}

std::shared_ptr<Param> Selector::GetParam() const {
    // A default selector has no holder and index -1, so it ends here; an index past the list also
    // yields null.
    if (!Holder || Index < 0) {
        return nullptr;
    }
    auto& list = Holder->ParamList();
    if (Index >= static_cast<int>(list.size())) {
        return nullptr;
    }
    return list[static_cast<size_t>(Index)];
}

FixedPoint Selector::GetValue(std::optional<int> level) const {
    auto param = GetParam();
    return param ? param->GetFinalValue(level) : FixedPoint::Zero;
}

std::string Selector::ToString() const {
    auto param = GetParam();
    return param ? param->ToString() : "Null";
}

void Selector::Reflect(TypeBuilder<Selector>& type) {
    type.Field("Index", &Selector::Index);
}

} // namespace zorvan
