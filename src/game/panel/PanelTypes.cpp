/*
 * Registers the component types behind the secretary's panel and puts the panel and its ring into
 * the base UI layer. Setting up can be repeated: an object that already exists is not built again,
 * and the tutorial's hook is simply assigned anew.
 */
#include "game/panel/PanelTypes.h"

#include "core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "game/admiral/AdmiralTypes.h"
#include "game/panel/MissionDetailPlate.h"
#include "game/panel/MissionPanel.h"
#include "game/panel/PresentBox.h"
#include "game/panel/PresentPlate.h"
#include "game/panel/ShortCutNavigator.h"
#include "game/panel/ZazudavButtonBarHandler.h"
#include "game/panel/ZazudavCanvas.h"
#include "game/panel/ZazudavMessageBoxPopup.h"
#include "game/panel/ZazudavPopupManager.h"
#include "game/port/PortTypes.h"
#include "game/port/ZazudavController.h"
#include "game/shop/ShopTypes.h"
#include "game/story/TutorialSteps.h"
#include "shell/GameTemplates.h"
#include "ui/BaseUI.h"

namespace zorvan {

void RegisterPanelTypes(TypeRegistry& registry) {
    // The port, shop and admiral types are registered from here too, so one call covers all four
    // groups.
    RegisterPortTypes(registry);
    RegisterShopTypes(registry);
    RegisterAdmiralTypes(registry);
    registry.RegisterOnce<ZazudavCanvas>("ZazudavCanvas");
    registry.RegisterOnce<ZazudavPopupManager>("ZazudavPopupManager");
    registry.RegisterOnce<MissionPanel>("MissionPanel");
    registry.RegisterOnce<MissionDetailPlate>("MissionDetailPlate");
    registry.RegisterOnce<PresentBox>("PresentBox");
    registry.RegisterOnce<PresentPlate>("PresentPlate");
    registry.RegisterOnce<ShortCutNavigator>("ShortCutNavigator");
    registry.RegisterOnce<ShortCutNaviIcon>("ShortCutNaviIcon");
    registry.RegisterOnce<ZazudavMessageBoxPopup>("ZazudavMessageBoxPopup");
    registry.RegisterOnce<ZazudavButtonBarHandler>("ZazudavButtonBarHandler");
}

void SetUpSecretaryPanel() {
    BaseUI* layer = BaseUI::instance();
    // Without the layer nothing is built, and the tutorial's hook is not set either.
    if (!layer) {
        Log::Warning("[ZazudavCanvas] no base UI layer to hold the panel");
        return;
    }
    Object& root = layer->GetObject();
    // Both stand above the secretary and the show girl and below the layer's popups, which the panel's rewards
    // open: the panel first, the ring over it.
    ZazudavController* secretary = root.GetComponentInChildren<ZazudavController>(true);
    // Sibling indices compare only children of one parent, so the secretary serves as the mark
    // only when it sits directly under the root. Otherwise the bottom frame is used.
    Object* below =
        secretary && secretary->GetObject().Parent() == &root ? &secretary->GetObject() : layer->bottomUIFrame.Get();
    for (const char* name : {"ZorvanPrefabs/ZazudavCanvas", "ShortCutNavigator"}) {
        // The comparison goes through string_view because == on two char pointers would compare
        // addresses, not text.
        bool exists = std::string_view(name) == "ShortCutNavigator"
                          ? root.GetComponentInChildren<ShortCutNavigator>(true) != nullptr
                          : root.GetComponentInChildren<ZazudavCanvas>(true) != nullptr;
        if (exists) {
            continue;
        }
        if (Object* built = GameTemplates::Instantiate("ZazudavCanvas", name, root); built && below) {
            // With the secretary at index 3 the panel goes to 4 and becomes the new mark, which
            // puts the ring at 5.
            built->SetSiblingIndex(below->SiblingIndex() + 1);
            below = built;
        }
    }
    // The panel is looked up when the hook is called, not captured now, so the hook never holds a
    // panel that is gone. Without a panel onClosed runs at once, and a tutorial step waiting for
    // the closing can go on.
    TutorialHooks::closeSecretaryPanel = [](std::function<void()> onClosed) {
        if (ZazudavCanvas* panel = ZazudavCanvas::Instance()) {
            panel->Close(std::move(onClosed));
        } else if (onClosed) {
            onClosed();
        }
    };
}

} // namespace zorvan
