#pragma once

#include "data/model/CommonItemData.h"
#include "engine/canvas/GridView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

class LoginBonusPlate;
struct TemplateAsset;

/// The daily panel's grid of days: only the cells in view are built, each a `LoginBonusPlate`.
class LoginBonusGridAdapter : public Component {
public:
    Ref<GridView> grid;
    std::vector<LoginBonusData> items;
    int idToday = 0;
    /// Today's effect has played; cells filled later show today at rest.
    bool _isPlayed = false;

    /// Takes the plate as its cell, the items and today, and scrolls so that today's first cell starts the view.
    void SetScrollList(const std::vector<LoginBonusData>& data, int today, const std::shared_ptr<TemplateAsset>& cell);
    void PlayReceivedEffect();
    /// Puts today's first cell at the start of the view; the grid must be laid out, so the panel calls it once shown.
    void ScrollToToday();
    /// The index of today's first item, or -1.
    int TodayIndex() const;

    static void Reflect(TypeBuilder<LoginBonusGridAdapter>& type);

private:
    void UpdateCell(ListHolder& holder);
    std::shared_ptr<TemplateAsset> cellTemplate;
};

} // namespace zorvan
