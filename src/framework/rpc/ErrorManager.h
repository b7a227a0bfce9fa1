#pragma once

#include "core/Subject.h"
#include "framework/KerzoSingletonComponent.h"

#include <string_view>

namespace zorvan {

/// Lives across scene loads and reports HTTP error replies to whoever listens.
class ErrorManager : public Kerzo::SingletonComponent<ErrorManager> {
public:
    /// HTTP status codes of failed replies.
    Observable<int> onHttpResponseError() const { return httpResponseError; }

    /// Tells the listeners of `onHttpResponseError`, when there are any.
    void OnHttpError(int responseStatusCode);
    /// Calls report their failures through the remote-call manager; nothing is raised for them here.
    void OnHttpError(int statusCode, std::string_view message) {}

protected:
    void Init() override;

private:
    Subject<int> httpResponseError;
};

} // namespace zorvan
