#include "server/content/WeatherOverride.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace zorvan {
namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::optional<WeatherOverride>& Stored() {
    static std::optional<WeatherOverride> stored;
    return stored;
}

} // namespace

void WeatherOverride::Set(const WeatherOverride& weather) {
    std::lock_guard guard(Lock());
    Stored() = weather;
}

void WeatherOverride::Clear() {
    std::lock_guard guard(Lock());
    Stored().reset();
}

std::optional<WeatherOverride> WeatherOverride::Current() {
    std::lock_guard guard(Lock());
    return Stored();
}

std::string WeatherOverride::Apply(const std::string& report) {
    std::optional<WeatherOverride> weather = Current();
    if (!weather) {
        return report;
    }
    nlohmann::json reply = nlohmann::json::parse(report);
    reply["weather"] = nlohmann::json::array({{{"id", weather->code}, {"main", "Test"}, {"description", "set"}}});
    reply["wind"]["speed"] = weather->windSpeed;
    if (weather->celsius) {
        reply["main"]["temp"] = *weather->celsius + 273.15;
    }
    return reply.dump();
}

} // namespace zorvan
