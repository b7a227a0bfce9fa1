#pragma once

#include "data/state/shop/ItemWorkData.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "ui/UIPopupWithAnimationSeq.h"

#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

class EmblemGridAdapter;

/// The emblem choice: every owned emblem in a grid, one of them in the detail area with a switch that puts it on
/// the card or takes it off. It works on a copy of the card's list, which only a save that the server accepted
/// hands back.
class EmblemPopup : public UIPopupWithAnimationSeq {
public:
    /// The chosen emblem ids, in the order they were chosen.
    std::vector<int32_t> showList;
    std::function<void(const std::vector<int32_t>&)> onSaveEmblems;
    std::shared_ptr<ItemWorkData::ItemData> _currentEmblem;
    Ref<Image> _icon;
    Ref<Label> _name;
    Ref<Label> _detail;
    Ref<Label> _switchButtonText;
    Ref<EmblemGridAdapter> _gridAdapter;
    Ref<Object> _upper;
    Ref<Object> _lower;

    void SetShowList(const std::vector<int32_t>& list) { showList = list; }
    void SetDetailUI(const std::shared_ptr<ItemWorkData::ItemData>& emblem);
    /// The switch: takes the emblem in the detail area off, or puts it on while fewer than ten are chosen.
    void AddOrDeleteEmblem();
    /// Sends the chosen list in its order; once the server has it, `onSaveEmblems` runs with it.
    void SaveEmblemList();

    void Open() override;
    void Close() override;
    /// Closes, empties the grid once closed, then runs `then`; a second close while closing changes nothing.
    void CloseAndThen(std::function<void()> then);

    static void Reflect(TypeBuilder<EmblemPopup>& type);

private:
    bool IsChosen(int32_t id) const;
    void SetParts(bool shown);
    void SetSwitchText();
    /// A close is playing; its end is already decided.
    bool closingNow = false;
};

} // namespace zorvan
