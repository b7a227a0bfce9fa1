#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"
#include "ui/IBasePopup.h"

#include <string>

namespace zorvan {

/// The plain text content panel of a popup.
class MessagePopup : public Component, public IBasePopup {
public:
    /// Written when set; otherwise the rich-text label is.
    Ref<Label> _message;
    Ref<Label> _messageRichText;

    void SetMessage(const std::string& message);

    void OnOpen(std::function<void()> onComplete) override;
    void OnClose(std::function<void()> onComplete) override;

    static void Reflect(TypeBuilder<MessagePopup>& type);
};

} // namespace zorvan
