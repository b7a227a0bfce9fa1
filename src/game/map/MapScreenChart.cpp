/*
 * Builds the map from its loaded template, scales it to the screen and starts its opening. LoadMap
 * creates and fits the layout, InitMap adds the points a frame later, and after one more frame the
 * map is set up and either resumed or opened with the grid's animation. The sizes FitChart works
 * out are shared by the later steps, so it has to run before them. Delayed steps are kept in visit
 * and test their references again when they run, because the screen or the map may have gone
 * meanwhile.
 */
#include "core/Log.h"
#include "core/Rx.h"
#include "data/state/map/MapWorkData.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Object.h"
#include "game/map/CrosshairPlayer.h"
#include "game/map/GridLineGroupAnimation.h"
#include "game/map/MapHandler.h"
#include "game/map/MapScreen.h"
#include "ui/BaseUI.h"
#include "ui/LetterBoxCamera.h"
#include "ui/SecretaryInset.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"

#include <algorithm>
#include <chrono>

namespace zorvan {

// The chart: the map's points and lines built from its data, the grid behind them, and its fit to the screen.

namespace {

Scheduler::Duration Seconds(float seconds) {
    return std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<float>(seconds));
}

} // namespace

void MapScreen::LoadMap() {
    if (!_mapTemplate) {
        Log::Error("[MapScreen] The map's layout is missing");
        return;
    }
    // Without a map parent the layout hangs directly under the screen.
    Object* parent = _mapParent ? &_mapParent->GetObject() : &GetObject();
    Object* built = _mapTemplate->Instantiate(GetWorld(), parent);
    MapHandler* handler = built ? built->GetComponent<MapHandler>() : nullptr;
    if (!handler) {
        Log::Error("[MapScreen] The map's layout has no map handler");
        if (built) {
            // A layout without a handler is of no use and _mapHandler would not point to it, so it
            // is destroyed here or it would stay in the world.
            GetWorld().Destroy(*built);
        }
        return;
    }
    built->SetSiblingIndex(0);
    // OnFinishLoadProcess finds the map through this reference and destroys it before the next
    // showing.
    _mapHandler = handler;
    RectTransform* rect = built->GetComponent<RectTransform>();
    // The fit comes before the placing below, which reads the chartOrigin and screenSize it sets.
    // A layout without a rectangle passes a zero size, which leaves the scale at 1.
    FitChart(rect ? rect->sizeDelta : glm::vec2(0));
    if (rect) {
        rect->SetAnchorMin(chartOrigin);
        rect->SetAnchorMax(chartOrigin);
        // The map starts one window height away from its anchor, measured in the map's units
        // because its parent is scaled.
        rect->SetAnchoredPosition({0, screenSize.y});
    }
    if (Object* grid = handler->gridLine.Get()) {
        grid->SetActive(false);
    }
    // The markers' animators and crosshairs play the graphs the screen loaded.
    for (Animator* animator : built->GetComponentsInChildren<Animator>(true)) {
        bool crosshair = animator->GetObject().GetComponent<CrosshairPlayer>() != nullptr;
        if (!animator->graph) {
            animator->graph = crosshair ? _crosshairAnimator : _pointAnimator;
        }
    }
    Ref<MapScreen> self(this);
    visit.Add(Rx::NextFrame().Subscribe([self](int64_t) {
        if (self) {
            self->InitMap();
        }
    }));
}

