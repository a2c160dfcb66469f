/*
 * Registers the component and lists its three sizes and its flag as fields, after those of the
 * behaviour beneath it.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<LayoutElement> kRegistered;

}  // namespace

void LayoutElement::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("min", min_);
  fields("preferred", preferred_);
  fields("flexible", flexible_);
  fields("leftAlone", leftAlone_);
}

}  // namespace brenix
