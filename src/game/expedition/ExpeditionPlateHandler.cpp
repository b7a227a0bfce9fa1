/*
 * Draws one row of the harbor list from its ExpeditionData and forwards taps on it to the screen.
 * SetUI drives the rest: it chooses the locked or open layout, then sets title, state and
 * remaining time in that order. The countdown is the one part that outlives the call; it writes to
 * the time label until the plate replaces or disposes it, and it turns the row to complete when it
 * ends.
 */
#include "game/expedition/ExpeditionPlateHandler.h"

#include "data/master/MasterDataManager.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "game/expedition/ExpeditionScreen.h"
#include "shell/SceneManager.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

namespace {

// An index missing from the table gives a default-built color instead of an error.
Color FontColor(int index) {
    const auto& colors = GameDefine::FontColors();
    auto found = colors.find(index);
    return found != colors.end() ? Color{found->second.r, found->second.g, found->second.b, found->second.a} : Color{};
}

void Paint(const Ref<Graphic>& part, Color color) {
    if (Graphic* graphic = part.Get()) {
        graphic->color = color;
    }
}

void Write(const Ref<Label>& part, const std::string& text) {
    if (Label* label = part.Get()) {
        label->SetText(text);
    }
}

} // namespace

void ExpeditionPlateHandler::Reflect(TypeBuilder<ExpeditionPlateHandler>& type) {
    type.Field("_group", &ExpeditionPlateHandler::_group)
        .Field("_idleGroup", &ExpeditionPlateHandler::_idleGroup)
        .Field("_upperFrame", &ExpeditionPlateHandler::_upperFrame)
        .Field("_lowerFrame", &ExpeditionPlateHandler::_lowerFrame)
        .Field("_timeMark", &ExpeditionPlateHandler::_timeMark)
        .Field("_time", &ExpeditionPlateHandler::_time)
        .Field("_text", &ExpeditionPlateHandler::_text)
        .Field("_textEng", &ExpeditionPlateHandler::_textEng)
        .Field("_title", &ExpeditionPlateHandler::_title)
        .Field("_unlockText", &ExpeditionPlateHandler::_unlockText)
        .Field("_screen", &ExpeditionPlateHandler::_screen)
        .Field("_animationSeq", &ExpeditionPlateHandler::_animationSeq)
        .Method("DisposeCountDown", &ExpeditionPlateHandler::DisposeCountDown);
}

// The two state colors are looked up once, when the plate is built; idle has none of its own and
// uses a default-built color.
ExpeditionPlateHandler::ExpeditionPlateHandler() : inProgress(FontColor(4)), complete(FontColor(6)) {}

void ExpeditionPlateHandler::SetScreen(ExpeditionScreen* screen) {
    _screen = screen;
}

void ExpeditionPlateHandler::SetUI() {
    if (!data) {
        return;
    }
    SetPattern();
    if (data->isLocked) {
        return;
    }
    auto task = data->masterDataDic.find(data->expeditionId);
    // An expedition id of 0 counts as no task. That, an id missing from the dictionary or a null
    // record all fall back to the harbor's name, and an unknown harbor gives a blank title.
    if (data->expeditionId != 0 && task != data->masterDataDic.end() && task->second) {
        SetTitle(task->second->Name);
    } else {
        auto harbor = MasterDataManager::instance().masterHarborData.Get(data->harborId);
        SetTitle(harbor ? harbor->Name : std::string());
    }
    // State goes before time: SetTime may find the end already passed and switch the row to
    // complete, which a later SetState would overwrite.
    SetState(data->GetState());
    SetTime(data->completeTime);
}

void ExpeditionPlateHandler::SetPattern() {
    const bool locked = data && data->isLocked;
    if (locked) {
        SetUnlockCondition();
    }
    if (Object* idle = _idleGroup.Get()) {
        idle->SetActive(locked);
    }
    if (Object* group = _group.Get()) {
        group->SetActive(!locked);
    }
}

