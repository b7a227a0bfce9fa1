/*
 * Turns note text into a list of timed notes with a small recursive reader. Reader keeps one
 * position in the text and one running beat: Sequence walks the tokens and calls itself for
 * groups, Event reads one token, and Pitch turns its words into note numbers. Chord tones depend
 * on the beat reached so far, so the text has to be read strictly in order. A malformed text stops
 * the reading with an exception, and no partial list is returned.
 */
#include "NoteText.h"

#include "Recipe.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <map>

namespace zorvan::soundbank {

namespace {

// Splits a symbol into root and quality and returns the note numbers from the root up: F#m7 is F#
// plus m7, so the root and the notes 3, 7 and 10 semitones above it. An unknown quality is
// refused, not replaced by a plain triad.
std::vector<int> ChordTones(const std::string& symbol, int octave) {
    if (symbol.empty() || std::string("CDEFGAB").find(symbol[0]) == std::string::npos) {
        throw std::invalid_argument(fmt::format("'{}' is not a chord", symbol));
    }
    // A sharp or flat sign directly after the letter always belongs to the root; no quality in the
    // table begins with either.
    size_t rootLength = symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b') ? 2 : 1;
    auto root = NoteNumber(symbol.substr(0, rootLength) + std::to_string(octave));
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},       {"sus2", {0, 2, 7}},  {"add9", {0, 4, 7, 14}},
        {"dim", {0, 3, 6}},      {"m9", {0, 3, 7, 10, 14}}, {"6", {0, 4, 7, 9}},
    };
    auto quality = qualities.find(symbol.substr(rootLength));
    if (!root || quality == qualities.end()) {
        throw std::invalid_argument(fmt::format("'{}' is not a chord", symbol));
    }
    std::vector<int> tones;
    for (int interval : quality->second) {
        tones.push_back(*root + interval);
    }
    return tones;
}

// Keeps references to the text and the context, so both must outlive the reader.
class Reader {
public:
    Reader(const std::string& text, const TrackContext& context) : text(text), context(context) {}

    std::vector<NoteEvent> events;
    double beat = 0;

    // Reads until the end of the text, or when nested until the closing parenthesis, which it
    // consumes. The opening one has already been consumed by the caller.
    void Sequence(bool nested) {
        while (true) {
            SkipSpace();
            if (position >= text.size()) {
                if (nested) {
                    throw std::invalid_argument("a '(' is not closed");
                }
                return;
            }
            char c = text[position];
            if (c == ')') {
                if (!nested) {
                    throw std::invalid_argument("a ')' has no '('");
                }
                ++position;
                return;
            }
            if (c == '(') {
                ++position;
                size_t groupStart = position;
                // The first pass runs before the repeat count is known, because the count stands
                // behind the group. The loop below therefore starts at 1: (A4:0.5 B4:0.5)*4 is
                // read here once and then three more times, giving 8 notes over 4 beats.
                Sequence(true);
                int repeat = 1;
                if (position < text.size() && text[position] == '*') {
                    ++position;
                    // A fractional count is cut to a whole number, so 2.7 repeats twice.
                    repeat = static_cast<int>(Number());
                    if (repeat < 1 || repeat > 1000) {
                        throw std::invalid_argument("a repeat must be 1 to 1000");
                    }
                }
                // Repeats are read again rather than copied, so that chord tones follow the chords of each pass.
                size_t groupEnd = position;
                for (int i = 1; i < repeat; ++i) {
                    position = groupStart;
                    Sequence(true);
                }
                // Each pass stops at the closing parenthesis, so the position must be moved past
                // the repeat count again.
                position = groupEnd;
                continue;
            }
            Event();
        }
    }

private:
    void SkipSpace() {
        while (position < text.size() &&
               (std::isspace(static_cast<unsigned char>(text[position])) || text[position] == '|')) {
            ++position;
        }
    }

    double Number() {
        size_t used = 0;
        double value = std::stod(text.substr(position), &used);
        position += used;
        return value;
    }

