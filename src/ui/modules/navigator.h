// The ways from one module to another, as modules, views and view-models offer them. All go to the ModuleManager, which
// explains them; a view or a view-model without a module does nothing.
#pragma once

#include <string>

#include "core/callbacks.h"

namespace brenix {

class Navigator {
 public:
  void ResetMainModule(const std::string& moduleName, ActionDelegate onFinished) const;
  void OpenModule(const std::string& moduleName, const ValueList& objs, int backStep, bool withOthersHide,
                  ActionDelegate onFinished, bool includeHideMain) const;
  void ShowModule(const std::string& moduleName, const ValueList& objs, bool withOthersHide, ActionDelegate onFinished,
                  bool includeHideMain) const;
  void TransTo(const std::string& moduleName, const ValueList& objs, bool withOthersHide, ActionDelegate onFinished,
               bool includeHideMain) const;
  void ChangeModule(const std::string& moduleName, const ValueList& objs, ActionDelegate onFinished) const;
  void ReturnBack(int step, ActionDelegate onFinished) const;
  void ReturnToMainUI(ActionDelegate onFinished) const;

 protected:
  ~Navigator() = default;

 private:
  virtual bool CanNavigate() const = 0;
};

}  // namespace brenix
