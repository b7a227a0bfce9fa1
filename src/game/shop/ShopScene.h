#pragma once

#include "engine/canvas/Image.h"
#include "shell/SceneBase.h"

namespace zorvan {

/// The shop's scene: its picture behind the menu and the goods screens.
class ShopScene : public SceneBase {
public:
    Ref<Image> background;
    /// The step of the shop's first-visit guidance, for the run: 0 while it leads into the crystal shop, 1 once the
    /// crystal shop's part is done and it leads into the supplies shop.
    static inline int shopTutorialStep = 0;

    static void Reflect(TypeBuilder<ShopScene>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override {}
};

} // namespace zorvan
