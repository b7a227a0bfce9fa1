#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <string>

namespace zorvan {

class Image;
class Label;
class UnitLogic;

/// One bar of the statistics panel: a player ship's name, its figure as a bar against the largest, and the figure
/// with its share of the whole.
class DamageStatsItem : public Component {
public:
    Ref<Image> Bar;
    Ref<Label> NameText;
    Ref<Label> DamageText;
    /// {0:F0} is the figure without decimals, {1:P0} its share in whole percent.
    std::string DamageFormat = "{0:F0}  <color=#fff><size=18><b>{1:P0}</b></size></color>";
    UnitLogic* Unit = nullptr;
    float Value = 0;

    void SetUnit(UnitLogic* unit);
    void Sync(float max, float total);

    static void Reflect(TypeBuilder<DamageStatsItem>& type);

protected:
    void Awake() override;

private:
    void FindParts();
};

/// The figures of a format: "{0:Fn}" is `value` with n decimals, "{1:Pn}" is `share` as a percentage with n
/// decimals; other text stays as it is.
std::string FormatFigures(const std::string& format, double value, double share);

} // namespace zorvan
