#pragma once

#include "engine/canvas/VirtualList.h"

namespace zorvan {

/// A virtual list of items in one column (or one row, when `horizontal`), each as long as its own size along the
/// list: the default size (`itemSize`, or the template's own when that is 0) until one is changed on its own.
/// Across the list, items fill the content inside the padding.
class ListView : public VirtualList {
public:
    bool horizontal = false;
    /// Length of an item along the list; 0 takes the template's.
    float itemSize = 0;
    float spacing = 0;

    float ItemSize(int index) const;
    /// Gives item `index` a size of its own and lays the list out again; the holder in view grows or shrinks.
    void SetItemSize(int index, float size);
    float DefaultItemSize();

    int Axis() const override { return horizontal ? 0 : 1; }
    float ContentLength() override;
    float ItemStart(int index) override;

    static void Reflect(TypeBuilder<ListView>& type);

protected:
    void VisibleRange(float from, float to, int& first, int& last) override;
    void Place(ListHolder& holder) override;
    void ItemsReset(int newCount) override;
    void ItemRemoved(int index) override;

private:
    void UpdateStarts();

    std::vector<float> sizes;
    /// Where each item starts, and the end of the last one, padding at the start included.
    std::vector<float> starts;
    bool startsValid = false;
    float measured = 0;
};

} // namespace zorvan
