/*
 * Carries out script steps about a running battle: it finds ships and points on the sea, presses
 * and moves the driver's finger there, and sets or checks battle state. `Run` matches a step's
 * words to a handler; handlers look ships up through `Ship` and turn targets into screen points
 * through `Target`. The stage and managers are singletons that may be absent, so each step fetches
 * them afresh. Steps that need time to pass advance the game with `driver->Frame()` and give up
 * when it reports the end.
 */
#include "BattleSteps.h"

#include "Driver.h"
#include "battle/lockstep/LsManager.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitStatus.h"
#include "battle/view/BattleStage.h"
#include "battle/view/UnitCollider.h"
#include "battle/view/UnitVisual.h"
#include "core/Log.h"
#include "engine/host/Host.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace zorvan {

namespace {

// The whole text must be a number: "12x", an empty text and a leading space or plus sign are
// refused, and "-2.5" is accepted.
bool ParseNumber(const std::string& text, double& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

/// "X,Z" as two numbers.
bool ParseGridPoint(const std::string& text, double& x, double& z) {
    // Splits at the first comma: "3,-2" gives 3 and -2, while "3,4,5" fails because "4,5" is no
    // number, and "3, 4" fails on the space.
    size_t comma = text.find(',');
    return comma != std::string::npos && ParseNumber(text.substr(0, comma), x) &&
           ParseNumber(text.substr(comma + 1), z);
}

// Positions are compared as this text, so a script must write a cell just so: "3,4" can match,
// "3.0,4" cannot.
std::string Tile(const FixedVector& v) {
    FixedVector cell = RoundToCell(v);
    return fmt::format("{},{}", cell.x.RoundToInt(), cell.z.RoundToInt());
}

} // namespace

// Has three kinds of answer: no value means that the step is not one of these, an empty string
// means that it succeeded, and any other text says why it failed.
std::optional<std::string> BattleSteps::Run(const DriveStep& step) {
    // Gives an empty string past the end, so the conditions below can test words before they check
    // the count.
    auto word = [&](size_t i) { return i < step.words.size() ? step.words[i].text : std::string(); };
    const bool battle = BattleStage::Instance() != nullptr;
    if (step.verb == "dump" && word(0) == "ships" && step.words.size() == 1) {
        Log::Info("[Drive] ships:\n{}", DumpShips());
        return "";
    }
    if (step.verb == "press" && !step.words.empty()) {
        return Press(step);
    }
    if (step.verb == "move" && word(0) == "to" && step.words.size() >= 2) {
        return MoveTo(step);
    }
    // Taps on object paths do not match here and fall through to the final `nullopt`.
    if (step.verb == "tap" && (word(0) == "ship" || word(0) == "water") && step.words.size() == 2) {
        return TapOn(step);
    }
    if (step.verb == "expect" && word(0) == "ship" && step.words.size() == 4) {
        return ExpectShip(step);
    }
    if (step.verb == "wait" && word(0) == "ship" && word(2) == "at" &&
        (step.words.size() == 4 || step.words.size() == 5)) {
        return WaitShip(step);
    }
    if (step.verb == "set" && word(0) == "base" && word(1) == "hp" && step.words.size() == 3) {
        double hp = 0;
        if (!ParseNumber(word(2), hp) || hp < 0) {
            return "'" + word(2) + "' is no HP";
        }
        if (!battle || !GameManager::Instance()) {
            return std::string("no battle is running");
        }
        // The fraction is cut off, so "12.7" sets 12. One frame then runs before the step counts
        // as done.
        GameManager::Live().PlayerBaseHp.Set(static_cast<int>(hp));
        return driver->Frame() ? "" : "the game ended";
    }
    if (step.verb == "expect" && word(0) == "base" && word(1) == "hp" && step.words.size() == 3) {
        double hp = 0;
        if (!ParseNumber(word(2), hp)) {
            return "'" + word(2) + "' is no HP";
        }
        if (!battle || !GameManager::Instance()) {
            return std::string("no battle is running");
        }
        const int now = GameManager::PlayerBaseHp();
        return now == static_cast<int>(hp) ? "" : fmt::format("the base holds {} HP, not {}", now, word(2));
    }
    if (step.verb == "expect" && word(0) == "battle" && (word(1) == "still" || word(1) == "running") &&
        step.words.size() == 3) {
        return ExpectBattleClock(word(1) == "still", word(2));
    }
    return std::nullopt;
}

std::string BattleSteps::DumpShips() {
    std::string text;
    BattleStage* stage = BattleStage::Instance();
    if (!stage) {
        return "  (no battle)\n";
    }
    for (const auto& [id, ref] : stage->UnitVisuals) {
        UnitVisual* view = ref.Get();
        UnitLogic* unit = view ? view->Logic() : nullptr;
        if (!unit) {
            continue;
        }
        std::optional<glm::vec2> at;
        std::string ignored;
        // Looked up by id, not by name. `Ship` calls this method for its error text, but an id
        // taken from this very loop is found at once, so the two do not call each other without
        // end.
        at = ShipPoint(std::to_string(id), ignored);
        // A ship without a body anchor, or a stage without a camera, is listed with body -1,-1.
        glm::vec2 body = stage->MainCamera && view->BodyAnchor
                             ? stage->MainCamera->WorldToScreen(view->BodyAnchor->GetObject().transform.Position(),
                                                                host.ScreenSize())
                             : glm::vec2(-1);
        text += fmt::format("  {} \"{}\" {} at {} heading {} hp {}/{} screen {} body {:.0f},{:.0f}\n", id, unit->Name,
                            unit->Side() == UnitSide::Player ? "player" : "enemy", Tile(unit->Pos()),
                            unit->TargetPos ? Tile(*unit->TargetPos) : std::string("none"),
                            unit->Status ? unit->Status->Hp.Value().RoundToInt() : 0,
                            unit->Status ? unit->Status->MaxHp.Value().RoundToInt() : 0,
                            at ? fmt::format("{:.0f},{:.0f}", at->x, at->y) : std::string("-"), body.x, body.y);
    }
    return text;
}

// An exact id wins at once, even over ships already matched by name. Otherwise `name` may be any
// part of a unit's name, case included, but must fit just one ship. A returned view has a non-null
// `Logic()`, on which callers rely.
UnitVisual* BattleSteps::Ship(const std::string& name, std::string& error) {
    BattleStage* stage = BattleStage::Instance();
    if (!stage) {
        error = "no battle is running";
        return nullptr;
    }
    UnitVisual* found = nullptr;
    int matches = 0;
    for (const auto& [id, ref] : stage->UnitVisuals) {
        UnitVisual* view = ref.Get();
        UnitLogic* unit = view ? view->Logic() : nullptr;
        if (!unit) {
            continue;
        }
        if (name == std::to_string(id)) {
            return view;
        }
        if (unit->Name.find(name) != std::string::npos) {
            found = view;
            ++matches;
        }
    }
    if (matches == 1) {
        return found;
    }
    error = fmt::format("{} ship is named {}\n{}", matches ? "more than one" : "no", name, DumpShips());
    return nullptr;
}

std::optional<glm::vec2> BattleSteps::ShipPoint(const std::string& name, std::string& error) {
    UnitVisual* view = Ship(name, error);
    BattleStage* stage = BattleStage::Instance();
    // A non-null view implies that `Ship` saw a stage, so `stage` may be followed here.
    if (!view || !stage->MainCamera) {
        return std::nullopt;
    }
    // High in the box that touches hit, where a ship in a nearer row covers it least.
    glm::vec3 centre = view->GetObject().transform.Position() + glm::vec3(0, 0.9f, 0);
    // The offset is taken in the collider's own space: a box 2 high centred at 1 gives 1 + 2 * 0.3
    // = 1.6, four fifths of the way up. Without a collider the point 0.9 above the ship's position
    // serves.
    if (UnitCollider* collider = view->Collider.Get()) {
        centre =
            collider->GetObject().transform.TransformPoint(collider->center + glm::vec3(0, collider->size.y * 0.3f, 0));
    }
    return stage->MainCamera->WorldToScreen(centre, host.ScreenSize());
}

std::optional<glm::vec2> BattleSteps::WaterPoint(const std::string& point, std::string& error) {
    double x = 0, z = 0;
    if (!ParseGridPoint(point, x, z)) {
        error = "'" + point + "' is no grid point X,Z";
        return std::nullopt;
    }
    BattleStage* stage = BattleStage::Instance();
    if (!stage || !stage->MainCamera) {
        error = "no battle is running";
        return std::nullopt;
    }
    // Grid coordinates are used directly as world x and z at height 0, so "2.5,3" points between
    // two cells.
    return stage->MainCamera->WorldToScreen({static_cast<float>(x), 0, static_cast<float>(z)}, host.ScreenSize());
}

// `first` is the index where the target's words begin: 0 for press and tap, 1 for move, whose word
// 0 is "to". The target must take up all the remaining words.
std::optional<glm::vec2> BattleSteps::Target(const DriveStep& step, size_t first, std::string& error) {
    auto word = [&](size_t i) { return i < step.words.size() ? step.words[i].text : std::string(); };
    if (word(first) == "ship" && step.words.size() == first + 2) {
        return ShipPoint(word(first + 1), error);
    }
    if (word(first) == "water" && step.words.size() == first + 2) {
        return WaterPoint(word(first + 1), error);
    }
    if (step.words.size() == first + 1 && !step.words[first].quoted) {
        const std::string& path = word(first);
        // A slash tells an object path from a grid point, so "3,4" is sea and an object must be
        // named by a path with a slash in it.
        if (path.find('/') == std::string::npos) {
            return WaterPoint(path, error);
        }
        Object* object = host.GetWorld().FindByPath(path);
        float x = 0, y = 0;
        if (!object || !object->ActiveInHierarchy() || !driver->ScreenPoint(*object, x, y)) {
            error = "no object on the screen at " + path;
            return std::nullopt;
        }
        return glm::vec2(x, y);
    }
    error = "name a ship (ship NAME), the sea (water X,Z) or an object path";
    return std::nullopt;
}

void BattleSteps::Mouse(unsigned type, glm::vec2 at) {
    SDL_Event event{};
    event.type = type;
    // SDL mouse events carry window points, not pixels: at a scale of 2, pixel 300 becomes point
    // 150.
    glm::vec2 points = at / host.PixelScale();
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<int>(points.x);
        event.motion.y = static_cast<int>(points.y);
        event.motion.state = 0;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.clicks = 1;
        event.button.x = static_cast<int>(points.x);
        event.button.y = static_cast<int>(points.y);
    }
    host.Inject(event);
}

