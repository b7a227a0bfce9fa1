/*
 * Shows a list of help pictures page by page, with the page number driving everything else. Init
 * subscribes to that number and SetImages fills the list, in this order, so that the first
 * notification reaches the label and arrows. Turning a page changes the number first, which
 * updates label and arrows at once, and then runs a two-part tween that swaps the picture halfway.
 * Each turn holds an input block that is also kept in a list, so that destruction can release it.
 */
#include "ui/items/TutorialPaginationPopup.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "framework/util/UtilityGraphics.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/UISound.h"

namespace zorvan {

void TutorialPaginationPopup::Reflect(TypeBuilder<TutorialPaginationPopup>& type) {
    type.Field("_animationSeq", &TutorialPaginationPopup::_animationSeq)
        .Field("_image", &TutorialPaginationPopup::_image)
        .Field("_leftArrow", &TutorialPaginationPopup::_leftArrow)
        .Field("_rightArrow", &TutorialPaginationPopup::_rightArrow)
        .Field("_currentPage", &TutorialPaginationPopup::_currentPage)
        .Field("_maxPage", &TutorialPaginationPopup::_maxPage)
        .Field("_buttonText", &TutorialPaginationPopup::_buttonText)
        .Method("Open", &TutorialPaginationPopup::Open)
        .Method("Close", &TutorialPaginationPopup::Close)
        .Method("NextPage", &TutorialPaginationPopup::NextPage)
        .Method("PreviousPage", &TutorialPaginationPopup::PreviousPage);
}

void TutorialPaginationPopup::Init() {
    // A second run would add the arrow listeners again, and one click would then turn two pages.
    if (_isInitailized) {
        return;
    }
    _isInitailized = true;
    // The callbacks below capture this Ref instead of the bare pointer and test it, since they may
    // be called after the popup is gone.
    Ref<TutorialPaginationPopup> self(this);
    pageWatch = _currentPageIndex.Subscribe([self](int page) {
        TutorialPaginationPopup* popup = self.Get();
        if (!popup) {
            return;
        }
        if (Label* label = popup->_currentPage.Get()) {
            Utility::SetTextByInt(*label, page);
        }
        popup->SetSwitchPageButton();
    });
    if (Label* label = _buttonText.Get()) {
        label->text = TextLookup::Get("common0041");
    }
    if (Kerzo::CommonButton* left = _leftArrow.Get()) {
        left->onClick.AddListener([self] {
            if (self) {
                self->PreviousPage();
            }
        });
    }
    if (Kerzo::CommonButton* right = _rightArrow.Get()) {
        right->onClick.AddListener([self] {
            if (self) {
                self->NextPage();
            }
        });
    }
}

void TutorialPaginationPopup::SetImages(const std::vector<std::shared_ptr<const SpriteAsset>>& sprites) {
    _sprites = sprites;
    // Set before the notification below, because SetSwitchPageButton compares the page with it.
    // With three sprites, page 1 hides the left arrow and shows the right one.
    _maxPageIndex = static_cast<int>(_sprites.size());
    if (Label* label = _maxPage.Get()) {
        Utility::SetTextByInt(*label, _maxPageIndex);
    }
    // Forced, because the number may already be 1 from the previous list while the page count has
    // changed, and the arrows depend on both.
    _currentPageIndex.SetAndForceNotify(1);
    // New pictures leave the popup hidden until Open is called.
    GetObject().SetActive(false);
}

// Pages count from 1 and the sprites from 0, so page 3 shows _sprites[2]. A page outside the list
// leaves the picture as it is, which also covers an empty list.
void TutorialPaginationPopup::ShowPicture(int page) {
    Image* image = _image.Get();
    if (!image || page < 1 || page > static_cast<int>(_sprites.size())) {
        return;
    }
    image->sprite = _sprites[static_cast<size_t>(page - 1)];
}

void TutorialPaginationPopup::Open() {
    _currentPageIndex.SetAndForceNotify(1);
    // The page subscription updates just the label and the arrows, so the picture has to be set
    // separately.
    ShowPicture(1);
    // The object is made active before its opening animation is started.
    GetObject().SetActive(true);
    if (UITweenSequence* sequence = _animationSeq.Get()) {
        sequence->Play({}, false, 0);
    }
    UISound::Play(SoundDefine::eSE::UIOpen);
}

void TutorialPaginationPopup::Close() {
    Ref<TutorialPaginationPopup> self(this);
    // Deactivation waits for the reversed animation to end, as doing it now would cut the
    // animation off; without a sequence it happens immediately.
    auto hide = [self] {
        if (self) {
            self->GetObject().SetActive(false);
        }
    };
    if (UITweenSequence* sequence = _animationSeq.Get()) {
        sequence->PlayReverse(hide, true, 0);
    } else {
        hide();
    }
}

// Compares the page with both ends of the list. On page 2 of 3 both arrows show, on page 3 the
// right one goes, and with a single page both are hidden.
void TutorialPaginationPopup::SetSwitchPageButton() {
    int page = _currentPageIndex.Value();
    Object* left = _leftArrow ? &_leftArrow->GetObject() : nullptr;
    Object* right = _rightArrow ? &_rightArrow->GetObject() : nullptr;
    if (right && page == _maxPageIndex) {
        right->SetActive(false);
    }
    if (left && page == 1) {
        left->SetActive(false);
    }
    if (left && page > 1) {
        left->SetActive(true);
    }
    if (right && page < _maxPageIndex) {
        right->SetActive(true);
    }
}

void TutorialPaginationPopup::NextPage() {
    if (_currentPageIndex.Value() < _maxPageIndex) {
        // The number changes before SwitchPage, which reads it when it is time to swap the
        // picture.
        _currentPageIndex.Set(_currentPageIndex.Value() + 1);
        SwitchPage(true);
    }
}

void TutorialPaginationPopup::PreviousPage() {
    if (_currentPageIndex.Value() > 1) {
        _currentPageIndex.Set(_currentPageIndex.Value() - 1);
        SwitchPage(false);
    }
}

// Slides the old picture out while fading it, then brings the new one in from the opposite side.
// For the next page x is -15: the picture moves left to -15, jumps to 15 while invisible and
// returns to 0. Each half takes 0.2 s.
void TutorialPaginationPopup::SwitchPage(bool isNext) {
    float x = isNext ? -15.0f : 15.0f;
    // Shared, because the callbacks of both halves and turnBlocks all need to reach the same
    // block.
    std::shared_ptr<InputGate::Block> block = InputGate::PushShared();
    turnBlocks.push_back(block);
    Image* image = _image.Get();
    RectTransform* rect = image ? image->GetComponent<RectTransform>() : nullptr;
    // With nothing to slide, the page is swapped directly and the block is given back before
    // returning.
    if (!rect) {
        ShowPicture(_currentPageIndex.Value());
        block->Release();
        std::erase(turnBlocks, block);
        return;
    }
    Ref<TutorialPaginationPopup> self(this);
    auto comeIn = [self, block, x] {
        // Everything is looked up anew, since the popup or its image may have gone during the
        // first half; the block is released in that case too.
        TutorialPaginationPopup* popup = self.Get();
        Image* picture = popup ? popup->_image.Get() : nullptr;
        RectTransform* moved = picture ? picture->GetComponent<RectTransform>() : nullptr;
        if (!moved) {
            block->Release();
            return;
        }
        // Swapped here, when the first half has ended and the old picture has faded out, so the
        // change is not seen.
        popup->ShowPicture(popup->_currentPageIndex.Value());
        moved->SetAnchoredPosition({-x, moved->anchoredPosition.y});
        // Input stays blocked until this second move completes, so an arrow click cannot start
        // another turn over a running one.
        Tweens::MoveAnchored(*moved, {0, moved->anchoredPosition.y}, 0.2f).SetOwner(*popup).OnComplete([self, block] {
            block->Release();
            if (self) {
                std::erase(self->turnBlocks, block);
            }
        });
        Tweens::Fade(*picture, 1, 0.2f).SetOwner(*popup);
    };
    Tweens::MoveAnchored(*rect, {x, rect->anchoredPosition.y}, 0.2f).SetOwner(*this).OnComplete(comeIn);
    Tweens::Fade(*image, 0, 0.2f).SetOwner(*this);
}

void TutorialPaginationPopup::OnDestroy() {
    // Ends the page subscription, so later changes of the number no longer call into this popup.
    pageWatch.Dispose();
    // A turn cut short by the popup going away still gives input back.
    for (auto& block : turnBlocks) {
        block->Release();
    }
    turnBlocks.clear();
}

} // namespace zorvan
