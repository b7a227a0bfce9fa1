/*
 * Opens a list of option buttons and passes the index of the picked one to the caller's handler.
 * `Open` begins by closing, so one set of buttons and one handler exist at a time. The component's
 * own object is active only between `Open` and `Close`.
 */
#include "engine/scenario/ScenarioSelectionManager.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

namespace zorvan {

void ScenarioSelectionManager::Reflect(TypeBuilder<ScenarioSelectionManager>& type) {
    type.Field("itemTemplate", &ScenarioSelectionManager::itemTemplate)
        .Field("content", &ScenarioSelectionManager::content);
}

void ScenarioSelectionManager::Open(const std::vector<std::string>& options, std::function<void(int)> onPick) {
    Close();
    picked = std::move(onPick);
    isOpen = true;
    GetObject().SetActive(true);
    Object* parent = content ? content.Get() : &GetObject();
    // The listeners hold this reference instead of `this`, and check it before picking.
    Ref<ScenarioSelectionManager> self(this);
    for (size_t i = 0; i < options.size(); ++i) {
        Object* built = itemTemplate.Empty() ? nullptr : itemTemplate.Instantiate(*parent);
        if (!built) {
            continue;
        }
        if (Label* label = built->GetComponentInChildren<Label>(true)) {
            label->SetText(options[i]);
        }
        if (Button* button = built->GetComponentInChildren<Button>(true)) {
            // The index is the option's place in `options`, so it stays right even when an earlier
            // item was not built and got skipped.
            const int index = static_cast<int>(i);
            button->onClick.AddListener([self, index] {
                if (self) {
                    self->Pick(index);
                }
            });
        }
        buttons.emplace_back(built);
    }
}

void ScenarioSelectionManager::Pick(int index) {
    // Picks that arrive after closing are dropped here.
    if (!isOpen || !picked) {
        return;
    }
    // The handler closes the buttons, this one among them.
    auto handler = picked;
    // Runs the copy, because `Close` clears `picked`, which would destroy the function while it is
    // still running.
    handler(index);
}

void ScenarioSelectionManager::Close() {
    for (Ref<Object>& button : buttons) {
        if (Object* object = button.Get()) {
            GetWorld().Destroy(*object);
        }
    }
    buttons.clear();
    picked = nullptr;
    isOpen = false;
    GetObject().SetActive(false);
}

} // namespace zorvan