void ExpeditionPlateHandler::SetUnlockCondition() {
    if (!data || data->masterDataDic.empty()) {
        return;
    }
    // The condition comes from the first task in the dictionary, and the label keeps its former
    // text when that task or its map record is missing.
    const auto& first = data->masterDataDic.begin()->second;
    auto lane = first ? MasterDataManager::instance().masterMapData.Get(first->DependentBattleId) : nullptr;
    if (lane) {
        Write(_unlockText, lane->Name + "クリア後開放");
    }
}

void ExpeditionPlateHandler::SetTitle(const std::string& title) {
    Write(_title, title);
}

void ExpeditionPlateHandler::SetState(eExpeditionState state) {
    // Idle is the default, so any state other than in progress or complete reads as idle.
    Color color{};
    const char* text = "待機中";
    const char* english = "Idle";
    if (state == eExpeditionState::InProgress) {
        color = inProgress;
        text = "進行中";
        english = "InProgress";
    } else if (state == eExpeditionState::Complete) {
        color = complete;
        text = "完成";
        english = "Complete";
    }
    Paint(_upperFrame, color);
    Paint(_lowerFrame, color);
    Paint(_timeMark, color);
    for (const Ref<Label>* part : {&_time, &_text, &_textEng}) {
        if (Label* label = part->Get()) {
            label->color = color;
        }
    }
    Write(_text, text);
    Write(_textEng, english);
}

void ExpeditionPlateHandler::SetTime(int64_t completeTime) {
    // Plates are reused for other harbors, so the former countdown is ended before any early
    // return; otherwise it would go on writing the old harbor's time.
    _countDownDisposable.Set(Disposable());
    if (completeTime == 0) {
        Write(_time, "--:--:--");
        return;
    }
    if (completeTime <= Utility::GetCurrentTimeStamp()) {
        // The end passed while the plate was not counting (the game was away): it reads as collected-ready.
        Write(_time, Utility::LongToLongTimeString(0));
        SetState(eExpeditionState::Complete);
        return;
    }
    // The callbacks may run after the plate is gone, so they hold a Ref and test it before
    // writing.
    Ref<ExpeditionPlateHandler> self(this);
    _countDownDisposable.Set(Utility::CountDown(
        completeTime,
        [self](int64_t left) {
            if (self) {
                Write(self->_time, Utility::LongToLongTimeString(left));
            }
        },
        [self] {
            if (self) {
                // Carried past its end at once, the countdown never reported its last second.
                Write(self->_time, Utility::LongToLongTimeString(0));
                self->SetState(eExpeditionState::Complete);
            }
        }));
}

void ExpeditionPlateHandler::DisposeCountDown() {
    _countDownDisposable.Set(Disposable());
}

void ExpeditionPlateHandler::PlayAnimation() {
    if (UITweenSequence* sequence = _animationSeq.Get()) {
        sequence->Play();
    }
}

float ExpeditionPlateHandler::PlayReverseAnimation(std::function<void()> onFinish) {
    UITweenSequence* sequence = _animationSeq.Get();
    // Without a sequence the callback runs at once and the length is 0, so a caller waiting on
    // onFinish still goes on.
    if (!sequence) {
        if (onFinish) {
            onFinish();
        }
        return 0;
    }
    return sequence->PlayReverse(std::move(onFinish));
}

void ExpeditionPlateHandler::OnPointerClick(PointerEvent&) {
    if (!SceneManager::IsInteractable() || !data || data->isLocked) {
        return;
    }
    if (ExpeditionScreen* screen = _screen.Get()) {
        screen->OnClickPlate(data);
    }
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::ClickOK);
    }
}

void ExpeditionPlateHandler::OnApplicationFocus(bool focused) {
    // Restarting from the stored end time makes up for the time spent away: with 10 minutes left
    // on leaving and 15 spent away, SetTime goes straight to complete.
    if (focused && data) {
        SetTime(data->completeTime);
    }
}

} // namespace zorvan
