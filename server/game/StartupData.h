#pragma once

#include "protocol/player/profile.pb.h"

#include <string_view>

namespace zorvan {

class CallScope;

/// The whole state of the calling player as the start-up fetch sends it, into `data`. Adding what the data implies
/// is part of building it: the fleets of expedition harbors unlocked since, and the login bonuses of the day; these
/// are given in the call's transaction, and the rest, which only reads, is the call's reply (`CallScope::reply`),
/// so that a player who owns a great deal holds up nobody else while it is read.
void BuildStartupData(CallScope& scope, std::string_view sessionHash, proto::InitData& data);

} // namespace zorvan
