#include "engine/ui/controls/event_trigger.h"

namespace brenix {
namespace {

const RegisterComponent<EventTrigger> kRegistered;

}  // namespace
}  // namespace brenix
