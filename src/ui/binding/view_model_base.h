// The logic behind one or more views, written in the script of its name: it receives their commands and sends them
// notifications. Its module shares it with the scripts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/modules/i_module.h"
#include "ui/support.h"

namespace brenix {

// A view as its view-model sees it. Whatever implements it is a behaviour.
class IView {
 public:
  virtual void OnPropertyChanged(const std::string& propertyName, const Value& oldValue, const Value& newValue) = 0;
  virtual void OnNotification(const std::string& notification, const ValueList& param) = 0;

 protected:
  ~IView() = default;
};

class ViewModelBase : public Object, public ModuleMember {
 public:
  // Runs its script, which cannot be given a share in it before it is fully made.
  static std::shared_ptr<ViewModelBase> Create(const std::string& modelName);

  const std::string& ModelName() const { return modelName_; }

  // A view is kept once.
  void addViewListener(IView& view);
  void removeViewListener(IView& view);
  bool HasEnableView() const;

  void SendNotification(const std::string& notification, const ValueList& param);
  void ReceiveCommand(const std::string& command, const ValueList& paramObject);
  void HideView(const std::string& viewName, ActionDelegate onHidedCbk, bool enableAnimation);

  void InitProperties() { CallLogged(scriptEnv_, "InitProperties"); }
  void DoEnable() { CallLogged(scriptEnv_, "DoEnable"); }
  void Disable() { CallLogged(scriptEnv_, "Disable"); }
  void DoUpdate() { update_.Run(scriptEnv_); }
  void OnExit();
  // Lets go of its views, its module and its script, whose "self" would keep it for ever. No hook runs.
  void Release();

 private:
  explicit ViewModelBase(std::string modelName) : modelName_(std::move(modelName)) {}

  std::string modelName_;
  std::vector<Handle<Behaviour>> viewListener_;
  ScriptEnvironment scriptEnv_;
  UpdateHook update_;
};

}  // namespace brenix
