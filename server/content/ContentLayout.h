#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// Where each address of the content node finds its file in the content folder. The addresses are the ones the
/// client builds; the folder is what the content build writes:
///
///     /cdn0/... and /cdn1/...          the two content nodes, serving the same folder:
///         Master/<env>/<data version>/ZorvanMasterData.db   ZorvanMasterData.db
///         Bundle/<env>/<app version>/Android/<path>         Bundle/<path> (the manifest is Bundle/Parcels)
///         Sound/<path>                                       Sound/<path>
///     /notice/<file>                   Notice/<file> (maintenance.txt, review_android.txt; normally absent)
///     /web/<path>                      Web/<path> (news, FAQ, legal notice and gacha rate pages)
///
/// <env> is Develop, QA or Production; the versions must be the ones the server announces now, since the node
/// holds no other. Query strings play no part. A file of the overlay folder, when one is given, stands in for the
/// content folder's file of the same place: that is where new releases of packages go (`PackageRelease`).
class ContentLayout {
public:
    ContentLayout(std::filesystem::path root, std::function<std::string()> appVersion,
                  std::function<std::string()> dataVersion, std::filesystem::path overlay = {});

    /// The file for a decoded request path, or none. A path with an empty, "." or ".." segment, or a file that
    /// resolves outside the folder (through a link), is none; so is a folder.
    std::optional<std::filesystem::path> Resolve(std::string_view requestPath) const;

    const std::filesystem::path& Root() const { return root; }

    static constexpr std::string_view MasterFileName = "ZorvanMasterData.db";

private:
    std::optional<std::filesystem::path> Inside(const std::filesystem::path& relative) const;
    static std::optional<std::filesystem::path> Within(const std::filesystem::path& folder,
                                                       const std::filesystem::path& relative);

    std::filesystem::path root;
    std::filesystem::path overlay;
    std::function<std::string()> appVersion;
    std::function<std::string()> dataVersion;
};

} // namespace zorvan
