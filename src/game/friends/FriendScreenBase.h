#pragma once

#include "data/state/title/FriendTempData.h"
#include "data/state/title/FriendWorkData.h"
#include "engine/canvas/ItemTemplate.h"
#include "shell/ScreenBase.h"

#include <functional>
#include <optional>
#include <string>

namespace zorvan {

class FriendPopupManager;
class FriendScrollRectItemsAdapter;
class Label;
class RectTransform;
class UIAnimationProcessController;

/// The base of the screens that list players as friend plates: the friends, the requests, the search and the
/// support list before a sortie. Each shows one list of the friend data, filtered and ordered for its mode, with
/// a sort and filter popup, a direction button and the plate buttons of its mode.
class FriendScreenBase : public ScreenBase {
public:
    using eMode = FriendWorkData::eMode;

    /// The list view, built under the child "ScrollViewParent" when loading ends.
    ItemTemplate _listViewTemplate;
    Ref<FriendScrollRectItemsAdapter> _listAdapter;
    Ref<Label> _filterText;
    Ref<FriendPopupManager> _popupManager;
    Ref<RectTransform> _filterButton;
    Ref<Label> _orderText;
    Ref<Object> _orderArrow;
    Ref<UIAnimationProcessController> _animation;
    /// Shown while the list shows nobody.
    Ref<Object> _emptyState;
    FriendTempData::FilterParam* _filterParam = nullptr;
    /// The removal of the plate whose action is under way.
    std::function<void()> onDeleteItem;
    eMode mode = eMode::FriendList;

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    /// Closes an open popup first; else back along the stack.
    void OnPressBackKey() override;

    /// Shows `list` as it is; without one, the mode's list filtered and ordered.
    void UpdateList(std::optional<FriendWorkData::List> list = std::nullopt);
    void SetFilterText();
    /// Flips the direction and shows the list again.
    void SetOrder();
    void OpenFilterPopup();

    // The plate buttons' calls to the friend service. Each success shows its message, removes the plate and then
    // changes the friend data; a failure is shown and changes nothing.
    /// Asks the player to confirm first.
    void Delete(const std::string& friendId);
    /// Sends a friend request at once.
    void Request(const std::string& friendId);
    /// Asks the player to confirm first.
    void Refuse(const std::string& friendId);
    /// Asks the player to confirm first.
    void Accept(const std::string& friendId);

    static void Reflect(TypeBuilder<FriendScreenBase>& type);

protected:
    /// Hides the screen until its in animation; the screens queue their list requests after this.
    void AddLoadTask() override;
    /// The screens set their `mode` first.
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override {}
    /// The friend and request screens show their counts again after a change.
    virtual void SetCount() {}
    /// The search screen asks for new players once the last one was sent a request.
    virtual void OnSearchListEmptied() {}
};

} // namespace zorvan
