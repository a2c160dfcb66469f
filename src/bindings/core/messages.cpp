#include "bindings/areas.h"
#include "bindings/pair_lists.h"
#include "bindings/singleton.h"
#include "core/messages/abstract_www_adapter.h"
#include "core/messages/msg_center.h"
#include "core/messages/sys_delegate.h"

namespace brenix {

void BindMessages(const LuaTable& library) {
  Singleton<MsgCenter>(library)
      .Static<&MsgCenter::Subscribe>("Subscribe")
      .Static<&MsgCenter::Unsubscribe>("Unsubscribe")
      .Static<&MsgCenter::Broadcast>("Broadcast")
      .Method<&MsgCenter::Init>("Init");

  Class<MsgCenter::IObservable>(library, "IObservable")
      .Method<&MsgCenter::IObservable::UnRegisterMsgCenter>("UnRegisterMsgCenter");

  Enum<SysMsgDef::Id>(library, "SysMsgDef");

  Class<AbstractWWWAdapter>(library, "AbstractWWWAdapter")
      .Method<&AbstractWWWAdapter::Dispose>("Dispose")
      .Property<&AbstractWWWAdapter::isDone>("isDone")
      .Property<&AbstractWWWAdapter::progress>("progress")
      .Property<&AbstractWWWAdapter::bytes>("bytes")
      .Property<&AbstractWWWAdapter::error>("error");

  Toolbox(library, "SysDelegate")
      .SharedField<&SysDelegate::showAlertView>("showAlertView")
      .SharedField<&SysDelegate::showWarning>("showWarning")
      .SharedField<&SysDelegate::showLoading>("showLoading")
      .SharedField<&SysDelegate::hideLoading>("hideLoading")
      .SharedField<&SysDelegate::hideLoadAll>("hideLoadAll")
      .SharedField<&SysDelegate::showLoadCollider>("showLoadCollider")
      .SharedField<&SysDelegate::hideLoadCollider>("hideLoadCollider")
      .SharedField<&SysDelegate::wwwPost>("wwwPost")
      .SharedField<&SysDelegate::loadingProgress>("loadingProgress");
}

}  // namespace brenix
