/*
 * Maps a failed call to the title, message and handling the player gets, and shows it through the
 * current presenter. An exception is first reduced to a number by `CodeOf`. Numbers below 1000 are
 * treated as call statuses and handled in a switch; the rest are game server results, where a few
 * special cases come before the table and a general system error comes last. The two show
 * functions take only the texts from the result and leave its type to other callers.
 */
#include "framework/rpc/Error.h"

#include "core/Format.h"
#include "core/Log.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/rpc/ErrorPresenter.h"
#include "framework/rpc/RpcException.h"
#include "platform/SocialLogin.h"

#include <charconv>
#include <map>

namespace zorvan {

namespace {

using Type = ErrorInfo::eType;

// Holds text keys, not texts: the table is built once, while `T` looks the words up each time an
// error is reported.
struct Row {
    const char* title;
    const char* message;
    Type type;
};

/// Result codes of the game server with a text of their own; every other code is a system error.
const std::map<int, Row>& ResultCodes() {
    static const std::map<int, Row> rows{
        {1002, {"error0010", "error0022", Type::Normal}},
        {1003, {"error0010", "error0023", Type::Normal}},
        {1004, {"error0010", "error0011", Type::Normal}},
        {1005, {"error0010", "error0012", Type::Normal}},
        {1007, {"error0049", "error0050", Type::Normal}},
        {2001, {"error0010", "error0020", Type::Normal}},
        {2002, {"error0010", "error0014", Type::Normal}},
        {2003, {"error0003", "error0043", Type::BackToTitle}},
        {2004, {"error0010", "error0025", Type::Normal}},
        {2005, {"error0010", "error0013", Type::CatchInLocal}},
        {2006, {"error0010", "error0026", Type::Normal}},
        {3001, {"error0010", "error0014", Type::Normal}},
        {3002, {"error0010", "error0015", Type::Normal}},
        {4001, {"error0010", "error0016", Type::Normal}},
        {4003, {"error0010", "error0016", Type::Normal}},
        {4002, {"error0010", "error0027", Type::Normal}},
        {4004, {"error0010", "error0027", Type::Normal}},
        {6001, {"error0010", "error0028", Type::Normal}},
        {7001, {"error0010", "error0029", Type::CatchInLocal}},
        {7002, {"error0010", "error0018", Type::CatchInLocal}},
        {7003, {"error0010", "error0017", Type::CatchInLocal}},
        {7004, {"error0010", "error0053", Type::CatchInLocal}},
        {7005, {"error0010", "error0031", Type::CatchInLocal}},
        {7006, {"error0010", "error0030", Type::CatchInLocal}},
        {7007, {"error0010", "error0019", Type::CatchInLocal}},
        {8001, {"error0010", "error0024", Type::Normal}},
        // A task not back yet: the expedition screen says so with the time left by the server's clock, and
        // draws the task as the server counts it.
        {9001, {"error0010", "error0033", Type::CatchInLocal}},
        {9002, {"error0010", "error0032", Type::Normal}},
        {9003, {"error0010", "error0020", Type::Normal}},
        {9004, {"error0010", "error0033", Type::Normal}},
        {10001, {"error0010", "error0034", Type::Normal}},
        {10002, {"error0010", "error0035", Type::Normal}},
        {10003, {"error0010", "error0036", Type::Normal}},
        {10004, {"error0010", "error0021", Type::Normal}},
        {10005, {"error0010", "error0037", Type::Normal}},
        {11001, {"error0010", "error0038", Type::Normal}},
        {11003, {"error0010", "error0014", Type::Normal}},
        {14001, {"error0001", "error0048", Type::Normal}},
    };
    return rows;
}

// The position in the array is the gRPC status code, so the order must stay as it is: 0 is "OK",
// 16 is "Unauthenticated". Outside 0 to 16 the result is null and `CodeText` falls back to the
// number.
const char* StatusName(int code) {
    static const char* const names[] = {
        "OK",       "Cancelled",      "Unknown",          "InvalidArgument",   "DeadlineExceeded",
        "NotFound", "AlreadyExists",  "PermissionDenied", "ResourceExhausted", "FailedPrecondition",
        "Aborted",  "OutOfRange",     "Unimplemented",    "Internal",          "Unavailable",
        "DataLoss", "Unauthenticated"};
    return code >= 0 && code < 17 ? names[code] : nullptr;
}

std::string T(const char* key) {
    return TextLookup::Get(key);
}

// Accepts the text only if all of it is one number in range. "1700000000" parses, while "", " 12",
// "+12", "12x" and a value too large for 64 bits give nothing.
std::optional<std::int64_t> ParseInt64(const std::string& text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// An exception pointer can only be inspected by rethrowing it. A null pointer and exceptions of
// other types end at the same 2.
int CodeOf(std::exception_ptr failure) {
    try {
        if (failure) {
            std::rethrow_exception(failure);
        }
    } catch (const RpcException& rpc) {
        return rpc.StatusCode();
    } catch (...) {
    }
    return 2;
}

} // namespace

// Outside production, 14 becomes "Unavailable", while 20 has no name and stays "20".
std::string Error::CodeText(int statusCode) {
    if (GameDefine::IsProduction()) {
        return std::to_string(statusCode);
    }
    if (statusCode < 1000) {
        const char* name = StatusName(statusCode);
        return name ? name : std::to_string(statusCode);
    }
    std::optional<std::string_view> name = EnumName(static_cast<ErrorType>(statusCode));
    return name ? std::string(*name) : std::to_string(statusCode);
}

ErrorInfo Error::GetErrorInfo(std::exception_ptr failure, const std::optional<Metadata>& meta) {
    return GetErrorInfo(CodeOf(failure), meta);
}

ErrorInfo Error::GetErrorInfo(int code, const std::optional<Metadata>& meta) {
    if (code < 1000) {
        switch (code) {
        case 1:
            // Cancelled by the server after the call may have done its work: only asking again tells.
            return {T("error0003"), T("error0006"), Type::NeedRetry};
        case 4:
            return {T("error0003"), T("error0004"), Type::NeedRetry};
        case 12:
            return {T("error0003"), T("error0005"), Type::Normal};
        case 14:
            return {T("error0003"), T("error0006"), Type::NeedRetry};
        case 16:
            return {T("error0003"), T("error0007"), Type::BackToTitle};
        default:
            return {T("error0003"), Format(T("error0003"), CodeText(code)), Type::Normal};
        }
    }
    // Asking for these two codes has a side effect: it also signs the player out of the social
    // login. The texts still come from the table below.
    if (code == 1002 || code == 1003) {
        SocialLogin twitter;
        twitter.Initialize();
        twitter.SignOut();
    }
    // With a readable "ban" header, taken as Unix seconds, the message names the end of the
    // suspension in local time. If the header is absent or is no number, control falls through to
    // the table's row for 1007, which has no date.
    if (code == 1007) {
        std::optional<std::string> ban = GrpcMetadataExtensions::GetField(meta, "ban");
        if (std::optional<std::int64_t> until = ban ? ParseInt64(*ban) : std::nullopt) {
            std::string local = DateTime::FromUnixSeconds(*until).ToLocalTime().ToString("yyyy/MM/dd HH:mm");
            return {T("error0051"), Format(T("error0052"), local), Type::Normal};
        }
    }
    // The texts are empty because `CatchInLocal` raises no popup; the caller's own handler deals
    // with these codes.
    if (code >= 12001 && code <= 12008) {
        return {"", "", Type::CatchInLocal};
    }
    const auto& rows = ResultCodes();
    if (auto found = rows.find(code); found != rows.end()) {
        return {T(found->second.title), T(found->second.message), found->second.type};
    }
    // Reached by codes without a row, such as 1006 or 5001; the message then carries the code
    // itself.
    return {T("error0009"), Format(T("error0008"), CodeText(code)), Type::Normal};
}

// Passes no metadata, so a suspended account gets the table's text without a date. Without a
// presenter the failure is only logged and `onFinishClosed` does not run.
void Error::ShowByPopup(std::exception_ptr failure, std::function<void()> onFinishClosed) {
    ErrorInfo info = GetErrorInfo(failure, std::nullopt);
    ErrorPresenter* presenter = ErrorPresenter::Current();
    if (!presenter) {
        Log::Warning("[Error] No popup to show \"{}\" on", info.errorMessage);
        return;
    }
    // An empty function selects the popup without an action.
    if (onFinishClosed) {
        presenter->ShowErrorPopupWithAction(info.errorName, info.errorMessage, std::move(onFinishClosed));
    } else {
        presenter->ShowErrorPopup(info.errorName, info.errorMessage);
    }
}

// Shows the message alone; the title is dropped.
void Error::ShowByMessageBox(std::exception_ptr failure) {
    ErrorInfo info = GetErrorInfo(failure, std::nullopt);
    if (ErrorPresenter* presenter = ErrorPresenter::Current()) {
        presenter->ShowMessageBox(info.errorMessage);
    } else {
        Log::Warning("[Error] No message box to show \"{}\" in", info.errorMessage);
    }
}

} // namespace zorvan
