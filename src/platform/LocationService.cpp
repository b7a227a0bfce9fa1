/*
 * Answers with a configured position in place of a measured one: Start decides from it whether the
 * service runs, and LastFix gives it out only while running.
 */
#include "platform/LocationService.h"

#include "core/Log.h"

#include <charconv>
#include <string>

namespace zorvan {
namespace {

// Strips spaces, not tabs, and then the number must fill the rest: " 48.5 " gives 48.5, "48.5N"
// gives nothing.
std::optional<double> Number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<GeoPosition> LocationService::Parse(std::string_view text) {
    // Splits at the first comma, so in "1,2,3" the second part is "2,3", which is no number, and
    // the whole text is refused.
    std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<double> latitude = Number(text.substr(0, comma));
    std::optional<double> longitude = Number(text.substr(comma + 1));
    if (!latitude || !longitude || *latitude < -90 || *latitude > 90 || *longitude < -180 || *longitude > 180) {
        return std::nullopt;
    }
    return GeoPosition{*latitude, *longitude};
}

// Goes straight to Running or Failed. A position configured after a failure counts only once this
// is called again.
void LocationService::Start(double, double) {
    status = configured ? Status::Running : Status::Failed;
    if (!configured) {
        Log::Info("[Location] no position is configured for this device");
    }
}

void LocationService::Stop() {
    status = Status::Stopped;
}

std::optional<GeoPosition> LocationService::LastFix() const {
    // Reads the current setting, so a position changed while running shows at once.
    return status == Status::Running ? configured : std::nullopt;
}

} // namespace zorvan
