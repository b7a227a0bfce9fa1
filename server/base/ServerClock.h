#pragma once

#include <atomic>
#include <cstdint>

namespace zorvan {

/// The server's notion of now, in Unix seconds. Tests move it by an offset; the wall clock keeps running under it.
class ServerClock {
public:
    int64_t Now() const;

    /// Moves every later `Now` by `seconds` relative to the wall clock (0 restores it).
    void SetOffset(int64_t seconds) { offset = seconds; }
    int64_t Offset() const { return offset; }

private:
    std::atomic<int64_t> offset{0};
};

} // namespace zorvan
