// Fetches the content that the game can start without, while it is played. It has a scene object of its own, so that it
// outlives the manager that started it, and there is at most one.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "launch/update/update_download.h"

namespace brenix {

class BackgroundUpdate : public Behaviour {
 public:
  // Does nothing while one runs. One that fails is logged, and goes on at the next start.
  static void Start(UpdateDownload::Plan plan, const std::string& doneKey);
  static bool IsRunning();
  // For whoever is about to change the content folder.
  static void Stop();

 private:
  Routine doDownloadBackUpdateResource(UpdateDownload::Plan plan, std::string doneKey);
};

}  // namespace brenix
