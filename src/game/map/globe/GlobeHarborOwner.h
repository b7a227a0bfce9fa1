#pragma once

#include <cstdint>

namespace zorvan {

/// A screen besides the operation screens that takes the globe's harbors (the expedition screen): a marker's turn
/// to the front ends in `OnClickHarborIcon`, and the start of a drag closes the fleet panel the screen shows over
/// the globe.
class GlobeHarborOwner {
public:
    virtual ~GlobeHarborOwner() = default;

    virtual void OnClickHarborIcon(int32_t harborId) = 0;
    virtual void CloseDeck() = 0;
};

} // namespace zorvan
