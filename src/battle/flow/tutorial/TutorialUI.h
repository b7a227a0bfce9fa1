#pragma once

#include "battle/flow/tutorial/Scenario.h"
#include "core/CompositeDisposable.h"
#include "core/Routine.h"
#include "core/Signal.h"
#include "core/Subject.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"
#include "engine/video/VideoPlayer.h"
#include "framework/JSingletonComponent.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace zorvan {

class HollowMask;

/// The overlay of the tutorial battle. It shows pages (a title, a picture or a clip, and texts the player taps
/// through) and a button over one point of the sea or one part of the HUD that the player must tap; the battle
/// stands still while either is on screen. The steps run its routines to their end. One per tutorial battle: a
/// second copy that wakes while it lives takes itself away. It ends with the battle scene.
class TutorialUI : public J::SingletonComponent<TutorialUI> {
public:
    Ref<Canvas> RootCanvas;
    /// The page layer, whose button goes on to the next text.
    Ref<Canvas> Scenario;
    Ref<Button> ScenarioButton;
    Ref<Label> Title;
    Ref<zorvan::Image> Image;
    Ref<zorvan::Image> RawImage;
    Ref<zorvan::VideoPlayer> VideoPlayer;
    Ref<RectTransform> TextContent;
    Ref<Label> Text;
    Ref<Label> LastText;
    Ref<RectTransform> MaskTransform;
    Ref<Button> MaskButton;
    /// Darkens the screen around the mask button while it waits; optional.
    Ref<HollowMask> Cover;

    Subject<Signal> ClickScenario;
    Subject<Signal> ClickMaskButton;

    /// The page layer on, the battle's pause popup closed, and the battle standing still.
    void Show();
    /// The page layer off, and the battle running again.
    void Hide();
    TutorialUI& SetImage(const std::string& picture);
    TutorialUI& SetVideo(const std::string& clip);
    TutorialUI& SetText(const std::string& text);

    /// One text, then one tap on the page layer. A text after another on screen slides in from the right.
    static Routine ShowText(Ref<TutorialUI> self, std::string text);
    static Routine ShowText(Ref<TutorialUI> self, std::vector<std::string> texts);
    /// The pages in order, then the page layer off. With the pages skipped, only the layer goes off.
    static Routine ShowScenarios(Ref<TutorialUI> self, std::vector<zorvan::Scenario> pages);
    /// The mask button over the screen point of `world` (the battle camera's), `size` in canvas units, until it
    /// is tapped.
    static Routine ShowMaskButton(Ref<TutorialUI> self, glm::vec3 world, glm::vec2 size);
    /// The mask button over the rectangle of a HUD element, until it is tapped.
    static Routine ShowMaskButton(Ref<TutorialUI> self, Ref<RectTransform> target);

    /// The battle manager's flags skip every page.
    static bool SkipScenario();

    /// Takes every page, slide and mask off the screen at once and lets go of the pause it held; for a battle
    /// that ends while the overlay is in use.
    void Clear();

    /// Where the mask button stands: its rectangle's corners as fractions of the screen from the lower left.
    glm::vec4 MaskArea() const { return maskArea; }

    static void Reflect(TypeBuilder<TutorialUI>& type);

protected:
    void SingletonAwake() override;
    void SingletonOnDestroy() override;

private:
    void BeginShowMaskButton();
    static Routine EndShowMaskButton(Ref<TutorialUI> self);
    void SetMaskArea(glm::vec2 low, glm::vec2 high);
    void SetMaskPos(glm::vec3 world, glm::vec2 size);
    void SetMaskPos(RectTransform& target);
    /// Keeps the battle still while a page or the mask is up, whoever else would let it run.
    void HoldPause(bool hold);

    bool holding = false;
    Tween slide;
    glm::vec4 maskArea{0};
    CompositeDisposable watches;
};

} // namespace zorvan
