#pragma once

#include "data/master/Point.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorvan {

class Database;
class Image;
class PointGenerator;

/// The authoring tool of a lane map's layout: it reads the map's points from a master database and lays out one
/// generator per point in a row, one line per path between two points, and the background grid with its plus
/// marks, for an artist to move and bend. Nothing calls it while the game runs.
class MapGenerateTool : public Component {
public:
    int32_t mapId = 0;
    glm::vec2 mapSize{1920, 1080};
    static constexpr float GRID_LINE_WIDTH = 2.0f;
    static constexpr float GRID_LINE_SPACING = 100.0f;
    std::shared_ptr<Database> conn;
    std::string _dbPathEditor = "Assets/ZorvanMasterData/ZorvanMasterData.db";
    ItemTemplate _pointTemplate;
    ItemTemplate _laneLineGroupTemplate;
    ItemTemplate _gridLinePartTemplate;
    ItemTemplate _plusMarkTemplate;
    Ref<RectTransform> _gridLineTr;
    Ref<RectTransform> _pointTr;
    Ref<RectTransform> _lineGroupTr;
    Ref<RectTransform> _subCanvasTr;
    Ref<RectTransform> _PlusMarkGroupTr;
    Ref<Image> _icon;
    std::vector<std::shared_ptr<const Point>> _pointData;
    std::vector<Ref<PointGenerator>> _pointList;

    void Generate();
    void GetMasterPointData();
    void GeneratePoints();
    void GenerateLines();
    void SetMapSize();
    void GenerateGridLine();

    /// The lines the paths of `points` give, in order: one per piece that parses, a path named from both ends once,
    /// in the direction of the row met first.
    static std::vector<std::pair<int32_t, int32_t>> PathLines(const std::vector<std::shared_ptr<const Point>>& points);

    static void Reflect(TypeBuilder<MapGenerateTool>& type);

private:
    /// Empties `parent` of its children at once, but for the branch that holds `keep`.
    void Clear(const Ref<RectTransform>& parent, const Object* keep = nullptr);
};

/// What the authoring keeps of a layout's shapes: islands, points and lines with their groups and curves. Nothing
/// reads it while the game runs.
class LaneMapSerializer : public Component {
public:
    struct PointProperty {
        int32_t id = 0;
        Ref<RectTransform> rectTransform;
        static void Reflect(TypeBuilder<PointProperty>& type);
    };
    struct LineProperty {
        int32_t startId = 0;
        int32_t endId = 0;
        int32_t prevLineGroupId = 0;
        int32_t lineGroupId = 0;
        std::vector<glm::vec2> spline;
        static void Reflect(TypeBuilder<LineProperty>& type);
    };

    ItemTemplate island;
    ItemTemplate point;
    ItemTemplate line;
    Ref<RectTransform> islandGroup;
    Ref<RectTransform> pointGroup;
    Ref<RectTransform> lineGroup;
    std::vector<Ref<RectTransform>> islandList;
    std::vector<PointProperty> pointList;
    std::vector<LineProperty> lineList;

    void Collect() {}

    static void Reflect(TypeBuilder<LaneMapSerializer>& type);
};

} // namespace zorvan
