/*
 * Runs the guidance steps one at a time: Excute sets up the shared mask, bubbles, arrow or popup,
 * player input moves the step on, and Finish hands control back through onFinish. The hole step
 * works from one rectangle in 0..1 units, and the touch area, arrow and bubble are all placed from
 * it, so it must be set before they are. Steps share the same bubbles and labels, so a step that
 * shows a line plays its bubble out before it finishes or shows the next line. Callbacks that
 * arrive late hold a Ref to their step and test it before use. The two popup steps also store the
 * tutorial phase, which outlives the guidance.
 */
#include "game/story/TutorialSteps.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/rpc/ErrorPresenter.h"
#include "framework/rpc/RpcManager.h"
#include "game/story/TutorialFlickTarget.h"
#include "game/story/TutorialPhaseScreen.h"
#include "game/story/TutorialPlayer.h"
#include "game/story/TutorialPopupComponent.h"
#include "game/story/TutorialZazudavGesture.h"
#include "protocol/player/profile.grpc.pb.h"
#include "shell/SceneBase.h"
#include "shell/SceneManager.h"
#include "shell/ScreenBase.h"
#include "ui/HollowMask.h"
#include "ui/animation/UITweenSequence.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace zorvan {

namespace {

Scheduler::Duration Seconds(float seconds) {
    return std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<float>(seconds));
}

/// Opens the cover's rectangle at the given edges, each from 0 to 1.
void OpenHole(HollowMask& cover, float left, float right, float top, float bottom) {
    // The order is left, right, top, bottom, with y growing upward, so top is the larger of the
    // last two: 0.381 and 0 leave the lower 38.1% of the height open. SetValue follows once all
    // four edges are in place.
    cover.left = left;
    cover.right = right;
    cover.top = top;
    cover.bottom = bottom;
    cover.SetValue();
}

void SetLabel(const Ref<Label>& label, const std::string& text) {
    if (Label* target = label.Get()) {
        target->SetText(text);
    }
}

// Once the hook is set, it takes over the duty of calling `onClosed`; whatever waits on the panel
// goes no further until it does. With no hook the callback runs before this function returns, so
// callers must cope with both timings.
void CloseSecretaryPanel(std::function<void()> onClosed) {
    if (TutorialHooks::closeSecretaryPanel) {
        TutorialHooks::closeSecretaryPanel(std::move(onClosed));
    } else if (onClosed) {
        onClosed();
    }
}

// Does nothing when the manager or its tutorial data is absent, so the phase is then not stored
// and the caller is not told.
void SaveTutorialPhase(eTutorialPhase phase) {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (persistent && persistent->tutorialPersistentData) {
        persistent->tutorialPersistentData->currentPhase = phase;
        persistent->tutorialPersistentData->Save();
    }
}

} // namespace

// Only the authored settings are registered. The run-time state (`hole`, `following`,
// `isDelaying`, `phase`) stays out and is worked out again on each run.
void TutorialWithHollowMask::Reflect(TypeBuilder<TutorialWithHollowMask>& type) {
    type.Field("description", &TutorialWithHollowMask::description)
        .Field("maskParam", &TutorialWithHollowMask::maskParam)
        .Field("arrowPos", &TutorialWithHollowMask::arrowPos)
        .Field("skipArrow", &TutorialWithHollowMask::skipArrow)
        .Field("useTouchArea", &TutorialWithHollowMask::useTouchArea)
        .Field("longPress", &TutorialWithHollowMask::longPress)
        .Field("HideSerifFrame", &TutorialWithHollowMask::HideSerifFrame)
        .Field("serifUnderHole", &TutorialWithHollowMask::serifUnderHole)
        .Field("delay", &TutorialWithHollowMask::delay)
        .Field("target", &TutorialWithHollowMask::target);
}

