/*
 * Fills and drives a page of sample widgets: a long ship list, a supply grid, typed text, looping
 * tweens, a video clip and sound controls. Setup must come before Start, which uses the renderer
 * and clip path it stores. The roster works in two layers: ships holds the full list, and shown
 * holds indexes into it for the current tab. The selection is an index into ships, not a row
 * number. The list callbacks read these when a row is drawn, so a change to them has to be
 * followed by Refresh or ResetItems.
 */
#include "Gallery.h"

#include "VideoPicture.h"
#include "core/Log.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/GridView.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ListView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/input/InputField.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/text/Typewriter.h"
#include "engine/video/VideoPlayer.h"

#include <fmt/format.h>

#include <filesystem>

namespace zorvan {
namespace {

const char* const kReport = "<color=#00FFFF>第一艦隊</color>、南方海域へ出撃せよ。<br>"
                            "燃料 <color=#FFE696>1,200</color>　弾薬 <color=#FFE696>860</color><br>"
                            "<color=#D7FFD2>旗艦の士気は最高です。</color><br>"
                            "発信：提督 <color=#00FFFF><3 Kaede<b</color>";

// One colour per rarity. FillRoster keeps its indexes within range with % 5, so that number has to
// change along with the length of this table.
const Color kRarity[] = {Color::Hex(0xE8F0F6FF), Color::Hex(0x7EE08CFF), Color::Hex(0x5FA8FFFF), Color::Hex(0xB98CFFFF),
                         Color::Hex(0xFFD25AFF)};

// Puts a comma wherever the number of digits left is a multiple of three: in 12345 that is before
// the 3, giving 12,345. Meant for values of zero or more, since a minus sign would count as a
// digit.
std::string Grouped(int value) {
    std::string digits = std::to_string(value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

// Returns null both for a missing object and for one without a label, so callers can skip a part
// that the row does not have.
Label* LabelAt(Object& root, const char* path) {
    Object* found = root.Find(path);
    return found ? found->GetComponent<Label>() : nullptr;
}

} // namespace

void Gallery::Reflect(TypeBuilder<Gallery>& type) {
    type.Field("roster", &Gallery::roster)
        .Field("rosterCount", &Gallery::rosterCount)
        .Field("rosterEmpty", &Gallery::rosterEmpty)
        .Field("rosterToggleLabel", &Gallery::rosterToggleLabel)
        .Field("supplies", &Gallery::supplies)
        .Field("report", &Gallery::report)
        .Field("tabs", &Gallery::tabs)
        .Field("nameField", &Gallery::nameField)
        .Field("volume", &Gallery::volume)
        .Field("volumeValue", &Gallery::volumeValue)
        .Field("fuel", &Gallery::fuel)
        .Field("gauge", &Gallery::gauge)
        .Field("sonar", &Gallery::sonar)
        .Field("clip", &Gallery::clip)
        .Field("clipStatus", &Gallery::clipStatus)
        .Field("status", &Gallery::status)
        .Method("OnClickSortie", &Gallery::OnClickSortie)
        .Method("OnClickFleet", &Gallery::OnClickFleet)
        .Method("OnTab", &Gallery::OnTab)
        .Method("OnCheck", &Gallery::OnCheck)
        .Method("OnVolumeChanged", &Gallery::OnVolumeChanged)
        .Method("OnClickSkip", &Gallery::OnClickSkip)
        .Method("OnClickReplay", &Gallery::OnClickReplay)
        .Method("OnClickEmpty", &Gallery::OnClickEmpty)
        .Method("OnNameEdited", &Gallery::OnNameEdited);
}

// Keeps a plain pointer to the renderer, which therefore has to outlive the page.
void Gallery::Setup(Renderer& target, const std::string& clipFile) {
    renderer = &target;
    videoFile = clipFile;
}

void Gallery::Start() {
    sound = &GetObject().AddComponent<SoundSource>();
    sound->SetCueSheet("CommonSE");
    FillRoster();
    if (Typewriter* typing = report.Get()) {
        typing->Play(kReport);
    }
    // Called once by hand so that the label and the master volume match the slider before anyone
    // moves it.
    OnVolumeChanged();
    StartTweens();
    StartClip();
}

void Gallery::Play(const char* cue) {
    // Stays silent before Start has added the sound source, and also when the cue sheet was not
    // registered.
    if (sound && AudioEngine::Instance().FindCueSheet("CommonSE")) {
        sound->Play(std::string_view(cue));
    }
}

void Gallery::Say(const std::string& text) {
    if (Label* line = status.Get()) {
        line->text = text;
    }
}

void Gallery::FillRoster() {
    // Invented names from two halves, a hull type, a level and a rarity, the same on every run.
    static const char* const heads[] = {"白", "朝", "夕", "蒼", "紅", "黒", "翠", "銀", "天", "海",
                                        "雪", "星", "霧", "嵐", "月", "初", "早", "若", "秋", "春"};
    static const char* const tails[] = {"波", "霧", "風", "鷹", "雲", "潮", "凪", "汐", "光", "影", "峰", "鶴"};
    // The destroyer is listed twice, which gives it about a third of the draws.
    static const char* const types[] = {"駆逐艦", "駆逐艦", "軽巡洋艦", "重巡洋艦", "戦艦", "空母"};
    uint32_t seed = 20240611;
    // A linear congruential generator on 32 bits, where the overflow is the intended wrap-around.
    // The low eight bits are dropped because they repeat after short periods.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    ships.clear();
    for (int i = 0; i < 2000; ++i) {
        Ship ship;
        ship.name = std::string(heads[next() % 20]) + tails[next() % 12] + (next() % 7 == 0 ? "改" : "");
        ship.type = types[next() % 6];
        ship.level = 1 + static_cast<int>(next() % 120);
        ship.rarity = static_cast<int>(next() % 5);
        ships.push_back(ship);
    }

    Ref<Gallery> self(this);
    if (ListView* list = roster.Get()) {
        list->onCreateHolder = [self](ListHolder& holder) {
            if (auto* button = holder.root->GetComponent<Button>()) {
                ListHolder* row = &holder;
                // The listener is added when the holder is created, not when it is updated, or a
                // reused row would collect one more with every update. It reads itemIndex at the
                // moment of the click, because by then the holder may show another ship. A
                // negative index means that the row holds no item.
                button->onClick.AddListener([self, row] {
                    Gallery* gallery = self.Get();
                    if (!gallery || row->itemIndex < 0) {
                        return;
                    }
                    // Translating the row into an index into ships lets the selection survive a
                    // change of tab. Refresh then redraws the rows, which also takes the highlight
                    // off the previous one.
                    gallery->selected = gallery->shown[static_cast<size_t>(row->itemIndex)];
                    gallery->roster->Refresh();
                    gallery->Play("ClickOK");
                    const Ship& ship = gallery->ships[static_cast<size_t>(gallery->selected)];
                    gallery->Say(fmt::format("{}（{} Lv.{}）を選びました", ship.name, ship.type, ship.level));
                });
            }
        };
        list->onUpdateHolder = [self](ListHolder& holder) {
            Gallery* gallery = self.Get();
            if (!gallery) {
                return;
            }
            // The number shown belongs to the ship and not to the row: if the first row of a
            // filtered tab is ship index 4, it reads No.0005.
            int index = gallery->shown[static_cast<size_t>(holder.itemIndex)];
            const Ship& ship = gallery->ships[static_cast<size_t>(index)];
            Object& row = *holder.root;
            if (Label* label = LabelAt(row, "No")) {
                label->text = fmt::format("No.{:04}", index + 1);
            }
            if (Label* label = LabelAt(row, "Name")) {
                label->text = ship.name;
            }
            if (Label* label = LabelAt(row, "Type")) {
                label->text = ship.type;
            }
            if (Label* label = LabelAt(row, "Level")) {
                label->text = fmt::format("Lv.{}", ship.level);
            }
            if (Object* strip = row.Find("Rarity")) {
                strip->GetComponent<Image>()->color = kRarity[ship.rarity];
            }
            if (auto* plate = row.GetComponent<Image>()) {
                // Both colours are written every time, because a reused row may still carry the
                // highlight of the ship it showed before.
                plate->color = index == gallery->selected ? Color::Hex(0x7FFFFFFF) : Color{1, 1, 1, 1};
            }
        };
    }
    // Comes after the two callbacks are set, since it resets the list and the rows depend on them.
    ShowRoster();

    static const char* const glyphs[] = {"燃", "弾", "鋼", "ボ", "修", "開", "改", "家"};
    if (GridView* grid = supplies.Get()) {
        grid->onUpdateHolder = [](ListHolder& holder) {
            int i = holder.itemIndex;
            Object& cell = *holder.root;
            // Spreads the colours without a random source: items 0 to 4 get 0, 3, 1, 4, 2, and
            // each further group of five starts one higher, so item 5 gets 1.
            cell.GetComponent<Image>()->color = kRarity[(i * 3 + i / 5) % 5];
            if (Label* label = LabelAt(cell, "Glyph")) {
                label->text = glyphs[i % 8];
            }
            if (Label* label = LabelAt(cell, "Count")) {
                // The first factor lies between 1 and 90, and every third item is multiplied by
                // 100: item 3 gives 22 × 100, shown as 2,200, while item 4 gives 59.
                label->text = fmt::format("×{}", Grouped((i * 37 % 90 + 1) * (i % 3 == 0 ? 100 : 1)));
            }
        };
        grid->ResetItems(24);
    }
}

void Gallery::ShowRoster() {
    // Tab 0 shows the whole roster and is also the fallback when no toggle is on. If several are
    // on, the last one counts.
    int tab = 0;
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i] && tabs[i]->IsOn()) {
            tab = static_cast<int>(i);
        }
    }
    shown.clear();
    // The empty flag ends the loop before it begins, so the list can be shown without rows while
    // ships stays intact for switching back.
    for (size_t i = 0; i < ships.size() && !empty; ++i) {
        const std::string& type = ships[i].type;
        // The search for the shared ending lets tab 2 take light and heavy cruisers alike. A tab
        // index above 2 would match nothing.
        bool wanted =
            tab == 0 || (tab == 1 && type == "駆逐艦") || (tab == 2 && type.find("巡洋艦") != std::string::npos);
        if (wanted) {
            shown.push_back(static_cast<int>(i));
        }
    }
    if (ListView* list = roster.Get()) {
        // The list gets its new length only after shown has been rebuilt, because the row callback
        // indexes shown without a range check.
        list->ResetItems(static_cast<int>(shown.size()));
        list->ScrollTo(0);
    }
    if (Label* count = rosterCount.Get()) {
        count->text = fmt::format("{} 隻", Grouped(static_cast<int>(shown.size())));
    }
    if (Object* note = rosterEmpty.Get()) {
        note->SetActive(shown.empty());
    }
    if (Label* label = rosterToggleLabel.Get()) {
        label->text = empty ? "名簿を戻す" : "名簿を空にする";
    }
}

