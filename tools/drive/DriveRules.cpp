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
        const DriveStep::Word& what = condition[i + 1];
        bool holds = false;
        if (kind == "screen") {
            holds = hooks.currentScreen && hooks.currentScreen() == what.text;
        } else if (kind == "text") {
            std::vector<std::string> texts = VisibleTexts();
            holds = std::any_of(texts.begin(), texts.end(),
                                [&](const std::string& t) { return t.find(what.text) != std::string::npos; });
        } else if (kind == "label") {
            std::vector<std::string> texts = VisibleTexts();
            holds = std::find(texts.begin(), texts.end(), what.text) != texts.end();
        } else if (kind == "object") {
            Object* object = host.GetWorld().FindByPath(what.text);
            float x = 0, y = 0;
            holds = object && object->ActiveInHierarchy() && ScreenPoint(*object, x, y);
        } else {
            error = "no condition '" + kind + "' (screen, text, label, object)";
            return false;
        }
        if (holds == negated) {
            return false;
        }
        i += 2;
        if (i < condition.size()) {
            if (condition[i].quoted || condition[i].text != "and") {
                error = "conditions join with 'and', not '" + condition[i].text + "'";
                return false;
            }
            ++i;
        }
    }
    return true;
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
        const Rule* chosen = nullptr;
        for (const Rule& rule : rules) {
            if (Holds(rule.condition, error)) {
                chosen = &rule;
                break;
            }
            if (!error.empty()) {
                return fmt::format("line {}: {}", rule.source->line, error);
            }
        }
        if (!chosen) {
            if (!Frame()) {
                return std::string("the game ended");
            }
            continue;
        }
        fmt::print("rule {}: {}\n", chosen->source->line, chosen->source->source);
        std::fflush(stdout);
        Log::Info("[Drive] rule {}: {}", chosen->source->line, chosen->source->source);
        if (std::optional<std::string> failed = Run(chosen->step)) {
            // The screen changed under the step; the rules look again.
            Log::Info("[Drive] the rule's step failed: {}", *failed);
        }
        if (Log::ErrorCount() > 0) {
            if (!toleratesErrors || !hooks.newErrors) {
                return fmt::format("line {}: the game logged an error", chosen->source->line);
            }
            for (const std::string& logged : hooks.newErrors()) {
                fmt::print("logged: {}\n", logged);
            }
            std::fflush(stdout);
            Log::ResetErrorCount();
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
