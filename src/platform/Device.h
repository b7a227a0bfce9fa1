#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// Facts about the device and the few things the game asks of the desktop.
namespace Device {

/// Physical memory in MiB.
std::int64_t MemorySizeMb();

/// The bytes this program may still write to the storage that holds `folder`; none when the system cannot tell.
std::optional<std::uint64_t> FreeStorageBytes(const std::filesystem::path& folder);

/// From now on `FreeStorageBytes` answers `bytes`, whatever the storage holds, as a device whose storage is nearly
/// full would (scripted runs); none brings the system's answer back.
void SetFreeStorage(std::optional<std::uint64_t> bytes);

/// A random identifier made once per device and kept in its data folder (mode 0600), so that each profile is a
/// device of its own. When it cannot be stored, a fresh one is returned and a warning logged.
std::string UniqueId(const std::filesystem::path& dataFolder);

/// Seconds since the device started, asleep or not, on a clock that nobody sets: what elapsed between two readings,
/// whatever the device's wall clock was moved by meanwhile.
double UptimeSeconds();

/// Opens an http or https address in the desktop's browser with xdg-open; the address is passed as one argument,
/// never through a shell. Any other address is refused. False when refused or when xdg-open could not be started.
bool OpenUrl(std::string_view url);

} // namespace Device
} // namespace zorvan
