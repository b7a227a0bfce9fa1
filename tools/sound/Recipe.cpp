/*
 * Parses an XML cue sheet into a SheetRecipe of plain values, so that rendering needs no XML.
 * ReadRecipe loads the file, checks the root and walks its children in document order: instruments
 * are stored by name and cues look them up while being read, so an instrument has to stand above
 * the cues that play it. A Context with the path and text is handed to the element readers, which
 * report a fault by throwing with the line of the offending element. Several out-of-range layer
 * settings are clamped instead, while unknown element and attribute names are rejected.
 */
#include "Recipe.h"

#include "NoteText.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zorvan::soundbank {

namespace {

// Keeps what an error message needs next to the attribute readers that raise it. The text must be
// the bytes the document was parsed from, because node positions are offsets into it.
class Context {
public:
    Context(std::string path, std::string text) : path(std::move(path)), text(std::move(text)) {}

    // Being noreturn lets ReadFilter end on a call to it without a return value, and lets the code
    // after a failed check rely on the condition.
    [[noreturn]] void Fail(const pugi::xml_node& node, const std::string& message) const {
        throw std::runtime_error(fmt::format("{}:{}: {}", path, Line(node), message));
    }
    int Line(const pugi::xml_node& node) const {
        auto offset = static_cast<size_t>(std::max<ptrdiff_t>(0, node.offset_debug()));
        return 1 + static_cast<int>(std::count(
                       text.begin(), text.begin() + static_cast<ptrdiff_t>(std::min(offset, text.size())), '\n'));
    }
    // Turns a misspelt attribute into an error. Without it the readers would quietly use the
    // default, because a missing attribute is no fault to them.
    void Allow(const pugi::xml_node& node, std::initializer_list<const char*> names) const {
        for (auto attribute : node.attributes()) {
            bool known = std::any_of(names.begin(), names.end(),
                                     [&](const char* name) { return std::string_view(name) == attribute.name(); });
            if (!known) {
                Fail(node, fmt::format("<{}> has no attribute '{}'", node.name(), attribute.name()));
            }
        }
    }
    // A missing attribute gives the fallback, but one that is present and empty fails, since
    // std::stod finds no number in it.
    double Number(const pugi::xml_node& node, const char* name, double fallback) const {
        auto attribute = node.attribute(name);
        if (!attribute) {
            return fallback;
        }
        std::string value = attribute.value();
        try {
            size_t used = 0;
            double number = std::stod(value, &used);
            // std::stod stops at the first character it can't use, so "12ms" would pass as 12
            // without the length check. It also accepts "inf" and "nan", which the finite check
            // turns away.
            if (used != value.size() || !std::isfinite(number)) {
                // Lands in the catch below, so that leftovers, overflow and plain nonsense end in
                // the same message with its line.
                throw std::invalid_argument(value);
            }
            return number;
        } catch (const std::exception&) {
            Fail(node, fmt::format("'{}' of <{}> is not a number: '{}'", name, node.name(), value));
        }
    }
    // Splits at whitespace: "0:12 0.5:0" becomes the points (0, 12) and (0.5, 0). A missing or
    // empty attribute gives an empty curve, which the synthesizer takes as no curve.
    Curve ReadCurve(const pugi::xml_node& node, const char* name) const {
        Curve curve;
        std::istringstream in(node.attribute(name).value());
        std::string pair;
        while (in >> pair) {
            auto colon = pair.find(':');
            try {
                if (colon == std::string::npos) {
                    throw std::invalid_argument(pair);
                }
                curve.push_back({std::stod(pair.substr(0, colon)), std::stod(pair.substr(colon + 1))});
            } catch (const std::exception&) {
                Fail(node, fmt::format("'{}' of <{}> needs time:value pairs, not '{}'", name, node.name(), pair));
            }
        }
        // CurveAt looks for the first point later than its time, so it relies on this order. Equal
        // times pass and make a jump: with "0:1 1:2 1:5" the value climbs to 2 and is 5 from one
        // second on.
        for (size_t i = 1; i < curve.size(); ++i) {
            if (curve[i].time < curve[i - 1].time) {
                Fail(node, fmt::format("the times of '{}' go backwards", name));
            }
        }
        return curve;
    }

