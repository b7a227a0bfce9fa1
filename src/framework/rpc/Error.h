#pragma once

#include "core/EnumNames.h"
#include "core/Observable.h"
#include "core/Rx.h"
#include "framework/rpc/ErrorInfo.h"
#include "framework/rpc/Metadata.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>

namespace zorvan {

/// Turns failed calls into what the player sees, and the error handlers features use for the failures that reach
/// them.
class Error {
public:
    /// The game server's result codes.
    ZORVAN_NESTED_ENUM(ErrorType, int32_t, Login_Registration_Failed = 1001, Login_Twitter_Auth_Failed = 1002,
                       Login_Twitter_Account_Used = 1003, Login_UserName_Used = 1004, Login_Failed = 1005,
                       Login_Token_Auth_Failed = 1006, Login_Account_Banned = 1007, Battle_Condition_Not_Satisfy = 2001,
                       Battle_Resource_Not_Enough = 2002, Battle_Result_Invalid = 2003, Battle_Map_Finished = 2004,
                       Battle_Map_Timeout = 2005, Battle_Revive_Reach_Max_Time = 2006, Item_Not_Enough = 3001,
                       Item_Full = 3002, Ship_Attr_Dependency_Not_Satisfy = 4001, Ship_Attr_Level_Max = 4002,
                       Ship_Attr_Level_Not_Enough = 4003, Ship_Skill_Level_Max = 4004,
                       Ship_Marry_Condition_UnSatisfy = 4005, Quest_Complete_error = 5001, Mail_Expired = 6001,
                       Friend_Size_Full = 7001, Friend_Request_Already_Send = 7002, Target_Already_Your_Friend = 7003,
                       Target_Friend_Size_Full = 7004, Target_Wait_Friend_Size_Full = 7005,
                       Friend_In_Your_Request_List = 7006, Friend_Not_Found = 7007, Deck_Over_Cost = 8001,
                       Expedition_Not_Finished = 9001, Expedition_Not_Available = 9002,
                       Expedition_Condition_Not_Satisfy = 9003, Expedition_Dependency_UnSatisfied = 9004,
                       Store_Item_Expire = 10001, Store_Item_Reach_Stock = 10002, Store_Reload_Time_Max = 10003,
                       Store_Resource_Not_Enough = 10004, Store_Is_Not_Available = 10005,
                       Store_IosIapid_Mismatch = 10006, Gacha_Not_Available = 11001, Gacha_Type_Mismatch = 11002,
                       Gacha_Resource_Not_Enough = 11003, Gacha_Table_Invalid = 11004,
                       IOS_Receipt_Verify_Failed = 12001, IOS_Receipt_Request_Failed = 12002,
                       IOS_Payment_Duplicate = 12003, Android_Receipt_Verify_Failed = 12004,
                       Android_Receipt_Purchase_State_Error = 12005, Android_Payment_Duplicate = 12006,
                       Amazon_Payment_Duplicate = 12007, Amazon_Receipt_Verify_Failed = 12008, Invalid_Name = 14001,
                       Data_Mis_Match = 1000000);

    /// The texts and handling of a failed call, from its status code (and the "ban" header of `meta` for a
    /// suspended account). A failure that is no `RpcException` counts as status 2 (unknown).
    static ErrorInfo GetErrorInfo(std::exception_ptr failure, const std::optional<Metadata>& meta);
    static ErrorInfo GetErrorInfo(int statusCode, const std::optional<Metadata>& meta);

    /// The text that stands for a status code in messages: the number in production builds, its name elsewhere.
    static std::string CodeText(int statusCode);

    /// Error handlers for the failures that reach a caller: each shows the failure (an error popup, a message box,
    /// or an error popup that runs `onFinishClosed` once closed) and ends the stream without a value.
    template <typename T>
    static Observable<T> ShowCustomErrorByPopup(std::exception_ptr failure) {
        ShowByPopup(failure, {});
        return Rx::Empty<T>();
    }
    template <typename T>
    static Observable<T> ShowCustomErrorByMessageBox(std::exception_ptr failure) {
        ShowByMessageBox(failure);
        return Rx::Empty<T>();
    }
    template <typename T>
    static Observable<T> ShowCustomErrorByPopupWithAction(std::exception_ptr failure,
                                                          std::function<void()> onFinishClosed) {
        ShowByPopup(failure, std::move(onFinishClosed));
        return Rx::Empty<T>();
    }

private:
    static void ShowByPopup(std::exception_ptr failure, std::function<void()> onFinishClosed);
    static void ShowByMessageBox(std::exception_ptr failure);
};

} // namespace zorvan
