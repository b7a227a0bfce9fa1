/*
 * Takes a snapshot of the rects that out animations alter and writes it back on request. `Collect`
 * filters the given pieces, asks each for its rects and stores position, size and alpha by rect;
 * `Recover` walks those records. `Collect` has to run while the rects are in their laid-out state,
 * because whatever it finds becomes the state to return to.
 */
#include "ui/animation/RecoverUI.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Object.h"
#include "ui/animation/UIAnimationBase.h"
#include "ui/animation/UIAnimationProcessController.h"

#include <algorithm>
#include <set>

namespace zorvan {

void RecoverUI::Reflect(TypeBuilder<RecoverUI>& type) {
    type.Method("Recover", &RecoverUI::Recover).Method("RecoverUIObjects", &RecoverUI::RecoverUIObjects);
}

void RecoverUI::Collect(const std::vector<Ref<UIAnimationBase>>& targetList) {
    list.clear();
    for (const Ref<UIAnimationBase>& piece : targetList) {
        if (piece && piece->isReverse) {
            list.push_back(piece);
        }
    }
    // Gathered as a set first, so a piece reached through several nested controllers counts once
    // and the filter below stays a simple lookup.
    std::set<const UIAnimationBase*> nested;
    Object& own = GetObject();
    for (UIAnimationProcessController* controller : own.GetComponentsInChildren<UIAnimationProcessController>(true)) {
        // The element's own controller has to be skipped, or the pieces below it would count as
        // nested and drop out of `list`.
        if (&controller->GetObject() == &own) {
            continue;
        }
        for (UIAnimationBase* piece : controller->GetObject().GetComponentsInChildren<UIAnimationBase>(true)) {
            nested.insert(piece);
        }
    }
    std::erase_if(list, [&](const Ref<UIAnimationBase>& piece) { return nested.count(piece.Get()) != 0; });

    for (const Ref<UIAnimationBase>& piece : list) {
        for (const Ref<RectTransform>& ref : piece->CollectRect()) {
            RectTransform* rect = ref.Get();
            if (!rect) {
                continue;
            }
            RectInfo info{rect->anchoredPosition, rect->sizeDelta, 1};
            if (Graphic* graphic = rect->GetObject().GetComponent<Graphic>()) {
                info.a = graphic->color.a;
            }
            if (CanvasGroup* group = rect->GetObject().GetComponent<CanvasGroup>()) {
                info.a = group->Alpha();
            }
            // A rect shared by two pieces gets one record, and a later `Collect` overwrites the
            // earlier state.
            objDic.insert_or_assign(rect, Record{ref, info});
        }
    }
}

void RecoverUI::Recover() {
    for (auto& [key, record] : objDic) {
        RectTransform* rect = record.rect.Get();
        // The key is a plain pointer that may outlive its rect, so it is only compared; access
        // goes through the reference.
        if (!rect || rect != key) {
            continue;
        }
        rect->SetAnchoredPosition(record.info.anchoredPos);
        rect->SetSizeDelta(record.info.size);
        if (Graphic* graphic = rect->GetObject().GetComponent<Graphic>()) {
            graphic->color.a = record.info.a;
        }
        if (CanvasGroup* group = rect->GetObject().GetComponent<CanvasGroup>()) {
            group->SetAlpha(record.info.a);
        }
    }
}

} // namespace zorvan
