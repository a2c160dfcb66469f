/*
 * Turns serialized descriptor sets into message types that can be instantiated. Load builds every
 * file of a set in a new pool and publishes the types only when all have succeeded, so a failure
 * leaves the earlier state alone. The raw files are kept too, because a later set may import them.
 * Types and messages share ownership of their pool, so a replaced pool lives until its last user
 * is gone.
 */
#include "script/pb/schemas.h"

#include <set>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>

#include "engine/base/error.h"

namespace brenix::pb {
namespace {

namespace protobuf = google::protobuf;
using FilesByName = std::map<std::string, protobuf::FileDescriptorProto>;

// Builds files, each after its imports, which may have come with an earlier set.
class FileBuilder : private protobuf::DescriptorPool::ErrorCollector {
 public:
  FileBuilder(protobuf::DescriptorPool& pool, const FilesByName& fresh, const FilesByName& earlier)
      : pool_(pool), fresh_(fresh), earlier_(earlier) {}

  const protobuf::FileDescriptor& Build(const std::string& name) {
    if (const auto* built = pool_.FindFileByName(name)) return *built;
    // A name that has begun but is not yet in the pool is still waiting for its imports, so
    // meeting it again means a cycle.
    if (!begun_.insert(name).second) Fail("the schema {} imports itself", name);
    // A file in the new set wins over an earlier one of the same name.
    const FilesByName& files = fresh_.contains(name) ? fresh_ : earlier_;
    const auto file = files.find(name);
    if (file == files.end()) Fail("the imported schema {} is not loaded", name);
    for (const std::string& import : file->second.dependency()) Build(import);
    const auto* built = pool_.BuildFileCollectingErrors(file->second, this);
    if (!built) Fail("the schema {} is not valid: {}", name, error_);
    return *built;
  }

 private:
  void AddError(const std::string&, const std::string& element, const protobuf::Message*, ErrorLocation,
                const std::string& message) override {
    // Keeps the first error, as later ones often follow from it.
    if (error_.empty()) error_ = element + ": " + message;
  }

  protobuf::DescriptorPool& pool_;
  const FilesByName& fresh_;
  const FilesByName& earlier_;
  std::set<std::string> begun_;
  std::string error_;
};

}  // namespace

// The factory is declared last so that it is destroyed first, while the descriptors it uses still
// exist.
struct Schemas::Pool {
  protobuf::DescriptorPool descriptors;
  protobuf::DynamicMessageFactory factory;
};

void Schemas::Load(std::string_view descriptorSet) {
  protobuf::FileDescriptorSet set;
  // Zero bytes parse as a valid set without files, hence the second test.
  if (!set.ParsePartialFromArray(descriptorSet.data(), static_cast<int>(descriptorSet.size())) || set.file().empty()) {
    Fail("the bytes are no descriptor set");
  }
  FilesByName fresh;
  for (const auto& file : set.file()) fresh[file.name()] = file;

  // A pool cannot replace a file it has built, so each load needs a new one.
  const auto pool = std::make_shared<Pool>();
  FileBuilder builder(pool->descriptors, fresh, files_);
  std::vector<const protobuf::FileDescriptor*> built;
  // Earlier files that are imported get built here as well but are not listed, so their published
  // types stay as they were.
  for (const auto& [name, file] : fresh) built.push_back(&builder.Build(name));

  for (const auto* file : built) {
    for (int i = 0; i < file->message_type_count(); ++i) AddType(pool, *file->message_type(i));
    files_[file->name()] = std::move(fresh[file->name()]);
  }
}

void Schemas::AddType(const std::shared_ptr<Pool>& pool, const protobuf::Descriptor& descriptor) {
  types_[descriptor.full_name()] = {pool, &descriptor};
  for (int i = 0; i < descriptor.nested_type_count(); ++i) AddType(pool, *descriptor.nested_type(i));
}

std::shared_ptr<protobuf::Message> Schemas::NewMessage(std::string_view typeName) const {
  // Schemas write full names as ".package.Type", while full_name() has no leading dot.
  if (typeName.starts_with('.')) typeName.remove_prefix(1);
  const auto found = types_.find(typeName);
  if (found == types_.end()) Fail("no message type {} is loaded", typeName);
  const auto& [pool, descriptor] = found->second;
  // The deleter holds the pool, so the message can outlive its entry in types_.
  return {pool->factory.GetPrototype(descriptor)->New(), [pool](protobuf::Message* message) { delete message; }};
}

}  // namespace brenix::pb
