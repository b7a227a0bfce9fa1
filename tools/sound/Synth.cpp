/*
 * Renders a note on an instrument by adding the samples of its layers to a shared stereo buffer.
 * RenderNote hands the layers one by one to RenderLayer, which takes each sample through pitch,
 * oscillator, vowel formants, filter, drive, envelope and panning. Oscillator, filter and noise
 * state live in locals of that call, seeded from the note and the layer index, so notes don't
 * disturb one another and a repeated render gives the same sound. NoteSpan gives the time a note
 * needs, so a caller can size the buffer beforehand.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace zorvan::soundbank {

namespace {

constexpr double tau = 2 * std::numbers::pi;

/// A reproducible noise source, so that the same recipe always builds the same bank.
class Random {
public:
    // Zero would stay zero through the shifts and xors below, so it is swapped for another start
    // value.
    explicit Random(uint64_t seed) : state(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    double Uniform() { // [0, 1)
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The top 53 bits fit a double exactly, and dividing by 2^53 keeps the result below 1.
        return static_cast<double>(state >> 11) * (1.0 / 9007199254740992.0);
    }
    double Signed() { return 2 * Uniform() - 1; }

private:
    uint64_t state;
};

/// The state-variable filter in its trapezoidal form, which stays stable while its cutoff moves.
class Svf {
public:
    // Replaces the coefficients but leaves the state in ic1 and ic2, so it can be called for each
    // sample during a sweep. It has to run before the first Run. The tangent grows without bound
    // at half the sample rate, hence the upper limit: 21600 Hz at a rate of 48000.
    void Set(double cutoff, double q, int rate) {
        cutoff = std::clamp(cutoff, 20.0, 0.45 * rate);
        double g = std::tan(std::numbers::pi * cutoff / rate);
        k = 1 / q;
        a1 = 1 / (1 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    double Run(double x, FilterType type) {
        double v3 = x - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (type) {
        case FilterType::LowPass:
            return v2;
        case FilterType::HighPass:
            return x - k * v1 - v2;
        case FilterType::BandPass:
            return v1 * k; // unity gain at the centre
        case FilterType::None:
            break;
        }
        return x;
    }

private:
    double k = 1.4, a1 = 0, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0;
};

// Holds the first value before the first point and the last value after the last. Halfway from 200
// to 800 the logarithmic form gives 400, an even step in pitch, and the linear one 500. A value of
// 0 or less has no logarithm, so that stretch is linear.
double CurveAt(const Curve& curve, double t, bool logarithmic) {
    if (curve.empty()) {
        return 0;
    }
    if (t <= curve.front().time) {
        return curve.front().value;
    }
    for (size_t i = 1; i < curve.size(); ++i) {
        if (t < curve[i].time) {
            const CurvePoint& a = curve[i - 1];
            const CurvePoint& b = curve[i];
            double f = (t - a.time) / std::max(1e-9, b.time - a.time);
            if (logarithmic && a.value > 0 && b.value > 0) {
                return a.value * std::pow(b.value / a.value, f);
            }
            return a.value + (b.value - a.value) * f;
        }
    }
    return curve.back().value;
}

// Rounds off the jump where the phase wraps, over one step on either side. For the saw it is -1 at
// phase 0 and nears 1 just before the wrap, so both sides of the jump meet at 0.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

// The factor 5 brings decay and release to e^-5, about 0.7 %, of their distance when their time is
// up. Release starts from the level reached: a 0.05 s note with a 0.1 s attack fades from 0.5,
// with no jump.
double Envelope(const Layer& layer, double t, double noteLength) {
    auto held = [&](double time) {
        if (time < layer.attack) {
            return time / std::max(1e-9, layer.attack);
        }
        if (time < layer.attack + layer.hold) {
            return 1.0;
        }
        double since = time - layer.attack - layer.hold;
        return layer.sustain + (1 - layer.sustain) * std::exp(-since * 5 / layer.decay);
    };
    if (t < noteLength) {
        return held(t);
    }
    return held(noteLength) * std::exp(-(t - noteLength) * 5 / layer.release);
}

struct Formants {
    double f1, f2, f3;
};

Formants VowelFormants(const std::string& vowel) {
    static const std::map<std::string, Formants> table = {
        {"a", {800, 1150, 2900}}, {"e", {400, 1700, 2600}}, {"i", {300, 2200, 3000}},
        {"o", {450, 800, 2830}},  {"u", {325, 700, 2530}},
    };
    return table.at(vowel);
}

// Needs at least one vowel. Between two of them the smoothstep eases the glide at both ends: a
// quarter of the way in time is about 0.16 of the way in frequency.
Formants FormantsAt(const Layer& layer, double t) {
    const auto& vowels = layer.vowels;
    if (t <= vowels.front().first || vowels.size() == 1) {
        return VowelFormants(vowels.front().second);
    }
    for (size_t i = 1; i < vowels.size(); ++i) {
        if (t < vowels[i].first) {
            Formants a = VowelFormants(vowels[i - 1].second);
            Formants b = VowelFormants(vowels[i].second);
            double f = (t - vowels[i - 1].first) / std::max(1e-9, vowels[i].first - vowels[i - 1].first);
            f = f * f * (3 - 2 * f);
            return {a.f1 + (b.f1 - a.f1) * f, a.f2 + (b.f2 - a.f2) * f, a.f3 + (b.f3 - a.f3) * f};
        }
    }
    return VowelFormants(vowels.back().second);
}

double LayerSpan(const Layer& layer, const Note& note) {
    return layer.delay + note.length + layer.release;
}

void RenderLayer(const Layer& layer, size_t index, const Note& note, Buffer& out) {
    const int rate = out.sampleRate;
    const double start = note.start + layer.delay;
    const auto first = static_cast<size_t>(std::llround(start * rate));
    const auto frames = static_cast<size_t>(std::ceil((note.length + layer.release) * rate));
    if (out.Frames() < first + frames) {
        out.Resize(first + frames);
    }
    // The layer index is part of the seed, so that noise layers of one note don't all repeat the
    // same samples.
    Random random(note.seed * 0x100000001B3ull + index * 0x9E3779B97F4A7C15ull);
    // A fixed frequency bypasses the note and the ratio, but semitones, pitch curve and detune
    // still shift it.
    const double base = layer.frequency > 0 ? layer.frequency : note.frequency * layer.ratio;
    // Constant-power panning: the centre gives a gain of 1 on both sides, and full left gives
    // 1.414 and 0.
    const double panAngle = (layer.pan + 1) * std::numbers::pi / 4;
    const double leftGain = std::cos(panAngle) * std::numbers::sqrt2;
    const double rightGain = std::sin(panAngle) * std::numbers::sqrt2;
    const double gain = layer.gain * note.velocity;
    // Scales the drive so that an input of 1 still comes out as 1.
    const double driveNorm = layer.drive > 0 ? std::tanh(1 + layer.drive) : 1;

    double phase = random.Uniform();
    double modPhase = 0;
    double brown = 0;
    double crackle = 0;
    Svf filter;
    Svf formant[3];
    filter.Set(layer.cutoff, layer.q, rate);

    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / rate;
        double semitones = layer.semitones + CurveAt(layer.pitch, t, false) + layer.detuneCents / 100;
        if (layer.vibratoRate > 0) {
            // The vibrato grows to its full depth over the first quarter second.
            semitones += layer.vibratoDepth * std::sin(tau * layer.vibratoRate * t) * std::min(1.0, t / 0.25);
        }
        double frequency = base * std::pow(2.0, semitones / 12);
        // Stays under half a cycle per sample, so the two corrected zones in PolyBlep can't
        // overlap.
        double step = std::min(0.49, frequency / rate);
        double value = 0;
        switch (layer.wave) {
        case WaveShape::Sine: {
            double modulation = 0;
            if (layer.fmRatio > 0) {
                double depth = layer.fmIndex * (layer.fmDecay > 0 ? std::exp(-t / layer.fmDecay) : 1);
                modulation = depth * std::sin(tau * modPhase);
                modPhase += frequency * layer.fmRatio / rate;
                modPhase -= std::floor(modPhase);
            }
            value = std::sin(tau * phase + modulation);
            break;
        }
        case WaveShape::Triangle:
            value = 4 * std::abs(phase - 0.5) - 1;
            break;
        case WaveShape::Saw:
        case WaveShape::Formant:
            value = 2 * phase - 1 - PolyBlep(phase, step);
            break;
        case WaveShape::Square: {
            // Moves the falling edge to phase 0, so that PolyBlep can smooth it like the rising
            // one.
            double shifted = phase + (1 - layer.pulseWidth);
            shifted -= std::floor(shifted);
            value = (phase < layer.pulseWidth ? 1.0 : -1.0) + PolyBlep(phase, step) - PolyBlep(shifted, step);
            break;
        }
        case WaveShape::Noise:
            value = random.Signed();
            break;
        case WaveShape::Brown:
            // Dividing by 1.02 pulls the sum back towards zero; a plain running sum of noise would
            // wander off.
            brown = (brown + 0.02 * random.Signed()) / 1.02;
            value = brown * 3.5;
            break;
        case WaveShape::Crackle:
            crackle *= 0.8;
            // A density of 50 at a rate of 48000 fires about once in 960 samples.
            if (random.Uniform() < layer.density / rate) {
                crackle += (random.Uniform() < 0.5 ? -1 : 1) * (0.3 + 0.7 * random.Uniform());
            }
            value = crackle;
            break;
        }
        phase += step;
        phase -= std::floor(phase);

        if (layer.wave == WaveShape::Formant) {
            Formants f = FormantsAt(layer, t);
            double source = value + 0.08 * random.Signed();
            formant[0].Set(f.f1, 8, rate);
            formant[1].Set(f.f2, 10, rate);
            formant[2].Set(f.f3, 12, rate);
            value = 1.6 * (formant[0].Run(source, FilterType::BandPass) +
                           0.55 * formant[1].Run(source, FilterType::BandPass) +
                           0.25 * formant[2].Run(source, FilterType::BandPass));
        }
        if (layer.filter != FilterType::None) {
            if (!layer.cutoffCurve.empty()) {
                filter.Set(CurveAt(layer.cutoffCurve, t, true), layer.q, rate);
            }
            value = filter.Run(value, layer.filter);
        }
        if (layer.drive > 0) {
            // Drive comes before the envelope, so the distortion stays the same while the note
            // fades.
            value = std::tanh(value * (1 + layer.drive)) / driveNorm;
        }
        value *= gain * Envelope(layer, t, note.length);
        out.left[first + i] += value * leftGain;
        out.right[first + i] += value * rightGain;
    }
}

} // namespace

double NoteSpan(const Instrument& instrument, const Note& note) {
    double span = 0;
    for (const Layer& layer : instrument.layers) {
        span = std::max(span, LayerSpan(layer, note));
    }
    return span;
}

void RenderNote(const Instrument& instrument, const Note& note, Buffer& out) {
    for (size_t i = 0; i < instrument.layers.size(); ++i) {
        RenderLayer(instrument.layers[i], i, note, out);
    }
}

} // namespace zorvan::soundbank
