// A module as its views and view-models see it, and what those two pass on to it alike.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "ui/modules/navigator.h"

namespace brenix {

class ViewBase;

// View names are compared without regard to case. A name that is not registered is ignored unless said otherwise.
class IModule : public Behaviour, public Navigator {
 public:
  virtual const std::string& ModuleName() = 0;

  // Shows the view, first creating it and binding it to the view-model when there is none of that name.
  virtual ViewBase& OpenView(const std::string& viewName, const std::string& modelName, bool enableAnimation,
                             bool hideSameModuleView, const std::string& parentView) = 0;
  // `hideSameModuleView` deactivates the open views until this one is hidden. It is drawn just above `parentView`. A
  // name that is not registered is logged.
  virtual void ShowView(const std::string& viewName, bool enableAnimation, bool hideSameModuleView,
                        const std::string& parentView) = 0;
  // Hands the view's shadow back to the view that had it before.
  virtual void BeforeHideView(const std::string& viewName) = 0;
  // For the last view that is not closed, the module returns one level instead, and `onHided` is not called.
  virtual void HideView(const std::string& viewName, bool enableAnimation, ActionDelegate onHided) = 0;
  virtual void Active(const std::string& viewName) = 0;
  virtual void Deactive(const std::string& viewName, bool enableGuideChange) = 0;

  // Null unless it is open.
  virtual ViewBase* CheckActiveView(const std::string& viewName) const = 0;
  // Whether any other view is not closed.
  virtual bool hasOriginalView(const ViewBase* view) const = 0;
  virtual int ShowingShadowViewCount() const = 0;

 private:
  bool CanNavigate() const final { return true; }
};

// Each operation does nothing without a module.
class ModuleMember : public Navigator {
 public:
  ViewBase* OpenView(const std::string& viewName, const std::string& modelName, bool enableAnimation,
                     bool hideSameModuleView, const std::string& parentView) const;
  void ShowView(const std::string& viewName, bool enableAnimation, bool hideSameModuleView,
                const std::string& parentView) const;
  void Active(const std::string& viewName) const;
  void Deactive(const std::string& viewName) const;

  Handle<IModule> Module;

 protected:
  ~ModuleMember() = default;
  void HideWithShadow(const std::string& viewName, bool enableAnimation, ActionDelegate onHided) const;

 private:
  bool CanNavigate() const override { return static_cast<bool>(Module); }
};

}  // namespace brenix
