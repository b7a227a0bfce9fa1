#pragma once

#include "engine/canvas/ItemTemplate.h"
#include "shell/ScreenBase.h"

#include <array>
#include <functional>
#include <string>

namespace zorvan {

class MenuHandler;

/// A room menu: up to four large buttons, each a Japanese label over an English one, over the room's picture. The
/// menus fill the labels and the actions; an empty action hides its button.
class MenuScreenBase : public ScreenBase {
public:
    /// The template of the button view; it carries a `MenuHandler`.
    ItemTemplate _menuParts;
    std::array<std::string, 4> _textArray;
    std::array<std::string, 4> _textEnArray;
    std::array<std::function<void()>, 4> _actions;
    Ref<MenuHandler> _menuHandler;

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    /// Back to the port, as a back move.
    void OnPressBackKey() override;

    static void Reflect(TypeBuilder<MenuScreenBase>& type);

protected:
    void AddLoadTask() override {}
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override {}

    virtual void SetActionList() = 0;
    virtual void SetText() = 0;

    /// A change to `screenId` with reload.
    static void Go(eScreenId screenId);
};

} // namespace zorvan
