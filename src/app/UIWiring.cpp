#include "app/UIWiring.h"

#include "framework/loader/AssetLoader.h"
#include "framework/rpc/ErrorPresenter.h"
#include "shell/GameTemplates.h"
#include "shell/KerzoRoot.h"
#include "shell/SceneManager.h"
#include "ui/BaseUIErrorPresenter.h"
#include "ui/CommonUIAssets.h"
#include "ui/animation/SceneFlags.h"

namespace zorvan {
namespace {

/// The live scene manager's flags: the one way the interface layer reads them.
class SceneManagerFlags final : public SceneFlags {
public:
    bool IsAnimating() const override { return Manager().isAnimating(); }
    void SetAnimating(bool value) override { Manager().isAnimating(value); }
    bool IsChangeScreenProcessing() const override { return Manager().isChangeScreenProcessing; }
    std::vector<bool>& animationStack() override { return Manager().animationStack; }

private:
    static SceneManager& Manager() { return *SceneManager::instance(); }
};

} // namespace

void InstallUIWiring() {
    SceneFlags::SetSource([]() -> SceneFlags* {
        static SceneManagerFlags flags;
        return SceneManager::instance() ? &flags : nullptr;
    });
    ErrorPresenter::Set(std::make_shared<BaseUIErrorPresenter>([] {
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
    return CommonUIAssets::Load().Select([library, path](const Signal&) {
        auto asset = std::make_shared<TemplateAsset>();
        asset->name = path;
        asset->library = library;
        return asset;
    });
}

} // namespace zorvan
