#include "game/port/ZazudavGesture.h"

#include "game/port/ZazudavController.h"
#include "game/port/ZazudavNavigator.h"
#include "shell/SceneManager.h"

namespace zorvan {

void ZazudavGesture::Reflect(TypeBuilder<ZazudavGesture>& type) {
    type.Field("tapGesture", &ZazudavGesture::tapGesture)
        .Field("transformGesture", &ZazudavGesture::transformGesture)
        .Field("naviScript", &ZazudavGesture::naviScript);
}

void ZazudavGesture::OnEnable() {
    Ref<ZazudavGesture> self(this);
    if (TapGesture* tap = tapGesture.Get()) {
        tapListener = tap->onTap.AddListener([self](glm::vec2) {
            if (self) {
                self->OnTap();
            }
        });
    }
    if (DragGesture* drag = transformGesture.Get()) {
        startListener = drag->onDragStart.AddListener([self](glm::vec2 at) {
            if (self) {
                self->OnTransformStarted(at);
            }
        });
        moveListener = drag->onDrag.AddListener([self](glm::vec2 at, glm::vec2) {
            if (self) {
                self->OnTransformed(at);
            }
        });
        endListener = drag->onDragEnd.AddListener([self](glm::vec2) {
            if (self) {
                self->OnTransformCompleted();
            }
        });
        cancelListener = drag->onDragCancel.AddListener([self](glm::vec2) {
            if (self) {
                if (ZazudavNavigator* guide = self->naviScript.Get()) {
                    guide->Hide();
                }
            }
        });
    }
}

void ZazudavGesture::OnDisable() {
    if (TapGesture* tap = tapGesture.Get()) {
        tap->onTap.RemoveListener(tapListener);
    }
    if (DragGesture* drag = transformGesture.Get()) {
        drag->onDragStart.RemoveListener(startListener);
        drag->onDrag.RemoveListener(moveListener);
        drag->onDragEnd.RemoveListener(endListener);
        drag->onDragCancel.RemoveListener(cancelListener);
    }
}

void ZazudavGesture::OnTap() {
    // The secretary applies her own checks; the input gate is not asked here.
    if (ZazudavController* secretary = ZazudavController::instance()) {
        secretary->OnTapZazudav();
    }
}

void ZazudavGesture::OnTransformStarted(glm::vec2 position) {
    if (!SceneManager::IsInteractable()) {
        return;
    }
    startPosition = position;
    if (ZazudavNavigator* guide = naviScript.Get()) {
        guide->OnTransformStart();
    }
}

void ZazudavGesture::OnTransformed(glm::vec2 position) {
    ZazudavNavigator* guide = naviScript.Get();
    if (!guide) {
        return;
    }
    if (!SceneManager::IsInteractable()) {
        guide->Hide();
        return;
    }
    guide->OnTransformed(position - startPosition);
}

void ZazudavGesture::OnTransformCompleted() {
    ZazudavNavigator* guide = naviScript.Get();
    if (!guide) {
        return;
    }
    if (SceneManager::IsInteractable()) {
        guide->OnTransformEnd(false);
    } else {
        guide->Hide();
    }
}

} // namespace zorvan
