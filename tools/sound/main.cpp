// Builds cue sheets (".acb" with its ".awb" wave bank) from recipes in which every cue is synthesized from notes
// played on small instruments, then levelled to a loudness under a peak ceiling.

#include "Effects.h"
#include "Recipe.h"
#include "Synth.h"
#include "engine/audio/bank/CueSheetFile.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace zorvan::soundbank {
namespace {

// About 0.891 of full scale, or a sample value near 29204.
constexpr double peakCeilingDb = -1.0;

struct Level {
    double peakDb = -120;
    double loudnessDb = -120;
};

// 1e-6 is -120 dB, so the floor joins on without a step and zero never reaches the logarithm.
double ToDb(double value) {
    return value > 1e-6 ? 20 * std::log10(value) : -120;
}

/// Peak, and the mean power of the loudest 400 ms (of the whole sound when it is shorter).
Level Measure(const Buffer& buffer) {
    Level level;
    double peak = 0;
    // Running sums with a leading zero: the energy of a window is the difference of two entries,
    // however long the window is.
    std::vector<double> power(buffer.Frames() + 1, 0.0);
    for (size_t i = 0; i < buffer.Frames(); ++i) {
        peak = std::max({peak, std::abs(buffer.left[i]), std::abs(buffer.right[i])});
        power[i + 1] = power[i] + (buffer.left[i] * buffer.left[i] + buffer.right[i] * buffer.right[i]) / 2;
    }
    size_t window = std::min(buffer.Frames(), static_cast<size_t>(0.4 * buffer.sampleRate));
    double loudest = 0;
    if (window > 0) {
        // Windows start 240 frames apart, 5 ms at a rate of 48000, which is fine enough for a 400
        // ms window.
        for (size_t start = 0; start + window <= buffer.Frames(); start += 240) {
            loudest = std::max(loudest, (power[start + window] - power[start]) / static_cast<double>(window));
        }
    }
    level.peakDb = ToDb(peak);
    level.loudnessDb = ToDb(std::sqrt(loudest));
    return level;
}

/// `minLength`: a cue of no length of its own lasts at least this long, silent after its notes.
Buffer RenderCue(const SheetRecipe& sheet, const CueRecipe& cue, double minLength) {
    Buffer buffer;
    buffer.sampleRate = sheet.sampleRate;
    double span = 0;
    for (const Note& note : cue.notes) {
        span = std::max(span, note.start + NoteSpan(sheet.instruments.at(note.instrument), note));
    }
    double tail = 0;
    for (const Effect& effect : cue.effects) {
        // The effects run one after another, so their tails add up.
        tail += EffectTail(effect);
    }
    // A length of its own wins, even when the notes run past it. Otherwise the cue lasts as long
    // as its notes, or minLength when that is longer.
    double length = cue.length.value_or(std::max(span, cue.loop ? 0.0 : minLength));
    buffer.Resize(static_cast<size_t>(std::ceil((std::max(length, span) + tail) * sheet.sampleRate)));
    // The notes are mixed completely before the effects run, since the effects work on the whole
    // sum.
    for (const Note& note : cue.notes) {
        RenderNote(sheet.instruments.at(note.instrument), note, buffer);
    }
    for (const Effect& effect : cue.effects) {
        ApplyEffect(effect, buffer);
    }

    auto frames = static_cast<size_t>(std::llround(length * sheet.sampleRate));
    if (cue.loop) {
        // What rings on past the loop point is heard over the loop's start when it comes round again.
        for (size_t i = frames; i < buffer.Frames(); ++i) {
            // The remainder wraps tails longer than the loop several times: with a loop of 100
            // frames, frame 250 is added to frame 50.
            buffer.left[i % frames] += buffer.left[i];
            buffer.right[i % frames] += buffer.right[i];
        }
        buffer.Resize(frames);
        buffer.left.resize(frames);
        buffer.right.resize(frames);
        // Leaves before the trimming and the fade, which would put a gap at the seam of the loop.
        return buffer;
    }
    // Trims just the cues whose length came from their notes; one with a set length, or stretched
    // by minLength, keeps its silence. The search starts from the whole buffer, so effect tails
    // are kept until they fall 60 dB below the peak: with a peak of 0.5, under 0.0005. In a silent
    // buffer the floor is 0 and nothing is cut.
    if (!cue.length && length <= span) {
        double peak = 0;
        for (size_t i = 0; i < buffer.Frames(); ++i) {
            peak = std::max({peak, std::abs(buffer.left[i]), std::abs(buffer.right[i])});
        }
        double floor = peak * std::pow(10.0, -60 / 20.0);
        frames = buffer.Frames();
        while (frames > 0 && std::abs(buffer.left[frames - 1]) < floor && std::abs(buffer.right[frames - 1]) < floor) {
            --frames;
        }
    }
    buffer.left.resize(frames);
    buffer.right.resize(frames);
    // Ten milliseconds of fade avoid a click where the sound is cut. It counts back from the end,
    // so the last frame gets a gain of 0, and a shorter sound fades over its whole length.
    auto fade = std::min(frames, static_cast<size_t>(0.01 * sheet.sampleRate));
    for (size_t i = 0; i < fade; ++i) {
        double gain = static_cast<double>(i) / static_cast<double>(fade);
        buffer.left[frames - 1 - i] *= gain;
        buffer.right[frames - 1 - i] *= gain;
    }
    return buffer;
}

// Applies the gain while converting, and leaves the buffer as it is. Mono is the average of both
// sides, stereo is interleaved left first. The clamp is symmetric, so taking the absolute value of
// a sample can't overflow.
std::shared_ptr<Wave> Quantize(const Buffer& buffer, int channels, double gain) {
    auto wave = std::make_shared<Wave>();
    wave->sampleRate = buffer.sampleRate;
    wave->channels = channels;
    wave->samples.reserve(buffer.Frames() * static_cast<size_t>(channels));
    auto convert = [&](double value) {
        return static_cast<int16_t>(std::clamp(std::lround(value * gain * 32767.0), -32767L, 32767L));
    };
    for (size_t i = 0; i < buffer.Frames(); ++i) {
        if (channels == 1) {
            wave->samples.push_back(convert((buffer.left[i] + buffer.right[i]) / 2));
        } else {
            wave->samples.push_back(convert(buffer.left[i]));
            wave->samples.push_back(convert(buffer.right[i]));
        }
    }
    return wave;
}

void WriteWav(const std::string& path, const Wave& wave) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    auto bytes = static_cast<uint32_t>(wave.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts what follows its own field: 36 bytes of header and the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(wave.channels));
    u32(static_cast<uint32_t>(wave.sampleRate));
    // Bytes per second, followed by bytes per frame: 192000 and 4 for stereo at 48000.
    u32(static_cast<uint32_t>(wave.sampleRate * wave.channels * 2));
    u16(static_cast<uint16_t>(wave.channels * 2));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(wave.samples.data()), bytes);
}

