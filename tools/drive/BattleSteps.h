#pragma once

#include "DriveScript.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace zorvan {

class Driver;
class Host;
class UnitVisual;

/// The steps of a journey that play a battle by hand: a finger on a ship or on the sea at a grid position, held
/// and moved step by step so that shots can see the drag, and checks of where ships stand.
///
///   dump ships                    logs each ship's id, name, side, tile, move target and HP
///   press ship NAME | press water X,Z                 the driver's one finger goes down there (a frame);
///                                                     the driver's `release` lifts it
///   move to X,Z | move to ship NAME                   the finger slides there over ten frames
///   tap ship NAME | tap water X,Z                     a quick tap there
///   expect ship NAME at X,Z       fails unless the ship's tile (its position rounded) is that one
///   expect ship NAME heading X,Z  fails unless the ship's move target is that tile ("none" for no target)
///   wait ship NAME at X,Z [SECONDS]   until the ship stands on that tile (10 s unless given)
///   set base hp N                 sets the player base's HP, as a test's stand-in for enemies getting through
///   expect base hp N              fails unless the player base holds N HP now
///   expect battle still SECONDS   plays SECONDS of frames and fails if the battle's clock moved meanwhile;
///   expect battle running SECONDS the same, failing if it did not move
///
/// NAME is the unit id, or a part of the unit's name that no other ship shares (as `dump ships` shows them). X,Z
/// are grid columns and rows.
class BattleSteps {
public:
    BattleSteps(Host& host, Driver*& driver) : host(host), driver(driver) {}

    /// "" when done, an error, or nothing when the step is not one of these.
    std::optional<std::string> Run(const DriveStep& step);

private:
    std::optional<std::string> Press(const DriveStep& step);
    std::optional<std::string> MoveTo(const DriveStep& step);
    std::optional<std::string> TapOn(const DriveStep& step);
    std::optional<std::string> ExpectShip(const DriveStep& step);
    std::optional<std::string> WaitShip(const DriveStep& step);
    std::optional<std::string> ExpectBattleClock(bool still, const std::string& seconds);
    std::string DumpShips();

    /// The view of a ship named as in the steps, or null with `error` set.
    UnitVisual* Ship(const std::string& name, std::string& error);
    /// Where on the screen (drawable pixels) a ship's box is, or a grid point on the sea.
    std::optional<glm::vec2> ShipPoint(const std::string& name, std::string& error);
    std::optional<glm::vec2> WaterPoint(const std::string& point, std::string& error);
    /// The screen point that the words from `first` on name: "ship NAME", "water X,Z" or an object path.
    std::optional<glm::vec2> Target(const DriveStep& step, size_t first, std::string& error);
    void Mouse(unsigned type, glm::vec2 at);

    Host& host;
    Driver*& driver;
};

} // namespace zorvan