    const std::string path;
    const std::string text;
};

// A missing attribute reads as an empty string and therefore means no filter, the same as "none".
FilterType ReadFilter(const Context& context, const pugi::xml_node& node, const char* name) {
    std::string value = node.attribute(name).value();
    if (value.empty() || value == "none") {
        return FilterType::None;
    }
    if (value == "lowpass") {
        return FilterType::LowPass;
    }
    if (value == "highpass") {
        return FilterType::HighPass;
    }
    if (value == "bandpass") {
        return FilterType::BandPass;
    }
    context.Fail(node, fmt::format("unknown filter '{}'", value));
}

// The fallbacks given here decide a recipe's defaults, not the initializers in Layer; vibrato and
// fm are the exceptions, keeping the initial zeros when their attributes are absent.
Layer ReadLayer(const Context& context, const pugi::xml_node& node) {
    context.Allow(node, {"wave",    "ratio", "semitones", "freq",    "detune", "gain",    "pan",   "attack",
                         "hold",    "decay", "sustain",   "release", "pitch",  "vibrato", "fm",    "width",
                         "density", "delay", "drive",     "filter",  "cutoff", "q",       "sweep", "vowels"});
    static const std::map<std::string, WaveShape> shapes = {
        {"sine", WaveShape::Sine},       {"triangle", WaveShape::Triangle}, {"saw", WaveShape::Saw},
        {"square", WaveShape::Square},   {"noise", WaveShape::Noise},       {"brown", WaveShape::Brown},
        {"crackle", WaveShape::Crackle}, {"formant", WaveShape::Formant},
    };
    Layer layer;
    std::string wave = node.attribute("wave").as_string("sine");
    auto shape = shapes.find(wave);
    if (shape == shapes.end()) {
        context.Fail(node, fmt::format("unknown wave '{}'", wave));
    }
    layer.wave = shape->second;
    layer.ratio = context.Number(node, "ratio", 1);
    layer.semitones = context.Number(node, "semitones", 0);
    layer.frequency = context.Number(node, "freq", 0);
    layer.detuneCents = context.Number(node, "detune", 0);
    layer.gain = context.Number(node, "gain", 1);
    layer.pan = std::clamp(context.Number(node, "pan", 0), -1.0, 1.0);
    layer.attack = std::max(0.0, context.Number(node, "attack", 0.005));
    layer.hold = std::max(0.0, context.Number(node, "hold", 0));
    // The envelope divides by decay and release, so both stay at a millisecond or more.
    layer.decay = std::max(0.001, context.Number(node, "decay", 0.2));
    layer.sustain = std::clamp(context.Number(node, "sustain", 1), 0.0, 1.0);
    layer.release = std::max(0.001, context.Number(node, "release", 0.1));
    layer.pitch = context.ReadCurve(node, "pitch");
    layer.cutoffCurve = context.ReadCurve(node, "sweep");
    // Leaves both parts of the square wave's cycle at least a twentieth of it; a width of 0 or 1
    // would give a constant level.
    layer.pulseWidth = std::clamp(context.Number(node, "width", 0.5), 0.05, 0.95);
    layer.density = std::max(0.0, context.Number(node, "density", 50));
    layer.delay = std::max(0.0, context.Number(node, "delay", 0));
    layer.drive = std::max(0.0, context.Number(node, "drive", 0));
    layer.filter = ReadFilter(context, node, "filter");
    // Passed on unclamped, because Svf::Set limits the cutoff to a range that depends on the
    // sample rate.
    layer.cutoff = context.Number(node, "cutoff", 1000);
    // The filter divides by q, so 0 must not get through.
    layer.q = std::max(0.1, context.Number(node, "q", 0.707));
    if (auto vibrato = node.attribute("vibrato")) {
        if (std::sscanf(vibrato.value(), "%lf:%lf", &layer.vibratoRate, &layer.vibratoDepth) != 2) {
            context.Fail(node, "vibrato needs rate:semitones");
        }
    }
    if (auto fm = node.attribute("fm")) {
        // The third number is optional: "2:3" leaves fmDecay at 0, which RenderLayer takes as a
        // depth that doesn't fade, while "2:3:0.5" shrinks the depth by a factor of e per half
        // second.
        int read = std::sscanf(fm.value(), "%lf:%lf:%lf", &layer.fmRatio, &layer.fmIndex, &layer.fmDecay);
        if (read < 2) {
            context.Fail(node, "fm needs ratio:index[:decay seconds]");
        }
    }
    std::istringstream vowels(node.attribute("vowels").value());
    std::string pair;
    while (vowels >> pair) {
        auto colon = pair.find(':');
        // A pair with no colon yields an empty vowel and fails the size test below, so the later
        // substr works with a real colon position.
        std::string vowel = colon == std::string::npos ? "" : pair.substr(colon + 1);
        // VowelFormants looks the letter up with at(), which throws for one not in its table, so
        // other letters are stopped here where the line is known.
        if (vowel.size() != 1 || std::string("aeiou").find(vowel) == std::string::npos) {
            context.Fail(node, fmt::format("vowels need time:vowel pairs (a e i o u), not '{}'", pair));
        }
        layer.vowels.emplace_back(std::stod(pair.substr(0, colon)), vowel);
    }
    // FormantsAt reads the first vowel without checking, so a formant layer has to carry at least
    // one.
    if (layer.wave == WaveShape::Formant && layer.vowels.empty()) {
        layer.vowels.emplace_back(0.0, "a");
    }
    return layer;
}

// The element's name selects the attributes it may have. Those present are stored in values, so an
// absent one has no entry there rather than a zero.
Effect ReadEffect(const Context& context, const pugi::xml_node& node) {
    Effect effect;
    effect.kind = node.name();
    static const std::map<std::string, std::vector<const char*>> known = {
        {"reverb", {"mix", "size", "damp", "width"}},
        {"delay", {"time", "feedback", "mix"}},
        {"drive", {"amount"}},
        {"filter", {"type", "cutoff", "q"}},
        {"fade", {"in", "out"}},
    };
    auto names = known.find(effect.kind);
    if (names == known.end()) {
        context.Fail(node, fmt::format("unknown element <{}>", effect.kind));
    }
    for (auto attribute : node.attributes()) {
        std::string name = attribute.name();
        if (std::find(names->second.begin(), names->second.end(), name) == names->second.end()) {
            context.Fail(node, fmt::format("<{}> has no attribute '{}'", effect.kind, name));
        }
        if (name == "type") {
            effect.filter = ReadFilter(context, node, "type");
        } else {
            // The fallback can't come into play, because the loop visits attributes that exist.
            effect.values[name] = context.Number(node, name.c_str(), 0);
        }
    }
    return effect;
}

// Mixes the sheet name, cue id and note position by xor and multiply, so a recipe sounds the same
// on each build. Inserting a note ahead of others moves their positions and so changes their noise
// and starting phase.
uint64_t Seed(const std::string& sheet, int cue, size_t note) {
    uint64_t hash = 1469598103934665603ull;
    for (char c : sheet) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    }
    hash = (hash ^ static_cast<uint64_t>(cue + 1000)) * 1099511628211ull;
    hash = (hash ^ note) * 1099511628211ull;
    // Setting the lowest bit keeps the seed from being zero.
    return hash | 1;
}

