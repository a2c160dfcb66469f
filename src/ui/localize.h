// Shows the translation of a key on its object's label, or the picture of that name, and follows the language.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace brenix {

class Localize : public Behaviour {
 public:
  void Fields(FieldList& fields) override;

  // A change shows at the next change of language.
  std::string key;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void doLocalize(const Value&);
};

}  // namespace brenix