    std::string Word() {
        size_t start = position;
        while (position < text.size() && (std::isalnum(static_cast<unsigned char>(text[position])) ||
                                          text[position] == '#' || text[position] == '-')) {
            ++position;
        }
        // An empty word is refused here, which lets Pitch look at the first character unchecked.
        // Callers make sure that the position is still inside the text.
        if (start == position) {
            throw std::invalid_argument(fmt::format("unexpected '{}' at {}", text[position], position));
        }
        return text.substr(start, position - start);
    }

    // Only a rest gives no value; an unknown note throws.
    std::optional<int> Pitch(const std::string& word) {
        if (word == "r") {
            return std::nullopt;
        }
        if (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-') {
            if (context.chords.empty()) {
                throw std::invalid_argument(fmt::format("'{}' is a chord tone, but the track has no chords", word));
            }
            int degree = std::stoi(word);
            // The chord is the one sounding at the token's start, and the list wraps round: with 2
            // chords of 4 beats, beat 9 is back on the first. The small addition absorbs rounding,
            // as ten lengths of 0.1 add up to just under 1 and would otherwise fall into the chord
            // before.
            size_t chordIndex =
                static_cast<size_t>(std::floor(beat / context.chordBeats + 1e-9)) % context.chords.size();
            std::vector<int> tones = ChordTones(context.chords[chordIndex], context.octave);
            int count = static_cast<int>(tones.size());
            // Rounds down for negative degrees too, where plain integer division would round
            // towards zero and leave a negative index. In a triad, -1 gives octave -1 and index 2,
            // the top tone an octave lower; -3 is the root an octave lower, and 4 the second tone
            // an octave higher.
            int octave = degree >= 0 ? degree / count : -((-degree + count - 1) / count);
            int index = degree - octave * count;
            return tones[static_cast<size_t>(index)] + 12 * octave;
        }
        auto number = NoteNumber(word);
        if (!number) {
            throw std::invalid_argument(fmt::format("'{}' is not a note", word));
        }
        return number;
    }

    void Event() {
        std::vector<std::optional<int>> pitches;
        if (text[position] == '[') {
            ++position;
            // A rest inside the brackets adds no note, and empty brackets act as a rest.
            while (true) {
                SkipSpace();
                if (position >= text.size()) {
                    throw std::invalid_argument("a '[' is not closed");
                }
                if (text[position] == ']') {
                    ++position;
                    break;
                }
                pitches.push_back(Pitch(Word()));
            }
        } else {
            pitches.push_back(Pitch(Word()));
        }
        if (position >= text.size() || text[position] != ':') {
            throw std::invalid_argument(fmt::format("a length ':beats' is missing at {}", position));
        }
        ++position;
        double beats = Number();
        double velocity = 1;
        if (position < text.size() && text[position] == '@') {
            ++position;
            velocity = Number();
        }
        // Written as a negation so that a NaN, which the number conversion accepts, is refused as
        // well.
        if (!(beats > 0)) {
            throw std::invalid_argument("a length must be above 0");
        }
        for (const auto& pitch : pitches) {
            if (pitch) {
                events.push_back({beat, beats, velocity, *pitch});
            }
        }
        // Moves on once per token, however many pitches it holds, and for rests too, which is how
        // a rest takes up time.
        beat += beats;
    }

    const std::string& text;
    const TrackContext& context;
    size_t position = 0;
};

} // namespace

std::vector<NoteEvent> ReadNoteText(const std::string& text, const TrackContext& context, double& totalBeats) {
    Reader reader(text, context);
    reader.Sequence(false);
    // Includes rests at the end, so it can lie beyond the end of the last note. It is set only
    // when the whole text has been read.
    totalBeats = reader.beat;
    // The explicit move is needed because a member of a local object would otherwise be copied on
    // return.
    return std::move(reader.events);
}

} // namespace zorvan::soundbank
