/*
 * Sorts the rows of a line asset into one list per kind and plays each list round in a loop. SetUp
 * empties and refills the lists, testing story progress, date and love index at that moment, so a
 * later change in them shows only after another SetUp. Next relies on Kind for its range check and
 * advances the position stored beside each list. IsCueSheetName stands apart: it looks only at the
 * text of a name and touches no state.
 */
#include "data/state/ships/ShipProfileLines.h"

#include "core/JapanTime.h"

namespace zorvan {

namespace {

using Serif = ZazudavSerif;

template <typename Lines>
void Append(std::vector<Serif::SerifBase>& out, const Lines& lines) {
    for (const auto& line : lines) {
        out.push_back(line);
    }
}

/// A special day's start as the clock reads it: its key is written in Japan time unless it says otherwise.
std::optional<DateTime> SpecialDayStart(const Serif::SpecialDaySerif& line) {
    // A key that does not parse gives no start, and SetUp then leaves that line out.
    std::optional<DateTime> start = DateTime::TryParse(line.key);
    if (!start) {
        return std::nullopt;
    }
    // Only a UTC value is shifted; any other is taken as it stands, so the result can be compared
    // directly with the Japan time in SetUp.
    return start->Kind() == DateTimeKind::Utc ? JapanTime::FromUtc(*start) : *start;
}

} // namespace

void ShipProfileLines::SetUp(const ZazudavSerif& lines, const Context& context) {
    // Besides emptying the list, this puts the kind's position back to 0.
    for (SerifData& kind : serifDict) {
        kind = {};
    }
    auto& weather = serifDict[static_cast<size_t>(eSerifType::Weather)].serif;
    Append(weather, lines.weather);
    Append(weather, lines.time);

    auto& common = serifDict[static_cast<size_t>(eSerifType::Common)].serif;
    for (const auto& line : lines.common) {
        if (line.type == Serif::eCommonSerifType::Common) {
            common.push_back(line);
        }
    }
    for (const auto& line : lines.special) {
        if (line.type == Serif::eSpecialType::Login) {
            common.push_back(line);
        }
    }

    Append(serifDict[static_cast<size_t>(eSerifType::Battle)].serif, lines.battleSerif);

    auto& story = serifDict[static_cast<size_t>(eSerifType::Story)].serif;
    for (const auto& line : lines.progress) {
        // Both ends count: a line from 3 to 5 is listed at progress 3, 4 and 5.
        if (line.start <= context.mainStoryProgress && context.mainStoryProgress <= line.end) {
            story.push_back(line);
        }
    }

    // Only the days still to come are listed, as the page has always done.
    const DateTime now = JapanTime::FromUtc(context.now);
    auto& special = serifDict[static_cast<size_t>(eSerifType::SpecialDay)].serif;
    for (const auto& line : lines.specialDay) {
        if (std::optional<DateTime> start = SpecialDayStart(line); start && now < *start) {
            special.push_back(line);
        }
    }

    auto& love = serifDict[static_cast<size_t>(eSerifType::Love)].serif;
    for (const auto& line : lines.love) {
        // The comparison is strict: a line with condition 2 is left out at love index 2 and listed
        // at 3.
        if (line.condition < context.loveIndex) {
            love.push_back(line);
        }
    }
    for (const auto& line : lines.special) {
        if (line.type == Serif::eSpecialType::GetNew) {
            love.push_back(line);
        }
    }

    auto& system = serifDict[static_cast<size_t>(eSerifType::System)].serif;
    for (const auto& line : lines.common) {
        if (line.type == Serif::eCommonSerifType::DoubleClick) {
            system.push_back(line);
        }
    }
    for (const auto& line : lines.special) {
        // Login lines are already under Common and GetNew lines under Love, while Marry lines go
        // into no kind. Every other special type lands here.
        if (line.type != Serif::eSpecialType::GetNew && line.type != Serif::eSpecialType::Marry &&
            line.type != Serif::eSpecialType::Login) {
            system.push_back(line);
        }
    }
    Append(system, lines.screen);
}

const ShipProfileLines::SerifData* ShipProfileLines::Kind(int kind) const {
    return kind >= 0 && static_cast<size_t>(kind) < KindCount ? &serifDict[static_cast<size_t>(kind)] : nullptr;
}

std::optional<ZazudavSerif::SerifBase> ShipProfileLines::Next(int kind) {
    if (!Kind(kind)) {
        return std::nullopt;
    }
    SerifData& data = serifDict[static_cast<size_t>(kind)];
    if (data.serif.empty()) {
        return std::nullopt;
    }
    // serifDict is public, so a list may have shrunk since the last call; a position past its end
    // starts over before it is used as an index.
    if (data.currentIndex >= data.serif.size()) {
        data.currentIndex = 0;
    }
    // The line is copied out, so refilling the lists later does not affect what the caller holds.
    // With 3 lines the positions run 0, 1, 2, 0.
    ZazudavSerif::SerifBase line = data.serif[data.currentIndex];
    data.currentIndex = (data.currentIndex + 1) % data.serif.size();
    return line;
}

bool ShipProfileLines::IsCueSheetName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The bound includes the size so that the empty part after a trailing slash is tested too: for
    // "a/" the second pass starts at 2, finds an empty part and refuses the name.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace zorvan
