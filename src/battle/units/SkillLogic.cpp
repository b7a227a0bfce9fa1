/*
 * Carries a skill from its authored data through battle, and scales its parameters by level.
 * `BattleAwake` creates the status, `Init` ties the skill to its owner and binds parameters and
 * selectors before the `OnInit` hook, and `Dispose` ends it once. Active and passive skills share
 * the `Scale` step but bring their own multiplier tables. The description and preview methods
 * format the same parameters into text and bind them first, so they also work on a skill that was
 * never initialised.
 */
#include "battle/units/SkillLogic.h"

#include "battle/units/AssetRequests.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "core/Format.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace zorvan {

namespace {

// Static because `Modifier` keeps a pointer to this table, not a copy.
const std::map<SkillAttr, bool>& SkillPercentages() {
    static const std::map<SkillAttr, bool> table{{SkillAttr::ReloadSpeed, true}};
    return table;
}

/// Hundredths as fixed-point numbers, the fraction cut after 32 bits.
std::array<FixedPoint, 11> Truncated(const std::array<int64_t, 11>& hundredths) {
    std::array<FixedPoint, 11> table;
    for (size_t i = 0; i < hundredths.size(); ++i) {
        // 106 becomes 4552665333, the whole part of 1.06 x 2^32, so the result lies a hair under
        // 1.06. Integer arithmetic gives the same bits on every machine.
        table[i] = FixedPoint::FromRaw((hundredths[i] << 32) / 100);
    }
    return table;
}

} // namespace

SkillStatus::SkillStatus() {
    // An item fixes whether it adds or multiplies when it is built, so this has to run before the
    // first attribute is registered. Repeating it for each status sets the same pointer again.
    Modifier<SkillAttr>::SetPercentage(&SkillPercentages());
}

bool SkillAttrClass::SmallerIsBetter(SkillAttr attr) {
    static const std::map<SkillAttr, bool> table;
    auto found = table.find(attr);
    return found != table.end() && found->second;
}

SkillLogic::SkillLogic(const SkillLogic& other)
    : DataObject(other), IParamHolder(other), Name(other.Name), Visual(other.Visual), PreviewLevel(other.PreviewLevel),
      Description(other.Description) {
    // A unit's copy gets parameters of its own; the shared asset is never touched.
    for (const auto& param : other.m_ParamList) {
        // Null entries are copied as null, so every parameter keeps its index.
        m_ParamList.push_back(param ? std::make_shared<Param>(*param) : nullptr);
    }
}

SkillLogic::~SkillLogic() = default;

