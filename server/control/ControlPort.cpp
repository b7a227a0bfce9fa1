/*
 * Serves plain-text HTTP requests on the loopback address through which tests steer a running
 * game: its clock, faults, notices, options, versions, weather and the stored data of players. The
 * constructor registers the routes, and one shared wrapper turns a refusal thrown by a handler
 * into a 400 answer. Handlers read their parameters with `Text`, `Integer` and `Small`; those that
 * touch a player's data do so before they open a transaction on the state database. `Start` binds
 * the port and then hands the server to a listener, and `Stop` or the destructor ends it.
 */
#include "server/control/ControlPort.h"

#include "core/JapanTime.h"
#include "platform/Database.h"
#include "server/base/Faults.h"
#include "server/base/Notices.h"
#include "server/base/ServerClock.h"
#include "server/base/Versions.h"
#include "server/content/MasterData.h"
#include "server/content/WeatherOverride.h"
#include "server/game/Accounts.h"
#include "server/game/BattleKeys.h"
#include "server/game/BattleRecords.h"
#include "server/game/Fleets.h"
#include "server/game/GameContext.h"
#include "server/game/GameError.h"
#include "server/game/Grants.h"
#include "server/game/Inventory.h"
#include "server/game/Players.h"
#include "server/game/SortieRules.h"
#include "server/game/Sorties.h"
#include "server/game/Stamina.h"
#include "server/store/StateDatabase.h"

#include <fmt/format.h>
#include <google/protobuf/util/json_util.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace zorvan {

namespace {

/// A refused control request; its text is the answer.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Refuses only an absent parameter. One that is present but empty comes back as an empty string,
// and callers such as /version tell the two cases apart.
std::string Text(const httplib::Request& request, const char* name) {
    if (!request.has_param(name)) {
        throw BadRequest(fmt::format("missing {}", name));
    }
    return request.get_param_value(name);
}

// The fallback stands in only for an absent parameter; a present but malformed or empty value is
// refused even when there is a fallback. Without a fallback, the call to `Text` below refuses the
// absent parameter.
int64_t Integer(const httplib::Request& request, const char* name, std::optional<int64_t> fallback = std::nullopt) {
    if (!request.has_param(name) && fallback) {
        return *fallback;
    }
    std::string text = Text(request, name);
    int64_t value = 0;
    // The whole text has to be the number. "12x" stops the parse before the end and is refused, as
    // are a leading space or plus sign; "-5" is accepted. A number beyond 64 bits comes back as an
    // error, not as a wrapped value.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw BadRequest(fmt::format("{} is no integer", name));
    }
    return value;
}

// Reads the value in 64 bits first, so that 2147483648 is refused as out of range and does not
// turn negative in the cast. A fallback passes the same check.
int32_t Small(const httplib::Request& request, const char* name, std::optional<int64_t> fallback = std::nullopt) {
    int64_t value = Integer(request, name, fallback);
    if (value < INT32_MIN || value > INT32_MAX) {
        throw BadRequest(fmt::format("{} is out of range", name));
    }
    return static_cast<int32_t>(value);
}

/// Why a count of what was heard cannot be told.
std::string Overflowed(const char* what) {
    return fmt::format("more than the last {} {} were heard since the start or the last clear, and only those are "
                       "kept: clear the log nearer the count",
                       Faults::HeardKept, what);
}

// The match is exact, lower case included, and an unknown name is refused, so a misspelt kind
// never falls back to some other fault.
Fault::Kind Kind(const std::string& name) {
    if (name == "fail") {
        return Fault::Kind::Fail;
    }
    if (name == "stall") {
        return Fault::Kind::Stall;
    }
    if (name == "cut") {
        return Fault::Kind::Cut;
    }
    if (name == "raise") {
        return Fault::Kind::Raise;
    }
    if (name == "hold") {
        return Fault::Kind::Hold;
    }
    throw BadRequest("kind is fail, stall, cut, raise or hold");
}

} // namespace

