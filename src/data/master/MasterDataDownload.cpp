/*
 * Replaces the master database file with a downloaded one and reports the result as a stream. The
 * downloader's hooks close the current manager before the save and record the entity tag after it.
 */
#include "data/master/MasterDataManager.h"
#include "framework/GameDefine.h"
#include "framework/loader/FileDownloader.h"
#include "framework/loader/LoaderServices.h"
#include "framework/loader/RequestExtensions.h"
#include "platform/PreferenceStore.h"

namespace zorvan {

Observable<Signal> MasterDataManager::Download(const std::string& version, J::ProgressPtr progress) {
    auto downloader = J::FileDownloader::Make();
    downloader->Url = GameDefine::MasterDataUrl(version);
    downloader->SavePath = DatabasePath();
    // An open connection would go on using the old file and the caches would keep its rows, so
    // both are dropped before the file is replaced.
    downloader->BeforeSave = [](const J::FileDownloader::CallbackParam&) { Close(); };
    downloader->AfterSave = [](const J::FileDownloader::CallbackParam& saved) {
        if (PreferenceStore* store = J::LoaderServices::Preferences()) {
            // A response without a tag stores an empty string, so the previous file's tag does not
            // remain beside the new file.
            store->SetString(MasterDataETag, J::ExtensionMethods::GetETag(saved.Request).value_or(std::string()));
            store->Save();
        }
    };
    return Observable<Signal>([downloader, progress](const SubscriberPtr<Signal>& down) {
        down->Add(downloader->Download(progress).Subscribe([](const J::Downloader::RequestPtr&) {},
                                                           [down](std::exception_ptr error) { down->OnError(error); },
                                                           [down] {
                                                               // The request itself is not passed on; subscribers
                                                               // get one plain signal, and only on completion.
                                                               down->OnNext(Signal());
                                                               down->OnCompleted();
                                                           }));
    });
}

} // namespace zorvan
