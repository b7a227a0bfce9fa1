/*
 * Keeps the list of sound files to have on the device and works out which must be downloaded.
 * Initialize fills Items from master data and the given ships, and each Item reads its stored ETag
 * as it is created. CreateBatch turns items into Download records, whose onSaved callback writes
 * the new ETag back through the Item. An ETag thus stands for a file that was fetched, and the
 * code that deletes files also clears their ETags in the store. The name helpers are shared by
 * adding, checking and deleting, so all three agree on the keys.
 */
#include "data/state/title/SoundPersistentData.h"

#include "core/Log.h"
#include "core/SafePath.h"
#include "data/master/MasterDataManager.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/story/TutorialPersistentData.h"
#include "data/state/title/AccountPersistentData.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"

#include <filesystem>

namespace zorvan {

namespace {

std::vector<std::string> Pair(std::string acb, std::string awb) {
    return {std::move(acb), std::move(awb)};
}

// Joins the names of each id in id order. Repeated ids give repeated names, which Add later drops.
template <typename F>
std::vector<std::string> Each(const std::vector<int32_t>& ids, F names) {
    std::vector<std::string> all;
    for (int32_t id : ids) {
        for (auto& name : names(id)) {
            all.push_back(std::move(name));
        }
    }
    return all;
}

} // namespace

// The ETag is looked up with the member Name, because the parameter has been moved from by then.
// This relies on Name being declared before ETag in the class.
SoundPersistentData::Item::Item(std::string name, PreferenceStore& store)
    : Name(std::move(name)), ETag(store.GetString(Name)), store(&store) {}

// Hands the value to the store but does not call the store's own Save; DeleteAll and ForgetDamaged
// do that themselves after their changes.
void SoundPersistentData::Item::Save() {
    store->SetString(Name, ETag);
}

void SoundPersistentData::Item::Save(const std::string& eTag) {
    ETag = eTag;
    Save();
}

std::optional<SoundPersistentData::Download>
SoundPersistentData::Item::ToDownloader(const std::optional<std::string>& version) {
    // No save path means the name was refused, so there is nothing to download and callers leave
    // the file out of the batch.
    std::optional<std::string> savePath = GameDefine::SoundSavePath(Name);
    if (!savePath) {
        return std::nullopt;
    }
    Download download;
    download.name = Name;
    download.url = GameDefine::SoundDataUrl(Name, version ? std::optional<std::string_view>(*version) : std::nullopt,
                                            Utility::GetClientTimeStamp());
    download.eTag = ETag;
    download.savePath = *savePath;
    auto* self = this;
    // A download can outlive its Item, for instance when Initialize clears the catalogue
    // meanwhile. The token expires with the Item, so a late callback does nothing instead of
    // writing through a dangling pointer.
    std::weak_ptr<bool> alive = lifetime;
    download.onSaved = [self, alive](const std::string& eTag) {
        if (!alive.expired()) {
            self->Save(eTag);
        }
    };
    return download;
}

// A ship without a row in the extra data counts as having no voice.
bool SoundPersistentData::HasVoice(int32_t shipId) {
    auto extra = MasterDataManager::instance().masterShipExtraData.Get(shipId);
    return extra && extra->HasVoice;
}

std::vector<std::string> SoundPersistentData::CoreNames() {
    // Noise is listed with an .acb only, while the other effect banks are .acb and .awb pairs.
    std::vector<std::string> names{"BattleSE.acb", "BattleSE.awb", "Noise.acb", "StorySE.acb", "StorySE.awb"};
    for (const auto& row : MasterDataManager::instance().masterBGMData.Table().ToList()) {
        if (row->FileName == "BGM01") {
            continue;
        }
        names.push_back(row->FileName + ".acb");
        names.push_back(row->FileName + ".awb");
    }
    return names;
}

std::vector<std::string> SoundPersistentData::VoiceNames(int32_t shipId) {
    return Pair(GameDefine::VoiceAcbName(shipId), GameDefine::VoiceAwbName(shipId));
}
std::vector<std::string> SoundPersistentData::VoiceNames(const std::vector<int32_t>& shipIds) {
    return Each(shipIds, [](int32_t id) { return VoiceNames(id); });
}
std::vector<std::string> SoundPersistentData::BattleVoiceNames(int32_t shipId) {
    return Pair(GameDefine::BattleVoiceAcbName(shipId), GameDefine::BattleVoiceAwbName(shipId));
}
std::vector<std::string> SoundPersistentData::BattleVoiceNames(const std::vector<int32_t>& shipIds) {
    return Each(shipIds, [](int32_t id) { return BattleVoiceNames(id); });
}
std::vector<std::string> SoundPersistentData::ConversationVoiceNames(int32_t conversationId) {
    return Pair(GameDefine::ConversationVoiceAcbName(conversationId),
                GameDefine::ConversationVoiceAwbName(conversationId));
}

void SoundPersistentData::Initialize(const std::vector<int32_t>& ids) {
    // Downloads are moved into these subfolders, so they are made up front. A failure is only
    // logged, and the catalogue is still built.
    for (std::string_view folder : {"Voice", "BattleVoice", "ConversationVoice"}) {
        if (auto path = GameDefine::SoundSavePath(folder)) {
            std::error_code error;
            std::filesystem::create_directories(*path, error);
            if (error) {
                Log::Warning("[Sound] Cannot create {}: {}", *path, error.message());
            }
        }
    }
    // Clearing first makes Add create new Items, which read their ETags from the store again.
    // ETags held only in the old Items are lost here.
    Items.clear();
    Add(CoreNames());
    // Ship 1 is added without the HasVoice check that the other ships must pass.
    AddBoth(1);
    for (int32_t id : ids) {
        if (HasVoice(id)) {
            AddBoth(id);
        }
    }
    // These ships may repeat ids added above; Add ignores names that are already there.
    for (int32_t id : TutorialPersistentData::FirstBattleShips) {
        if (HasVoice(id)) {
            AddBoth(id);
        }
    }
}

void SoundPersistentData::Add(const std::string& name) {
    // The existing Item is kept, not replaced, so that a download already prepared from it can
    // still report its ETag.
    if (Items.contains(name)) {
        return;
    }
    // Refused names never enter the catalogue, so the later steps do not meet them through Items.
    if (!GameDefine::SoundSavePath(name)) {
        return;
    }
    Items.try_emplace(name, std::make_shared<Item>(name, *store));
}

void SoundPersistentData::Add(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        Add(name);
    }
}

