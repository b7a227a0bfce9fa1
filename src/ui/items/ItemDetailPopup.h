#pragma once

#include "data/model/CommonItemData.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class Image;
class Label;

/// The content of the item detail popup: the thing's icon, name, rarity and description, and for items the owned
/// count (emblems instead get their own background) or for ships whether the player has one.
class ItemDetailPopup : public Component {
public:
    Ref<Image> _icon;
    Ref<Image> _rarityFrame;
    Ref<Image> _rarityBackground;
    Ref<Image> _emblemBackground;
    Ref<Label> _name;
    Ref<Label> _description;
    Ref<Label> _numText;
    /// Holds `_numText`.
    Ref<Object> _bottomPanel;

    /// Fills the content for `data`; every part's visibility is set anew, whatever the last opening left.
    void SetUI(const CommonItemData& data);

    static void Reflect(TypeBuilder<ItemDetailPopup>& type);

protected:
    void OnDestroy() override { iconLoad.Dispose(); }

private:
    Disposable iconLoad;
};

} // namespace zorvan
