/*
 * Turns the globe and manages the harbors on it. The pose is held in two numbers, tilt and yaw;
 * drags, the coasting after a release and scripted turns change these, and Apply then writes them
 * to the transforms. Harbors come as one group built from a template: the harbor type selects
 * their plates and the source of the unlocked ids, and the old group is removed before a new one
 * is built. The screen set through SetScreen is told when a drag begins, so that it can close what
 * belongs to the previous view.
 */
#include "game/map/globe/EarthHandler.h"

#include "core/Log.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/fleet/ExpeditionWorkData.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/DragGesture.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/map/globe/GlobeHarborOwner.h"
#include "game/map/globe/GlobeMath.h"
#include "game/map/globe/HarborHandler.h"
#include "game/map/globe/OperationScreen.h"
#include "shell/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

void EarthHandler::Reflect(TypeBuilder<EarthHandler>& type) {
    type.Field("outLine", &EarthHandler::outLine)
        .Field("xAxisController", &EarthHandler::xAxisController)
        .Field("_harborPointTemplates", &EarthHandler::_harborPointTemplates)
        .Field("_transformGesture", &EarthHandler::_transformGesture)
        .Field("a", &EarthHandler::a)
        .Field("rotateSpeed", &EarthHandler::rotateSpeed)
        .Field("globeCamera", &EarthHandler::globeCamera)
        .Field("plateLayer", &EarthHandler::plateLayer);
}

float EarthHandler::EulerAngle(glm::vec3 eulerAngle) {
    return GlobeMath::EulerAngle(eulerAngle);
}

EarthHandler* EarthHandler::Find(World& world) {
    EarthHandler* found = nullptr;
    world.ForEachRoot([&found](Object& root) {
        // The walk over the roots goes on after a hit, so later roots are passed over by hand.
        if (found) {
            return;
        }
        // The controller may be a root itself or sit directly under one; both layouts are
        // accepted.
        Object* earth = root.name == "XAxisController" ? root.Find("Earth") : root.Find("XAxisController/Earth");
        found = earth ? earth->GetComponent<EarthHandler>() : nullptr;
    });
    return found;
}

void EarthHandler::Awake() {
    Apply();
}

void EarthHandler::SetAngles(float tiltDegrees, float yawDegrees) {
    // Tilt is held between its two limits, while yaw may go all the way round and is folded back
    // into a signed angle.
    tilt = std::clamp(tiltDegrees, UpMaxAngle, DownMaxAngle);
    yaw = GlobeMath::Signed(yawDegrees);
    Apply();
}

// Tilt goes to the controller above the globe and yaw to the globe itself, so the tilt axis stays
// put however far the globe has spun. Both rotations are rebuilt from the stored numbers, so
// rounding errors of many small turns do not pile up in the transforms.
void EarthHandler::Apply() {
    if (Object* controller = xAxisController.Get()) {
        controller->transform.SetLocalRotation(QuatFromEuler({tilt, 0, 0}));
    }
    GetObject().transform.SetLocalRotation(QuatFromEuler({0, yaw, 0}));
}

void EarthHandler::OnEnable() {
    DragGesture* gesture = _transformGesture.Get();
    // A listener id of zero or more means that the gesture is already connected; a second set
    // would apply each drag twice.
    if (!gesture || startListener >= 0) {
        return;
    }
    Ref<EarthHandler> self(this);
    startListener = gesture->onDragStart.AddListener([self](glm::vec2 at) {
        if (self) {
            self->OnDragStart(at);
        }
    });
    dragListener = gesture->onDrag.AddListener([self](glm::vec2 at, glm::vec2 delta) {
        if (self) {
            self->OnDrag(at, delta);
        }
    });
    endListener = gesture->onDragEnd.AddListener([self](glm::vec2 at) {
        if (self) {
            self->OnDragEnd(at);
        }
    });
}

void EarthHandler::OnDisable() {
    if (DragGesture* gesture = _transformGesture.Get(); gesture && startListener >= 0) {
        gesture->onDragStart.RemoveListener(startListener);
        gesture->onDrag.RemoveListener(dragListener);
        gesture->onDragEnd.RemoveListener(endListener);
    }
    // The ids are reset even if the gesture is already gone, otherwise the next OnEnable would
    // take itself for connected. A drag in progress ends here too.
    startListener = dragListener = endListener = -1;
    dragging = false;
}

void EarthHandler::SetScreen(ScreenBase* screenBase) {
    screen = screenBase;
}

void EarthHandler::GenerateHarbors(eHarborType harborType, const std::shared_ptr<TemplateAsset>& harborTemplate) {
    // The order counts: the old group goes while it is still referenced, the type is stored before
    // building because it selects the plates, and the unlocked ids are applied once the harbors
    // exist.
    HideHarbors();
    _harborType = harborType;
    GenerateHarbors(harborTemplate);
    SetUnlockedHarbors();
}

