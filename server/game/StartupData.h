#pragma once

#include "protocol/player/profile.pb.h"

#include <string_view>

namespace zorvan {

class CallScope;

/// The whole state of the calling player as the start-up fetch sends it. Adding what the data implies is part of
/// building it: the fleets of expedition harbors unlocked since, and the login bonuses of the day.
proto::InitData BuildStartupData(CallScope& scope, std::string_view sessionHash);

} // namespace zorvan
