/*
 * Logs each request for a notification and keeps the scheduled ones in a list until they are
 * cancelled; nothing is shown and no date is acted on.
 */
#include "platform/LocalNotifications.h"

#include "core/Log.h"

namespace zorvan {

void LocalNotifications::Register(int newTypes) {
    types = newTypes;
    Log::Info("[Notifications] registered kinds {} (stand-in: this platform shows no local notifications)", types);
}

void LocalNotifications::Schedule(LocalNotification notification) {
    Log::Info("[Notifications] would show \"{}\"{} at {}", notification.title,
              notification.body ? " \"" + *notification.body + "\"" : std::string(),
              notification.fireDate.ToString("yyyy/MM/dd HH:mm:ss"));
    // Must follow the log call, which still reads the fields that this move takes away.
    scheduled.push_back(std::move(notification));
}

void LocalNotifications::CancelAll() {
    if (!scheduled.empty()) {
        Log::Info("[Notifications] cancelled {} scheduled", scheduled.size());
    }
    scheduled.clear();
}

} // namespace zorvan
