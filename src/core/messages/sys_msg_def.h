// The ids of the system's own messages, each with its payload where it has one. Ids from 2024 on are the SDK bridge's.
#pragma once

namespace brenix {

struct SysMsgDef {
  enum Id : int {
    Notify_Base = 0,
    Notify_ConfigChanged = 1,  // optionally, a callback for when the configuration has been read again
    Notify_LanguageChanged = 2,
    Notify_ResTableChanged = 3,
    Notify_LocalizeChanged = 4,
    Notify_SingleDataChanged = 5,
    Notify_SessionExpired = 6,
    Notify_ItemDataChanged = 7,
    Notify_ResouceChanged = 8,
    Notify_ShowUnZipLocal = 11,  // {progress, LanHintItem}
    Notify_ShowUnZip = 12,       // {progress, LanHintItem}
    Notify_ShowDown = 13,        // {bytes so far, bytes in all, LanHintItem}
    Notify_CheckResource = 14,   // {LanHintItem}
    Notify_Version = 15,         // the version text
    Notify_Hint = 16,            // LanHintItem
    Notify_ReturnHome = 17,
    Notify_RecordOnline = 18,
    Notify_WrongUnionAuthority = 19,
    Notify_Reload = 20,
    Notify_UpdateCacheValue = 21,  // UpdateDataParam
    Notify_UpdateResTable = 22,    // ResRoot
    Notify_ReLaunch = 23,
    Notify_HasUpdate = 24,
    notify_TapToUpdate = 25,
    Notify_ApplicationFocus = 26,  // whether the application has the focus
    Notify_ShowConfirmDown = 27,   // ConfirmDownData
  };
};

}  // namespace brenix
