#pragma once

#include <cstdint>
#include <string_view>

namespace zorvan {

/// The install and payment tracking service. None is available on this platform: starting says so, payments are
/// dropped, and the app key is never logged.
class Tracking {
public:
    bool IsAvailable() const { return false; }
    void Start(std::int64_t appId, std::string_view appKey);
    void TrackPayment(std::string_view item, int quantity, std::string_view currency, std::int64_t price);
};

} // namespace zorvan
