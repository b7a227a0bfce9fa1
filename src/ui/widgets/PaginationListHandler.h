/*
 * Splits a list into pages and draws the current page on a reusable set of plates. `Init` makes
 * the plates and wires the arrows; `UpdateList` then stores the items, works out the page count
 * and sets the page. The page number is the shared state: its subscriber updates the arrows and
 * the page text, while `FillPlates` reads it to pick the items. Arrow taps and swipes both end in
 * `NextPage` or `PreviousPage`, which change the number at once and leave the plates to be
 * refilled during the turn.
 */
#pragma once

#include "core/DateTime.h"
#include "core/Log.h"
#include "core/ReactiveProperty.h"
#include "core/TimeSpan.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/Utility.h"
#include "framework/util/UtilityGraphics.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/PageTurner.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace zorvan {

/// What a paged list needs of its plates: they take one item and then draw it.
template <typename P, typename D>
concept PagePlate = std::derived_from<P, Component> && requires(P plate, const D& data) {
    // These calls just have to compile: `SetData` must take a const item and a bool, and return
    // types are not checked.
    plate.SetData(data, false);
    plate.SetUI();
};

/// Shows a list of items a fixed number at a time on reusable plates, with arrows, the page and the page count, an
/// optional horizontal swipe, a slide-and-fade page turn (0.4 s, input blocked) and a fade when the list changes.
/// Pages count from 1. A swipe turns the way the finger goes: to the left the previous page, to the right the next.
template <typename TData, PagePlate<TData> TPlate>
class PaginationListHandler : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    /// Parent of the plates, moved sideways during a turn; it rests at horizontal position 0.
    Ref<RectTransform> _contents;
    Ref<Kerzo::CommonButton> _leftArrow;
    Ref<Kerzo::CommonButton> _rightArrow;
    ItemTemplate _plateTemplate;
    /// Optional.
    Ref<Label> _currentPageText;
    Ref<Label> _maxPageText;
    Ref<CanvasGroup> _canvasGroup;

    // Plates are handed references into this vector, and `UpdateList` replaces it, so a plate must
    // not count on its reference after the next update.
    std::vector<TData> dataAllList;
    // Can hold fewer than `_countPerPage` entries when the template gave no plate, which is why
    // `FillPlates` checks both limits.
    std::vector<Ref<TPlate>> plateList;
    // 0 until the first `UpdateList`, from then on the page set there or reached by turning.
    ReactiveProperty<int> _currentPageIndex{0};
    // 0 until the first `UpdateList`, which makes `NextPage` do nothing before then. An empty list
    // still counts as one page.
    int _maxPageIndex = 0;
    int _countAll = 0;
    // Set by `Init`, so `Init` has to come before `UpdateList`; while it is 0 the page count falls
    // back to 1 and no plate is filled.
    int _countPerPage = 0;

    /// A swipe must end within this many seconds and cover at least this many screen pixels sideways.
    static constexpr float ThresholdSenconds = 1.0f;
    static constexpr float ThresholdDistance = 100.0f;
    glm::vec2 beginPosition{0};
    DateTime beginTime;

    // May be called again, for example with another plate count. It clears the arrows' click
    // listeners first, including those added elsewhere.
    void Init(int countPerPage, bool canFlick);
    /// Replaces the items and shows `currentPageIndex` at once.
    void UpdateList(std::vector<TData> datalist, int currentPageIndex);
    /// Replaces the items behind a 0.1 s fade out and in, and shows page 1. Input stays open.
    void UpdateListWithFade(std::vector<TData> datalist);
    void NextPage();
    void PreviousPage();

    /// How a plate is shown with an item, and hidden; a derived list may show them otherwise.
    virtual void SetPlateActive(TPlate& plate, const TData& data) {
        plate.GetObject().SetActive(true);
        plate.SetData(data, false);
        plate.SetUI();
    }
    virtual void SetPlateInactive(TPlate& plate) { plate.GetObject().SetActive(false); }

    void OnBeginDrag(PointerEvent& event) override;
    // A swipe is judged from its start and end alone, so the movement between them needs no work.
    void OnDrag(PointerEvent&) override {}
    void OnEndDrag(PointerEvent& event) override;

    static void Reflect(TypeBuilder<PaginationListHandler>& type) {
        type.Field("_contents", &PaginationListHandler::_contents)
            .Field("_leftArrow", &PaginationListHandler::_leftArrow)
            .Field("_rightArrow", &PaginationListHandler::_rightArrow)
            .Field("_plateTemplate", &PaginationListHandler::_plateTemplate)
            .Field("_currentPageText", &PaginationListHandler::_currentPageText)
            .Field("_maxPageText", &PaginationListHandler::_maxPageText)
            .Field("_canvasGroup", &PaginationListHandler::_canvasGroup)
            .Method("NextPage", &PaginationListHandler::NextPage)
            .Method("PreviousPage", &PaginationListHandler::PreviousPage);
    }

