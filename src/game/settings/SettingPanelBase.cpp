/*
 * Finds a page's animation once, on waking; an override must call this to get it.
 */
#include "game/settings/SettingPanelBase.h"

#include "engine/scene/Object.h"
#include "ui/animation/UIAnimationProcessController.h"

namespace zorvan {

void SettingPanelBase::Awake() {
    uiAnimation = GetObject().GetComponent<UIAnimationProcessController>();
}

} // namespace zorvan
