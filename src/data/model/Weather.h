#pragma once

#include <cstdint>
#include <string>

namespace zorvan {

/// The port's current weather: "sunny", "clouds", "rain" or "snow", the wind speed and degrees Celsius.
struct Weather {
    std::string weather = "sunny";
    int32_t wind = 0;
    int32_t temperature = 26;
};

} // namespace zorvan
