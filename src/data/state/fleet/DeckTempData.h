#pragma once

#include "data/state/fleet/DeckDefine.h"
#include "protocol/player/deck.pb.h"

#include <cstdint>
#include <optional>

namespace zorvan {

/// The edit buffer of one fleet and the modes of the fleet screens. Cloning copies, so that editing the buffer
/// changes no work data until an override runs. The overrides and the comparison read all eight slots; a slot
/// missing from the buffer or from the stored fleet counts as empty.
class DeckTempData {
public:
    enum class eFormationScreenMode : int32_t { None = 0, Deck = 1, StartPoint = 2 };
    enum class eDeckScreenMode : int32_t { Formation = 0, Expedition = 1 };
    enum class eInfoMode : int32_t { Attr = 0, Equipment = 1 };

    int32_t currentDeckId = 1;
    /// Absent until the first clone.
    std::optional<DeckMembers> members;
    eFormationScreenMode formationScreenMode = eFormationScreenMode::None;
    eDeckScreenMode deckScreenMode = eDeckScreenMode::Formation;
    eInfoMode infoMode = eInfoMode::Attr;
    /// Counts the replacements of the buffer, so that a screen can tell whether the buffer it left is still there.
    uint64_t bufferGeneration = 0;
    /// The screen the formation screen opened last (0 for none) and the buffer it left there.
    int32_t formationLedTo = 0;
    uint64_t formationLedGeneration = 0;

    /// The stored fleet `currentDeckId`, or the empty layout when there is none.
    void CloneToTempFromWorkData();
    /// Slots 1 to 8 empty but for the support ship's place in slot 5.
    void GenerateEmptyDeck();
    void CloneToTemp(const DeckMembers& membersTmp);
    /// Writes the buffer into the stored fleet `currentDeckId`, creating it when absent.
    void OverrideWorkData() const;
    /// Writes the buffer into the members of the current map.
    void OverrideMapInfoData() const;
    /// Writes the buffer into the members of the expedition being shown.
    void OverrideExpeditionWorkData() const;
    /// The fleet save request: `currentDeckId` and the eight slot values in order.
    proto::DeckInfo ParseDataToProto() const;
    /// Whether any of the eight slots differs from the stored fleet; a fleet that is not stored compares with the
    /// empty layout, which is what a clone of it shows.
    bool IsModified() const;

    static DeckMembers EmptyLayout();

private:
    int32_t Slot(int32_t slot) const;
};

} // namespace zorvan