// Splits `target` at its first slash: "Menu/Bar/Button" looks for "Bar/Button" below an object
// named "Menu". A target without a slash, an empty one included, gives none, and callers then fall
// back to `maskParam`.
std::optional<glm::vec4> TutorialWithHollowMask::FindTarget() const {
    size_t slash = target.find('/');
    if (slash == std::string::npos) {
        return std::nullopt;
    }
    std::string_view rootName = std::string_view(target).substr(0, slash);
    std::string_view path = std::string_view(target).substr(slash + 1);
    // The screen the guidance stands on first, then any screen that shows.
    Object* found = nullptr;
    // An object found under an ancestor ends the search even if it is inactive. The check after
    // the search then gives none, and no other screen is tried. Among the roots, by contrast, only
    // an active object is accepted.
    for (Object* node = GetObject().Parent(); node && !found; node = node->Parent()) {
        if (node->name == rootName) {
            found = node->Find(path);
        }
    }
    if (!found) {
        GetWorld().ForEachRoot([&](Object& root) {
            Object* screen = root.name == rootName ? &root : root.FindDescendant(rootName, false);
            if (Object* object = !found && screen ? screen->Find(path) : nullptr;
                object && object->ActiveInHierarchy()) {
                found = object;
            }
        });
    }
    RectTransform* rect = found && found->ActiveInHierarchy() ? found->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = found ? found->GetComponentInParent<Canvas>() : nullptr;
    // Climbs to the outermost canvas, so that the fractions are shares of the whole screen's
    // canvas and not of a nested one that may cover just a part of it.
    while (canvas && canvas->GetObject().Parent()) {
        Canvas* outer = canvas->GetObject().Parent()->GetComponentInParent<Canvas>();
        if (!outer) {
            break;
        }
        canvas = outer;
    }
    if (!rect || !canvas || canvas->Size().x <= 0 || canvas->Size().y <= 0) {
        return std::nullopt;
    }
    glm::vec3 corners[4];
    rect->WorldCorners(corners);
    const Transform& space = canvas->GetObject().transform;
    glm::vec2 size = canvas->Size();
    // Local points count from the canvas's centre, hence the added half: on a canvas 1000 wide, x
    // = -250 gives -0.25 + 0.5 = 0.25. Corners 0 and 2 are opposite ones, which is enough for an
    // upright rectangle.
    glm::vec2 low = glm::vec2(space.InverseTransformPoint(corners[0])) / size + 0.5f;
    glm::vec2 high = glm::vec2(space.InverseTransformPoint(corners[2])) / size + 0.5f;
    low = glm::clamp(glm::min(low, high), glm::vec2(0), glm::vec2(1));
    high = glm::clamp(glm::max(low, high), glm::vec2(0), glm::vec2(1));
    // Clamping squeezes a rectangle that lies wholly off the canvas to zero width or height. It
    // then counts as not found, so a panel that has yet to slide in does not give an empty hole.
    if (high.x - low.x <= 0 || high.y - low.y <= 0) {
        return std::nullopt;
    }
    return glm::vec4(low.x, high.x, high.y, low.y);
}

// Opens the hole and moves everything that depends on it. `hole` is refreshed first because
// PlaceTouchArea and PlaceBubble both read it. Following starts only here, so LateUpdate cannot
// open the hole while a delay is still running.
void TutorialWithHollowMask::SetHole() {
    hole = FindTarget().value_or(maskParam);
    if (HollowMask* cover = mask.Get()) {
        OpenHole(*cover, hole.x, hole.y, hole.z, hole.w);
    }
    PlaceTouchArea();
    // The words keep off the hole wherever it has gone (a menu's button sliding in, a screen of another shape).
    if (!description.empty()) {
        PlaceBubble();
    }
    following = !target.empty();
}

void TutorialWithHollowMask::LateUpdate() {
    if (!following) {
        return;
    }
    std::optional<glm::vec4> found = FindTarget();
    // A target that can no longer be found leaves the hole where it was last seen. The tolerance
    // keeps rounding noise from laying everything out again each frame: 1e-4 is 0.1 units on a
    // canvas 1000 wide.
    if (found && glm::any(glm::greaterThan(glm::abs(*found - hole), glm::vec4(1e-4f)))) {
        SetHole();
    }
}