void SoundPersistentData::AddBoth(int32_t shipId) {
    AddVoice(shipId);
    AddBattleVoice(shipId);
    // Conversations are found by scanning the whole table for rows of this ship, so the cost grows
    // with the number of ships times the number of conversations.
    for (const auto& row : MasterDataManager::instance().masterConversationData.Table().ToList()) {
        if (row->ZazudavId == shipId && row->HasVoice) {
            AddConversationVoice(row->Id);
        }
    }
}

void SoundPersistentData::AddBoth(const std::vector<int32_t>& shipIds) {
    for (int32_t id : shipIds) {
        AddBoth(id);
    }
}

void SoundPersistentData::AddVoice(int32_t shipId) {
    Add(VoiceNames(shipId));
}
void SoundPersistentData::AddVoice(const std::vector<int32_t>& shipIds) {
    Add(VoiceNames(shipIds));
}
void SoundPersistentData::AddBattleVoice(int32_t shipId) {
    Add(BattleVoiceNames(shipId));
}
void SoundPersistentData::AddBattleVoice(const std::vector<int32_t>& shipIds) {
    Add(BattleVoiceNames(shipIds));
}
void SoundPersistentData::AddConversationVoice(int32_t conversationId) {
    Add(ConversationVoiceNames(conversationId));
}

bool SoundPersistentData::Exists(const std::string& name, bool checkFile) const {
    auto item = Items.find(name);
    // An unknown name and a known name without an ETag give the same answer: not there.
    if (item == Items.end() || item->second->ETag.empty()) {
        return false;
    }
    // Without checkFile the ETag alone decides and the disk is not touched, so a file removed
    // behind the catalogue's back still counts as present.
    if (!checkFile) {
        return true;
    }
    std::optional<std::string> path = GameDefine::SoundSavePath(name);
    std::error_code error;
    // With the error_code overload a failed lookup gives false instead of throwing.
    return path && std::filesystem::exists(*path, error);
}

// Both files of the pair must be there; an .acb without its .awb counts as missing.
bool SoundPersistentData::VoiceExists(int32_t shipId, bool checkFile) const {
    for (const std::string& name : VoiceNames(shipId)) {
        if (!Exists(name, checkFile)) {
            return false;
        }
    }
    return true;
}

bool SoundPersistentData::BattleVoiceExists(int32_t shipId, bool checkFile) const {
    for (const std::string& name : BattleVoiceNames(shipId)) {
        if (!Exists(name, checkFile)) {
            return false;
        }
    }
    return true;
}

bool SoundPersistentData::ConversationVoiceExists(int32_t conversationId, bool checkFile) const {
    for (const std::string& name : ConversationVoiceNames(conversationId)) {
        if (!Exists(name, checkFile)) {
            return false;
        }
    }
    return true;
}

