/*
 * Drives the bar through its object's active flag and one animation controller, played forward by
 * Open and in reverse by Close. The last step of each is a callback given to the controller, or
 * run within the call when there is no controller.
 */
#include "ui/CommonZazudavBottomBarController.h"

#include "engine/scene/Object.h"

namespace zorvan {

void CommonZazudavBottomBarController::Reflect(TypeBuilder<CommonZazudavBottomBarController>& type) {
    type.Field("blocker", &CommonZazudavBottomBarController::blocker)
        .Field("uiAnimation", &CommonZazudavBottomBarController::uiAnimation)
        .Method("Open", &CommonZazudavBottomBarController::Open)
        .Method("Close", &CommonZazudavBottomBarController::Close);
}

void CommonZazudavBottomBarController::Awake() {
    if (!blocker) {
        blocker = GetObject().FindDescendant("Blocker");
    }
    if (!uiAnimation) {
        uiAnimation = GetObject().GetComponent<UIAnimationProcessController>();
    }
}

void CommonZazudavBottomBarController::Start() {
    GetObject().SetActive(false);
}

void CommonZazudavBottomBarController::Open() {
    // Start leaves the object inactive, so it has to be switched on before the animation for the
    // bar to be seen coming in.
    GetObject().SetActive(true);
    // The callback holds only the blocker, and does nothing if that is gone by the time the
    // animation ends.
    Ref<Object> cover = blocker;
    auto opened = [cover] {
        if (Object* shown = cover.Get()) {
            shown->SetActive(true);
        }
    };
    if (UIAnimationProcessController* animation = uiAnimation.Get()) {
        animation->PlayAnimation(opened, 0, true, true, true);
    } else {
        opened();
    }
}

void CommonZazudavBottomBarController::Close() {
    if (Object* cover = blocker.Get()) {
        cover->SetActive(false);
    }
    Ref<CommonZazudavBottomBarController> self(this);
    // The object stays active until the reverse animation ends; switching it off earlier would
    // make the bar vanish at once.
    auto closed = [self] {
        if (self) {
            self->GetObject().SetActive(false);
        }
    };
    if (UIAnimationProcessController* animation = uiAnimation.Get()) {
        animation->PlayReverseAnimation(closed, 0, true);
    } else {
        closed();
    }
}

} // namespace zorvan
