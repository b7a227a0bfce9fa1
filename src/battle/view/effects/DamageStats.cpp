/*
 * Shows per-ship battle counts as sorted bars. Init ties the player units' damage and heal events
 * to a dirty flag, which is raised only when the event concerns the figure on show, and Update
 * turns that flag into a redraw at a limited rate. The events carry no figures into the panel: a
 * redraw reads the map that UpdateCurrentDict chose from the battle's stats. The panel hides
 * itself in Awake, and outside tutorials the late simulate step after Init shows it.
 */
#include "battle/view/effects/DamageStats.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/BattleStats.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/DamageStatsItem.h"
#include "battle/view/effects/EffectPool.h"
#include "data/state/PersistentDataManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace zorvan {
namespace {

/// A third of a second of real time between two refreshes, however many hits come.
constexpr double refreshInterval = 1.0 / 3.0;

} // namespace

void DamageStats::Awake() {
    if (!Root) {
        Object* root = GetObject().Find("Root");
        Root = Ref<Object>(root ? root : &GetObject());
    }
    if (!ModeText) {
        ModeText = Ref<Label>(GetObject().GetComponentInChildren<Label>(true));
    }
    GetObject().SetActive(false);
}

// Chooses the map here because Init sets the stats without doing so; otherwise currentDict would
// stay null and the bars at 0 until a tap.
void DamageStats::OnEnable() {
    UpdateCurrentDict();
    dirty = true;
}

void DamageStats::OnDestroy() {
    cancel.Dispose();
}

DamageStatsMode DamageStats::CurrentMode() const {
    // An index past the end reads as entry 0 and an empty list as DamageDone.
    int index = currentModeIndex < static_cast<int>(ModeValue.size()) ? currentModeIndex : 0;
    return ModeValue.empty() ? DamageStatsMode::DamageDone : static_cast<DamageStatsMode>(ModeValue[index]);
}

void DamageStats::Updated(DamageStatsMode changed) {
    if (CurrentMode() == changed) {
        dirty = true;
    }
}

void DamageStats::Init() {
    GameManagerInstance& manager = GameManager::Live();
    stats = &manager.Stats;
    cancel.Clear();
    // The callbacks below check this reference before they touch the panel. The AfterDamage one
    // depends on it, as it is not added to cancel and OnDestroy does not end it.
    Ref<DamageStats> self(this);
    std::string item = EffectPool::CoreTemplate("DamageStatsItem");
    // The cache is read once, so a unit registered later gets neither a bar nor subscriptions.
    for (PlayerLogic* unit : manager.PlayerCache) {
        unit->CauseDamageSubject
            .Subscribe([self](const DamageInfoPtr& info) {
                if (self && info->DamageDone > FixedPoint::Zero) {
                    self->Updated(DamageStatsMode::DamageDone);
                }
            })
            .AddTo(cancel);
        unit->HealSubject
            .Subscribe([self](const HealInfoPtr&) {
                if (self) {
                    self->Updated(DamageStatsMode::HealDone);
                }
            })
            .AddTo(cancel);
        unit->TakeDamageSubject
            .Subscribe([self](const DamageInfoPtr& info) {
                // The flag is raised from AfterDamage, not from the hit event itself. Both taken
                // figures are reported, and Updated drops the one that is not on show.
                info->AttackInfo->AfterDamage([self](const DamageInfoPtr&) {
                    if (self) {
                        self->Updated(DamageStatsMode::DamageTaken);
                        self->Updated(DamageStatsMode::PotentialDamageTaken);
                    }
                });
            })
            .AddTo(cancel);
        TemplateLibrary* templates = BattleViewContext::Current().Templates;
        Object* made =
            templates && templates->Has(item) ? templates->Instantiate(GetWorld(), item, Root.Get()) : nullptr;
        if (made) {
            if (auto* bar = made->GetComponent<DamageStatsItem>()) {
                bar->SetUnit(unit);
                items.push_back(bar);
            }
        }
    }
    if (TimerText) {
        LsObservable::EveryLateSimulate()
            .Subscribe([self](int32_t) {
                // Nothing is written once the battle is finished, so the last time stays. With the
                // default format, 12.34 reads "12.3s".
                if (self && self->TimerText && !GameManager::IsFinished()) {
                    self->TimerText->SetText(FormatFigures(self->TimerFormat, LsManager::FrameTime().ToDouble(), 0));
                }
            })
            .AddTo(cancel);
    }
    dirty = true;
    if (!GameManager::IsTutorial()) {
        LsObservable::NextLateSimulate()
            .Subscribe([self](int32_t) {
                if (!self) {
                    return;
                }
                PersistentDataManager* data = PersistentDataManager::instance();
                // Without stored settings the log counts as switched on. The setting governs only
                // Canvas; the panel's own object is activated either way.
                bool show =
                    data && data->playerSettingPersistentData ? data->playerSettingPersistentData->BattleLog() : true;
                if (self->Canvas) {
                    self->Canvas->SetActive(show);
                }
                self->GetObject().SetActive(true);
            })
            .AddTo(cancel);
    }
}

