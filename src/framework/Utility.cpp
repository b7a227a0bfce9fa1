#include "framework/Utility.h"

#include "core/JapanTime.h"
#include "core/Rx.h"
#include "engine/scene/World.h"
#include "framework/GameDefine.h"
#include "platform/Device.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace zorvan::Utility {

std::int64_t offsetTime = 0;

namespace {

std::function<DateTime()>& DeviceClock() {
    static std::function<DateTime()> clock;
    return clock;
}

// Seconds the device's clock was set off the time of day (a player moving it in the settings).
std::int64_t deviceShift = 0;
// Seconds that passed at once, standing in for time the device slept: both clocks run that far ahead.
std::int64_t passed = 0;

/// Seconds on a clock that nobody sets: the device's uptime, or the clock that replaces the device's (whose hand a
/// test then holds), leaving out what the player set the device's clock off by.
double ElapsedSeconds() {
    if (const auto& clock = DeviceClock()) {
        return static_cast<double>((clock().ToUniversalTime() - UNIX_EPOCH).Ticks()) / 1e7 +
               static_cast<double>(passed);
    }
    return Device::UptimeSeconds() + static_cast<double>(passed);
}

/// The device's seconds and the steady seconds when the server's offset was last measured: how far the device's
/// clock has been moved since is what it ran off the steady clock since then.
struct Measure {
    double device = 0;
    double elapsed = 0;
};
std::optional<Measure> measured;

double DeviceExactSeconds() {
    return static_cast<double>((DeviceUtcNow() - UNIX_EPOCH).Ticks()) / 1e7;
}

/// Seconds the device's clock was moved since the offset was measured (0 before any measure).
double DeviceMoved(double device) {
    if (!measured) {
        return 0;
    }
    return (device - measured->device) - (ElapsedSeconds() - measured->elapsed);
}

/// Where a per-frame cache was filled: the world and its frame. Outside any world nothing is cached.
struct FrameStamp {
    const World* world = nullptr;
    std::int64_t frame = -1;

    static std::optional<FrameStamp> Now() {
        World* world = World::Current();
        if (!world) {
            return std::nullopt;
        }
        return FrameStamp{world, world->time.frameCount};
    }
    bool operator==(const FrameStamp&) const = default;
};

std::int64_t cachedTimeStamp = 0;
std::optional<FrameStamp> lastUpdateFrame;
DateTime cachedCurrentTime;
std::optional<FrameStamp> frameCount;

std::int64_t DeviceUnixSeconds() {
    return (DeviceUtcNow() - UNIX_EPOCH).WholeSeconds();
}

/// The server's now by the device's clock, less what the device's clock was moved since the offset was measured.
DateTime ServerUtcNow() {
    DateTime device = DeviceUtcNow();
    double moved = DeviceMoved(static_cast<double>((device - UNIX_EPOCH).Ticks()) / 1e7);
    return (device - TimeSpan::FromTicks(static_cast<std::int64_t>(std::llround(moved * 1e7)))).AddSeconds(offsetTime);
}

/// The server's now, read at most once per frame.
DateTime CurrentServerTime() {
    std::optional<FrameStamp> now = FrameStamp::Now();
    if (!now || frameCount != now) {
        cachedCurrentTime = ServerUtcNow();
        frameCount = now;
    }
    return cachedCurrentTime;
}

DateTime CorrectedJapanTime() {
    return CurrentServerTime().AddSeconds(JapanTime::OffsetSeconds);
}

} // namespace

void SetDeviceClock(std::function<DateTime()> clock) {
    DeviceClock() = std::move(clock);
    deviceShift = 0;
    passed = 0;
    measured.reset();
    lastUpdateFrame.reset();
    frameCount.reset();
}

void SetDeviceClockShift(std::int64_t seconds) {
    deviceShift = seconds;
    lastUpdateFrame.reset();
    frameCount.reset();
}

void PassTime(std::int64_t seconds) {
    passed += seconds;
    lastUpdateFrame.reset();
    frameCount.reset();
}

DateTime DeviceUtcNow() {
    if (const auto& clock = DeviceClock()) {
        return clock().ToUniversalTime().AddSeconds(deviceShift + passed);
    }
    auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    return DateTime::FromTicks(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc).AddSeconds(deviceShift + passed);
}

void SetServerOffset(std::int64_t seconds) {
    offsetTime = seconds;
    measured = Measure{DeviceExactSeconds(), ElapsedSeconds()};
    lastUpdateFrame.reset();
    frameCount.reset();
}

std::int64_t ServerOffsetNow() {
    return offsetTime - std::llround(DeviceMoved(DeviceExactSeconds()));
}

std::int64_t GetClientTimeStamp() {
    std::optional<FrameStamp> now = FrameStamp::Now();
    if (!now || lastUpdateFrame != now) {
        const DateTime device = DeviceUtcNow();
        const double exact = static_cast<double>((device - UNIX_EPOCH).Ticks()) / 1e7;
        cachedTimeStamp = static_cast<std::int64_t>(std::floor(exact - DeviceMoved(exact)));
        lastUpdateFrame = now;
    }
    // The device is read once a frame; the offset applies as it stands, since a reply may measure it anew
    // within the frame.
    return cachedTimeStamp + offsetTime;
}