std::optional<std::string> BattleSteps::Press(const DriveStep& step) {
    std::string error;
    std::optional<glm::vec2> at = Target(step, 0, error);
    if (!at) {
        return error;
    }
    if (auto refused = driver->PressAt(*at)) {
        return refused;
    }
    return "";
}

std::optional<std::string> BattleSteps::MoveTo(const DriveStep& step) {
    std::optional<glm::vec2> from = driver->Finger();
    if (!from) {
        return std::string("no finger is down; press first");
    }
    std::string error;
    std::optional<glm::vec2> to = Target(step, 1, error);
    if (!to) {
        return error;
    }
    // No value from the driver means that it did not refuse; it becomes an empty string because
    // `Run` would otherwise report the step as unknown.
    return driver->MoveFinger(*to).value_or("");
}

std::optional<std::string> BattleSteps::TapOn(const DriveStep& step) {
    std::string error;
    std::optional<glm::vec2> at = Target(step, 0, error);
    if (!at) {
        return error;
    }
    driver->TapAt(at->x, at->y);
    return "";
}

std::optional<std::string> BattleSteps::ExpectShip(const DriveStep& step) {
    const std::string& name = step.words[1].text;
    const std::string& what = step.words[2].text;
    const std::string& where = step.words[3].text;
    std::string error;
    UnitVisual* view = Ship(name, error);
    if (!view) {
        return error;
    }
    UnitLogic* unit = view->Logic();
    if (what == "at") {
        std::string tile = Tile(unit->Pos());
        return tile == where ? "" : fmt::format("ship {} stands at {}, not {}", name, tile, where);
    }
    // A ship without a target reads as "none", so "heading none" checks that it has no
    // destination.
    if (what == "heading") {
        std::string target = unit->TargetPos ? Tile(*unit->TargetPos) : std::string("none");
        return target == where ? "" : fmt::format("ship {} heads for {}, not {}", name, target, where);
    }
    return "expect ship NAME at X,Z or expect ship NAME heading X,Z";
}

