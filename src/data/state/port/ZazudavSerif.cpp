/*
 * Chooses the next line a ship says from lists sorted by occasion. Init has to run once the lists
 * are filled, because it builds the groups in which several Take methods look. For ordinary talk,
 * MakeTempList gathers the lines that suit the moment into tempList, and TakeOnePhaseOne or
 * TakeOnePhaseZero draws from it without putting lines back. Both use the same tempList and
 * isTempListMade, so DoReset is needed between them, or one goes on with the other's list.
 */
#include "data/state/port/ZazudavSerif.h"

#include "core/JapanTime.h"
#include "data/model/ShipData.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/story/StoryWorkData.h"
#include "framework/Utility.h"

#include <algorithm>
#include <random>

namespace zorvan {

namespace {

// Init files the lines of screen 200 under 201, so TakeOneScreen finds them by 201 and finds
// nothing by 200.
constexpr int32_t OperationMenuScreen = 200;
constexpr int32_t NormalOperationScreen = 201;

std::mt19937& Random() {
    // Presentation only: the battle's seeded source is never touched here.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// count must be at least 1: for 0, count - 1 wraps to the largest size_t and the index would lie
// outside the list. The callers test for an empty list first.
size_t Pick(size_t count) {
    std::uniform_int_distribution<size_t> pick(0, count - 1);
    return pick(Random());
}

Weather CurrentWeather() {
    auto* temp = TempDataManager::instance();
    return temp && temp->commonTempData ? temp->commonTempData->weather : Weather{};
}

// Without story data the progress counts as 0, so lines whose range includes 0 can still be
// chosen.
int32_t MainStoryProgress() {
    auto* work = WorkDataManager::instance();
    return work && work->storyWorkData ? work->storyWorkData->mainStoryProgress : 0;
}

// None is kept apart from 0: a ship that is not owned gets no love lines, while a love of 0 is
// still compared with each condition.
std::optional<int32_t> LoveIndexOf(int32_t shipId) {
    auto* work = WorkDataManager::instance();
    if (!work || !work->shipWorkData) {
        return std::nullopt;
    }
    auto ship = work->shipWorkData->GetShipData(shipId);
    return ship ? std::optional<int32_t>(ship->loveIndex) : std::nullopt;
}

} // namespace

void ZazudavSerif::SerifBase::Reflect(TypeBuilder<SerifBase>& type) {
    type.Field("id", &SerifBase::id)
        .Field("content", &SerifBase::content)
        .Field("expression", &SerifBase::expression)
        .Field("isFullZazudav", &SerifBase::isFullZazudav);
}
// This type and those below register the shared fields through Base and then add what their own
// choice depends on.
void ZazudavSerif::CommonSerif::Reflect(TypeBuilder<CommonSerif>& type) {
    type.Base<SerifBase>().Field("type", &CommonSerif::type);
}
void ZazudavSerif::WeatherSerif::Reflect(TypeBuilder<WeatherSerif>& type) {
    type.Base<SerifBase>().Field("weatherType", &WeatherSerif::weatherType);
}
void ZazudavSerif::TimeSerif::Reflect(TypeBuilder<TimeSerif>& type) {
    type.Base<SerifBase>().Field("startTime", &TimeSerif::startTime).Field("finishTime", &TimeSerif::finishTime);
}
void ZazudavSerif::LoveSerif::Reflect(TypeBuilder<LoveSerif>& type) {
    type.Base<SerifBase>().Field("condition", &LoveSerif::condition);
}
void ZazudavSerif::ProgressSerif::Reflect(TypeBuilder<ProgressSerif>& type) {
    type.Base<SerifBase>().Field("start", &ProgressSerif::start).Field("end", &ProgressSerif::end);
}
void ZazudavSerif::SpecialDaySerif::Reflect(TypeBuilder<SpecialDaySerif>& type) {
    type.Base<SerifBase>().Field("key", &SpecialDaySerif::key);
}
void ZazudavSerif::ScreenSerif::Reflect(TypeBuilder<ScreenSerif>& type) {
    type.Base<SerifBase>().Field("screenId", &ScreenSerif::screenId);
}
void ZazudavSerif::ShowGirlSerif::Reflect(TypeBuilder<ShowGirlSerif>& type) {
    type.Base<SerifBase>().Field("screenId", &ShowGirlSerif::screenId);
}
void ZazudavSerif::SpecialSerif::Reflect(TypeBuilder<SpecialSerif>& type) {
    type.Base<SerifBase>().Field("type", &SpecialSerif::type);
}
void ZazudavSerif::BattleSerif::Reflect(TypeBuilder<BattleSerif>& type) {
    type.Base<SerifBase>().Field("type", &BattleSerif::type);
}

void ZazudavSerif::Reflect(TypeBuilder<ZazudavSerif>& type) {
    type.Field("ShipId", &ZazudavSerif::ShipId)
        .Field("common", &ZazudavSerif::common)
        .Field("weather", &ZazudavSerif::weather)
        .Field("time", &ZazudavSerif::time)
        .Field("love", &ZazudavSerif::love)
        .Field("progress", &ZazudavSerif::progress)
        .Field("specialDay", &ZazudavSerif::specialDay)
        .Field("screen", &ZazudavSerif::screen)
        .Field("showGirl", &ZazudavSerif::showGirl)
        .Field("special", &ZazudavSerif::special)
        .Field("battleSerif", &ZazudavSerif::battleSerif)
        .Field("cueSheetName", &ZazudavSerif::cueSheetName);
}

// Turns a list and position back into the line. The reference is into this object's own list; a
// position past the end makes at() throw std::out_of_range.
const ZazudavSerif::SerifBase& ZazudavSerif::Line(const LineRef& ref) const {
    switch (ref.list) {
    case LineRef::List::Weather:
        return weather.at(ref.index);
    case LineRef::List::Time:
        return time.at(ref.index);
    case LineRef::List::Love:
        return love.at(ref.index);
    case LineRef::List::Progress:
        return progress.at(ref.index);
    case LineRef::List::SpecialDay:
        return specialDay.at(ref.index);
    case LineRef::List::Common:
        break;
    }
    return common.at(ref.index);
}

// The groups hold positions in the lists, so Init has to run again after lines are added, removed
// or reordered. Each group is cleared first, which makes a repeated call give the same result.
void ZazudavSerif::Init() {
    specialDict.clear();
    for (size_t i = 0; i < special.size(); ++i) {
        specialDict[special[i].type].push_back(i);
    }
    showGirlSerifGroupByCategory.clear();
    for (size_t i = 0; i < showGirl.size(); ++i) {
        showGirlSerifGroupByCategory[showGirl[i].screenId].push_back(i);
    }
    commonSerifGroupByCategory.clear();
    for (size_t i = 0; i < common.size(); ++i) {
        commonSerifGroupByCategory[common[i].type].push_back(i);
    }
    screenSerifGroupByCategory.clear();
    for (size_t i = 0; i < screen.size(); ++i) {
        if (screen[i].screenId == OperationMenuScreen) {
            // The id is changed in the line itself, so a second Init finds 201 there and files it
            // the same way.
            screen[i].screenId = NormalOperationScreen;
        }
        screenSerifGroupByCategory[screen[i].screenId].push_back(i);
    }
    DoReset();
}

// usedTempList is left alone here; TakeOnePhaseZero clears it when it next builds a list.
void ZazudavSerif::DoReset() {
    tempList.clear();
    isTempListMade = false;
    isPhaseOneFinished = false;
}

std::vector<ZazudavSerif::LineRef> ZazudavSerif::TakeWeathers() const {
    const Weather now = CurrentWeather();
    std::vector<LineRef> lines;
    for (size_t i = 0; i < weather.size(); ++i) {
        const std::string& kind = weather[i].weatherType;
        // A line matches by the name of the weather or by a measured value. Wind has to exceed 14,
        // so 15 passes and 14 does not; above30 takes 30, and below5 takes 5 itself. Several kinds
        // can match at once, and all their lines are returned.
        if (kind == now.weather || (kind == "wind" && now.wind > 14) || (kind == "above30" && now.temperature > 29) ||
            (kind == "below5" && now.temperature <= 5)) {
            lines.push_back({LineRef::List::Weather, i});
        }
    }
    return lines;
}

std::vector<ZazudavSerif::LineRef> ZazudavSerif::GetTimeSerif() const {
    const int hour = Utility::DeviceUtcNow().ToLocalTime().Hour();
    std::vector<LineRef> lines;
    for (size_t i = 0; i < time.size(); ++i) {
        const TimeSerif& line = time[i];
        // A start that is not before the finish means a window across midnight: from 22 to 5, the
        // hours 23 and 4 match and 5 does not. Equal hours match the whole day.
        bool inWindow = line.startTime < line.finishTime ? line.startTime <= hour && hour < line.finishTime
                                                         : hour >= line.startTime || hour < line.finishTime;
        if (inWindow) {
            lines.push_back({LineRef::List::Time, i});
        }
    }
    return lines;
}

std::vector<ZazudavSerif::LineRef> ZazudavSerif::TakePhaseTwo(bool isFullScreen) const {
    const int32_t storyProgress = MainStoryProgress();
    std::vector<LineRef> lines;
    for (size_t i = 0; i < progress.size(); ++i) {
        const ProgressSerif& line = progress[i];
        // Both ends of the range count: a line from 3 to 5 matches progress 3, 4 and 5. The
        // full-screen mark has to equal the request, so neither view borrows the other's lines.
        if (line.start <= storyProgress && storyProgress <= line.end && line.isFullZazudav == isFullScreen) {
            lines.push_back({LineRef::List::Progress, i});
        }
    }
    return lines;
}

std::optional<ZazudavSerif::SerifBase> ZazudavSerif::TakeOnePhaseTwo(bool isFullScreen) const {
    std::vector<LineRef> lines = TakePhaseTwo(isFullScreen);
    if (lines.empty()) {
        return std::nullopt;
    }
    return Line(lines[Pick(lines.size())]);
}

std::optional<size_t> ZazudavSerif::SpecialDayIndex() const {
    // Special days follow Japan time wherever the device is, while GetTimeSerif uses the device's
    // local hour.
    const DateTime now = JapanTime::FromUtc(Utility::GetClientUTCTime());
    for (size_t i = 0; i < specialDay.size(); ++i) {
        std::optional<DateTime> start = DateTime::TryParse(specialDay[i].key);
        if (!start) {
            continue;
        }
        // A key marked as UTC is converted; any other is taken as Japan time already.
        DateTime begin = start->Kind() == DateTimeKind::Utc ? JapanTime::FromUtc(*start) : *start;
        // The window runs one day from the key's time, both ends included. If several keys match,
        // the first in list order is used.
        if (begin <= now && now <= begin.AddDays(1)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<ZazudavSerif::SerifBase> ZazudavSerif::TakeSpecialDay() const {
    if (auto index = SpecialDayIndex()) {
        return specialDay[*index];
    }
    return std::nullopt;
}

bool ZazudavSerif::MakeTempList(eTalkingPhase phase, bool isFullScreen) {
    tempList.clear();
    if (phase == eTalkingPhase::Level1 || phase == eTalkingPhase::Level0) {
        auto commons = commonSerifGroupByCategory.find(eCommonSerifType::Common);
        // Common lines are a must for these two phases. Without them tempList stays empty and
        // isTempListMade is not set, so the next take tries to build again.
        if (commons == commonSerifGroupByCategory.end() || commons->second.empty()) {
            return false;
        }
        for (size_t index : commons->second) {
            // Full screen accepts every common line, the other view only those not marked as full.
            // The weather and time lines are added without this test.
            if (isFullScreen || !common[index].isFullZazudav) {
                tempList.push_back({LineRef::List::Common, index});
            }
        }
        for (const LineRef& line : TakeWeathers()) {
            tempList.push_back(line);
        }
        if (auto loveIndex = LoveIndexOf(ShipId)) {
            for (size_t i = 0; i < love.size(); ++i) {
                // The love has to exceed the condition: for a condition of 50, a love of 50 is too
                // low and 51 is enough.
                if (love[i].isFullZazudav == isFullScreen && love[i].condition < *loveIndex) {
                    tempList.push_back({LineRef::List::Love, i});
                }
            }
        }
        for (const LineRef& line : GetTimeSerif()) {
            tempList.push_back(line);
        }
        // Level0 adds the story progress lines and the special day to what Level1 gathers.
        if (phase == eTalkingPhase::Level0) {
            for (const LineRef& line : TakePhaseTwo(isFullScreen)) {
                tempList.push_back(line);
            }
            if (auto index = SpecialDayIndex()) {
                tempList.push_back({LineRef::List::SpecialDay, *index});
            }
        }
    }
    std::shuffle(tempList.begin(), tempList.end(), Random());
    isTempListMade = true;
    return true;
}

std::optional<ZazudavSerif::SerifBase> ZazudavSerif::TakeOnePhaseOne(bool isFullScreen) {
    // isFullScreen and the current weather, hour and love count only when the list is built; later
    // takes draw from it as it stands until it is used up or reset.
    if (!isTempListMade) {
        MakeTempList(eTalkingPhase::Level1, isFullScreen);
    }
    if (tempList.empty()) {
        isTempListMade = false;
        isPhaseOneFinished = true;
        return std::nullopt;
    }
    size_t index = 0;
    // Taking the last line ends the phase in the same call. With three lines, the first two takes
    // pick at random, the third returns the one left and sets isPhaseOneFinished, and a fourth
    // would build a new list.
    if (tempList.size() > 1) {
        index = Pick(tempList.size());
    } else {
        isTempListMade = false;
        isPhaseOneFinished = true;
    }
    LineRef picked = tempList[index];
    tempList.erase(tempList.begin() + static_cast<std::ptrdiff_t>(index));
    return Line(picked);
}

std::optional<ZazudavSerif::SerifBase> ZazudavSerif::TakeOnePhaseZero(bool isFullScreen) {
    if (!isTempListMade) {
        tempList.clear();
        MakeTempList(eTalkingPhase::Level0, isFullScreen);
        usedTempList.clear();
    }
    if (tempList.empty()) {
        // Once every line has been said, the used ones become the list again without a rebuild.
        // With three lines, the first three takes are all different and the fourth may be any of
        // them, even the one just said.
        tempList = std::move(usedTempList);
        usedTempList.clear();
    }
    if (tempList.empty()) {
        return std::nullopt;
    }
    size_t index = Pick(tempList.size());
    LineRef picked = tempList[index];
    tempList.erase(tempList.begin() + static_cast<std::ptrdiff_t>(index));
    usedTempList.push_back(picked);
    return Line(picked);
}

std::optional<ZazudavSerif::SerifBase> ZazudavSerif::TakeDoubleClick() const {
    auto group = commonSerifGroupByCategory.find(eCommonSerifType::DoubleClick);
    if (group == commonSerifGroupByCategory.end() || group->second.empty()) {
        return std::nullopt;
    }
    // Not a random pick: the first double-click line in list order is the one returned.
    return common[group->second.front()];
}

std::optional<ZazudavSerif::SerifBase> ZazudavSerif::TakeOneSpecial(eSpecialType type) const {
    auto group = specialDict.find(type);
    if (group == specialDict.end() || group->second.empty()) {
        return std::nullopt;
    }
    // Two steps: a random place in the group gives a position, and that position gives the line.
    // The result holds a copy of the SerifBase part only, so the type is not passed on.
    return special[group->second[Pick(group->second.size())]];
}

std::optional<ZazudavSerif::SerifBase> ZazudavSerif::TakeOneScreen(int32_t screenId) const {
    auto group = screenSerifGroupByCategory.find(screenId);
    if (group == screenSerifGroupByCategory.end() || group->second.empty()) {
        return std::nullopt;
    }
    return screen[group->second[Pick(group->second.size())]];
}

// Looks up by the exact screen id; the change from 200 to 201 made for screen lines does not apply
// to these.
std::optional<ZazudavSerif::SerifBase> ZazudavSerif::TakeOneShowGirlSerif(int32_t screenId) const {
    auto group = showGirlSerifGroupByCategory.find(screenId);
    if (group == showGirlSerifGroupByCategory.end() || group->second.empty()) {
        return std::nullopt;
    }
    return showGirl[group->second[Pick(group->second.size())]];
}

} // namespace zorvan
