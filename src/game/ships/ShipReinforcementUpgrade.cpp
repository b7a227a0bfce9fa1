/*
 * Carries out the purchase of one level for the selected node or skill and brings the screen in
 * line with it. OnClickUpgradeButton sends the request, and its answer runs UpdateAttrLevel or
 * UpdateSkillLevel, which raise the level in _shipData, take the items, select the target again
 * and then refresh handlers, marks and effect. The selection, held in _info and the _current
 * fields, is shared by these steps, so the order around selecting again matters.
 */
#include "battle/units/SkillLogic.h"
#include "core/Rx.h"
#include "data/model/CommonItemData.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ItemWorkData.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "framework/TextLookup.h"
#include "framework/rpc/Error.h"
#include "framework/rpc/PurchaseCall.h"
#include "framework/rpc/RpcManager.h"
#include "game/ships/ReinforcementRules.h"
#include "game/ships/ShipReinforcementParts.h"
#include "game/ships/ShipReinforcementScreen.h"
#include "game/ships/UpgradeHandlers.h"
#include "protocol/player/ship.grpc.pb.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/InputGate.h"

#include <algorithm>
#include <chrono>

namespace zorvan {

namespace {

/// Input stays shut this long after an upgrade, while its effect plays.
constexpr std::chrono::milliseconds EffectHold{300};

// Gives null when there is no WorkDataManager or it holds no item data, so callers test the result
// before use.
ItemWorkData* Items() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->itemWorkData.get() : nullptr;
}

} // namespace

// The three skill types double as indexes 0 to 2 into _skillLogics; Attribute is 3 and must keep
// its own case. An attribute's text is its description followed by level times Value: with Value
// 5, level 3 ends in 15. Without a logic or a current attribute the text is empty.
std::string ShipReinforcementScreen::GetDescription(eUpgradeType type, int32_t level) const {
    switch (type) {
    case eUpgradeType::Active:
    case eUpgradeType::Passive1:
    case eUpgradeType::Passive2: {
        const auto& logic = _skillLogics[static_cast<size_t>(type)];
        return logic ? logic->GetDescription(level) : std::string();
    }
    case eUpgradeType::Attribute:
        return _currentAttrData ? _currentAttrData->Desc + std::to_string(level * _currentAttrData->Value)
                                : std::string();
    }
    return {};
}

void ShipReinforcementScreen::SetItemPanel() {
    const bool atMax = _info.level == _info.maxLevel;
    ItemWorkData* items = Items();
    // Plates and costs are paired by index. With four plates and two costs, plates 0 and 1 show an
    // item and plates 2 and 3 are bound to null; at the top level every plate is bound to null.
    for (size_t i = 0; i < _itemList.size(); ++i) {
        ShipReinforcementItemPlate* plate = _itemList[i].Get();
        if (!plate) {
            continue;
        }
        if (!atMax && i < _info.itemList.size()) {
            const auto& [id, need] = _info.itemList[i];
            plate->GetObject().SetActive(true);
            ReinforcementItemData entry(GameDefine::eAwardType::Item, id, items ? items->GetItemAmount(id) : 0);
            entry.numNeed = need;
            plate->Bind(&entry);
        } else {
            plate->Bind(nullptr);
        }
        plate->SetState();
    }
    if (Object* complete = _upgradeComplete.Get()) {
        complete->SetActive(atMax);
    }
}

// A target at its top level is refused before its costs are looked at. Below it, each listed item
// must be held in at least the needed count: 9 held of 10 needed fails. An empty cost list passes,
// even without item data.
bool ShipReinforcementScreen::CanUpgrade() const {
    if (_info.level == _info.maxLevel) {
        return false;
    }
    ItemWorkData* items = Items();
    for (const auto& [id, need] : _info.itemList) {
        if (!items || items->GetItemAmount(id) < need) {
            return false;
        }
    }
    return true;
}

// Must follow the storing of the new level, because IsAvailable compares levels. Only rows that
// name the upgraded position as a dependency are looked at, and all their dependencies must be
// met: a node resting on 2 and 3 does not open through 2 while 3 is still short.
void ShipReinforcementScreen::UpdateAttrAvailable() {
    if (!_currentStrengthMapData) {
        return;
    }
    const int32_t upgraded = _currentStrengthMapData->Position;
    for (const auto& row : _shipStrengthMapList) {
        std::vector<int32_t> dependencies = ReinforcementRules::GetDepPositions(row->DepPosition);
        if (std::find(dependencies.begin(), dependencies.end(), upgraded) == dependencies.end() || !IsAvailable(row)) {
            continue;
        }
        if (row->Position >= 1 && row->Position <= static_cast<int32_t>(_attrList.size())) {
            if (UpgradeAttrHandler* handler = _attrList[static_cast<size_t>(row->Position - 1)].Get()) {
                handler->SetUnlock(_shipData->level);
            }
        }
    }
}

void ShipReinforcementScreen::PlayUpgradeEffect(Object& at) {
    if (Animator* effect = _upgradeEffect.Get()) {
        // The buttons hang from their upper left corner: the flash goes to the middle of the button.
        const RectTransform* rect = at.GetComponent<RectTransform>();
        effect->GetObject().transform.SetPosition(
            rect ? at.transform.TransformPoint(glm::vec3(rect->GetRect().Center(), 0)) : at.transform.Position());
        effect->Play("Circuitry_Ani", -1, 0);
    }
    // Input rests while the effect plays; the block lets go of its own entry only.
    std::shared_ptr<InputGate::Block> block = InputGate::PushShared();
    // The lambda shares ownership of the block, which keeps it alive after this method returns. It
    // does not hold the screen, so the release does not depend on the screen still being there.
    Rx::Timer(EffectHold).Subscribe([block](int64_t) { block->Release(); });
}

