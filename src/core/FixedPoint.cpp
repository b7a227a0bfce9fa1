/*
 * Converts between FixedPoint and floats, doubles and decimal text, using integer arithmetic
 * alone. FromDouble and FromFloat split the IEEE bit pattern into sign, mantissa and exponent and
 * share ScaleTruncated, which truncates and saturates; Parse instead rounds to nearest and refuses
 * values out of range. ToString writes the exact decimal, so Parse gets the same raw value back.
 * The fmt formatter goes through ToString.
 */
#include "core/FixedPoint.h"

#include <bit>
#include <vector>

namespace zorvan {

namespace {

// (-1)^negative x mantissa x 2^exponent x 2^32, truncated towards zero and saturated. Integer work only, so that
// the result never depends on the floating-point unit.
FixedPoint ScaleTruncated(bool negative, uint64_t mantissa, int exponent) {
    // For 1.5 as a double the mantissa is 3 x 2^51 and the exponent -52, so the shift is -20 and
    // the result is raw 3 x 2^31.
    int shift = exponent + 32;
    if (mantissa == 0) {
        return FixedPoint::Zero;
    }
    UInt128 magnitude = 0;
    // A nonzero mantissa shifted this far is beyond either limit, so 2^64 stands for it; smaller
    // shifts keep a 53-bit mantissa within 128 bits. At -64 and below the magnitude stays 0, since
    // shifting a 64-bit value that far is undefined.
    if (shift > 64) {
        magnitude = UInt128(1) << 64;
    } else if (shift >= 0) {
        magnitude = UInt128(mantissa) << shift;
    } else if (shift > -64) {
        magnitude = mantissa >> -shift;
    }
    if (magnitude > (negative ? UInt128(1) << 63 : (UInt128(1) << 63) - 1)) {
        return negative ? FixedPoint::MinValue : FixedPoint::MaxValue;
    }
    auto raw = static_cast<uint64_t>(magnitude);
    // Negating as unsigned lets a magnitude of 2^63 become the minimum without signed overflow.
    return FixedPoint::FromRaw(static_cast<int64_t>(negative ? uint64_t{0} - raw : raw));
}

} // namespace

FixedPoint FixedPoint::FromDouble(double value) {
    uint64_t bits = std::bit_cast<uint64_t>(value);
    bool negative = (bits >> 63) != 0;
    int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        if (fraction != 0) {
            return Zero;
        }
        return negative ? MinValue : MaxValue;
    }
    // Subnormals lack the implicit leading bit and use the exponent of biased 1, hence 1 - 1075 =
    // -1074.
    if (biased == 0) {
        return ScaleTruncated(negative, fraction, -1074);
    }
    return ScaleTruncated(negative, fraction | (uint64_t{1} << 52), biased - 1075);
}

FixedPoint FixedPoint::FromFloat(float value) {
    uint32_t bits = std::bit_cast<uint32_t>(value);
    bool negative = (bits >> 31) != 0;
    int biased = static_cast<int>((bits >> 23) & 0xFF);
    uint64_t fraction = bits & ((uint32_t{1} << 23) - 1);
    if (biased == 0xFF) {
        if (fraction != 0) {
            return Zero;
        }
        return negative ? MinValue : MaxValue;
    }
    if (biased == 0) {
        return ScaleTruncated(negative, fraction, -149);
    }
    return ScaleTruncated(negative, fraction | (uint64_t{1} << 23), biased - 150);
}

std::optional<FixedPoint> FixedPoint::Parse(std::string_view text) {
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    uint64_t whole = 0;
    size_t digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        whole = whole * 10 + static_cast<uint64_t>(text[at] - '0');
        // Checking after each digit keeps the 64-bit total from overflowing. 2^31 itself passes
        // because -2147483648 is in range; the magnitude check below refuses it when positive.
        if (whole > (uint64_t{1} << 31)) {
            return std::nullopt;
        }
        ++at;
        ++digits;
    }
    std::vector<uint8_t> fraction;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            fraction.push_back(static_cast<uint8_t>(text[at] - '0'));
            ++at;
        }
    }
    // ".5" and "5." pass; "", "-" and "." have no digit and are refused.
    if (at != text.size() || digits + fraction.size() == 0) {
        return std::nullopt;
    }
    // Doubling the decimal fraction moves its next binary digit into the carry. Thirty-two digits give the steps;
    // the thirty-third says whether the rest is at least a half.
    uint64_t bits = 0;
    for (int bit = 0; bit < 33; ++bit) {
        int carry = 0;
        for (size_t i = fraction.size(); i-- > 0;) {
            int doubled = fraction[i] * 2 + carry;
            fraction[i] = static_cast<uint8_t>(doubled % 10);
            carry = doubled / 10;
        }
        bits = bits << 1 | static_cast<uint64_t>(carry);
    }
    // Rounding may carry into the whole part: 0.99999999999 gives 33 one bits, so the sum is
    // exactly 2^32, which is 1.
    uint64_t magnitude = (whole << 32) + (bits >> 1) + (bits & 1);
    if (magnitude > (negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1)) {
        return std::nullopt;
    }
    return FromRaw(negative ? static_cast<int64_t>(uint64_t{0} - magnitude) : static_cast<int64_t>(magnitude));
}

std::string FixedPoint::ToString() const {
    uint64_t magnitude = raw < 0 ? uint64_t{0} - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
    std::string text = raw < 0 ? "-" : "";
    text += std::to_string(magnitude >> 32);
    uint64_t fraction = magnitude & 0xFFFFFFFF;
    if (fraction == 0) {
        return text;
    }
    // fraction / 2^32 = fraction x 5^32 / 10^32: thirty-two decimal digits hold it exactly.
    UInt128 scaled = UInt128(fraction) * 152'587'890'625ull * 152'587'890'625ull;
    char digits[32];
    // Filling from the end keeps leading zeros. For 0.5 the scaled value is 5 x 10^31, a 5 and 31
    // zeros, which the trim cuts to one digit.
    for (int i = 31; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + static_cast<int>(scaled % 10));
        scaled /= 10;
    }
    int length = 32;
    while (digits[length - 1] == '0') {
        --length;
    }
    text += '.';
    text.append(digits, static_cast<size_t>(length));
    return text;
}

} // namespace zorvan

fmt::format_context::iterator fmt::formatter<zorvan::FixedPoint>::format(zorvan::FixedPoint f,
                                                                         format_context& context) const {
    return fmt::formatter<std::string_view>::format(f.ToString(), context);
}