void EarthHandler::GenerateHarbors(const std::shared_ptr<TemplateAsset>& harborTemplate) {
    harborList.clear();
    if (!harborTemplate) {
        Log::Error("[EarthHandler] No harbor group to build");
        return;
    }
    Object* group = harborTemplate->Instantiate(GetWorld(), &GetObject());
    if (!group) {
        Log::Error("[EarthHandler] The harbor group could not be built");
        return;
    }
    // The group hangs at the globe's centre, whatever the template's root says.
    group->transform.SetLocalPosition(glm::vec3(0));
    group->transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    _harborGroup = group;
    for (HarborHandler* harbor : group->GetComponentsInChildren<HarborHandler>(false)) {
        harborList.emplace_back(harbor);
    }
    TempDataManager* temp = TempDataManager::instance();
    const MapTempData* maps = temp ? temp->mapTempData.get() : nullptr;
    // The list of plates has a fixed layout: 0 normal, 1 hard, 2 regular, 3 expedition, 4 event, 5
    // event hard. An index past its end yields a null template.
    auto plate = [this](size_t index) -> const ItemTemplate* {
        return index < _harborPointTemplates.size() ? &_harborPointTemplates[index] : nullptr;
    };
    for (const Ref<HarborHandler>& entry : harborList) {
        HarborHandler* harbor = entry.Get();
        if (!harbor) {
            continue;
        }
        harbor->SetEarth(this);
        switch (_harborType) {
        case eHarborType::Normal:
        case eHarborType::Hard:
            // Both plates are built whichever of the two types was asked for, so
            // SetHarborDifficulty can change over later without rebuilding. The starting side
            // comes from the temporary map data, not from the harbor type.
            harbor->CreatePoint(plate(0));
            harbor->CreateHardPoint(plate(1));
            harbor->SetDifficulty(maps && maps->isHard);
            break;
        case eHarborType::Regular:
            harbor->CreatePoint(plate(2));
            harbor->SetDifficulty(false);
            break;
        case eHarborType::Expedition:
            harbor->CreatePoint(plate(3));
            harbor->SetDifficulty(false);
            break;
        case eHarborType::Event:
        case eHarborType::EventHard:
            harbor->CreatePoint(plate(4));
            harbor->CreateHardPoint(plate(5));
            harbor->SetDifficulty(maps && maps->isEventHard);
            break;
        case eHarborType::None:
            break;
        }
    }
}

void EarthHandler::SetUnlockedHarbors() {
    WorkDataManager* work = WorkDataManager::instance();
    // The list stays empty when the work data is missing, and then no harbor is shown.
    std::vector<int32_t> unlocked;
    if (_harborType == eHarborType::Expedition) {
        if (work && work->expeditionWorkData) {
            unlocked = work->expeditionWorkData->GetUnlockedExpeditionHarborIds();
        }
    } else if (work && work->mapWorkData) {
        unlocked = work->mapWorkData->GetUnlockedHarborIds(_harborType);
    }
    SetUnlockedHarbors(unlocked);
}

void EarthHandler::SetUnlockedHarbors(const std::vector<int32_t>& unlockedList) {
    // Harbors carry their normal id, while the unlocked lists of hard maps use shifted ones: on a
    // hard globe harbor 3 is looked up as 3 + HardIdOffset.
    const bool hardIds = _harborType == eHarborType::Hard || _harborType == eHarborType::EventHard;
    for (const Ref<HarborHandler>& entry : harborList) {
        if (HarborHandler* harbor = entry.Get()) {
            int32_t id = harbor->harborId + (hardIds ? HarborHandler::HardIdOffset : 0);
            harbor->SetShown(std::find(unlockedList.begin(), unlockedList.end(), id) != unlockedList.end());
        }
    }
}

void EarthHandler::SetUnlockedHarbors(const std::vector<int32_t>& unlockedList, eHarborType harborType) {
    // The type is stored first because the overload called next reads it to decide whether ids are
    // shifted.
    _harborType = harborType;
    SetUnlockedHarbors(unlockedList);
}

void EarthHandler::SetHarborDifficulty(bool isHard) {
    for (const Ref<HarborHandler>& entry : harborList) {
        if (HarborHandler* harbor = entry.Get()) {
            harbor->SetDifficulty(isHard);
        }
    }
}

void EarthHandler::HideHarbors() {
    if (Object* group = _harborGroup.Get()) {
        for (HarborHandler* harbor : group->GetComponentsInChildren<HarborHandler>(true)) {
            // Plates are removed while their harbors can still be reached through the group.
            harbor->DestroyPlates();
        }
        GetWorld().Destroy(*group);
    }
    // With no group built, these lines just clear what is already empty, so calling this twice
    // does no harm.
    _harborGroup = nullptr;
    harborList.clear();
}

void EarthHandler::RotateByXAxis(float delta) {
    tilt = GlobeMath::TiltAfterDrag(tilt, delta, rotateSpeed);
    Apply();
}

