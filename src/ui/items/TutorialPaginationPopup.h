#pragma once

#include "core/Disposable.h"
#include "core/ReactiveProperty.h"
#include "engine/scene/Reflection.h"
#include "ui/TutorialPaginationPopupBase.h"
#include "ui/widgets/PageTurner.h"

#include <memory>
#include <vector>

namespace zorvan {

class Image;
class Label;
class UITweenSequence;
namespace Kerzo {
class CommonButton;
}

/// The screen help pages: the pictures of the current screen, one page at a time, with arrows and the page count.
/// A page turn slides the picture 15 units and fades it (0.4 s, input blocked). Reopening starts at page 1.
class TutorialPaginationPopup : public TutorialPaginationPopupBase {
public:
    Ref<UITweenSequence> _animationSeq;
    Ref<Image> _image;
    Ref<Kerzo::CommonButton> _leftArrow;
    Ref<Kerzo::CommonButton> _rightArrow;
    Ref<Label> _currentPage;
    Ref<Label> _maxPage;
    Ref<Label> _buttonText;

    std::vector<std::shared_ptr<const SpriteAsset>> _sprites;
    /// Counted from 1.
    ReactiveProperty<int> _currentPageIndex{0};
    int _maxPageIndex = 0;
    bool _isInitailized = false;

    void Init() override;
    void SetImages(const std::vector<std::shared_ptr<const SpriteAsset>>& sprites) override;
    void Open() override;
    void Close() override;
    void NextPage();
    void PreviousPage();
    void SwitchPage(bool isNext);
    void SetSwitchPageButton();

    static void Reflect(TypeBuilder<TutorialPaginationPopup>& type);

protected:
    void OnDestroy() override;

private:
    void ShowPicture(int page);

    Disposable pageWatch;
    PageTurner turner;
};

} // namespace zorvan
