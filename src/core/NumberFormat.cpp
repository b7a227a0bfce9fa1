/*
 * Formats numbers by way of a string of decimal digits, so rounding and layout work on digits and
 * not on binary arithmetic. The public functions build a `Decimal`, then `Write` parses the format
 * and passes the number on to `Fixed`, `General` or `Custom`. Rounding goes through `RoundDigits`,
 * which normalizes again, so later steps can rely on there being no outer zeros. Infinities and
 * NaN have no digits and take a separate path.
 */
#include "core/NumberFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

namespace zorvan::NumberFormat {
namespace {

// A decimal number 0.d1d2d3... x 10^point with no leading or trailing zero digits; no digits is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    // 123.45 is "12345" with point 3, and 0.05 is "5" with point -1.
    int point = 0;

    bool IsZero() const { return digits.empty(); }
};

// Restores the form the other helpers rely on. Each leading zero removed lowers the point by one:
// "00450" with point 3 becomes "45" with point 1, still 4.5. Trailing zeros carry no value, so
// dropping them leaves the point alone.
void Normalize(Decimal& d) {
    std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromMagnitude(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = fmt::format("{}", magnitude);
    d.point = static_cast<int>(d.digits.size());
    Normalize(d);
    return d;
}

// Reads what fmt writes for a finite non-negative number: "123.45", "1e+20", "1.5e-07".
Decimal FromText(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    int exponent = 0;
    std::size_t e = text.find('e');
    if (e != std::string_view::npos) {
        std::string_view power = text.substr(e + 1);
        bool minus = !power.empty() && power[0] == '-';
        if (!power.empty() && (power[0] == '-' || power[0] == '+')) {
            power.remove_prefix(1);
        }
        for (char c : power) {
            exponent = exponent * 10 + (c - '0');
        }
        exponent = minus ? -exponent : exponent;
        text = text.substr(0, e);
    }
    std::size_t dot = text.find('.');
    // The point is the count of digits before the dot, moved by the exponent: "1.5e-07" gives 1 -
    // 7 = -6 with digits "15", which is 0.15 x 10^-6.
    d.point = static_cast<int>(dot == std::string_view::npos ? text.size() : dot) + exponent;
    for (char c : text) {
        if (c != '.') {
            d.digits += c;
        }
    }
    Normalize(d);
    return d;
}

// Every digit of the binary value: a double with k fraction bits has exactly k decimals.
Decimal ExactDouble(double value) {
    double magnitude = std::fabs(value);
    // Zero must return here, since its mantissa would never become odd and the shifting loop below
    // would not end.
    if (magnitude == 0) {
        return {};
    }
    int exponent = 0;
    double fraction = std::frexp(magnitude, &exponent);
    // `frexp` gives a fraction in [0.5, 1), and a double has 53 significant bits, so scaling by
    // 2^53 yields a whole number with nothing lost. The value is then mantissa x 2^power.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int power = exponent - 53;
    // Removing factors of two leaves the smallest count of fraction bits. For 0.125 the mantissa
    // shrinks from 2^52 to 1 while the power rises from -55 to -3, so three decimals show it
    // exactly.
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++power;
    }
    int decimals = power < 0 ? -power : 0;
    return FromText(fmt::format("{:.{}f}", magnitude, decimals), std::signbit(value));
}

Decimal ShortestDouble(double value) {
    return FromText(fmt::format("{}", std::fabs(value)), std::signbit(value));
}

Decimal ShortestFloat(float value) {
    // `std::fabs` keeps the type float here, so fmt finds the shortest digits that read back as
    // the same float: 0.1f gives "0.1", not the longer digits of its double value.
    return FromText(fmt::format("{}", std::fabs(value)), std::signbit(value));
}

/// Keeps the first `keep` significant digits, rounding halves away from zero.
void RoundDigits(Decimal& d, long keep) {
    if (keep >= static_cast<long>(d.digits.size())) {
        return;
    }
    // A negative count means the first digit lies at least one place beyond the rounding position,
    // so the value is below a half there and becomes zero. A count of 0 still goes on, because the
    // first digit can round up: 0.6 to no decimals is 1.
    if (keep < 0) {
        d.digits.clear();
        Normalize(d);
        return;
    }
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        long i = keep - 1;
        // The carry runs left through nines. 9.96 to one decimal keeps "99", which turns to "00";
        // no digit is left to raise, so a 1 goes in front and the point moves from 1 to 2, giving
        // 10.
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.point += 1;
        } else {
            d.digits[static_cast<std::size_t>(i)] += 1;
        }
    }
    Normalize(d);
}

