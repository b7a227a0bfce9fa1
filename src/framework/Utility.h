#pragma once

#include "core/DateTime.h"
#include "core/Disposable.h"
#include "core/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zorvan {

/// General helpers around the client clock: the server's time, as its last answer told it, run on by a clock that
/// nobody sets, so that a device clock moved between two calls moves nothing. Every countdown and period test
/// outside the battle reads it. Times on the wire are Unix seconds (UTC); master data
/// writes its periods in Japan time.
namespace Utility {

enum class eRemainTimeType : int32_t { NextDay = 0, NextWeek = 1 };

inline const DateTime UNIX_EPOCH = DateTime::UnixEpoch();

/// Seconds the server's clock was ahead of the device's when last measured: 0 until the title flow stores
/// `CalTimeOffset` after login, measured again by every answer that tells the server's time. The temp data manager
/// owns the value and keeps it here, where the clock reads it.
extern std::int64_t offsetTime;

/// Stores a measured offset: the corrected clock runs on from the server's now that it gives, whatever the device's
/// clock does afterwards.
void SetServerOffset(std::int64_t seconds);
/// The server's clock less the device's as they stand now: `offsetTime` less what the device's clock was moved since
/// it was measured.
std::int64_t ServerOffsetNow();

/// The device's clock, as a UTC date-time. Tests may replace it; the replacement is then also the clock that
/// measures elapsed time, so that a test steps both in one. An empty function restores the system clock.
void SetDeviceClock(std::function<DateTime()> clock);
/// Sets the device's clock `seconds` off the time of day, as a player does in the device's settings: the time the
/// device shows moves, elapsed time does not.
void SetDeviceClockShift(std::int64_t seconds);
/// `seconds` pass at once, as while the device slept: the device's clock and elapsed time both move on by them (a
/// test tool's stand-in for waiting).
void PassTime(std::int64_t seconds);
DateTime DeviceUtcNow();

/// Corrected Unix seconds: the server's now in whole seconds, read at most once per rendered frame (the device's
/// UTC time less what it was moved since the offset was measured, plus `offsetTime` as it stands).
std::int64_t GetClientTimeStamp();
/// The same corrected seconds.
std::int64_t GetCurrentTimeStamp();
/// The server's time stamp minus the device's own (uncorrected) Unix seconds, so that measuring again after a
/// second login gives the same offset rather than about 0.
std::int64_t CalTimeOffset(std::int64_t serverTimeStamp);
/// The server's UTC now.
DateTime GetClientUTCTime();

std::int64_t ToTimeStamp(DateTime dateTime);
/// Seconds from the epoch to `dateTime` as it stands, without zone conversion.
std::int64_t ToLocalTimeStamp(DateTime dateTime);
DateTime TimestampToUTC(std::int32_t timestamp);
/// The epoch in local time, plus `timeStamp` seconds.
DateTime TimeStampToLocalTime(std::int32_t timeStamp);
DateTime JSTtoUTC(DateTime input);
DateTime LocalToJST(DateTime input);

/// Time left until the next day (00:00) or the next Monday 00:00 in Japan time, by the server's clock; zero for any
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
