// The layers of scene objects, by which a camera chooses what it sees.
#pragma once

namespace brenix {

enum class Layer { Default, UI };

}  // namespace brenix
