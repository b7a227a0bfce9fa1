/*
 * Lets the player pick an attribute node or a skill of the selected ship and shows its current
 * level, its next level and the materials that step costs. AddLoadTask finds the ship and queues
 * her assets; OnFinishLoadProcess then builds the node and map tables, fills both panels and
 * selects a first node. The panel setup stores each handler's cost table and lock state, which the
 * upgrade marks and the click handlers read later, so it has to run before them. A click goes
 * through Select, rebuilds _info from nothing, and ends in ShowDetail and SetUpgradeButton. The
 * ship's work data is the shared source of levels, and _upgradePoint drives the unlocking of
 * skills.
 */
#include "game/ships/ShipReinforcementScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonTempData.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/StateAccess.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ItemWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/loader/AssetLoader.h"
#include "game/ships/ReinforcementRules.h"
#include "game/ships/ShipReinforcementParts.h"
#include "game/ships/SkillLogicAssets.h"
#include "game/ships/UpgradeHandlers.h"
#include "game/story/TutorialPlayer.h"
#include "shell/ScreenAssets.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/items/ShipSprites.h"
#include "ui/widgets/CommonButton.h"

#include <algorithm>

namespace zorvan {

using namespace StateAccess;

namespace {

// The order matches skillIds in AddLoadTask, active first and then the two passives, because one
// index serves both.
constexpr std::array<const char*, 3> SkillLoadErrors = {
    "Can't load ActiveSkillScriptable! ID: ", "Can't load PassiveSkill1Scriptable! ID: ",
    "Can't load PassiveSkill2Scriptable! ID: "};

ItemWorkData* Items() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->itemWorkData.get() : nullptr;
}

int32_t Held(int32_t itemId) {
    ItemWorkData* items = Items();
    // Without work data the count is 0, so a cost that needs at least one item reads as not
    // payable rather than failing.
    return items ? items->GetItemAmount(itemId) : 0;
}

void Shown(const Ref<Object>& object, bool shown) {
    if (Object* found = object.Get()) {
        found->SetActive(shown);
    }
}

/// The cost's four materials (item id 0 for none).
std::array<std::pair<int32_t, int32_t>, 4> Pairs(const ShipStrengthCost& cost) {
    // Unused slots stay in the array with id 0, so CanPay and SetItemInfo each skip that id
    // themselves.
    return {{{cost.Item1, cost.Item1Num},
             {cost.Item2, cost.Item2Num},
             {cost.Item3, cost.Item3Num},
             {cost.Item4, cost.Item4Num}}};
}

/// The price of the level after `level`: none at the top; a skill not learned yet pays for level 1.
std::shared_ptr<const ShipStrengthCost>
NextCost(const std::map<int32_t, std::shared_ptr<const ShipStrengthCost>>& costDic, int32_t level, int32_t maxLevel) {
    // Levels -1 and 0 both lead to the price of level 1; plain addition would turn -1 into 0. With
    // a maximum of 5, level 3 looks up key 4.
    int32_t next = level == -1 ? 1 : level + 1;
    // Level 5 of 5 has no next price, and neither does a level below -1. A price row absent from
    // the table gives null too, so callers treat null as "nothing to buy".
    if (level < -1 || level >= maxLevel) {
        return nullptr;
    }
    auto found = costDic.find(next);
    return found != costDic.end() ? found->second : nullptr;
}

} // namespace

