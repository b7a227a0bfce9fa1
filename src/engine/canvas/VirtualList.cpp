/*
 * Shows a list of `count` items by reusing a set of holders for those in view. A holder with an
 * `itemIndex` of 0 or more shows that item; a recycled one has -1 and an inactive object.
 * `UpdateVisible` is the centre: it sizes the content, turns the scroll offset into a range of
 * items, recycles holders outside it, and takes, places and binds holders for items that lack one.
 * Scroll events, `LateUpdate` and changes to the items lead there. Offsets count from the list's
 * start in the content's own units, along `Axis()`, where 1 is vertical.
 */
#include "engine/canvas/VirtualList.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

RectTransform* ListHolder::Rect() const {
    Object* object = root.Get();
    return object ? &object->GetOrAddComponent<RectTransform>() : nullptr;
}

void VirtualList::Reflect(TypeBuilder<VirtualList>& type) {
    type.Field("scrollRect", &VirtualList::scrollRect)
        .Field("itemTemplate", &VirtualList::itemTemplate)
        .Field("padding", &VirtualList::padding)
        .Method("ResetItems", &VirtualList::ResetItems)
        .Method("Refresh", &VirtualList::Refresh);
}

void VirtualList::Awake() {
    if (!scrollRect) {
        scrollRect = Ref<ScrollRect>(GetComponent<ScrollRect>());
    }
}

void VirtualList::PrepareContent() {
    RectTransform* content = Content();
    // Skipped while content and axis are unchanged: resetting `anchoredPosition` on later calls
    // would throw the list back to its start.
    if (!content || (content == preparedContent && preparedAxis == Axis())) {
        return;
    }
    preparedContent = content;
    preparedAxis = Axis();
    // The content starts at the list's start and stretches across it.
    if (Axis() == 1) {
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->anchoredPosition = {0, 0};
        content->sizeDelta.x = 0;
    } else {
        content->anchorMin = {0, 0};
        content->anchorMax = {0, 1};
        content->pivot = {0, 0.5f};
        content->anchoredPosition = {0, 0};
        content->sizeDelta.y = 0;
    }
    content->ApplyTree();
}

void VirtualList::OnEnable() {
    if (ScrollRect* scroll = scrollRect.Get()) {
        Ref<VirtualList> self(this);
        // `scrollRect` may be reassigned while the list is enabled, so the one listened to is kept
        // for `OnDisable` to unsubscribe from.
        listened = scrollRect;
        scrollListener = scroll->onValueChanged.AddListener([self](glm::vec2) {
            if (VirtualList* list = self.Get(); list && list->IsActiveAndEnabled()) {
                list->UpdateVisible();
            }
        });
    }
}

void VirtualList::OnDisable() {
    if (ScrollRect* scroll = listened.Get()) {
        scroll->onValueChanged.RemoveListener(scrollListener);
    }
    listened = nullptr;
    smooth = {};
}

RectTransform* VirtualList::Content() const {
    ScrollRect* scroll = scrollRect.Get();
    return scroll ? scroll->content.Get() : nullptr;
}

Object* VirtualList::CreateHolder(int) {
    RectTransform* content = Content();
    return content ? itemTemplate.Instantiate(content->GetObject()) : nullptr;
}

void VirtualList::CollectViews(ListHolder& holder) {
    if (onCreateHolder) {
        onCreateHolder(holder);
    }
}

void VirtualList::UpdateHolder(ListHolder& holder) {
    if (onUpdateHolder) {
        onUpdateHolder(holder);
    }
}

