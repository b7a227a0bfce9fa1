/*
 * Builds the raw layout of a lane map in the scene from master rows and templates. Generate reads
 * the rows into _pointData, turns them into generators listed in _pointList, and then joins those
 * with lines, so each step feeds on what the one before it left. SetMapSize and GenerateGridLine
 * stand apart from that chain and depend on mapSize alone. The generating steps empty their group
 * before filling it, so a repeated run replaces the earlier parts. At the end the layout
 * serializer's fields are registered.
 */
#include "game/map/MapGenerateTool.h"

#include "core/Log.h"
#include "data/master/TableQuery.h"
#include "data/state/map/MapMasterData.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/map/LaneMapRules.h"
#include "game/map/LineHandler.h"
#include "game/map/PointGenerator.h"
#include "platform/Database.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace zorvan {

// The rows, the generators and the open database are not registered, because a run of Generate
// fills them again. The three methods are the ones that can be started by name.
void MapGenerateTool::Reflect(TypeBuilder<MapGenerateTool>& type) {
    type.Field("mapId", &MapGenerateTool::mapId)
        .Field("mapSize", &MapGenerateTool::mapSize)
        .Field("_dbPathEditor", &MapGenerateTool::_dbPathEditor)
        .Field("_pointTemplate", &MapGenerateTool::_pointTemplate)
        .Field("_laneLineGroupTemplate", &MapGenerateTool::_laneLineGroupTemplate)
        .Field("_gridLinePartTemplate", &MapGenerateTool::_gridLinePartTemplate)
        .Field("_plusMarkTemplate", &MapGenerateTool::_plusMarkTemplate)
        .Field("_gridLineTr", &MapGenerateTool::_gridLineTr)
        .Field("_pointTr", &MapGenerateTool::_pointTr)
        .Field("_lineGroupTr", &MapGenerateTool::_lineGroupTr)
        .Field("_subCanvasTr", &MapGenerateTool::_subCanvasTr)
        .Field("_PlusMarkGroupTr", &MapGenerateTool::_PlusMarkGroupTr)
        .Method("Generate", &MapGenerateTool::Generate)
        .Method("SetMapSize", &MapGenerateTool::SetMapSize)
        .Method("GenerateGridLine", &MapGenerateTool::GenerateGridLine);
}

// The order matters: points are built from the rows, and lines need both the rows' paths and the
// generators just listed.
void MapGenerateTool::Generate() {
    GetMasterPointData();
    GeneratePoints();
    GenerateLines();
}

void MapGenerateTool::GetMasterPointData() {
    // Cleared before the read, so a failed read leaves no rows of an earlier map; the following
    // steps then empty their groups and build nothing.
    _pointData.clear();
    try {
        conn = std::make_shared<Database>(_dbPathEditor, Database::Mode::ReadOnly);
        // The query's callback holds its own share of the connection, so it doesn't depend on the
        // member that is reset below.
        auto database = conn;
        TableQuery<Point> points([database]() -> Database& { return *database; });
        _pointData = points.Where("LaneId", "=", int64_t{mapId}).ToList();
    } catch (const std::exception& error) {
        Log::Error("[MapGenerateTool] The master database {} could not be read: {}", _dbPathEditor, error.what());
    }
    // Reached after a good read and after a caught error alike, so the tool holds no connection
    // between runs.
    conn = nullptr;
}

void MapGenerateTool::Clear(const Ref<RectTransform>& parent, const Object* keep) {
    RectTransform* rect = parent.Get();
    if (!rect) {
        return;
    }
    // A copy of the list, because taking a child out of the parent below changes the parent's own
    // children during the loop.
    std::vector<Object*> children = rect->GetObject().Children();
    for (Object* child : children) {
        bool holdsKeep = false;
        // Climbs from keep towards the root. A child is spared if it is keep itself or an ancestor
        // of it; with a null keep the loop doesn't run and no child is spared.
        for (const Object* node = keep; node && !holdsKeep; node = node->Parent()) {
            holdsKeep = node == child;
        }
        if (!child || holdsKeep) {
            continue;
        }
        // Taken out of the group at once, so that what is generated next never meets the old parts by name.
        child->SetActive(false);
        child->SetParent(nullptr);
        GetWorld().Destroy(*child);
    }
}

void MapGenerateTool::GeneratePoints() {
    Clear(_pointTr);
    _pointList.clear();
    RectTransform* parent = _pointTr.Get();
    if (!parent) {
        return;
    }
    // The points stand in a plain row in the order of the rows, 120 apart: -900, -780, -660 and so
    // on. A row whose template gives no object takes up no place.
    float x = -900;
    for (const auto& row : _pointData) {
        Object* built = _pointTemplate.Instantiate(parent->GetObject());
        if (!built) {
            continue;
        }
        built->name = std::to_string(row->Id);
        PointGenerator* generator = built->GetComponent<PointGenerator>();
        if (generator) {
            generator->pointId = row->Id;
            generator->pointType = row->PointType;
        }
        _icon = built->GetComponent<Image>();
        int32_t kind = static_cast<int32_t>(row->PointType);
        if (kind < 0 || kind > 5) {
            // An unknown kind ends the generation here: this generator stays unplaced and unlisted.
            break;
        }
        if (RectTransform* rect = built->GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({x, 0});
        }
        x += 120;
        _pointList.emplace_back(generator);
    }
}

