/*
 * Runs the port's notices one after another: login bonus panels, a prompt for an unfinished
 * payment, then a time-out error. ShowLoginBonusOrOthers starts the chain; the panels are first
 * all built, hidden and a frame apart, and their handlers queued in `_handlerQueue`.
 * ShowLoginBonus then plays one handler at a time and is called again through the action given to
 * each. Once the queue is empty the granted list is cleared and the payment prompt follows. The
 * templates and sprites come from LoadLoginBonusAssets, which has to finish before the panels are
 * built.
 */
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/LoginBonus.h"
#include "data/master/MasterDataManager.h"
#include "data/model/ShipWorkData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/port/LoginBonusPersistentData.h"
#include "data/state/title/AccountPersistentData.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Object.h"
#include "framework/TextLookup.h"
#include "game/port/LoginBonusPanels.h"
#include "game/port/PaymentRecovery.h"
#include "game/port/PortDialogs.h"
#include "game/port/PortScreen.h"
#include "game/port/ZazudavController.h"
#include "ui/BaseUI.h"

#include <fmt/format.h>

namespace zorvan {

namespace {

// Points into the player's work data, or is null while that is absent. The callers fetch it anew
// instead of keeping it, and ShowLoginBonus empties the list through it.
std::vector<std::shared_ptr<const LoginBonus>>* GrantedList() {
    WorkDataManager* work = WorkDataManager::instance();
    return work && work->playerWorkData ? &work->playerWorkData->loginBonus : nullptr;
}

// Keeps the date and drops the time of day, padding with zeros: month 3 and day 5 become "03" and
// "05".
std::optional<std::string> PeriodDate(const std::string& text) {
    std::optional<DateTime> parsed = DateTime::TryParse(text);
    if (!parsed) {
        return std::nullopt;
    }
    return fmt::format("{:04}/{:02}/{:02}", parsed->Year(), parsed->Month(), parsed->Day());
}

} // namespace

/// "期間：" and the bonus's dates in yellow; empty unless both ends are date-times.
std::string LoginBonusPeriodText(const LoginBonus& bonus) {
    std::optional<std::string> start = PeriodDate(bonus.StartTime);
    std::optional<std::string> end = PeriodDate(bonus.EndTime);
    if (!start || !end) {
        return {};
    }
    return "期間：<#ffff00>" + *start + " ～ " + *end + "</color>";
}

// Both paths reach the payment prompt: directly from here when nothing was granted, or from
// ShowLoginBonus after the last panel.
void PortScreen::ShowLoginBonusOrOthers() {
    auto* granted = GrantedList();
    if (granted && !granted->empty()) {
        InitLoginBonusData();
    } else {
        ShowPaymentPrompt();
    }
}

void PortScreen::InitLoginBonusData() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (persistent && persistent->loginBonusPersistentData) {
        persistent->loginBonusPersistentData->Reset();
    }
    auto* granted = GrantedList();
    // Building takes several frames and walks by index, so it works on a copy: a change to the
    // granted list in the meantime neither shifts the indices nor frees a bonus.
    _bonusesToBuild = granted ? *granted : std::vector<std::shared_ptr<const LoginBonus>>();
    _handlerQueue.clear();
    BuildLoginBonusPanel(0);
}

