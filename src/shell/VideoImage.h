#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zorvan {

/// Shows a video player's pictures in the image on the same object. With `clip` set, the player is given that
/// file of the application's own content when the component wakes.
class VideoImage : public Component {
public:
    /// A path under the application content folder, as "Videos/Splash.webm"; empty leaves the player's clip.
    std::string clip;

    static void Reflect(TypeBuilder<VideoImage>& type);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::shared_ptr<Texture> texture;
    uint64_t shownSerial = 0;
};

} // namespace zorvan
