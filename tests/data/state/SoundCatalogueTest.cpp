/*
 * Follows the catalogue of downloadable sound files from a fresh installation through saving,
 * restarting, deleting and a failed load. Initialize builds the catalogue, CreateBatch turns
 * entries into downloads, and a download's onSaved records the ETag that marks it as known. The
 * tests call onSaved themselves, so an entry can be known without a file on the device. Restart
 * followed by Initialize shows what was really stored, as opposed to what was only held in memory.
 */
#include "StateFixture.h"
#include "engine/audio/AudioEngine.h"

#include <fstream>

namespace zorvan {
namespace {

class SoundCatalogue : public StateFixture {
protected:
    SoundPersistentData& sound() { return *persistent->soundPersistentData; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Walks Items in its own order, which the tests compare with the expected download order.
        for (const auto& [name, item] : persistent->soundPersistentData->Items) {
            names.push_back(name);
        }
        return names;
    }
    static std::vector<std::string> Of(const std::vector<SoundPersistentData::Download>& batch) {
        std::vector<std::string> names;
        for (const auto& download : batch) {
            names.push_back(download.name);
        }
        return names;
    }
};

TEST_F(SoundCatalogue, AFreshInstallationCataloguesEverythingItNeeds) {
    // The list names the ships whose voices are wanted. Noise gets a sheet but no .awb bank,
    // unlike the other entries, so the two files cannot simply be assumed to come in pairs.
    sound().Initialize({2, 3});
    // BGM01 is installed and "../../escape" would leave the sound folder. Ship 1 always, ship 2 and its voiced
    // conversation 70, ship 3 has no voices, tutorial ship 96 has.
    EXPECT_EQ(Names(), (std::vector<std::string>{"BattleSE.acb",
                                                 "BattleSE.awb",
                                                 "Noise.acb",
                                                 "StorySE.acb",
                                                 "StorySE.awb",
                                                 "BGM02.acb",
                                                 "BGM02.awb",
                                                 "Voice/1.acb",
                                                 "Voice/1.awb",
                                                 "BattleVoice/1.acb",
                                                 "BattleVoice/1.awb",
                                                 "Voice/2.acb",
                                                 "Voice/2.awb",
                                                 "BattleVoice/2.acb",
                                                 "BattleVoice/2.awb",
                                                 "ConversationVoice/70.acb",
                                                 "ConversationVoice/70.awb",
                                                 "Voice/96.acb",
                                                 "Voice/96.awb",
                                                 "BattleVoice/96.acb",
                                                 "BattleVoice/96.awb"}));
    // Names such as "ConversationVoice/70.acb" contain a folder, which has to exist before a file
    // can be saved into it.
    EXPECT_TRUE(std::filesystem::is_directory(*GameDefine::SoundSavePath("ConversationVoice")));

    persistent->accountPersistentData->masterDataVersion = "v7";
    // Without an explicit version the URL carries masterDataVersion; the "v9" further down takes
    // precedence over it.
    auto batch = sound().CreateBatch(false, std::nullopt);
    EXPECT_EQ(Of(batch), Names());
    EXPECT_EQ(batch[0].url, "https://cdn.test/Sound/BattleSE.acb?v=v7");
    EXPECT_EQ(batch[0].savePath, *GameDefine::SoundSavePath("BattleSE.acb"));
    EXPECT_EQ(sound().CreateBatch(false, "v9")[0].url, "https://cdn.test/Sound/BattleSE.acb?v=v9");
}

TEST_F(SoundCatalogue, DownloadedFilesAreKnownByTheirETag) {
    sound().Initialize({});
    auto batch = sound().CreateBatch(false, std::nullopt);
    for (auto& download : batch) {
        // Matches both the .acb and the .awb file, the two that the count of missing files below
        // makes up for.
        if (download.name.starts_with("BattleSE")) {
            download.onSaved("etag-" + download.name);
        }
    }
    EXPECT_TRUE(sound().CreateReviewBatch().empty()) << "both review files are there";
    EXPECT_TRUE(sound().Exists("BattleSE.acb", false));
    EXPECT_FALSE(sound().Exists("BattleSE.acb", true)) << "catalogued, but the file is not on the device";
    // The temporary stream closes at the end of the statement, so the file is on the disk before
    // the next check.
    std::ofstream(*GameDefine::SoundSavePath("BattleSE.acb")) << "bank";
    EXPECT_TRUE(sound().Exists("BattleSE.acb", true));
    const auto missing = Of(sound().CreateBatch(false, std::nullopt));
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "BattleSE.acb"), missing.end());
    EXPECT_EQ(missing.size() + 2, Names().size());
    // With true the batch lists the whole catalogue again, including the two files already known.
    EXPECT_EQ(sound().CreateBatch(true, "v1").size(), Names().size());