// A name made of whitespace counts as no visual. The cast is needed because `isspace` is undefined
// for negative char values.
bool SkillLogic::HasVisual() const {
    return std::any_of(Visual.begin(), Visual.end(),
                       [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

// Without an explicit level, the skill's own level applies.
FixedPoint SkillLogic::CalcParamValue(const Param& param, std::optional<int> at) {
    return OnCalcParamValue(param, at.value_or(level));
}

std::vector<Selector> SkillLogic::SelectorDropdown() {
    std::vector<Selector> selectors;
    for (const auto& param : ParamList()) {
        // A null parameter still takes a slot, so positions in the list match parameter indices.
        selectors.push_back(param ? param->ToSelector() : Selector{});
    }
    return selectors;
}

void SkillLogic::BattleAwake() {
    OnAwake();
}

void SkillLogic::OnAwake() {
    Status = std::make_unique<SkillStatus>();
}

void SkillLogic::Init(UnitLogic* owner, int value, bool isPrimary) {
    // Runs once, and a disposed skill cannot be brought back.
    if (IsInitialized || IsDisposed) {
        return;
    }
    IsInitialized = true;
    Owner = owner;
    level = value;
    IsPrimary = isPrimary;
    InitParamList();
    InitSelector();
    // Last, so the hook finds owner, level, parameters and selectors in place.
    OnInit();
}

// Safe to repeat: it only points each parameter back at this skill and renumbers it. Null entries
// are skipped but still use up their index.
void SkillLogic::InitParamList() {
    for (size_t i = 0; i < ParamList().size(); ++i) {
        if (auto& param = ParamList()[i]) {
            param->Holder = this;
            param->Index = static_cast<int>(i);
        }
    }
}

void SkillLogic::InitSelector() {
    std::vector<Selector*> list;
    LoadSelector(list);
    for (Selector* selector : list) {
        if (selector) {
            selector->Holder = this;
        }
    }
}

void SkillLogic::Dispose() {
    if (IsDisposed) {
        return;
    }
    // Set before the hook, so a nested `Dispose` returns at once.
    IsDisposed = true;
    OnDispose();
}

void SkillLogic::OnDispose() {
    // The status is missing if the skill is disposed without having been awakened.
    if (Status) {
        Status->Dispose();
    }
}

// An index out of range or a null entry reads as zero instead of failing.
FixedPoint SkillLogic::GetParamValue(int index, std::optional<int> at) {
    if (index < 0 || index >= static_cast<int>(ParamList().size()) || !ParamList()[static_cast<size_t>(index)]) {
        return FixedPoint::Zero;
    }
    return ParamList()[static_cast<size_t>(index)]->GetFinalValue(at);
}

namespace {

// Empty text counts as blank too, since `all_of` is true for no characters.
bool IsBlankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

std::vector<FormatArg> SkillLogic::DescriptionArgs(std::optional<int> at) {
    InitParamList();
    std::vector<FormatArg> args;
    for (const auto& param : ParamList()) {
        // A null parameter gives an empty string, so the arguments after it keep their positions.
        args.emplace_back(param ? param->GetFinalString(at, true, true) : std::string());
    }
    return args;
}

std::string SkillLogic::GetDescription(std::optional<int> at) {
    if (IsBlankText(Description)) {
        return {};
    }
    // A broken text is shown as it stands, with a warning: a screen never fails on a description. The content
    // build refuses such a text (`Preview`).
    return FormatList(Description, DescriptionArgs(at));
}

void SkillLogic::Preview(int64_t editorTime) {
    // The time acts as a cache key: a second call with the same value keeps the earlier preview
    // and its error.
    if (editorTime == PreviewTime) {
        return;
    }
    PreviewTime = editorTime;
    // Cleared ahead of the blank check, so emptying a broken description also removes its error.
    PreviewError.clear();
    PreviewErrorDetail.clear();
    if (IsBlankText(Description)) {
        PreviewDescription.clear();
        return;
    }
    std::string problem;
    PreviewDescription = FormatList(Description, DescriptionArgs(PreviewLevel), problem);
    if (!problem.empty()) {
        PreviewError = "FormatError";
        PreviewErrorDetail = problem;
    }
}

bool SkillLogic::HasPreviewDescription() const {
    return !IsBlankText(PreviewDescription);
}

void SkillLogic::OnBeforeSerialize(int64_t editorTime) {
    InitParamList();
    InitSelector();
    Preview(editorTime);
}

// The list and the returned chain are given the same parameter object.
ParamChain SkillLogic::AddParam() {
    auto param = std::make_shared<Param>();
    ParamList().push_back(param);
    return ParamChain(param);
}

ParamChain SkillLogic::ChangeParam(int index) {
    if (index >= 0 && index < static_cast<int>(ParamList().size()) && ParamList()[static_cast<size_t>(index)]) {
        return ParamChain(ParamList()[static_cast<size_t>(index)]);
    }
    // A bad index or null entry yields a chain on a detached parameter: calls on it can go on, but
    // the skill's list is not touched.
    return ParamChain(std::make_shared<Param>());
}

void SkillLogic::OnPreload(AssetRequests& queue) {
    if (HasVisual()) {
        queue.LoadSkillVisual(Visual);
    }
}

// Levels outside the table use its nearest end. A value of 50 in an active skill gives 50 x 1.29,
// about 64.5, at level 5, and 75 at level 10 or above. Parameters not marked for upgrade keep
// their plain value.
FixedPoint SkillLogic::Scale(const Param& param, int at, const std::array<FixedPoint, 11>& table) {
    if (!param.UpgradeByLevel) {
        return param.Value;
    }
    int index = std::clamp(at, 0, static_cast<int>(table.size()) - 1);
    return param.Value * table[static_cast<size_t>(index)];
}

void SkillLogic::Reflect(TypeBuilder<SkillLogic>& type) {
    type.Field("Visual", &SkillLogic::Visual)
        .Field("PreviewLevel", &SkillLogic::PreviewLevel)
        .Field("Description", &SkillLogic::Description)
        .Field("ParamList", &SkillLogic::m_ParamList);
}

// Indexed by level 0 to 10. The gain per level shrinks from 6 hundredths to 3.
const std::array<FixedPoint, 11>& ActiveSkill::ParamMultipliers() {
    static const std::array<FixedPoint, 11> table = Truncated({100, 106, 112, 118, 124, 129, 134, 139, 143, 147, 150});
    return table;
}

FixedPoint ActiveSkill::OnCalcParamValue(const Param& param, int at) {
    return Scale(param, at, ParamMultipliers());
}

// Grows evenly by a tenth per level, so level 10 doubles the value.
const std::array<FixedPoint, 11>& PassiveSkill::ParamMultipliers() {
    static const std::array<FixedPoint, 11> table = Truncated({100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200});
    return table;
}

FixedPoint PassiveSkill::OnCalcParamValue(const Param& param, int at) {
    return Scale(param, at, PassiveSkill::ParamMultipliers());
}

// Values 0 to 8 index the active skills and 10 to 18 the passive ones, so 12 is
// `PassiveSkills[2]`. Other values, and slots the unit does not fill, give null. The unit keeps
// ownership.
SkillLogic* SkillEnumClass::GetSkill(const UnitLogic& unit, SkillEnum skillEnum) {
    auto value = static_cast<int32_t>(skillEnum);
    if (value >= 0 && value <= 8) {
        auto index = static_cast<size_t>(value);
        return index < unit.ActiveSkills.size() ? unit.ActiveSkills[index].get() : nullptr;
    }
    if (value >= 10 && value <= 18) {
        auto index = static_cast<size_t>(value - 10);
        return index < unit.PassiveSkills.size() ? unit.PassiveSkills[index].get() : nullptr;
    }
    return nullptr;
}

bool SkillEnumClass::TryCast(const UnitLogic& unit, SkillEnum skillEnum) {
    if (!IsAlive(&unit)) {
        return false;
    }
    // A passive skill or an empty slot turns into null here.
    auto* active = dynamic_cast<ActiveSkill*>(GetSkill(unit, skillEnum));
    // Qualified, because the plain name would find this class's own `TryCast` first.
    return zorvan::TryCast(active, false);
}

} // namespace zorvan
