/*
 * Turns event-bus frames into JSON text and back. Decoding is lenient: inside a JSON object, a
 * member it cannot read becomes absent instead of failing the frame.
 */
#include "net/bus/bridge_msg.h"

#include <nlohmann/json.hpp>

namespace brenix {
namespace {

// Members are written in a fixed order.
using OutJson = nlohmann::ordered_json;
using InJson = nlohmann::json;

template <class T>
OutJson OrNull(const std::optional<T>& value) {
  return value ? OutJson(*value) : OutJson();
}

// Numbers and flags are read as their text, since a server need not quote them.
std::optional<std::string> AsText(const InJson& value) {
  if (value.is_string()) return value.get<std::string>();
  // The JSON spelling is kept, so 5 becomes "5" and true becomes "true". Null, arrays and objects
  // fall through to absent.
  if (value.is_number() || value.is_boolean()) return value.dump();
  return std::nullopt;
}

}  // namespace

std::string EncodeBridgeMsg(const BridgeMsg& frame) {
  OutJson json;
  json["type"] = frame.type;
  json["address"] = frame.address;
  json["replyAddress"] = OrNull(frame.replyAddress);
  json["body"] = nullptr;
  // Indexing the null turns it into an object, so a body without a msg is written as {"msg":null},
  // and no body as null.
  if (frame.body) json["body"]["msg"] = OrNull(frame.body->msg);
  json["headers"] = OrNull(frame.headers);
  constexpr int kNoIndent = -1;
  // Bytes that are not valid UTF-8 are replaced; the library's default is to throw.
  return json.dump(kNoIndent, ' ', /*ensure_ascii=*/false, OutJson::error_handler_t::replace);
}

std::optional<BridgeMsg> DecodeBridgeMsg(std::string_view text) {
  InJson json = InJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  // Indexing a missing key inserts a null, which AsText reads as absent. That is why json is not
  // const.
  BridgeMsg frame{.type = AsText(json["type"]).value_or(""),
                  .address = AsText(json["address"]).value_or(""),
                  .replyAddress = AsText(json["replyAddress"])};
  if (InJson& body = json["body"]; body.is_object()) frame.body = BridgeBody{AsText(body["msg"])};
  if (const InJson& headers = json["headers"]; headers.is_object()) {
    frame.headers.emplace();
    for (const auto& [name, value] : headers.items()) {
      if (auto header = AsText(value)) frame.headers->emplace(name, std::move(*header));
    }
  }
  return frame;
}

}  // namespace brenix
