/*
 * Collects answers under a lock, whichever thread they come from, and hands them out in the input
 * phase in the order in which they were posted.
 */
#include "engine/platform/java_bridge.h"

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace brenix {

JavaBridge::JavaBridge() {
  Application::Current().OnPhase(Phase::Input, [this] { Deliver(); });
}

JavaBridge& JavaBridge::Current() { return Shared<JavaBridge>(); }

void JavaBridge::Post(std::string objectName, std::string message, std::string text) {
  const std::lock_guard lock(mutex_);
  answers_.push_back({std::move(objectName), std::move(message), std::move(text)});
}

void JavaBridge::Deliver() {
  std::vector<Answer> answers;
  {
    // The lock is held only for the swap. A receiver may therefore call Post itself without a
    // deadlock, and what it posts waits for the next delivery.
    const std::lock_guard lock(mutex_);
    answers.swap(answers_);
  }
  for (const Answer& answer : answers) {
    RunLogged([&answer] {
      SceneObject* receiver = SceneObject::Find(answer.objectName);
      if (receiver && receiver->SendMessage(answer.message, answer.text)) return;
      // Without its text, which may be a receipt or a token.
      Log::Warning("The message \"{}\" to \"{}\" has no receiver", answer.message, answer.objectName);
    });
  }
}

}  // namespace brenix
