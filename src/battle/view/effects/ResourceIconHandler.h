#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class ClipPlayer;
class Image;

/// A small icon animation that templates start and stop: stopping puts the icon back at full opacity.
class ResourceIconHandler : public Component {
public:
    Ref<Image> image;

    void Play();
    void Stop();

    static void Reflect(TypeBuilder<ResourceIconHandler>& type);

protected:
    void Start() override;

private:
    Ref<ClipPlayer> a;
};

} // namespace zorvan
