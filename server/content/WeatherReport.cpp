/*
 * Works out a weather reply from the day number and the rounded coordinates, with no stored state
 * and no outside call. One mixed number supplies the sky, wind and a small temperature shift, and
 * a yearly cosine supplies the season, so equal inputs repeat exactly.
 */
#include "server/content/WeatherReport.h"

#include "server/base/GameCalendar.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace zorvan {

namespace {

struct Sky {
    int code;
    const char* main;
    const char* description;
};

// Mostly fair weather, as in a temperate harbour town.
constexpr Sky Skies[] = {
    {800, "Clear", "clear sky"},        {801, "Clouds", "few clouds"}, {800, "Clear", "clear sky"},
    {803, "Clouds", "broken clouds"},   {500, "Rain", "light rain"},   {802, "Clouds", "scattered clouds"},
    {804, "Clouds", "overcast clouds"}, {800, "Clear", "clear sky"},   {501, "Rain", "moderate rain"},
    {600, "Snow", "light snow"},
};

uint64_t Mix(uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    return value ^ (value >> 33);
}

} // namespace

std::string WeatherReport(double latitude, double longitude, int64_t now) {
    int64_t day = GameCalendar::Day(now);
    // A negative coordinate wraps around in the unsigned sum, which is well defined and still
    // tells places apart. Latitude 35.4 and longitude 139.6 give 35 * 1000 + 140 = 35140.
    uint64_t place =
        static_cast<uint64_t>(std::llround(latitude)) * 1000 + static_cast<uint64_t>(std::llround(longitude));
    uint64_t roll = Mix(static_cast<uint64_t>(day) * 7919 + place);
    double season = std::cos(2 * std::numbers::pi * static_cast<double>((day + 4) % 365 - 20) / 365.0);
    // Coldest in late January north of the equator, in late July south of it.
    double celsius = 16.0 - (latitude >= 0 ? 10.0 : -10.0) * season - (std::fabs(latitude) - 35.0) * 0.6 +
                     static_cast<double>(roll % 5) - 2.0;
    size_t skyIndex = static_cast<size_t>((roll >> 8) % std::size(Skies));
    Sky sky = Skies[skyIndex];
    // The sky is rolled without regard to temperature, so snow above 3 degrees becomes overcast
    // here.
    if (sky.code == 600 && celsius > 3.0) {
        sky = {804, "Clouds", "overcast clouds"};
    }
    // Tenths from 0 to 129 give a wind of 0.5 to 13.4.
    double wind = static_cast<double>((roll >> 16) % 130) / 10.0 + 0.5;
    nlohmann::json reply = {
        {"coord", {{"lon", longitude}, {"lat", latitude}}},
        {"weather", nlohmann::json::array({{{"id", sky.code}, {"main", sky.main}, {"description", sky.description}}})},
        {"main", {{"temp", std::round((celsius + 273.15) * 100) / 100}}},
        {"wind", {{"speed", wind}}},
        {"dt", now},
        {"cod", 200},
    };
    return reply.dump();
}

} // namespace zorvan