void DamageStats::UpdateCurrentDict() {
    // Wraps after a tap has moved past the last mode: with four modes, index 4 becomes 0.
    if (currentModeIndex >= static_cast<int>(ModeValue.size())) {
        currentModeIndex = 0;
    }
    if (ModeText) {
        ModeText->SetText(currentModeIndex < static_cast<int>(ModeName.size()) ? ModeName[currentModeIndex] : "");
    }
    // Cleared first, so that with no stats, or a mode value that matches no case, UpdateBars finds
    // no map and gives 0.
    currentDict = nullptr;
    if (!stats) {
        return;
    }
    switch (CurrentMode()) {
    case DamageStatsMode::DamageDone:
        currentDict = &stats->DamageDoneDict;
        break;
    case DamageStatsMode::HealDone:
        currentDict = &stats->HealDoneDict;
        break;
    case DamageStatsMode::DamageTaken:
        currentDict = &stats->DamageTakenDict;
        break;
    case DamageStatsMode::PotentialDamageTaken:
        currentDict = &stats->PotentialDamageTakenDict;
        break;
    }
}

bool DamageStats::CompareItem(const DamageStatsItem* x, const DamageStatsItem* y) {
    return x->Value < y->Value;
}

void DamageStats::UpdateBars() {
    dirty = false;
    float sum = 0;
    float max = 0;
    for (DamageStatsItem* item : items) {
        item->Value = 0;
        if (currentDict && item->Unit) {
            auto found = currentDict->find(item->Unit->UnitId);
            if (found != currentDict->end()) {
                item->Value = found->second.ToFloat();
            }
        }
        sum += item->Value;
        max = std::max(max, item->Value);
    }
    // Sorted ascending, then walked from the back: 10, 30, 20 become 10, 20, 30, and moving 30, 20
    // and 10 to the end in turn leaves 30 on top. Sync needs max (30) and sum (60) over all items,
    // hence the separate loop before.
    std::stable_sort(items.begin(), items.end(), CompareItem);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        (*it)->Sync(max, sum);
        (*it)->GetObject().SetAsLastSibling();
    }
}

void DamageStats::Update() {
    double now = GetWorld().time.realtimeSinceStartup;
    // A flag raised too early stays set: after a redraw at 10.0 s, a hit at 10.1 s shows in the
    // first frame from about 10.33 s. The negative start value lets the first redraw through at
    // once.
    if (dirty && (lastRefresh < 0 || now - lastRefresh >= refreshInterval)) {
        lastRefresh = now;
        UpdateBars();
    }
}

glm::vec3 DamageStats::PointerWorld(const PointerEvent& event) const {
    zorvan::Canvas* canvas = zorvan::Canvas::Of(GetObject());
    glm::vec2 point = canvas ? canvas->ScreenToCanvas(event.position) : event.position;
    // Using the panel's own z gives an offset of 0 in z, so dragging keeps its depth.
    return {point.x, point.y, GetObject().transform.Position().z};
}

void DamageStats::OnBeginDrag(PointerEvent& event) {
    // An empty time marks a drag under way, during which OnPointerClick ignores clicks.
    lastDragTime.reset();
    // Keeps the grip point under the pointer: a panel at x 100 gripped at 90 gives 10, so a
    // pointer at 200 puts it at 210.
    offset = GetObject().transform.Position() - PointerWorld(event);
}

void DamageStats::OnDrag(PointerEvent& event) {
    if (event.pointerDrag.Get() != &GetObject()) {
        return;
    }
    GetObject().transform.SetPosition(PointerWorld(event) + offset);
}

void DamageStats::OnEndDrag(PointerEvent&) {
    lastDragTime = GetWorld().time.realtimeSinceStartup;
}

void DamageStats::OnPointerClick(PointerEvent&) {
    // Also drops the click that comes with the end of a drag: after a drag ending at 5.0 s, a
    // click at 5.05 s is ignored and one at 5.2 s counts.
    if (!lastDragTime || GetWorld().time.realtimeSinceStartup <= *lastDragTime + 0.1) {
        return;
    }
    ++currentModeIndex;
    UpdateCurrentDict();
    // Redraws at once, without waiting for the interval in Update.
    UpdateBars();
}

void DamageStats::Reflect(TypeBuilder<DamageStats>& type) {
    type.Field("Root", &DamageStats::Root)
        .Field("ModeText", &DamageStats::ModeText)
        .Field("TimerText", &DamageStats::TimerText)
        .Field("TimerFormat", &DamageStats::TimerFormat)
        .Field("ModeValue", &DamageStats::ModeValue)
        .Field("ModeName", &DamageStats::ModeName)
        .Field("Canvas", &DamageStats::Canvas);
}

} // namespace zorvan
