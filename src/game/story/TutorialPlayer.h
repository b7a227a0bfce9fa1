#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"

#include <functional>
#include <vector>

namespace zorvan {

class HollowMask;
struct TemplateAsset;
class TutorialPopupComponent;
class TutorialScript;
class TutorialZazudavGesture;
class UITweenSequence;

/// Plays one guidance template: its steps one after another over a darkening mask with one hole, with an arrow,
/// the player's and the secretary's bubbles and an optional popup. Screens `Init` it once, set `onFinish` and call
/// `PlayList` when the guidance is due.
class TutorialPlayer : public Component {
public:
    Ref<HollowMask> mask;
    Ref<Object> arrow;
    Ref<UITweenSequence> playerSerifAnimation;
    Ref<UITweenSequence> zazudavSerifAnimation;
    Ref<Label> playSerifLabel;
    Ref<Label> zazudavSerifLabel;
    Ref<TutorialZazudavGesture> zazudavGesture;
    Ref<TutorialPopupComponent> popup;
    /// The steps in order; the step components of the children when none are listed.
    std::vector<Ref<TutorialScript>> scripts;
    /// Clickable, placed over the hole; it passes id 1.
    Ref<RectTransform> touchArea;
    Ref<TutorialScript> currentScript;
    bool isPlaying = true;
    std::function<void()> onFinish;
    /// How far the player's bubble stands from its end of the screen as the template has it; a step that points
    /// moves it nearer only while it would hide the hole.
    float playerSerifEdge = 0;
    /// Where the secretary's bubble stands above the screen's foot as the template has it; a conversation moves it
    /// up only while it would hide what the next step points at.
    float zazudavSerifFoot = 0;
    /// The player's bubble and its words as the template sizes them; a step whose words stand under its hole
    /// narrows both only while it shows.
    glm::vec2 playerSerifSize{0};
    glm::vec2 playerSerifTextSize{0};

    /// The width and height of the reference canvas that hole rectangles are measured on.
    static constexpr float ReferenceWidth = 1920;
    static constexpr float ReferenceHeight = 1440;

    /// Builds a guidance template below `parent` and readies its player (`Init`); null when the template holds none.
    static TutorialPlayer* Build(const TemplateAsset& asset, Object& parent);

    void Init();
    void PlayList();
    void Play(size_t index);
    void OnFinish();
    void OnClick(int id);
    void OnLongPress();
    void OnFlick();

    static void Reflect(TypeBuilder<TutorialPlayer>& type);
};

} // namespace zorvan