std::int64_t GetCurrentTimeStamp() {
    return GetClientTimeStamp();
}

std::int64_t CalTimeOffset(std::int64_t serverTimeStamp) {
    return serverTimeStamp - DeviceUnixSeconds();
}

DateTime GetClientUTCTime() {
    return ServerUtcNow();
}

std::int64_t ToTimeStamp(DateTime dateTime) {
    return (dateTime.ToUniversalTime() - UNIX_EPOCH).WholeSeconds();
}

std::int64_t ToLocalTimeStamp(DateTime dateTime) {
    return (dateTime - UNIX_EPOCH).WholeSeconds();
}

DateTime TimestampToUTC(std::int32_t timestamp) {
    return UNIX_EPOCH.AddSeconds(timestamp);
}

DateTime TimeStampToLocalTime(std::int32_t timeStamp) {
    return UNIX_EPOCH.ToLocalTime().AddSeconds(timeStamp);
}

DateTime JSTtoUTC(DateTime input) {
    return input - TimeSpan::FromHours(9);
}

DateTime LocalToJST(DateTime input) {
    return input.ToUniversalTime() + TimeSpan::FromHours(9);
}

TimeSpan RemainTime(eRemainTimeType type) {
    DateTime now = JapanTime::FromUtc(ServerUtcNow());
    switch (type) {
    case eRemainTimeType::NextDay:
        return now.Date().AddDays(1) - now;
    case eRemainTimeType::NextWeek: {
        int day = now.DayOfWeek();
        return now.Date().AddDays(day == 0 ? 1 : 8 - day) - now;
    }
    }
    return TimeSpan();
}

int GetDayOfWeek() {
    int day = CorrectedJapanTime().DayOfWeek();
    return day == 0 ? 7 : day;
}

bool IsInPeriod(std::string_view start, std::string_view end) {
    if (start == end) {
        return true;
    }
    DateTime now = CorrectedJapanTime();
    return DateTime::ParseOrMin(start) <= now && now <= DateTime::ParseOrMin(end);
}

bool IsAfterStartTime(std::string_view start) {
    return DateTime::ParseOrMin(start) <= CorrectedJapanTime();
}

bool IsDay() {
    int hour = DeviceUtcNow().ToLocalTime().Hour();
    return hour >= 6 && hour <= 17;
}

Disposable CountDown(std::int64_t completeTime, std::function<void(std::int64_t)> onUpdate,
                     std::function<void()> onComplete) {
    auto stop = std::make_shared<SerialDisposable>();
    // A frame that stalls over the last second never sees 0; the countdown still completes once it is past.
    auto state = std::make_shared<std::pair<bool, bool>>(false, false); // running, completed
    stop->Set(Rx::EveryFrame().Subscribe([completeTime, onUpdate, onComplete, state, weak = std::weak_ptr(stop)] {
        std::int64_t left = completeTime - GetCurrentTimeStamp();
        if (left < 0) {
            bool owed = state->first && !state->second;
            if (auto live = weak.lock()) {
                live->Dispose();
            }
            if (owed && onComplete) {
                state->second = true;
                onComplete();
            }
            return;
        }
        state->first = true;
        if (onUpdate) {
            onUpdate(left);
        }
        if (left == 0 && onComplete) {
            state->second = true;
            onComplete();
        }
    }));
    return Disposable([stop] { stop->Dispose(); });
}

std::string LongToLongTimeString(std::int64_t unixTime) {
    return fmt::format("{:02}:{:02}:{:02}", unixTime / 3600, unixTime / 60 % 60, unixTime % 60);
}

std::string LongToTimeSpanString(std::int64_t unixTime) {
    TimeSpan span = TimeSpan::FromSeconds(unixTime);
    if (span.WholeDays() > 99) {
        return "99日前以上";
    }
    if (span.WholeDays() < 1) {
        if (span.WholeHours() < 1) {
            return "1時間以内";
        }
        return fmt::format("{}時間前", span.WholeHours());
    }
    return fmt::format("{}日前", span.WholeDays());
}

std::string GetRemainingTimeString(TimeSpan ts) {
    if (ts.WholeDays() >= 1) {
        return fmt::format("{}日", ts.WholeDays());
    }
    if (ts.WholeHours() < 1) {
        return fmt::format("{}分{}秒", ts.Minutes(), ts.Seconds());
    }
    return fmt::format("{}時間{}分", ts.Hours(), ts.Minutes());
}

int GetPlatform() {
    if (GameDefine::Platform == "iOS") {
        return 2;
    }
    if (GameDefine::Platform == "Android") {
        return GameDefine::IsAmazon() ? 3 : 1;
    }
    return 0;
}

std::string GetDeviceUniqueId() {
    return Device::UniqueId(GameDefine::PersistentDataPath());
}

std::int32_t GenerateIntId(std::string_view guid) {
    if (guid.size() < 4) {
        throw std::invalid_argument("GenerateIntId needs at least four characters.");
    }
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(guid[static_cast<size_t>(i)]);
    }
    return static_cast<std::int32_t>(value);
}

} // namespace zorvan::Utility