void ShipReinforcementScreen::Reflect(TypeBuilder<ShipReinforcementScreen>& type) {
    type.Base<ScreenBase>()
        .Field("_main", &ShipReinforcementScreen::_main)
        .Field("_attrList", &ShipReinforcementScreen::_attrList)
        .Field("_skillList", &ShipReinforcementScreen::_skillList)
        .Field("_itemList", &ShipReinforcementScreen::_itemList)
        .Field("_completeRateValueCurrent", &ShipReinforcementScreen::_completeRateValueCurrent)
        .Field("_completeRateValueMax", &ShipReinforcementScreen::_completeRateValueMax)
        .Field("_detailBefore", &ShipReinforcementScreen::_detailBefore)
        .Field("_detailAfter", &ShipReinforcementScreen::_detailAfter)
        .Field("_nextArrow", &ShipReinforcementScreen::_nextArrow)
        .Field("_upgradeComplete", &ShipReinforcementScreen::_upgradeComplete)
        .Field("_upgradeButton", &ShipReinforcementScreen::_upgradeButton)
        .Field("_shipImage", &ShipReinforcementScreen::_shipImage)
        .Field("_attrPanelAnimationCtrl", &ShipReinforcementScreen::_attrPanelAnimationCtrl)
        .Field("_shipImageAnimationSeq", &ShipReinforcementScreen::_shipImageAnimationSeq)
        .Field("_detail", &ShipReinforcementScreen::_detail)
        .Field("_detailAfterGroup", &ShipReinforcementScreen::_detailAfterGroup)
        .Field("_upgradeEffect", &ShipReinforcementScreen::_upgradeEffect)
        .Method("OnClickUpgradeButton", &ShipReinforcementScreen::OnClickUpgradeButton);
}

// Hides the main view, looks up the ship chosen in the common temp data and queues what the screen
// needs. A ship that is not owned, or has no master row, ends it early with nothing queued here;
// OnFinishLoadProcess repeats the same test before it touches her data.
void ShipReinforcementScreen::AddLoadTask() {
    Shown(_main, false);
    CommonTempData* common = Common();
    WorkDataManager* work = WorkDataManager::instance();
    _shipData =
        common && work && work->shipWorkData ? work->shipWorkData->GetShipData(common->shipIdSelected) : nullptr;
    // Cleared before the early return as well, so skill logic of a ship shown earlier cannot
    // remain in a slot that finds nothing this time.
    _skillLogics = {};
    if (!_shipData || !_shipData->masterData) {
        Log::Warning("[ShipReinforcement] Ship[{}] is not owned", common ? common->shipIdSelected : 0);
        return;
    }
    const Ship& row = *_shipData->masterData;
    std::vector<int32_t> skillIds = {row.ActiveSkill, row.PassiveSkill1, row.PassiveSkill2};
    // The load callbacks hold this reference and test it, since a load may finish after the screen
    // has been destroyed.
    Ref<ShipReinforcementScreen> self(this);
    loadList.AddObservable(SkillLogicAssets::Load(skillIds).Select(
        [self, skillIds](const std::map<int32_t, std::shared_ptr<SkillLogic>>& found) {
            for (size_t index = 0; index < skillIds.size(); ++index) {
                // Id 0 means the ship has no skill in that slot, so it is passed over without a
                // warning.
                if (skillIds[index] == 0) {
                    continue;
                }
                auto logic = found.find(skillIds[index]);
                if (logic == found.end()) {
                    Log::Warning("{}{}", SkillLoadErrors[index], skillIds[index]);
                } else if (self) {
                    self->_skillLogics[index] = logic->second;
                }
            }
            return Signal{};
        }));
    if (Image* image = _shipImage.Get()) {
        // Starts fully transparent so that the picture is not seen before it is loaded and placed;
        // OnFinishLoadProcess fades it in.
        image->color = {1, 1, 1, 0};
        ZorvanUtility::SetShipImagePos(_shipData->currentSkinId, image, ZorvanUtility::eShipImagePosType::Normal);
        // The picture is optional. A failed load becomes an empty stream, and the steps after it
        // still hand the load list a plain signal, so the screen opens without a new sprite
        // instead of stopping on the error.
        loadList.AddObservable(J::AssetLoader::Load<SpriteAsset>(Format("Ship/{0}/Chara00", _shipData->currentSkinId))
                                   .CatchToEmpty()
                                   .Select([self](const std::shared_ptr<SpriteAsset>& sprite) {
                                       Image* shown = self ? self->_shipImage.Get() : nullptr;
                                       if (shown && sprite) {
                                           shown->sprite = sprite;
                                           shown->SetNativeSize();
                                       }
                                       return Signal{};
                                   })
                                   .LastOrNone()
                                   .Select([](const auto&) { return Signal{}; }));
    }
    // The effect graph is fetched only while the animator has none, so opening the screen again
    // with the same animator does not load it twice.
    if (Animator* effect = _upgradeEffect.Get(); effect && !effect->graph) {
        Ref<Animator> target(effect);
        loadList.AddObservable(J::AssetLoader::Load<AnimatorGraph>(UpgradeEffectGraph)
                                   .CatchToEmpty()
                                   .Select([target](const std::shared_ptr<AnimatorGraph>& graph) {
                                       if (Animator* animator = target.Get(); animator && graph) {
                                           animator->graph = graph;
                                       }
                                       return Signal{};
                                   })
                                   .LastOrNone()
                                   .Select([](const auto&) { return Signal{}; }));
    }
    // Reset first, because the guidance is loaded only while the tutorial is unfinished;
    // PlayTutorial builds no player from an empty template.
    tutorialTemplate = nullptr;
    tutorialTemplate2 = nullptr;
    TutorialPersistentData* tutorial = Tutorial();
    if (tutorial && !tutorial->IsScreenForceTutorialFinished(eScreenForceTutorial::Reinforcement)) {
        for (int which = 0; which < 2; ++which) {
            const char* name = which == 0 ? "ReinforcementTutorial_1" : "ReinforcementTutorial_2";
            loadList.AddObservable(ScreenAssets::LoadGuidance(name)
                                       .Select([self, which](const std::shared_ptr<TemplateAsset>& asset) {
                                           if (self) {
                                               (which == 0 ? self->tutorialTemplate : self->tutorialTemplate2) = asset;
                                           }
                                           return Signal{};
                                       })
                                       .LastOrNone()
                                       .Select([](const auto&) { return Signal{}; }));
        }
    }
}

