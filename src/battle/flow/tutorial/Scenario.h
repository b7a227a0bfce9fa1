#pragma once

#include "engine/scene/Reflection.h"

#include <string>
#include <vector>

namespace zorvan {

/// One page of the tutorial overlay: a picture or, when it has none, a clip, and the texts the player taps through
/// one at a time. The picture is named as templates name pictures ("Battle/Tutorial/Move"); the clip is one of the
/// battle's clips by name.
struct Scenario {
    std::string Image;
    std::string Video;
    std::vector<std::string> Texts;

    static void Reflect(TypeBuilder<Scenario>& type);
};

} // namespace zorvan
