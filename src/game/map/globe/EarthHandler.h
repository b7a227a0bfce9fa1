#pragma once

#include "data/master/Harbor.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

class Camera;
class DragGesture;
class HarborHandler;
class RectTransform;
class ScreenBase;
class World;
struct TemplateAsset;

/// The globe of the world-map scene: it turns under the finger and coasts after a flick, tilts within its limits
/// on its controller, and carries the harbor markers of the screen that owns it. Tilt and turn are kept as plain
/// angles and written into the two transforms every time they change.
class EarthHandler : public Component {
public:
    Ref<Object> outLine;
    /// The screen a marker tap reports to.
    Ref<ScreenBase> screen;
    std::vector<Ref<HarborHandler>> harborList;
    Ref<Object> xAxisController;
    static constexpr float UpMaxAngle = -30;
    static constexpr float DownMaxAngle = 75;
    /// Name plates: normal, hard, regular, expedition, event, event hard.
    std::vector<ItemTemplate> _harborPointTemplates;
    Ref<Object> _harborGroup;
    Ref<DragGesture> _transformGesture;
    float _velocity = 0;
    float _vAbs = 0;
    eHarborType _harborType = eHarborType::None;
    /// Slowing of the coast, gesture units per second squared.
    float a = 30;
    /// Degrees of turn per radian-sized gesture unit.
    float rotateSpeed = 0.2f;
    /// The camera that draws the globe, for turning finger moves into gesture units and markers into plates.
    Ref<Camera> globeCamera;
    /// Where the name plates live: a layer of the globe's own canvas, under the screens.
    Ref<RectTransform> plateLayer;

    float Tilt() const { return tilt; }
    float Yaw() const { return yaw; }
    void SetAngles(float tiltDegrees, float yawDegrees);

    void SetScreen(ScreenBase* screenBase);
    void GenerateHarbors(eHarborType harborType, const std::shared_ptr<TemplateAsset>& harborTemplate);
    void GenerateHarbors(const std::shared_ptr<TemplateAsset>& harborTemplate);
    void SetUnlockedHarbors();
    void SetUnlockedHarbors(const std::vector<int32_t>& unlockedList);
    void SetUnlockedHarbors(const std::vector<int32_t>& unlockedList, eHarborType harborType);
    void SetHarborDifficulty(bool isHard);
    void HideHarbors();
    static float EulerAngle(glm::vec3 eulerAngle);
    /// The globe of the scene, under the root's "XAxisController/Earth"; null when there is none.
    static EarthHandler* Find(World& world);

    void RotateByXAxis(float delta);
    void RotateByLocalYAxis(float delta);
    /// Turns the globe over `duration` by the given amounts, then `onComplete`.
    void Turn(float tiltBy, float yawBy, float duration, std::function<void()> onComplete);

    /// Finger moves in screen pixels, as gesture units: world units on the plane through the globe's centre.
    glm::vec2 GestureUnits(glm::vec2 pixels) const;

    void OnDragStart(glm::vec2 position);
    void OnDrag(glm::vec2 position, glm::vec2 delta);
    void OnDragEnd(glm::vec2 position);

    static void Reflect(TypeBuilder<EarthHandler>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply();

    float tilt = 0;
    float yaw = 0;
    glm::vec2 lastDelta{0};
    int startListener = -1;
    int dragListener = -1;
    int endListener = -1;
    bool dragging = false;
};

} // namespace zorvan
