#pragma once

#include "engine/scene/Reflection.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

enum class eZazudavExpression : int32_t { Idel = 0, Happy = 1, Shy = 2, Sad = 3, Reluctant = 4, Anger = 5 };

/// The secretary's talk phases: the first line after a reset, the pool said through once, the pool said round
/// and round.
enum class eTalkingPhase : int32_t { Level2 = 0, Level1 = 1, Level0 = 2 };

/// One ship's spoken lines (the data asset "Ship/{0}/ZazudavSerif_{0}") and the pickers that choose a line for
/// the secretary, the show girl, new-ship performances, the profile page and battle voices. The lists are authored;
/// the groups and the pools are built at run time by `Init` and the pickers. Every random pick is uniform.
class ZazudavSerif : public CloneableData<ZazudavSerif> {
public:
    enum class eCommonSerifType : int32_t { DoubleClick = 0, Common = 1 };
    enum class eSpecialType : int32_t {
        Push = 0,
        Back = 1,
        GetNew = 2,
        Marry = 3,
        Login = 4,
        Loading = 5,
        Info = 6,
        Mission = 7,
        Mail = 8,
        Setting = 9,
    };
    enum class eBattleSerifType : int32_t {
        BattleStart = 0,
        Select = 1,
        Move = 2,
        ReleaseSkill = 3,
        PassiveSkill = 4,
        FlagShipDamaged = 5,
        Kill = 6,
        Die = 7,
        S = 8,
        A = 9,
        B = 10,
    };

    /// One line: its voice cue (empty for none), its text, the face shown while it is said, and whether it belongs
    /// to the full secretary panel.
    struct SerifBase {
        std::string id;
        std::string content;
        eZazudavExpression expression = eZazudavExpression::Idel;
        bool isFullZazudav = false;
        static void Reflect(TypeBuilder<SerifBase>& type);
    };
    struct CommonSerif : SerifBase {
        eCommonSerifType type = eCommonSerifType::Common;
        static void Reflect(TypeBuilder<CommonSerif>& type);
    };
    /// "sunny", "clouds", "rain", "snow", or "wind", "above30", "below5".
    struct WeatherSerif : SerifBase {
        std::string weatherType;
        static void Reflect(TypeBuilder<WeatherSerif>& type);
    };
    /// Local hours; a window whose start is not below its finish wraps past midnight.
    struct TimeSerif : SerifBase {
        int32_t startTime = 0;
        int32_t finishTime = 0;
        static void Reflect(TypeBuilder<TimeSerif>& type);
    };
    struct LoveSerif : SerifBase {
        int32_t condition = 0;
        static void Reflect(TypeBuilder<LoveSerif>& type);
    };
    struct ProgressSerif : SerifBase {
        int32_t start = 0;
        int32_t end = 0;
        static void Reflect(TypeBuilder<ProgressSerif>& type);
    };
    /// `key` is a date and time in Japan time; the line belongs to the day that begins there.
    struct SpecialDaySerif : SerifBase {
        std::string key;
        static void Reflect(TypeBuilder<SpecialDaySerif>& type);
    };
    struct ScreenSerif : SerifBase {
        int32_t screenId = 0;
        static void Reflect(TypeBuilder<ScreenSerif>& type);
    };
    struct ShowGirlSerif : SerifBase {
        int32_t screenId = 0;
        static void Reflect(TypeBuilder<ShowGirlSerif>& type);
    };
    struct SpecialSerif : SerifBase {
        eSpecialType type = eSpecialType::Push;
        static void Reflect(TypeBuilder<SpecialSerif>& type);
    };
    struct BattleSerif : SerifBase {
        eBattleSerifType type = eBattleSerifType::BattleStart;
        static void Reflect(TypeBuilder<BattleSerif>& type);
    };

    /// A line of the pools, by its list and its place there.
    struct LineRef {
        enum class List : int32_t { Common, Weather, Time, Love, Progress, SpecialDay };
        List list = List::Common;
        size_t index = 0;
        bool operator==(const LineRef&) const = default;
    };

    int32_t ShipId = 0;
    std::vector<CommonSerif> common;
    std::vector<WeatherSerif> weather;
    std::vector<TimeSerif> time;
    std::vector<LoveSerif> love;
    std::vector<ProgressSerif> progress;
    std::vector<SpecialDaySerif> specialDay;
    std::vector<ScreenSerif> screen;
    std::vector<ShowGirlSerif> showGirl;
    std::vector<SpecialSerif> special;
    std::vector<BattleSerif> battleSerif;
    std::string cueSheetName;

    std::map<eCommonSerifType, std::vector<size_t>> commonSerifGroupByCategory;
    std::map<eSpecialType, std::vector<size_t>> specialDict;
    std::map<int32_t, std::vector<size_t>> screenSerifGroupByCategory;
    std::map<int32_t, std::vector<size_t>> showGirlSerifGroupByCategory;
    std::vector<LineRef> tempList;
    std::vector<LineRef> usedTempList;
    bool isTempListMade = false;
    bool isPhaseOneFinished = false;

    /// Groups the lists anew and resets the pool. Screen lines of the operation menu (200) become lines of the
    /// normal operation screen (201).
    void Init();
    /// Builds the pool of a phase: false, with the pool left empty, when the asset has no `Common` line.
    bool MakeTempList(eTalkingPhase phase, bool isFullScreen);
    std::optional<SerifBase> TakeOnePhaseTwo(bool isFullScreen) const;
    std::optional<SerifBase> TakeOnePhaseOne(bool isFullScreen);
    std::optional<SerifBase> TakeOnePhaseZero(bool isFullScreen);
    std::optional<SerifBase> TakeSpecialDay() const;
    std::optional<SerifBase> TakeDoubleClick() const;
    std::optional<SerifBase> TakeOneSpecial(eSpecialType type) const;
    std::optional<SerifBase> TakeOneScreen(int32_t screenId) const;
    std::optional<SerifBase> TakeOneShowGirlSerif(int32_t screenId) const;
    std::vector<LineRef> TakeWeathers() const;
    std::vector<LineRef> GetTimeSerif() const;
    std::vector<LineRef> TakePhaseTwo(bool isFullScreen) const;
    void DoReset();

    const SerifBase& Line(const LineRef& ref) const;

    static void Reflect(TypeBuilder<ZazudavSerif>& type);

private:
    std::optional<size_t> SpecialDayIndex() const;
};

} // namespace zorvan
