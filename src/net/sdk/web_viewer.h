// Opens a page in the system's browser.
#pragma once

#include <string>

#include "core/callbacks.h"

namespace brenix::BrenixWebViewer {

// Only an http or https address is opened; any other is logged. `onClose` replaces the last one and runs once, when the
// application regains the focus. That says that the page was left, and nothing about what was done there.
void OpenURL(const std::string& url, ActionDelegate onClose);

}  // namespace brenix::BrenixWebViewer