// Flattens the tracks into notes timed in seconds, appends them to those the cue already has, and
// sets the cue's length, replacing one read from the length attribute. Positions stay in beats
// until the notes are built.
void ReadMusic(const Context& context, const SheetRecipe& sheet, const pugi::xml_node& node, CueRecipe& cue) {
    context.Allow(node, {"tempo", "beats", "swing"});
    double tempo = context.Number(node, "tempo", 120);
    if (!(tempo > 0)) {
        context.Fail(node, "the tempo must be above 0");
    }
    double secondsPerBeat = 60.0 / tempo;
    double beats = context.Number(node, "beats", 0);
    double longest = 0;
    for (auto track : node.children()) {
        // Stray text between elements arrives as nodes too and is passed over.
        if (track.type() != pugi::node_element) {
            continue;
        }
        if (std::string_view(track.name()) != "track") {
            context.Fail(track, fmt::format("<music> holds <track>s, not <{}>", track.name()));
        }
        context.Allow(track,
                      {"instrument", "notes", "at", "chords", "chordBeats", "octave", "gate", "velocity", "transpose"});
        std::string instrument = track.attribute("instrument").value();
        if (!sheet.instruments.count(instrument)) {
            context.Fail(track, fmt::format("no instrument '{}'", instrument));
        }
        TrackContext trackContext;
        std::istringstream chords(track.attribute("chords").value());
        for (std::string chord; chords >> chord;) {
            // Bar lines are punctuation for the reader: "C | G" gives two chords.
            if (chord != "|") {
                trackContext.chords.push_back(chord);
            }
        }
        trackContext.chordBeats = context.Number(track, "chordBeats", 4);
        trackContext.octave = static_cast<int>(context.Number(track, "octave", 3));
        double at = context.Number(track, "at", 0);
        double gate = context.Number(track, "gate", 0.9);
        double velocity = context.Number(track, "velocity", 1);
        double transpose = context.Number(track, "transpose", 0);
        double total = 0;
        std::vector<NoteEvent> events;
        // Caught and raised again through Fail, so that the message gains the path and the track's
        // line.
        try {
            events = ReadNoteText(track.attribute("notes").value(), trackContext, total);
        } catch (const std::exception& error) {
            context.Fail(track, fmt::format("notes: {}", error.what()));
        }
        // Measured in beats from the start of the music; the track that ends last sets the length
        // when no beats are given.
        longest = std::max(longest, at + total);
        for (const NoteEvent& event : events) {
            Note note;
            note.instrument = instrument;
            // MIDI note 69 is A4, and 12 steps double the frequency: note 57 with a transpose of
            // 12 gives 440 Hz, note 81 with none gives 880 Hz.
            note.frequency = 440.0 * std::pow(2.0, (event.midi + transpose - 69) / 12.0);
            // At tempo 120 a beat is 0.5 s, so beat 2 of a track with at="4" starts at 3 s, and a
            // one-beat note with a gate of 0.9 sounds for 0.45 s.
            note.start = (at + event.beat) * secondsPerBeat;
            note.length = event.beats * gate * secondsPerBeat;
            note.velocity = event.velocity * velocity;
            // The count before the push is the note's index in the whole cue, so two tracks
            // playing the same part don't share positions.
            note.seed = Seed(sheet.name, cue.id, cue.notes.size());
            cue.notes.push_back(note);
        }
    }
    // A given count wins even when a track runs past it: 16 beats at tempo 120 make 8 s whatever
    // the tracks hold.
    if (beats <= 0) {
        beats = longest;
    }
    cue.length = beats * secondsPerBeat;
}

} // namespace