protected:
    // Swipes stay off after the component is disabled until `Init` runs again; the arrows do not
    // depend on this flag.
    void OnDisable() override { canFlickNow = false; }
    void OnDestroy() override { turner.ReleaseAll(); }

private:
    enum class Direction { Next, Previous };
    void FillPlates();
    void TurnPage(Direction direction);
    static void ShowArrow(Kerzo::CommonButton* arrow, bool shown) {
        if (arrow) {
            arrow->GetObject().SetActive(shown);
        }
    }

    bool canFlickNow = false;
    // Kept so that a repeated `Init` can end the earlier subscription before it makes a new one.
    Disposable pageWatch;
    PageTurner turner;
};

template <typename TData, PagePlate<TData> TPlate>
void PaginationListHandler<TData, TPlate>::Init(int countPerPage, bool canFlick) {
    _countPerPage = countPerPage;
    pageWatch.Dispose();
    Ref<PaginationListHandler> self(this);
    // The tests stand side by side because both ends can hold at once. With one page, value 1
    // equals the maximum and both arrows are hidden; on page 2 of 3 both are shown.
    pageWatch = _currentPageIndex.Subscribe([self](int value) {
        PaginationListHandler* list = self.Get();
        if (!list) {
            return;
        }
        if (value == 1) {
            ShowArrow(list->_leftArrow.Get(), false);
        }
        if (value > 1) {
            ShowArrow(list->_leftArrow.Get(), true);
        }
        if (value < list->_maxPageIndex) {
            ShowArrow(list->_rightArrow.Get(), true);
        }
        if (value == list->_maxPageIndex) {
            ShowArrow(list->_rightArrow.Get(), false);
        }
        if (Label* label = list->_currentPageText.Get()) {
            Utility::SetTextByInt(*label, value);
        }
    });
    pageWatch.AddTo(Lifetime());
    if (Kerzo::CommonButton* left = _leftArrow.Get()) {
        // Without this, a second `Init` would leave two listeners and one tap would turn two
        // pages.
        left->onClick.RemoveAllListeners();
        left->onClick.AddListener([self] {
            if (self) {
                self->PreviousPage();
            }
        });
    }
    if (Kerzo::CommonButton* right = _rightArrow.Get()) {
        right->onClick.RemoveAllListeners();
        right->onClick.AddListener([self] {
            if (self) {
                self->NextPage();
            }
        });
    }
    // Set before the early return below, so a repeated `Init` with the same plate count still
    // takes the new swipe setting.
    canFlickNow = canFlick;
    // The plates already fit and are kept. If some could not be made last time, the sizes differ
    // and the whole set is built again.
    if (plateList.size() == static_cast<size_t>(countPerPage)) {
        return;
    }
    // Plates of an earlier plate count go, rather than stay behind showing what they last showed.
    for (Ref<TPlate>& plate : plateList) {
        if (plate) {
            GetWorld().Destroy(plate->GetObject());
        }
    }
    plateList.clear();
    RectTransform* contents = _contents.Get();
    if (!contents) {
        Log::Error("[PaginationList] no contents to hold the plates");
        return;
    }
    for (int i = 0; i < countPerPage; ++i) {
        Object* made = _plateTemplate.Instantiate(contents->GetObject());
        TPlate* plate = made ? made->GetComponent<TPlate>() : nullptr;
        if (!plate) {
            Log::Error("[PaginationList] the plate template '{}' gives no plate", _plateTemplate.name);
            // The object was already placed under the contents, so one without the plate component
            // is removed again.
            if (made) {
                GetWorld().Destroy(*made);
            }
            continue;
        }
        // Hidden until `FillPlates` has an item for it.
        made->SetActive(false);
        plateList.emplace_back(plate);
    }
}

template <typename TData, PagePlate<TData> TPlate>
void PaginationListHandler<TData, TPlate>::UpdateList(std::vector<TData> datalist, int currentPageIndex) {
    dataAllList = std::move(datalist);
    _countAll = static_cast<int>(dataAllList.size());
    // Division rounded up: 23 items at 10 per page give (23 + 9) / 10 = 3 pages. The test for a
    // positive `_countPerPage` also keeps out a division by zero.
    _maxPageIndex = _countAll > 0 && _countPerPage > 0 ? (_countAll + _countPerPage - 1) / _countPerPage : 1;
    if (Label* label = _maxPageText.Get()) {
        Utility::SetTextByInt(*label, _maxPageIndex);
    }
    // Comes after `_maxPageIndex` is set, because the subscriber compares the two. The
    // notification is forced since the page may stay 1 while the page count changes, and the
    // arrows must follow. Callers pass a page from 1 to the page count; it is not clamped.
    _currentPageIndex.SetAndForceNotify(currentPageIndex);
    FillPlates();
}

