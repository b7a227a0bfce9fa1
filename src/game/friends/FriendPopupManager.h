#pragma once

#include "data/state/title/FriendTempData.h"
#include "ui/BasePopupManager.h"
#include "ui/StretchFromOriginPopup.h"

#include <glm/vec2.hpp>

#include <map>

namespace zorvan {

class FriendFilterPopup;
class FriendScreenBase;
class RectTransform;
class SearchIdPopup;
class SearchListScreen;

/// The popups of the friend screens, each grown out of the control that opened it.
class FriendPopupManager : public BasePopupManager<StretchFromOriginPopup> {
public:
    enum class ePopupType : int32_t { None = 0, FilterPopup = 1, SearchIdPopup = 2 };

    std::map<ePopupType, glm::vec2> popupSizeDic{{ePopupType::FilterPopup, {1150, 597}},
                                                 {ePopupType::SearchIdPopup, {1135, 445}}};
    ItemTemplate _filterPopupTemplate;
    Ref<FriendFilterPopup> _filterPopupScript;
    ItemTemplate _searchIdPopupTemplate;
    Ref<SearchIdPopup> _searchIdPopupScript;

    /// The sort and filter of `screen`'s mode; on confirming, the screen shows its list again once closed.
    void OpenFilterPopup(FriendScreenBase& screen, const RectTransform& origin, FriendTempData::FilterParam& param);
    /// The search by id; it stays open until a player is found or the player closes it.
    void OpenSearchIdPopup(SearchListScreen& screen, const RectTransform& origin);
    void CloseSearchIdPopup();

    static void Reflect(TypeBuilder<FriendPopupManager>& type);
};

} // namespace zorvan