// Renders, measures, levels and quantizes the cues in turn, and writes the sheet after the last
// one. A cue that fails therefore leaves no new .acb or .awb, though .wav files of earlier cues
// may already be there. Failures leave as exceptions.
int Build(const std::string& recipePath, const std::string& outDir, const std::string& wavDir, const std::string& name,
          double minLength, bool quiet) {
    SheetRecipe sheet = ReadRecipe(recipePath);
    if (!name.empty()) {
        // Comes after the seeds were derived from the recipe's own name, so building under another
        // name doesn't change the sound.
        sheet.name = name;
    }
    CueSheetContent content;
    for (const CueRecipe& cue : sheet.cues) {
        Buffer buffer = RenderCue(sheet, cue, minLength);
        Level before = Measure(buffer);
        // Silence measures -120 dB, and raising it to the wanted loudness would ask for an
        // enormous gain.
        if (before.peakDb <= -119) {
            throw std::runtime_error(fmt::format("{}:{}: cue {} is silent", recipePath, cue.line, cue.id));
        }
        // The smaller gain wins. With a loudness of -24, a target of -18 and a peak of -5, the
        // target asks for +6 dB but the ceiling allows +4, so the cue ends at -20 and is reported
        // as held by the peak.
        double gainDb = std::min(cue.loudness - before.loudnessDb, peakCeilingDb - before.peakDb);
        double gain = std::pow(10.0, gainDb / 20);
        auto wave = Quantize(buffer, sheet.channels, gain);
        int16_t peakSample = 0;
        for (int16_t sample : wave->samples) {
            peakSample = std::max<int16_t>(peakSample, static_cast<int16_t>(std::abs(sample)));
        }
        // Levelled samples stay near the ceiling, well under this limit, so reaching it means the
        // levelling went wrong.
        if (peakSample >= 32767) {
            throw std::runtime_error(fmt::format("{}:{}: cue {} clips", recipePath, cue.line, cue.id));
        }
        // A gain moves both levels by the same number of decibels, so no second measurement is
        // needed.
        Level after{before.peakDb + gainDb, before.loudnessDb + gainDb};
        if (!quiet) {
            std::printf("%s %3d %-18s %6.2f s  peak %6.1f dBFS  loudness %6.1f dBFS%s\n", sheet.name.c_str(), cue.id,
                        cue.name.c_str(), static_cast<double>(wave->Frames()) / sheet.sampleRate, after.peakDb,
                        after.loudnessDb, after.loudnessDb < cue.loudness - 0.5 ? "  (held by the peak)" : "");
        }
        if (!wavDir.empty()) {
            WriteWav(
                (std::filesystem::path(wavDir) / fmt::format("{}-{:02}-{}.wav", sheet.name, cue.id, cue.name)).string(),
                *wave);
        }
        Cue entry;
        entry.id = cue.id;
        entry.name = cue.name;
        entry.loop = cue.loop;
        entry.store = sheet.waveBank ? WaveStore::Bank : WaveStore::Sheet;
        auto& waves = sheet.waveBank ? content.bankWaves : content.sheetWaves;
        // Taken before the push, so that it is the index of the wave about to be added to the
        // chosen list.
        entry.wave = static_cast<uint32_t>(waves.size());
        waves.push_back(wave);
        content.cues.push_back(entry);
    }
    std::filesystem::path dir(outDir);
    std::string acb = (dir / (sheet.name + ".acb")).string();
    std::string awb = sheet.waveBank ? (dir / (sheet.name + ".awb")).string() : "";
    if (std::string error = WriteCueSheetFiles(content, acb, awb); !error.empty()) {
        throw std::runtime_error(error);
    }
    return 0;
}

} // namespace
} // namespace zorvan::soundbank

