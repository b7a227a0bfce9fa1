/*
 * Connects input flags, error popups and screen templates to the navigation and loading beneath
 * them.
 */
#include "app/UIWiring.h"

#include "framework/loader/AssetLoader.h"
#include "framework/rpc/ErrorPresenter.h"
#include "shell/GameTemplates.h"
#include "shell/KerzoRoot.h"
#include "shell/SceneManagerFlags.h"
#include "ui/BaseUIErrorPresenter.h"
#include "ui/CommonUIAssets.h"
#include "ui/animation/SceneFlags.h"

namespace zorvan {

void InstallUIWiring() {
    SceneFlags::SetSource(&SceneManagerFlags::Live);
    ErrorPresenter::Set(std::make_shared<BaseUIErrorPresenter>([] {
        // Without a root, as when only a scene runs, the boot scene is loaded instead; with no
        // world either, nothing happens.
        if (KerzoRoot* root = KerzoRoot::instance()) {
            root->Restart();
        } else if (World* world = World::Current()) {
            world->LoadScene("_boot");
        }
    }));
}

Observable<std::shared_ptr<TemplateAsset>> LoadScreenTemplate(const std::string& path) {
    TemplateLibrary* library = GameTemplates::Library();
    if (!library || !library->Has(path)) {
        return J::AssetLoader::Load<TemplateAsset>(path);
    }
    // The asset appears only after the shared pictures have loaded. It keeps a plain pointer, so
    // the library must outlive it.
    return CommonUIAssets::Load().Select([library, path](const Signal&) {
        auto asset = std::make_shared<TemplateAsset>();
        asset->name = path;
        asset->library = library;
        return asset;
    });
}

} // namespace zorvan
