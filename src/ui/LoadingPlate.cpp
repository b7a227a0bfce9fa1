/*
 * Fills the two labels from a single drawn tip, so that title and text belong together.
 */
#include "ui/LoadingPlate.h"

namespace zorvan {

void LoadingPlate::Reflect(TypeBuilder<LoadingPlate>& type) {
    type.Field("tipsTitle", &LoadingPlate::tipsTitle).Field("tipsContents", &LoadingPlate::tipsContents);
}

void LoadingPlate::ShowTips() {
    // An empty list is caught here, before GetTip has to choose from it.
    if (!tipsAsset || tipsAsset->tips.empty()) {
        return;
    }
    Tip tip = tipsAsset->GetTip();
    if (Label* title = tipsTitle.Get()) {
        title->SetText(tip.title);
    }
    if (Label* contents = tipsContents.Get()) {
        contents->SetText(tip.content);
    }
}

} // namespace zorvan