// Builds the tables first and the views after them. InitAttrPanel needs the node and map tables,
// SetCanUpgradeMark and OnClickAttr need the costs and locks set by the two Init calls, and the
// tutorial comes last because it selects skills itself.
void ShipReinforcementScreen::OnFinishLoadProcess() {
    if (!_shipData || !_shipData->masterData) {
        return;
    }
    const Ship& row = *_shipData->masterData;
    _shipStrengthMapList = MasterDataManager::instance()
                               .masterShipStrengthMapData.Table()
                               .Where("TemplateId", "=", int64_t{row.TemplateId})
                               .ToList();
    // A stable sort keeps rows that share a position in table order, and MapRow returns the first
    // match, so the earlier row is the one used.
    std::stable_sort(_shipStrengthMapList.begin(), _shipStrengthMapList.end(),
                     [](const auto& a, const auto& b) { return a->Position < b->Position; });
    if (Image* image = _shipImage.Get()) {
        Tweens::Fade(*image, 1, 0.2f).SetOwner(*this);
    }
    _shipStrengthDic.clear();
    for (const auto& [position, node] : ReinforcementRules::NodePositions(row.AttrPosition)) {
        if (auto strength = MasterDataManager::instance().masterShipStrengthData.Get(node)) {
            // The first node found for a position is kept if the position comes up again. A node
            // without a strength row is left out, and InitAttrPanel then draws its slot as empty.
            _shipStrengthDic.try_emplace(position, strength);
        } else {
            Log::Warning("ShipStrength[{}] not found for Ship[{}]", node, row.Id);
        }
    }
    Shown(_upgradeComplete, false);
    if (Kerzo::CommonButton* button = _upgradeButton.Get()) {
        // Stays off until a selection decides it through SetUpgradeButton; a ship without nodes
        // keeps it off until a skill is picked.
        button->SetInteractable(false);
    }
    // Index 0 is the points already spent and index 1 the total. The value is set before
    // InitSkillPanel subscribes to it.
    _upgradePoint.Set(_shipData->GetUpgradePointSum()[0]);
    InitAttrPanel();
    InitSkillPanel();
    SetCanUpgradeMark();
    if (_shipStrengthDic.empty()) {
        Log::Warning("[ShipReinforcement] Ship[{}] has no reinforcement nodes", row.Id);
    } else {
        OnClickAttr(_shipStrengthDic.begin()->first);
    }
    PlayTutorial();
}