void RoundDecimals(Decimal& d, int decimals) {
    if (!d.IsZero()) {
        // Digits up to the point plus the wanted decimals are kept. For 0.001 to one decimal that
        // is -2 + 1 = -1, which rounds to zero.
        RoundDigits(d, static_cast<long>(d.point) + decimals);
    }
}

char DigitAt(const Decimal& d, long index) {
    // Positions outside the string read as 0. This supplies the zeros that normalizing stripped as
    // well as those between the point and the first digit, as in 0.05, where index -1 is 0 and
    // index 0 is 5.
    return index >= 0 && index < static_cast<long>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

std::string Sign(const Decimal& d) {
    return d.negative && !d.IsZero() ? "-" : "";
}

std::string IntegerDigits(const Decimal& d) {
    if (d.point <= 0) {
        return "0";
    }
    std::string out;
    for (long i = 0; i < d.point; ++i) {
        out += DigitAt(d, i);
    }
    return out;
}

std::string Fixed(Decimal d, int decimals) {
    // Rounding comes before the sign, so -0.001 with two decimals has already become zero and
    // prints as "0.00".
    RoundDecimals(d, decimals);
    std::string out = Sign(d) + IntegerDigits(d);
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) {
            out += DigitAt(d, d.point + i);
        }
    }
    return out;
}

// General form: plain digits, or d.dddE+xx when the exponent reaches `limit` or falls below -4.
std::string General(Decimal d, int significant, int limit) {
    // A count of 0 leaves the digits as they are, which the shortest forms use.
    if (significant > 0) {
        RoundDigits(d, significant);
    }
    if (d.IsZero()) {
        return "0";
    }
    std::string out = Sign(d);
    // With one digit before the dot, the exponent is one less than the point. 1234 with two
    // significant digits and limit 2 is "12" with point 4, so exponent 3 reaches the limit and the
    // text is "1.2E+03".
    int exponent = d.point - 1;
    if (exponent >= limit || exponent < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += '.';
            out += d.digits.substr(1);
        }
        out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out;
    }
    out += IntegerDigits(d);
    const long size = static_cast<long>(d.digits.size());
    if (size > d.point) {
        out += '.';
        for (long i = d.point; i < size; ++i) {
            out += DigitAt(d, i);
        }
    }
    return out;
}

enum class Kind { Integer, Float, Double };

struct Standard {
    char letter;
    int precision; // -1 when not given
};

// A standard format is one letter and at most two digits; absent for a custom format.
std::optional<Standard> ParseStandard(std::string_view format, bool& malformed) {
    malformed = false;
    if (format.empty() || !((format[0] >= 'A' && format[0] <= 'Z') || (format[0] >= 'a' && format[0] <= 'z'))) {
        return std::nullopt;
    }
    // A letter followed by anything but digits is a custom pattern. `malformed` is set only for a
    // letter with three or more digits, so "F100" is rejected while "Fx" goes on to `Custom`.
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    if (format.size() > 3) {
        malformed = true;
        return std::nullopt;
    }
    int precision = -1;
    // Keeps "F0", with precision 0, apart from "F", with -1, which takes the default.
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            precision = precision * 10 + (c - '0');
        }
    }
    return Standard{static_cast<char>(format[0] >= 'a' ? format[0] - 'a' + 'A' : format[0]), precision};
}

struct Token {
    enum Type { Zero, Hash, Point, Percent, Literal } type;
    std::string text;
};