std::vector<std::pair<int32_t, int32_t>>
MapGenerateTool::PathLines(const std::vector<std::shared_ptr<const Point>>& points) {
    // Before a pair is added, its reverse is looked up. If row 1 leads to 2 and 3, and row 2 leads
    // to 1 and 4, the result is 1-2, 1-3 and 2-4: the pair 2-1 is dropped because 1-2 is already
    // there. Only the reverse is looked up, so an id repeated within one row gives a line each
    // time.
    std::vector<std::pair<int32_t, int32_t>> lines;
    for (const auto& row : points) {
        for (int32_t id : MapMasterData::ParsePath(row->Path)) {
            bool reverse = std::find(lines.begin(), lines.end(), std::make_pair(id, row->Id)) != lines.end();
            if (!reverse) {
                lines.emplace_back(row->Id, id);
            }
        }
    }
    return lines;
}

void MapGenerateTool::GenerateLines() {
    Clear(_lineGroupTr);
    RectTransform* parent = _lineGroupTr.Get();
    if (!parent) {
        return;
    }
    std::vector<PointGenerator*> generators;
    for (const Ref<PointGenerator>& ref : _pointList) {
        generators.push_back(ref.Get());
    }
    for (auto [start, end] : PathLines(_pointData)) {
        Object* built = _laneLineGroupTemplate.Instantiate(parent->GetObject());
        if (!built) {
            continue;
        }
        built->name = std::to_string(start) + "-" + std::to_string(end);
        if (LineHandler* line = built->GetComponent<LineHandler>()) {
            // The ids go in first: the call below gets just the list of generators, so these ids
            // are what tells the line which two are its own.
            line->startId = start;
            line->endId = end;
            line->SetStartAndEndPoint(generators);
        }
    }
}

void MapGenerateTool::SetMapSize() {
    // The tool's own rectangle and the sub canvas get the same size; either may be missing.
    for (RectTransform* rect : {GetObject().GetComponent<RectTransform>(), _subCanvasTr.Get()}) {
        if (rect) {
            rect->SetSizeDelta(mapSize);
        }
    }
}

void MapGenerateTool::GenerateGridLine() {
    // The plus marks' group may stand among the grid parts; it stays, emptied.
    Clear(_gridLineTr, _PlusMarkGroupTr ? &_PlusMarkGroupTr->GetObject() : nullptr);
    Clear(_PlusMarkGroupTr);
    LaneMapRules::GridCounts grid = LaneMapRules::CountGrid(mapSize);
    RectTransform* lines = _gridLineTr.Get();
    // Names count from 1 but offsets from 0: V_1 stands at x 0 and V_2 at 100. A missing group
    // skips the loop altogether.
    for (int i = 0; lines && i < grid.columns; ++i) {
        if (Object* part = _gridLinePartTemplate.Instantiate(lines->GetObject())) {
            part->name = "V_" + std::to_string(i + 1);
            if (RectTransform* rect = part->GetComponent<RectTransform>()) {
                rect->SetSizeDelta({GRID_LINE_WIDTH, mapSize.y});
                rect->SetAnchoredPosition({static_cast<float>(i) * GRID_LINE_SPACING, 0});
            }
        }
    }
    for (int i = 0; lines && i < grid.rows; ++i) {
        if (Object* part = _gridLinePartTemplate.Instantiate(lines->GetObject())) {
            part->name = "H_" + std::to_string(i + 1);
            // The same upright part serves for the rows, turned a quarter about z. Its height
            // therefore runs across the map, which is why it takes mapSize.x: 2 by 1920 at the
            // default size. Rows go downwards, so H_3 stands at y -200.
            part->transform.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
            if (RectTransform* rect = part->GetComponent<RectTransform>()) {
                rect->SetSizeDelta({GRID_LINE_WIDTH, mapSize.x});
                rect->SetAnchoredPosition({0, -static_cast<float>(i) * GRID_LINE_SPACING});
            }
        }
    }
    RectTransform* marks = _PlusMarkGroupTr.Get();
    for (int i = 0; marks && i < grid.plusRows; ++i) {
        for (int j = 0; j < grid.plusColumns; ++j) {
            if (Object* mark = _plusMarkTemplate.Instantiate(marks->GetObject())) {
                mark->name = std::to_string(i) + "_" + std::to_string(j);
                if (RectTransform* rect = mark->GetComponent<RectTransform>()) {
                    // Marks stand on odd multiples of the spacing, 200 apart both ways: 0_0 at
                    // (100, -100), 0_1 at (300, -100), 1_0 at (100, -300).
                    rect->SetAnchoredPosition({static_cast<float>(2 * j + 1) * GRID_LINE_SPACING,
                                               -static_cast<float>(2 * i + 1) * GRID_LINE_SPACING});
                }
            }
        }
    }
}

// The nested types register their own fields, because the serializer below lists pointList and
// lineList as whole lists of them.
void LaneMapSerializer::PointProperty::Reflect(TypeBuilder<PointProperty>& type) {
    type.Field("id", &PointProperty::id).Field("rectTransform", &PointProperty::rectTransform);
}

void LaneMapSerializer::LineProperty::Reflect(TypeBuilder<LineProperty>& type) {
    type.Field("startId", &LineProperty::startId)
        .Field("endId", &LineProperty::endId)
        .Field("prevLineGroupId", &LineProperty::prevLineGroupId)
        .Field("lineGroupId", &LineProperty::lineGroupId)
        .Field("spline", &LineProperty::spline);
}

void LaneMapSerializer::Reflect(TypeBuilder<LaneMapSerializer>& type) {
    type.Field("island", &LaneMapSerializer::island)
        .Field("point", &LaneMapSerializer::point)
        .Field("line", &LaneMapSerializer::line)
        .Field("islandGroup", &LaneMapSerializer::islandGroup)
        .Field("pointGroup", &LaneMapSerializer::pointGroup)
        .Field("lineGroup", &LaneMapSerializer::lineGroup)
        .Field("islandList", &LaneMapSerializer::islandList)
        .Field("pointList", &LaneMapSerializer::pointList)
        .Field("lineList", &LaneMapSerializer::lineList);
}

} // namespace zorvan
