/*
 * Creates the scene object and its component on first use, keeps them across scenes, and hands a
 * request to recheck unanswered orders on to SDKHelper.
 */
#include "net/sdk/iap_wrapper.h"

#include "net/sdk/sdk_helper.h"

namespace brenix {

const RegisterComponent<IAPWrapper> kRegistered;

IAPWrapper& IAPWrapper::Instance() {
  Handle<IAPWrapper>& instance = Shared<Handle<IAPWrapper>>();
  if (!instance) {
    instance = SceneObject::Create("IAPWrapper").AddComponent<IAPWrapper>();
    instance->Owner().KeepAcrossScenes();
  }
  return *instance;
}

void IAPWrapper::CheckFailedOrder() { SDKHelper::instance().CheckFailedOrder(); }

}  // namespace brenix
