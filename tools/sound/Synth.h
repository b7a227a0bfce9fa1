#pragma once

#include "Recipe.h"

#include <vector>

namespace zorvan::soundbank {

/// Stereo sound under construction, one vector per channel.
struct Buffer {
    int sampleRate = 48000;
    std::vector<double> left, right;

    size_t Frames() const { return left.size(); }
    void Resize(size_t frames) {
        left.resize(frames, 0.0);
        right.resize(frames, 0.0);
    }
};

/// Seconds from a note's start until the last of its layers has died away.
double NoteSpan(const Instrument& instrument, const Note& note);

/// Adds the note, played on the instrument, into `out` (grown when needed).
void RenderNote(const Instrument& instrument, const Note& note, Buffer& out);

} // namespace zorvan::soundbank
