/*
 * Asks a web service for the weather at a position and keeps a condensed record of it in the
 * common temp data. Request builds the address, sends it and hands a reply with status 200 to
 * ParseReply, which checks the JSON, reads three numbers through ThroughText and turns the weather
 * code into a condition text. The record is replaced as a whole or left alone, so a failed or
 * incomplete reply keeps the previous weather.
 */
#include "game/port/PortWeather.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/state/TempDataManager.h"
#include "framework/GameDefine.h"
#include "framework/loader/RequestExtensions.h"
#include "framework/loader/WebRequest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace zorvan::PortWeather {
namespace {

// The service's numbers are read as the text they print as, as the reply's own digits say them.
template <typename T>
std::optional<T> ThroughText(const nlohmann::json& value) {
    // A number in quotes is a JSON string and is refused, not converted.
    if (!value.is_number()) {
        return std::nullopt;
    }
    std::string text = value.dump();
    T parsed{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text has to be used up. Read as int, 800 passes, while 800.5 stops at the point
    // and gives none.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return parsed;
}

} // namespace

std::string QueryUrl(std::string_view endpoint, float lat, float lon, std::string_view appKey) {
    // fmt prints a float in the shortest form that reads back the same, so 35.7f appears as 35.7.
    // The endpoint is put in unchanged and has to come without a trailing slash.
    return fmt::format("{}/data/2.5/weather?lat={}&lon={}&APPID={}", endpoint, lat, lon, appKey);
}

// The ranges do not overlap, so the order of the tests is free. Codes in the gaps, such as 200 or
// 741, fall through to the last line.
std::string ConditionOf(int code) {
    if ((code >= 800 && code <= 802) || code == 721) {
        return "sunny";
    }
    if (code >= 803 && code <= 899) {
        return "clouds";
    }
    if ((code >= 500 && code <= 599) || (code >= 300 && code <= 321)) {
        return "rain";
    }
    if (code >= 600 && code <= 699) {
        return "snow";
    }
    return "sunny";
}

std::optional<Weather> ParseReply(std::string_view reply) {
    // The false turns exceptions off: broken text comes back as a discarded value, which the next
    // test catches.
    nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    const auto weather = json.find("weather");
    const auto wind = json.find("wind");
    const auto main = json.find("main");
    // The shapes are checked before anything is indexed, because `[]` on a const JSON value must
    // not be asked for a missing element. Only the first weather entry is used.
    if (weather == json.end() || !weather->is_array() || weather->empty() || !(*weather)[0].is_object() ||
        wind == json.end() || !wind->is_object() || main == json.end() || !main->is_object()) {
        return std::nullopt;
    }
    const nlohmann::json& first = (*weather)[0];
    std::optional<int> code = first.contains("id") ? ThroughText<int>(first["id"]) : std::nullopt;
    std::optional<double> speed = wind->contains("speed") ? ThroughText<double>((*wind)["speed"]) : std::nullopt;
    std::optional<float> kelvin = main->contains("temp") ? ThroughText<float>((*main)["temp"]) : std::nullopt;
    if (!code || !speed || !kelvin) {
        return std::nullopt;
    }
    Weather result;
    result.weather = ConditionOf(*code);
    result.wind = static_cast<int32_t>(std::trunc(*speed));
    // 300 K gives 26.85 and is stored as 26; 270 K gives -3.15 and is stored as -3, not -4, since
    // trunc cuts toward zero.
    float celsius = *kelvin + -273.15f;
    result.temperature = static_cast<int32_t>(std::trunc(celsius));
    return result;
}

std::string LoggableUrl(std::string_view url) {
    // Without a '?' find returns npos, and substr then keeps the whole address.
    return std::string(url.substr(0, url.find('?')));
}

void Request(float lat, float lon) {
    const std::string& endpoint = GameDefine::WeatherEndpoint();
    // An empty endpoint switches the query off: nothing is sent and the record stays as it is.
    if (endpoint.empty()) {
        return;
    }
    std::string url = QueryUrl(endpoint, lat, lon, GameDefine::WeatherAppKey());
    // The callbacks capture this shortened form and not `url`, so the full address is out of their
    // reach.
    std::string shown = LoggableUrl(url);
    J::ExtensionMethods::SendAsObservable(J::WebRequest::Get(url), nullptr, std::nullopt, std::nullopt, false, false)
        .Subscribe(
            [shown](const J::ExtensionMethods::RequestPtr& request) {
                if (request->IsNetworkError() || request->ResponseCode() != 200) {
                    // The address's query holds the device's place and the service's key: neither goes to the log.
                    Log::Warning("[Weather] {} answered {}", shown,
                                 request->IsNetworkError() ? std::string("no connection")
                                                           : std::to_string(request->ResponseCode()));
                    return;
                }
                std::optional<Weather> weather = ParseReply(request->Text());
                if (!weather) {
                    Log::Warning("[Weather] {} gave a reply without weather, wind or temperature", shown);
                    return;
                }
                Log::Debug("[Weather] {}", weather->weather);
                // Looked up when the reply arrives and not when the query is sent, as the manager
                // may have gone in between.
                TempDataManager* temp = TempDataManager::instance();
                if (temp && temp->commonTempData) {
                    temp->commonTempData->weather = *weather;
                }
            },
            [shown](std::exception_ptr) { Log::Warning("[Weather] the query to {} failed", shown); });
}

} // namespace zorvan::PortWeather