void Gallery::StartTweens() {
    if (Label* counter = fuel.Get()) {
        Ref<Label> target(counter);
        // Counts up to 12,345 in 2.4 seconds and back down in the same time, without end. The
        // callback goes through a Ref because the label may disappear while the tween is running.
        Tweens::Integer(0, 12345, 2.4f,
                        [target](int value) {
                            if (Label* label = target.Get()) {
                                label->text = Grouped(value);
                            }
                        })
            .SetEase(Ease::OutCubic)
            .SetLoops(-1, LoopType::Yoyo)
            .SetOwner(*this);
    }
    if (Image* ring = gauge.Get()) {
        ring->SetFillAmount(0);
        Tweens::Member(*ring, &Image::fillAmount, 1, 3.0f).SetEase(Ease::Linear).SetLoops(-1);
    }
    if (Object* rings = sonar.Get()) {
        float delay = 0;
        for (Object* child : rings->Children()) {
            auto* image = child->GetComponent<Image>();
            if (!image) {
                continue;
            }
            child->transform.SetLocalScale(glm::vec3(0.15f));
            image->color.a = 0;
            Tweens::Scale(*child, 1.0f, 2.4f).SetEase(Ease::OutSine).SetDelay(delay).SetLoops(-1);
            image->color.a = 0.9f;
            Tweens::Fade(*image, 0, 2.4f).SetEase(Ease::InSine).SetDelay(delay).SetLoops(-1);
            // The rings start 0.8 seconds apart, so three of them divide the 2.4 second cycle
            // evenly. A child without an image is skipped above and takes no place in this
            // sequence.
            delay += 0.8f;
        }
    }
}