// Chains two guidance players: the end of the first selects the active skill and starts the
// second, whose end selects the first passive skill and records the tutorial as finished.
void ShipReinforcementScreen::PlayTutorial() {
    TutorialPersistentData* tutorial = Tutorial();
    if (!tutorial || tutorial->IsScreenForceTutorialFinished(eScreenForceTutorial::Reinforcement)) {
        return;
    }
    // Players left from an earlier run are destroyed before new ones are built, so two guidances
    // never lie on top of each other.
    for (auto* slot : {&tutorialPlayer, &tutorialPlayer2}) {
        if (TutorialPlayer* old = slot->Get()) {
            GetWorld().Destroy(old->GetObject());
        }
        *slot = nullptr;
    }
    auto build = [this](const std::shared_ptr<TemplateAsset>& asset) -> TutorialPlayer* {
        Object* built = asset ? asset->Instantiate(GetWorld(), &GetObject()) : nullptr;
        TutorialPlayer* player = built ? built->GetComponent<TutorialPlayer>() : nullptr;
        if (player) {
            player->Init();
        }
        return player;
    };
    tutorialPlayer = build(tutorialTemplate);
    tutorialPlayer2 = build(tutorialTemplate2);
    TutorialPlayer* first = tutorialPlayer.Get();
    if (!first) {
        return;
    }
    Ref<ShipReinforcementScreen> self(this);
    // The callbacks use the checked reference instead of a raw pointer, because a player may end
    // after the screen is gone.
    first->onFinish = [self] {
        if (!self) {
            return;
        }
        self->OnClickSkill(eUpgradeType::Active);
        if (TutorialPlayer* second = self->tutorialPlayer2.Get()) {
            second->onFinish = [self] {
                if (self) {
                    self->OnClickSkill(eUpgradeType::Passive1);
                }
                // Saving stands outside the screen test, so progress is kept even when the screen
                // no longer exists. Until this point the tutorial counts as unfinished, and the
                // whole sequence plays again on the next opening.
                if (TutorialPersistentData* state = Tutorial()) {
                    state->SaveScreenForceTutorial(eScreenForceTutorial::Reinforcement);
                }
            };
            second->PlayList();
        }
    };
    first->PlayList();
}

// Plays the node panel and picture animations beside the base screen's own. Only the base call
// receives onFinish; the other two get empty callbacks, so the caller is not told when they end.
void ShipReinforcementScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    if (forward) {
        // Undoes the hiding done in AddLoadTask, so the content appears together with the opening
        // animation.
        Shown(_main, true);
        if (UIAnimationProcessController* panel = _attrPanelAnimationCtrl.Get()) {
            panel->PlayAnimation({}, 0, true, true, true);
        }
        if (UITweenSequence* image = _shipImageAnimationSeq.Get()) {
            image->Play({}, false);
        }
        if (AudioManager* audio = AudioManager::instance()) {
            audio->PlaySE(SoundDefine::eSE::UIOpen);
        }
        ScreenBase::SetAndPlayAnimation(true, std::move(onFinish));
        return;
    }
    if (UIAnimationProcessController* panel = _attrPanelAnimationCtrl.Get()) {
        panel->PlayReverseAnimation({}, 0, true);
    }
    if (UITweenSequence* image = _shipImageAnimationSeq.Get()) {
        image->PlayReverse({}, false);
    }
    ScreenBase::SetAndPlayAnimation(false, std::move(onFinish));
}

// A node without an entry has simply never been raised and counts as level 0. A stored negative
// value is returned as it is, which is why callers test for level >= 0 before asking for a price.
int32_t ShipReinforcementScreen::AttrLevel(int32_t strengthId) const {
    auto found = _shipData->attrLevel.find(strengthId);
    return found != _shipData->attrLevel.end() ? found->second : 0;
}

