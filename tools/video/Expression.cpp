/*
 * Compiles a small formula into a tree once and evaluates it as often as needed with different
 * variables. Parser is a recursive descent parser with one method per precedence level, from Sum
 * (loosest) through Product, Power and Unary to Primary, which goes back to Sum for parentheses
 * and arguments. The free function Evaluate walks the finished tree without changing it. Syntax
 * errors surface on construction, while unknown names, unknown functions and wrong argument counts
 * surface on evaluation.
 */
#include "Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace zorvan::clip {

// Number uses only number. Name keeps its variable in name, Unary has one child, Binary has two in
// source order, and Call has its arguments in order, possibly none.
struct Expression::Node {
    enum class Kind { Number, Name, Unary, Binary, Call } kind = Kind::Number;
    double number = 0;
    std::string name; // variable, function or operator
    std::vector<std::unique_ptr<Node>> children;
};

namespace {

using Node = Expression::Node;

// Keeps a reference to the text, which must outlive the parser; the finished tree holds its own
// copies.
class Parser {
public:
    explicit Parser(const std::string& text) : text(text) {}

    std::unique_ptr<Node> Parse() {
        auto node = Sum();
        Skip();
        // Anything left over is an error, so "2 3" or "2pi" is rejected instead of being read as
        // 2.
        if (position != text.size()) {
            Fail("unexpected text");
        }
        return node;
    }

private:
    [[noreturn]] void Fail(const char* what) {
        throw std::invalid_argument(fmt::format("{} at {} in '{}'", what, position, text));
    }
    void Skip() {
        while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position]))) {
            ++position;
        }
    }
    bool Take(char c) {
        Skip();
        if (position < text.size() && text[position] == c) {
            ++position;
            return true;
        }
        return false;
    }
    static std::unique_ptr<Node> Binary(std::string op, std::unique_ptr<Node> a, std::unique_ptr<Node> b) {
        auto node = std::make_unique<Node>();
        node->kind = Node::Kind::Binary;
        node->name = std::move(op);
        node->children.push_back(std::move(a));
        node->children.push_back(std::move(b));
        return node;
    }
    // The loop makes the operators group to the left: 8-3-2 becomes (8-3)-2 = 3. Product works the
    // same way.
    std::unique_ptr<Node> Sum() {
        auto node = Product();
        while (true) {
            if (Take('+')) {
                node = Binary("+", std::move(node), Product());
            } else if (Take('-')) {
                node = Binary("-", std::move(node), Product());
            } else {
                return node;
            }
        }
    }
    std::unique_ptr<Node> Product() {
        auto node = Power();
        while (true) {
            if (Take('*')) {
                node = Binary("*", std::move(node), Power());
            } else if (Take('/')) {
                node = Binary("/", std::move(node), Power());
            } else if (Take('%')) {
                node = Binary("%", std::move(node), Power());
            } else {
                return node;
            }
        }
    }
    std::unique_ptr<Node> Power() {
        auto node = Unary();
        if (Take('^')) {
            // Recursing on the right side groups to the right: 2^3^2 is 2^9 = 512.
            return Binary("^", std::move(node), Power());
        }
        return node;
    }
    // The sign binds tighter than ^, so -2^2 is (-2)^2 = 4, and an exponent may carry a sign, as
    // in 2^-1.
    std::unique_ptr<Node> Unary() {
        if (Take('-')) {
            auto node = std::make_unique<Node>();
            node->kind = Node::Kind::Unary;
            node->name = "-";
            node->children.push_back(Unary());
            return node;
        }
        return Primary();
    }
    std::unique_ptr<Node> Primary() {
        Skip();
        if (Take('(')) {
            auto node = Sum();
            if (!Take(')')) {
                Fail("')' expected");
            }
            return node;
        }
        auto node = std::make_unique<Node>();
        if (position < text.size() &&
            (std::isdigit(static_cast<unsigned char>(text[position])) || text[position] == '.')) {
            size_t used = 0;
            // stod also takes an exponent, so "1e3" is one number; used tells how many characters
            // to step over.
            node->number = std::stod(text.substr(position), &used);
            position += used;
            return node;
        }
        // Digits were handled above, so a name cannot start with one, though it may contain them.
        size_t start = position;
        while (position < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[position])) || text[position] == '_')) {
            ++position;
        }
        if (start == position) {
            Fail("a number or a name expected");
        }
        node->name = text.substr(start, position - start);
        node->kind = Node::Kind::Name;
        if (Take('(')) {
            node->kind = Node::Kind::Call;
            // An empty argument list is accepted here; whether the function allows it is decided
            // in Evaluate.
            if (!Take(')')) {
                do {
                    node->children.push_back(Sum());
                } while (Take(','));
                if (!Take(')')) {
                    Fail("')' expected");
                }
            }
        }
        return node;
    }

    const std::string& text;
    size_t position = 0;
};