std::optional<std::string> BattleSteps::ExpectBattleClock(bool still, const std::string& duration) {
    double seconds = 0;
    if (!ParseNumber(duration, seconds) || seconds <= 0) {
        return "'" + duration + "' is not a number of seconds";
    }
    if (!BattleStage::Instance() || !LsManager::Instance()) {
        return std::string("no battle is running");
    }
    const FixedPoint before = LsManager::FrameTime();
    // Measured on the world's unscaled time, since the battle's own clock would never reach the
    // end if it stood still.
    const double until = host.GetWorld().time.unscaledTime + seconds;
    while (host.GetWorld().time.unscaledTime < until) {
        if (!driver->Frame()) {
            return std::string("the game ended");
        }
    }
    const double moved = (LsManager::FrameTime() - before).ToDouble();
    // "still" allows no movement at all, while "running" is content with any advance, however
    // small.
    if (still) {
        return moved == 0 ? "" : fmt::format("the battle's clock ran {:.1f} s in {} s", moved, duration);
    }
    return moved > 0 ? "" : fmt::format("the battle's clock stood still for {} s", duration);
}

std::optional<std::string> BattleSteps::WaitShip(const DriveStep& step) {
    const std::string& name = step.words[1].text;
    const std::string& where = step.words[3].text;
    // The limit when the step names none, in seconds.
    double seconds = 10;
    if (step.words.size() == 5 && (!ParseNumber(step.words[4].text, seconds) || seconds < 0)) {
        return "'" + step.words[4].text + "' is not a number of seconds";
    }
    const double until = host.GetWorld().time.unscaledTime + seconds;
    while (true) {
        std::string error;
        // Looked up again on each pass because the ship may go away while frames run; the wait
        // then fails at once instead of lasting to the limit.
        UnitVisual* view = Ship(name, error);
        if (!view) {
            return error;
        }
        std::string tile = Tile(view->Logic()->Pos());
        if (tile == where) {
            return "";
        }
        // Tested after the position, so a limit of 0 still makes one check, and a ship that
        // arrives on the last frame counts.
        if (host.GetWorld().time.unscaledTime >= until) {
            return fmt::format("ship {} still stands at {} after {} s, not at {}", name, tile, seconds, where);
        }
        if (!driver->Frame()) {
            return std::string("the game ended");
        }
    }
}

} // namespace zorvan
