#pragma once

#include "core/Disposable.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "ui/widgets/ColorGradient.h"

#include <memory>

namespace zorvan {

class Image;

/// The HUD's display of the player base: its picture, its HP bar coloured by the ratio, a trailing bar that
/// drains down to it, the danger picture below a threshold, and a shake and a line at every loss.
class FlagshipHp : public Component {
public:
    Ref<Image> Ship;
    Ref<Image> Burn;
    Ref<Image> Bar;
    std::shared_ptr<const SpriteAsset> ShipDanger;
    float DangerThreshold = 0.3f;
    ColorGradient Color;
    /// Fill per second at which the trailing bar drains.
    float BurnSpeed = 0.3f;

    /// Follows the base's HP for as long as the component lives; once, by the HUD.
    void Init();

    static void Reflect(TypeBuilder<FlagshipHp>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(int hp);

    std::shared_ptr<const SpriteAsset> normal;
    int last = 0;
    Disposable watch;
};

} // namespace zorvan
