#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorvan::soundbank {

/// A point of a time curve: seconds from the start of the note, and a value.
struct CurvePoint {
    double time = 0;
    double value = 0;
};
using Curve = std::vector<CurvePoint>;

enum class WaveShape { Sine, Triangle, Saw, Square, Noise, Brown, Crackle, Formant };
enum class FilterType { None, LowPass, HighPass, BandPass };

/// One sound generator of an instrument, with its own envelope and filter.
struct Layer {
    WaveShape wave = WaveShape::Sine;
    double ratio = 1;     // times the note's frequency
    double semitones = 0; // added to the note
    double frequency = 0; // Hz; when set the note's pitch is ignored
    double detuneCents = 0;
    double gain = 1;
    double pan = 0;
    double attack = 0.005, hold = 0, decay = 0.2, sustain = 1, release = 0.1;
    Curve pitch; // semitones over time
    double vibratoRate = 0, vibratoDepth = 0;
    double fmRatio = 0, fmIndex = 0, fmDecay = 0;
    double pulseWidth = 0.5;
    double density = 50; // crackle impulses per second
    double delay = 0;    // seconds after the note starts
    double drive = 0;
    FilterType filter = FilterType::None;
    double cutoff = 1000, q = 0.707;
    Curve cutoffCurve;                                  // Hz over time
    std::vector<std::pair<double, std::string>> vowels; // formant wave: (time, vowel)
};

struct Instrument {
    std::string name;
    std::vector<Layer> layers;
};

struct Note {
    std::string instrument;
    double frequency = 440;
    double start = 0; // seconds
    double length = 0.1;
    double velocity = 1;
    uint64_t seed = 0;
};

struct Effect {
    std::string kind; // reverb, delay, drive, filter, fade
    std::map<std::string, double> values;
    FilterType filter = FilterType::None;
};

struct CueRecipe {
    int id = 0;
    std::string name;
    bool loop = false;
    std::optional<double> length; // seconds; else until the sound dies away
    double loudness = -18;        // dBFS over the loudest 400 ms
    std::vector<Note> notes;
    std::vector<Effect> effects;
    int line = 0;
};

struct SheetRecipe {
    std::string name;
    int channels = 1;
    int sampleRate = 48000;
    bool waveBank = true;
    std::map<std::string, Instrument> instruments;
    std::vector<CueRecipe> cues;
};

/// Reads a recipe; throws `std::runtime_error` with the file and line of the fault.
SheetRecipe ReadRecipe(const std::string& path);

/// The frequency of a note name such as "A4", "C#5" or "Bb2" (A4 = 440 Hz, equal temperament).
std::optional<double> NoteFrequency(const std::string& name);
std::optional<int> NoteNumber(const std::string& name);

} // namespace zorvan::soundbank
