/*
 * Fills the page of game widgets with made-up data and keeps it moving, so that each widget can be
 * seen at work without the game behind it. WidgetsPage::Start does the wiring: it builds the
 * ships, hands them to the paged list, starts the bar tweens and subscribes to the tabs and fleet
 * buttons. What the user does then ends in Say, which overwrites one shared status line. The list
 * shows its ships through GalleryShipPlate. GalleryShipFilter works apart from the page and polls
 * its toggles in Update.
 */
#include "WidgetsPage.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/text/Label.h"
#include "ui/widgets/FilledBarHelper.h"
#include "ui/widgets/FilterUtility.h"
#include "ui/widgets/KerzoToggleGroup.h"
#include "ui/widgets/RarityController.h"
#include "ui/widgets/SwitchButton.h"
#include "ui/widgets/TiledImageSlider.h"
#include "ui/widgets/UISound.h"

#include <fmt/format.h>

namespace zorvan {

void GalleryShipPlate::Reflect(TypeBuilder<GalleryShipPlate>& type) {
    type.Field("name", &GalleryShipPlate::name)
        .Field("type", &GalleryShipPlate::type)
        .Field("level", &GalleryShipPlate::level)
        .Field("stars", &GalleryShipPlate::stars);
}

// The plate keeps its own copy of the ship, so with setUI false the widgets stay as they were
// until SetUI is called later.
void GalleryShipPlate::SetData(const GalleryShip& ship, bool setUI) {
    data = ship;
    if (setUI) {
        SetUI();
    }
}

void GalleryShipPlate::SetUI() {
    // Inside this method name, type and level are the widget references, while the ship's values
    // come from data. A reference that is not set is skipped and the other widgets are still
    // filled.
    if (Label* label = name.Get()) {
        label->text = data.name;
    }
    if (Label* label = type.Get()) {
        label->text = data.type;
    }
    if (Label* label = level.Get()) {
        label->text = fmt::format("Lv.{}", data.level);
    }
    if (RarityController* row = stars.Get()) {
        row->SetRarity(data.rarity);
    }
}

// The click and press handlers are reflected by name next to the fields, so renaming one means
// changing its string too. The ships list stays out because Start builds it.
void WidgetsPage::Reflect(TypeBuilder<WidgetsPage>& type) {
    type.Field("roster", &WidgetsPage::roster)
        .Field("status", &WidgetsPage::status)
        .Field("hull", &WidgetsPage::hull)
        .Field("hullValue", &WidgetsPage::hullValue)
        .Field("fuel", &WidgetsPage::fuel)
        .Field("fleets", &WidgetsPage::fleets)
        .Field("tabs", &WidgetsPage::tabs)
        .Field("rarities", &WidgetsPage::rarities)
        .Method("OnClickSortie", &WidgetsPage::OnClickSortie)
        .Method("OnClickFleet", &WidgetsPage::OnClickFleet)
        .Method("OnClickRepair", &WidgetsPage::OnClickRepair)
        .Method("OnClickShip", &WidgetsPage::OnClickShip)
        .Method("OnLongPressShip", &WidgetsPage::OnLongPressShip);
}

void WidgetsPage::Start() {
    // The game's widgets ask for their cues by id; the gallery has no audio manager and plays them by name.
    auto& sound = GetObject().AddComponent<SoundSource>();
    sound.SetCueSheet("CommonSE");
    Ref<SoundSource> speaker(&sound);
    // The enumerator's name doubles as the cue name. The sheet is looked up at each sound because
    // main registers it only when its file exists; without it the cue is dropped.
    int listener = UISound::Played().AddListener([speaker](SoundDefine::eSE se) {
        if (speaker && se != SoundDefine::eSE::None && AudioEngine::Instance().FindCueSheet("CommonSE")) {
            speaker->Play(std::string_view(EnumToString(se)));
        }
    });
    // The event is reached through a static call and does not belong to this page, so the listener
    // has to be taken off when the page's lifetime ends.
    Lifetime().Add(Disposable([listener] { UISound::Played().RemoveListener(listener); }));
    static const char* const names[] = {"白雪", "朝霧", "夕凪", "蒼鷹", "紅潮", "黒潮", "翠嵐", "銀河",
                                        "天城", "海風", "雪風", "星影", "霧島", "嵐山", "月光", "初霜",
                                        "早波", "若葉", "秋雲", "春雨", "峰雲", "鶴翼", "凪汐"};
    static const char* const hulls[] = {"駆逐艦", "軽巡洋艦", "重巡洋艦", "巡洋戦艦", "戦艦", "空母"};
    // The count must match the 23 names. The factors only scatter the values within their ranges:
    // level 1 to 99, rarity 1 to 5. Ship 4 gets hull 21 % 6 = 3, level 1 + 148 % 99 = 50 and
    // rarity 1 + 13 % 5 = 4.
    for (int i = 0; i < 23; ++i) {
        ships.push_back({names[i], hulls[(i * 5 + 1) % 6], 1 + (i * 37) % 99, 1 + (i * 3 + i / 4) % 5});
    }
    if (GalleryShipPages* list = roster.Get()) {
        list->Init(5, true);
        list->UpdateList(ships, 1);
    }
    // The rarity follows the slot's place in the list, so an unset slot still uses up its number.
    for (size_t i = 0; i < rarities.size(); ++i) {
        if (rarities[i]) {
            rarities[i]->SetRarity(static_cast<int>(i) + 1);
        }
    }
    if (FilledBarHelper* bar = hull.Get()) {
        Ref<FilledBarHelper> target(bar);
        Ref<Label> value(hullValue.Get());
        // The tween swings between full and 12 % without end. The label truncates, so 0.12 shows
        // 578 of 4,820; the maximum stands both in the text and in the factor, and the two must
        // change together. Bar and label are checked apart, so the bar also runs without a label.
        Tweens::Float(1.0f, 0.12f, 4.0f,
                      [target, value](float v) {
                          if (target) {
                              target->SetValue(v);
                          }
                          if (value) {
                              value->text = fmt::format("{} / 4,820", static_cast<int>(v * 4820));
                          }
                      })
            .SetLoops(-1, LoopType::Yoyo)
            .SetOwner(*this);
    }
    if (TiledImageSlider* gauge = fuel.Get()) {
        Ref<TiledImageSlider> target(gauge);
        Tweens::Float(1.0f, 0.3f, 3.0f,
                      [target](float v) {
                          if (target) {
                              target->SetPercentage(v);
                          }
                      })
            .SetLoops(-1, LoopType::Yoyo)
            .SetOwner(*this);
    }
    if (Kerzo::KerzoToggleGroup* strip = tabs.Get()) {
        static const char* const names[] = {"艦船", "装備", "アイテム"};
        Ref<WidgetsPage> self(this);
        strip->onValueChanged
            .Subscribe([self](int index) {
                // The range check guards the lookup in the three tab names.
                if (self && index >= 0 && index < 3) {
                    self->Say(fmt::format("「{}」のタブを開きました", names[index]));
                }
            })
            .AddTo(Lifetime());
    }
    if (SwitchButton* row = fleets.Get()) {
        Ref<WidgetsPage> self(this);
        row->Init(
            [self](int index) {
                if (self) {
                    self->Say(fmt::format("第{}艦隊を表示します", index + 1));
                }
            },
            0);
        // Indices count from 0 and the fleet names from 1, here and in the callback above, so
        // index 0 reads as fleet 1.
        for (int i = 0; i < row->count; ++i) {
            row->SetName(fmt::format("第{}艦隊", i + 1), i);
        }
    }
}

void WidgetsPage::Say(const std::string& text) {
    if (Label* line = status.Get()) {
        line->text = text;
    }
}

void WidgetsPage::OnClickSortie() {
    Say("第一艦隊、抜錨！");
}

void WidgetsPage::OnClickFleet() {
    Say("艦隊編成を開きます");
}

void WidgetsPage::OnClickRepair() {
    Say("入渠ドックは満員です");
}

void WidgetsPage::OnClickShip() {
    Say("短く押しました：艦を選択");
}

void WidgetsPage::OnLongPressShip() {
    Say("長押し：艦の詳細を開きます");
}

void GalleryShipFilter::Reflect(TypeBuilder<GalleryShipFilter>& type) {
    type.Base<FilterPopupBase>()
        .Field("value", &GalleryShipFilter::value)
        .Field("status", &GalleryShipFilter::status)
        .Method("OnClickOK", &GalleryShipFilter::OnClickOK);
}

void GalleryShipFilter::Start() {
    Init();
}

void GalleryShipFilter::Init() {
    OnClickReset();
}

void GalleryShipFilter::Update() {
    if (!_shipTypeAll) {
        return;
    }
    // The toggles are read anew each frame, but the label is written only when the flag set
    // differs from shown. As shown starts at -1, the first other value is written straight away.
    int flag = static_cast<int>(
        FilterUtility::GetFilterFlag<ShipTypeFlag, ToggleShipType>(*_shipTypeAll, _shipTypeFilterToggleList));
    if (flag != shown) {
        shown = flag;
        if (Label* label = value.Get()) {
            label->text = flag == static_cast<int>(ShipTypeFlag::All) ? "すべての艦種（126）"
                                                                      : fmt::format("選んだ艦種の合計（{}）", flag);
        }
    }
}

void GalleryShipFilter::OnClickOK() {
    if (Label* line = status.Get()) {
        // This uses the flag set that the last Update stored and does not read the toggles again.
        line->text =
            shown == static_cast<int>(ShipTypeFlag::All) ? "絞り込みなしで表示します" : "選んだ艦種で絞り込みます";
    }
}

} // namespace zorvan