std::vector<SoundPersistentData::Download> SoundPersistentData::CreateBatch(bool includeExist,
                                                                            const std::optional<std::string>& version) {
    std::optional<std::string> useVersion = version;
    if (!useVersion) {
        auto* persistent = PersistentDataManager::instance();
        useVersion = persistent && persistent->accountPersistentData
                         ? persistent->accountPersistentData->masterDataVersion
                         : std::string();
    }
    std::vector<Download> batch;
    for (const auto& [name, item] : Items) {
        // With includeExist, files that have an ETag join the batch too. They carry it along, so
        // the downloader can skip those that have not changed.
        if (includeExist || item->ETag.empty()) {
            if (auto download = item->ToDownloader(useVersion)) {
                batch.push_back(std::move(*download));
            }
        }
    }
    return batch;
}

std::vector<SoundPersistentData::Download> SoundPersistentData::CreateReviewBatch() {
    std::vector<Download> batch;
    // The files are looked up in the catalogue, so Initialize has to run first; before that the
    // batch is empty.
    for (const char* name : {"BattleSE.acb", "BattleSE.awb"}) {
        auto item = Items.find(name);
        if (item != Items.end() && item->second->ETag.empty()) {
            // Passing no version makes the URL carry the client's time.
            if (auto download = item->second->ToDownloader(std::nullopt)) {
                batch.push_back(std::move(*download));
            }
        }
    }
    return batch;
}

void SoundPersistentData::DeleteAll() {
    // The names come from master data and not from Items, so the files of voiced ships outside the
    // catalogue are deleted as well.
    std::vector<std::string> names = CoreNames();
    for (const auto& ship : MasterDataManager::instance().masterShipData.GetAll()) {
        if (HasVoice(ship->Id)) {
            for (auto& name : VoiceNames(ship->Id)) {
                names.push_back(std::move(name));
            }
            for (auto& name : BattleVoiceNames(ship->Id)) {
                names.push_back(std::move(name));
            }
        }
    }
    for (const std::string& name : names) {
        // The ETag is cleared before the path is checked, so a refused name is forgotten too.
        store->SetString(name, "");
        std::optional<std::string> path = GameDefine::SoundSavePath(name);
        if (!path) {
            continue;
        }
        std::error_code error;
        // Removing a file that does not exist is not an error for std::filesystem::remove, so
        // files never downloaded cause no warning.
        std::filesystem::remove(*path, error);
        if (error) {
            Log::Warning("[Sound] Cannot delete {}: {}", *path, error.message());
        }
    }
    // The forgotten ETags reach the disk with the deletions, so that no missing file passes for downloaded.
    store->Save();
    if (auto* persistent = PersistentDataManager::instance(); persistent && persistent->accountPersistentData) {
        persistent->accountPersistentData->SaveShipVersion(std::string());
    }
}

bool SoundPersistentData::ForgetDamaged(const std::vector<std::string>& paths) {
    // Both sides are normalised as text so that the relative path below comes out as the catalogue
    // key: a file Voice/x.acb under the sound folder gives "Voice/x.acb". generic_string keeps
    // forward slashes on every platform.
    const std::filesystem::path folder =
        (std::filesystem::path(GameDefine::PersistentDataPath()) / "Sound").lexically_normal();
    bool forgot = false;
    for (const std::string& path : paths) {
        if (path.empty()) {
            continue;
        }
        const std::string name =
            std::filesystem::path(path).lexically_normal().lexically_relative(folder).generic_string();
        // A path outside the folder comes out empty or starting with "..", and is passed over
        // before anything is deleted.
        if (!IsSafeRelativePath(name)) {
            continue;
        }
        std::error_code error;
        // The result is kept because it tells a file that was deleted from one that was not there.
        // Even if the deletion fails, the ETag is forgotten below.
        const bool removed = std::filesystem::remove(path, error);
        if (error) {
            Log::Warning("[Sound] Cannot delete {}: {}", path, error.message());
        }
        if (auto item = Items.find(name); item != Items.end()) {
            // Saving through the Item clears the ETag in memory and in the store together, so
            // CreateBatch lists the file at once.
            item->second->Save(std::string());
        } else if (store->HasKey(name)) {
            // The store can still know a file that this catalogue lacks, such as one fetched for
            // an earlier set of ships.
            store->SetString(name, "");
        } else if (!removed) {
            // Neither on the device nor known: nothing to fetch again.
            continue;
        }
        Log::Warning("[Sound] {} did not load; it is fetched again at the next start", name);
        forgot = true;
    }
    // When nothing was forgotten, the store and the ship version stay as they are, so the next
    // start does no extra work.
    if (!forgot) {
        return false;
    }
    store->Save();
    if (auto* persistent = PersistentDataManager::instance(); persistent && persistent->accountPersistentData) {
        persistent->accountPersistentData->SaveShipVersion(std::string());
    }
    return true;
}

} // namespace zorvan
