#pragma once

namespace zorvan {

/// What a sound source is doing. The numbers are part of the contract with the game code.
enum class SoundStatus {
    /// Nothing started, or stopped.
    Stop = 0,
    /// Started, waiting for the mixer to take it up.
    Prep = 1,
    /// Being heard (also while paused).
    Playing = 2,
    /// Reached the end of a cue that does not loop.
    PlayEnd = 3,
    /// Could not be played: no such cue sheet or cue.
    Error = 4,
};

} // namespace zorvan
