// The hooks through which low floors reach the dialogs, indicators and web transport that high floors install. Calling
// an empty one does nothing. The application owns the table.
#pragma once

#include "core/callbacks.h"
#include "engine/base/application.h"

namespace brenix {

struct SysDelegate {
  static SysDelegate& Current() { return Shared<SysDelegate>(); }

  ShowAlertViewDelegate showAlertView;
  // Whoever shows the warning holds the action until its button is pressed and lets go of it once the warning is gone,
  // pressed or not: that is how a waiting request learns that nobody will answer.
  ShowWarningDelegate showWarning;
  ActionDelegate showLoading;
  ActionDelegate hideLoading;
  ActionDelegate hideLoadAll;
  ActionDelegate showLoadCollider;
  ActionDelegate hideLoadCollider;
  postDelegate wwwPost;
  progressDelegate loadingProgress;
};

}  // namespace brenix
