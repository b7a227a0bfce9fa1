/*
 * Runs two popups: the filter, which the base class handles, and a conditions popup in a frame of
 * its own. That frame and its content are built on the first request and kept, and each later
 * request sets the button, title, size and texts again before opening. Closing tries the frame
 * first and the base class second.
 */
#include "game/fleet/DeckPopupManager.h"

#include "core/Log.h"
#include "engine/canvas/Button.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "game/fleet/ExpeditionConditionPopup.h"

namespace zorvan {

void DeckPopupManager::Reflect(TypeBuilder<DeckPopupManager>& type) {
    // singlePopupFrame and _expeditionConditionScript are not bound here, because
    // OpenExpeditionConditionPopup fills them when it builds the objects.
    type.Base<FilterPopupManager>()
        .Field("_expeditionConditionSize", &DeckPopupManager::_expeditionConditionSize)
        .Field("singleButtonPopupTemplate", &DeckPopupManager::singleButtonPopupTemplate)
        .Field("_expeditionConditionPopupTemplate", &DeckPopupManager::_expeditionConditionPopupTemplate);
}

void DeckPopupManager::OpenFilterPopup(std::function<void()> onClickOK, const RectTransform& originRT,
                                       std::shared_ptr<PlayerTempData::FilterParam> filterParam) {
    FilterPopupManager::OpenFilterPopup(std::move(onClickOK), originRT, std::move(filterParam), 0);
}

void DeckPopupManager::OpenExpeditionConditionPopup(const std::vector<std::string>& conditionTexts,
                                                    const RectTransform& originRT) {
    StretchFromOriginPopup* frame = singlePopupFrame.Get();
    if (!frame) {
        Object* built = singleButtonPopupTemplate.Instantiate(GetObject());
        frame = built ? built->GetComponent<StretchFromOriginPopup>() : nullptr;
        if (!frame) {
            Log::Error("[DeckPopupManager] the one-button frame '{}' holds no popup frame",
                       singleButtonPopupTemplate.name);
            return;
        }
        // Init runs once per built frame. The frame is remembered only after its component was
        // found, so a failed build is tried again on the next call.
        frame->Init();
        singlePopupFrame = frame;
    }
    // Checked apart from the frame: if the content fails to build, the frame stays and the next
    // call retries only this part.
    if (!frame->GetChild(ConditionKey)) {
        Object* built = _expeditionConditionPopupTemplate.Instantiate(GetObject());
        if (!built) {
            return;
        }
        frame->AddChild(ConditionKey, *built);
        _expeditionConditionScript = built->GetComponent<ExpeditionConditionPopup>();
    }
    // The content stays hidden while the frame opens and appears in the finish callback.
    frame->SetActiveChild(ConditionKey, false);
    Ref<StretchFromOriginPopup> frameRef(frame);
    frame->SetOnFinishOpen([frameRef] {
        if (StretchFromOriginPopup* owner = frameRef.Get()) {
            owner->SetActiveChild(ConditionKey, true);
            owner->currentKey = ConditionKey;
        }
    });
    if (!frame->buttons.empty() && frame->buttons[0]) {
        Button& button = *frame->buttons[0];
        if (Label* label = button.GetObject().GetComponentInChildren<Label>(true)) {
            label->text = TextLookup::Get("common0011");
        }
        // The frame is reused, so without this each opening would add another listener to the same
        // button.
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener([frameRef] {
            if (StretchFromOriginPopup* owner = frameRef.Get()) {
                owner->ClearCallbackAfterClose();
                owner->Close();
            }
        });
    }
    frame->SetTitleText(TextLookup::Get("common0033"));
    frame->SetPopupParams(originRT, _expeditionConditionSize);
    if (ExpeditionConditionPopup* content = _expeditionConditionScript.Get()) {
        content->SetConditionText(conditionTexts);
    }
    frame->Open();
}

bool DeckPopupManager::ClosePopup() {
    if (StretchFromOriginPopup* frame = singlePopupFrame.Get(); frame && frame->isOpen) {
        frame->Close();
        return true;
    }
    return FilterPopupManager::ClosePopup();
}

} // namespace zorvan
