#pragma once

#include <map>
#include <memory>
#include <string>

namespace zorvan::clip {

using Variables = std::map<std::string, double, std::less<>>;

/// A small arithmetic expression over named numbers: + - * / % ^, parentheses, and the functions sin, cos, abs,
/// min, max, pow, sqrt, floor, fract, clamp(x, a, b), lerp(a, b, f), step(edge, x), smoothstep(a, b, x) and the
/// eases inCubic, outCubic, inOutCubic, outBack and outElastic of a progress 0..1. The constant pi is known.
class Expression {
public:
    /// Throws `std::invalid_argument` on a malformed text.
    explicit Expression(const std::string& text);
    ~Expression();
    Expression(Expression&&) noexcept;

    /// Throws `std::invalid_argument` for an unknown name.
    double Evaluate(const Variables& variables) const;

    struct Node;

private:
    std::unique_ptr<Node> root;
};

} // namespace zorvan::clip
