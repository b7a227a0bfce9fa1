#pragma once

#include "core/OrderedMap.h"
#include "platform/PreferenceStore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// The catalogue of the sound banks this device needs (the core effects and music, and the voices of the owned
/// ships), each with the ETag of the copy on the device, so that the missing ones can be downloaded. Files lie
/// under "Sound" in the persistent data folder; names that would leave that folder are refused. ETags are kept in
/// the plain store under the file name.
class SoundPersistentData {
public:
    /// One file to fetch: the batch downloader asks `url` with a HEAD request first and fetches only when the
    /// reply's ETag differs from `eTag`; after the file is moved into `savePath` it calls `onSaved` with the new
    /// ETag.
    struct Download {
        std::string name;
        std::string url;
        std::string eTag;
        std::string savePath;
        std::function<void(const std::string& eTag)> onSaved;
    };

    class Item {
    public:
        /// Reads its ETag back from the store.
        Item(std::string name, PreferenceStore& store);

        void Save();
        void Save(const std::string& eTag);
        /// The download of this file with the version text, or the client's time when there is none.
        std::optional<Download> ToDownloader(const std::optional<std::string>& version);

        std::string Name;
        /// Empty while the file is not on the device.
        std::string ETag;

    private:
        PreferenceStore* store;
        std::shared_ptr<bool> lifetime = std::make_shared<bool>(true);
    };

    explicit SoundPersistentData(PreferenceStore& store) : store(&store) {}

    OrderedMap<std::string, std::shared_ptr<Item>> Items;

    /// The catalogue anew: the core set, ship 1, the owned ships with voices and the first battle's ships with
    /// voices.
    void Initialize(const std::vector<int32_t>& ids);
    /// A name already catalogued keeps its ETag.
    void Add(const std::string& name);
    void Add(const std::vector<std::string>& names);
    /// The ship's voices, battle voices and the voices of its conversations.
    void AddBoth(int32_t shipId);
    void AddBoth(const std::vector<int32_t>& shipIds);
    void AddVoice(int32_t shipId);
    void AddVoice(const std::vector<int32_t>& shipIds);
    void AddBattleVoice(int32_t shipId);
    void AddBattleVoice(const std::vector<int32_t>& shipIds);
    void AddConversationVoice(int32_t conversationId);

    static std::vector<std::string> VoiceNames(int32_t shipId);
    static std::vector<std::string> VoiceNames(const std::vector<int32_t>& shipIds);
    static std::vector<std::string> BattleVoiceNames(int32_t shipId);
    static std::vector<std::string> BattleVoiceNames(const std::vector<int32_t>& shipIds);
    static std::vector<std::string> ConversationVoiceNames(int32_t conversationId);
    /// The core effects, and the music of the `BGM` table but the installed "BGM01".
    static std::vector<std::string> CoreNames();
    static bool HasVoice(int32_t shipId);

    /// Catalogued with an ETag and, when `checkFile`, present on the device.
    bool Exists(const std::string& name, bool checkFile) const;
    bool VoiceExists(int32_t shipId, bool checkFile) const;
    bool BattleVoiceExists(int32_t shipId, bool checkFile) const;
    bool ConversationVoiceExists(int32_t conversationId, bool checkFile) const;

    /// The files without an ETag, or all when `includeExist`; `version` none means the stored master data version.
    std::vector<Download> CreateBatch(bool includeExist, const std::optional<std::string>& version);
    /// The review build's two files that are missing, time-stamped.
    std::vector<Download> CreateReviewBatch();
    /// Forgets and deletes the core files and every voiced ship's voices, then stores the empty ship version so
    /// that the next start collects them again. The catalogue keeps its ETags until the next `Initialize`.
    void DeleteAll();
    /// Files of a bank that did not load: each one in the sound folder is deleted and forgets its ETag, here
    /// and in the store (committed at once), and the empty ship version is stored, so that the next start fetches
    /// them again without an ETag. Paths outside the sound folder (the sound that comes with the application) are
    /// left alone. True when any file will be fetched again.
    bool ForgetDamaged(const std::vector<std::string>& paths);

private:
    PreferenceStore* store;
};

} // namespace zorvan