// Null means that the position has no map row; IsAvailable takes that as locked.
std::shared_ptr<const ShipStrengthMap> ShipReinforcementScreen::MapRow(int32_t position) const {
    for (const auto& row : _shipStrengthMapList) {
        if (row->Position == position) {
            return row;
        }
    }
    return nullptr;
}

std::shared_ptr<const ShipSkill> ShipReinforcementScreen::SkillRow(eUpgradeType type) const {
    size_t index = static_cast<size_t>(type);
    // The skill type is used directly as the array index. The bounds test makes a type without a
    // slot give null, and callers read that as "no such skill".
    return index < _shipData->skillMasterDataArray.size() ? _shipData->skillMasterDataArray[index] : nullptr;
}

std::vector<std::shared_ptr<const ShipStrengthCost>>
ShipReinforcementScreen::GetCostDataList(int32_t costGroupId) const {
    // The rows come back in no promised level order, so callers key them by Level; if a level
    // occurs twice, the later row replaces the earlier one.
    return MasterDataManager::instance()
        .masterShipStrengthCostData.Table()
        .Where("CostGroupId", "=", int64_t{costGroupId})
        .ToList();
}

void ShipReinforcementScreen::SetUpgradeCompleteRate() {
    auto [spent, total] = _shipData->GetUpgradePointSum();
    if (Label* label = _completeRateValueCurrent.Get()) {
        label->SetText(std::to_string(spent));
    }
    if (Label* label = _completeRateValueMax.Get()) {
        label->SetText(std::to_string(total));
    }
}

// Fills every node slot from the strength table. It can run again on the same handlers, since it
// resets the click event, the empty state, the conditions and the costs of each.
void ShipReinforcementScreen::InitAttrPanel() {
    SetUpgradeCompleteRate();
    Ref<ShipReinforcementScreen> self(this);
    for (size_t i = 0; i < _attrList.size(); ++i) {
        UpgradeAttrHandler* handler = _attrList[i].Get();
        if (!handler) {
            continue;
        }
        // Positions count from 1 while the list counts from 0: slot 0 is position 1. It is set
        // even for an empty slot, because SetCanUpgradeMark looks nodes up by it.
        handler->position = static_cast<int32_t>(i) + 1;
        auto strength = _shipStrengthDic.find(handler->position);
        if (strength == _shipStrengthDic.end()) {
            handler->InitClickEvent(nullptr);
            handler->SetEmpty(true);
            continue;
        }
        handler->InitClickEvent([self](int32_t position) {
            if (self) {
                self->OnClickAttr(position);
            }
        });
        handler->SetEmpty(false);
        const ShipStrength& row = *strength->second;
        handler->SetLevel(AttrLevel(row.Id), row.MaxLevel);
        // A node without a map row, or with prerequisites not met, is locked. The handler keeps
        // this state for the marks and the upgrade button.
        handler->SetLock(!IsAvailable(MapRow(handler->position)), _shipData->level);
        handler->SetIcon(row.TargetAttr, _shipData->masterData->ShipType);
        handler->ClearCondition();
        // Emptied first so that prices of another cost group cannot survive a refill.
        handler->costDic.clear();
        for (const auto& cost : GetCostDataList(row.CostGroupId)) {
            handler->costDic[cost->Level] = cost;
        }
    }
}