float VirtualList::ScrollOffset() {
    RectTransform* content = Content();
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* view = scroll ? scroll->ViewRect() : nullptr;
    if (!content || !view) {
        return 0;
    }
    glm::vec3 corners[4];
    view->WorldCorners(corners);
    const Transform& space = content->GetObject().transform;
    // Both corners are brought into the content's space, so the result does not depend on the
    // canvas scale.
    glm::vec2 low = glm::vec2(space.InverseTransformPoint(corners[0]));
    glm::vec2 high = glm::vec2(space.InverseTransformPoint(corners[2]));
    RectTransform::Rect box = content->GetRect();
    // The distance from the content's start to the view's: with the content's top at y = 0 and the
    // view's top at -120, the offset is 120. Horizontally the left edges are compared, with the
    // sign turned.
    return Axis() == 1 ? box.Max().y - std::max(low.y, high.y) : std::min(low.x, high.x) - box.min.x;
}

float VirtualList::ViewLength() {
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* view = scroll ? scroll->ViewRect() : nullptr;
    RectTransform* content = Content();
    if (!view || !content) {
        return 0;
    }
    glm::vec3 corners[4];
    view->WorldCorners(corners);
    const Transform& space = content->GetObject().transform;
    glm::vec2 low = glm::vec2(space.InverseTransformPoint(corners[0]));
    glm::vec2 high = glm::vec2(space.InverseTransformPoint(corners[2]));
    return std::fabs(high[Axis()] - low[Axis()]);
}

float VirtualList::MaxScrollOffset() {
    return std::max(0.0f, ContentLength() - ViewLength());
}

void VirtualList::SetScrollOffset(float offset) {
    RectTransform* content = Content();
    ScrollRect* scroll = scrollRect.Get();
    if (!content || !scroll) {
        return;
    }
    // The content gets its current length first, because `ScrollOffset` measures from its
    // rectangle.
    UpdateContent();
    offset = std::clamp(offset, 0.0f, MaxScrollOffset());
    // The offset is in content units and the anchored position in the parent's, hence the scale:
    // going from 100 to 160 at a scale of 0.5 moves by 30. A vertical list moves up to show later
    // items, a horizontal one left.
    float delta = (offset - ScrollOffset()) * content->GetObject().transform.LocalScale()[Axis()];
    glm::vec2 position = content->anchoredPosition;
    if (Axis() == 1) {
        position.y += delta;
    } else {
        position.x -= delta;
    }
    scroll->StopMovement();
    scroll->SetContentAnchoredPosition(position);
    UpdateVisible();
}

float VirtualList::ClampedStart(int index, float viewFraction) {
    if (count == 0) {
        return 0;
    }
    int clamped = std::clamp(index, 0, count - 1);
    // An item starting at 500 in a view 200 long, with a fraction of 0.5, gives 400, which puts
    // its start mid-view; near the ends of the list the clamp wins.
    return std::clamp(ItemStart(clamped) - viewFraction * ViewLength(), 0.0f, MaxScrollOffset());
}

void VirtualList::ScrollTo(int index, float viewFraction) {
    smooth = {};
    SetScrollOffset(ClampedStart(index, viewFraction));
}

void VirtualList::SmoothScrollTo(int index, float duration, std::function<void()> done) {
    // A new scroll replaces a running one, whose `done` is then never called.
    smooth = {};
    float target = ClampedStart(index, 0);
    if (duration <= 0) {
        SetScrollOffset(target);
        if (done) {
            done();
        }
        return;
    }
    smooth.active = true;
    smooth.from = ScrollOffset();
    smooth.to = target;
    smooth.duration = duration;
    smooth.done = std::move(done);
}

bool VirtualList::IsDragging() const {
    ScrollRect* scroll = scrollRect.Get();
    return scroll && scroll->IsDragging();
}

float VirtualList::NormalizedPosition() {
    ScrollRect* scroll = scrollRect.Get();
    return scroll ? scroll->NormalizedPosition()[Axis()] : 0;
}

void VirtualList::SetNormalizedPosition(float value) {
    if (ScrollRect* scroll = scrollRect.Get()) {
        UpdateContent();
        scroll->SetNormalizedPosition(value, Axis());
        UpdateVisible();
    }
}