int main(int argc, char** argv) {
    CLI::App app{"Builds cue sheets from sound recipes"};
    std::vector<std::string> recipes;
    std::string out = ".";
    std::string wav;
    std::string name;
    double minLength = 0;
    bool quiet = false;
    app.add_option("recipes", recipes, "recipe files (.xml)")->required()->check(CLI::ExistingFile);
    app.add_option("--out", out, "folder for the .acb and .awb files");
    app.add_option("--wav", wav, "also write every cue as a .wav file into this folder, to listen to");
    app.add_option("--name", name, "build the sheet under this name instead of the recipe's (one recipe only)");
    app.add_option("--min-length", minLength,
                   "every cue without a length of its own lasts at least this many seconds, silent at its end");
    app.add_flag("--quiet", quiet, "print nothing but errors");
    // Returns from main by itself on a bad option or after printing the help.
    CLI11_PARSE(app, argc, argv);
    // Several recipes under one name would write to the same output files.
    if (!name.empty() && recipes.size() != 1) {
        std::fprintf(stderr, "zorvan-soundbank: --name takes exactly one recipe\n");
        return 1;
    }
    try {
        std::filesystem::create_directories(out);
        if (!wav.empty()) {
            std::filesystem::create_directories(wav);
        }
        // The first recipe that fails ends the run with status 1; files of the recipes before it
        // stay.
        for (const std::string& recipe : recipes) {
            zorvan::soundbank::Build(recipe, out, wav, name, minLength, quiet);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorvan-soundbank: %s\n", error.what());
        return 1;
    }
    return 0;
}