    // Saved by hand before the restart, so that the ETags recorded by onSaved are there to be read
    // back.
    preferences->plain.Save();
    Restart();
    sound().Initialize({});
    EXPECT_TRUE(sound().Exists("BattleSE.awb", false)) << "ETags outlive the run";
    sound().AddBoth(1);
    EXPECT_TRUE(sound().Exists("BattleSE.acb", false)) << "adding again keeps what is known";
    EXPECT_FALSE(sound().VoiceExists(1, false));

    // Removes the files and empties shipVersion, but leaves the ETags in memory. No save follows,
    // so the entry missing after the restart shows that the stored ETags were dropped by DeleteAll
    // itself.
    sound().DeleteAll();
    EXPECT_FALSE(std::filesystem::exists(*GameDefine::SoundSavePath("BattleSE.acb")));
    EXPECT_TRUE(sound().Exists("BattleSE.acb", false)) << "the catalogue keeps its ETags until the next load";
    EXPECT_EQ(persistent->accountPersistentData->shipVersion, "");
    Restart();
    sound().Initialize({});
    EXPECT_FALSE(sound().Exists("BattleSE.acb", false));
}

TEST_F(SoundCatalogue, ABankThatDoesNotLoadIsFetchedAgainWithoutItsETag) {
    sound().Initialize({});
    // Marks every file as known, which would leave the next batch empty. Whatever turns up in it
    // later was therefore put back by the failed load.
    for (auto& download : sound().CreateBatch(false, std::nullopt)) {
        download.onSaved("etag-" + download.name);
    }
    preferences->plain.Save();
    // A version that is not empty, so that the clearing can be seen.
    persistent->accountPersistentData->SaveShipVersion("4");
    const std::string acb = *GameDefine::SoundSavePath("BGM02.acb");
    const std::string awb = *GameDefine::SoundSavePath("BGM02.awb");
    // Ten digits are no cue sheet, so registering this file has to fail.
    std::ofstream(acb, std::ios::binary) << "0123456789";
    std::ofstream(awb, std::ios::binary) << "bank";
    // The sound that comes with the application is never deleted, whatever is wrong with it.
    const std::filesystem::path installed = folder / "CommonSE.acb";
    std::ofstream(installed, std::ios::binary) << "0123456789";

    EXPECT_FALSE(AudioEngine::Instance().RegisterCueSheet("CommonSE", installed.string(), ""));
    EXPECT_TRUE(std::filesystem::exists(installed));
    EXPECT_EQ(persistent->accountPersistentData->shipVersion, "4");
    EXPECT_EQ(Log::ErrorCount(), 1) << "nothing mends the application's own sound: an error";
    // Counts the second failure on its own; otherwise the error of the installed sound would still
    // be included.
    Log::ResetErrorCount();
    EXPECT_FALSE(AudioEngine::Instance().RegisterCueSheet("BGM02", acb, awb));
    EXPECT_EQ(Log::ErrorCount(), 0) << "a downloaded file that is fetched again is only a warning";

    EXPECT_FALSE(std::filesystem::exists(acb));
    EXPECT_TRUE(std::filesystem::exists(awb)) << "the sheet is at fault, not its bank";
    EXPECT_EQ(persistent->accountPersistentData->shipVersion, "") << "the next start collects the sound files";
    auto again = sound().CreateBatch(false, std::nullopt);
    ASSERT_EQ(Of(again), (std::vector<std::string>{"BGM02.acb"}));
    // With an ETag sent along, an HTTP server may answer that nothing has changed and send no
    // content, which would leave the device without the file.
    EXPECT_EQ(again[0].eTag, "") << "fetched whole, not matched against the old copy";

    // Forgotten on the disk as well, at once.
    Restart();
    // Nothing here saved the preferences after the failed load, so the lost ETag of BGM02.acb must
    // have been written out by the failure handling. The bank keeps its own.
    sound().Initialize({});
    EXPECT_FALSE(sound().Exists("BGM02.acb", false));
    EXPECT_TRUE(sound().Exists("BGM02.awb", false));
    EXPECT_EQ(Of(sound().CreateBatch(false, std::nullopt)), Of(again));
    std::filesystem::remove(awb);
}

} // namespace
} // namespace zorvan
