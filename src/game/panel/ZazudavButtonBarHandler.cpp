/*
 * Binds a list of texts and actions to the bar's fixed set of buttons and fits the slide
 * animations to the frame. Init may be called again with another list, since it resets each button
 * before binding it, and it leaves the measuring to SetMove on the next frame.
 */
#include "game/panel/ZazudavButtonBarHandler.h"

#include "core/Rx.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "ui/animation/MoveAnchoredUIAnimation.h"
#include "ui/widgets/CommonButton.h"

namespace zorvan {

void ZazudavButtonBarHandler::Reflect(TypeBuilder<ZazudavButtonBarHandler>& type) {
    type.Field("buttonList", &ZazudavButtonBarHandler::buttonList)
        .Field("move", &ZazudavButtonBarHandler::move)
        .Field("reverseMove", &ZazudavButtonBarHandler::reverseMove)
        .Field("leftMove", &ZazudavButtonBarHandler::leftMove)
        .Field("leftReverseMove", &ZazudavButtonBarHandler::leftReverseMove)
        .Field("frame", &ZazudavButtonBarHandler::frame);
}

void ZazudavButtonBarHandler::Init(std::vector<ZazudavButtonParam> paramList) {
    for (size_t i = 0; i < buttonList.size(); ++i) {
        Kerzo::CommonButton* button = buttonList[i].Get();
        if (!button) {
            // A missing button still uses up its index, so the entry meant for it is dropped and
            // not moved to the next button. Entries beyond the last button are ignored as well.
            continue;
        }
        button->SetInteractable(true);
        // Done before the length check, so a button about to be hidden loses its old action too,
        // and repeated calls do not stack listeners.
        button->onClick.RemoveAllListeners();
        if (i >= paramList.size()) {
            button->GetObject().SetActive(false);
            continue;
        }
        button->GetObject().SetActive(true);
        if (paramList[i].action) {
            button->onClick.AddListener(paramList[i].action);
        }
        if (Label* caption = button->label()) {
            caption->SetText(paramList[i].text);
        }
    }
    // The callback runs a frame later, when the bar may be gone, so it holds a handle and checks
    // it.
    Ref<ZazudavButtonBarHandler> self(this);
    Rx::NextFrame()
        .Subscribe([self](int64_t) {
            if (ZazudavButtonBarHandler* bar = self.Get()) {
                bar->SetMove();
            }
        })
        .AddTo(Lifetime());
}

// With a frame 300 wide the plain slides use -300 and the left ones -310; without a frame the
// width counts as 0.
void ZazudavButtonBarHandler::SetMove() {
    RectTransform* rect = frame.Get();
    const float width = rect ? rect->sizeDelta.x : 0;
    if (MoveAnchoredUIAnimation* slide = move.Get()) {
        slide->to = {-width, 0};
    }
    if (MoveAnchoredUIAnimation* slide = reverseMove.Get()) {
        slide->from = {-width, 0};
    }
    if (MoveAnchoredUIAnimation* slide = leftMove.Get()) {
        slide->to = {-10 - width, 0};
    }
    if (MoveAnchoredUIAnimation* slide = leftReverseMove.Get()) {
        slide->from = {-10 - width, 0};
    }
}

// An index past the list, or a missing button, is ignored.
void ZazudavButtonBarHandler::SetInteractable(size_t index, bool interactable) {
    if (index < buttonList.size()) {
        if (Kerzo::CommonButton* button = buttonList[index].Get()) {
            button->SetInteractable(interactable);
        }
    }
}

} // namespace zorvan
