#include "bindings/areas.h"
#include "bindings/pair_lists.h"
#include "bindings/singleton.h"
#include "bindings/write_only.h"
#include "content/localisation/lan_hint_item.h"
#include "net/http/http_behaviour.h"
#include "net/http/rsa_decoder.h"
#include "net/http/www_adapter.h"

namespace brenix {
namespace {

// Tells the scripts' form of a request from the typed one.
using HolderRequest = void (HttpBehaviour::*)(std::string, const LuaHttpParam&, OnHttpResponse, bool, bool);

}  // namespace

void BindHttp(const LuaTable& library) {
  Class<WWWAdapter, AbstractWWWAdapter>(library, "WWWAdapter")
      .Static<&WWWAdapter::WWWPost>("WWWPost")
      .Static<&WWWAdapter::WWWGet>("WWWGet");

  Class<LuaHttpParam>(library, "LuaHttpParam")
      .Constructor<>()
      .Static<&LuaHttpParam::CreateHttpParam>("CreateHttpParam")
      .Field<&LuaHttpParam::bytes>("bytes");

  Singleton<HttpBehaviour>(library)
      .Method<&HttpBehaviour::Request>("Request")
      .Method<&HttpBehaviour::InfoRequest>("InfoRequest")
      .Method<HolderRequest>("HttpRequest", &HttpBehaviour::HttpRequest)
      .Method<HolderRequest>("InfoHttpRequest", &HttpBehaviour::InfoHttpRequest)
      .Method<HolderRequest>("GameHttpRequest", &HttpBehaviour::GameHttpRequest)
      .Method<&HttpBehaviour::CheckData>("CheckData")
      .Method<&HttpBehaviour::ConnectServer>("ConnectServer")
      .Method<&HttpBehaviour::CheckRASKey>("CheckRASKey")
      .Method<&HttpBehaviour::GenCertif>("GenCertif")
      .Method<&HttpBehaviour::SetGameHttpServerURL>("SetGameHttpServerURL")
      .Property<&HttpBehaviour::serverURL, &HttpBehaviour::SetServerURL>("serverURL")
      .Property<&HttpBehaviour::TIME_OUT_SEC, &HttpBehaviour::SetTimeOutSec>("TIME_OUT_SEC")
      .Property<&HttpBehaviour::CHECKRESOURCE_TIMEOUT, &HttpBehaviour::SetCheckResourceTimeout>("CHECKRESOURCE_TIMEOUT")
      .Property<&HttpBehaviour::language, &HttpBehaviour::SetLanguage>("language")
      .Property<&HttpBehaviour::version, &HttpBehaviour::SetVersion>("version")
      .Property<&HttpBehaviour::IsServerConnected, &HttpBehaviour::SetIsServerConnected>("IsServerConnected")
      .Property<WriteOnly, &HttpBehaviour::SetHintItem>("HintItem")
      .Property<WriteOnly, &HttpBehaviour::SetGuiding>("guiding")
      .Property<WriteOnly, &HttpBehaviour::SetGuideId>("guideId")
      .Field<&HttpBehaviour::udid>("udid")
      .Field<&HttpBehaviour::zoneTag>("zoneTag")
      .Field<&HttpBehaviour::channel>("channel")
      .Field<&HttpBehaviour::platform>("platform")
      .Field<&HttpBehaviour::idfa>("idfa")
      .Field<&HttpBehaviour::imei>("imei")
      .Field<&HttpBehaviour::androidid>("androidid")
      .Field<&HttpBehaviour::os>("os")
      .Field<&HttpBehaviour::device>("device");

  Singleton<RSADecoder>(library)
      .Method<&RSADecoder::CheckRSAKey>("CheckRSAKey")
      .Method<&RSADecoder::ResetXxKey>("ResetXxKey")
      .Method<&RSADecoder::Decode>("Decode");
}

}  // namespace brenix
