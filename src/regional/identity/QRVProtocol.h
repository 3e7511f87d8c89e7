/*
 * Holds fixed strings for the regional HTTP messages: the paths, and the names of the two request
 * methods. A path has the form a QRVProtocolBase takes as its protocolType, and a method name the
 * form its Send takes as `method`. Both end up as arguments of QRVConnectionManager's
 * SendParamsHttpRequest.
 */
#pragma once

/// The message paths of the regional servers.
namespace QRVProtocol {

inline constexpr const char* SERVER_TIME = "servertime";
inline constexpr const char* REGISTER = "register";
inline constexpr const char* RENAME = "rename";
inline constexpr const char* QUEUE = "queue";
inline constexpr const char* QUEUEINFO = "queueinfo";
inline constexpr const char* MATCHINFO = "matchinfo";
// The constant's name and its text can differ, as here, in the two shop paths and in PVP_CONFIG,
// so look for a path by its text too.
inline constexpr const char* SCORE = "scorev2";
inline constexpr const char* MATCHLIST = "matchlist";
inline constexpr const char* WITHDRAW = "withdraw";
inline constexpr const char* PVP_POINT = "pvppoint";
inline constexpr const char* POINT_SHOP_INFO = "shop";
inline constexpr const char* POINT_SHOP_BUY = "purchase";
inline constexpr const char* PURCHASECARD = "purchasecard";
inline constexpr const char* QUERYCARDINFO = "querycardinfo";
inline constexpr const char* WITHDRAWCARDREWARD = "withdrawcardreward";
inline constexpr const char* GETACCRECHARGEINFO = "getaccrechargeinfo";
inline constexpr const char* DAILY_EVENT = "dailyevent";
inline constexpr const char* PVP_CONFIG = "static/zqe_pvp_730.txt";
inline constexpr const char* CROSS_PROMOTION = "crosspromotion/zqe";
inline constexpr const char* GETREALNAMEINFO_GOV = "getrealnameinfo_gov";
inline constexpr const char* REALNAMEVERIFY_GOV = "realnameverify_gov";
inline constexpr const char* BEHAVIORCOLLECTION = "behaviorcollection";
inline constexpr const char* RESTRICTCHECK = "restrictcheck";
inline constexpr const char* CREATEORDER = "createorder";
inline constexpr const char* QUERYORDER = "queryorder";
inline constexpr const char* CLOSEORDER = "closeorder";
inline constexpr const char* SETICON = "seticon";

}  // namespace QRVProtocol

namespace QRVHttpMethod {

// Mixed case, not the "POST" of HTTP itself; string comparison is case-sensitive, so compare with
// these constants.
inline constexpr const char* POST = "Post";
inline constexpr const char* GET = "Get";

}  // namespace QRVHttpMethod