template <typename TData, PagePlate<TData> TPlate>
void PaginationListHandler<TData, TPlate>::FillPlates() {
    // Plate i shows item `_countPerPage * (page - 1) + i`. With 23 items at 10 per page, page 3
    // has `end` 23 and starts at item 20, so plates 0 to 2 show items 20 to 22 and plates 3 to 9
    // are hidden.
    int page = _currentPageIndex.Value();
    int end = _countPerPage * page < _countAll ? _countPerPage * page : _countAll;
    for (int i = 0; i < _countPerPage && static_cast<size_t>(i) < plateList.size(); ++i) {
        TPlate* plate = plateList[static_cast<size_t>(i)].Get();
        if (!plate) {
            continue;
        }
        int k = _countPerPage * (page - 1) + i;
        if (k >= 0 && k < end) {
            SetPlateActive(*plate, dataAllList[static_cast<size_t>(k)]);
        } else {
            SetPlateInactive(*plate);
        }
    }
}

template <typename TData, PagePlate<TData> TPlate>
void PaginationListHandler<TData, TPlate>::NextPage() {
    if (_currentPageIndex.Value() < _maxPageIndex) {
        // Set before the turn starts, so the arrows and the page text change at once and
        // `FillPlates` finds the new number when the turn calls it.
        _currentPageIndex.Set(_currentPageIndex.Value() + 1);
        TurnPage(Direction::Next);
    }
}

template <typename TData, PagePlate<TData> TPlate>
void PaginationListHandler<TData, TPlate>::PreviousPage() {
    if (_currentPageIndex.Value() > 1) {
        _currentPageIndex.Set(_currentPageIndex.Value() - 1);
        TurnPage(Direction::Previous);
    }
}

template <typename TData, PagePlate<TData> TPlate>
void PaginationListHandler<TData, TPlate>::TurnPage(Direction direction) {
    RectTransform* contents = _contents.Get();
    // With nothing to slide, the new page is put in straight away.
    if (!contents) {
        FillPlates();
        return;
    }
    Ref<PaginationListHandler> self(this);
    Ref<CanvasGroup> group(_canvasGroup.Get());
    PageTurner::Fade fade;
    if (group) {
        // The group is tested again at each call because it may be gone by the second fade; an
        // empty tween is returned then. Without a canvas group, `fade` itself stays empty.
        fade = [group](float alpha, float seconds) { return group ? Tweens::Fade(*group, alpha, seconds) : Tween(); };
    }
    // The callback reads the page number when it runs, not when the turn begins, so the plates
    // match whatever page is current by then.
    turner.Turn(*this, *contents, fade, direction == Direction::Next, [self] {
        if (self) {
            self->FillPlates();
        }
    });
}

template <typename TData, PagePlate<TData> TPlate>
void PaginationListHandler<TData, TPlate>::UpdateListWithFade(std::vector<TData> datalist) {
    CanvasGroup* group = _canvasGroup.Get();
    if (!group) {
        UpdateList(std::move(datalist), 1);
        return;
    }
    Ref<PaginationListHandler> self(this);
    // Captures are const inside the callback, so a vector captured directly could not be moved
    // out; the shared pointer lets the items be moved on to `UpdateList`.
    auto items = std::make_shared<std::vector<TData>>(std::move(datalist));
    // The old items stay in place until the fade out completes, and the page number and page count
    // change then too.
    Tweens::Fade(*group, 0, 0.1f).SetOwner(*this).OnComplete([self, items] {
        PaginationListHandler* list = self.Get();
        if (!list) {
            return;
        }
        list->UpdateList(std::move(*items), 1);
        if (CanvasGroup* fade = list->_canvasGroup.Get()) {
            Tweens::Fade(*fade, 1, 0.1f).SetOwner(*list);
        }
    });
}

template <typename TData, PagePlate<TData> TPlate>
void PaginationListHandler<TData, TPlate>::OnBeginDrag(PointerEvent& event) {
    if (!canFlickNow) {
        return;
    }
    beginPosition = event.position;
    beginTime = Utility::DeviceUtcNow();
}

template <typename TData, PagePlate<TData> TPlate>
void PaginationListHandler<TData, TPlate>::OnEndDrag(PointerEvent& event) {
    if (!canFlickNow) {
        return;
    }
    TimeSpan held = Utility::DeviceUtcNow() - beginTime;
    // The limit is 1000 ms, and a drag held for exactly that long no longer counts.
    if (held >= TimeSpan::FromMilliseconds(static_cast<int64_t>(ThresholdSenconds * 1000))) {
        return;
    }
    glm::vec2 end = event.position;
    // Vertical movement is ignored. A drag from x 300 to x 180 covers 120, enough for the previous
    // page; one that ends at x 220 covers 80 and does nothing.
    if (end.x < beginPosition.x && beginPosition.x - end.x >= ThresholdDistance) {
        Log::Info("Previous");
        PreviousPage();
    } else if (end.x > beginPosition.x && end.x - beginPosition.x >= ThresholdDistance) {
        Log::Info("Next");
        NextPage();
    }
}

} // namespace zorvan
