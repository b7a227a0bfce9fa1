#pragma once

#include <cstdint>
#include <string>

namespace zorvan {

/// What a failed call shows and how it is handled.
class ErrorInfo {
public:
    enum class eType : int32_t {
        /// An error popup; the caller's stream completes without a value.
        Normal = 0,
        /// No popup: the caller's error handler gets the failure.
        CatchInLocal = 1,
        /// An error popup with a button that repeats the call.
        NeedRetry = 2,
        /// An error popup whose closing restarts the application.
        BackToTitle = 3,
    };

    ErrorInfo(std::string errorName, std::string errorMessage, eType errorType)
        : errorName(std::move(errorName)), errorMessage(std::move(errorMessage)), errorType(errorType) {}

    std::string errorName;
    std::string errorMessage;
    eType errorType;
};

} // namespace zorvan
