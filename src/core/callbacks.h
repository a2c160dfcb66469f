// The callback types that the floors pass among themselves and to scripts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/value.h"

namespace brenix {

// The names alone are enough for the signatures below, because they hold these five classes behind
// a raw or a shared pointer. That keeps the classes' own headers out of each file that includes
// this one; a callback that looks inside such an object has to include its header itself.
class AbstractWWWAdapter;
// Handed to the binding callbacks as a raw pointer, which carries no ownership: a callback that
// stores the pointer does not keep the slot alive by doing so.
class ItemSlot;
// Passed to OnHttpResponse in a shared pointer by value, so a callback may keep its copy after the
// call has ended.
class LuaHttpParam;
// The sender of the control callbacks. OnClickDelegate, OnBeginDragDelegate, OnDragDelegate,
// OnEndDragDelegate and OnDropDelegate have the same signature and are therefore one type under
// five names: the compiler does not notice when one is passed for another, and two overloads that
// differ only in these names would clash.
class SceneObject;
// Like the others, declared inside brenix, where its definition has to be too; a class of this
// name in another namespace would be a different type, and OnSkeletonAction would not accept it.
class SkeletonGraphic;

using ActionDelegate = Delegate<void()>;
using ActionBoolDelegate = Delegate<void(bool val)>;
using ActionIntDelegate = Delegate<void(int val)>;
using ActionStringDelegate = Delegate<void(const std::string& val)>;
// From 0 to 1.
using progressDelegate = Delegate<void(float progress)>;
using MsgAction = Delegate<void(const Value& obj)>;

// Dialogs.
using ShowWarningDelegate = Delegate<void(const std::string& title, const std::string& content,
                                          const std::string& suretitle, ActionDelegate OnSureClickMethod)>;
using ShowAlertViewDelegate = Delegate<void(const std::string& title, const std::string& content,
                                            const std::string& suretitle, ActionDelegate OnSureClickMethod,
                                            const std::string& canceltitle, ActionDelegate OnCancelClickMethod)>;

// The servers. Headers are sent in their order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using postDelegate = Delegate<std::shared_ptr<AbstractWWWAdapter>(const std::string& url, const std::string& req,
                                                                  const HttpHeaders& headers)>;
using OnServerResponse = Delegate<void(const std::string& response)>;
using OnHttpResponse = Delegate<void(std::shared_ptr<LuaHttpParam> param)>;
using ServerConnnectResp = Delegate<void(bool connected)>;
using OnMsgReceivedAction = Delegate<void(const std::optional<std::string>& content)>;
using OnChatMsgReceivedAction =
    Delegate<void(const std::optional<std::string>& error, const std::optional<std::string>& content)>;
using OnRetryAction = Delegate<void(int times, ActionDelegate onRetry)>;

// Hooks of scripts.
using DoActionDelegate = Delegate<void()>;
using OnBoolActionDelegate = Delegate<bool()>;
using OnParamFuncDelegate = Delegate<void(const ValueList& param)>;
using checkProtoDef = Delegate<std::string(const std::string& clsName)>;
using LocalizeFunc = Delegate<std::string(const std::string& key)>;
using OnEnterDelegate = Delegate<void(const ValueList& param, DoActionDelegate onFinished)>;
using OnAssetsNameDelegate = Delegate<std::vector<std::string>(const ValueList& param)>;
using OnResourceIdsDelegate = Delegate<std::vector<int>(const std::vector<int>& resourceItemIds)>;

// Views, view-models and their controls.
using OnClickDelegate = Delegate<void(SceneObject* sender)>;
using OnPressDelegate = Delegate<void(SceneObject* sender, bool isPressed)>;
using OnTogDelegate = Delegate<void(bool isOn, int index)>;
using OnProgressValueChangedDelegate = Delegate<void(SceneObject* sender, float progress)>;
using OnInputValueChangedDelegate = Delegate<void(SceneObject* sender, const std::string& val)>;
using OnBeginDragDelegate = Delegate<void(SceneObject* sender)>;
using OnDragDelegate = Delegate<void(SceneObject* sender)>;
using OnEndDragDelegate = Delegate<void(SceneObject* sender)>;
using OnDropDelegate = Delegate<void(SceneObject* sender)>;
using OnSendMsgDelegate = Delegate<void(const Value& msg)>;
using OnBindValueDelegate = Delegate<void(ItemSlot* slot, const Value& val)>;
using OnUnBindValueDelegate = Delegate<void(ItemSlot* slot)>;
using OnPropChangedDelegate = Delegate<void(const Value& oldValue, const Value& newValue)>;
using OnNotificationDelegate = Delegate<void(const ValueList& param)>;
using OnBindingContextDelegate = Delegate<void(const Value& newViewModelObj)>;
using BindItemValueAction = Delegate<void(SceneObject* obj, int type, int itemId, int64_t count)>;
using OnSkeletonAction = Delegate<void(SkeletonGraphic* graphic)>;

// The callback that a message's payload holds, native or a script's; an empty one for any other payload.
ValueCallback CallbackIn(const Value& payload);

}  // namespace brenix
