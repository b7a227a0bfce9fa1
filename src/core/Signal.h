#pragma once

namespace zorvan {

/// The item of a stream that carries no value: a click, a finished load, a frame tick.
struct Signal {
    bool operator==(const Signal&) const = default;
};

} // namespace zorvan
