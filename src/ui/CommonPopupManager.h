#pragma once

#include "core/Log.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "ui/UIPopup.h"

#include <functional>
#include <vector>

namespace zorvan {

/// A manager of several popup frames, each made from one of its frame templates (chosen by index by the derived
/// manager) on first use and kept by the caller.
class CommonPopupManager : public Component {
public:
    std::vector<ItemTemplate> _popupFrameTemplates;

    /// `frame` itself, or a new frame of type `F` from `popupFrameTemplate` when it is null; either way with its
    /// open and close callbacks cleared.
    template <typename F>
    F* InitPopupFrame(const ItemTemplate& popupFrameTemplate, F* frame) {
        if (!frame) {
            Object* built = popupFrameTemplate.Instantiate(GetObject());
            frame = built ? built->GetComponent<F>() : nullptr;
            if (!frame) {
                Log::Error("[Popup] the frame template '{}' holds no popup of the kind asked for",
                           popupFrameTemplate.name);
                return nullptr;
            }
            frame->Init();
        }
        frame->SetOnFinishOpen(nullptr);
        frame->SetOnFinishClose(nullptr);
        return frame;
    }

    /// The content `C` of `frame`'s panel under `key`: `popup` when given, else made from `popupTemplate` and put
    /// in the frame. The panel stays hidden while the frame opens and shows once it has.
    template <typename C, typename F>
    C* InitPopup(const ItemTemplate& popupTemplate, int key, F* frame, C* popup, std::function<void()> onFinishOpen) {
        if (!frame) {
            return popup;
        }
        if (!popup) {
            Object* built = frame->GetChild(key);
            if (!built) {
                built = popupTemplate.Instantiate(GetObject());
                if (!built) {
                    return nullptr;
                }
                frame->AddChild(key, *built);
            }
            popup = built->GetComponent<C>();
        }
        frame->SetActiveChild(key, false);
        // The frame holds this content from now on, also while it opens: a back key then knows what it closes.
        frame->currentKey = key;
        Ref<F> ref(frame);
        frame->SetOnFinishOpen([ref, key, onFinishOpen] {
            if (F* owner = ref.Get()) {
                owner->SetActiveChild(key, true);
                owner->currentKey = key;
            }
            if (onFinishOpen) {
                onFinishOpen();
            }
        });
        return popup;
    }

    /// The frame template at `index`; an empty one when the list is shorter.
    const ItemTemplate& FrameTemplate(size_t index) const;

    static void Reflect(TypeBuilder<CommonPopupManager>& type);
};

} // namespace zorvan
