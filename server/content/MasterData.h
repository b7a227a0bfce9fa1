#pragma once

#include "server/content/MasterSnapshot.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace zorvan {

/// The master database that the content node serves, read by the game server's rules. `Current` notices a new
/// file (another size or time of change) and reads it again, so a content build while the server runs takes
/// effect at the next call.
class MasterData {
public:
    explicit MasterData(std::string path);

    /// The snapshot of the file as it is now: empty, with an empty version, while there is no readable file.
    std::shared_ptr<const MasterSnapshot> Current();

    const std::string& Path() const { return path; }

    /// Reads a master database file into a snapshot. Tables or columns that the file lacks read as empty or 0.
    /// Throws `DatabaseError` for a file that is no database.
    static MasterSnapshot Read(const std::string& path);

private:
    std::string path;
    std::mutex mutex;
    std::shared_ptr<const MasterSnapshot> snapshot;
    std::filesystem::file_time_type readTime{};
    uintmax_t readSize = 0;
    bool hasRead = false;
};

} // namespace zorvan
