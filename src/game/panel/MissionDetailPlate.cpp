/*
 * Fills one mission plate from its data model and plays the timed sequence that follows a claim.
 * SetData puts the plate into its resting state and stores the percentage in currentProgress,
 * which picks between the receive button and the progress group and later decides whether a tap on
 * the plate counts. Clicks are passed on to callbacks that the plate's owner sets.
 * PlayCompleteAnimation chains three timers through the single `animation` member and ends by
 * calling onRemoveMission.
 */
#include "game/panel/MissionDetailPlate.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/UILanguage.h"
#include "data/model/CommonItemData.h"
#include "engine/animation/Tweens.h"
#include "framework/Utility.h"
#include "ui/BaseUI.h"
#include "ui/items/AwardItemPlate.h"
#include "ui/widgets/FilledBarHelper.h"
#include "ui/widgets/InputGate.h"

namespace zorvan {

namespace {

using eQuestType = GameDefine::eQuestType;

std::optional<TextId> CategoryTextOf(eQuestType type) {
    switch (type) {
    case eQuestType::Main:
        return TextId::zazudav0012;
    case eQuestType::Sub:
        return TextId::zazudav0013;
    case eQuestType::Daily:
        return TextId::zazudav0014;
    case eQuestType::Weekly:
        return TextId::zazudav0015;
    case eQuestType::Limit:
        return TextId::zazudav0016;
    }
    // Reached for a value outside the five cases; SetData then leaves the category label's text as
    // it was.
    return std::nullopt;
}

} // namespace

void MissionDetailPlate::Reflect(TypeBuilder<MissionDetailPlate>& type) {
    // currentProgress and the three callbacks are not bound here: SetData writes the first, and
    // MissionPanel::CreateHolder sets the others at run time.
    type.Field("categoryText", &MissionDetailPlate::categoryText)
        .Field("expiredTime", &MissionDetailPlate::expiredTime)
        .Field("description", &MissionDetailPlate::description)
        .Field("progressText", &MissionDetailPlate::progressText)
        .Field("completeText", &MissionDetailPlate::completeText)
        .Field("progressBar", &MissionDetailPlate::progressBar)
        .Field("progressGroup", &MissionDetailPlate::progressGroup)
        .Field("completeButton", &MissionDetailPlate::completeButton)
        .Field("categoryImage", &MissionDetailPlate::categoryImage)
        .Field("categorySprites", &MissionDetailPlate::categorySprites)
        .Field("missionAwardItemList", &MissionDetailPlate::missionAwardItemList)
        .Field("mainFrame", &MissionDetailPlate::mainFrame)
        .Field("completeFrame", &MissionDetailPlate::completeFrame)
        .Field("completeBar", &MissionDetailPlate::completeBar)
        .Method("OnClickComplete", &MissionDetailPlate::OnClickComplete)
        .Method("OnClickPlate", &MissionDetailPlate::OnClickPlate);
}

void MissionDetailPlate::Awake() {
    if (Label* label = completeText.Get()) {
        // The wording is set once, since SetData touches only this label's colour and the
        // animation only its fade.
        label->text = ZorvanUtility::GetUILanuage(TextId::zazudav0019);
    }
}

void MissionDetailPlate::OnDestroy() {
    // Whichever of the three completion timers is pending sits in this one member, so a single
    // Dispose stops the rest of the chain.
    animation.Dispose();
}

std::string MissionDetailPlate::TimeLeftText(const Quest& quest, int64_t now) {
    // Both an empty string and "0" mean that the quest has no end of its own. Daily and weekly
    // quests then count to their next turn, and other types show nothing.
    if (quest.EndTime.empty() || quest.EndTime == "0") {
        if (quest.Type == eQuestType::Daily) {
            return "残" + Utility::GetRemainingTimeString(Utility::RemainTime(Utility::eRemainTimeType::NextDay));
        }
        if (quest.Type == eQuestType::Weekly) {
            return "残" + Utility::GetRemainingTimeString(Utility::RemainTime(Utility::eRemainTimeType::NextWeek));
        }
        return {};
    }
    DateTime end = DateTime::ParseOrMin(quest.EndTime);
    // ParseOrMin reports unreadable text as MinValue, so that value has to be caught before any
    // arithmetic is done with it.
    if (end == DateTime::MinValue()) {
        Log::Warning("[Mission] Quest[{}] ends at \"{}\", which is no date", quest.Id, quest.EndTime);
        return {};
    }
    // Everything here is in seconds, and the end's stamp is moved nine hours (32400) earlier
    // before `now` is taken off. A stamp of 132400 with a `now` of 96400 leaves 3600, one hour.
    int64_t left = Utility::ToLocalTimeStamp(end) - 9 * 3600 - now;
    if (left <= 0) {
        return {};
    }
    return Format(ZorvanUtility::GetUILanuage(TextId::common0010),
                  Utility::GetRemainingTimeString(TimeSpan::FromSeconds(left)));
}

void MissionDetailPlate::SetData(const MissionDetailDataModel& data) {
    if (!data.masterData) {
        return;
    }
    const Quest& quest = *data.masterData;
    // PlayCompleteAnimation hides the main frame, so a plate reused for another mission has to get
    // it back here. The frame is reset only when the gate allows interaction; the fields further
    // down are filled either way.
    if (InputGate::IsInteractableWhenAnimation()) {
        if (RectTransform* frame = mainFrame.Get()) {
            frame->SetSizeDelta(panelSizeDelta);
            frame->SetAnchoredPosition({0, 0});
            frame->GetObject().SetActive(true);
        }
        if (RectTransform* band = completeFrame.Get()) {
            band->SetAnchoredPosition({0, 0});
        }
    }
    currentProgress = data.ProgressPercent();
    if (FilledBarHelper* bar = progressBar.Get()) {
        // 50 percent gives 0.5. A negative percentage shows as an empty bar, while currentProgress
        // keeps the raw value.
        bar->SetValue(static_cast<float>(std::max(currentProgress, 0)) / 100.0f);
    }
    if (Label* count = progressText.Get()) {
        count->text = Format("{0}/{1}", data.missionValue, quest.Value);
    }
    const int type = static_cast<int>(quest.Type);
    // The quest type is the index itself, with nothing subtracted, so types 1 to 5 need six
    // sprites, the one at 0 being a filler. A type beyond the list keeps the sprite already shown.
    if (Image* image = categoryImage.Get(); image && type >= 0 && type < static_cast<int>(categorySprites.size())) {
        image->sprite = categorySprites[type];
    }
    if (auto text = CategoryTextOf(quest.Type); text && categoryText) {
        categoryText->text = ZorvanUtility::GetUILanuage(*text);
    }
    if (Label* label = description.Get()) {
        label->text = quest.Desc;
    }
    const std::pair<int32_t, std::pair<GameDefine::eAwardType, int32_t>> awards[] = {
        {quest.Award1Id, {quest.Award1Type, quest.Award1Value}},
        {quest.Award2Id, {quest.Award2Type, quest.Award2Value}},
        {quest.Award3Id, {quest.Award3Type, quest.Award3Value}},
        {quest.Award4Id, {quest.Award4Type, quest.Award4Value}},
    };
    // The loop stops at the shorter of the two lists. A reward with id 0 still gets an empty item
    // rather than being skipped, because a reused plate would otherwise go on showing the previous
    // mission's reward.
    for (size_t slot = 0; slot < missionAwardItemList.size() && slot < std::size(awards); ++slot) {
        if (AwardItemPlate* plate = missionAwardItemList[slot].Get()) {
            const auto& [id, kind] = awards[slot];
            plate->SetData(id != 0 ? CommonItemData(kind.first, id, kind.second) : CommonItemData(), true);
        }
    }
    if (RectTransform* band = completeFrame.Get()) {
        // Zero height and hidden is the state from which PlayCompleteAnimation opens the band;
        // only the height changes, the width stays as laid out.
        band->SetSizeDelta({band->sizeDelta.x, 0});
        band->GetObject().SetActive(false);
    }
    if (Object* bar = completeBar.Get()) {
        bar->SetActive(false);
    }
    if (Label* label = completeText.Get()) {
        // The alpha of 0 keeps the text unseen until the completion animation fades it in.
        label->color = {0, 188 / 255.0f, 188 / 255.0f, 0};
    }
    if (Label* label = expiredTime.Get()) {
        label->text = TimeLeftText(quest, Utility::GetClientTimeStamp());
    }
    // The button and the progress group exclude each other: 99 percent still shows progress, 100
    // shows the button. OnClickPlate uses the same limit, so the two must change together.
    bool complete = currentProgress > 99;
    if (Object* button = completeButton.Get()) {
        button->SetActive(complete);
    }
    if (Object* group = progressGroup.Get()) {
        group->SetActive(!complete);
    }
}

void MissionDetailPlate::OnClickComplete() {
    if (onClickCompleteMission) {
        onClickCompleteMission();
    }
}

void MissionDetailPlate::OnClickPlate() {
    // A completed mission ignores taps on the plate itself, which leaves the receive button as its
    // way on. The percentage is the one from the last SetData.
    if (!BaseUI::IsInteractable() || currentProgress > 99) {
        return;
    }
    if (onClickRunMission) {
        onClickRunMission();
    }
}

// The band opens over 250 ms at once. At 300 ms the text starts to fade in and out, at 900 ms the
// band closes, and at 1200 ms onRemoveMission is called. A changed tween length has to be weighed
// against the timer that follows it.
void MissionDetailPlate::PlayCompleteAnimation() {
    // The block is captured by each nested timer callback, so that the last of them can release
    // it.
    auto block = InputGate::PushShared();
    if (RectTransform* frame = mainFrame.Get()) {
        frame->GetObject().SetActive(false);
    }
    if (Object* bar = completeBar.Get()) {
        bar->SetActive(true);
    }
    if (RectTransform* band = completeFrame.Get()) {
        band->GetObject().SetActive(true);
        // With anchors and pivot at y 0 the band grows away from that edge. The closing step moves
        // them to y 1, so the band shrinks toward the opposite edge instead of going back the way
        // it came.
        band->SetAnchorMin({0.5f, 0});
        band->SetAnchorMax({0.5f, 0});
        band->SetPivot({0.5f, 0});
        band->SetAnchoredPosition({0, 0});
        band->SetSizeDelta({band->sizeDelta.x, 0});
        Tweens::Size(*band, {band->sizeDelta.x, panelSizeDelta.y}, 0.25f).SetEase(Ease::OutCirc);
    }
    if (FilledBarHelper* bar = progressBar.Get()) {
        bar->SetValue(0);
    }
    // The plate may be destroyed between steps, so the delayed callbacks hold a Ref and test it
    // before touching any member.
    Ref<MissionDetailPlate> self(this);
    animation.Set(Rx::Timer(std::chrono::milliseconds(300)).Subscribe([self, block](int64_t) {
        if (!self) {
            return;
        }
        if (Object* bar = self->completeBar.Get()) {
            bar->SetActive(false);
        }
        if (Label* label = self->completeText.Get()) {
            // Two fades of 0.3 s fill the 600 ms before the next timer fires.
            Tweens::Fade(*label, 1, 0.3f).SetEase(Ease::OutCirc).OnComplete([self] {
                if (Label* shown = self ? self->completeText.Get() : nullptr) {
                    Tweens::Fade(*shown, 0, 0.3f).SetEase(Ease::InCirc);
                }
            });
        }
        // The timer that has just fired gives up its place in `animation` to the next one, so
        // OnDestroy can still stop the chain at this stage.
        self->animation.Set(Rx::Timer(std::chrono::milliseconds(600)).Subscribe([self, block](int64_t) {
            if (!self) {
                return;
            }
            if (RectTransform* band = self->completeFrame.Get()) {
                band->SetAnchorMin({0.5f, 1});
                band->SetAnchorMax({0.5f, 1});
                band->SetPivot({0.5f, 1});
                band->SetAnchoredPosition({0, 0});
                // The shrink takes 250 ms and the next timer 300 ms, which leaves time to hide the
                // band before the row is asked to go.
                Ref<RectTransform> collapsing(band);
                Tweens::Size(*band, {band->sizeDelta.x, 0}, 0.25f).SetEase(Ease::Linear).OnComplete([collapsing] {
                    if (RectTransform* gone = collapsing.Get()) {
                        gone->GetObject().SetActive(false);
                    }
                });
            }
            self->animation.Set(Rx::Timer(std::chrono::milliseconds(300)).Subscribe([self, block](int64_t) {
                // This block ends before onRemoveMission is called; the row collapse that
                // MissionPanel starts from there pushes a block of its own.
                block->Release();
                if (self && self->onRemoveMission) {
                    self->onRemoveMission();
                }
            }));
        }));
    }));
}

} // namespace zorvan
