/*
 * Keeps one harbor's name plates in step with its marker and turns the globe to that harbor when a
 * plate is tapped. Plates hang under the earth's plate layer, so PlacePlates projects the marker's
 * world position onto that canvas and decides which plate shows and how strongly. A tap runs from
 * OnTap through FocusToHarbor to RotateEarth, and the owning screen is called when the turn ends.
 * The earth must be set before plates are made, because layer, camera and screen are reached
 * through it.
 */
#include "game/map/globe/HarborHandler.h"

#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonTempData.h"
#include "data/state/TempDataManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "game/map/globe/EarthHandler.h"
#include "game/map/globe/GlobeHarborOwner.h"
#include "game/map/globe/GlobeMath.h"
#include "game/map/globe/OperationScreen.h"
#include "shell/SceneManager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace zorvan {

void HarborHandler::Reflect(TypeBuilder<HarborHandler>& type) {
    type.Field("harborId", &HarborHandler::harborId);
}

// The name comes from the master row `nameId`, which for a hard plate is not `harborId`: harbor 7
// reads row 107. A missing row leaves the name empty. Returns null without a template, layer or
// instance, and PlacePlates copes with the missing plate.
Object* HarborHandler::MakePlate(const ItemTemplate* plateTemplate, int32_t nameId) {
    EarthHandler* earth = _earthHandler.Get();
    RectTransform* layer = earth ? earth->plateLayer.Get() : nullptr;
    if (!plateTemplate || plateTemplate->Empty() || !layer) {
        Log::Error("[HarborHandler] No plate for harbor {}", harborId);
        return nullptr;
    }
    Object* plate = plateTemplate->Instantiate(layer->GetObject());
    if (!plate) {
        return nullptr;
    }
    if (auto* rect = plate->GetComponent<RectTransform>()) {
        rect->SetAnchorMin(glm::vec2(0.5f));
        rect->SetAnchorMax(glm::vec2(0.5f));
        rect->SetAnchoredPosition(glm::vec2(0));
    }
    auto harbor = MasterDataManager::instance().masterHarborData.Get(nameId);
    if (Object* text = plate->Find("NameFrame/Text")) {
        if (Label* label = text->GetComponent<Label>()) {
            label->SetText(harbor ? harbor->Name : std::string());
        }
    }
    if (Button* button = plate->GetComponentInChildren<Button>(true)) {
        // The plate does not live under the harbor, so its listener holds a Ref and checks it
        // rather than using a bare `this`.
        Ref<HarborHandler> self(this);
        button->onClick.AddListener([self] {
            if (self) {
                self->OnTap();
            }
        });
    }
    return plate;
}

void HarborHandler::CreatePoint(const ItemTemplate* plateTemplate) {
    _normalPoint = MakePlate(plateTemplate, harborId);
    PlacePlates();
}

void HarborHandler::CreateHardPoint(const ItemTemplate* plateTemplate) {
    _hardPoint = MakePlate(plateTemplate, harborId + HardIdOffset);
    PlacePlates();
}

void HarborHandler::SetDifficulty(bool hard) {
    isHard = hard;
    PlacePlates();
}

void HarborHandler::SetShown(bool value) {
    shown = value;
    // Deactivating the harbor does not reach the plates, which hang under another parent, so
    // PlacePlates hides them right here instead of leaving it to LateUpdate.
    GetObject().SetActive(value);
    PlacePlates();
}

// OnDestroy calls this too, since plates under the plate layer are not removed along with the
// harbor. Clearing the references makes a second call do nothing.
void HarborHandler::DestroyPlates() {
    for (Ref<Object>* plate : {&_normalPoint, &_hardPoint}) {
        if (Object* object = plate->Get()) {
            GetWorld().Destroy(*object);
        }
        *plate = nullptr;
    }
}

void HarborHandler::LateUpdate() {
    PlacePlates();
}