float VirtualList::ScrollbarSize() {
    ScrollRect* scroll = scrollRect.Get();
    return scroll ? scroll->VisibleFraction(Axis()) : 1;
}

float VirtualList::ScrollbarValue() {
    return NormalizedPosition();
}

ListHolder* VirtualList::SpareHolder() {
    for (auto& holder : holders) {
        if (holder->root && holder->itemIndex < 0) {
            return holder.get();
        }
    }
    Object* built = CreateHolder(0);
    if (!built) {
        return nullptr;
    }
    holders.push_back(std::make_unique<ListHolder>());
    ListHolder& holder = *holders.back();
    holder.root = Ref<Object>(built);
    built->GetOrAddComponent<RectTransform>();
    // Views are not collected here: `Take` does that when the holder is first given an item.
    built->SetActive(false);
    return &holder;
}

ListHolder* VirtualList::Take(int itemIndex) {
    ListHolder* chosen = nullptr;
    for (auto& holder : holders) {
        if (holder->root && holder->itemIndex < 0) {
            chosen = holder.get();
            break;
        }
    }
    if (!chosen) {
        Object* built = CreateHolder(itemIndex);
        if (!built) {
            return nullptr;
        }
        holders.push_back(std::make_unique<ListHolder>());
        chosen = holders.back().get();
        chosen->root = Ref<Object>(built);
        built->GetOrAddComponent<RectTransform>();
    }
    chosen->itemIndex = itemIndex;
    // The object is active before `CollectViews` runs, and that runs once per holder however often
    // it is reused.
    if (Object* root = chosen->root.Get(); root && !root->ActiveSelf()) {
        root->SetActive(true);
    }
    if (!chosen->collected) {
        chosen->collected = true;
        CollectViews(*chosen);
    }
    // The callback may have destroyed the object, so the root is checked again.
    return chosen->root ? chosen : nullptr;
}

void VirtualList::Recycle(ListHolder& holder) {
    holder.itemIndex = -1;
    if (Object* root = holder.root.Get()) {
        root->SetActive(false);
    }
}

void VirtualList::UpdateContent() {
    PrepareContent();
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    float length = ContentLength();
    if (std::fabs(content->Size()[Axis()] - length) > 0.001f) {
        content->SetSize(Axis(), length);
    }
}

void VirtualList::UpdateVisible() {
    // Scrolling, resizing or a bind callback can lead back into this method. The nested call only
    // asks for another pass, so two passes never interleave.
    if (updating) {
        again = true;
        return;
    }
    updating = true;
    do {
        again = false;
        std::erase_if(holders, [](const std::unique_ptr<ListHolder>& holder) { return !holder->root; });
        UpdateContent();
        int first = 0, last = -1;
        if (count > 0 && Content()) {
            float from = ScrollOffset();
            // A sliver under a hundredth of a unit is not in view, so rounding shows no extra item at an edge.
            VisibleRange(from + 0.01f, from + ViewLength() - 0.01f, first, last);
            first = std::max(first, 0);
            last = std::min(last, count - 1);
        }
        // One flag per item in range: for items 4 to 9 there are six, and item 7 uses flag 3. An
        // empty range, 0 to -1, gives none.
        std::vector<bool> shown(static_cast<size_t>(std::max(last - first + 1, 0)), false);
        for (auto& holder : holders) {
            if (holder->itemIndex < 0) {
                continue;
            }
            if (holder->itemIndex < first || holder->itemIndex > last) {
                Recycle(*holder);
            } else {
                shown[static_cast<size_t>(holder->itemIndex - first)] = true;
            }
        }
        // A request for another pass makes this range stale, so the loop stops early.
        for (int index = first; index <= last && !again; ++index) {
            if (shown[static_cast<size_t>(index - first)]) {
                continue;
            }
            ListHolder* holder = Take(index);
            if (!holder) {
                // A failed build ends the pass instead of being tried for each remaining item; the
                // next call tries again.
                break;
            }
            Place(*holder);
            UpdateHolder(*holder);
        }
    } while (again);
    updating = false;
}