void ShipReinforcementScreen::OnClickUpgradeButton() {
    if (!_shipData) {
        return;
    }
    WorkDataManager* work = WorkDataManager::instance();
    // A ship in any state but Idle gets a popup, and no request is built.
    if (work && work->GetShipState(_shipData->shipId) != WorkDataManager::eShipState::Idle) {
        if (BaseUI* layer = BaseUI::instance()) {
            layer->ShowErrorPopup(TextLookup::Get("error0010"), TextLookup::Get("reinforcement0001"));
        }
        return;
    }
    proto::UpgradeReq request;
    request.set_shipid(_shipData->shipId);
    Ref<ShipReinforcementScreen> self(this);
    if (_info.type == eUpgradeType::Attribute) {
        if (!_currentStrengthMapData || !_currentAttrData) {
            return;
        }
        request.set_attrid(_info.id);
        request.set_pos(_currentStrengthMapData->Position);
        const int32_t attrId = _currentAttrData->Id;
        PurchaseCall(&proto::Ship::Stub::PrepareAsyncUpgradeAttr, request)
            .Catch(
                [](std::exception_ptr failure) { return Error::ShowCustomErrorByPopup<proto::EmptyMessage>(failure); })
            .Subscribe(
                [self, attrId](const proto::EmptyMessage&) {
                    // The answer comes later, so the screen is held through a Ref and tested; if
                    // it has gone, neither level nor items are touched here.
                    if (self) {
                        self->UpdateAttrLevel(attrId);
                    }
                },
                [](std::exception_ptr) {});
        return;
    }
    request.set_skillid(_info.id);
    const int32_t skillId = _info.id;
    // A failure has its popup from the call layer; levels and items stay as they were.
    // One id over every retry: a raise made but answered on a cut connection is not made and paid twice.
    PurchaseCall(&proto::Ship::Stub::PrepareAsyncUpgradeSkill, request)
        .Subscribe(
            [self, skillId](const proto::EmptyMessage&) {
                if (self) {
                    self->UpdateSkillLevel(skillId);
                }
            },
            [](std::exception_ptr) {});
}

// A node without an entry counts as level 0, so its first purchase stores 1; a held 2 becomes 3.
void ShipReinforcementScreen::UpdateAttrLevel(int32_t attrId) {
    auto held = _shipData->attrLevel.find(attrId);
    const int32_t level = held != _shipData->attrLevel.end() ? held->second + 1 : 1;
    _shipData->attrLevel.insert_or_assign(attrId, level);
    _info.level = level;
    if (ItemWorkData* items = Items()) {
        // The items are taken before OnClickAttr selects the node again, since itemList describes
        // the next level of the selection and would then give another price.
        for (const auto& [id, need] : _info.itemList) {
            items->ChangeItemAmount(id, -need);
        }
    }
    const int32_t position = _currentStrengthMapData ? _currentStrengthMapData->Position : 0;
    OnClickAttr(position);
    // Positions count from 1, so position 4 is _attrList[3]. Position 0 or one past the list gives
    // no handler, and both the level display and the flash are left out.
    UpgradeAttrHandler* handler = position >= 1 && position <= static_cast<int32_t>(_attrList.size())
                                      ? _attrList[static_cast<size_t>(position - 1)].Get()
                                      : nullptr;
    if (handler && _currentAttrData) {
        handler->SetLevel(level, _currentAttrData->MaxLevel);
    }
    UpdateAttrAvailable();
    // The sum is taken after the new level is stored, so that it counts this purchase; setting it
    // is what lets skills unlock at their required points.
    _upgradePoint.Set(_shipData->GetUpgradePointSum()[0]);
    SetUpgradeCompleteRate();
    SetCanUpgradeMark();
    if (handler) {
        PlayUpgradeEffect(handler->GetObject());
    }
}

// Unlike a node, a skill must already have an entry: without one the method returns before any
// item is taken. The strength points are not touched, because they count node levels only.
void ShipReinforcementScreen::UpdateSkillLevel(int32_t skillId) {
    auto held = _shipData->skillLevel.find(skillId);
    if (held == _shipData->skillLevel.end()) {
        return;
    }
    held->second += 1;
    if (ItemWorkData* items = Items()) {
        for (const auto& [id, need] : _info.itemList) {
            items->ChangeItemAmount(id, -need);
        }
    }
    const eUpgradeType type = _info.type;
    OnClickSkill(type);
    UpgradeSkillHandler* handler = nullptr;
    // Skill handlers are found by their type and not by their place in _skillList.
    for (const Ref<UpgradeSkillHandler>& ref : _skillList) {
        if (ref && ref->type == static_cast<int32_t>(type)) {
            handler = ref.Get();
        }
    }
    if (handler) {
        if (auto skill = SkillRow(type)) {
            handler->SetLevel(held->second, skill->MaxLevel);
        }
    }
    SetCanUpgradeMark();
    if (handler) {
        PlayUpgradeEffect(handler->GetObject());
    }
}

} // namespace zorvan
