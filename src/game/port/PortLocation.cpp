/*
 * Gets the device's position for the port: the first call starts a shared location service, waits
 * until it has left Initializing, copies a fix into `lat` and `lon` if there is one, stops the
 * service and runs the callback.
 */
#include "core/Log.h"
#include "core/Rx.h"
#include "game/port/PortScreen.h"
#include "platform/LocationService.h"

namespace zorvan {

namespace {

LocationService& Location() {
    static LocationService service;
    return service;
}

} // namespace

void PortScreen::StartGPS(std::function<void()> callBack) {
    if (gpsGot) {
        if (callBack) {
            callBack();
        }
        return;
    }
    // Set before the wait, so a second call during it does not start the service again; its
    // callback runs at once with the current coordinates.
    gpsGot = true;
    LocationService& location = Location();
    location.Start(1000, 1000);
    // Not tied to the port: a fix that arrives after the player left still serves the next query.
    Rx::WaitUntil([] {
        return Location().CurrentStatus() != LocationService::Status::Initializing;
    }).Subscribe([callBack](const Signal&) {
        LocationService& service = Location();
        if (service.CurrentStatus() == LocationService::Status::Running) {
            if (std::optional<GeoPosition> fix = service.LastFix()) {
                lat = static_cast<float>(fix->latitude);
                lon = static_cast<float>(fix->longitude);
                Log::Info("gps success");
            }
        }
        // Reached without a fix too: the coordinates then keep their former values.
        service.Stop();
        if (callBack) {
            callBack();
        }
    });
}

} // namespace zorvan
