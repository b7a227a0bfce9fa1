#pragma once

#include <optional>
#include <string_view>

namespace zorvan {

struct GeoPosition {
    double latitude = 0;
    double longitude = 0;
};

/// The device's location. A desktop has no positioning hardware, so the position is the one configured for this
/// device, if any: starting succeeds with it, or fails without it.
class LocationService {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    void Configure(std::optional<GeoPosition> position) { configured = position; }
    /// Reads "latitude,longitude" in degrees; absent for anything else or for values off the globe.
    static std::optional<GeoPosition> Parse(std::string_view text);

    void Start(double desiredAccuracyMeters, double updateDistanceMeters);
    void Stop();
    Status CurrentStatus() const { return status; }
    /// The last fix while running.
    std::optional<GeoPosition> LastFix() const;

private:
    std::optional<GeoPosition> configured;
    Status status = Status::Stopped;
};

} // namespace zorvan
