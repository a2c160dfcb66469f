#include "widgets/empty4_raycast.h"

namespace brenix {
namespace {

const RegisterComponent<Empty4Raycast> kRegistered;

}  // namespace
}  // namespace brenix
