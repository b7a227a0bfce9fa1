#pragma once

#include "data/state/title/FriendTempData.h"
#include "ui/widgets/FilterPopupBase.h"

namespace zorvan {

/// The sort key a sort toggle of the friend filter stands for.
class ToggleFriendSort : public Component {
public:
    FriendTempData::eSort sort = FriendTempData::eSort::PlayerLevel;
    static void Reflect(TypeBuilder<ToggleFriendSort>& type);
};

/// The friend screens' sort and filter: the sort key shared by every mode, and the ship type and fleet of the
/// lent ship for the mode's own parameters. Nothing changes until the player confirms.
class FriendFilterPopup : public FilterPopupBase {
public:
    /// The mode's parameters; not owned.
    FriendTempData::FilterParam* _filterParam = nullptr;

    void Init() override;
    /// Stores the sort key at once and sets the mode's filter.
    void OnClickOK() override;

    static void Reflect(TypeBuilder<FriendFilterPopup>& type);
};

} // namespace zorvan
