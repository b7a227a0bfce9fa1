#pragma once

#include "framework/JSingletonComponent.h"
#include "platform/LocalNotifications.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zorvan {

/// What the notifications are computed from: the player's counters and expeditions, with the names the master
/// tables give them. The work data layer installs the source.
struct NotificationState {
    struct Counter {
        std::int32_t current = 0;
        /// The maximum for the player's level.
        std::int32_t max = 0;
        /// Unix seconds of the last update.
        std::int64_t lastUpdate = 0;
        /// The name of the counter's item (AP 1401, SP 1301).
        std::string itemName;
    };
    struct Expedition {
        /// Unix seconds; 0 when the expedition is idle.
        std::int64_t completeTime = 0;
        /// From its master row; empty when the row is missing.
        std::string name;
    };
    Counter ap;
    Counter sp;
    /// In list order.
    std::vector<Expedition> expeditions;
};

/// Schedules the device's local notifications while the game is away from the front: AP full, SP full and each
/// returning expedition, each as the player allows. Everything is scheduled when the game loses focus or quits
/// (once the game runs) and cancelled when it regains focus, so they only ever fire in the background.
class NotificationManager : public J::SingletonComponent<NotificationManager> {
public:
    /// Copied in by the player settings whenever they load or save.
    bool isAllowPushAP = false;
    bool isAllowPushSP = false;
    bool isAllowPushExpedition = false;
    /// Drops notifications that would fire between 0:00 and 6:00 local time.
    bool stopPushAtNight = true;
    bool scheduled = false;

    static void SetStateSource(std::function<NotificationState()> source);

    void ClearNotification();
    void ScheduleNotification();
    /// The local time `seconds` from now has an hour of 0 to 5.
    static bool IsInNight(int seconds);

    LocalNotifications& Service() { return service; }

protected:
    void SingletonAwake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void Schedule(int seconds, std::string title, std::optional<std::string> body);

    LocalNotifications service;
};

} // namespace zorvan