// The handlers capture `this`, so the object has to stay at its address for as long as the server
// can call them. They write `this->game` and `this->releases` because the parameters of the same
// names hide the members here, and the `releases` parameter has already been moved from.
ControlPort::ControlPort(GameContext& game, PackageRelease releases)
    : game(game), releases(std::move(releases)), server(std::make_unique<httplib::Server>()) {
    // Turns a function from request to answer text into a handler for the server. The inner lambda
    // holds `body` by value because it is called long after this call has returned. Only the two
    // refusal types are caught, so any other exception passes on to the HTTP library.
    auto handle = [](auto body) {
        return [body](const httplib::Request& request, httplib::Response& response) {
            try {
                response.set_content(body(request), "text/plain");
            } catch (const BadRequest& refused) {
                response.status = 400;
                response.set_content(refused.what(), "text/plain");
            } catch (const GameError& refused) {
                response.status = 400;
                // A game refusal puts its code in front of the text, so that a test can tell it
                // from a refusal of the control request itself.
                response.set_content(fmt::format("{} {}", refused.code, refused.what()), "text/plain");
            }
        };
    };
    // Four forms share this route and the first one present decides: `add`, `at`, `weekday`, then
    // `offset`. Parameters of the later forms are ignored. With none of the first three, `offset`
    // is required.
    server->Post("/clock", handle([this](const httplib::Request& request) {
                     // "add" moves the clock on from where it stands, as time passing does.
                     if (request.has_param("add")) {
                         // Counts from the offset already in force: with an offset of 3600, an
                         // `add` of 60 gives 3660. A negative number moves the clock back.
                         this->game.clock.SetOffset(this->game.clock.Offset() + Integer(request, "add"));
                         return std::string("ok");
                     }
                     // "at" stands the clock at a moment written as the master data writes its periods, in
                     // Japan time, from where the wall clock is now.
                     if (request.has_param("at")) {
                         const std::string at = Text(request, "at");
                         const int64_t moment = JapanTime::ParseToUnixSeconds(at);
                         if (moment == JapanTime::ParseToUnixSeconds("")) {
                             throw BadRequest("at is a date and time such as 2026/04/10 12:00:00");
                         }
                         // The clock's reading includes the offset in force, so that is taken off
                         // first; otherwise a second request would build on the first. With a
                         // reading of 1200 and an offset of 200 the wall clock is at 1000, and a
                         // moment of 5000 needs an offset of 4000.
                         const int64_t wall = this->game.clock.Now() - this->game.clock.Offset();
                         this->game.clock.SetOffset(moment - wall);
                         return std::string("ok");
                     }
                     if (!request.has_param("weekday")) {
                         // Replaces the offset outright, whatever it was, so an `offset` of 0
                         // brings the game back to the wall clock.
                         this->game.clock.SetOffset(Integer(request, "offset"));
                         return std::string("ok");
                     }
                     int64_t weekday = Integer(request, "weekday");
                     if (weekday < 1 || weekday > 7) {
                         throw BadRequest("weekday is 1 (Monday) to 7 (Sunday)");
                     }
                     // Whole days ahead of the wall clock, to the next day that is that weekday in Japan.
                     const int64_t wall = this->game.clock.Now() - this->game.clock.Offset();
                     // Taken from the wall clock and not from the shifted one, so that asking for
                     // the same weekday twice gives the same offset.
                     const int64_t today = SortieRules::Weekday(wall);
                     // Adding 7 before the remainder keeps the number of days from going below
                     // zero. From Friday (5) to Monday (1) it is (1 - 5 + 7) % 7 = 3 days, or
                     // 259200 seconds. When today already is that weekday the offset becomes 0.
                     this->game.clock.SetOffset((weekday - today + 7) % 7 * 86400);
                     return std::string("ok");
                 }));
    // There are two ways to choose what the fault strikes: with `nth` the position of a coming
    // request, otherwise a `target` by name. `kind` is needed for both.
    server->Post("/fault", handle([this](const httplib::Request& request) {
                     Fault fault;
                     fault.kind = Kind(Text(request, "kind"));
                     if (request.has_param("nth")) {
                         // The nth request from now, a call or a content request (or the nth call with
                         // only=calls): a refusal is "unavailable" (or `code`) for a call and 503 (or `http`) for a
                         // download.
                         int64_t nth = Integer(request, "nth");
                         if (nth < 1) {
                             throw BadRequest("nth counts from 1");
                         }
                         if (fault.kind == Fault::Kind::Raise) {
                             throw BadRequest("the nth request cannot raise the version");
                         }
                         // A hold lasts 60000 milliseconds unless `ms` says otherwise, while the
                         // other kinds default to no stall.
                         fault.stallMilliseconds = Integer(request, "ms", fault.kind == Fault::Kind::Hold ? 60000 : 0);
                         // The copy is made after the kind and the stall are set and before the
                         // code is, so the two faults share the first two and differ only in the
                         // code they answer with. A field set below this line has to be set on
                         // both.
                         Fault content = fault;
                         fault.code = Small(request, "code", 14);
                         content.code = Small(request, "http", 503);
                         // An empty `only` counts the same as an absent one: both kinds of request
                         // are counted.
                         std::string only = request.has_param("only") ? Text(request, "only") : "";
                         if (!only.empty() && only != "calls") {
                             throw BadRequest("only counts calls or everything");
                         }
                         this->game.faults.SetNth(nth, fault, content, only == "calls");
                         return std::string("ok");
                     }
                     // A failure has to name its code, because an empty fallback makes the
                     // parameter required. For the other kinds an absent code becomes 0.
                     fault.code = Small(request, "code",
                                        fault.kind == Fault::Kind::Fail ? std::nullopt : std::optional<int64_t>(0));
                     fault.stallMilliseconds = Integer(request, "ms", 0);
                     fault.count = Small(request, "count", 1);
                     // The target is read before `Set` is entered, so a request without one is
                     // refused and leaves the faults as they were.
                     this->game.faults.Set(Text(request, "target"), fault);
                     return std::string("ok");
                 }));
    server->Post("/faults/clear", handle([this](const httplib::Request&) {
                     this->game.faults.Clear();
                     return std::string("ok");
                 }));
    // What became of the fault for the nth request: none, waiting, "hit NAME" or "held NAME".
    server->Post("/fault/nth", handle([this](const httplib::Request&) { return this->game.faults.NthState(); }));
    server->Post("/fault/release", handle([this](const httplib::Request&) {
                     this->game.faults.Release();
                     return std::string("ok");
                 }));
    // Fails unless the server heard `count` requests of `target` (with `method`, for content requests; with
    // `step`, the calls that reported that step of the first-play tutorial).
    server->Post("/heard", handle([this](const httplib::Request& request) {
                     // Names have to match the log exactly. With a method the two are joined by
                     // one space, so `method` GET and `target` /a look for "GET /a"; without it
                     // the target is looked up as sent.
                     std::string target = Text(request, "target");
                     if (request.has_param("method")) {
                         target = Text(request, "method") + " " + target;
                     }
                     int expected = Small(request, "count");
                     if (request.has_param("step")) {
                         std::string step = Text(request, "step");
                         // No value is not the same as 0: it means that the log can no longer tell
                         // the count. It is refused even when the test expects 0, since a pass
                         // would rest on requests that may have dropped out of the log.
                         std::optional<int> heard = this->game.faults.HeardStep(target, step);
                         if (!heard) {
                             throw BadRequest(Overflowed("steps"));
                         }
                         if (*heard != expected) {
                             throw BadRequest(fmt::format("heard {} calls of {} at step {}, not {}", *heard, target,
                                                          step, expected));
                         }
                         return std::string("ok");
                     }
                     std::optional<int> heard = this->game.faults.Heard(target);
                     if (!heard) {
                         throw BadRequest(Overflowed("requests"));
                     }
                     // The count has to be equal, so hearing more than expected fails just as
                     // hearing fewer does.
                     if (*heard != expected) {
                         throw BadRequest(fmt::format("heard {} requests of {}, not {}", *heard, target, expected));
                     }
                     return std::string("ok");
                 }));
    // The requests heard since the start or the last clear, a line each, oldest first: the last ones that are kept.
    server->Post("/heard/list", handle([this](const httplib::Request&) {
                     std::string list;
                     for (const std::string& name : this->game.faults.HeardList()) {
                         // Every name ends with a line break, the last one too, so the number of
                         // breaks is the number of requests. An empty log gives an empty answer
                         // and no refusal.
                         list += name + "\n";
                     }
                     return list;
                 }));
    server->Post("/heard/together", handle([this](const httplib::Request& request) {
                     int expected = Small(request, "count");
                     int most = this->game.faults.MostAtOnce();
                     // Compares for equality, not as an upper limit: if 3 requests ran together
                     // and the test says 4, the request is refused.
                     if (most != expected) {
                         throw BadRequest(
                             fmt::format("at most {} content requests ran at once, not {}", most, expected));
                     }
                     return std::string("ok");
                 }));
    server->Post("/release", handle([this](const httplib::Request& request) {
                     // `BadRequest` is itself a `std::runtime_error`, so its clause has to come
                     // first for a missing `package` to pass through unchanged. Other runtime
                     // errors are rewrapped because the shared wrapper knows only the two refusal
                     // types and would not answer them with 400.
                     try {
                         return this->releases.Release(Text(request, "package"));
                     } catch (const BadRequest&) {
                         throw;
                     } catch (const std::runtime_error& refused) {
                         throw BadRequest(refused.what());
                     }
                 }));
    server->Post("/heard/clear", handle([this](const httplib::Request&) {
                     this->game.faults.ClearHeard();
                     return std::string("ok");
                 }));
    server->Post("/notice", handle([this](const httplib::Request& request) {
                     this->game.notices.Post(Text(request, "file"), Text(request, "text"));
                     return std::string("ok");
                 }));
    server->Post("/notice/clear", handle([this](const httplib::Request& request) {
                     // With `file` only that notice goes; without it they all do. A test that
                     // means one notice therefore has to send the parameter.
                     if (request.has_param("file")) {
                         this->game.notices.Remove(Text(request, "file"));
                     } else {
                         this->game.notices.Clear();
                     }
                     return std::string("ok");
                 }));
    server->Post("/accounts", handle([this](const httplib::Request& request) {
                     // `screens` can be sent alone, which ends the request here and leaves the
                     // other two options as they are. When `finished` comes along as well, the
                     // request goes on to set those too.
                     if (request.has_param("screens")) {
                         int64_t screens = Integer(request, "screens", -1);
                         if (screens < -1 || screens > Players::AllScreenTutorials) {
                             throw BadRequest("screens is a mask of 0 to 62, or -1");
                         }
                         this->game.options.newAccountsScreens = static_cast<int32_t>(screens);
                         if (!request.has_param("finished")) {
                             return std::string("ok");
                         }
                     }
                     // Required unless `screens` was sent alone, and only the exact words are
                     // taken, so "1" or "True" is refused.
                     std::string finished = Text(request, "finished");
                     if (finished != "true" && finished != "false") {
                         throw BadRequest("finished is true or false");
                     }
                     // An absent phase is stored as 0 and does not keep an earlier setting. The
                     // end phase itself is refused here, whereas /tutorial accepts it for an
                     // existing player.
                     int64_t phase = Integer(request, "phase", 0);
                     if (phase < 0 || phase >= Players::TutorialEnd) {
                         throw BadRequest("phase is 0 to 15");
                     }
                     this->game.options.newAccountsFinished = finished == "true";
                     this->game.options.newAccountsPhase = static_cast<int32_t>(phase);
                     return std::string("ok");
                 }));
    server->Post("/draws", handle([this](const httplib::Request& request) {
                     int64_t seed = Integer(request, "seed", -1);
                     // Every negative seed is stored as -1, and so is an absent one, so readers of
                     // the option meet a single negative value. A seed of 0 is kept as a seed.
                     this->game.options.drawSeed = seed < 0 ? -1 : seed;
                     return std::string("ok");
                 }));
    server->Post("/grades", handle([this](const httplib::Request& request) {
                     std::string grade = request.has_param("grade") ? Text(request, "grade") : "";
                     static constexpr std::string_view Grades = "SAB";
                     // The place in the list gives the stored number: S is found at 0 and stored
                     // as 1, A as 2 and B as 3, which leaves 0 for no grade. The length check
                     // below is needed because a longer text such as "SA" is also found, at 0.
                     size_t at = Grades.find(grade);
                     if (grade.size() > 1 || (!grade.empty() && at == std::string_view::npos)) {
                         throw BadRequest("grade is S, A or B");
                     }
                     // An empty grade has to be tested for by itself: searching for an empty text
                     // succeeds at position 0, which would otherwise be stored as S.
                     this->game.options.grade = grade.empty() ? 0 : static_cast<int32_t>(at) + 1;
                     return std::string("ok");
                 }));
    server->Post("/version", handle([this](const httplib::Request& request) {
                     if (request.has_param("app")) {
                         this->game.versions.SetAppVersion(Text(request, "app"));
                     }
                     // Sent but empty is a request of its own: it calls `RaiseDataVersion` with no
                     // value, while a text is passed on as the version. Leaving `data` out does
                     // not touch the data version, and `app` works independently of it.
                     if (request.has_param("data")) {
                         std::string data = Text(request, "data");
                         this->game.versions.RaiseDataVersion(data.empty() ? std::nullopt
                                                                           : std::optional<std::string>(data));
                     }
                     return std::string("ok");
                 }));
    server->Post("/grant", handle([this](const httplib::Request& request) {
                     std::string player = Text(request, "player");
                     int32_t kind = Small(request, "kind");
                     int32_t id = Small(request, "id");
                     int32_t num = Small(request, "num", 1);
                     // Holding the shared pointer keeps this snapshot alive until the handler is
                     // done, and the whole request works from the same one.
                     std::shared_ptr<const MasterSnapshot> master = this->game.master.Current();
                     int64_t now = this->game.clock.Now();
                     std::vector<proto::ItemEntity> given = this->game.state.Transaction([&](Database& db) {
                         // Checked in the transaction that makes the gift, so the check and the
                         // change belong together. The throw leaves the lambda before `Give` is
                         // reached, and the wrapper turns it into the answer.
                         if (!Players::Exists(db, player)) {
                             throw BadRequest("no such player");
                         }
                         return Grants::Give(db, *master, player, kind, id, num, now);
                     });
                     nlohmann::json entries = nlohmann::json::array();
                     for (const proto::ItemEntity& entry : given) {
                         // Each entry goes through protobuf's JSON text and is parsed again, so
                         // that the answer is an array of objects. Pushing the text itself would
                         // give an array of quoted strings.
                         std::string json;
                         (void)google::protobuf::util::MessageToJsonString(entry, &json);
                         entries.push_back(nlohmann::json::parse(json));
                     }
                     return entries.dump();
                 }));
    server->Post("/sortie", handle([this](const httplib::Request& request) {
                     std::string player = Text(request, "player");
                     // Optional values keep "not sent" apart from a real 0, so `revives` set to 0
                     // takes away the remaining revives, while leaving it out keeps them. The same
                     // holds for `ship` and `stage`.
                     std::optional<int32_t> ship;
                     int32_t hp = 0;
                     if (request.has_param("ship")) {
                         ship = Small(request, "ship");
                         // Required as soon as `ship` is sent, and not read without it. Half of
                         // the hit points is 500000.
                         hp = Small(request, "hp");
                         if (hp < 0 || hp > 1000000) {
                             throw BadRequest("hp is in millionths, 0 to 1000000");
                         }
                     }
                     std::optional<int32_t> revives;
                     if (request.has_param("revives")) {
                         revives = Small(request, "revives");
                         if (*revives < 0) {
                             throw BadRequest("revives is not negative");
                         }
                     }
                     std::optional<int32_t> stage;
                     if (request.has_param("stage")) {
                         stage = Small(request, "stage");
                     }
                     std::shared_ptr<const MasterSnapshot> master = this->game.master.Current();
                     this->game.state.Transaction([&](Database& db) {
                         std::optional<Sorties::Sortie> sortie = Sorties::Find(db, player);
                         if (!sortie) {
                             throw BadRequest("that player has no sortie");
                         }
                         // Marks changes to the sortie object in memory, which reach the database
                         // only through `Save` at the end. A member ship's hit points are written
                         // directly by `SetShipHp`, so that branch leaves the mark alone.
                         bool changed = false;
                         if (stage) {
                             // The fleet stands on that point of its map as if it had fought its way there.
                             const MasterSnapshot::Point* point = master->FindPoint(*stage);
                             // The null test has to come first, since an unknown stage has no
                             // point to read. A point's lane number is compared with the sortie's
                             // map number: both name the same map.
                             if (point == nullptr || point->laneId != sortie->mapId) {
                                 throw BadRequest("the point is not on the sortie's map");
                             }
                             sortie->currentStage = *stage;
                             Sorties::Pass(db, player, sortie->mapId, *stage);
                             changed = true;
                         }
                         // -1 stands for the borrowed ship and counts only when the sortie has
                         // one. Without one, -1 falls through to the next branch and is refused
                         // there as not being on the sortie.
                         if (ship && *ship == -1 && !sortie->supportPid.empty()) {
                             // The borrowed ship keeps its hit points with the sortie.
                             sortie->supportHp = hp;
                             changed = true;
                         } else if (ship) {
                             // Zero and negative numbers are refused before the search, so they
                             // cannot match an entry of the member list whatever it holds.
                             if (*ship <= 0 || std::find(sortie->members.begin(), sortie->members.end(), *ship) ==
                                                   sortie->members.end()) {
                                 throw BadRequest("the ship is not on the sortie");
                             }
                             Sorties::SetShipHp(db, player, *ship, hp);
                         }
                         if (revives) {
                             sortie->revivesLeft = *revives;
                             changed = true;
                         }
                         // One save covers the stage, the borrowed ship's hit points and the
                         // revives together. It comes last, after every field has been set.
                         if (changed) {
                             Sorties::Save(db, player, *sortie);
                         }
                     });
                     return std::string("ok");
                 }));
    server->Post("/cleared", handle([this](const httplib::Request& request) {
                     std::string player = Text(request, "player");
                     int32_t lane = Small(request, "lane");
                     std::shared_ptr<const MasterSnapshot> master = this->game.master.Current();
                     // Refused before the transaction opens. Without this check an unknown lane
                     // would make the walk below end at once and the request would answer ok with
                     // nothing cleared.
                     if (master->FindLane(lane) == nullptr) {
                         throw BadRequest("no such lane");
                     }
                     this->game.state.Transaction([&](Database& db) {
                         if (!Players::Exists(db, player)) {
                             throw BadRequest("no such player");
                         }
                         // The lane and every lane before it on its road, as if each boss had been beaten.
                         std::vector<int32_t> seen;
                         // Follows `dependency` back from the requested lane until it names no
                         // known lane. If 3 depends on 2 and 2 on 1, they are cleared in the order
                         // 3, 2, 1. `seen` ends the walk when the data leads back to a lane
                         // already cleared, which would otherwise loop forever.
                         for (const MasterSnapshot::Lane* at = master->FindLane(lane);
                              at != nullptr && std::find(seen.begin(), seen.end(), at->id) == seen.end();
                              at = master->FindLane(at->dependency)) {
                             seen.push_back(at->id);
                             Sorties::Clear(db, *master, player, at->id);
                         }
                         // Runs once, after the whole walk, so that it sees every lane cleared
                         // above.
                         Fleets::AddExpeditionFleets(db, *master, player);
                     });
                     return std::string("ok");
                 }));
    server->Post("/fleet", handle([this](const httplib::Request& request) {
                     // A harbor's expedition fleet, as a player keeps it after the harbor's tasks are withdrawn.
                     std::string player = Text(request, "player");
                     int32_t harbor = Small(request, "harbor");
                     this->game.state.Transaction([&](Database& db) {
                         if (!Players::Exists(db, player)) {
                             throw BadRequest("no such player");
                         }
                         // Unlike /cleared, this adds the fleet of one named harbor directly and
                         // clears no lane on the way.
                         Fleets::AddExpeditionFleet(db, player, harbor);
                     });
                     return std::string("ok");
                 }));
    server->Post("/item", handle([this](const httplib::Request& request) {
                     std::string player = Text(request, "player");
                     int32_t id = Small(request, "id");
                     int32_t num = Small(request, "num");
                     if (num < 0) {
                         throw BadRequest("num is not negative");
                     }
                     std::shared_ptr<const MasterSnapshot> master = this->game.master.Current();
                     int64_t now = this->game.clock.Now();
                     this->game.state.Transaction([&](Database& db) {
                         if (!Players::Exists(db, player)) {
                             throw BadRequest("no such player");
                         }
                         // `num` is the total the player should end up with, not an addition.
                         // Holding 30, a request for 50 makes a change of +20 and a request for 10
                         // one of -20. An equal amount makes no change at all.
                         int32_t held = Inventory::Amount(db, *master, player, id, now);
                         if (num != held) {
                             Inventory::Change(db, *master, player, id, num - held, now);
                         }
                     });
                     return std::string("ok");
                 }));
    // A ship's level, for a test that needs a ship past a level gate, and with `exp` its experience as well.
    server->Post("/ship", handle([this](const httplib::Request& request) {
                     std::string player = Text(request, "player");
                     int32_t id = Small(request, "id");
                     int32_t level = Small(request, "level");
                     if (level < 1) {
                         throw BadRequest("level is 1 or more");
                     }
                     // Without `exp` the ship's stored experience stays as it is, even though the
                     // level changes; nothing here works out one from the other.
                     std::optional<int32_t> exp;
                     if (request.has_param("exp")) {
                         exp = Small(request, "exp");
                         if (*exp < 0) {
                             throw BadRequest("exp is 0 or more");
                         }
                     }
                     this->game.state.Transaction([&](Database& db) {
                         // Needed because an UPDATE that matches no row is no error in SQL:
                         // without the check a ship the player lacks would be answered with ok.
                         if (!Inventory::OwnsShip(db, player, id)) {
                             throw BadRequest("the player owns no such ship");
                         }
                         DatabaseStatement raise =
                             db.Prepare("UPDATE ships SET level = ? WHERE player_id = ? AND ship_id = ?");
                         raise.Bind(1, int64_t{level}).Bind(2, player).Bind(3, int64_t{id});
                         raise.Step();
                         // A statement of its own, so that the experience column is written only
                         // when asked for. It runs in the same transaction as the level.
                         if (exp) {
                             DatabaseStatement gain =
                                 db.Prepare("UPDATE ships SET exp = ? WHERE player_id = ? AND ship_id = ?");
                             gain.Bind(1, int64_t{*exp}).Bind(2, player).Bind(3, int64_t{id});
                             gain.Step();
                         }
                     });
                     return std::string("ok");
                 }));
    // Puts the player at a phase of the first-play tutorial, 16 for its end; the client takes it at its next login.
    server->Post("/tutorial", handle([this](const httplib::Request& request) {
                     std::string player = Text(request, "player");
                     int32_t phase = Small(request, "phase");
                     // The end phase is allowed here, unlike in /accounts, because this is how a
                     // test finishes the tutorial for an existing player.
                     if (phase < 0 || phase > Players::TutorialEnd) {
                         throw BadRequest("phase is 0 to 16");
                     }
                     this->game.state.Transaction([&](Database& db) {
                         if (!Players::Exists(db, player)) {
                             throw BadRequest("no such player");
                         }
                         // Step and clear mark are written together so that they agree. Phase 16
                         // stores 16 and 1; phase 5 stores 5 and 0, which also takes a player who
                         // had finished back into the tutorial.
                         Players::Update(db, player, "tutorial_step", phase);
                         Players::Update(db, player, "tutorial_clear", phase == Players::TutorialEnd ? 1 : 0);
                     });
                     return std::string("ok");
                 }));
    // Sets the experience of every piece of one kind the player holds, as if raised to it; the level follows the
    // experience table of the piece's rarity.
    server->Post("/equipment", handle([this](const httplib::Request& request) {
                     std::string player = Text(request, "player");
                     int32_t id = Small(request, "id");
                     int32_t exp = Small(request, "exp");
                     if (exp < 0) {
                         throw BadRequest("exp is not negative");
                     }
                     std::shared_ptr<const MasterSnapshot> master = this->game.master.Current();
                     // The rarity picks the experience rows below. The iterator points into the
                     // snapshot, so `master` has to be held for as long as `rarity` is used.
                     auto rarity = master->equipmentRarity.find(id);
                     if (rarity == master->equipmentRarity.end()) {
                         throw BadRequest("no such equipment");
                     }
                     int32_t level = 0;
                     // Rows are keyed by rarity * 1000 + level, so level 3 of rarity 4 is row
                     // 4003. The highest level whose threshold is reached wins: with thresholds of
                     // 100 and 300, an experience of 250 gives level 1. Experience below the first
                     // threshold gives 0, and a missing row is passed over without ending the
                     // search.
                     for (int32_t next = 1; next <= 10; ++next) {
                         auto row = master->equipmentExp.find(rarity->second * 1000 + next);
                         if (row != master->equipmentExp.end() && exp >= row->second) {
                             level = next;
                         }
                     }
                     this->game.state.Transaction([&](Database& db) {
                         if (!Players::Exists(db, player)) {
                             throw BadRequest("no such player");
                         }
                         // Level and experience go into one statement so that no piece has one
                         // without the other. It covers every piece of that kind; a player who
                         // holds none still gets ok, as only the player's existence is checked.
                         DatabaseStatement update =
                             db.Prepare("UPDATE equipment SET exp = ?, level = ? WHERE player_id = ? AND eid = ?");
                         update.Bind(1, int64_t{exp}).Bind(2, int64_t{level}).Bind(3, player).Bind(4, int64_t{id});
                         update.Step();
                     });
                     return std::string("ok");
                 }));
    // What a player owns, for a test to compare with what the client shows: each ship's level and experience,
    // every item held but the two counters that grow with time, and every piece of equipment with where it sits.
    server->Post("/state", handle([this](const httplib::Request& request) {
                     std::string player = Text(request, "player");
                     std::shared_ptr<const MasterSnapshot> master = this->game.master.Current();
                     int64_t now = this->game.clock.Now();
                     // Each part starts as an empty object, so that a player without ships or
                     // equipment shows {} and not null.
                     nlohmann::json state = {{"ships", nlohmann::json::object()},
                                             {"items", nlohmann::json::object()},
                                             {"equipment", nlohmann::json::object()}};
                     this->game.state.Transaction([&](Database& db) {
                         if (!Players::Exists(db, player)) {
                             throw BadRequest("no such player");
                         }
                         for (const proto::ShipStatus& ship : Inventory::Ships(db, player)) {
                             // The braces make an array, level first and experience second: ship
                             // 12 at level 30 with 4500 experience becomes "12": [30, 4500]. The
                             // number is turned into text because JSON keys are strings.
                             state["ships"][std::to_string(ship.shipid())] = {ship.lv(), ship.exp()};
                         }
                         for (auto [id, amount] : Inventory::Items(db, *master, player, now)) {
                             // Items with an amount of 0 are left out, so a test sees no
                             // difference between an item used up and one never held.
                             if (id != Stamina::ApId && id != Stamina::SpId && amount != 0) {
                                 state["items"][std::to_string(id)] = amount;
                             }
                         }
                         // Each piece: its kind, level, experience and lock, and the ship and slot it sits in.
                         for (const proto::EquipmentStatus& piece : Inventory::Equipment(db, player)) {
                             // For a piece on no ship the slot is reported as 0 whatever position
                             // is stored, so that an old position does not show up as a
                             // difference. The order of the six values in the array is what a test
                             // reads them by.
                             bool fitted = piece.shipid() > 0;
                             state["equipment"][piece.uuid()] = {piece.eid(),    piece.lv(),
                                                                 piece.exp(),    piece.islocked(),
                                                                 piece.shipid(), fitted ? piece.pos() : 0};
                         }
                     });
                     return state.dump();
                 }));
    // The record of the player's last reported battle as the server decrypted it: its bytes, for a test to decode
    // and compare with what the client counted, and the same readable.
    server->Post("/record", handle([this](const httplib::Request& request) {
                     std::string player = Text(request, "player");
                     // The record is carried out of the transaction and formatted afterwards. An
                     // unknown player is refused inside, while a known player without a battle
                     // comes back as no value and gets a refusal of its own below.
                     std::optional<BattleRecords::Record> record = this->game.state.Transaction([&](Database& db) {
                         if (!Players::Exists(db, player)) {
                             throw BadRequest("no such player");
                         }
                         return BattleRecords::Last(db, player);
                     });
                     if (!record) {
                         throw BadRequest("that player has reported no battle");
                     }
                     std::string readable;
                     google::protobuf::util::JsonPrintOptions options;
                     // By default protobuf leaves fields with default values out of its JSON.
                     // Printing them lets a test see a count of 0 as 0 and not as a missing field.
                     options.always_print_primitive_fields = true;
                     (void)google::protobuf::util::MessageToJsonString(record->detail, &readable, options);
                     // The bytes travel as hex because a JSON string has to be valid UTF-8, which
                     // raw record bytes need not be. The readable form is parsed with exceptions
                     // turned off, so text that does not parse cannot throw from here.
                     nlohmann::json answer = {{"stage", record->stageId},
                                              {"record", BattleKeys::ToHex(record->plain)},
                                              {"detail", nlohmann::json::parse(readable, nullptr, false)}};
                     return answer.dump();
                 }));
    server->Post("/weather", handle([](const httplib::Request& request) {
                     // Starts from a fresh object, so nothing of an earlier request carries over:
                     // an absent `wind` is 0 and an absent `temp` leaves the day's temperature.
                     // Wind and temperature are taken as whole numbers only.
                     WeatherOverride weather;
                     weather.code = Small(request, "code");
                     weather.windSpeed = static_cast<double>(Integer(request, "wind", 0));
                     if (request.has_param("temp")) {
                         weather.celsius = static_cast<double>(Integer(request, "temp"));
                     }
                     WeatherOverride::Set(weather);
                     return std::string("ok");
                 }));
    server->Post("/weather/clear", handle([](const httplib::Request&) {
                     WeatherOverride::Clear();
                     return std::string("ok");
                 }));
    server->Post("/handover", handle([this](const httplib::Request& request) {
                     // What the account page registers for a handover, for a player no client registers it for.
                     std::string player = Text(request, "player");
                     std::string name = Text(request, "name");
                     // Made before the transaction opens, so that this work is not done inside it.
                     // Only the record is handed to the database call, not the password.
                     std::string record = Accounts::PasswordRecord(Text(request, "password"));
                     this->game.state.Transaction([&](Database& db) {
                         if (!Accounts::Exists(db, player)) {
                             throw BadRequest("no such player");
                         }
                         Accounts::LinkPassword(db, player, name, record);
                     });
                     return std::string("ok");
                 }));
    server->Post("/ban", handle([this](const httplib::Request& request) {
                     std::string player = Text(request, "player");
                     // Has no fallback, so a ban cannot be set without saying until when. The
                     // number is passed on as sent, with no check of its range.
                     int64_t until = Integer(request, "until");
                     this->game.state.Transaction([&](Database& db) {
                         if (!Accounts::Exists(db, player)) {
                             throw BadRequest("no such player");
                         }
                         Accounts::SetBan(db, player, until);
                     });
                     return std::string("ok");
                 }));
}

// The listener works on `server`, and the handlers use this object, so listening has to end before
// the members are destroyed.
ControlPort::~ControlPort() {
    Stop();
}

// Returns the port actually bound, which a caller that passes 0 needs in order to learn which free
// port was picked. Throws when the port cannot be bound, and then no listener has been made.
int ControlPort::Start(int port) {
    // The two bind calls report failure differently, one with a negative port and the other with
    // false. The second is mapped to -1 so that a single test covers both.
    int bound =
        port == 0 ? server->bind_to_any_port("127.0.0.1") : (server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        throw std::runtime_error(fmt::format("the test control cannot listen on 127.0.0.1:{}", port));
    }
    // Comes after the bind, so a port already in use shows up as an exception in the caller and
    // not on the listening side. The routes are all registered by then, since the constructor does
    // that.
    listener = std::make_unique<HttpListener>(*server);
    listener->Start();
    return bound;
}

void ControlPort::Stop() {
    // Does nothing when `Start` was never called or failed. The listener is kept after it stops,
    // so the destructor calls its `Stop` again after an explicit one; `HttpListener::Stop` has to
    // allow for a second call.
    if (listener) {
        listener->Stop();
    }
}

} // namespace zorvan
