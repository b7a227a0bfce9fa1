#include "framework/util/PartyLaunch.h"

#include "core/Log.h"
#include "framework/GameDefine.h"
#include "platform/Tracking.h"

#include <charconv>

namespace zorvan {

void PartyLaunch::Start() {
    const std::string& idText = GameDefine::TrackingAppId();
    std::int64_t appId = 0;
    auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), appId);
    if (idText.empty() || error != std::errc() || end != idText.data() + idText.size()) {
        Log::Warning("[Tracking] no valid app id in the settings; tracking is not started");
        return;
    }
    Tracking().Start(appId, GameDefine::TrackingAppKey());
}

} // namespace zorvan
