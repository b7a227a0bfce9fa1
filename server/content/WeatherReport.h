#pragma once

#include <cstdint>
#include <string>

namespace zorvan {

/// The reply of the weather query the home port makes: the form of the outside service the client expects
/// ("weather"[0]."id", "wind"."speed", "main"."temp" in kelvin). The sky changes once a Japanese day and the
/// temperature follows the season of the given latitude, so a day's answers agree.
std::string WeatherReport(double latitude, double longitude, int64_t now);

} // namespace zorvan
