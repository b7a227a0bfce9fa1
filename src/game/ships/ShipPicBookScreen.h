#pragma once

#include "data/model/ShipData.h"
#include "shell/ScreenBase.h"

#include <memory>
#include <vector>

namespace zorvan {

class ShipPicBookGridAdapter;
class UITweenSequence;

/// The picture book: every ship of the master data in id order, owned or not, three to a column. An owned ship
/// shows her plate in her own costume and opens her profile; the others show their number only. The list is built
/// at every showing and dropped when the screen ends.
class ShipPicBookScreen : public ScreenBase {
public:
    static constexpr int COUNT_PER_COLUMN = 3;

    Ref<UITweenSequence> _animationSeq;
    Ref<ShipPicBookGridAdapter> scrollView;

    /// A record per master ship, built from the id alone, in ascending id order.
    static std::vector<std::shared_ptr<ShipWorkData::ShipData>> BuildList();

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    static void Reflect(TypeBuilder<ShipPicBookScreen>& type);

protected:
    void AddLoadTask() override {}
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override;
};

} // namespace zorvan
