/*
 * Drives the tutorial overlay, which shows pages of pictures, clips and texts, and a mask with a
 * hole that leads the player to one spot. The scripts await the static routines, which put the
 * content up, hold the battle still and resume on a tap that the button listeners push into a
 * stream. `HoldPause` is the gate for the pause, and `holding` remembers whether the overlay wants
 * it. The routines take a `Ref` and test it after waiting, because the overlay can be destroyed
 * under them. `Clear` takes everything down when the battle ends early.
 */
#include "battle/flow/tutorial/TutorialUI.h"

#include "battle/flow/tutorial/TutorialManager.h"
#include "battle/lockstep/LsManager.h"
#include "battle/units/GameManager.h"
#include "battle/view/BattleStage.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/UIManager.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/scene/Object.h"
#include "framework/loader/LoaderServices.h"
#include "ui/HollowMask.h"

#include <algorithm>

namespace zorvan {

void TutorialUI::Reflect(TypeBuilder<TutorialUI>& type) {
    type.Field("RootCanvas", &TutorialUI::RootCanvas)
        .Field("Scenario", &TutorialUI::Scenario, true)
        .Field("ScenarioButton", &TutorialUI::ScenarioButton, true)
        .Field("Title", &TutorialUI::Title, true)
        .Field("Image", &TutorialUI::Image, true)
        .Field("RawImage", &TutorialUI::RawImage)
        .Field("VideoPlayer", &TutorialUI::VideoPlayer)
        .Field("TextContent", &TutorialUI::TextContent, true)
        .Field("Text", &TutorialUI::Text, true)
        .Field("LastText", &TutorialUI::LastText, true)
        .Field("MaskTransform", &TutorialUI::MaskTransform, true)
        .Field("MaskButton", &TutorialUI::MaskButton, true)
        .Field("Cover", &TutorialUI::Cover);
}

void TutorialUI::SingletonAwake() {
    if (Canvas* pages = Scenario.Get()) {
        pages->SetEnabled(false);
    }
    // The qualified name is needed: inside the class, the field `VideoPlayer` hides the type of
    // the same name. The same goes for `Image` and `Scenario`.
    if (zorvan::VideoPlayer* player = VideoPlayer.Get()) {
        player->SetEnabled(false);
        // `SetVideo` only prepares a clip; playback starts here, once the clip is ready.
        player->prepareCompleted.AddListener([](zorvan::VideoPlayer& prepared) { prepared.Play(); });
    }
    Ref<TutorialUI> self(this);
    if (Button* button = ScenarioButton.Get()) {
        // The listener holds a `Ref`, so a click that comes after the overlay has gone does
        // nothing.
        button->onClick.AddListener([self] {
            if (self) {
                self->ClickScenario.OnNext(Signal{});
            }
        });
    }
    if (Button* button = MaskButton.Get()) {
        button->onClick.AddListener([self] {
            if (self) {
                self->ClickMaskButton.OnNext(Signal{});
            }
        });
        button->GetObject().SetActive(false);
    }
    if (HollowMask* cover = Cover.Get()) {
        cover->GetObject().SetActive(false);
    }
}

void TutorialUI::SingletonOnDestroy() {
    // The script waits on these streams: it stops before they end, so that their end is no failure of it.
    if (TutorialManager* manager = TutorialManager::Instance()) {
        manager->StopScript();
    }
    watches.Dispose();
    ClickScenario.OnCompleted();
    ClickMaskButton.OnCompleted();
}

bool TutorialUI::SkipScenario() {
    GameManagerInstance* manager = GameManager::Instance();
    // Without a battle manager nothing is skipped.
    return manager && (static_cast<int32_t>(manager->TutorialFlag) & static_cast<int32_t>(TutorialFlag::SkipScenario));
}

void TutorialUI::HoldPause(bool hold) {
    // Set before the simulation flag changes, because the watcher below reads it. On release it is
    // already false, so the watcher does not pause the battle again.
    holding = hold;
    if (!LsManager::Instance()) {
        return;
    }
    // Subscribed at the first hold only; later holds find the watcher in place and reuse it.
    if (hold && watches.Count() == 0) {
        // The pause popup lets the battle run again when it closes; a page or the mask still on screen keeps it
        // still.
        Ref<TutorialUI> self(this);
        LsManager::IsSimulating()
            .AsObservable()
            .Subscribe([self](bool simulating) {
                // Steps in only when something else sets the battle running while the overlay
                // still holds it. With a popup open or the battle finished, it leaves the flag
                // alone.
                if (simulating && self && self->holding && !UIManager::IsPopupOpened() && !GameManager::IsFinished()) {
                    LsManager::IsSimulating().Set(false);
                }
            })
            .AddTo(watches);
    }
    LsManager::IsSimulating().Set(!hold);
}

void TutorialUI::Show() {
    if (Canvas* pages = Scenario.Get()) {
        pages->SetEnabled(true);
    }
    if (zorvan::VideoPlayer* player = VideoPlayer.Get()) {
        player->SetEnabled(true);
    }
    // An open popup is closed before the hold begins, so the page does not share the screen with
    // it.
    UIManager::ClosePopup();
    HoldPause(true);
}

void TutorialUI::Hide() {
    if (Canvas* pages = Scenario.Get()) {
        pages->SetEnabled(false);
    }
    if (zorvan::VideoPlayer* player = VideoPlayer.Get()) {
        player->SetEnabled(false);
    }
    HoldPause(false);
}

// Shows a still picture and takes any clip off the screen. An empty or unknown name leaves the
// picture area empty, which is how `ShowScenarios` clears it between pages.
TutorialUI& TutorialUI::SetImage(const std::string& picture) {
    AssetCatalog* catalog = J::LoaderServices::Catalog();
    std::shared_ptr<const SpriteAsset> sprite = !picture.empty() && catalog ? catalog->FindSprite(picture) : nullptr;
    if (zorvan::Image* image = Image.Get()) {
        image->sprite = sprite;
        // An image without a picture would draw a plain block: the picture area stays empty instead.
        image->SetEnabled(sprite != nullptr);
    }
    if (zorvan::Image* raw = RawImage.Get()) {
        raw->SetEnabled(false);
    }
    if (zorvan::VideoPlayer* player = VideoPlayer.Get()) {
        player->SetClip(nullptr);
    }
    return *this;
}

// The counterpart of `SetImage`: it removes the still picture and shows the player's output
// instead. A clip that is not found leaves both hidden and takes the old clip off the player.
TutorialUI& TutorialUI::SetVideo(const std::string& clip) {
    if (zorvan::Image* image = Image.Get()) {
        image->sprite = nullptr;
        image->SetEnabled(false);
    }
    BattleViewAssets* assets = BattleViewAssets::Instance();
    std::shared_ptr<const VideoClip> found;
    if (assets) {
        auto entry = assets->Videos.find(clip);
        found = entry != assets->Videos.end() ? entry->second : nullptr;
    }
    if (zorvan::Image* raw = RawImage.Get()) {
        raw->SetEnabled(found != nullptr);
    }
    if (zorvan::VideoPlayer* player = VideoPlayer.Get()) {
        player->SetClip(found);
        // The picture area shows the player's texture, which still holds the last picture of the clip before.
        if (player->targetTexture) {
            // Cleared before `Prepare`, so the area is blank, not stale, until the new clip
            // delivers its first picture.
            player->targetTexture->Clear();
        }
        if (found) {
            player->Prepare();
        }
    }
    return *this;
}

TutorialUI& TutorialUI::SetText(const std::string& text) {
    if (Label* label = Text.Get()) {
        label->SetText(text);
    }
    return *this;
}

// Shows one text and resumes on the tap that follows it. The first text appears in place and opens
// the overlay, which pauses the battle; while the overlay is open, later texts slide in.
Routine TutorialUI::ShowText(Ref<TutorialUI> self, std::string text) {
    if (!self) {
        co_return;
    }
    Canvas* pages = self->Scenario.Get();
    RectTransform* content = self->TextContent.Get();
    if (pages && pages->Enabled() && content) {
        // The new text comes in from the right while the one before leaves with it to the left.
        if (Label* last = self->LastText.Get()) {
            // Must come before `SetText`, which overwrites the text that is to slide out.
            last->SetText(self->Text ? self->Text->text : std::string());
        }
        self->SetText(text);
        float y = content->anchoredPosition.y;
        // With a content width of 800, the text starts at x 800 and reaches 0 in half a second; y
        // stays as it was.
        content->SetAnchoredPosition({content->Size().x, y});
        self->slide = Tweens::MoveAnchored(*content, {0, y}, 0.5f);
        self->slide.SetOwner(*self);
        co_await self->slide.Completion();
        if (!self) {
            co_return;
        }
    } else {
        self->SetText(text);
        self->Show();
    }
    // Awaited only after the slide has ended, so the tap that turns the page belongs to a text at
    // rest.
    co_await self->ClickScenario.AsObservable();
}

// An empty list returns at once, without waiting for a tap. The overlay is tested inside each
// single call, so the loop runs out quietly when it has gone.
Routine TutorialUI::ShowText(Ref<TutorialUI> self, std::vector<std::string> texts) {
    for (std::string& text : texts) {
        co_await ShowText(self, std::move(text));
    }
}

Routine TutorialUI::ShowScenarios(Ref<TutorialUI> self, std::vector<zorvan::Scenario> pages) {
    if (!self) {
        co_return;
    }
    if (SkipScenario()) {
        // Skipping still goes through `Hide`, so the battle runs on as it would after the last
        // page.
        self->Hide();
        co_return;
    }
    for (zorvan::Scenario& page : pages) {
        // The picture wins when a page names both; with neither, the area stays as the last
        // clearing left it.
        if (!page.Image.empty()) {
            self->SetImage(page.Image);
        } else if (!page.Video.empty()) {
            self->SetVideo(page.Video);
        }
        co_await ShowText(self, std::move(page.Texts));
        if (!self) {
            co_return;
        }
        // Clears picture and clip after the last tap, so the next page starts from an empty area
        // even if it brings none.
        self->SetImage({});
    }
    // The overlay stays open from the first page to the last. Hiding it between pages would let
    // the battle run for a moment and make the next text appear without its slide.
    self->Hide();
}

// Takes the pages down without `Hide`, which would set the battle running; here it must stand
// still behind the mask.
void TutorialUI::BeginShowMaskButton() {
    if (Canvas* pages = Scenario.Get()) {
        pages->SetEnabled(false);
    }
    if (zorvan::VideoPlayer* player = VideoPlayer.Get()) {
        player->SetEnabled(false);
    }
    HoldPause(true);
}

// The second half of both `ShowMaskButton` overloads, run once the area is set. It shows the
// button and its cover, waits for the tap, removes both and lets the battle go on.
Routine TutorialUI::EndShowMaskButton(Ref<TutorialUI> self) {
    if (!self || !self->MaskButton) {
        co_return;
    }
    self->MaskButton->GetObject().SetActive(true);
    if (HollowMask* cover = self->Cover.Get()) {
        cover->GetObject().SetActive(true);
        // `maskArea` is stored as low x, low y, high x, high y, while the hole is given low x,
        // high x, high y, low y. The order here must follow both.
        cover->SetHole(self->maskArea.x, self->maskArea.z, self->maskArea.w, self->maskArea.y);
    }
    co_await self->ClickMaskButton.AsObservable();
    if (!self) {
        co_return;
    }
    if (HollowMask* cover = self->Cover.Get()) {
        cover->GetObject().SetActive(false);
    }
    if (Button* button = self->MaskButton.Get()) {
        button->GetObject().SetActive(false);
    }
    self->HoldPause(false);
}

Routine TutorialUI::ShowMaskButton(Ref<TutorialUI> self, glm::vec3 world, glm::vec2 size) {
    if (!self) {
        co_return;
    }
    self->BeginShowMaskButton();
    self->SetMaskPos(world, size);
    co_await EndShowMaskButton(self);
}

Routine TutorialUI::ShowMaskButton(Ref<TutorialUI> self, Ref<RectTransform> target) {
    if (!self) {
        co_return;
    }
    self->BeginShowMaskButton();
    // Without a target the mask keeps the area set before, and the tap is still awaited.
    if (RectTransform* rect = target.Get()) {
        self->SetMaskPos(*rect);
    }
    co_await EndShowMaskButton(self);
}

// Takes the corners as fractions of the screen, with y counted upwards. Used as anchors with no
// offset and no extra size, they make the mask fill exactly that part of its parent, whatever the
// resolution.
void TutorialUI::SetMaskArea(glm::vec2 low, glm::vec2 high) {
    maskArea = {low.x, low.y, high.x, high.y};
    if (RectTransform* mask = MaskTransform.Get()) {
        mask->SetAnchorMin(low);
        mask->SetAnchorMax(high);
        mask->SetAnchoredPosition({0, 0});
        mask->SetSizeDelta({0, 0});
    }
}

void TutorialUI::SetMaskPos(glm::vec3 world, glm::vec2 size) {
    BattleStage* stage = BattleStage::Instance();
    Canvas* canvas = RootCanvas ? RootCanvas.Get() : Canvas::Of(GetObject());
    // Without a stage, a camera or a canvas the position cannot be worked out, and the former area
    // stays.
    if (!stage || !stage->MainCamera || !canvas) {
        return;
    }
    glm::ivec2 screen = canvas->ScreenSize();
    glm::vec2 pixel = stage->MainCamera->WorldToScreen(world, screen);
    // Screen pixels count y downwards and anchors upwards, hence the flip. On a 1000 by 500
    // screen, pixel (250, 100) becomes (0.25, 0.8).
    glm::vec2 centre{pixel.x / static_cast<float>(screen.x), 1 - pixel.y / static_cast<float>(screen.y)};
    // `size` is in canvas units: 200 by 250 on a 2000 by 1000 canvas gives halves of 0.05 and
    // 0.125. Around the centre (0.25, 0.8) the area then runs from (0.2, 0.675) to (0.3, 0.925).
    glm::vec2 half = size / canvas->Size() * 0.5f;
    SetMaskArea(centre - half, centre + half);
}

void TutorialUI::SetMaskPos(RectTransform& target) {
    Canvas* canvas = Canvas::Of(target.GetObject());
    if (!canvas) {
        return;
    }
    glm::vec3 corners[4];
    target.WorldCorners(corners);
    glm::vec2 screen(canvas->ScreenSize());
    // Starting from reversed extremes, the first corner replaces both values.
    glm::vec2 low(1e9f), high(-1e9f);
    for (const glm::vec3& corner : corners) {
        glm::vec2 pixel = canvas->CanvasToScreen(glm::vec2(corner));
        glm::vec2 fraction{pixel.x / screen.x, 1 - pixel.y / screen.y};
        // Minimum and maximum are needed because the flip of y swaps top and bottom. Pixels from
        // (100, 50) to (300, 150) on a 1000 by 500 screen give (0.1, 0.7) to (0.3, 0.9).
        low = glm::min(low, fraction);
        high = glm::max(high, fraction);
    }
    SetMaskArea(low, high);
}

void TutorialUI::Clear() {
    slide.Kill();
    // Remembered before the reset, so that the battle is set running below only if the overlay was
    // what held it. The watcher must be gone by then as well, or it could act on the change.
    const bool held = holding;
    holding = false;
    watches.Dispose();
    // Nothing of the overlay holds the battle any longer.
    if (held && LsManager::Instance()) {
        LsManager::IsSimulating().Set(true);
    }
    if (Canvas* pages = Scenario.Get()) {
        pages->SetEnabled(false);
    }
    if (zorvan::VideoPlayer* player = VideoPlayer.Get()) {
        player->SetClip(nullptr);
        player->SetEnabled(false);
    }
    if (HollowMask* cover = Cover.Get()) {
        cover->GetObject().SetActive(false);
    }
    if (Button* button = MaskButton.Get()) {
        button->GetObject().SetActive(false);
    }
}

} // namespace zorvan
