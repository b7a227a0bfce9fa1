/*
 * Writes log lines in place of tracking, the start at info level and payments at debug level;
 * nothing is stored or sent.
 */
#include "platform/Tracking.h"

#include "core/Log.h"

namespace zorvan {

void Tracking::Start(std::int64_t appId, std::string_view) {
    Log::Info("[Tracking] app {}: install and payment tracking is not available on this platform", appId);
}

void Tracking::TrackPayment(std::string_view item, int quantity, std::string_view currency, std::int64_t price) {
    Log::Debug("[Tracking] payment not reported (no tracking here): {} x{} {} {}", item, quantity, price, currency);
}

} // namespace zorvan
