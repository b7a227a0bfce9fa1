#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <string>

namespace zorvan {

class Label;

/// A caption box that opens sideways, types its text, stays 2 s, closes and goes.
class InsertBox : public Component {
public:
    Ref<Label> content;

    void Init(const std::string& text, float posX, float posY, float width, float height);

    static void Reflect(TypeBuilder<InsertBox>& type);
};

} // namespace zorvan
