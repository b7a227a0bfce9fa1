#pragma once

#include "game/story/TutorialScript.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// Darkens all but a rectangle, optionally points at it and says a line, and waits for a click (on the hole only,
/// with `useTouchArea`) or a long press. When the object it names is on the screen, the hole, the touch area and the
/// arrow follow that object's rectangle, so that they land right at any aspect ratio; `maskParam` is the fallback.
class TutorialWithHollowMask : public TutorialScript {
public:
    std::string description;
    /// Left, right, top, bottom of the hole, from 0 to 1.
    glm::vec4 maskParam{0, 1, 1, 0};
    /// The object the hole is over: the name of the screen's root object and the path below it.
    std::string target;
    glm::vec2 arrowPos{0};
    bool skipArrow = false;
    bool useTouchArea = false;
    bool longPress = false;
    bool HideSerifFrame = false;
    /// The words stand in a bubble as wide as the hole, just under it (or over it, where the screen's foot leaves no
    /// room), so that they cover nothing beside the hole that they speak of.
    bool serifUnderHole = false;
    /// The height of that bubble, and how much of it its words leave free: room for two lines.
    static constexpr float UnderHoleHeight = 160;
    static constexpr float UnderHoleTextInset = 48;
    /// Seconds before the hole opens and the arrow shows; clicks wait for it.
    float delay = 0;
    bool isDelaying = false;
    int phase = 0;
    /// The hole in use: the target's rectangle when it was found, else `maskParam`.
    glm::vec4 hole{0, 1, 1, 0};
    /// The hole is open and follows its target while the target moves (a panel sliding in).
    bool following = false;

    void Excute() override;
    void OnClick(int id) override;
    void OnLongPress() override;
    void OnFinish() override;

    static void Reflect(TypeBuilder<TutorialWithHollowMask>& type);

    /// The rectangle of the object `target` names, as left, right, top, bottom in 0..1 of its canvas; none when it
    /// is not on the screen.
    std::optional<glm::vec4> FindTarget() const;
    /// Where the arrow's tip goes, on the reference canvas, for the hole `shown` (left, right, top, bottom).
    glm::vec2 ArrowOn(glm::vec4 shown) const;

protected:
    void LateUpdate() override;

private:
    void SetHole();
    void HideArrow();
    void PlaceTouchArea();
    void PlaceBubble();
    /// Places the narrow bubble of `serifUnderHole`; false where neither under nor over the hole has room for it.
    bool PlaceBubbleUnderHole(RectTransform& rect, glm::vec2 screen);
};

/// Lines said in turn by the player and the secretary, one per click.
class TutorialConversation : public TutorialScript {
public:
    enum class eActor : int32_t { Player = 0, Tessaly = 1 };
    struct TutorialConversationContent {
        eActor actor = eActor::Player;
        std::string content;
        static void Reflect(TypeBuilder<TutorialConversationContent>& type);
    };

    std::vector<TutorialConversationContent> contents;
    bool isGreyMask = true;
    eActor currentActor = eActor::Player;
    size_t index = 0;

    void Excute() override;
    void OnClick(int id) override;
    void OnFinish() override { Finish(); }

    static void Reflect(TypeBuilder<TutorialConversation>& type);

private:
    void Play(size_t line);
    Ref<UITweenSequence> BubbleOf(eActor actor) const;
    /// The secretary's bubble at its place, or above the hole of the step that follows when it would hide it.
    void PlaceSecretaryBubble();
};

/// Waits for a drag on the secretary icon in the direction the guidance allows.
class TutorialZazudavFlickScript : public TutorialScript {
public:
    std::string content;

    void Excute() override;
    void OnClick(int id) override {}
    void OnFlick() override { OnFinish(); }
    void OnFinish() override { Finish(); }

    static void Reflect(TypeBuilder<TutorialZazudavFlickScript>& type);
};

/// A question with two answers; the second also moves the first-play tutorial to its second phase.
class TutorialPopup : public TutorialScript {
public:
    std::string content;
    std::string warning;

    void Excute() override;
    void OnClick(int id) override {}
    void OnFinish() override { Finish(); }

    static void Reflect(TypeBuilder<TutorialPopup>& type);

private:
    void Answer(bool advance);
};

/// Asks the player's name, sends it and ends the first-play tutorial's naming phase.
class TutorialNamePopup : public TutorialScript {
public:
    std::string title;
    std::string warning;

    void Excute() override;
    void OnClick(int id) override {}
    void OnFinish() override { Finish(); }

    static void Reflect(TypeBuilder<TutorialNamePopup>& type);

private:
    void Submit();
};

/// What the guidance asks of the rest of the game: closing the secretary's panel and the current screen's phase-2
/// guidance. Filled by whoever owns them; unset, closing is immediate.
struct TutorialHooks {
    static inline std::function<void(std::function<void()> onClosed)> closeSecretaryPanel;
};

} // namespace zorvan