// Fills the skill slots and then watches the spent points to unlock skills while the screen is
// open. The lock here depends only on those points, not on the node prerequisites used for
// attributes.
void ShipReinforcementScreen::InitSkillPanel() {
    const int32_t spent = _shipData->GetUpgradePointSum()[0];
    const Ship& row = *_shipData->masterData;
    const std::array<int32_t, 3> costGroups = {row.ActiveSkillCost, row.PassiveSkill1Cost, row.PassiveSkill2Cost};
    Ref<ShipReinforcementScreen> self(this);
    for (const Ref<UpgradeSkillHandler>& ref : _skillList) {
        UpgradeSkillHandler* handler = ref.Get();
        // The type later indexes the three cost groups, so a handler outside 0 to 2 is left alone.
        if (!handler || handler->type < 0 || handler->type > 2) {
            continue;
        }
        auto skill = SkillRow(static_cast<eUpgradeType>(handler->type));
        if (!skill) {
            // A ship may lack a skill, and its slot is then hidden; the branch below shows it
            // again for a ship that has one.
            handler->GetObject().SetActive(false);
            continue;
        }
        handler->GetObject().SetActive(true);
        auto held = _shipData->skillLevel.find(skill->Id);
        handler->SetLevel(held != _shipData->skillLevel.end() ? held->second : 0, skill->MaxLevel);
        handler->Init([self](int32_t type) {
            if (self) {
                self->OnClickSkill(static_cast<eUpgradeType>(type));
            }
        });
        // Reaching the requirement is enough: with 10 points required, 9 spent keeps the skill
        // locked and 10 opens it.
        handler->SetLock(spent < skill->RequirePoint, skill->RequirePoint);
        handler->SetIcon(skill->Icon);
        handler->costDic.clear();
        for (const auto& cost : GetCostDataList(costGroups[static_cast<size_t>(handler->type)])) {
            handler->costDic[cost->Level] = cost;
        }
    }
    // The old subscription goes first, so running this twice does not leave two watchers handling
    // the same change.
    pointWatch.Dispose();
    pointWatch = _upgradePoint.Subscribe([self](int32_t points) {
        ShipReinforcementScreen* screen = self.Get();
        if (!screen || !screen->_shipData) {
            return;
        }
        for (const Ref<UpgradeSkillHandler>& ref : screen->_skillList) {
            UpgradeSkillHandler* handler = ref.Get();
            auto skill = handler && handler->type >= 0 && handler->type <= 2
                             ? screen->SkillRow(static_cast<eUpgradeType>(handler->type))
                             : nullptr;
            // Exactly at its points: the points grow by one, so each count is passed once.
            if (!skill || skill->RequirePoint != points) {
                continue;
            }
            auto held = screen->_shipData->skillLevel.find(skill->Id);
            // Unlocking lifts -1, not learned, to 0 in the ship's work data. From then on
            // ShowDetail can preview level 1 beside the current state, and SetCanUpgradeMark
            // considers the skill, since it passes over negative levels.
            if (held != screen->_shipData->skillLevel.end() && held->second == -1) {
                held->second = 0;
            }
            handler->SetLevel(held != screen->_shipData->skillLevel.end() ? held->second : 0, skill->MaxLevel);
            handler->SetUnLock();
        }
    });
    // Ties the watcher to the screen's lifetime, so it does not outlive the screen.
    pointWatch.AddTo(Lifetime());
}

bool ShipReinforcementScreen::CanPay(const ShipStrengthCost& cost) {
    for (const auto& [item, num] : Pairs(cost)) {
        // Holding exactly the needed number is enough: 3 held of 3 passes, 2 of 3 fails. A cost
        // with four empty slots is always payable.
        if (item != 0 && Held(item) < num) {
            return false;
        }
    }
    return true;
}

// Marks the nodes and skills whose next level could be paid for now. It reads the lock state and
// costs held by the handlers, so it gives stale marks if it runs before they are refreshed.
void ShipReinforcementScreen::SetCanUpgradeMark() {
    for (const Ref<UpgradeAttrHandler>& ref : _attrList) {
        UpgradeAttrHandler* handler = ref.Get();
        if (!handler) {
            continue;
        }
        auto strength = _shipStrengthDic.find(handler->position);
        if (strength == _shipStrengthDic.end()) {
            continue;
        }
        // The lock is tested before the price, so a locked node shows no mark even when its
        // materials are at hand.
        if (handler->locked) {
            handler->SetCanUpgradeMark(false);
            continue;
        }
        const int32_t level = AttrLevel(strength->second->Id);
        // No mark appears for a negative level or when NextCost finds nothing, as at the maximum
        // level.
        auto cost = level >= 0 ? NextCost(handler->costDic, level, strength->second->MaxLevel) : nullptr;
        handler->SetCanUpgradeMark(cost && CanPay(*cost));
    }
    for (const Ref<UpgradeSkillHandler>& ref : _skillList) {
        UpgradeSkillHandler* handler = ref.Get();
        if (!handler || handler->type < 0 || handler->type > 2) {
            continue;
        }
        if (handler->locked) {
            handler->SetCanUpgradeMark(false);
            continue;
        }
        auto skill = SkillRow(static_cast<eUpgradeType>(handler->type));
        if (!skill) {
            continue;
        }
        auto held = _shipData->skillLevel.find(skill->Id);
        const int32_t level = held != _shipData->skillLevel.end() ? held->second : 0;
        auto cost = level >= 0 ? NextCost(handler->costDic, level, skill->MaxLevel) : nullptr;
        handler->SetCanUpgradeMark(cost && CanPay(*cost));
    }
}

