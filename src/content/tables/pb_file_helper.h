// Reads a cached text asset that holds one protocol-buffer message.
#pragma once

#include <memory>
#include <string>

#include <google/protobuf/message_lite.h>

#include "core/debuger.h"

namespace brenix::MyPBFileHelper {

// A message of the same type as `pbType`. Null when the asset is not cached or, which is logged, does not decrypt.
// Fails on bytes that are no such message.
std::unique_ptr<google::protobuf::MessageLite> ReadPb(const std::string& path,
                                                      const google::protobuf::MessageLite& pbType, bool decode);

template <class T>
std::unique_ptr<T> ReadPb(const std::string& path, bool decode) {
  std::unique_ptr<T> message(static_cast<T*>(ReadPb(path, T::default_instance(), decode).release()));
  if (!message) Debuger::LogFormat("从{0}读取Pb失败", path, LogLevel::Error);
  return message;
}

}  // namespace brenix::MyPBFileHelper
