#pragma once

#include "data/model/CommonItemData.h"

#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

struct TemplateAsset;

/// A login bonus panel as the port drives it: filled once, played in, and played out on the player's tap, after
/// which it shows the next panel.
class ILoginBonusHandler {
public:
    virtual ~ILoginBonusHandler() = default;
    virtual void CreateList(const std::vector<LoginBonusData>& list, int idToday,
                            const std::shared_ptr<TemplateAsset>& plate) = 0;
    virtual void PlayIn() = 0;
    virtual void PlayOut(std::function<void()> onComplete) = 0;
    virtual void SetAction(std::function<void()> showNext) = 0;
};

} // namespace zorvan