// Works in passes: split the pattern into tokens, count the placeholders, round and prepare the
// digits, then write the tokens in order. An unclosed quote or a backslash at the end gives no
// text.
std::optional<std::string> Custom(Decimal d, std::string_view format) {
    std::vector<Token> tokens;
    bool seenPoint = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '0' || c == '#') {
            tokens.push_back({c == '0' ? Token::Zero : Token::Hash, {}});
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            tokens.push_back({Token::Point, {}});
        } else if (c == '%') {
            tokens.push_back({Token::Percent, {}});
        } else if (c == '\'' || c == '"') {
            std::size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            tokens.push_back({Token::Literal, std::string(format.substr(i + 1, end - i - 1))});
            i = end;
        } else if (c == '\\') {
            if (i + 1 >= format.size()) {
                return std::nullopt;
            }
            tokens.push_back({Token::Literal, std::string(1, format[++i])});
        } else {
            tokens.push_back({Token::Literal, std::string(1, c)});
        }
    }

    int integerPlaces = 0;
    int minimumInteger = 0;
    int fractionPlaces = 0;
    int minimumFraction = 0;
    bool inFraction = false;
    bool anyPlaceholder = false;
    for (const Token& token : tokens) {
        if (token.type == Token::Point) {
            inFraction = true;
        } else if (token.type == Token::Percent) {
            // Scaling happens before rounding, so 0.125 as "0%" becomes 12.5 and then "13%". Each
            // percent sign scales again; zero keeps its point at 0.
            d.point += d.IsZero() ? 0 : 2;
        } else if (token.type == Token::Zero || token.type == Token::Hash) {
            anyPlaceholder = true;
            if (inFraction) {
                ++fractionPlaces;
                if (token.type == Token::Zero) {
                    minimumFraction = fractionPlaces;
                }
            } else {
                ++integerPlaces;
                // Only the first 0 counts, since every integer place after it must be filled too.
                // In "#00" it is place 2 of 3, stored as -2 and settled below as 3 - 2 + 1 = 2
                // digits.
                if (token.type == Token::Zero && minimumInteger == 0) {
                    minimumInteger = -integerPlaces; // counted from here to the point, settled below
                }
            }
        }
    }
    if (minimumInteger < 0) {
        minimumInteger = integerPlaces + minimumInteger + 1;
    }

    RoundDecimals(d, fractionPlaces);
    // A value below 1 has no integer digits here, so 0.5 as "#.##" is ".5"; with "0.##" the
    // minimum of one digit puts the 0 back.
    std::string integer = d.point > 0 ? IntegerDigits(d) : "";
    if (static_cast<int>(integer.size()) < minimumInteger) {
        integer.insert(0, static_cast<std::size_t>(minimumInteger) - integer.size(), '0');
    }
    std::string fraction;
    for (int i = 0; i < fractionPlaces; ++i) {
        fraction += DigitAt(d, d.point + i);
    }
    // Trailing zeros go only down to the last 0 placeholder, so 2.5 as "0.00#" keeps "50".
    while (static_cast<int>(fraction.size()) > minimumFraction && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string out = Sign(d);
    int integerSeen = 0;
    int fractionSeen = 0;
    // False only when the pattern has placeholders but none before the point. The integer part is
    // then written just ahead of the point, so 12.5 as ".00" is "12.50". A pattern of literals
    // alone writes no digits.
    bool integerWritten = integerPlaces > 0 || !anyPlaceholder;
    inFraction = false;
    auto writeIntegerWithoutPlaces = [&] {
        if (!integerWritten) {
            out += integer;
            integerWritten = true;
        }
    };
    for (const Token& token : tokens) {
        switch (token.type) {
        case Token::Zero:
        case Token::Hash:
            if (inFraction) {
                writeIntegerWithoutPlaces();
                if (fractionSeen < static_cast<int>(fraction.size())) {
                    out += fraction[static_cast<std::size_t>(fractionSeen)];
                }
                ++fractionSeen;
            } else {
                // Placeholder k of n takes the digit n - k from the right; the first takes any digits left over.
                int fromRight = integerPlaces - integerSeen;
                int size = static_cast<int>(integer.size());
                // With 1234 as "0-00" there are three places for four digits: the first writes the
                // extra "1" and then its own "2", giving "12-34".
                if (integerSeen == 0 && size > integerPlaces) {
                    out += integer.substr(0, static_cast<std::size_t>(size - integerPlaces));
                }
                if (fromRight <= size) {
                    out += integer[static_cast<std::size_t>(size - fromRight)];
                }
                ++integerSeen;
            }
            break;
        case Token::Point:
            writeIntegerWithoutPlaces();
            inFraction = true;
            // The point disappears along with an empty fraction, so 3 as "0.##" is "3".
            if (!fraction.empty()) {
                out += '.';
            }
            break;
        case Token::Percent:
            out += '%';
            break;
        case Token::Literal:
            out += token.text;
            break;
        }
    }
    return out;
}

