#pragma once

#include "engine/canvas/ItemTemplate.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

/// One built item of a virtual list: its object and the index of the item it shows now (-1 while it waits to be
/// used again).
struct ListHolder {
    Ref<Object> root;
    int itemIndex = -1;
    /// The list has told its owner about this holder (`onCreateHolder`); a holder built only to measure the
    /// template is told once it is first used.
    bool collected = false;
    RectTransform* Rect() const;
};

/// The part that the list and the grid share: a scroll rectangle whose content is as long as all items together,
/// but holds objects only for the items in view. Holders are built from `itemTemplate` when more are in view than
/// were ever built, and bound to another item when theirs scrolls out. The owner fills a holder in `onUpdateHolder`
/// (or a derived class's `UpdateHolder`) from its `itemIndex`. Positions count from the start of the list: the top
/// of a vertical one, the left of a horizontal one.
class VirtualList : public Component {
public:
    /// The scroll rectangle on the list's own object when not set.
    Ref<ScrollRect> scrollRect;
    ItemTemplate itemTemplate;
    Padding padding;
    /// After a holder is built, once: find its parts.
    std::function<void(ListHolder&)> onCreateHolder;
    /// Show the item at `holder.itemIndex`.
    std::function<void(ListHolder&)> onUpdateHolder;

    int ItemCount() const { return count; }
    /// Starts over with `newCount` items of the default size; the scroll position is kept as far as it still fits.
    void ResetItems(int newCount);
    /// Takes out one item: the items after it move up one index and are bound again.
    void RemoveItem(int index);
    /// Binds the holder of item `index` again, when it is in view.
    void RebindItem(int index);
    /// Binds every holder in view again.
    void Refresh();

    /// The holders in view, by item index.
    std::vector<ListHolder*> VisibleHolders();
    /// The holder of item `index`, when it is in view.
    ListHolder* HolderAt(int index);

    /// Puts the start of item `index` (clamped to the items) `viewFraction` of the view from its start, as far as
    /// the content allows. Stops any flick.
    void ScrollTo(int index, float viewFraction = 0);
    /// The same over `duration` seconds of real time; `done` runs once it is there (at once for 0), and not at
    /// all when a drag or another scroll cuts it short.
    void SmoothScrollTo(int index, float duration, std::function<void()> done = {});
    bool IsSmoothScrolling() const { return smooth.active; }

    bool IsDragging() const;
    /// The scroll rectangle's position on the list's axis: for a vertical list 1 is the top, for a horizontal one
    /// 0 is the left.
    float NormalizedPosition();
    void SetNormalizedPosition(float value);
    /// What a scroll bar of the list shows: the part in view, and where.
    float ScrollbarSize();
    float ScrollbarValue();

    /// 0 for a list that scrolls sideways, 1 for one that scrolls up and down.
    virtual int Axis() const = 0;
    /// Distance from the start of the content to the start of the view, in the content's units.
    float ScrollOffset();
    float ViewLength();
    /// The whole length of the content, padding included.
    virtual float ContentLength() = 0;
    /// Where item `index` starts, from the start of the content.
    virtual float ItemStart(int index) = 0;

    static void Reflect(TypeBuilder<VirtualList>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    virtual Object* CreateHolder(int itemIndex);
    virtual void CollectViews(ListHolder& holder);
    virtual void UpdateHolder(ListHolder& holder);

    /// The items that overlap the stretch from `from` to `to` along the axis: `first` to `last`, or none.
    virtual void VisibleRange(float from, float to, int& first, int& last) = 0;
    /// Sets the rectangle of `holder` for its item.
    virtual void Place(ListHolder& holder) = 0;
    /// The count changed to `newCount` (all sizes back to the default); or item `index` was taken out.
    virtual void ItemsReset(int newCount) {}
    virtual void ItemRemoved(int index) {}

    RectTransform* Content() const;
    /// Builds one holder and keeps it aside, for measuring the template.
    ListHolder* SpareHolder();
    /// Places every holder in view again (after sizes changed) and brings the view up to date.
    void Relayout();
    void SetScrollOffset(float offset);
    float MaxScrollOffset();
    float ClampedStart(int index, float viewFraction);

private:
    /// Anchors the content at the list's start, once per content and axis.
    void PrepareContent();
    void UpdateContent();
    void UpdateVisible();
    void Recycle(ListHolder& holder);
    ListHolder* Take(int itemIndex);

    int count = 0;
    std::vector<std::unique_ptr<ListHolder>> holders;
    bool updating = false;
    bool again = false;
    RectTransform* preparedContent = nullptr;
    int preparedAxis = -1;
    int scrollListener = 0;
    Ref<ScrollRect> listened;

    struct Smooth {
        bool active = false;
        float from = 0;
        float to = 0;
        float elapsed = 0;
        float duration = 0;
        std::function<void()> done;
    } smooth;
};

} // namespace zorvan