// Creates the points, then waits a frame before setting up the map. It runs after LoadMap and does
// nothing if the map has gone in between.
void MapScreen::InitMap() {
    MapHandler* handler = _mapHandler.Get();
    if (!handler) {
        return;
    }
    handler->CreatePoints();
    // The new markers and crosshairs play the screen's graphs too.
    for (Animator* animator : handler->GetObject().GetComponentsInChildren<Animator>(true)) {
        if (!animator->graph) {
            bool crosshair = animator->GetObject().GetComponent<CrosshairPlayer>() != nullptr;
            animator->graph = crosshair ? _crosshairAnimator : _pointAnimator;
        }
    }
    Ref<MapScreen> self(this);
    visit.Add(Rx::NextFrame().Subscribe([self](int64_t) {
        MapHandler* map = self ? self->_mapHandler.Get() : nullptr;
        if (!map) {
            return;
        }
        map->SetMap(*self);
        // The information panel and the retreat control play from this callback, which the black
        // mask's animation receives.
        self->BlackMaskAnimation([self] {
            if (!self) {
                return;
            }
            if (UITweenSequence* panel = self->_mapInfoSequence.Get()) {
                panel->Play();
            }
            if (UITweenSequence* retreat = self->_retreatSequence.Get()) {
                retreat->Play();
            }
        });
        MapWorkData* data = WorkData();
        if (self->isInProgress) {
            map->InitWhenInProgress();
            auto inUse = InUse();
            self->SetBattleTimeLeft(inUse ? inUse->limitedTime : 0);
            if (data && data->nextMapInfo) {
                // True when the chosen map's currentStage is 0, the value that OnFinishLoadProcess
                // takes as not in progress.
                bool isSetStart = data->currentMapInfo && data->currentMapInfo->currentStage == 0;
                Ref<MapHandler> later(map);
                // The timer is kept in visit, so the next showing's Clear drops it. The map is
                // held by its own Ref because it can be destroyed while the screen lives on.
                self->visit.Add(
                    Rx::Timer(Seconds(self->durationSimpleAnimation)).Subscribe([later, isSetStart](int64_t) {
                        if (MapHandler* live = later.Get()) {
                            live->PlayInitAnimationWhenInProgress(isSetStart);
                        }
                    }));
            }
        } else {
            // The area has to be sized first: its sizeDelta is read just below as the extent the
            // lines are generated for.
            self->SetGridLineGroupSize();
            RectTransform* area = self->_gridLineArea.Get();
            glm::vec2 size = area ? area->sizeDelta : glm::vec2(0);
            GridLineGroupAnimation* horizontal = self->_horizontalGrid.Get();
            GridLineGroupAnimation* vertical = self->_verticalGrid.Get();
            if (horizontal) {
                horizontal->GenerateLines(true, size);
            }
            if (vertical) {
                vertical->GenerateLines(false, size);
            }
            if (UIAnimationProcessController* grid = self->_gridComplexAnimation.Get()) {
                Ref<MapHandler> owner(map);
                grid->PlayAnimation([self, owner] {
                    if (!self) {
                        return;
                    }
                    // The generated lines serve the opening alone. Once the animation reports back
                    // they are hidden and the layout's own grid, switched off in LoadMap, takes
                    // their place.
                    for (const Ref<GridLineGroupAnimation>& group : {self->_horizontalGrid, self->_verticalGrid}) {
                        if (GridLineGroupAnimation* live = group.Get()) {
                            live->GetObject().SetActive(false);
                        }
                    }
                    if (MapHandler* live = owner.Get()) {
                        if (Object* layoutGrid = live->gridLine.Get()) {
                            layoutGrid->SetActive(true);
                        }
                    }
                });
            }
            // Horizontal lines are placed by their height and vertical ones by their distance
            // across, so a first position of (40, 25) gives 25 to the horizontal group and 40 to
            // the vertical one.
            glm::vec2 first = map->CalculateFirstPositionOfGridLine();
            if (horizontal) {
                self->SetGridLine(*horizontal, first.y);
            }
            if (vertical) {
                self->SetGridLine(*vertical, first.x);
            }
            map->PlayComplexAnimation();
        }
        self->visit.Add(Rx::NextFrame().Subscribe([self](int64_t) {
            if (self) {
                self->CreateDeck();
                self->SetModeText();
            }
        }));
    }));
}

