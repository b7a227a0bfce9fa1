/*
 * Names the integer codes with which the game refuses a call; ShipService and ShopRules throw them
 * inside a GameError, where other refusals carry a gRPC status code. The numbers form blocks by
 * the thousand, one for each subject, and run without gaps inside a block. They reach the client
 * as they are, so a changed value changes what the client is told.
 */
#pragma once

namespace zorvan {

/// The game's own result codes, which travel as the status code of a call (1001 and up; the transport's codes lie
/// below 1000). The names are the protocol's.
namespace ResultCode {
constexpr int Login_Registration_Failed = 1001;
constexpr int Login_Twitter_Auth_Failed = 1002;
constexpr int Login_Twitter_Account_Used = 1003;
constexpr int Login_UserName_Used = 1004;
constexpr int Login_Failed = 1005;
constexpr int Login_Token_Auth_Failed = 1006;
constexpr int Login_Account_Banned = 1007;
constexpr int Battle_Condition_Not_Satisfy = 2001;
constexpr int Battle_Resource_Not_Enough = 2002;
constexpr int Battle_Result_Invalid = 2003;
constexpr int Battle_Map_Finished = 2004;
constexpr int Battle_Map_Timeout = 2005;
constexpr int Battle_Revive_Reach_Max_Time = 2006;
constexpr int Item_Not_Enough = 3001;
constexpr int Item_Full = 3002;
// UpgradeAttr throws this when the layout lacks the position or one of its dependencies, and when
// a dependency's level is too low.
constexpr int Ship_Attr_Dependency_Not_Satisfy = 4001;
constexpr int Ship_Attr_Level_Max = 4002;
// Serves two refusals: a ship level below the position's gate in UpgradeAttr, and a skill that is
// still locked in UpgradeSkill.
constexpr int Ship_Attr_Level_Not_Enough = 4003;
constexpr int Ship_Skill_Level_Max = 4004;
constexpr int Ship_Marry_Condition_UnSatisfy = 4005;
constexpr int Quest_Complete_error = 5001;
constexpr int Mail_Expired = 6001;
constexpr int Friend_Size_Full = 7001;
constexpr int Friend_Request_Already_Send = 7002;
constexpr int Target_Already_Your_Friend = 7003;
constexpr int Target_Friend_Size_Full = 7004;
constexpr int Target_Wait_Friend_Size_Full = 7005;
constexpr int Friend_In_Your_Request_List = 7006;
constexpr int Friend_Not_Found = 7007;
constexpr int Deck_Over_Cost = 8001;
constexpr int Expedition_Not_Finished = 9001;
constexpr int Expedition_Not_Available = 9002;
constexpr int Expedition_Condition_Not_Satisfy = 9003;
constexpr int Expedition_Dependency_UnSatisfied = 9004;
constexpr int Store_Item_Expire = 10001;
constexpr int Store_Item_Reach_Stock = 10002;
constexpr int Store_Reload_Time_Max = 10003;
// ShopRules::Pay throws this before it takes anything, so a refused payment leaves both diamond
// amounts untouched.
constexpr int Store_Resource_Not_Enough = 10004;
constexpr int Store_Is_Not_Available = 10005;
constexpr int Store_IosIapid_Mismatch = 10006;
constexpr int Gacha_Not_Available = 11001;
constexpr int Gacha_Type_Mismatch = 11002;
constexpr int Gacha_Resource_Not_Enough = 11003;
constexpr int Gacha_Table_Invalid = 11004;
constexpr int IOS_Receipt_Verify_Failed = 12001;
constexpr int IOS_Receipt_Request_Failed = 12002;
constexpr int IOS_Payment_Duplicate = 12003;
constexpr int Android_Receipt_Verify_Failed = 12004;
constexpr int Android_Receipt_Purchase_State_Error = 12005;
constexpr int Android_Payment_Duplicate = 12006;
constexpr int Amazon_Payment_Duplicate = 12007;
constexpr int Amazon_Receipt_Verify_Failed = 12008;
constexpr int Invalid_Name = 14001;
// Stands outside the blocks by the thousand.
constexpr int Data_Mis_Match = 1000000;
} // namespace ResultCode

} // namespace zorvan
