#pragma once

#include "data/model/Weather.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// The home port's weather query: the address it asks, how the reply becomes the weather record that the
/// secretary's weather lines read, and the request itself.
namespace PortWeather {

/// The latitude and longitude sent until a location fix succeeds.
inline constexpr float DefaultLatitude = 35.7f;
inline constexpr float DefaultLongitude = 139.77f;

/// `endpoint` + "/data/2.5/weather?lat={lat}&lon={lon}&APPID=" + `appKey`.
std::string QueryUrl(std::string_view endpoint, float lat, float lon, std::string_view appKey);

/// The condition text of a weather code: 800-802 and 721 "sunny", 803-899 "clouds", 500-599 and 300-321 "rain",
/// 600-699 "snow", any other code "sunny".
std::string ConditionOf(int code);

/// Reads "weather"[0]."id", "wind"."speed" and "main"."temp" (kelvin) through their text forms. The wind is
/// truncated toward zero, the temperature converted in single precision and truncated. None when the reply is no
/// JSON or lacks one of the three.
std::optional<Weather> ParseReply(std::string_view reply);

/// The address as it may be logged: scheme, host and path, without the query that carries the place and the key.
std::string LoggableUrl(std::string_view url);

/// Sends the query and, when it succeeds, writes the weather record of the common temp data. A failure is
/// logged without the query and leaves the record as it was.
void Request(float lat, float lon);

} // namespace PortWeather
} // namespace zorvan
