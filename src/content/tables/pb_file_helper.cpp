/*
 * Finds the asset in the object cache, decrypts it if asked, and parses it into a new message.
 */
#include "content/tables/pb_file_helper.h"

#include "content/cache/object_cache.h"
#include "core/content_key.h"
#include "engine/assets/asset_kind.h"

namespace brenix::MyPBFileHelper {

using google::protobuf::MessageLite;

std::unique_ptr<MessageLite> ReadPb(const std::string& path, const MessageLite& pbType, bool decode) {
  const auto asset = ObjectCache::instance().SharedTextAsset(path);
  if (!asset) return nullptr;
  const auto bytes = decode ? Shared<ContentKey>().Decode(asset->Bytes()) : asset->Bytes();
  if (!bytes) {
    Log::Error("{} does not decrypt with the content key", path);
    return nullptr;
  }
  // Made from the prototype, so it has the same concrete type, which the template's static_cast in
  // the header relies on.
  std::unique_ptr<MessageLite> message(pbType.New());
  // Parsing partially and checking afterwards turns a missing required field into the same failure
  // as malformed bytes.
  if (!message->ParsePartialFromString(*bytes) || !message->IsInitialized()) {
    Fail("{} does not hold a {}", path, message->GetTypeName());
  }
  return message;
}

}  // namespace brenix::MyPBFileHelper
