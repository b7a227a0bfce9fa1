#pragma once

#include "core/SerialDisposable.h"
#include "engine/scene/Reflection.h"
#include "framework/KerzoSingletonComponent.h"

#include <cstdint>
#include <vector>

namespace zorvan {

class ShortCutNaviIcon;
class UITweenSequence;

/// The shortcut ring beside the secretary: the player's favourite screens from the settings' eight slots, in slot
/// order, each a tap away. It lives under the base layer for the whole run and is shown only while open. A jump
/// leaves no back history, so the back key from its target leads to the port.
class ShortCutNavigator : public Kerzo::SingletonComponent<ShortCutNavigator> {
public:
    std::vector<Ref<ShortCutNaviIcon>> icons;
    Ref<UITweenSequence> uiAnimation;
    /// The ring itself, hidden while closed.
    Ref<Object> ring;

    void Open();
    void Close();
    /// Bound to the dimmer behind the ring: a tap outside closes it.
    void OnClickOutside() { Close(); }
    void OnClick(int32_t screenId);

    static void Reflect(TypeBuilder<ShortCutNavigator>& type);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void Jump(int32_t screenId);
    bool isOpen = false;
};

/// One screen of the ring; shown only when a shortcut slot holds it.
class ShortCutNaviIcon : public Component {
public:
    int32_t screenId = 0;
    Ref<ShortCutNavigator> navigator;

    void Init();
    void OnClick();

    static void Reflect(TypeBuilder<ShortCutNaviIcon>& type);
};

} // namespace zorvan
