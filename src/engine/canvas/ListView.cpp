/*
 * Keeps a length for each item and derives from them where the items start, so that a list with
 * mixed sizes can find the ones in view by binary search. Changes to the lengths mark the starts
 * as stale, and they are rebuilt at the next question about content length, item position or
 * visible range. Placing a holder turns its item's start and length into anchors and offsets,
 * stretched across the list inside the padding.
 */
#include "engine/canvas/ListView.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace zorvan {

void ListView::Reflect(TypeBuilder<ListView>& type) {
    type.Base<VirtualList>()
        .Field("horizontal", &ListView::horizontal)
        .Field("itemSize", &ListView::itemSize)
        .Field("spacing", &ListView::spacing);
}

float ListView::DefaultItemSize() {
    if (itemSize > 0) {
        return itemSize;
    }
    if (measured <= 0) {
        ListHolder* spare = SpareHolder();
        RectTransform* rect = spare ? spare->Rect() : nullptr;
        // Falls back to 100 when there is no rectangle or its length is zero. The result is
        // positive, so it is measured once and then kept.
        measured = rect && rect->Size()[Axis()] > 0 ? rect->Size()[Axis()] : 100.0f;
    }
    return measured;
}

float ListView::ItemSize(int index) const {
    return index >= 0 && index < static_cast<int>(sizes.size()) ? sizes[static_cast<size_t>(index)] : 0;
}

void ListView::SetItemSize(int index, float size) {
    if (index < 0 || index >= static_cast<int>(sizes.size())) {
        return;
    }
    sizes[static_cast<size_t>(index)] = std::max(size, 0.0f);
    // Must come before the relayout, which would otherwise work with the old starts.
    startsValid = false;
    Relayout();
}

void ListView::ItemsReset(int newCount) {
    // Sizes given to single items are lost here. An empty list does not ask for the default, which
    // spares the measuring.
    sizes.assign(static_cast<size_t>(newCount), newCount > 0 ? DefaultItemSize() : 0.0f);
    startsValid = false;
}

void ListView::ItemRemoved(int index) {
    if (index >= 0 && index < static_cast<int>(sizes.size())) {
        sizes.erase(sizes.begin() + index);
    }
    startsValid = false;
}

void ListView::UpdateStarts() {
    if (startsValid) {
        return;
    }
    starts.resize(sizes.size() + 1);
    float at = padding.Start(Axis());
    for (size_t i = 0; i < sizes.size(); ++i) {
        starts[i] = at;
        at += sizes[i] + spacing;
    }
    // One entry more than there are items. Lengths 50 and 30 with spacing 10 and padding 5 at the
    // start give 5, 65 and the end 95, without a gap after the last item.
    starts[sizes.size()] = sizes.empty() ? at : at - spacing;
    startsValid = true;
}

float ListView::ContentLength() {
    UpdateStarts();
    float end = Axis() == 0 ? padding.right : padding.bottom;
    return starts.back() + end;
}

float ListView::ItemStart(int index) {
    UpdateStarts();
    return starts[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(sizes.size())))];
}

void ListView::VisibleRange(float from, float to, int& first, int& last) {
    UpdateStarts();
    int n = static_cast<int>(sizes.size());
    // The first item that ends after `from`, then every item that starts before `to`.
    auto ends = [&](int i) { return starts[static_cast<size_t>(i)] + sizes[static_cast<size_t>(i)]; };
    // Halving works because the ends ascend, which holds while spacing is not negative. With the
    // starts 5 and 65 and the lengths 50 and 30, a view from 60 to 70 gives first 1 and last 1.
    int low = 0, high = n;
    while (low < high) {
        int mid = (low + high) / 2;
        if (ends(mid) < from) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    first = low;
    auto beyond = std::lower_bound(starts.begin(), starts.begin() + n, to);
    // `last` is included in the range, so an empty list yields 0 to -1. An item that starts
    // exactly at `to` is left out.
    last = static_cast<int>(beyond - starts.begin()) - 1;
}

void ListView::Place(ListHolder& holder) {
    RectTransform* rect = holder.Rect();
    int index = holder.itemIndex;
    if (!rect || index < 0) {
        return;
    }
    float start = ItemStart(index);
    float size = ItemSize(index);
    if (Axis() == 1) {
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        // The anchors span the content's width, so the size is given as a difference: padding of
        // 10 on both sides makes -20, or 280 in a content of 300.
        rect->sizeDelta = {-(padding.left + padding.right), size};
        rect->anchoredPosition = {padding.left + rect->sizeDelta.x * rect->pivot.x,
                                  -start - size * (1 - rect->pivot.y)};
    } else {
        rect->anchorMin = {0, 0};
        rect->anchorMax = {0, 1};
        rect->sizeDelta = {size, -(padding.top + padding.bottom)};
        // Across a row the offset counts upwards from the bottom edge, hence the bottom padding
        // and no minus sign.
        rect->anchoredPosition = {start + size * rect->pivot.x, padding.bottom + rect->sizeDelta.y * rect->pivot.y};
    }
    rect->ApplyTree();
}

} // namespace zorvan