// Takes a capital letter, an optional # or b, and an octave: "C#5" is 12 * (5 + 1) + 1 = 73 and
// "Bb2" is 12 * 3 + 10 = 46. An accidental may cross the octave, so "Cb4" is 59, the same as "B3".
// Lower-case letters give no value.
std::optional<int> NoteNumber(const std::string& name) {
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.size() < 2 || !steps.count(name[0])) {
        return std::nullopt;
    }
    int semitone = steps.at(name[0]);
    size_t position = 1;
    if (name[position] == '#') {
        ++semitone;
        ++position;
    } else if (name[position] == 'b') {
        --semitone;
        ++position;
    }
    std::string octave = name.substr(position);
    // "C#" leaves no octave, and in "A4x" std::stoi would ignore the tail, so both are refused
    // here. The minus sign is allowed for the lowest octave: "C-1" is 0.
    if (octave.empty() || octave.find_first_not_of("-0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return 12 * (std::stoi(octave) + 1) + semitone;
}

// "C#5" is number 73, four semitones above A4, which gives 440 * 2^(4/12), about 554.4 Hz.
std::optional<double> NoteFrequency(const std::string& name) {
    auto number = NoteNumber(name);
    if (!number) {
        return std::nullopt;
    }
    return 440.0 * std::pow(2.0, (*number - 69) / 12.0);
}

SheetRecipe ReadRecipe(const std::string& path) {
    // Binary mode keeps the bytes as they are, so that the parser's offsets and the counted
    // newlines agree.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(fmt::format("{}: cannot open", path));
    }
    std::string text{std::istreambuf_iterator<char>(in), {}};
    Context context(path, text);
    pugi::xml_document document;
    // pugixml parses a copy of its own here, which leaves the text intact for counting lines
    // later.
    auto parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        // A failed parse has no node to ask for its line, so it is counted from the parser's error
        // offset.
        int line =
            1 + static_cast<int>(std::count(
                    text.begin(),
                    text.begin() + std::min<ptrdiff_t>(parsed.offset, static_cast<ptrdiff_t>(text.size())), '\n'));
        throw std::runtime_error(fmt::format("{}:{}: {}", path, line, parsed.description()));
    }
    pugi::xml_node root = document.child("cuesheet");
    if (!root) {
        throw std::runtime_error(fmt::format("{}:1: the root must be <cuesheet>", path));
    }
    context.Allow(root, {"name", "channels", "rate", "wavebank", "loudness"});
    SheetRecipe sheet;
    sheet.name = root.attribute("name").value();
    if (sheet.name.empty()) {
        context.Fail(root, "the sheet needs a name");
    }
    sheet.channels = static_cast<int>(context.Number(root, "channels", 1));
    sheet.sampleRate = static_cast<int>(context.Number(root, "rate", 48000));
    if (sheet.channels < 1 || sheet.channels > 2 || sheet.sampleRate < 8000 || sheet.sampleRate > 192000) {
        context.Fail(root, "channels must be 1 or 2 and the rate 8000 to 192000");
    }
    std::string bank = root.attribute("wavebank").as_string("yes");
    if (bank != "yes" && bank != "none") {
        context.Fail(root, "wavebank is 'yes' or 'none'");
    }
    sheet.waveBank = bank == "yes";
    // Serves as the default for cues that give no loudness of their own.
    double loudness = context.Number(root, "loudness", -18);

    std::set<int> ids;
    std::set<std::string> names;
    for (auto node : root.children()) {
        if (node.type() != pugi::node_element) {
            continue;
        }
        std::string kind = node.name();
        if (kind == "instrument") {
            context.Allow(node, {"name"});
            Instrument instrument;
            instrument.name = node.attribute("name").value();
            for (auto layer : node.children()) {
                if (layer.type() != pugi::node_element) {
                    continue;
                }
                if (std::string_view(layer.name()) != "layer") {
                    context.Fail(layer, fmt::format("an instrument holds <layer>s, not <{}>", layer.name()));
                }
                instrument.layers.push_back(ReadLayer(context, layer));
            }
            if (instrument.name.empty() || instrument.layers.empty()) {
                context.Fail(node, "an instrument needs a name and at least one layer");
            }
            // emplace leaves an existing entry alone and reports false, which exposes a repeated
            // name.
            if (!sheet.instruments.emplace(instrument.name, instrument).second) {
                context.Fail(node, fmt::format("instrument '{}' is defined twice", instrument.name));
            }
        } else if (kind == "cue") {
            context.Allow(node, {"id", "name", "loop", "length", "loudness"});
            CueRecipe cue;
            cue.line = context.Line(node);
            // A missing id becomes -1, so the test below covers missing and negative ids alike,
            // and the set insertion covers repeats.
            cue.id = static_cast<int>(context.Number(node, "id", -1));
            cue.name = node.attribute("name").value();
            cue.loop = node.attribute("loop").as_bool(false);
            cue.loudness = context.Number(node, "loudness", loudness);
            // Set just when the attribute is there, because an empty length makes RenderCue work
            // one out from the notes, while a 0 would count as a chosen length.
            if (node.attribute("length")) {
                cue.length = context.Number(node, "length", 0);
            }
            if (cue.id < 0 || !ids.insert(cue.id).second) {
                context.Fail(node, fmt::format("cue id {} is missing, negative or used twice", cue.id));
            }
            // Several cues may go unnamed; the test for repeats applies to names that aren't
            // empty.
            if (!cue.name.empty() && !names.insert(cue.name).second) {
                context.Fail(node, fmt::format("cue name '{}' is used twice", cue.name));
            }
            for (auto child : node.children()) {
                if (child.type() != pugi::node_element) {
                    continue;
                }
                std::string childKind = child.name();
                if (childKind == "note") {
                    context.Allow(child, {"instrument", "pitch", "at", "length", "velocity"});
                    Note note;
                    note.instrument = child.attribute("instrument").value();
                    if (!sheet.instruments.count(note.instrument)) {
                        context.Fail(child, fmt::format("no instrument '{}'", note.instrument));
                    }
                    std::string pitch = child.attribute("pitch").as_string("A4");
                    auto frequency = NoteFrequency(pitch);
                    if (!frequency) {
                        context.Fail(child, fmt::format("'{}' is not a note", pitch));
                    }
                    note.frequency = *frequency;
                    note.start = std::max(0.0, context.Number(child, "at", 0));
                    note.length = std::max(0.0, context.Number(child, "length", 0.1));
                    note.velocity = context.Number(child, "velocity", 1);
                    note.seed = Seed(sheet.name, cue.id, cue.notes.size());
                    cue.notes.push_back(note);
                } else if (childKind == "music") {
                    // With more than one music element the notes add up, but the length of the
                    // last one stands.
                    ReadMusic(context, sheet, child, cue);
                } else {
                    // Other elements are taken for effects, and ReadEffect rejects names it
                    // doesn't know. Their order is kept, since RenderCue applies them in sequence.
                    cue.effects.push_back(ReadEffect(context, child));
                }
            }
            if (cue.notes.empty()) {
                context.Fail(node, "a cue needs at least one note");
            }
            // Checked after the children, because a music element may have supplied the length.
            // RenderCue needs it as the point where the sound wraps.
            if (cue.loop && !cue.length) {
                context.Fail(node, "a looping cue needs a length (or music)");
            }
            sheet.cues.push_back(std::move(cue));
        } else {
            context.Fail(node, fmt::format("unknown element <{}>", kind));
        }
    }
    if (sheet.cues.empty()) {
        context.Fail(root, "the sheet has no cues");
    }
    return sheet;
}

} // namespace zorvan::soundbank
