#include "bindings/areas.h"
#include "bindings/pair_lists.h"
#include "engine/web/web_request.h"

namespace brenix {

void BindWeb(const LuaTable& engine) {
  Class<WebRequest>(engine, "WebRequest")
      .Factory<&WebRequest::Get>()
      .Static<&WebRequest::Get>("Get")
      .Static<&WebRequest::Post>("Post")
      .Static<&WebRequest::GetPackageFile>("GetPackageFile")
      .Property<&WebRequest::Url>("url")
      .Property<&WebRequest::IsDone>("isDone")
      .Property<&WebRequest::Progress>("progress")
      .Property<&WebRequest::GetError>("error")
      .Property<&WebRequest::StatusCode>("statusCode")
      .Property<&WebRequest::Bytes>("bytes")
      .Property<&WebRequest::Bytes>("text")
      .Method<&WebRequest::Dispose>("Dispose");
}

}  // namespace brenix
