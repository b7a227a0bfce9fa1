#pragma once

#include "framework/loader/Downloader.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zorvan::J {

/// One file saved on the device through a temporary file, which replaces the saved one only once the whole body has
/// arrived; an interrupted download leaves the old file as it was. A stored entity tag that the server still
/// names marks the file current without fetching it.
class FileDownloader final : public Downloader {
public:
    struct CallbackParam {
        FileDownloader* Downloader;
        RequestPtr Request;
    };

    static std::shared_ptr<FileDownloader> Make() { return std::make_shared<FileDownloader>(); }

    std::string Url;
    /// The tag of the copy already saved; none when there is none.
    std::optional<std::string> ETag;
    std::filesystem::path SavePath;
    /// Receives the body; none means `SavePath` followed by ".tmp".
    std::optional<std::filesystem::path> TempPath;
    /// After the body is complete, before the saved file is replaced.
    std::function<void(const CallbackParam&)> BeforeSave;
    /// After the new file is in place.
    std::function<void(const CallbackParam&)> AfterSave;

    Observable<RequestPtr> FetchHead(ProgressPtr progress) override;
    Observable<RequestPtr> Download(ProgressPtr progress) override;

private:
    Observable<RequestPtr> Fetch(ProgressPtr progress);
};

} // namespace zorvan::J
