#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace zorvan {

class Renderer;

/// Shows the pictures of the video player on its object in the image on it: each new picture becomes the image's
/// texture.
class VideoPicture : public Component {
public:
    Renderer* renderer = nullptr;

protected:
    void LateUpdate() override;

private:
    uint64_t shownSerial = 0;
};

} // namespace zorvan
