/*
 * Polls the primary pointer every frame, turns its screen position into a world point and emits
 * particles there. `Start` chooses the camera for that mapping; without one, the point is worked
 * out from the canvas size. `wasDown` carries the pointer state from one frame to the next, which
 * is how `Update` tells a new touch from a held one.
 */
#include "ui/animation/TouchEffect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/InitPhase.h"

#include <glm/glm.hpp>

namespace zorvan {

namespace {

TouchEffect::CameraSource& UICameraSource() {
    static TouchEffect::CameraSource source;
    return source;
}

} // namespace

void TouchEffect::SetUICameraSource(CameraSource source) {
    UICameraSource() = std::move(source);
}

void TouchEffect::Reflect(TypeBuilder<TouchEffect>& type) {
    type.Field("once", &TouchEffect::once)
        .Field("continuous", &TouchEffect::continuous)
        .Field("cam", &TouchEffect::cam);
}

void TouchEffect::Awake() {
    Object& own = GetObject();
    // Only an element without a parent is kept across scene loads here.
    if (!own.Parent()) {
        GetWorld().DontDestroyOnLoad(own);
    }
}

void TouchEffect::OnEnable() {
    for (const auto* systems : {&once, &continuous}) {
        for (const Ref<UIParticleSystem>& particles : *systems) {
            if (UIParticleSystem* system = particles.Get()) {
                system->system.Stop(true);
            }
        }
    }
    // A finger already down when the component is enabled therefore counts as a new touch and
    // bursts again.
    wasDown = false;
}

void TouchEffect::Start() {
    Camera* camera = nullptr;
    // The first call fetches the stored callback and the second pair of parentheses runs it.
    // Before the final phase, or when it yields null, the tagged object is tried.
    if (InitPhase::IsFinal() && UICameraSource()) {
        camera = UICameraSource()();
    }
    if (!camera) {
        if (Object* tagged = GetWorld().FindWithTag("UICamera")) {
            camera = tagged->GetComponent<Camera>();
        }
    }
    // Replaces any loaded value of `cam`, with null too, in which case `Update` uses the canvas
    // mapping.
    cam = Ref<Camera>(camera);
    param.applyShape = true;
}

void TouchEffect::Update() {
    EventSystem* events = EventSystem::Current();
    const PointerEvent* pointer = events ? events->PrimaryPointer() : nullptr;
    bool down = pointer != nullptr;
    bool wentDown = down && !wasDown;
    // Stored before the early returns so that a release is noticed. The sequence up, down, down,
    // up sets `wentDown` in the second frame alone.
    wasDown = down;
    if (!down) {
        return;
    }
    glm::vec3 point;
    const glm::ivec2 screen = Canvas::DefaultScreenSize();
    if (Camera* camera = cam.Get()) {
        // Under the finger on the camera's own plane (its rays start on the near plane), then one unit forward.
        Ray ray = camera->ScreenRay(pointer->position, screen);
        point = ray.origin - ray.direction * camera->nearClip + camera->GetObject().transform.Forward();
    } else if (screen.x > 0 && screen.y > 0) {
        // No camera object stands for the interface: the canvases draw through the renderer's own view, which
        // looks along z at the canvas fitted to the screen, centred on the origin. The finger maps through it.
        glm::vec2 unit(pointer->position.x / static_cast<float>(screen.x),
                       1.0f - pointer->position.y / static_cast<float>(screen.y));
        // The pointer's y is flipped above, then the centre becomes the origin. On a 1000 by 500
        // screen, the pointer (750, 125) gives the unit point (0.75, 0.75), which lies a quarter
        // of the canvas size right of and above the centre.
        glm::vec2 canvas = (unit - glm::vec2(0.5f)) * Canvas::FitSize(screen);
        point = glm::vec3(canvas, 0);
    } else {
        return;
    }
    auto emit = [&](const std::vector<Ref<UIParticleSystem>>& systems) {
        for (const Ref<UIParticleSystem>& particles : systems) {
            if (UIParticleSystem* system = particles.Get()) {
                // A copy for each system, because the position differs with each system's
                // transform while `param` keeps the world point.
                ParticleSystem::EmitParams at = param;
                at.position =
                    glm::vec3(glm::inverse(system->GetObject().transform.LocalToWorld()) * glm::vec4(point, 1));
                system->system.Emit(at, 1);
            }
        }
    };
    param.position = point;
    if (wentDown) {
        emit(once);
    }
    emit(continuous);
}

void TouchEffect::Reset() {
    // Emptied first so that a repeated call does not list a system twice; `continuous` is left as
    // it is.
    once.clear();
    for (UIParticleSystem* system : GetObject().GetComponentsInChildren<UIParticleSystem>(true)) {
        once.emplace_back(system);
    }
}

} // namespace zorvan
