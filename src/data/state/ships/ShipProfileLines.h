#pragma once

#include "core/DateTime.h"
#include "data/state/port/ZazudavSerif.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// A ship's lines as her profile page sorts them into seven kinds, each played in order and round again. The page
/// builds them once from her line asset and keeps each kind's place while it lives.
class ShipProfileLines {
public:
    enum class eSerifType : int32_t {
        Weather = 0,
        Common = 1,
        Battle = 2,
        Story = 3,
        SpecialDay = 4,
        Love = 5,
        System = 6
    };
    static constexpr size_t KindCount = 7;

    struct SerifData {
        std::vector<ZazudavSerif::SerifBase> serif;
        /// The line the next tap plays.
        size_t currentIndex = 0;
    };

    /// What the kinds depend on besides the asset: the main story's progress, the ship's love index, and now on
    /// the client's clock.
    struct Context {
        int32_t mainStoryProgress = 0;
        int32_t loveIndex = 0;
        DateTime now;
    };

    std::array<SerifData, KindCount> serifDict;

    /// Fills every kind afresh from `lines`, each from its start.
    void SetUp(const ZazudavSerif& lines, const Context& context);
    /// The line to play for a kind, moving on to the next (after the last, the first); none for an empty kind or a
    /// value outside the seven.
    std::optional<ZazudavSerif::SerifBase> Next(int kind);
    const SerifData* Kind(int kind) const;

    /// Whether a cue sheet named in a downloaded line asset may be looked up in the sound folder: a relative name
    /// whose parts are plain names, so that it stays inside that folder.
    static bool IsCueSheetName(std::string_view name);
};

} // namespace zorvan
