/*
 * Reads the app id and key from the settings as text and starts tracking once both are well
 * formed. A failed check logs a warning and returns before the service is touched, so Started()
 * stays false.
 */
#include "framework/util/PartyLaunch.h"

#include "core/Log.h"
#include "framework/GameDefine.h"
#include "platform/Tracking.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zorvan {

bool PartyLaunch::Started() const {
    return started;
}

void PartyLaunch::Start() {
    const std::string& idText = GameDefine::TrackingAppId();
    const std::string& key = GameDefine::TrackingAppKey();
    std::int64_t appId = 0;
    auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), appId);
    // from_chars stops at the first non-digit without an error, so "123x" would pass as 123 if
    // `end` were not compared with the end of the text.
    if (idText.empty() || error != std::errc() || end != idText.data() + idText.size()) {
        Log::Warning("[Tracking] the settings give no valid app id (\"{}\"); tracking is not started", idText);
        return;
    }
    // The key itself is never logged, only what is wrong with it.
    bool hex = std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    // all_of is true for an empty key, so the length test is what refuses one.
    if (key.size() != 32 || !hex) {
        Log::Warning("[Tracking] the settings' app key for app {} is not 32 hexadecimal digits ({} characters); "
                     "tracking is not started",
                     appId, key.size());
        return;
    }
    Tracking().Start(appId, key);
    started = true;
}

} // namespace zorvan
