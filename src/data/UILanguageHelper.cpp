/*
 * Copies a looked-up text into the label beside it; a table loaded later shows only after another
 * `Set`.
 */
#include "data/UILanguageHelper.h"

#include "data/UILanguage.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"

namespace zorvan {

void UILanguageHelper::Reflect(TypeBuilder<UILanguageHelper>& type) {
    type.Field("textId", &UILanguageHelper::textId).Method("Set", &UILanguageHelper::Set);
}

void UILanguageHelper::Set() {
    // An object without a label is left alone.
    if (Label* label = GetObject().GetComponent<Label>()) {
        label->text = ZorvanUtility::GetUILanuage(UILanguage::ParseTextId(textId));
    }
}

} // namespace zorvan
