/*
 * Schedules local notifications when the application loses focus or quits, and cancels them when
 * focus returns. The game state is pulled from a registered source at that moment, and `scheduled`
 * keeps a focus loss followed by a quit from queuing everything twice.
 */
#include "framework/NotificationManager.h"

#include "core/Format.h"
#include "framework/GameDefine.h"
#include "framework/InitPhase.h"
#include "framework/Utility.h"

namespace zorvan {

namespace {

std::function<NotificationState()>& StateSource() {
    static std::function<NotificationState()> source;
    return source;
}

DateTime LocalNow() {
    return Utility::DeviceUtcNow().ToLocalTime();
}

} // namespace

// The source is called later, at scheduling time, so whatever it captures must still be alive
// then.
void NotificationManager::SetStateSource(std::function<NotificationState()> source) {
    StateSource() = std::move(source);
}

void NotificationManager::SingletonAwake() {
    ClearNotification();
    // Badge, sound and alert.
    service.Register(1 | 2 | 4);
}

void NotificationManager::ClearNotification() {
    service.CancelAll();
    scheduled = false;
}

// Judges the local hour at firing time, not now: at 23:30, a delay of 3600 seconds lands at 00:30
// and counts. Night runs from 00:00 to 05:59.
bool NotificationManager::IsInNight(int seconds) {
    int hour = LocalNow().AddSeconds(seconds).Hour();
    return hour >= 0 && hour <= 5;
}

void NotificationManager::Schedule(int seconds, std::string title, std::optional<std::string> body) {
    LocalNotification notification;
    notification.fireDate = LocalNow().AddSeconds(seconds);
    notification.title = std::move(title);
    notification.body = std::move(body);
    notification.largeIcon = "AppIcon.png";
    service.Schedule(std::move(notification));
}

void NotificationManager::ScheduleNotification() {
    // Returning before start-up is final leaves `scheduled` unset, so a later call can still do
    // the work.
    if (scheduled || InitPhase::Value() < eInitPhase::Final) {
        return;
    }
    const auto& source = StateSource();
    NotificationState state = source ? source() : NotificationState();
    auto counter = [&](bool allowed, const NotificationState::Counter& c, int interval) {
        if (!allowed || c.current >= c.max) {
            return;
        }
        // Time left until full: with 7 of 10, an interval of 240, last update 1000 and now 1100,
        // it is 1000 + 720 - 1100 = 620 seconds.
        auto seconds = static_cast<std::int32_t>(c.lastUpdate + std::int64_t(c.max - c.current) * interval -
                                                 Utility::GetClientTimeStamp());
        // A notification due at night is dropped, not moved to the morning.
        if (stopPushAtNight && IsInNight(seconds)) {
            return;
        }
        Schedule(seconds, Format("{0}が全回復しました", c.itemName), std::nullopt);
    };
    counter(isAllowPushAP, state.ap, GameDefine::AP_RECOVERY_INTERVAL);
    counter(isAllowPushSP, state.sp, GameDefine::SP_RECOVERY_INTERVAL);
    if (isAllowPushExpedition) {
        for (const auto& expedition : state.expeditions) {
            std::int64_t now = Utility::GetCurrentTimeStamp();
            // Zero or past times announce nothing; what remains is at least one second ahead.
            if (expedition.completeTime == 0 || expedition.completeTime <= now) {
                continue;
            }
            auto seconds = static_cast<std::int32_t>(expedition.completeTime - now);
            if (stopPushAtNight && IsInNight(seconds)) {
                continue;
            }
            Schedule(seconds, "遠征から帰還しました", Format("遠征- {0} -から帰還しました", expedition.name));
        }
    }
    // Set even when nothing was queued; `ClearNotification` resets it.
    scheduled = true;
}

void NotificationManager::OnApplicationFocus(bool focused) {
    if (focused) {
        ClearNotification();
    } else {
        ScheduleNotification();
    }
}

void NotificationManager::OnApplicationQuit() {
    ScheduleNotification();
}

} // namespace zorvan