// The rule itself lives in ReinforcementRules; this supplies two lookups, one telling whether a
// position has a map row and one giving its level. A position without a strength row reports level
// 0.
bool ShipReinforcementScreen::IsAvailable(const std::shared_ptr<const ShipStrengthMap>& strengthMap) const {
    if (!strengthMap) {
        return false;
    }
    return ReinforcementRules::DependenciesMet(
        ReinforcementRules::GetDepPositions(strengthMap->DepPosition), strengthMap->DepLevel,
        [this](int32_t position) { return MapRow(position) != nullptr; },
        [this](int32_t position) {
            auto node = _shipStrengthDic.find(position);
            return node != _shipStrengthDic.end() ? AttrLevel(node->second->Id) : 0;
        });
}

// Shows on each prerequisite node the level that the selected, still locked node asks for.
void ShipReinforcementScreen::SetCondition(int32_t position) {
    // Conditions of the previous selection are cleared even if the new node needs none; otherwise
    // old hints would stay on unrelated nodes.
    for (const Ref<UpgradeAttrHandler>& ref : _attrList) {
        if (UpgradeAttrHandler* handler = ref.Get()) {
            handler->ClearCondition();
        }
    }
    auto row = MapRow(position);
    if (!row || IsAvailable(row) || ReinforcementRules::GetDepPositions(row->DepPosition).empty()) {
        return;
    }
    for (int32_t dependency : ReinforcementRules::GetDepPositions(row->DepPosition)) {
        // Prerequisites are positions counted from 1, so position 3 is slot 2; one outside the
        // list is ignored.
        if (dependency >= 1 && dependency <= static_cast<int32_t>(_attrList.size())) {
            if (UpgradeAttrHandler* handler = _attrList[static_cast<size_t>(dependency - 1)].Get()) {
                handler->SetCondition(row->DepLevel);
            }
        }
    }
}

void ShipReinforcementScreen::Select(IUpgradeHandler* handler) {
    // Selecting the same live handler again leaves its effect running instead of restarting it.
    if (handler == _currentHandler && _currentHandlerRef) {
        return;
    }
    // The interface pointer alone cannot show that its component was destroyed. The reference
    // beside it can, so StopEffect is called only on a handler that still exists, and both have to
    // be set together.
    if (_currentHandler && _currentHandlerRef) {
        _currentHandler->StopEffect();
    }
    _currentHandler = handler;
    _currentHandlerRef = dynamic_cast<Component*>(handler);
    if (handler) {
        handler->StartEffect();
    }
}

void ShipReinforcementScreen::AddCost(const std::shared_ptr<const ShipStrengthCost>& cost) {
    // Null, as at the maximum level, leaves the item list empty.
    if (!cost) {
        return;
    }
    for (const auto& [item, num] : Pairs(*cost)) {
        SetItemInfo(item, num);
    }
}