// Builds one panel, then calls itself with the next index: from the next frame's callback, or at
// once if the panel could not be made. With three entries of which the middle one is null, the
// calls come with 0, 1 (moved on to 2) and 3, and the last finds the end.
void PortScreen::BuildLoginBonusPanel(size_t index) {
    while (index < _bonusesToBuild.size() && !_bonusesToBuild[index]) {
        ++index;
    }
    if (index >= _bonusesToBuild.size()) {
        if (RectTransform* group = _loginBonusGroup.Get()) {
            // The panels stand over the port as its popups do.
            BaseUI::AddScreenCover(group->GetObject());
            group->GetObject().SetActive(true);
        }
        // Also called when no panel could be built: the queue is then empty, and the call hides
        // the group again and goes on to the payment prompt.
        ShowLoginBonus();
        return;
    }
    const std::shared_ptr<const LoginBonus> bonus = _bonusesToBuild[index];
    bool daily = bonus->Type == eLoginBonusType::Daily;
    const std::shared_ptr<TemplateAsset>& panelTemplate = daily ? _dailyTemplate : _specialTemplate;
    RectTransform* group = _loginBonusGroup.Get();
    Object* built = panelTemplate && group ? panelTemplate->Instantiate(GetWorld(), &group->GetObject()) : nullptr;
    if (!built) {
        Log::Warning("[Port] the login bonus panel of {} could not be built", bonus->Id);
        BuildLoginBonusPanel(index + 1);
        return;
    }
    // Stays hidden, since all panels are built before the first one is played.
    built->SetActive(false);
    Ref<Object> panel(built);
    Ref<PortScreen> self(this);
    // A frame passes before the panel is filled, so that its layout has settled.
    Rx::NextFrame()
        .Subscribe([self, panel, bonus, daily, index](int64_t) {
            if (!self) {
                return;
            }
            // The panel may have been destroyed during the frame. Then, as when it carries neither
            // component, no handler is queued and the next index follows.
            Object* object = panel.Get();
            ILoginBonusHandler* handler = nullptr;
            LoginBonusDaily* dailyPanel = object ? object->GetComponent<LoginBonusDaily>() : nullptr;
            LoginBonusSpecial* specialPanel = object ? object->GetComponent<LoginBonusSpecial>() : nullptr;
            if (dailyPanel) {
                handler = dailyPanel;
            } else if (specialPanel) {
                handler = specialPanel;
            }
            if (handler) {
                // This closes the loop: when the panel runs its action, ShowLoginBonus plays the
                // next handler or ends the sequence.
                handler->SetAction([self] {
                    if (self) {
                        self->ShowLoginBonus();
                    }
                });
                std::vector<LoginBonusData> days;
                for (const auto& row : MasterDataManager::instance()
                                           .masterLoginBonusData.Table()
                                           .Where("TableId", "=", int64_t{bonus->TableId})
                                           .ToList()) {
                    LoginBonusData day(row->ItemType, row->ItemId, row->Num);
                    // The day carries the row's own id, while the id of the bonus itself goes to
                    // CreateList separately.
                    day.bonusId = row->Id;
                    days.push_back(day);
                }
                handler->CreateList(days, bonus->Id, self->_itemPlateForLoginBonus);
                if (daily && dailyPanel) {
                    dailyPanel->SetPeriodText(LoginBonusPeriodText(*bonus));
                    // The same lookup and fallback as in LoadLoginBonusAssets, so the skin id
                    // belongs to the sprite loaded there as long as secretary and costume have not
                    // changed since.
                    ZazudavController* secretary = ZazudavController::instance();
                    int32_t shipId = secretary ? secretary->currentZazudavId : 0;
                    WorkDataManager* work = WorkDataManager::instance();
                    auto ship = work && work->shipWorkData ? work->shipWorkData->GetShipData(shipId) : nullptr;
                    dailyPanel->SetZazudavImage(self->_zazudavSprite, ship ? ship->currentSkinId : shipId);
                } else if (specialPanel) {
                    auto banner = self->_bannerSpriteDic.find(static_cast<int32_t>(bonus->Type));
                    if (banner != self->_bannerSpriteDic.end()) {
                        specialPanel->SetBanner(banner->second);
                    } else if (Image* image = specialPanel->bannerImage.Get()) {
                        // No banner was loaded for this type: alpha 0 hides the image instead of
                        // showing what the template holds.
                        image->color = {1, 1, 1, 0};
                    }
                }
                self->_handlerQueue.push_back(handler);
            }
            self->BuildLoginBonusPanel(index + 1);
        })
        .AddTo(loginBonusBuild);
}

// Plays one panel per call. With two panels, the end of the build plays the first, the first
// panel's action the second, and the second's action finds the queue empty and closes the group.
void PortScreen::ShowLoginBonus() {
    if (!_handlerQueue.empty()) {
        _currentHandler = _handlerQueue.front();
        // Taken off the queue before PlayIn, so that an action which comes back at once finds the
        // next handler and not the same one.
        _handlerQueue.pop_front();
        _currentHandler->PlayIn();
        return;
    }
    _currentHandler = nullptr;
    if (auto* granted = GrantedList()) {
        // Marks the bonuses as shown: a later ShowLoginBonusOrOthers finds the list empty and goes
        // straight to the payment prompt.
        granted->clear();
    }
    if (RectTransform* group = _loginBonusGroup.Get()) {
        group->GetObject().SetActive(false);
    }
    ShowPaymentPrompt();
}

void PortScreen::ShowPaymentPrompt() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    bool unfinished = persistent && persistent->accountPersistentData &&
                      persistent->accountPersistentData->restoredIAPInfo.has_value();
    if (!unfinished) {
        CheckTimeOut();
        return;
    }
    Ref<PortScreen> self(this);
    // The time-out check waits for the answer, so the two dialogs do not overlap. The recovery
    // runs even if the screen has gone by then; only the check needs the screen.
    PortDialogs::ConfirmLeftOnly("未完了の支払いがあります", [self] {
        PaymentRecovery::Run();
        if (self) {
            self->CheckTimeOut();
        }
    });
}

void PortScreen::CheckTimeOut() {
    WorkDataManager* work = WorkDataManager::instance();
    if (!work || !work->mapWorkData || !work->mapWorkData->isTimeOut) {
        return;
    }
    PortDialogs::Error(TextLookup::Get("error0010"), TextLookup::Get("error0013"));
    // Reset after the error is shown, so that one time-out is reported once.
    work->mapWorkData->isTimeOut = false;
}

} // namespace zorvan