void TutorialWithHollowMask::PlaceTouchArea() {
    TutorialPlayer* owner = player.Get();
    RectTransform* area = owner ? owner->touchArea.Get() : nullptr;
    if (!area) {
        return;
    }
    // On the reference canvas, stretched over the area's parent.
    glm::vec2 reference(TutorialPlayer::ReferenceWidth, TutorialPlayer::ReferenceHeight);
    RectTransform* parent =
        area->GetObject().Parent() ? area->GetObject().Parent()->GetComponent<RectTransform>() : nullptr;
    // The area's parent may differ in size from the reference canvas, so positions are worked out
    // in reference units and then scaled. A parent twice as wide as the reference doubles x and
    // the width. Without a measured parent the scale is 1.
    glm::vec2 scale = parent && parent->Size().x > 0 ? parent->Size() / reference : glm::vec2(1);
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({0, 0});
    area->SetPivot({0, 0});
    // Anchors and pivot are at the lower left, so the position is the hole's left and bottom edge,
    // and the size is right minus left and top minus bottom.
    area->SetAnchoredPosition(glm::vec2(hole.x * reference.x, hole.w * reference.y) * scale);
    area->SetSizeDelta(glm::vec2((hole.y - hole.x) * reference.x, (hole.z - hole.w) * reference.y) * scale);
    if (Object* arrow = owner->arrow.Get()) {
        if (RectTransform* rect = arrow->GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition(ArrowOn(hole) * scale);
        }
    }
}

// `maskParam` is the rectangle that `arrowPos` was authored against, so the tip is carried over
// from it to `shown`. When `shown` equals `maskParam`, the tip comes back unchanged.
glm::vec2 TutorialWithHollowMask::ArrowOn(glm::vec4 shown) const {
    // Along each axis the tip keeps its place against the table's rectangle: as far past the same edge when it
    // lies outside, at the same share of the way across when it lies within. A tip on an edge stays on it.
    auto along = [](float at, float low, float high, float newLow, float newHigh) {
        if (at <= low) {
            return newLow + (at - low);
        }
        if (at >= high) {
            return newHigh + (at - high);
        }
        // With an old span of 100 to 300 and a new one of 400 to 800, a tip at 150 is a quarter of
        // the way across and lands at 500, while one at 80 stays 20 short of the edge, at 380. The
        // division cannot be by zero: a tip strictly between the edges means that they differ.
        return newLow + (at - low) / (high - low) * (newHigh - newLow);
    };
    const float width = TutorialPlayer::ReferenceWidth, height = TutorialPlayer::ReferenceHeight;
    return {along(arrowPos.x, maskParam.x * width, maskParam.y * width, shown.x * width, shown.y * width),
            along(arrowPos.y, maskParam.w * height, maskParam.z * height, shown.w * height, shown.z * height)};
}