void HarborHandler::PlacePlates() {
    Object* normal = _normalPoint.Get();
    Object* hard = _hardPoint.Get();
    if (!normal && !hard) {
        return;
    }
    // Hard mode without a hard plate falls back to the normal one; normal mode without a normal
    // plate shows none.
    Object* active = isHard && hard ? hard : normal;
    if (normal) {
        normal->SetActive(shown && active == normal);
    }
    if (hard) {
        hard->SetActive(shown && active == hard);
    }
    EarthHandler* earth = _earthHandler.Get();
    const Camera* camera = earth ? earth->globeCamera.Get() : nullptr;
    if (!shown || !active || !camera) {
        return;
    }
    auto* rect = active->GetComponent<RectTransform>();
    const Canvas* canvas = Canvas::Of(*active);
    if (!rect || !canvas) {
        return;
    }
    // Where the harbor stands, and how squarely it faces the camera: plates fade out towards the rim and are gone
    // (and untappable) on the far side.
    glm::vec3 at = GetObject().transform.Position();
    glm::vec3 centre = earth->GetObject().transform.Position();
    glm::vec3 toCamera = glm::normalize(camera->GetObject().transform.Position() - centre);
    // A harbor exactly at the globe's centre has no direction to normalise, so it counts as facing
    // the camera.
    glm::vec3 normalDir = glm::length(at - centre) > 0 ? glm::normalize(at - centre) : toCamera;
    float facing = glm::dot(normalDir, toCamera);
    // A facing of 0.15 or less gives 0, 0.4 or more gives 1, and 0.275 gives 0.125 / 0.25 = 0.5.
    // Taps need more than 0.5, so a plate stops taking them at about 74 degrees from the camera
    // direction, before it has faded out completely.
    float alpha = std::clamp((facing - 0.15f) / 0.25f, 0.0f, 1.0f);
    glm::vec2 pixel = camera->WorldToScreen(at, canvas->ScreenSize());
    rect->SetAnchoredPosition(canvas->ScreenToCanvas(pixel));
    // The chosen harbor's name stands at the left of its beacon, clear of the callout that leaves it to the right.
    TempDataManager* temp = TempDataManager::instance();
    // Id 0 is excluded, so a harbor without an id is not taken for chosen while the selection is 0
    // as well.
    bool chosen = temp && temp->commonTempData && temp->commonTempData->harborIdSelected == harborId && harborId != 0;
    if (Object* frame = active->Find("NameFrame")) {
        // The sign of x records the present side, so the frame is mirrored just when side and
        // choice disagree: an offset of 40 with pivot 0 becomes -40 with pivot 1 on selection, and
        // later frames leave it there.
        if (auto* name = frame->GetComponent<RectTransform>(); name && (name->anchoredPosition.x < 0) != chosen) {
            name->SetPivot({1 - name->pivot.x, name->pivot.y});
            name->SetAnchoredPosition({-name->anchoredPosition.x, name->anchoredPosition.y});
        }
    }
    // The screen's own panels stand over the globe: a name that would sit under one of them waits out of sight.
    const auto* owner = dynamic_cast<const GlobeHarborOwner*>(earth->screen.Get());
    const Object* frame = active->Find("NameFrame");
    const auto* frameRect = frame ? frame->GetComponent<RectTransform>() : nullptr;
    // Tested after the plate has been moved and its name mirrored, so the rectangle compared is
    // the one of this frame.
    if (alpha > 0 && owner && frameRect && owner->CoversPlate(*frameRect)) {
        alpha = 0;
    }
    CanvasGroup& group = active->GetOrAddComponent<CanvasGroup>();
    group.SetAlpha(alpha);
    group.blocksRaycasts = alpha > 0.5f;
    group.interactable = alpha > 0.5f;
}

void HarborHandler::OnTap() {
    if (!SceneManager::IsInteractable()) {
        return;
    }
    FocusToHarbor();
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::ClickOK);
    }
}

namespace {

/// The globe's hold on input while it turns to a harbor: `SceneManager.isAnimating` is set from the tap until the
/// turn has ended, and is let go also when the turn never ends because the globe or the harbor went away half way
/// (the callbacks that carry the hold are dropped with their tweens).
class FocusHold {
public:
    FocusHold() {
        if (SceneManager* manager = SceneManager::instance()) {
            manager->isAnimating(true);
        }
    }
    ~FocusHold() { Release(); }
    // A copy would clear the flag a second time, perhaps after another animation had set it. The
    // callbacks share one hold through a shared_ptr instead, as std::function needs copyable
    // captures.
    FocusHold(const FocusHold&) = delete;
    FocusHold& operator=(const FocusHold&) = delete;