void VirtualList::Relayout() {
    UpdateContent();
    for (auto& holder : holders) {
        if (holder->root && holder->itemIndex >= 0) {
            Place(*holder);
        }
    }
    UpdateVisible();
}

void VirtualList::ResetItems(int newCount) {
    count = std::max(newCount, 0);
    ItemsReset(count);
    // Every holder in use is released, also those still in view, so that `UpdateVisible` binds
    // them anew to the new data.
    for (auto& holder : holders) {
        if (holder->itemIndex >= 0) {
            Recycle(*holder);
        }
    }
    UpdateContent();
    // Writing the offset back clamps it to the new length: 900 becomes 300 when the list can now
    // scroll only 300.
    SetScrollOffset(ScrollOffset());
    UpdateVisible();
}

void VirtualList::RemoveItem(int index) {
    if (index < 0 || index >= count) {
        return;
    }
    --count;
    ItemRemoved(index);
    std::vector<ListHolder*> moved;
    for (auto& holder : holders) {
        if (holder->itemIndex == index) {
            Recycle(*holder);
        } else if (holder->itemIndex > index) {
            // With item 3 removed, the holder of item 5 keeps its object and becomes item 4; it is
            // placed again, and bound again because its index changed.
            --holder->itemIndex;
            moved.push_back(holder.get());
        }
    }
    UpdateContent();
    for (ListHolder* holder : moved) {
        if (holder->root) {
            Place(*holder);
        }
    }
    // `SetScrollOffset` also stops scroll movement, so it is called only if the current position
    // now lies past the end.
    if (ScrollOffset() > MaxScrollOffset()) {
        SetScrollOffset(MaxScrollOffset());
    }
    UpdateVisible();
    for (ListHolder* holder : moved) {
        if (holder->root && holder->itemIndex >= 0) {
            UpdateHolder(*holder);
        }
    }
}

void VirtualList::RebindItem(int index) {
    if (ListHolder* holder = HolderAt(index)) {
        UpdateHolder(*holder);
    }
}

void VirtualList::Refresh() {
    for (ListHolder* holder : VisibleHolders()) {
        if (holder->root && holder->itemIndex >= 0) {
            UpdateHolder(*holder);
        }
    }
}

std::vector<ListHolder*> VirtualList::VisibleHolders() {
    std::vector<ListHolder*> result;
    for (auto& holder : holders) {
        if (holder->root && holder->itemIndex >= 0) {
            result.push_back(holder.get());
        }
    }
    std::sort(result.begin(), result.end(), [](ListHolder* a, ListHolder* b) { return a->itemIndex < b->itemIndex; });
    return result;
}

ListHolder* VirtualList::HolderAt(int index) {
    for (auto& holder : holders) {
        if (holder->root && holder->itemIndex == index && index >= 0) {
            return holder.get();
        }
    }
    return nullptr;
}

void VirtualList::LateUpdate() {
    if (smooth.active) {
        // The player's drag wins over a running scroll and cancels it without calling `done`.
        if (IsDragging()) {
            smooth = {};
        } else {
            smooth.elapsed += static_cast<float>(GetWorld().time.unscaledDeltaTime);
            float t = std::clamp(smooth.elapsed / smooth.duration, 0.0f, 1.0f);
            // Eases in and out: a quarter of the time covers about 0.16 of the way, half the time
            // exactly half.
            float eased = t * t * (3 - 2 * t);
            SetScrollOffset(smooth.from + (smooth.to - smooth.from) * eased);
            if (t >= 1) {
                // The callback is moved out and the state cleared first, so `done` may start
                // another smooth scroll without it being wiped.
                auto done = std::move(smooth.done);
                smooth = {};
                if (done) {
                    done();
                }
            }
        }
    }
    // Runs even without a scroll event, so a changed view size or item length is picked up too.
    UpdateVisible();
}

} // namespace zorvan