void TutorialWithHollowMask::PlaceBubble() {
    // The bubble stands at the top of the screen, or at its foot when the hole is high, unless the other end covers
    // less of the hole and the arrow over it. Where it still lies over them, it slides sideways off them when the
    // screen's margins leave room for that, or else nearer its end of the screen when that clears them.
    RectTransform* rect =
        playerSerifAnimation ? playerSerifAnimation->GetObject().GetComponent<RectTransform>() : nullptr;
    if (!rect) {
        return;
    }
    TutorialPlayer* owner = player.Get();
    RectTransform* words = nullptr;
    if (owner && owner->playSerifLabel) {
        words = &owner->playSerifLabel->GetObject().GetOrAddComponent<RectTransform>();
    }
    // The bubble is shared by the template's steps: each stands in the size the template gives it unless it says
    // otherwise.
    if (owner && owner->playerSerifSize.x > 0) {
        // Undoes the narrow size an earlier `serifUnderHole` step may have left. It must come
        // before the measurements below, which read the bubble's size.
        rect->SetSizeDelta(owner->playerSerifSize);
        if (words) {
            words->SetSizeDelta(owner->playerSerifTextSize);
        }
    }
    RectTransform* parentRect =
        rect->GetObject().Parent() ? rect->GetObject().Parent()->GetComponent<RectTransform>() : nullptr;
    if (serifUnderHole && parentRect && parentRect->Size().x > 0 && owner && words) {
        glm::vec2 size{(hole.y - hole.x) * parentRect->Size().x, UnderHoleHeight};
        rect->SetSizeDelta(size);
        // The words keep the side padding of the template: for a bubble 800 wide with text 700
        // wide, a hole 600 wide gives words 600 - 100 = 500 wide and 160 - 48 = 112 high.
        words->SetSizeDelta(
            {size.x - (owner->playerSerifSize.x - owner->playerSerifTextSize.x), UnderHoleHeight - UnderHoleTextInset});
        if (PlaceBubbleUnderHole(*rect, parentRect->Size())) {
            return;
        }
        // Neither side of the hole had room, so the template's sizes come back before the ordinary
        // placement measures the bubble.
        rect->SetSizeDelta(owner->playerSerifSize);
        words->SetSizeDelta(owner->playerSerifTextSize);
    }
    // `low` means that the bubble stands at the foot of the screen. The hole's middle decides:
    // edges at 0.7 and 0.5 average 0.6, which is above 0.55, so the bubble goes to the foot.
    bool low = (hole.z + hole.w) * 0.5f > 0.55f;
    // The distance from whichever end is chosen. Without a configured edge it is read back from
    // the bubble itself, where a bubble at the top has a negative y, hence the absolute value.
    float y = owner && owner->playerSerifEdge > 0 ? owner->playerSerifEdge : std::abs(rect->anchoredPosition.y);
    float x = 0;
    RectTransform* parent = parentRect;
    if (parent && parent->Size().x > 0) {
        constexpr float margin = 48, gap = 24;
        glm::vec2 screen = parent->Size();
        glm::vec2 bubble = rect->Size();
        Object* pointer = owner && !skipArrow ? owner->arrow.Get() : nullptr;
        RectTransform* arrow = pointer ? pointer->GetComponent<RectTransform>() : nullptr;
        float bottom = hole.w * screen.y;
        float top = hole.z * screen.y + (arrow ? arrow->Size().y : 0);
        // The height shared by the bubble and the band from the hole's bottom to its top plus the
        // arrow, ignoring their horizontal places. The comparison after it is strict, so a tie
        // keeps the end chosen from the hole's middle.
        auto covered = [&](bool atFoot) {
            float foot = atFoot ? y : screen.y - y - bubble.y;
            return std::max(0.f, std::min(foot + bubble.y, top) - std::max(foot, bottom));
        };
        if (covered(!low) < covered(low)) {
            low = !low;
        }
        if (covered(low) > 0) {
            // `right` and `left` are the shifts that put a centred bubble 24 clear of the hole on
            // that side. On a screen 1000 wide with a bubble of 400 and a hole from 0.2 to 0.3,
            // right is 300 + 24 - 300 = 24 and left is 700 - 200 + 24 = 524. The room is 300 - 48
            // = 252, so the bubble moves 24 to the right.
            float right = hole.y * screen.x + gap - (screen.x - bubble.x) * 0.5f;
            float left = (screen.x + bubble.x) * 0.5f - hole.x * screen.x + gap;
            float room = std::max(0.f, (screen.x - bubble.x) * 0.5f - margin);
            if (right > 0 && left > 0 && std::min(right, left) <= room) {
                x = right <= left ? right : -left;
            } else {
                // No room beside it: the bubble goes nearer its end of the screen, as far as the margin, to clear
                // the hole from there.
                float nearer = low ? bottom - gap - bubble.y : screen.y - top - gap - bubble.y;
                // The move is made only towards the screen's end and never past the margin. When
                // it cannot clear the hole that way, `y` stays and the bubble goes on overlapping
                // it.
                if (nearer >= margin && nearer < y) {
                    y = nearer;
                }
            }
        }
    }
    // Anchor and pivot sit at the chosen end, so `y` is measured inward from there: upward from
    // the foot, downward (negative) from the top.
    rect->SetAnchorMin({0.5f, low ? 0.f : 1.f});
    rect->SetAnchorMax({0.5f, low ? 0.f : 1.f});
    rect->SetPivot({0.5f, low ? 0.f : 1.f});
    rect->SetAnchoredPosition({x, low ? y : -y});
}

