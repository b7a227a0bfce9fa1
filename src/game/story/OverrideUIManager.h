#pragma once

#include "engine/canvas/ItemTemplate.h"
#include "engine/scenario/ScenarioUIManager.h"
#include "engine/text/TextAlignment.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

namespace Kerzo {
class CommonButton;
}
class Image;
class Label;
class StoryMessageWindow;
class UIAnimationProcessController;
struct SpriteAsset;

/// The story's interface over the chapter: the AUTO/PAUSE, back log and skip buttons, the full-screen screen
/// message over its darkening mask, and the typed caption boxes. Taps advance only while it plays (`Default`);
/// a screen message holds the chapter until it has typed and the player taps (or AUTO lets it go).
class OverrideUIManager : public ScenarioUIManager {
public:
    Ref<StoryMessageWindow> overrideMessageWindow;
    ItemTemplate insertBoxTemplate;
    Ref<Label> screenMessageLabel;
    Ref<UIAnimationProcessController> buttonGroupAnim;
    /// Index 0 while AUTO is off, 1 while it is on.
    std::vector<std::shared_ptr<const SpriteAsset>> autoButtonSprites;
    Ref<Kerzo::CommonButton> autoButton;
    Ref<Image> screenMessageMask;

    bool _isScreenMessageEnd = false;
    /// The chapter may leave the screen message it stands on.
    bool canPlayNext = false;
    bool isShowingScreenMessage = false;

    void Open() override;
    void Close() override;
    void ChangeStatus(ScenarioUIStatus newStatus) override;
    void OnInput() override;

    void OnClickAuto();
    void OnClickLog();
    void OnClickSkip();
    void Skip();
    void SetMask(float alpha);
    void ShowInsertBox(const std::string& text, float posX, float posY, float width, float height);
    void ShowScreenMessage(const std::string& message, glm::vec2 size, TextAlignment alignment, bool isAppend,
                           int fontSize);
    void HideScreenMessage();
    void HideMessageFrame();

    static void Reflect(TypeBuilder<OverrideUIManager>& type);

protected:
    void Start() override;

private:
    /// Pauses the chapter and lets it go on after `seconds`.
    void PauseFor(float seconds);
    void SetAutoButton(bool on);
};

} // namespace zorvan