std::optional<std::string> Write(const Decimal& exact, std::string_view format, Kind kind, double binary,
                                 float single) {
    bool malformed = false;
    std::optional<Standard> standard = ParseStandard(format, malformed);
    if (malformed) {
        return std::nullopt;
    }
    if (format.empty()) {
        standard = Standard{'G', -1};
    }
    if (!standard) {
        // Custom patterns see the number as its 15 (double) or 7 (float) significant digits first, so that 1.005
        // reads as written rather than as the 1.00499... the binary holds.
        Decimal seen = exact;
        if (kind != Kind::Integer) {
            RoundDigits(seen, kind == Kind::Float ? 7 : 15);
        }
        return Custom(seen, format);
    }
    int precision = standard->precision;
    switch (standard->letter) {
    case 'D':
        if (kind != Kind::Integer) {
            return std::nullopt;
        }
        {
            std::string digits = IntegerDigits(exact);
            // An absent precision is -1 and therefore never pads.
            if (static_cast<int>(digits.size()) < precision) {
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            }
            return Sign(exact) + digits;
        }
    case 'F':
        return Fixed(exact, precision < 0 ? 2 : precision);
    case 'P': {
        Decimal percent = exact;
        // Zero must keep point 0, or `IntegerDigits` would write it as "00".
        percent.point += percent.IsZero() ? 0 : 2;
        return Fixed(percent, precision < 0 ? 2 : precision) + "%";
    }
    case 'G':
        // "G0" fails this test and is treated like "G" without a precision.
        if (precision > 0) {
            return General(exact, precision, precision);
        }
        if (kind == Kind::Integer) {
            return Sign(exact) + IntegerDigits(exact);
        }
        if (kind == Kind::Float) {
            return General(exact, 7, 7);
        }
        // All digits of the shortest form are kept, even beyond 15; the 15 only sets where
        // exponent form begins, so 1e15 is written "1E+15".
        return General(ShortestDouble(binary), 0, 15);
    case 'R':
        if (kind == Kind::Integer) {
            return Sign(exact) + IntegerDigits(exact);
        }
        if (kind == Kind::Float) {
            // This needs the original float, because its double value would give a longer shortest
            // form.
            return General(ShortestFloat(single), 0, 7);
        }
        return General(ShortestDouble(binary), 0, 15);
    default:
        return std::nullopt;
    }
}

std::optional<std::string> NonFinite(double value, std::string_view format) {
    bool malformed = false;
    ParseStandard(format, malformed);
    if (malformed) {
        return std::nullopt;
    }
    // NaN must be tested first: it compares false with everything and would otherwise be written
    // as positive infinity.
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-∞" : "∞";
}

} // namespace

std::optional<std::string> Integer(std::int64_t value, std::string_view format) {
    // Negating in unsigned arithmetic also covers the lowest int64, whose magnitude 2^63 does not
    // fit in the signed type.
    auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return Write(FromMagnitude(magnitude, value < 0), format, Kind::Integer, 0, 0);
}

std::optional<std::string> Unsigned(std::uint64_t value, std::string_view format) {
    return Write(FromMagnitude(value, false), format, Kind::Integer, 0, 0);
}

std::optional<std::string> Double(double value, std::string_view format) {
    if (!std::isfinite(value)) {
        return NonFinite(value, format);
    }
    return Write(ExactDouble(value), format, Kind::Double, value, 0);
}

std::optional<std::string> Float(float value, std::string_view format) {
    if (!std::isfinite(value)) {
        return NonFinite(value, format);
    }
    // Widening a float to double is exact, so `ExactDouble` still sees the float's own value.
    return Write(ExactDouble(value), format, Kind::Float, value, value);
}

} // namespace zorvan::NumberFormat
