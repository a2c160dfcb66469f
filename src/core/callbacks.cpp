/*
 * Tests the kind of the payload's snapshot, not of the payload itself.
 */
#include "core/callbacks.h"

namespace brenix {

ValueCallback CallbackIn(const Value& payload) {
  const Value contents = payload.Snapshot();
  return contents.Is(Value::Kind::Callback) ? contents.AsCallback() : nullptr;
}

}  // namespace brenix
