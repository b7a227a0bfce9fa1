#pragma once

#include "core/FixedPoint.h"

namespace zorvan {

/// Anything picked by weight with `LsRand::Roll`.
class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual FixedPoint Weight() const = 0;
};

} // namespace zorvan
