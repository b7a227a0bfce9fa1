#pragma once

#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvan {

class Object;

/// Shows the options of a choice as buttons built from `itemTemplate` (a button whose first label takes the
/// option's text) under `content`, and reports the one tapped.
class ScenarioSelectionManager : public Component {
public:
    ItemTemplate itemTemplate;
    Ref<Object> content;

    void Open(const std::vector<std::string>& options, std::function<void(int index)> onPick);
    void Close();
    bool IsOpen() const { return isOpen; }
    /// Picks as a tap on option `index` does.
    void Pick(int index);

    static void Reflect(TypeBuilder<ScenarioSelectionManager>& type);

private:
    bool isOpen = false;
    std::function<void(int)> picked;
    std::vector<Ref<Object>> buttons;
};

} // namespace zorvan
