/*
 * Applies one effect of a sound recipe to a stereo buffer in place. ApplyEffect picks the routine
 * by the effect's kind, and each routine reads its settings through Value, which supplies the
 * defaults. No routine changes the number of frames, so a reverb or delay can ring out only if the
 * buffer has been lengthened beforehand; EffectTail tells by how many seconds. It repeats the
 * defaults of Reverb and Delay, which must be kept equal in both places.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvan::soundbank {

namespace {

// A setting that is not in the recipe, or is misspelt there, silently takes the fallback.
double Value(const Effect& effect, const char* name, double fallback) {
    auto found = effect.values.find(name);
    return found != effect.values.end() ? found->second : fallback;
}

// A delay line that feeds back through a low-pass, so repeats lose treble as they fade. With
// length 3, damp 0 and feedback 0.5, an input of 1 comes out on the fourth call and as 0.5 on the
// seventh. The length must be at least 1, and feedback must stay below 1 for the sound to die
// away.
class Comb {
public:
    explicit Comb(size_t length) : line(length, 0.0) {}
    double Run(double x, double feedback, double damp) {
        double y = line[position];
        store = y * (1 - damp) + store * damp;
        line[position] = x + store * feedback;
        position = (position + 1) % line.size();
        return y;
    }

private:
    std::vector<double> line;
    size_t position = 0;
    double store = 0;
};

// Sends the input straight through inverted and adds decaying repeats, which thickens the echoes
// of the combs. With length 2 an input of 1 gives -1, 0, 1, 0, 0.5. The length must be at least 1.
class AllPass {
public:
    explicit AllPass(size_t length) : line(length, 0.0) {}
    double Run(double x) {
        double delayed = line[position];
        line[position] = x + delayed * 0.5;
        position = (position + 1) % line.size();
        return delayed - x;
    }

private:
    std::vector<double> line;
    size_t position = 0;
};

/// A small room after the classic design of parallel damped combs into serial all-passes, with the right channel's
/// delays a little longer than the left's for width.
void Reverb(const Effect& effect, Buffer& buffer) {
    const double mix = std::clamp(Value(effect, "mix", 0.25), 0.0, 1.0);
    const double size = std::clamp(Value(effect, "size", 0.5), 0.0, 1.0);
    const double damp = std::clamp(Value(effect, "damp", 0.4), 0.0, 0.95);
    const double width = std::clamp(Value(effect, "width", 1.0), 0.0, 1.0);
    // Runs from 0.7 to 0.98 and so stays below 1 for any size; the default size 0.5 gives 0.84.
    const double feedback = 0.7 + 0.28 * size;
    // The tunings are sample counts at 44100 Hz, and scaling keeps their duration at other rates.
    // At 48000 Hz the first comb gets 1214 samples on the left and 1239 on the right.
    const double scale = buffer.sampleRate / 44100.0;
    const int combTunings[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const int allPassTunings[] = {556, 441, 341, 225};
    const int spread = 23;
    std::vector<Comb> combs[2];
    std::vector<AllPass> allPasses[2];
    for (int c = 0; c < 2; ++c) {
        for (int tuning : combTunings) {
            combs[c].emplace_back(static_cast<size_t>((tuning + c * spread) * scale));
        }
        for (int tuning : allPassTunings) {
            allPasses[c].emplace_back(static_cast<size_t>((tuning + c * spread) * scale));
        }
    }
    for (size_t i = 0; i < buffer.Frames(); ++i) {
        // Both sides feed the same mono input. It is scaled down because eight combs add up, and
        // at feedback 0.98 each can build a steady input up to 50 times.
        double input = (buffer.left[i] + buffer.right[i]) * 0.5 * 0.03;
        double wet[2];
        for (int c = 0; c < 2; ++c) {
            double sum = 0;
            for (Comb& comb : combs[c]) {
                sum += comb.Run(input, feedback, damp);
            }
            for (AllPass& allPass : allPasses[c]) {
                sum = allPass.Run(sum);
            }
            wet[c] = sum;
        }
        // The weights add up to 1. Width 1 keeps the sides apart, 0 gives both the same mix, and
        // 0.5 blends them 0.75 to 0.25.
        double a = (1 + width) / 2, b = (1 - width) / 2;
        double left = wet[0] * a + wet[1] * b;
        double right = wet[1] * a + wet[0] * b;
        buffer.left[i] = buffer.left[i] * (1 - mix) + left * mix * 3;
        buffer.right[i] = buffer.right[i] * (1 - mix) + right * mix * 3;
    }
}

void Delay(const Effect& effect, Buffer& buffer) {
    const double mix = std::clamp(Value(effect, "mix", 0.3), 0.0, 1.0);
    const double feedback = std::clamp(Value(effect, "feedback", 0.35), 0.0, 0.9);
    // At least one frame, since the position wraps by this length. The default 0.25 s is 11025
    // frames at 44100 Hz.
    const auto length = static_cast<size_t>(std::max(1.0, Value(effect, "time", 0.25) * buffer.sampleRate));
    std::vector<double> lines[2] = {std::vector<double>(length, 0.0), std::vector<double>(length, 0.0)};
    size_t position = 0;
    for (size_t i = 0; i < buffer.Frames(); ++i) {
        // Ping-pong: each repeat crosses to the other side.
        double fromLeft = lines[0][position];
        double fromRight = lines[1][position];
        // The lines take the dry samples, so they must be written before the echoes are added to
        // the buffer. With the defaults a click of 1 on the left returns as 0.3 on the right after
        // 0.25 s, then as 0.105 on the left.
        lines[0][position] = buffer.left[i] + fromRight * feedback;
        lines[1][position] = buffer.right[i] * 0.5 + fromLeft * feedback;
        buffer.left[i] += fromRight * mix;
        buffer.right[i] += fromLeft * mix;
        position = (position + 1) % length;
    }
}

void Drive(const Effect& effect, Buffer& buffer) {
    const double amount = std::max(0.0, Value(effect, "amount", 1));
    // Dividing by this maps a full-scale sample of 1 back to 1, while quieter ones are lifted:
    // with amount 1, 0.5 becomes about 0.79. Amount 0 still bends the curve a little.
    const double norm = std::tanh(1 + amount);
    for (size_t i = 0; i < buffer.Frames(); ++i) {
        buffer.left[i] = std::tanh(buffer.left[i] * (1 + amount)) / norm;
        buffer.right[i] = std::tanh(buffer.right[i] * (1 + amount)) / norm;
    }
}

void Filter(const Effect& effect, Buffer& buffer) {
    // The upper limit stays below half the sample rate, where the formulas stop being valid; at
    // 44100 Hz it is 19845 Hz.
    const double cutoff = std::clamp(Value(effect, "cutoff", 1000), 20.0, 0.45 * buffer.sampleRate);
    const double q = std::max(0.1, Value(effect, "q", 0.707));
    const double w = 2 * std::numbers::pi * cutoff / buffer.sampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    double b0, b1, b2;
    switch (effect.filter) {
    case FilterType::HighPass:
        b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
        break;
    case FilterType::BandPass:
        b0 = alpha, b1 = 0, b2 = -alpha;
        break;
    default:
        b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
        break;
    }
    const double a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
    for (auto* channel : {&buffer.left, &buffer.right}) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& sample : *channel) {
            double y = (b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
            // The order matters: the older values move back first, and x1 takes the input before
            // the next line overwrites it.
            x2 = x1, x1 = sample, y2 = y1, y1 = y;
            sample = y;
        }
    }
}

void Fade(const Effect& effect, Buffer& buffer) {
    const double rate = buffer.sampleRate;
    const auto fadeIn = static_cast<size_t>(std::max(0.0, Value(effect, "in", 0)) * rate);
    const auto fadeOut = static_cast<size_t>(std::max(0.0, Value(effect, "out", 0)) * rate);
    const size_t frames = buffer.Frames();
    for (size_t i = 0; i < frames; ++i) {
        double gain = 1;
        // A fade of 0 frames never enters its branch, so there is no division by zero. Fade-in
        // starts at 0, but a fade-out of 4 frames ends at 1/4. Where the two overlap, their gains
        // multiply.
        if (i < fadeIn) {
            gain *= static_cast<double>(i) / fadeIn;
        }
        if (frames - i <= fadeOut) {
            gain *= static_cast<double>(frames - i) / fadeOut;
        }
        buffer.left[i] *= gain;
        buffer.right[i] *= gain;
    }
}

} // namespace

double EffectTail(const Effect& effect) {
    if (effect.kind == "reverb") {
        return 1.0 + 3.0 * std::clamp(Value(effect, "size", 0.5), 0.0, 1.0);
    }
    if (effect.kind == "delay") {
        // The lower limit keeps the logarithm finite and leaves room for two repeats even without
        // feedback. The default 0.35 needs 6 repeats, which is 1.5 s at the default time.
        double feedback = std::clamp(Value(effect, "feedback", 0.35), 0.05, 0.9);
        // Repeats until they are 50 dB down.
        return Value(effect, "time", 0.25) * std::ceil(std::log(0.003) / std::log(feedback));
    }
    return 0;
}

// A kind that matches none of these names leaves the buffer as it is.
void ApplyEffect(const Effect& effect, Buffer& buffer) {
    if (effect.kind == "reverb") {
        Reverb(effect, buffer);
    } else if (effect.kind == "delay") {
        Delay(effect, buffer);
    } else if (effect.kind == "drive") {
        Drive(effect, buffer);
    } else if (effect.kind == "filter") {
        Filter(effect, buffer);
    } else if (effect.kind == "fade") {
        Fade(effect, buffer);
    }
}

} // namespace zorvan::soundbank
