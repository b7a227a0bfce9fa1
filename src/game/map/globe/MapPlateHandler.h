#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Reflection.h"
#include "game/map/globe/MapData.h"
#include "ui/BasePlate.h"

#include <functional>

namespace zorvan {

class FilledBarHelper;
class Label;

/// The plate of one lane in the lane list: name, description, recommended level and progress. A tap opens the
/// lane, unless a sortie is under way on another one.
class MapPlateHandler : public BasePlate<MapData>, public PointerClickHandler {
public:
    Ref<Label> _title;
    Ref<Label> _completeRate;
    Ref<Label> _recommandLevel;
    Ref<Label> _detail;
    Ref<FilledBarHelper> _progressBar;
    std::function<void(int32_t)> _accessToHarbor;

    void SetAction(std::function<void(int32_t)> callback) { _accessToHarbor = std::move(callback); }
    void SetUI() override;
    void OnPointerClick(PointerEvent& event) override;

    static void Reflect(TypeBuilder<MapPlateHandler>& type);
};

} // namespace zorvan
