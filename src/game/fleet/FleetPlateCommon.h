#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "framework/ScreenDefine.h"
#include "framework/SoundDefine.h"

namespace zorvan::FleetPlateCommon {

inline void Shown(const Ref<Object>& part, bool shown) {
    if (Object* target = part.Get()) {
        target->SetActive(shown);
    }
}

void PlaySE(SoundDefine::eSE se);
/// A change of screen with reload, as the plates make it.
void Open(ScreenDefine::eScreenId screenId, bool isReloadScreen);
/// A long press on a member: the support ship's owner card for the support plate, else the ship's details.
void OpenDetail(int32_t shipId, bool isSupport);
bool ShowAttr();

} // namespace zorvan::FleetPlateCommon
