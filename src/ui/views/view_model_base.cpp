#include "ui/views/view_model_base.h"

#include <algorithm>

#include "ui/views/bindable_property.h"
#include "ui/views/view_base.h"

namespace brenix {

std::shared_ptr<ViewModelBase> ViewModelBase::Create(const std::string& modelName) {
  auto model = std::make_shared<ViewModelBase>();
  model->modelName_ = modelName;
  model->scriptEnv_ = ScriptEnvironment(*model);
  RunLogged([&] { model->scriptEnv_.Run(modelName + ".lua", modelName); });
  model->scriptEnv_.CallLogged("DoInit");
  return model;
}

void ViewModelBase::addViewListener(ViewBase& view) {
  if (std::ranges::count(viewListener_, Handle(view)) == 0) viewListener_.emplace_back(view);
}

void ViewModelBase::removeViewListener(const ViewBase* view) { std::erase(viewListener_, view); }

bool ViewModelBase::HasEnableView() const {
  return std::ranges::any_of(viewListener_, [](const auto& view) { return view && view->IsActiveAndEnabled(); });
}

void ViewModelBase::SendNotification(const std::string& notification, const Parameters& param) {
  for (size_t i = 0; i < viewListener_.size(); ++i) {
    if (viewListener_[i]) viewListener_[i]->OnNotification(notification, param);
  }
}

void ViewModelBase::ReceiveCommand(const std::string& command, const Parameters& paramObject) {
  scriptEnv_.Call("OnCommand_" + command, paramObject);
}

void ViewModelBase::OnExit() {
  scriptEnv_.CallLogged("DoOnExit");
  Release();
}

void ViewModelBase::Release() {
  // A listener that its script gave a property holds its environment, and so itself, until the property goes. Where
  // the property is its own and the listener refers to it, that is never.
  if (scriptEnv_.HasScript()) {
    BindableProperty::RemoveListenersWhere(
        [this](const BindableProperty::Listener& listener) { return scriptEnv_.Defines(listener); });
  }
  viewListener_.clear();
  Module = nullptr;
  update_ = {};
  scriptEnv_ = {};
}

}  // namespace brenix
