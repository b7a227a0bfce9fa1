#pragma once

#include "core/Subject.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Reflection.h"

#include <string>
#include <vector>

namespace zorvan {

class CanvasGroup;
class Image;
class Label;
class UIAnimationProcessController;
class VerticalLayoutGroup;

/// A drop-down list of texts. Its title shows the chosen entry; a tap opens the panel (it never opens with fewer
/// than two entries), a tap outside closes it, and a choice closes it and reports the index. The panel's opening
/// and closing block input while they play.
class DropList : public Component {
public:
    std::vector<std::string> contents;
    /// One entry: an object with a `CommonButton` and a caption.
    zorvan::ItemTemplate ItemTemplate;
    Ref<Label> titleLabel;
    /// The panel: entries are made under it and its height is fitted to them.
    Ref<Image> root;
    std::vector<Ref<Object>> itemList;
    bool isShowingItems = false;
    /// A full-screen object with a button that catches taps outside the open list.
    zorvan::ItemTemplate blockerTemplate;
    Ref<Object> blocker;
    Ref<VerticalLayoutGroup> layoutGroup;
    Ref<UIAnimationProcessController> frameAnimation;
    Ref<CanvasGroup> frameGroup;
    /// Each choice, the default at `Init` included.
    Subject<int> onItemClicked;

    /// Shows `input` with entry `defaultIndex` as the title and reports it at once; the entries are made one frame
    /// later.
    void Init(std::vector<std::string> input, int defaultIndex);
    void OnClickTitle();
    void OnClickBlocker(bool isPlaySE);

    static void Reflect(TypeBuilder<DropList>& type);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnClickItem(int index);
    void MakeItems();
    void SetPanelTaps(bool on);
    /// The entries are made on the rendered frame after `Init`.
    bool pendingItems = false;
    int64_t initFrame = 0;
};

} // namespace zorvan
