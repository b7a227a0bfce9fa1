#pragma once

#include <optional>
#include <string>

namespace zorvan {

/// The weather that tests ask for through the control port, in place of the day's own: one for the whole server
/// process, until cleared.
struct WeatherOverride {
    int code = 800;
    double windSpeed = 0;
    /// Degrees Celsius; none keeps the day's temperature.
    std::optional<double> celsius;

    static void Set(const WeatherOverride& weather);
    static void Clear();
    static std::optional<WeatherOverride> Current();

    /// `report` (a reply of `WeatherReport`) with the set weather written over it; `report` itself while none is
    /// set.
    static std::string Apply(const std::string& report);
};

} // namespace zorvan
