#pragma once

#include "core/SerialDisposable.h"
#include "engine/canvas/ListView.h"
#include "game/gacha/EquipmentGachaExhibitPlate.h"

#include <vector>

namespace zorvan {

/// What the exhibition shows, one entry per item; the plates are built from the list's `itemTemplate`.
struct EquipExhibitionParam {
    std::vector<EquipmentDataWithSprite> data;
};

/// One built plate of the exhibition and the holder it sits on.
struct EquipExhibitionViewHolder {
    ListHolder* holder = nullptr;
    Ref<EquipmentGachaExhibitPlate> plate;
    /// Its plate has played out with the screen and comes in again with the next pieces shown.
    bool playedOut = false;
};

/// The equipment gacha's sideways list of exhibited pieces: only the plates in view exist, filled again with
/// other pieces as the list moves. Item positions past the end wrap round to the start.
class EquipmentGachaExhibitionScrollView : public ListView {
public:
    EquipExhibitionParam parameters;

    /// Shows `list` over the next frames: the list empties, and a frame later holds the new pieces. The plates of
    /// the first three items play in as they are built.
    void SetData(std::vector<EquipmentDataWithSprite> list);
    /// Moves to item `index`, wrapped round the count, in `duration` seconds; 0 jumps.
    void ScrollToExhibit(int index, float duration);
    /// The plates in view play their in-animation backwards.
    void PlayOutAnimation();

    static void Reflect(TypeBuilder<EquipmentGachaExhibitionScrollView>& type);

protected:
    void CollectViews(ListHolder& holder) override;
    void UpdateHolder(ListHolder& holder) override;

private:
    EquipExhibitionViewHolder* ViewOf(const ListHolder& holder);
    void Fill(std::vector<EquipmentDataWithSprite> list);

    std::vector<EquipExhibitionViewHolder> views;
    bool initialized = false;
    SerialDisposable setting;
};

} // namespace zorvan
