// The rules of an `until` block: a player who looks at the screen and does what it asks, for roads on which the
// server may fail at any moment and the steps cannot be known beforehand.

#include "Driver.h"
#include "core/Log.h"
#include "engine/host/Host.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>

namespace zorvan {

namespace {

/// Real seconds an `until` block plays at most, unless it names its own.
constexpr double defaultRoadSeconds = 600;
/// Game seconds a rule's step is given to take effect before the rules are looked at again.
constexpr double settleSeconds = 0.5;

struct Rule {
    const DriveStep* source;
    std::vector<DriveStep::Word> condition;
    DriveStep step;
};

} // namespace

bool Driver::Holds(const std::vector<DriveStep::Word>& condition, std::string& error) {
    // Tests joined by 'and' form a chain, and chains joined by 'or' are alternatives: 'and' binds tighter. A chain
    // stops reading the screen at its first test that fails, but every test is still checked for its words. A text
    // or a label test followed by `in PATH` reads the labels under that object alone (none while it is missing).
    auto test = [&](const std::string& kind, const DriveStep::Word& what, const DriveStep::Word* in, bool& holds) {
        Object* within = in ? host.GetWorld().FindByPath(in->text) : nullptr;
        if (in && !within && (kind == "text" || kind == "label")) {
            holds = false;
        } else if (kind == "screen") {
            holds = hooks.currentScreen && hooks.currentScreen() == what.text;
        } else if (kind == "text") {
            std::vector<std::string> texts = VisibleTexts(within);
            holds = std::any_of(texts.begin(), texts.end(),
                                [&](const std::string& t) { return t.find(what.text) != std::string::npos; });
        } else if (kind == "label") {
            std::vector<std::string> texts = VisibleTexts(within);
            holds = std::find(texts.begin(), texts.end(), what.text) != texts.end();
        } else if (kind == "object") {
            Object* object = host.GetWorld().FindByPath(what.text);
            float x = 0, y = 0;
            holds = object && object->ActiveInHierarchy() && ScreenPoint(*object, x, y);
        } else {
            error = "no condition '" + kind + "' (screen, text, label, object)";
            return false;
        }
        return true;
    };
    bool anyChain = false;
    bool chain = true;
    size_t i = 0;
    while (i < condition.size()) {
        bool negated = !condition[i].quoted && condition[i].text == "not";
        if (negated) {
            ++i;
        }
        if (i + 1 >= condition.size()) {
            error = "a condition ends too early";
            return false;
        }
        const std::string& kind = condition[i].text;
        const DriveStep::Word* in = nullptr;
        if (i + 2 < condition.size() && !condition[i + 2].quoted && condition[i + 2].text == "in") {
            if (kind != "text" && kind != "label") {
                error = "only a text or a label is looked for 'in' an object";
                return false;
            }
            if (i + 3 >= condition.size()) {
                error = "a condition ends too early";
                return false;
            }
            in = &condition[i + 3];
        }
        bool holds = false;
        if (chain) {
            if (!test(kind, condition[i + 1], in, holds)) {
                return false;
            }
            chain = holds != negated;
        } else if (kind != "screen" && kind != "text" && kind != "label" && kind != "object") {
            error = "no condition '" + kind + "' (screen, text, label, object)";
            return false;
        }
        i += in ? 4 : 2;
        if (i < condition.size()) {
            const DriveStep::Word& join = condition[i];
            if (join.quoted || (join.text != "and" && join.text != "or")) {
                error = "conditions join with 'and' or 'or', not '" + join.text + "'";
                return false;
            }
            if (++i == condition.size()) {
                error = "a condition ends too early";
                return false;
            }
            if (join.text == "or") {
                anyChain = anyChain || chain;
                chain = true;
            }
        }
    }
    return anyChain || chain;
}

std::optional<std::string> Driver::PlayRules(const DriveStep& until, const std::vector<DriveStep>& steps) {
    std::vector<DriveStep::Word> goal = until.words;
    double seconds = defaultRoadSeconds;
    if (!goal.empty() && !goal.back().quoted) {
        double given = 0;
        const std::string& last = goal.back().text;
        auto [end, failed] = std::from_chars(last.data(), last.data() + last.size(), given);
        if (failed == std::errc() && end == last.data() + last.size()) {
            seconds = given;
            goal.pop_back();
        }
    }
    std::vector<Rule> rules;
    for (const DriveStep& step : steps) {
        auto split = std::find_if(step.words.begin(), step.words.end(),
                                  [](const DriveStep::Word& word) { return !word.quoted && word.text == "do"; });
        if (step.verb != "when" || split == step.words.begin() || split == step.words.end() ||
            split + 1 == step.words.end() || split[1].quoted) {
            return fmt::format("line {}: a rule reads 'when CONDITION do STEP'", step.line);
        }
        Rule rule{&step, {step.words.begin(), split}, step};
        rule.step.verb = split[1].text;
        rule.step.words.assign(split + 2, step.words.end());
        rules.push_back(std::move(rule));
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::string error;
    while (!Holds(goal, error)) {
        if (!error.empty()) {
            return error;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return fmt::format("the rules did not reach '{}' within {} s\n{}", until.source, seconds, Dump());
        }
        // The first rule that holds plays its step. A step that cannot be played (its target covered by another
        // popup, or gone) leaves the turn to the next rule that holds, unless the goal has come meanwhile, as a
        // player taps whatever lies on top.
        bool acted = false;
        for (const Rule& rule : rules) {
            if (!Holds(rule.condition, error)) {
                if (!error.empty()) {
                    return fmt::format("line {}: {}", rule.source->line, error);
                }
                continue;
            }
            acted = true;
            fmt::print("rule {}: {}\n", rule.source->line, rule.source->source);
            std::fflush(stdout);
            Log::Info("[Drive] rule {}: {}", rule.source->line, rule.source->source);
            std::optional<std::string> failed = Run(rule.step);
            if (Log::ErrorCount() > 0) {
                if (!toleratesErrors || !hooks.newErrors) {
                    return fmt::format("line {}: the game logged an error", rule.source->line);
                }
                for (const std::string& logged : hooks.newErrors()) {
                    fmt::print("logged: {}\n", logged);
                }
                std::fflush(stdout);
                Log::ResetErrorCount();
            }
            if (!failed) {
                break;
            }
            Log::Info("[Drive] the rule's step failed: {}", *failed);
            // The screen may have moved on meanwhile, as far as the goal.
            if (Holds(goal, error) || !error.empty()) {
                break;
            }
        }
        if (!acted) {
            if (!Frame()) {
                return std::string("the game ended");
            }
            continue;
        }
        const double settled = host.GetWorld().time.unscaledTime + settleSeconds;
        while (host.GetWorld().time.unscaledTime < settled) {
            if (!Frame()) {
                return std::string("the game ended");
            }
        }
    }
    return error.empty() ? std::nullopt : std::optional<std::string>(error);
}

} // namespace zorvan
