/*
 * Keeps the level label and the experience bar in step with the player's data: a subscription to
 * the experience value redraws both for each value it delivers. The level is read at that moment,
 * so a change of level alone redraws nothing here.
 */
#include "core/Format.h"
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/state/WorkDataManager.h"
#include "ui/BaseUI.h"

namespace zorvan {

void BaseUI::StartObserveExp() {
    WorkDataManager* work = WorkDataManager::instance();
    if (!work || !work->playerWorkData) {
        Log::Warning("[BaseUI] no player data for the level frame to follow");
        return;
    }
    Ref<BaseUI> self(this);
    expObserver.Set(work->playerWorkData->exp.Subscribe([self](int32_t exp) {
        // A value that arrives after this object is gone finds the reference empty and does
        // nothing.
        if (self) {
            self->ShowExp(exp);
        }
    }));
}

void BaseUI::ShowExp(int32_t exp) {
    WorkDataManager* work = WorkDataManager::instance();
    if (!work || !work->playerWorkData) {
        return;
    }
    const int32_t level = work->playerWorkData->level.Value();
    if (Label* label = levelText.Get()) {
        label->SetText(Format("Lv:{0:000}", level));
    }
    Image* bar = expBar.Get();
    if (!bar) {
        return;
    }
    std::shared_ptr<const Player> row = MasterDataManager::instance().masterPlayerData.Get(level);
    if (!row) {
        // Without the level's row there is nothing to measure against.
        bar->SetFillAmount(0);
        return;
    }
    // With StartExp 100 and EndExp 300 the span is 200, so an exp of 150 fills (150 - 100) / 200 =
    // 0.25 of the bar. The ratio is not clamped here.
    const int32_t span = row->EndExp - row->StartExp;
    // A level that spans no experience (the last one) shows full.
    bar->SetFillAmount(span > 0 ? static_cast<float>(exp - row->StartExp) / static_cast<float>(span) : 1.0f);
}

} // namespace zorvan
