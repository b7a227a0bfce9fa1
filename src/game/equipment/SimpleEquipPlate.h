#pragma once

#include "core/SerialDisposable.h"
#include "data/model/EquipmentData.h"
#include "engine/scene/Reflection.h"
#include "ui/BasePlate.h"

#include <memory>

namespace zorvan {

class EquipmentListScreen;
class Image;
class Label;
class RarityController;

/// A small plate of one owned piece: rarity background and frame, stars, icon, name, level, and the marks for a
/// piece that is fitted, locked, or worn by a ship that is away.
class SimpleEquipPlate : public BasePlate<std::shared_ptr<EquipmentWorkData::EquipmentData>> {
public:
    Ref<Image> equipRarityBackground;
    Ref<Image> equipRarityFrame;
    Ref<RarityController> rarityController;
    Ref<Image> equipIcon;
    Ref<Label> equipNameLabel;
    Ref<Object> equipedMark;
    Ref<Object> lockedMark;
    Ref<EquipmentListScreen> screen;
    Ref<Object> combatMark;
    Ref<Label> level;
    Ref<Object> levelFrame;

    void SetUI() override;
    /// Opens the list screen's detail popup for this piece.
    virtual void OnClick();
    /// Draws the piece again as the work data now has it; a piece no longer owned keeps its look.
    void Refresh();

    static void Reflect(TypeBuilder<SimpleEquipPlate>& type);

private:
    /// The icon on its way; a plate given another piece drops it.
    SerialDisposable iconLoad;
};

} // namespace zorvan