// Reads the height from `sizeDelta`, so the caller has to set the narrow size first. On false the
// anchors and position are untouched, and the caller can go on with the ordinary placement.
bool TutorialWithHollowMask::PlaceBubbleUnderHole(RectTransform& rect, glm::vec2 screen) {
    constexpr float margin = 48, gap = 24;
    const glm::vec2 bubble = rect.sizeDelta;
    const float x = (hole.x + hole.y) * 0.5f * screen.x - screen.x * 0.5f;
    // On a screen 1000 high, a hole from 0.2 to 0.4 and a bubble of 160 give 200 - 24 - 160 = 16,
    // which is below the margin of 48. The bubble then goes over the hole at 400 + 24 = 424, and
    // its top at 584 fits under 952.
    float foot = hole.w * screen.y - gap - bubble.y;
    if (foot < margin) {
        foot = hole.z * screen.y + gap;
        if (foot + bubble.y > screen.y - margin) {
            return false;
        }
    }
    rect.SetAnchorMin({0.5f, 0.f});
    rect.SetAnchorMax({0.5f, 0.f});
    rect.SetPivot({0.5f, 0.f});
    rect.SetAnchoredPosition({x, foot});
    return true;
}

void TutorialWithHollowMask::HideArrow() {
    TutorialPlayer* owner = player.Get();
    if (Object* arrow = owner ? owner->arrow.Get() : nullptr) {
        arrow->SetActive(false);
    }
}

// A step can run more than once, so `following` is cleared before anything else can act on it. The
// touch area and the words are placed at once even with a delay; SetHole places them again when it
// opens the hole, as the target may have moved by then.
void TutorialWithHollowMask::Excute() {
    phase = 0;
    following = false;
    OpenMask();
    hole = FindTarget().value_or(maskParam);
    PlaceTouchArea();
    Ref<TutorialWithHollowMask> self(this);
    if (delay > 0) {
        isDelaying = true;
        // Bound to the component's lifetime, and `isDelaying` holds back clicks and long presses
        // until it fires.
        Rx::Timer(Seconds(delay))
            .Subscribe([self](int64_t) {
                if (self) {
                    self->isDelaying = false;
                    self->SetHole();
                }
            })
            .AddTo(Lifetime());
    } else {
        SetHole();
    }
    TutorialPlayer* owner = player.Get();
    if (Object* arrow = owner ? owner->arrow.Get() : nullptr) {
        if (skipArrow) {
            arrow->SetActive(false);
        } else {
            Ref<Object> pointer(arrow);
            auto show = [pointer] {
                if (Object* shown = pointer.Get()) {
                    shown->SetActive(true);
                }
            };
            if (delay != 0) {
                Rx::Timer(Seconds(delay)).Subscribe([show](int64_t) { show(); }).AddTo(Lifetime());
            } else {
                show();
            }
        }
    }
    if (!description.empty()) {
        PlaceBubble();
        SetLabel(playerSerifLabel, description);
        Ref<UITweenSequence> bubble = playerSerifAnimation;
        PlayIn(bubble, [self, bubble] {
            if (self && self->HideSerifFrame) {
                // The bubble is shared: once this step has ended it carries the next step's words.
                Rx::Timer(Seconds(2))
                    .Subscribe([self, bubble](int64_t) {
                        TutorialPlayer* owner = self ? self->player.Get() : nullptr;
                        // Goes on only if this step is still the player's current one and has not
                        // finished, which a set `onFinish` tells.
                        if (owner && owner->currentScript.Get() == self.Get() && self->onFinish) {
                            PlayOut(bubble);
                        }
                    })
                    .AddTo(self->Lifetime());
            }
        });
    }
}