void Gallery::StartClip() {
    Image* picture = clip.Get();
    if (!picture) {
        return;
    }
    // A missing clip is an expected state: it is logged as information, the label says so, and no
    // player is created.
    if (videoFile.empty() || !std::filesystem::exists(videoFile)) {
        Log::Info("[Gallery] no briefing clip at '{}': build the video content to see it", videoFile);
        if (Label* label = clipStatus.Get()) {
            label->text = "映像は未作成です";
        }
        return;
    }
    auto& player = picture->GetObject().AddComponent<VideoPlayer>();
    auto& shower = picture->GetObject().AddComponent<VideoPicture>();
    shower.renderer = renderer;
    player.SetClip(VideoClip::FromFile(videoFile));
    player.SetLooping(true);
    Ref<Label> label(clipStatus.Get());
    // The label is held by Ref, since an error may arrive after it has gone. The reason in why is
    // not shown on the page.
    player.errorReceived.AddListener([label](const std::string& why) {
        if (Label* line = label.Get()) {
            line->text = "再生できません";
        }
    });
    player.Play();
    if (Label* line = label.Get()) {
        line->text = "再生中（ループ）";
    }
}

void Gallery::OnClickSortie() {
    Play("ClickOK");
    Say("第一艦隊、抜錨！");
}

