// The message types that scripts have loaded. The "pb" module of a Lua state owns one set.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>

namespace brenix::pb {

class Schemas {
 public:
  static constexpr const char* kTypeName = "pb.schemas";

  // Adds the types of a descriptor set. They replace types of the same names, because the Lua state outlives a content
  // update. A set that cannot be used throws and changes nothing.
  void Load(std::string_view descriptorSet);

  // An empty message of a type, which keeps that type alive. Throws for an unknown name.
  std::shared_ptr<google::protobuf::Message> NewMessage(std::string_view typeName) const;

 private:
  struct Pool;
  struct Type {
    std::shared_ptr<Pool> pool;
    const google::protobuf::Descriptor* descriptor = nullptr;
  };

  void AddType(const std::shared_ptr<Pool>& pool, const google::protobuf::Descriptor& descriptor);

  std::map<std::string, google::protobuf::FileDescriptorProto> files_;
  std::map<std::string, Type, std::less<>> types_;
};

}  // namespace brenix::pb
