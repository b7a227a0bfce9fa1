#pragma once

#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>

namespace zorvan {

class EarthHandler;

/// One harbor on the globe. It sits on the sphere under its pivot, whose Euler x and y are the harbor's latitude
/// and longitude. Its name plates are interface pieces on the globe's canvas that follow it across the screen,
/// fade out as it turns away, and take the taps that bring it to the front.
class HarborHandler : public Component {
public:
    /// The hard version of a harbor carries its id plus this.
    static constexpr int32_t HardIdOffset = 100;
    static constexpr float xAxisAdjust = 15;

    Ref<EarthHandler> _earthHandler;
    int32_t harborId = 0;
    Ref<Object> _normalPoint;
    Ref<Object> _hardPoint;

    void SetEarth(EarthHandler* earthHandler) { _earthHandler = earthHandler; }
    void CreatePoint(const ItemTemplate* plateTemplate);
    void CreateHardPoint(const ItemTemplate* plateTemplate);
    void SetDifficulty(bool isHard);
    /// Shows or hides the marker with its plates; a hidden marker takes no taps.
    void SetShown(bool shown);
    void DestroyPlates();

    /// Turns the globe until this harbor faces the player, then hands it to the owning screen.
    void FocusToHarbor();
    /// A tap on a plate: only while input is open.
    void OnTap();

    static glm::vec3 CalculateToVector(float angle);
    float CalculateAngleBetweenXZ() const;

    static void Reflect(TypeBuilder<HarborHandler>& type);

protected:
    void LateUpdate() override;
    void OnDestroy() override { DestroyPlates(); }

private:
    Object* MakePlate(const ItemTemplate* plateTemplate, int32_t nameId);
    void RotateEarth(std::function<void()> onComplete);
    void PlacePlates();

    bool shown = true;
    bool isHard = false;
};

} // namespace zorvan
