#pragma once

#include <cstdint>

namespace zorvan {

class RectTransform;

/// A screen besides the operation screens that takes the globe's harbors (the expedition screen): a marker's turn
/// to the front ends in `OnClickHarborIcon`, and the start of a drag closes the fleet panel the screen shows over
/// the globe.
class GlobeHarborOwner {
public:
    virtual ~GlobeHarborOwner() = default;

    virtual void OnClickHarborIcon(int32_t harborId) = 0;
    virtual void CloseDeck() = 0;
    /// Whether a harbor's name plate would stand under one of the panels the screen shows over the globe; such a
    /// plate is hidden until the globe turns it clear.
    virtual bool CoversPlate(const RectTransform& plate) const = 0;
};

} // namespace zorvan
