// The logical names, sent in the "URL" header, of the requests that native code makes. Scripts add their own.
#pragma once

namespace brenix::RequestName {

inline constexpr const char* kFirstConnect = "firstConnect";
inline constexpr const char* kGetRsaKey = "getRSAKey";
inline constexpr const char* kCheckResource = "CheckResource";
inline constexpr const char* kIsSmallGame = "isSmallGame";
inline constexpr const char* kRecordOnline = "recordOnline";
inline constexpr const char* kCheckGuide = "checkGuide";
inline constexpr const char* kGuideFinished = "guideFinished";
inline constexpr const char* kCheckReceipt = "checkGoogleOrder";
inline constexpr const char* kWebOrder = "upOrderToKovi";
// The platform SDK names the request that takes its orders; this is the desktop's choice.
inline constexpr const char* kDesktopTakeOrder = "takeOrder";

}  // namespace brenix::RequestName