void TutorialWithHollowMask::OnClick(int id) {
    // A long-press step ignores every click, and with `useTouchArea` only id 1 counts. The
    // secretary icon's tap arrives as id 0 and so does not pass such a step.
    if (isDelaying || longPress || (useTouchArea && id != 1)) {
        return;
    }
    HideArrow();
    OnFinish();
}

void TutorialWithHollowMask::OnLongPress() {
    if (!isDelaying && longPress) {
        HideArrow();
        OnFinish();
    }
}

void TutorialWithHollowMask::OnFinish() {
    // Stops following first: the bubble takes time to play out, and LateUpdate would otherwise
    // open the hole again after the mask was closed.
    following = false;
    CloseMask();
    // No words means that no bubble was shown, so there is no animation to wait for. Otherwise the
    // step finishes only after the bubble has gone, which leaves it free for the next step.
    if (description.empty()) {
        Finish();
        return;
    }
    Ref<TutorialWithHollowMask> self(this);
    PlayOut(playerSerifAnimation, [self] {
        if (self) {
            self->Finish();
        }
    });
}

void TutorialConversation::TutorialConversationContent::Reflect(TypeBuilder<TutorialConversationContent>& type) {
    type.Field("actor", &TutorialConversationContent::actor).Field("content", &TutorialConversationContent::content);
}

void TutorialConversation::Reflect(TypeBuilder<TutorialConversation>& type) {
    type.Field("contents", &TutorialConversation::contents).Field("isGreyMask", &TutorialConversation::isGreyMask);
}

Ref<UITweenSequence> TutorialConversation::BubbleOf(eActor actor) const {
    return actor == eActor::Player ? playerSerifAnimation : zazudavSerifAnimation;
}

void TutorialConversation::Excute() {
    index = 0;
    if (isGreyMask) {
        CloseMask();
    } else {
        OpenMask();
    }
    Play(0);
}

// `index` is stored before the end is tested, so after the last line it equals the number of lines
// and OnClick ignores further clicks. Empty `contents` finish at once from Play(0).
void TutorialConversation::Play(size_t line) {
    index = line;
    if (line >= contents.size()) {
        Finish();
        return;
    }
    currentActor = contents[line].actor;
    SetLabel(currentActor == eActor::Player ? playerSerifLabel : zazudavSerifLabel, contents[line].content);
    if (currentActor != eActor::Player) {
        PlaceSecretaryBubble();
    }
    PlayIn(BubbleOf(currentActor));
}

void TutorialConversation::PlaceSecretaryBubble() {
    TutorialPlayer* owner = player.Get();
    UITweenSequence* bubble = zazudavSerifAnimation.Get();
    RectTransform* rect = bubble ? bubble->GetObject().GetComponent<RectTransform>() : nullptr;
    Object* holder = rect ? rect->GetObject().Parent() : nullptr;
    RectTransform* parent = holder ? holder->GetComponent<RectTransform>() : nullptr;
    if (!owner || !rect || !parent || parent->Size().y <= 0) {
        return;
    }
    float x = rect->anchoredPosition.x;
    // Goes back to the usual height first, since an earlier line may have raised the bubble.
    rect->SetAnchoredPosition({x, owner->zazudavSerifFoot});
    // The lines before a step that points usually speak of what it points at, which must show beside them.
    const TutorialWithHollowMask* next = nullptr;
    for (size_t i = 0; i + 1 < owner->scripts.size(); ++i) {
        if (owner->scripts[i].Get() == this) {
            next = dynamic_cast<const TutorialWithHollowMask*>(owner->scripts[i + 1].Get());
            break;
        }
    }
    if (!next) {
        return;
    }
    constexpr float margin = 48, gap = 24;
    // The next step has not run yet, so its `hole` is not current; the rectangle is worked out
    // afresh from its target or `maskParam`.
    glm::vec4 hole = next->FindTarget().value_or(next->maskParam);
    glm::vec2 screen = parent->Size();
    glm::vec2 size = rect->Size();
    RectTransform* arrow = owner->arrow && !next->skipArrow ? owner->arrow->GetComponent<RectTransform>() : nullptr;
    float left = (screen.x - size.x) * 0.5f + x;
    float foot = owner->zazudavSerifFoot;
    float holeTop = hole.z * screen.y + (arrow ? arrow->Size().y : 0);
    // An overlap test on both axes. On a screen 1000 high with no arrow, a bubble 200 high at foot
    // 50 and a hole from 0.1 to 0.3 overlap vertically, as 50 < 300 and 250 > 100. If they also
    // overlap sideways, the bubble rises to 300 + 24 = 324, since its top at 524 stays under 952.
    // Without that room it stays at the foot.
    bool hides = left < hole.y * screen.x && left + size.x > hole.x * screen.x && foot < holeTop &&
                 foot + size.y > hole.w * screen.y;
    if (hides && holeTop + gap + size.y <= screen.y - margin) {
        rect->SetAnchoredPosition({x, holeTop + gap});
    }
}

