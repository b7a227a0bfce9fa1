/*
 * Compares the animation timings that the battle data states with the rigs they describe, and
 * appends each difference to the caller's diagnostics. One XML file is handled at a time: it is
 * parsed into timings, its file name picks the rig to load, and the two are compared only when
 * both were read. A file that drops out at one stage does not stop the others.
 */
#include "MotionChecks.h"

#include "battle/units/AnimData.h"
#include "battle/units/BattleTypeRegistry.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/scene/DataAsset.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace zorvan::content {

namespace fs = std::filesystem;

namespace {

// The two sides store seconds in different number types, so equal lengths need not be equal bits.
// A difference must stay under 0.001 s: 1.2004 matches 1.2, 1.202 does not.
bool Same(FixedPoint timing, float figure) {
    return std::abs(timing.ToDouble() - static_cast<double>(figure)) < 0.001;
}

// Checks in both directions with one map: each animation of the figure takes its entry out, so
// whatever is left at the end is listed without being in the figure.
void Compare(const AnimTimings& timings, const SkeletonData& figure, const std::string& shown,
             std::vector<Diagnostic>& errors) {
    std::map<std::string, const AnimationTiming*> byName;
    for (const AnimationTiming& timing : timings.animations) {
        byName[timing.name] = &timing;
    }
    for (const SkeletonData::Animation& animation : figure.animations) {
        auto found = byName.find(animation.name);
        if (found == byName.end()) {
            errors.push_back({shown, 1, fmt::format("the animation {} of the figure is not listed", animation.name)});
            continue;
        }
        const AnimationTiming& timing = *found->second;
        // `timing` refers to the element in `timings.animations`, not to the map's node, so it
        // stays valid after the erase.
        byName.erase(found);
        if (!Same(timing.duration, animation.duration)) {
            errors.push_back({shown, 1,
                              fmt::format("{} lasts {} s in the figure, not {}", animation.name, animation.duration,
                                          timing.duration.ToDouble())});
        }
        std::optional<float> event = animation.FirstEventTime();
        // Whether there is an event is compared first; the times are compared only when both sides
        // have one.
        if (event.has_value() != timing.hasEvent || (event && !Same(timing.eventTime, *event))) {
            errors.push_back({shown, 1,
                              fmt::format("the first event of {} in the figure is {}", animation.name,
                                          event ? fmt::format("at {} s", *event) : std::string("none"))});
        }
    }
    for (const auto& [name, timing] : byName) {
        errors.push_back({shown, 1, fmt::format("the figure has no animation {}", name)});
    }
}

} // namespace

void CheckMotionTimings(const fs::path& battleFolder, const std::string& shownFolder, const fs::path& artFolder,
                        std::vector<Diagnostic>& errors) {
    RegisterBattleTypes();
    std::error_code code;
    fs::path folder = battleFolder / "Battle" / "Motion";
    // A folder that does not exist means nothing to check, not an error.
    if (!fs::is_directory(folder, code)) {
        return;
    }
    for (const auto& entry : fs::directory_iterator(folder, code)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") {
            continue;
        }
        std::string id = entry.path().stem().string();
        std::string shown = shownFolder + "/Battle/Motion/" + entry.path().filename().string();
        std::ifstream stream(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        std::vector<Diagnostic> found;
        auto timings = ReadDataAssetAs<AnimTimings>(text.str(), shown, found);
        errors.insert(errors.end(), found.begin(), found.end());
        if (!timings) {
            continue;
        }
        // "101.xml" is checked against Ship/101/OssaUnits_101/OssaUnits_101.rig.
        fs::path rig = artFolder / "Ship" / id / ("OssaUnits_" + id) / ("OssaUnits_" + id + ".rig");
        if (!fs::is_regular_file(rig, code)) {
            errors.push_back({shown, 1, fmt::format("no figure Ship/{0}/OssaUnits_{0} was made for it", id)});
            continue;
        }
        std::vector<Diagnostic> figureErrors;
        auto figure = SkeletonData::ReadFile(rig.string(), figureErrors);
        errors.insert(errors.end(), figureErrors.begin(), figureErrors.end());
        if (figure) {
            Compare(*timings, *figure, shown, errors);
        }
    }
}

} // namespace zorvan::content
