#pragma once

#include "core/Log.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "ui/UIPopup.h"

#include <functional>

namespace zorvan {

/// A manager of one popup frame of type `T`, made from its template on first use, with content panels by key.
template <typename T>
class BasePopupManager : public Component {
public:
    ItemTemplate _popupFrameTemplate;
    Ref<T> _frame;

    /// Builds the frame from `popupTemplate` under the manager and initialises it.
    void CreatePopupFrame(const ItemTemplate& popupTemplate) {
        Object* built = popupTemplate.Instantiate(GetObject());
        T* frame = built ? built->GetComponent<T>() : nullptr;
        if (!frame) {
            Log::Error("[Popup] the frame template '{}' holds no popup of the kind asked for", popupTemplate.name);
            return;
        }
        _frame = frame;
        frame->Init();
    }

    /// The content component `C` of the panel under `key`, made from `popupTemplate` when the frame has none;
    /// the panel stays hidden until the frame has opened. Null when the frame or the panel cannot be built.
    template <typename C>
    C* CreatePopup(const ItemTemplate& popupTemplate, int key, std::function<void()> OnFinishOpen) {
        if (!_frame) {
            CreatePopupFrame(_popupFrameTemplate);
        }
        T* frame = _frame.Get();
        if (!frame) {
            return nullptr;
        }
        if (!frame->GetChild(key)) {
            Object* built = popupTemplate.Instantiate(GetObject());
            if (!built) {
                return nullptr;
            }
            frame->AddChild(key, *built);
        }
        Object* panel = frame->GetChild(key);
        C* content = panel->GetComponent<C>();
        panel->SetActive(false);
        Ref<T> ref(frame);
        frame->SetOnFinishOpen([ref, key, OnFinishOpen] {
            if (T* owner = ref.Get()) {
                owner->SetActiveChild(key, true);
                owner->currentKey = key;
            }
            if (OnFinishOpen) {
                OnFinishOpen();
            }
        });
        return content;
    }

    /// Closes the frame when it is open; false when there was nothing to close.
    virtual bool ClosePopup() {
        T* frame = _frame.Get();
        if (frame && frame->isOpen) {
            frame->Close();
            return true;
        }
        return false;
    }

    static void Reflect(TypeBuilder<BasePopupManager<T>>& type) {
        type.Field("_popupFrameTemplate", &BasePopupManager<T>::_popupFrameTemplate);
    }
};

} // namespace zorvan
