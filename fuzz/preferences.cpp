// Any bytes as the preference file. What can be read must read the same after being written.
#include "engine/platform/preferences.h"

#include "fuzz/target.h"

namespace brenix {

void Fuzz(std::string_view input) {
  Preferences::Entries entries;
  if (!Accepts([&] { entries = Preferences::ReadEntries(input); })) return;
  // Compared as bytes, since a float may be NaN.
  const std::string written = Preferences::WriteEntries(entries);
  Require(Preferences::WriteEntries(Preferences::ReadEntries(written)) == written);
}

}  // namespace brenix
