#pragma once

#include "core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Reflection.h"
#include "framework/JSingletonComponent.h"

#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class Label;

/// A development overlay: the latest log messages in a column from the top-left corner, coloured by severity,
/// each leaving the column `LogExpire` seconds after it came. Messages may be logged on any thread; they join the
/// column on the next frame. The column's labels are made under this component's object, which belongs under a
/// canvas.
class ScreenLogger : public J::SingletonComponent<ScreenLogger> {
public:
    struct Entry {
        int Id = 0;
        /// "<id> message".
        std::string Message;
        /// None: the messages of this log carry no stack trace.
        std::optional<std::string> StackTrace;
        LogLevel Type = LogLevel::Info;
        /// Real time since start-up after which the entry is no longer shown; none for ever.
        std::optional<double> Expire;
    };

    /// Seconds an entry stays visible; 0 or less keeps entries for ever.
    float LogExpire = 10;
    /// The most entries kept; the oldest go first.
    int LogCapacity = 200;

    void OnLogReceived(const std::string& message, LogLevel type);
    void Clear();

    const std::list<Entry>& Entries() const { return list; }
    /// The entries the column shows now, oldest first. Entries that expired are passed for good.
    std::vector<const Entry*> Visible();

    static void Reflect(TypeBuilder<ScreenLogger>& type) {
        type.Field("LogExpire", &ScreenLogger::LogExpire).Field("LogCapacity", &ScreenLogger::LogCapacity);
    }

protected:
    void SingletonAwake() override;
    void SingletonOnDestroy() override;
    void Update() override;

private:
    void Draw();

    std::list<Entry> list;
    std::map<int, std::list<Entry>::iterator> dict;
    int logIdCount = 0;
    /// The id of the first entry still visible.
    std::optional<int> startNode;
    int listener = 0;

    std::mutex pendingMutex;
    std::vector<std::pair<std::string, LogLevel>> pending;
    std::vector<Ref<Label>> labels;
};

} // namespace zorvan
