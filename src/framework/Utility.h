#pragma once

#include "core/DateTime.h"
#include "core/Disposable.h"
#include "core/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zorvan {

/// General helpers around the client clock: the device's time corrected by the server's offset, measured at login.
/// Every countdown and period test outside the battle reads it. Times on the wire are Unix seconds (UTC); master data
/// writes its periods in Japan time.
namespace Utility {

enum class eRemainTimeType : int32_t { NextDay = 0, NextWeek = 1 };

inline const DateTime UNIX_EPOCH = DateTime::UnixEpoch();

/// Seconds the server's clock is ahead of the device's: 0 until the title flow stores `CalTimeOffset` after login.
/// The temp data manager owns the value and keeps it here, where the clock reads it.
extern std::int64_t offsetTime;

/// The device's clock, as a UTC date-time. Tests and tools may replace it; an empty function restores the system
/// clock.
void SetDeviceClock(std::function<DateTime()> clock);
DateTime DeviceUtcNow();

/// Corrected Unix seconds: the device's UTC time in whole seconds, read at most once per rendered frame, plus
/// `offsetTime` as it stands.
std::int64_t GetClientTimeStamp();
/// The same corrected seconds.
std::int64_t GetCurrentTimeStamp();
/// The server's time stamp minus the device's own (uncorrected) Unix seconds, so that measuring again after a
/// second login gives the same offset rather than about 0.
std::int64_t CalTimeOffset(std::int64_t serverTimeStamp);
/// The device's UTC now plus `offsetTime`.
DateTime GetClientUTCTime();

std::int64_t ToTimeStamp(DateTime dateTime);
/// Seconds from the epoch to `dateTime` as it stands, without zone conversion.
std::int64_t ToLocalTimeStamp(DateTime dateTime);
DateTime TimestampToUTC(std::int32_t timestamp);
/// The epoch in local time, plus `timeStamp` seconds.
DateTime TimeStampToLocalTime(std::int32_t timeStamp);
DateTime JSTtoUTC(DateTime input);
DateTime LocalToJST(DateTime input);

/// Time left until the next day (00:00) or the next Monday 00:00 in Japan time, by the device clock; zero for any
/// other type.
TimeSpan RemainTime(eRemainTimeType type);
/// The weekday of corrected Japan time: Monday 1 ... Sunday 7.
int GetDayOfWeek();
/// Whether corrected Japan time lies between two master-data date-time texts, ends included; two equal texts mean
/// always. A text that does not parse counts as the earliest date-time.
bool IsInPeriod(std::string_view start, std::string_view end);
bool IsAfterStartTime(std::string_view start);
/// The device's local hour is 6 to 17.
bool IsDay();

/// Once per rendered frame: `onUpdate` with the seconds left until `completeTime` (corrected Unix seconds), and
/// `onComplete` in every frame while that is 0; the first frame past it ends the countdown, calling `onComplete` once
/// when a stall skipped the 0 second. A time already past when it starts calls neither.
Disposable CountDown(std::int64_t completeTime, std::function<void(std::int64_t)> onUpdate,
                     std::function<void()> onComplete);

/// "hh:mm:ss" of a number of seconds; the hours may exceed 99.
std::string LongToLongTimeString(std::int64_t unixTime);
/// How long ago, in seconds: "1時間以内", "n時間前", "n日前" or "99日前以上".
std::string LongToTimeSpanString(std::int64_t unixTime);
/// "n日", "m分s秒" under an hour, else "h時間m分".
std::string GetRemainingTimeString(TimeSpan ts);

/// The "platform" request header: 2 iOS, 3 Android builds for the Amazon store, 1 other Android builds and the
/// desktop, 0 anything else.
int GetPlatform();
std::string GetDeviceUniqueId();
/// The first four characters of `guid`, as bytes, read as a little-endian 32-bit number. Throws
/// `std::invalid_argument` for a text of fewer than four characters.
std::int32_t GenerateIntId(std::string_view guid);

} // namespace Utility
} // namespace zorvan
