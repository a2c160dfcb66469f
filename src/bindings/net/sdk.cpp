#include "bindings/areas.h"
#include "bindings/singleton.h"
#include "net/sdk/iap_wrapper.h"
#include "net/sdk/native_bridge.h"
#include "net/sdk/sdk_helper.h"
#include "net/sdk/web_viewer.h"

namespace brenix {

void BindSdk(const LuaTable& library) {
  Enum<PayFunction>(library, "PayFunction");

  Singleton<SDKHelper>(library)
      .Constant("EVENT_OPEN_GAME", SDKHelper::EVENT_OPEN_GAME)
      .Constant("EVENT_UNZIP", SDKHelper::EVENT_UNZIP)
      .Constant("EVENT_UNZIP_FINISHED", SDKHelper::EVENT_UNZIP_FINISHED)
      .Constant("EVENT_CHECKUPDATE", SDKHelper::EVENT_CHECKUPDATE)
      .Constant("EVENT_UPDATE_FINISHED", SDKHelper::EVENT_UPDATE_FINISHED)
      .Constant("EVENT_DISPLAY_ANNOUCEMENT", SDKHelper::EVENT_DISPLAY_ANNOUCEMENT)
      .Constant("EVENT_HIDE_ANNOUCEMENT", SDKHelper::EVENT_HIDE_ANNOUCEMENT)
      .Constant("EVENT_OPEN_SDK", SDKHelper::EVENT_OPEN_SDK)
      .Property<&SDKHelper::zoneTag>("zoneTag")
      .Property<&SDKHelper::channel>("channel")
      .Property<&SDKHelper::subChannel>("subChannel")
      .Property<&SDKHelper::imei>("imei")
      .Property<&SDKHelper::androidid>("androidid")
      .Property<&SDKHelper::loginUrl>("loginUrl")
      .Property<&SDKHelper::payCheckUrl>("payCheckUrl")
      .Property<&SDKHelper::needCheckPay>("needCheckPay")
      .Property<&SDKHelper::enableSDK>("enableSDK")
      .Property<&SDKHelper::SDKQuit>("SDKQuit")
      .Property<&SDKHelper::GoogleADs>("GoogleADs")
      .Property<&SDKHelper::platform>("platform")
      .Property<&SDKHelper::idfa>("idfa")
      .Property<&SDKHelper::udid>("udid")
      .Property<&SDKHelper::os>("os")
      .Property<&SDKHelper::device>("device")
      .Property<&SDKHelper::deviceName>("deviceName")
      .Property<&SDKHelper::deviceType>("deviceType")
      .Property<&SDKHelper::isWiFi>("isWiFi")
      .Property<&SDKHelper::allowBackUpdate>("allowBackUpdate")
      .Property<&SDKHelper::PushOpened, &SDKHelper::SetPushOpened>("PushOpened")
      .Method<&SDKHelper::init>("init")
      .Method<&SDKHelper::login>("login")
      .Method<&SDKHelper::FacebookChangeAccount>("FacebookChangeAccount")
      .Method<&SDKHelper::logout>("logout")
      .Method<&SDKHelper::openUserCenter>("openUserCenter")
      .Method<&SDKHelper::createRole>("createRole")
      .Method<&SDKHelper::enterGame>("enterGame")
      .Method<&SDKHelper::gameUpdate>("gameUpdate")
      .Method<&SDKHelper::newGuide>("newGuide")
      .Method<&SDKHelper::LogEventBySDK>("LogEventBySDK")
      .Method<&SDKHelper::OnRegister>("OnRegister")
      .Method<&SDKHelper::OnLogin>("OnLogin")
      .Method<&SDKHelper::OnCharging>("OnCharging")
      .Method<&SDKHelper::OnChargeFinished>("OnChargeFinished")
      .Method<&SDKHelper::OnSetFloatingWindowVisible>("OnSetFloatingWindowVisible")
      .Method<&SDKHelper::ShowWarning>("ShowWarning")
      .Method<&SDKHelper::ShowLoading>("ShowLoading")
      .Method<&SDKHelper::ExitMsgBox>("ExitMsgBox")
      .Method<&SDKHelper::Pay>("Pay")
      .Method<&SDKHelper::PayByType>("PayByType")
      .Method<&SDKHelper::PayWithEvtName>("PayWithEvtName")
      .Method<&SDKHelper::CheckFailedOrder>("CheckFailedOrder");

  Class<IAPWrapper, Behaviour>(library, "IAPWrapper")
      .StaticProperty<&IAPWrapper::Instance>("Instance")
      .Method<&IAPWrapper::Init>("Init")
      .Method<&IAPWrapper::CheckFailedOrder>("CheckFailedOrder")
      .Property<&IAPWrapper::IsInited>("IsInited");

  Toolbox(library, "BrenixWebViewer").Static<&BrenixWebViewer::OpenURL>("OpenURL");

  Toolbox(library, "NativeBridge")
      .Static<&NativeBridge::CheckSpaceIsAvailable>("CheckSpaceIsAvailable")
      .Static<&NativeBridge::Relaunch>("Relaunch")
      .Static<&NativeBridge::LaunchCustomHeadIcon>("LaunchCustomHeadIcon")
      .Static<&NativeBridge::CheckPackageHasReplaced>("CheckPackageHasReplaced")
      .Static<&NativeBridge::RecordPackageUpdateTime>("RecordPackageUpdateTime")
      .Static<&NativeBridge::InitService>("InitService");
}

}  // namespace brenix
