// Fills the table of upcalls, for the player and the tests alike.
#pragma once

namespace brenix {

void WireUpcalls();

}  // namespace brenix
