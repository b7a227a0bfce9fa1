#pragma once

#include "core/CompositeDisposable.h"
#include "core/EnumNames.h"
#include "core/FixedPoint.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class BattleStats;
class DamageStatsItem;
class Label;

ZORVAN_ENUM(DamageStatsMode, int32_t, DamageDone = 0, HealDone = 1, DamageTaken = 2, PotentialDamageTaken = 3);

/// The HUD's panel of the battle's figures per player ship: damage dealt, healing given, damage taken and damage
/// that could have been taken, as a list of bars with the largest first and the elapsed battle time. A tap shows
/// the next figure; the panel can be dragged. The figures are the battle's own counts, the same that the result
/// record sends, so the panel and the record never disagree; the panel only reads them.
class DamageStats : public Component,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler,
                    public PointerClickHandler {
public:
    Ref<Object> Root;
    Ref<Label> ModeText;
    Ref<Label> TimerText;
    std::string TimerFormat = "{0:F1}s";
    std::vector<int> ModeValue{0, 1, 2, 3};
    std::vector<std::string> ModeName{"DamageDone", "HealDone", "DamageTaken", "PotentialDamageTaken"};
    /// The canvas that the HUD's log button turns on and off; the panel shows it by the player's setting.
    Ref<Object> Canvas;

    /// Once the player units are registered, when the battle starts.
    void Init();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    void UpdateCurrentDict();
    void UpdateBars();
    static bool CompareItem(const DamageStatsItem* x, const DamageStatsItem* y);

    DamageStatsMode CurrentMode() const;
    /// The counts shown: the battle's own, which the result record reads too.
    const BattleStats* Counts() const { return stats; }
    const std::vector<DamageStatsItem*>& Items() const { return items; }
    /// The shown figure changed since the bars were last drawn.
    bool Dirty() const { return dirty; }

    static void Reflect(TypeBuilder<DamageStats>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Updated(DamageStatsMode changed);
    glm::vec3 PointerWorld(const PointerEvent& event) const;

    BattleStats* stats = nullptr;
    std::vector<DamageStatsItem*> items;
    const std::map<int, FixedPoint>* currentDict = nullptr;
    bool dirty = false;
    double lastRefresh = -1;
    std::optional<double> lastDragTime = 0.0;
    glm::vec3 offset{0};
    int currentModeIndex = 0;
    CompositeDisposable cancel;
};

} // namespace zorvan