void TutorialConversation::OnClick(int) {
    if (index >= contents.size()) {
        return;
    }
    Ref<TutorialConversation> self(this);
    // `index` moves only when the bubble has gone, so a second click during the animation works
    // out the same next line and skips none.
    size_t next = index + 1;
    PlayOut(BubbleOf(currentActor), [self, next] {
        if (self) {
            self->Play(next);
        }
    });
}

void TutorialZazudavFlickScript::Reflect(TypeBuilder<TutorialZazudavFlickScript>& type) {
    type.Field("content", &TutorialZazudavFlickScript::content);
}

// Only OnFlick ends this step, and it comes by way of the gesture's drag end, so the gesture must
// be active. The navigator is looked up on each run because the gesture refuses every drag without
// one.
void TutorialZazudavFlickScript::Excute() {
    TutorialPlayer* owner = player.Get();
    if (TutorialZazudavGesture* gesture = owner ? owner->zazudavGesture.Get() : nullptr) {
        gesture->GetObject().SetActive(true);
        gesture->naviScript = TutorialZazudavGesture::FindNavigator(GetWorld());
    }
    if (HollowMask* cover = mask.Get()) {
        OpenHole(*cover, 0.7f, 1, 0.381f, 0);
    }
    SetLabel(playerSerifLabel, content);
    PlayIn(playerSerifAnimation);
}

void TutorialPopup::Reflect(TypeBuilder<TutorialPopup>& type) {
    type.Field("content", &TutorialPopup::content).Field("warning", &TutorialPopup::warning);
}

void TutorialPopup::Excute() {
    OpenMask();
    TutorialPlayer* owner = player.Get();
    TutorialPopupComponent* dialog = owner ? owner->popup.Get() : nullptr;
    // Without a dialog no button could ever answer, so the step finishes at once and the guidance
    // goes on.
    if (!dialog) {
        Finish();
        return;
    }
    SetLabel(dialog->content, content);
    SetLabel(dialog->warning, warning);
    Ref<TutorialPopup> self(this);
    dialog->SetButton(0, [self] {
        if (self) {
            self->Answer(false);
        }
    });
    dialog->SetButton(1, [self] {
        if (self) {
            self->Answer(true);
        }
    });
    dialog->Open();
}

void TutorialPopup::Answer(bool advance) {
    TutorialPlayer* owner = player.Get();
    TutorialPopupComponent* dialog = owner ? owner->popup.Get() : nullptr;
    Ref<TutorialPopup> self(this);
    auto closed = [self, advance] {
        // This callback holds only `advance`, so it still works when the step is gone by the time
        // the panel has closed. The scene and screen are looked up then, not when the button was
        // pressed. A screen that is no TutorialPhaseScreen is skipped, though the phase is saved
        // all the same.
        CloseSecretaryPanel([advance] {
            if (!advance) {
                return;
            }
            SaveTutorialPhase(eTutorialPhase::phase2);
            SceneManager* manager = SceneManager::instance();
            SceneBase* scene = manager ? manager->currentScene->Value().Get() : nullptr;
            ScreenBase* screen = scene ? scene->_currentScreen.Get() : nullptr;
            if (auto* port = dynamic_cast<TutorialPhaseScreen*>(screen)) {
                port->ShowTutorialPhase2();
            }
        });
        if (self) {
            // Finish does not wait for a hook that closes the panel later. With no hook, the phase
            // is already saved when it runs.
            self->Finish();
        }
    };
    if (dialog) {
        dialog->Close(closed);
    } else {
        closed();
    }
}

