#pragma once

#include "core/SerialDisposable.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Component.h"

#include <functional>

namespace zorvan {

/// One emblem in the card's strip or the popup's grid: its picture, the marker of a chosen emblem, and its button.
class EmblemCell : public Component {
public:
    Ref<Image> _icon;
    Ref<Object> _showState;
    Ref<Button> _clickEvent;

    /// Shows the emblem `itemId`; a load still running for the emblem before is dropped.
    void SetIcon(int32_t itemId);
    void SetShowState(bool chosen);
    /// The button's one action; the earlier one goes.
    void SetAction(std::function<void()> action);

    static void Reflect(TypeBuilder<EmblemCell>& type);

private:
    SerialDisposable _disposable;
};

} // namespace zorvan
