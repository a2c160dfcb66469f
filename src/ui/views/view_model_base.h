// The state and logic behind one or more views, in a Lua file of its name. It takes their commands and sends them
// notifications. Its module owns it, and tells it of its own stages.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/script_environment.h"
#include "ui/modules/module_base.h"

namespace brenix {

// What a view-model knows of its views.
class IView {
 public:
  virtual void OnPropertyChanged(const std::string& propertyName, const Value& oldValue, const Value& newValue) = 0;
  virtual void OnNotification(const std::string& notification, const Parameters& param) = 0;

 protected:
  ~IView() = default;
};

// The hook "Update", which is looked up once however often it is missed.
class UpdateHook {
 public:
  void operator()(const ScriptEnvironment& script) {
    if (!action_ && script.HasScript()) action_ = script.Hook<DoActionDelegate>("Update");
    if (action_) RunLogged(*action_);
  }

 private:
  std::optional<DoActionDelegate> action_;
};

class ViewModelBase : public Object {
 public:
  // Runs its file and "DoInit", which cannot be done from a constructor. An error in them is logged.
  static std::shared_ptr<ViewModelBase> Create(const std::string& modelName);

  const std::string& ModelName() const { return modelName_; }

  void addViewListener(ViewBase& view);
  void removeViewListener(const ViewBase* view);
  bool HasEnableView() const;

  void SendNotification(const std::string& notification, const Parameters& param);
  void ReceiveCommand(const std::string& command, const Parameters& paramObject);

  void InitProperties() { scriptEnv_.CallLogged("InitProperties"); }
  void DoEnable() { scriptEnv_.CallLogged("DoEnable"); }
  void Disable() { scriptEnv_.CallLogged("Disable"); }
  void DoUpdate() { update_(scriptEnv_); }
  void OnExit();
  // Lets go of its views, its module and its script, and takes its script's listeners off every property, all without
  // a hook. It hears nothing after this.
  void Release();

  Handle<ModuleBase> Module;

 private:
  std::string modelName_;
  ScriptEnvironment scriptEnv_;
  UpdateHook update_;
  std::vector<Handle<ViewBase>> viewListener_;
};

}  // namespace brenix
