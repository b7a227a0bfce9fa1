#pragma once

#include "data/state/title/FriendWorkData.h"
#include "engine/canvas/ListView.h"

#include <functional>
#include <vector>

namespace zorvan {

class CanvasGroup;
class FriendPlateHandler;
class FriendScreenBase;
class UITweenSequence;

/// One item of the friend list and the plate on its root.
struct FriendItemViewHolder {
    ListHolder* holder = nullptr;
    Ref<FriendPlateHandler> plate;
};

/// The friend screens' sideways list of friend plates: only the plates in view exist, bound again to other players
/// as the list scrolls. It shows a copy of the list it was given, so the work data may change beneath it.
class FriendScrollRectItemsAdapter : public ListView {
public:
    static constexpr float durationIn = 0.2f;
    static constexpr float durationOut = 0.1f;

    /// The list's own in and out animation.
    Ref<UITweenSequence> animationCtrl;
    Ref<CanvasGroup> scrollBarCanvasGroup;
    /// The entries shown, in order.
    FriendWorkData::List data;

    /// Shows the entries from the start and plays the plates in view in.
    void UpdateList(const FriendWorkData::List& list);
    void SetScreen(FriendScreenBase* owner);
    FriendScreenBase* Screen() const;
    /// The plates in view slide in one after another.
    void OnGenerate();
    /// Fades the plates out and empties the list, then runs `onComplete`.
    void OnClose(std::function<void()> onComplete);
    /// Takes the entry at `index` out of the list and the view.
    void OnDeleteItem(int index);
    void ChangeItemSize(const ListHolder& holder, float size);
    /// The plate of the first entry while it is in view.
    FriendPlateHandler* FirstPlate();

    static void Reflect(TypeBuilder<FriendScrollRectItemsAdapter>& type);

protected:
    void Awake() override;
    void CollectViews(ListHolder& holder) override;
    void UpdateHolder(ListHolder& holder) override;

private:
    FriendPlateHandler* PlateOf(const ListHolder& holder) const;

    Ref<FriendScreenBase> screen;
    std::vector<FriendItemViewHolder> items;
};

} // namespace zorvan