void EarthHandler::RotateByLocalYAxis(float delta) {
    // The drag is subtracted, so a positive delta lowers the yaw: at a rotateSpeed of 1, a delta
    // of 0.1 takes off about 5.73 degrees.
    yaw = GlobeMath::Signed(yaw - delta * GlobeMath::RadToDeg * rotateSpeed);
    Apply();
}

void EarthHandler::Turn(float tiltBy, float yawBy, float duration, std::function<void()> onComplete) {
    Ref<EarthHandler> self(this);
    const float fromTilt = tilt;
    // The amounts are subtracted from the present angles. Clamping the target keeps the tilt
    // within its limits from start to end.
    const float toTilt = std::clamp(tilt - tiltBy, UpMaxAngle, DownMaxAngle);
    Tweens::Float(fromTilt, toTilt, duration, [self](float value) {
        if (self) {
            self->tilt = value;
            self->Apply();
        }
    }).SetOwner(*this);
    const float fromYaw = yaw;
    // Yaw is left unfolded while the tween runs: from 170 with a yawBy of -30 it moves steadily to
    // 200, and is folded when the tween completes. Folding the target first could send the globe
    // the long way round.
    const float toYaw = yaw - yawBy;
    Tweens::Float(fromYaw, toYaw, duration,
                  [self](float value) {
                      if (self) {
                          self->yaw = value;
                          self->Apply();
                      }
                  })
        .SetOwner(*this)
        .OnComplete([self, onComplete] {
            if (self) {
                self->yaw = GlobeMath::Signed(self->yaw);
                self->Apply();
            }
            if (onComplete) {
                onComplete();
            }
        });
}

// Converts pixels to world units at the globe's distance, so that a drag follows the surface at
// different resolutions. With an orthographic size of 5 the view is 10 units high; on a screen
// 1000 pixels high, 50 pixels become 0.5 units. Without a camera, 100 pixels count as one unit.
glm::vec2 EarthHandler::GestureUnits(glm::vec2 pixels) const {
    const Camera* camera = globeCamera.Get();
    if (!camera) {
        return pixels / 100.0f;
    }
    const Object* layer = plateLayer ? &plateLayer->GetObject() : nullptr;
    const Canvas* canvas = layer ? Canvas::Of(*layer) : nullptr;
    glm::ivec2 screenSize = canvas ? canvas->ScreenSize() : Canvas::DefaultScreenSize();
    float distance = glm::length(camera->GetObject().transform.Position() - GetObject().transform.Position());
    float visible = camera->orthographic ? camera->orthographicSize * 2
                                         : 2 * distance * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    // The lower bound of 1 prevents a division by zero when the screen has no height.
    return pixels * (visible / static_cast<float>(std::max(screenSize.y, 1)));
}

void EarthHandler::OnDragStart(glm::vec2) {
    // Decided once at the start: a drag that begins while input is blocked is ignored up to its
    // end, even if input opens in between.
    dragging = SceneManager::IsInteractable();
    if (!dragging) {
        return;
    }
    // Touching the globe stops its coasting, and clearing the last move keeps a press without
    // movement from starting it again.
    _vAbs = 0;
    lastDelta = {0, 0};
    // The operation screen is tested first; a screen that is neither kind gets no notice.
    if (auto* operation = dynamic_cast<OperationScreen*>(screen.Get())) {
        operation->ExtinguishLine({});
    } else if (auto* owner = dynamic_cast<GlobeHarborOwner*>(screen.Get())) {
        owner->CloseDeck();
    }
}

void EarthHandler::OnDrag(glm::vec2, glm::vec2 delta) {
    if (!dragging) {
        return;
    }
    // Screen pixels run down; the globe's tilt rises as the finger goes up.
    glm::vec2 units = GestureUnits(delta);
    lastDelta = units;
    RotateByXAxis(-units.y);
    RotateByLocalYAxis(units.x);
}

void EarthHandler::OnDragEnd(glm::vec2) {
    if (!dragging) {
        return;
    }
    dragging = false;
    float frame = static_cast<float>(GetWorld().time.unscaledDeltaTime);
    // The speed comes from the last move alone: 0.02 units in a frame of 0.016 seconds give 1.25
    // units per second. A frame time of zero gives no coasting. Only the sideways part is kept, so
    // the tilt stops with the finger.
    _velocity = frame > 0 ? lastDelta.x / frame : 0;
    _vAbs = std::abs(_velocity);
}

void EarthHandler::Update() {
    if (_vAbs <= 0) {
        return;
    }
    float frame = static_cast<float>(GetWorld().time.deltaTime);
    // The stored velocity supplies the direction and the shrinking amount supplies the speed.
    RotateByLocalYAxis((_velocity < 0 ? -_vAbs : _vAbs) * frame);
    // The speed falls evenly: from 1.25 with a rate of 2.5 it reaches zero in about half a second.
    // The last step may take it below zero, which the check at the top treats as standing still.
    _vAbs -= a * frame;
}

} // namespace zorvan