void TutorialNamePopup::Reflect(TypeBuilder<TutorialNamePopup>& type) {
    type.Field("title", &TutorialNamePopup::title).Field("warning", &TutorialNamePopup::warning);
}

void TutorialNamePopup::Excute() {
    OpenMask();
    TutorialPlayer* owner = player.Get();
    TutorialPopupComponent* dialog = owner ? owner->popup.Get() : nullptr;
    // The cast gives null for a missing popup as well as for one of another kind, so this one test
    // covers both.
    if (!dynamic_cast<TutorialPlayerNamePopupComponent*>(dialog)) {
        // Nothing could ever give the name the step waits for: say so, and let the guidance go on.
        Log::Error("[TutorialPlayer] {} asks for the player's name but has no name popup",
                   owner ? owner->GetObject().name : std::string("A guidance"));
        Finish();
        return;
    }
    SetLabel(dialog->content, title);
    SetLabel(dialog->warning, warning);
    Ref<TutorialNamePopup> self(this);
    dialog->SetButton(0, [self] {
        if (self) {
            self->Submit();
        }
    });
    dialog->Open();
}

void TutorialNamePopup::Submit() {
    TutorialPlayer* owner = player.Get();
    auto* dialog = owner ? dynamic_cast<TutorialPlayerNamePopupComponent*>(owner->popup.Get()) : nullptr;
    InputField* field = dialog ? dialog->input.Get() : nullptr;
    std::string name = field ? field->Text() : std::string();
    // A missing input field counts as an empty name. The popup stays open, so the button can be
    // pressed again. Any text that is not empty goes on to the server.
    if (name.empty()) {
        if (ErrorPresenter* presenter = ErrorPresenter::Current()) {
            presenter->ShowMessageBox("プレイヤー名を入力してください");
        }
        return;
    }
    proto::ChangeNameReq request;
    request.set_newname(name);
    Ref<TutorialNamePopup> self(this);
    Ref<TutorialPlayerNamePopupComponent> popup(dialog);
    RpcManager::Send(RpcManager::Factory(&proto::Profile::Stub::PrepareAsyncChangeUserName, request), true)
        .Subscribe(
            [self, popup, name](const proto::EmptyMessage&) {
                WorkDataManager* work = WorkDataManager::instance();
                // The local name changes only after the server has accepted it. `name` is the copy
                // that was sent, so typing in the field meanwhile does not matter.
                if (work && work->playerWorkData) {
                    work->playerWorkData->name = name;
                }
                auto afterClose = [self] {
                    // Runs even if the step is gone by now; only Finish needs `self`. It comes
                    // before the second call, so the phase does not depend on that call's result.
                    SaveTutorialPhase(eTutorialPhase::phase5);
                    auto finish = [self] {
                        if (self) {
                            self->Finish();
                        }
                    };
                    // The phase is stored already, so the tutorial goes on however the call ends: a failure has
                    // shown its popup, and with the name popup closed nothing else would go on from here.
                    RpcManager::Send(
                        RpcManager::Factory(&proto::Profile::Stub::PrepareAsyncClearTutorial, proto::EmptyMessage()),
                        true)
                        .LastOrNone()
                        .Subscribe([finish](const std::optional<proto::EmptyMessage>&) { finish(); },
                                   [finish](std::exception_ptr) { finish(); });
                };
                if (TutorialPlayerNamePopupComponent* shown = popup.Get()) {
                    shown->Close(afterClose);
                } else {
                    afterClose();
                }
            },
            // The failure was shown and the popup stays open.
            [](std::exception_ptr) {});
}

} // namespace zorvan
