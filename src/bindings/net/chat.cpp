#include "bindings/areas.h"
#include "bindings/singleton.h"
#include "net/bus/chat_manager.h"

namespace brenix {

void BindChat(const LuaTable& library) {
  Enum<ConnectResult>(library, "ConnectResult");

  Singleton<ChatManager>(library)
      .Method<&ChatManager::init>("init")
      .Method<&ChatManager::close>("close")
      .Method<&ChatManager::Connect>("Connect")
      .Method<&ChatManager::isConnected>("isConnected")
      .Method<&ChatManager::StartHeart>("StartHeart")
      .Method<&ChatManager::Register>("Register")
      .Method<&ChatManager::Unregister>("Unregister")
      .Method<&ChatManager::Request>("Request")
      .Method<&ChatManager::Send>("Send")
      .Method<&ChatManager::Publish>("Publish")
      .Method<&ChatManager::addChatItem>("addChatItem")
      .Method<&ChatManager::ChatItems>("ChatItems")
      .Method<&ChatManager::ClearChatData>("ClearChatData")
      .Method<&ChatManager::HasNewChat>("HasNewChat")
      .Method<&ChatManager::encodeTobase64>("encodeTobase64")
      .Method<&ChatManager::decodeFrombase64>("decodeFrombase64")
      .Field<&ChatManager::MaxChatCount>("MaxChatCount")
      .Field<&ChatManager::hasNewChat>("hasNewChat");
}

}  // namespace brenix