    void Release() {
        if (!held) {
            return;
        }
        held = false;
        if (SceneManager* manager = SceneManager::instance()) {
            manager->isAnimating(false);
        }
    }

private:
    bool held = true;
};

} // namespace

// An OperationScreen has its old line erased before the turn; another GlobeHarborOwner gets
// OnClickHarborIcon after it. `shown` is the screen here and hides the member of that name.
void HarborHandler::FocusToHarbor() {
    EarthHandler* earth = _earthHandler.Get();
    ScreenBase* shown = earth ? earth->screen.Get() : nullptr;
    auto* operation = dynamic_cast<OperationScreen*>(shown);
    if (dynamic_cast<GlobeHarborOwner*>(shown) && !operation) {
        auto hold = std::make_shared<FocusHold>();
        Ref<ScreenBase> screenRef(shown);
        const int32_t id = harborId;
        RotateEarth([screenRef, id, hold] {
            hold->Release();
            if (auto* live = dynamic_cast<GlobeHarborOwner*>(screenRef.Get())) {
                live->OnClickHarborIcon(id);
            }
        });
        return;
    }
    if (!operation) {
        // Other owners, such as the expedition fleet screen, ignore taps.
        return;
    }
    auto hold = std::make_shared<FocusHold>();
    Ref<HarborHandler> self(this);
    Ref<OperationScreen> owner(operation);
    auto handOver = [self, owner, hold] {
        // Released before the screen is called, so a hold the screen takes in that call is not
        // cleared by this one.
        hold->Release();
        if (self && owner) {
            owner->ShowLineAndList(self->GetObject().transform.Position());
        }
    };
    if (operation->isShowLineAndIcon) {
        operation->ExtinguishLine([self, handOver, hold] {
            if (self) {
                self->RotateEarth(handOver);
            } else {
                hold->Release();
            }
        });
    } else {
        RotateEarth(handOver);
    }
}

void HarborHandler::RotateEarth(std::function<void()> onComplete) {
    EarthHandler* earth = _earthHandler.Get();
    Object* pivot = GetObject().Parent();
    // Nothing to turn: `onComplete` is dropped uncalled, and input is let go.
    if (!earth || !pivot) {
        if (SceneManager* manager = SceneManager::instance()) {
            manager->isAnimating(false);
        }
        return;
    }
    glm::vec3 euler = pivot->transform.LocalEulerAngles();
    GlobeMath::FocusTurn turn = GlobeMath::TurnToFront(euler.x, euler.y, earth->Yaw(), earth->Tilt());
    Ref<HarborHandler> self(this);
    const int32_t id = harborId;
    earth->Turn(turn.tiltBy, turn.yawBy, turn.duration, [self, id, onComplete] {
        if (SceneManager* manager = SceneManager::instance()) {
            manager->isAnimating(false);
        }
        TempDataManager* temp = TempDataManager::instance();
        // Set ahead of `onComplete`, so the screen already finds the new choice. It uses the
        // copied id and needs no living harbor.
        if (temp && temp->commonTempData) {
            temp->commonTempData->harborIdSelected = id;
        }
        if (self && onComplete) {
            onComplete();
        }
    });
}

glm::vec3 HarborHandler::CalculateToVector(float angle) {
    // Unit vector in the YZ plane: 0 degrees gives (0, 0, -1) and 90 gives (0, 1, 0).
    float radians = glm::radians(angle);
    return {0, std::sin(radians), -std::cos(radians)};
}

// Elevation above or below the local XZ plane, without its sign, plus the globe's tilt. Local
// position (3, -4, 0) gives flat 3 and 53.1 degrees; with a tilt of 10 the result is 63.1.
float HarborHandler::CalculateAngleBetweenXZ() const {
    glm::vec3 local = GetObject().transform.LocalPosition();
    float flat = std::sqrt(local.x * local.x + local.z * local.z);
    float elevation = std::abs(glm::degrees(std::atan2(local.y, flat)));
    EarthHandler* earth = _earthHandler.Get();
    return elevation + (earth ? earth->Tilt() : 0);
}

} // namespace zorvan
