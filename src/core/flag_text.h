// How a flag is spelt in preferences, headers and log lines.
#pragma once

namespace brenix {

constexpr const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace brenix