// Also called from OnFinishLoadProcess for the first selection. A locked node can be selected too:
// its details and prerequisites are shown, and only the upgrade button stays off.
void ShipReinforcementScreen::OnClickAttr(int32_t position) {
    if (!_shipData || position < 1 || position > static_cast<int32_t>(_attrList.size())) {
        return;
    }
    UpgradeAttrHandler* handler = _attrList[static_cast<size_t>(position - 1)].Get();
    auto strength = _shipStrengthDic.find(position);
    if (!handler || strength == _shipStrengthDic.end()) {
        return;
    }
    Select(handler);
    _currentAttrData = strength->second;
    _currentStrengthMapData = MapRow(position);
    const int32_t level = AttrLevel(_currentAttrData->Id);
    // Starting from an empty Info matters because AddCost appends; without it the materials of the
    // last selection would remain in the list.
    _info = Info{};
    _info.id = _currentAttrData->Id;
    _info.type = eUpgradeType::Attribute;
    _info.name = _currentAttrData->Name;
    _info.level = level;
    _info.maxLevel = _currentAttrData->MaxLevel;
    if (level >= 0) {
        AddCost(NextCost(handler->costDic, level, _currentAttrData->MaxLevel));
    }
    SetCondition(position);
    ShowDetail();
    SetUpgradeButton(handler->locked);
}

// The skill counterpart of OnClickAttr, reached from a tap or from the tutorial.
void ShipReinforcementScreen::OnClickSkill(eUpgradeType type) {
    if (!_shipData) {
        return;
    }
    UpgradeSkillHandler* handler = nullptr;
    for (const Ref<UpgradeSkillHandler>& ref : _skillList) {
        if (ref && ref->type == static_cast<int32_t>(type)) {
            handler = ref.Get();
        }
    }
    if (!handler) {
        return;
    }
    Select(handler);
    _info = Info{};
    _info.type = type;
    if (auto skill = SkillRow(type)) {
        auto held = _shipData->skillLevel.find(skill->Id);
        const int32_t level = held != _shipData->skillLevel.end() ? held->second : 0;
        _info.id = skill->Id;
        _info.name = skill->Name;
        _info.level = level;
        _info.maxLevel = skill->MaxLevel;
        // Level -1 is let through here, unlike for attributes, so an unlearned skill already lists
        // the materials of level 1.
        AddCost(NextCost(handler->costDic, level, skill->MaxLevel));
    }
    // Prerequisite hints belong to a selected node, so choosing a skill removes them.
    for (const Ref<UpgradeAttrHandler>& ref : _attrList) {
        if (UpgradeAttrHandler* node = ref.Get()) {
            node->ClearCondition();
        }
    }
    ShowDetail();
    SetUpgradeButton(handler->locked);
}

void ShipReinforcementScreen::SetItemInfo(int32_t id, int32_t necessary) {
    if (id != 0) {
        _info.itemList.emplace_back(id, necessary);
    }
}

void ShipReinforcementScreen::ShowDetail() {
    Shown(_detail, true);
    const bool atMax = _info.level == _info.maxLevel;
    ShipReinforcementDetailPanel* before = _detailBefore.Get();
    // One panel is enough when there is no step to compare. At 5 of 5 it shows the text of level
    // 5; at -1 it shows the text of level 0 with the label for not learned.
    if (atMax || _info.level == -1) {
        Shown(_nextArrow, false);
        Shown(_detailAfterGroup, false);
        if (before) {
            before->SetUI(_info.name, GetDescription(_info.type, atMax ? _info.maxLevel : 0), _info.level, atMax);
        }
    } else {
        Shown(_nextArrow, true);
        Shown(_detailAfterGroup, true);
        if (before) {
            before->SetUI(_info.name, GetDescription(_info.type, _info.level), _info.level, false);
        }
        if (ShipReinforcementDetailPanel* after = _detailAfter.Get()) {
            // At 2 of 5 the panels read "Lv.2" and "Lv.3". The preview passes false for the
            // maximum, so a step from 4 to 5 reads "Lv.5", and "Max" appears once the level is
            // reached.
            after->SetUI(_info.name, GetDescription(_info.type, _info.level + 1), _info.level + 1, false);
        }
    }
    SetItemPanel();
}

void ShipReinforcementScreen::SetUpgradeButton(bool locked) {
    if (Kerzo::CommonButton* button = _upgradeButton.Get()) {
        // The lock is tested first, so CanUpgrade is asked only for an unlocked target.
        button->SetInteractable(!locked && CanUpgrade());
    }
}

} // namespace zorvan
