// The ways in which a view opens and closes. Scripts and templates give them by number.
#pragma once

namespace brenix {

enum class ViewAnimantion { None, Common, Custom, UpDown, DownUp, LeftRight, RightLeft, Fade, FastCommon };

}  // namespace brenix