// Runs from 0 at x = 0 to 1 at x = 1 but overshoots on the way: x = 0.5 gives about 1.088.
double OutBack(double x) {
    constexpr double c1 = 1.70158, c3 = c1 + 1;
    return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2);
}

double Evaluate(const Node& node, const Variables& variables) {
    switch (node.kind) {
    case Node::Kind::Number:
        return node.number;
    case Node::Kind::Name: {
        // Checked before the variables, so a variable called pi has no effect.
        if (node.name == "pi") {
            return std::numbers::pi;
        }
        auto found = variables.find(node.name);
        if (found == variables.end()) {
            throw std::invalid_argument(fmt::format("unknown name '{}'", node.name));
        }
        return found->second;
    }
    case Node::Kind::Unary:
        return -Evaluate(*node.children[0], variables);
    case Node::Kind::Binary: {
        // Both sides are evaluated whatever the operator, as are all arguments of a call, so a
        // single evaluation meets every name in the formula.
        double a = Evaluate(*node.children[0], variables);
        double b = Evaluate(*node.children[1], variables);
        switch (node.name[0]) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case '*':
            return a * b;
        case '/':
            // Dividing by zero yields 0 rather than infinity, and so does the remainder below.
            return b != 0 ? a / b : 0;
        case '%':
            // The remainder takes the sign of the divisor: -1 % 3 is -1 - 3 * -1 = 2, so a
            // repeating motion stays continuous below zero.
            return b != 0 ? a - b * std::floor(a / b) : 0;
        default:
            return std::pow(a, b);
        }
    }
    case Node::Kind::Call:
        break;
    }
    std::vector<double> args;
    for (const auto& child : node.children) {
        args.push_back(Evaluate(*child, variables));
    }
    auto need = [&](size_t count) {
        if (args.size() != count) {
            throw std::invalid_argument(fmt::format("{} takes {} arguments", node.name, count));
        }
    };
    const std::string& f = node.name;
    // Reads args[0], so need(1) has to run before it. Progress outside 0 to 1 is held at the
    // nearer end.
    auto unit = [&] { return std::clamp(args[0], 0.0, 1.0); };
    if (f == "sin") {
        need(1);
        return std::sin(args[0]);
    }
    if (f == "cos") {
        need(1);
        return std::cos(args[0]);
    }
    if (f == "abs") {
        need(1);
        return std::abs(args[0]);
    }
    if (f == "sqrt") {
        need(1);
        return std::sqrt(std::max(0.0, args[0]));
    }
    if (f == "floor") {
        need(1);
        return std::floor(args[0]);
    }
    if (f == "fract") {
        need(1);
        return args[0] - std::floor(args[0]);
    }
    if (f == "min") {
        need(2);
        return std::min(args[0], args[1]);
    }
    if (f == "max") {
        need(2);
        return std::max(args[0], args[1]);
    }
    if (f == "pow") {
        need(2);
        return std::pow(args[0], args[1]);
    }
    if (f == "step") {
        need(2);
        return args[1] >= args[0] ? 1 : 0;
    }
    if (f == "clamp") {
        need(3);
        // The bounds may come in either order, since std::clamp requires low <= high: clamp(5, 3,
        // 1) gives 3.
        return std::clamp(args[0], std::min(args[1], args[2]), std::max(args[1], args[2]));
    }
    if (f == "lerp") {
        need(3);
        // The factor is not limited, so lerp(0, 10, 1.5) gives 15.
        return args[0] + (args[1] - args[0]) * args[2];
    }
    if (f == "smoothstep") {
        need(3);
        // Equal edges would divide by zero and count as fully passed, giving 1. Reversed edges
        // give a falling curve.
        double x = args[1] != args[0] ? std::clamp((args[2] - args[0]) / (args[1] - args[0]), 0.0, 1.0) : 1.0;
        return x * x * (3 - 2 * x);
    }
    if (f == "inCubic") {
        need(1);
        double x = unit();
        return x * x * x;
    }
    if (f == "outCubic") {
        need(1);
        double x = unit();
        return 1 - std::pow(1 - x, 3);
    }
    if (f == "inOutCubic") {
        need(1);
        double x = unit();
        return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2;
    }
    if (f == "outBack") {
        need(1);
        return OutBack(unit());
    }
    if (f == "outElastic") {
        need(1);
        double x = unit();
        // The ends are returned exactly; the formula would give about 1.0005 at x = 1.
        if (x == 0 || x == 1) {
            return x;
        }
        return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * (2 * std::numbers::pi / 3)) + 1;
    }
    throw std::invalid_argument(fmt::format("unknown function '{}'", f));
}

} // namespace

Expression::Expression(const std::string& text) : root(Parser(text).Parse()) {}
// Defaulted here, where Node is complete, because unique_ptr needs the full type to delete it and
// the header only declares it.
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;

double Expression::Evaluate(const Variables& variables) const {
    return zorvan::clip::Evaluate(*root, variables);
}

} // namespace zorvan::clip
