#pragma once

#include "engine/input/InputField.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

// Components that templates hold for their fields alone; they do nothing themselves.

/// The two input fields of a login popup template; nothing reads or writes them.
class AccountLoginPopup : public Component {
public:
    Ref<InputField> playerId;
    Ref<InputField> password;

    static void Reflect(TypeBuilder<AccountLoginPopup>& type) {
        type.Field("playerId", &AccountLoginPopup::playerId).Field("password", &AccountLoginPopup::password);
    }
};

class GachaResultPopup : public Component {
public:
    static void Reflect(TypeBuilder<GachaResultPopup>&) {}
};

class TestCompression : public Component {
public:
    static void Reflect(TypeBuilder<TestCompression>&) {}
};

} // namespace zorvan
