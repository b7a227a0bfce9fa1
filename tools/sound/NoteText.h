#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace zorvan::soundbank {

/// One sounding event of a track, in beats.
struct NoteEvent {
    double beat = 0;
    double beats = 1;
    double velocity = 1;
    int midi = 69;
};

/// What a track's note text is read against.
struct TrackContext {
    /// Chord symbols ("Bm", "G", "F#m7", "Asus4"), each lasting `chordBeats`, repeated as needed. With chords,
    /// whole numbers in the text are chord tones: 0 the root, 1 the next tone up, -1 the tone below the root.
    std::vector<std::string> chords;
    double chordBeats = 4;
    /// Octave of the chord roots.
    int octave = 3;
};

/// Reads note text: "C4:1 r:0.5 [C4 E4 G4]:2@0.7 (A4:0.5 B4:0.5)*4"; a token is a pitch (or a rest "r", or a
/// chord of pitches in brackets), a length in beats and an optional velocity; parentheses repeat. '|' marks bars
/// for the reader and is skipped. Throws `std::invalid_argument` on a malformed text.
std::vector<NoteEvent> ReadNoteText(const std::string& text, const TrackContext& context, double& totalBeats);

} // namespace zorvan::soundbank
