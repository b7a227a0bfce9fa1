#include "game/port/SecretarySetup.h"

#include "core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/port/ResourcesUI.h"
#include "game/port/ShowGirlController.h"
#include "game/port/ZazudavController.h"
#include "shell/GameTemplates.h"
#include "ui/BaseUI.h"

namespace zorvan {

namespace {

/// Builds `name` under `parent` just above `below` (so that the popups stay on top), once: a second call finds the
/// controller it made and builds nothing.
template <typename T>
T* BuildOnce(const std::string& name, Object& parent, Object* below) {
    if (T* existing = parent.GetComponentInChildren<T>(true)) {
        return existing;
    }
    Object* built = GameTemplates::Instantiate("Port", name, parent);
    if (!built) {
        return nullptr;
    }
    if (below && below->Parent() == &parent) {
        built->SetSiblingIndex(below->SiblingIndex() + 1);
    }
    return built->GetComponentInChildren<T>(true);
}

} // namespace

Task<void> SetUpSecretary(int32_t hisyokoShipId) {
    BaseUI* layer = BaseUI::instance();
    if (!layer) {
        Log::Warning("[Port] no base UI layer to hold the secretary");
        co_return;
    }
    Object& root = layer->GetObject();
    Object* frame = layer->bottomUIFrame.Get();
    // The show girl stands behind the secretary; both under the popups of the layer.
    ShowGirlController* girl = BuildOnce<ShowGirlController>("ShowGirlLayer", root, frame);
    ZazudavController* secretary =
        BuildOnce<ZazudavController>("ZazudavLayer", root, girl ? &girl->GetObject() : frame);
    if (Object* bar = layer->resourcesUI.Get()) {
        BuildOnce<ResourcesUI>("PortResourcesUI", *bar, nullptr);
    }
    if (secretary) {
        secretary->SetZazudav(hisyokoShipId);
    }
    if (girl) {
        girl->InitShowGirl();
    }
    for (ResourcesUI* bar : root.GetComponentsInChildren<ResourcesUI>(true)) {
        bar->StartObserve();
    }
    for (ExtraResourcesUI* panel : root.GetComponentsInChildren<ExtraResourcesUI>(true)) {
        panel->StartObserve();
    }
}

} // namespace zorvan
