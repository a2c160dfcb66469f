// Protocol messages to and from bytes: strict in what is written, lenient in what is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace brenix {

// Writes every required field, at its default where it is unset: the servers refuse a message that lacks one.
std::string SerializeMessage(const google::protobuf::Message& message);

// A missing required field is no failure; it reads as its default.
template <class Message>
std::optional<Message> ParseMessage(std::string_view bytes) {
  Message message;
  if (!message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) return std::nullopt;
  return message;
}

}  // namespace brenix
