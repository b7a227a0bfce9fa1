/*
 * Fills the head of the battle result and drives its animated bars. SetData compares the player's
 * old counters with the result, stores the new values and passes the plan from PlanLevels to the
 * experience bar, which calls OnLvUp for level-ups. The condition bars come from the separate
 * battle record, so they are filled even when the result is missing. As in the ship plates, the
 * level label follows _levelNow through the subscription made in Awake.
 */
#include "game/map/result/UpperGroupHandler.h"

#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/BattleTempData.h"
#include "data/state/map/BattleWorkData.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "protocol/OrderedEntries.h"
#include "ui/animation/EnergyBarAnimation.h"
#include "ui/animation/ExpBarAnimation.h"

#include <algorithm>

namespace zorvan {

void UpperGroupHandler::Reflect(TypeBuilder<UpperGroupHandler>& type) {
    type.Field("lvUpEffectDuration", &UpperGroupHandler::lvUpEffectDuration)
        .Field("lvUpEffectTargetScale", &UpperGroupHandler::lvUpEffectTargetScale)
        .Field("_userName", &UpperGroupHandler::_userName)
        .Field("_expGet", &UpperGroupHandler::_expGet)
        .Field("_expNext", &UpperGroupHandler::_expNext)
        .Field("_level", &UpperGroupHandler::_level)
        .Field("_expBar", &UpperGroupHandler::_expBar)
        .Field("_userFrameCopy", &UpperGroupHandler::_userFrameCopy)
        .Field("_conditionBarList", &UpperGroupHandler::_conditionBarList)
        .Field("_percentageList", &UpperGroupHandler::_percentageList);
}

void UpperGroupHandler::Awake() {
    Ref<UpperGroupHandler> self(this);
    _levelNow
        .Subscribe([self](int level) {
            if (Label* label = self ? self->_level.Get() : nullptr) {
                label->SetText(std::to_string(level));
            }
        })
        .AddTo(Lifetime());
}

// Rows may come in any order and may contain nulls. Those from l0 to l1 are sorted by level and
// each gives one band, the top level included.
UpperGroupHandler::LevelRun UpperGroupHandler::PlanLevels(int l0, int e0, int l1, int e1,
                                                          const std::vector<std::shared_ptr<const Player>>& rows) {
    LevelRun run;
    int maxLevel = 0;
    std::vector<std::shared_ptr<const Player>> crossed;
    for (const auto& row : rows) {
        if (!row) {
            continue;
        }
        maxLevel = std::max(maxLevel, row->Level);
        if (row->Level >= l0 && row->Level <= l1) {
            crossed.push_back(row);
        }
    }
    std::stable_sort(crossed.begin(), crossed.end(), [](const auto& a, const auto& b) { return a->Level < b->Level; });
    run.isLevelMax = l1 == maxLevel;
    for (const auto& row : crossed) {
        run.bands.emplace_back(row->StartExp, row->EndExp + 1);
        if (row->Level == l1 && !run.isLevelMax) {
            // The next level begins one point after EndExp: with an end of 199 and 150 reached,
            // 199 - 150 + 1 = 50 points are missing.
            run.expNext = row->EndExp - e1 + 1;
        }
    }
    // With no matching rows the run keeps empty bands, no experience still needed and a start fill
    // of 0. SetData recognises this by the empty bands.
    if (crossed.empty()) {
        Log::Warning("[BattleResult] no player level rows from {} to {}", l0, l1);
        return run;
    }
    const Player& first = *crossed.front();
    // An empty range counts as full, which also avoids dividing by zero. Otherwise 150 within
    // 100-200 gives 0.5.
    run.startFill = first.EndExp == first.StartExp
                        ? 1.0f
                        : static_cast<float>(e0 - first.StartExp) / static_cast<float>(first.EndExp - first.StartExp);
    return run;
}

std::array<int, 3> UpperGroupHandler::ConditionValues(const proto::BattleDetail& detail) {
    int afloat = 0;
    std::vector<std::pair<int32_t, int32_t>> table = OrderedEntries(detail.shiphpmap());
    for (const auto& [ship, hp] : table) {
        // A ship with 0 hit points counts as lost, but it stays in the total.
        if (hp > 0) {
            ++afloat;
        }
    }
    int ships = static_cast<int>(table.size());
    if (ships == 0) {
        Log::Warning("[BattleResult] the battle record lists no ships");
    }
    // Integer division rounds the share down: 2 of 3 ships afloat give 66. With no ships the
    // division is skipped, as it would be by zero.
    return {100, detail.homehp() * 100 / 100, ships == 0 ? 100 : afloat * 100 / ships};
}

void UpperGroupHandler::SetData() {
    WorkDataManager* work = WorkDataManager::instance();
    std::shared_ptr<PlayerWorkData> player = work ? work->playerWorkData : nullptr;
    std::shared_ptr<BattleWorkData::BattleResult> result =
        work && work->battleWorkData ? work->battleWorkData->battleResult : nullptr;
    if (!player || !result) {
        Log::Warning("[BattleResult] no battle result to show in the head");
        SetConditionBar();
        return;
    }
    // The old values must be read before the counters are overwritten below. For the same reason a
    // second call with the same result finds no difference and shows "+0".
    int l0 = player->level.Value();
    int e0 = player->exp.Value();
    int l1 = result->playerLv;
    int e1 = result->playerExp;
    player->level.Set(l1);
    player->exp.Set(e1);
    LevelRun run = PlanLevels(l0, e0, l1, e1, MasterDataManager::instance().masterPlayerData.GetAll());
    _levelNow.Set(l0);
    if (Label* name = _userName.Get()) {
        name->SetText(player->name);
    }
    if (Label* gained = _expGet.Get()) {
        gained->SetText("+" + std::to_string(e1 - e0));
    }
    if (Label* next = _expNext.Get()) {
        next->SetText(std::to_string(run.expNext));
    }
    if (ExpBarAnimation* bar = _expBar.Get()) {
        Ref<UpperGroupHandler> self(this);
        // Without bands the start fill was never worked out, so the bar's position is left as it
        // is.
        bool hasBands = !run.bands.empty();
        bar->SetData(e0, e1, run.bands, run.isLevelMax, [self] {
            if (self) {
                self->OnLvUp();
            }
        });
        if (hasBands && bar->bar) {
            bar->bar->SetValue(run.startFill);
        }
    }
    SetConditionBar();
}

void UpperGroupHandler::SetConditionBar() {
    TempDataManager* temp = TempDataManager::instance();
    // Without a held record the empty message is used. It lists no ships, so the fleet bar shows
    // 100.
    proto::BattleDetail detail;
    if (temp && temp->battleTempData && temp->battleTempData->battleDetail) {
        detail = *temp->battleTempData->battleDetail;
    }
    std::array<int, 3> values = ConditionValues(detail);
    // Stops at the shorter of the two lists, so a layout with fewer than three bars shows just the
    // first values.
    for (size_t i = 0; i < _conditionBarList.size() && i < values.size(); ++i) {
        EnergyBarAnimation* bar = _conditionBarList[i].Get();
        if (!bar) {
            continue;
        }
        bar->SetInitValue(0, 100);
        // The percentage list may be shorter than the bar list; a bar without a label still runs,
        // but shows no number. The Ref is captured by value because the callback outlives this
        // loop.
        Ref<Label> label = i < _percentageList.size() ? _percentageList[i] : Ref<Label>();
        bar->SetData(values[i], [label](int value) {
            if (Label* shown = label.Get()) {
                TweenProgress(*shown, value);
            }
        });
    }
}

void UpperGroupHandler::OnLvUp() {
    if (Graphic* frame = _userFrameCopy.Get()) {
        UIAnimationExtension::LevelUpEffect(*frame, lvUpEffectDuration, lvUpEffectTargetScale);
    }
    // Adds one level per call, so the label passes through each level between the old one and the
    // new one.
    _levelNow.Set(_levelNow.Value() + 1);
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::LevelUp);
    }
}

void UpperGroupHandler::TweenProgress(Label& label, int value) {
    label.SetText(std::to_string(value) + "%");
}

} // namespace zorvan