void Gallery::OnClickFleet() {
    Play("ClickOK");
    Say("艦隊編成を開きます");
}

void Gallery::OnTab(int index) {
    // Besides a bad index, this turns away the call for a tab that has just been switched off, so
    // that changing tabs plays one sound and filters once.
    if (index < 0 || index >= static_cast<int>(tabs.size()) || !tabs[static_cast<size_t>(index)] ||
        !tabs[static_cast<size_t>(index)]->IsOn()) {
        return;
    }
    Play("ClickOK");
    ShowRoster();
}

void Gallery::OnCheck(int index) {
    Play("ClickOK");
    Say(index == 0 ? "自動出撃を切り替えました" : "夜間通知を切り替えました");
}

void Gallery::OnVolumeChanged() {
    Slider* slider = volume.Get();
    if (!slider) {
        return;
    }
    // The slider works in tenths: 7 is shown as 70 and sets the master volume to 0.7. A fraction
    // is cut off, so 7.9 counts as 7. The label follows even when no audio device is open.
    int level = static_cast<int>(slider->Value());
    if (Label* label = volumeValue.Get()) {
        label->text = std::to_string(level * 10);
    }
    if (AudioEngine::Instance().IsOpen()) {
        AudioEngine::Instance().SetMasterVolume(static_cast<float>(level) / 10.0f);
    }
}

void Gallery::OnClickSkip() {
    if (Typewriter* typing = report.Get()) {
        typing->Skip();
    }
    Play("ClickOK");
}

void Gallery::OnClickReplay() {
    if (Typewriter* typing = report.Get()) {
        typing->Play(kReport);
    }
    Play("ClickOK");
}

void Gallery::OnClickEmpty() {
    empty = !empty;
    // Cleared so that no row comes back highlighted when the roster is restored.
    selected = -1;
    // The flag has already been switched, so emptying the list plays the cancel sound and
    // restoring it the confirming one.
    Play(empty ? "ClickCancel" : "ClickOK");
    ShowRoster();
}

void Gallery::OnNameEdited() {
    if (InputField* field = nameField.Get()) {
        // An empty name gets a message of its own, so the status line does not end in a bare
        // prefix.
        Say(field->Text().empty() ? "提督名が空です" : "提督名：" + field->Text());
    }
}

} // namespace zorvan
