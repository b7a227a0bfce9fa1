#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace zorvan {

/// What the interface layer needs of the story player's letter-box camera, which sits on the interface camera's
/// object: the size of the letter-boxed game area now.
class LetterBoxCamera : public Component {
public:
    virtual glm::vec2 CurrentSize() const = 0;
};

} // namespace zorvan
