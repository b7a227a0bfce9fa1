#pragma once

#include "engine/input/InputField.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <string>

namespace zorvan {

/// The player name input: each time it shows, the field holds the player's current name.
class ChangeNamePopup : public Component {
public:
    Ref<InputField> _inputField;

    /// What the field holds now.
    std::string teamName() const;

    static void Reflect(TypeBuilder<ChangeNamePopup>& type);

protected:
    void OnEnable() override;
};

} // namespace zorvan
