#pragma once

#include "core/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// A notification to show while the game is not in front.
struct LocalNotification {
    /// Local time at which it fires; it does not repeat.
    DateTime fireDate;
    /// The action text on one phone family, the title on the other.
    std::string title;
    std::optional<std::string> body;
    std::string largeIcon;
};

/// The device's local notification service. This platform has none that fires while the game is closed, so this
/// stand-in records and logs what would have been scheduled, which lets the rules that schedule be seen and tested.
class LocalNotifications {
public:
    /// Kinds that may be shown, as flags: badge 1, sound 2, alert 4.
    void Register(int types);
    void Schedule(LocalNotification notification);
    void CancelAll();

    int RegisteredTypes() const { return types; }
    const std::vector<LocalNotification>& Scheduled() const { return scheduled; }

private:
    int types = 0;
    std::vector<LocalNotification> scheduled;
};

} // namespace zorvan
