#pragma once

#include "engine/canvas/Image.h"
#include "shell/SceneBase.h"

namespace zorvan {

/// The shop's scene: its picture behind the menu and the goods screens.
class ShopScene : public SceneBase {
public:
    Ref<Image> background;

    static void Reflect(TypeBuilder<ShopScene>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override {}
};

} // namespace zorvan