void MapScreen::SetGridLine(GridLineGroupAnimation& gridGroup, float delta) {
    gridGroup.InitPos(delta);
    gridGroup.InitActive();
}

// Takes the smaller of screen and map on both axes, so the lines do not run past the map. A
// shownSize of 1920 by 1080 over a map of 1600 by 900 gives 1600 by 900. FitChart must have set
// shownSize.
void MapScreen::SetGridLineGroupSize() {
    RectTransform* area = _gridLineArea.Get();
    MapHandler* map = _mapHandler.Get();
    if (!area || !map) {
        return;
    }
    // The grid's lines start from the screen's left and top edges, as the window's do.
    area->SetSizeDelta({std::min(shownSize.x, map->mapSize.x), std::min(shownSize.y, map->mapSize.y)});
}

// The letter box's size comes first, then the canvas, then a fixed 1920 by 1080 when the screen
// has neither.
glm::vec2 MapScreen::ViewSize() const {
    if (BaseUI* layer = BaseUI::instance()) {
        if (Camera* camera = layer->UICamera.Get()) {
            if (LetterBoxCamera* box = camera->GetObject().GetComponent<LetterBoxCamera>()) {
                return box->CurrentSize();
            }
        }
    }
    // Without a letter box the screen's canvas covers the window.
    const Canvas* canvas = Canvas::Of(GetObject());
    return canvas ? canvas->Size() : glm::vec2(1920, 1080);
}

void MapScreen::FitChart(glm::vec2 mapSize) {
    // The chart covers the whole screen. It moves within the window short of the secretary's corner, so that
    // whatever stands in her corner can be dragged out of it, and to the left edge of the screen. It grows to fill
    // the window, not the screen, so that a small map's points stay clear of the controls along its top.
    glm::vec2 window = viewSize;
    glm::vec2 centre(0);
    if (RectTransform* view = _mapView.Get()) {
        if (SecretaryInset* inset = view->GetObject().GetComponent<SecretaryInset>()) {
            // The inset is applied before the view is measured, as the size and centre read below
            // depend on it.
            inset->Apply();
        }
        window = view->Size();
        // Adding the rectangle's own centre to the position gives the middle of the window
        // wherever its pivot lies.
        centre = glm::vec2(view->GetObject().transform.LocalPosition()) + view->GetRect().Center();
    }
    chartScale = 1;
    if (mapSize.x > 0 && mapSize.y > 0) {
        // The larger ratio is taken so that the map covers the window on both axes, and 1 keeps a
        // large map from shrinking. A window of 1600 by 1080 over a map of 1600 by 540 gives
        // ratios 1 and 2, so the scale is 2. The test above keeps a zero size out of the division.
        chartScale = std::max({1.0f, window.x / mapSize.x, window.y / mapSize.y});
    }
    // Both sizes are divided by the scale to put them in the map's units. At scale 2, a window of
    // 1600 by 1080 becomes 800 by 540 and a view of 1920 by 1080 becomes 960 by 540.
    screenSize = window / chartScale;
    shownSize = viewSize / chartScale;
    // Map and grid area get the same position and scale, or the lines would drift from the points.
    for (const Ref<RectTransform>& part : {_mapParent, _gridLineArea}) {
        if (RectTransform* rect = part.Get()) {
            rect->SetAnchoredPosition({0, 0});
            rect->GetObject().transform.SetLocalScale(glm::vec3(chartScale, chartScale, 1));
        }
    }
    // The map's area is the screen, in the map's units; the map stands on the window's centre within it.
    if (RectTransform* area = _mapParent.Get()) {
        area->SetSizeDelta(shownSize);
    }
    // An anchor is a fraction of the parent, with 0.5 as its middle. A window centred 160 to the
    // right, at scale 2 and a shown width of 960, gives 0.5 + 80 / 960, about 0.583.
    chartOrigin = glm::vec2(0.5f) + centre / chartScale / shownSize;
}

} // namespace zorvan
