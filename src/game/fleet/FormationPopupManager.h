#pragma once

#include "engine/scene/Reflection.h"
#include "ui/BasePopupManager.h"
#include "ui/CommonPopup.h"

namespace zorvan {

/// The formation screen's own manager of the common popup frame. The screen asks its questions through the base
/// layer, so this one holds the frame for the screen's template and adds nothing of its own.
class FormationPopupManager : public BasePopupManager<CommonPopup> {
public:
    static void Reflect(TypeBuilder<FormationPopupManager>& type);
};

} // namespace zorvan
