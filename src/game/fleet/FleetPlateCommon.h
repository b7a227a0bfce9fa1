#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "framework/ScreenDefine.h"
#include "framework/SoundDefine.h"

namespace zorvan {
class UITweenSequence;
}

namespace zorvan::FleetPlateCommon {

inline void Shown(const Ref<Object>& part, bool shown) {
    if (Object* target = part.Get()) {
        target->SetActive(shown);
    }
}

void PlaySE(SoundDefine::eSE se);
/// An error popup with the common error title and the text `textId`.
void ShowError(const char* textId);
/// A fleet screen's own part of its in and out animations: in, the screen shows and its sequence plays with the
/// opening sound; out, the sequence plays back.
void PlayScreenSequence(Object& screen, UITweenSequence* sequence, bool forward);
/// A change of screen with reload, as the plates make it.
void Open(ScreenDefine::eScreenId screenId, bool isReloadScreen);
/// A long press on a member: the support ship's owner card for the support plate, else the ship's details.
void OpenDetail(int32_t shipId, bool isSupport);
bool ShowAttr();

} // namespace zorvan::FleetPlateCommon
