#pragma once

#include "core/Disposable.h"
#include "engine/canvas/ItemTemplate.h"
#include "ui/widgets/FilterPopupBase.h"

#include <functional>
#include <vector>

namespace zorvan {

class RectTransform;
class StretchFromOriginPopup;
namespace Kerzo {
class KerzoMultiSelectToggleGroup;
}

/// The sort and filter of the equipment lists: one sort key, the kinds shown (every kind, or any of the five) and
/// whether fitted pieces are shown. It edits the one sort and filter state that the list and the edit screen share;
/// the toggles reach it only when the player confirms. Only the sort key is kept across runs.
class EquipmentFilterPopup : public FilterPopupBase {
public:
    /// Each member carries the kind it stands for on its `ToggleEquipType`; the kind `All` stands for every kind.
    Ref<Kerzo::KerzoMultiSelectToggleGroup> equipTypes;
    Ref<ToggleGroup> equipInUseGroup;
    std::vector<Ref<Toggle>> equipInUseToggleList;

    void Init() override;
    void OnClickOK() override;

    /// Opens the popup in `frame`, grown out of `origin`; both are made under `parent` from their templates on
    /// first use and kept. The confirm button applies the choice; either button closes the frame, and `onClosed`
    /// runs once it has closed. `onOpened` runs once it has opened.
    static EquipmentFilterPopup* Open(Ref<StretchFromOriginPopup>& frame, Ref<EquipmentFilterPopup>& content,
                                      const ItemTemplate& frameTemplate, const ItemTemplate& contentTemplate,
                                      Object& parent, const RectTransform& origin, std::function<void()> onOpened,
                                      std::function<void()> onClosed);

    static void Reflect(TypeBuilder<EquipmentFilterPopup>& type);

private:
    Disposable dispose;
};

} // namespace zorvan
