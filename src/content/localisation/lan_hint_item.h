// One language's texts for launching and updating, which are needed before any script runs: an entry of "desp" in the
// built-in resource "UnzipHint". Shared by whoever shows them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/base/strings.h"

namespace brenix {

class LanHintItem : public Object {
 public:
  // Calls `visit.operator()<&LanHintItem::field>(name)` for each field, named as in the resource and for scripts.
  template <class Visit>
  static void ForEachField(Visit&& visit) {
    visit.template operator()<&LanHintItem::lan>("lan");
    visit.template operator()<&LanHintItem::textWhenUnzip>("textWhenUnzip");
    visit.template operator()<&LanHintItem::textWhenFinished>("textWhenFinished");
    visit.template operator()<&LanHintItem::textDownload>("textDownload");
    visit.template operator()<&LanHintItem::textDownloadFinished>("textDownloadFinished");
    visit.template operator()<&LanHintItem::textDownloadUnzip>("textDownloadUnzip");
    visit.template operator()<&LanHintItem::textDownloadUnzipFinished>("textDownloadUnzipFinished");
    visit.template operator()<&LanHintItem::CheckResource>("CheckResource");
    visit.template operator()<&LanHintItem::Hint>("Hint");
    visit.template operator()<&LanHintItem::QuitGame>("QuitGame");
    visit.template operator()<&LanHintItem::sure>("sure");
    visit.template operator()<&LanHintItem::cancel>("cancel");
    visit.template operator()<&LanHintItem::netError>("netError");
    visit.template operator()<&LanHintItem::netErrorDesp>("netErrorDesp");
    visit.template operator()<&LanHintItem::diskFullDesp>("diskFullDesp");
    visit.template operator()<&LanHintItem::retry>("retry");
    visit.template operator()<&LanHintItem::updatefromStoreHint>("updatefromStoreHint");
    visit.template operator()<&LanHintItem::updatefromDownloadHint>("updatefromDownloadHint");
    visit.template operator()<&LanHintItem::updateContent>("updateContent");
    visit.template operator()<&LanHintItem::initGame>("initGame");
    visit.template operator()<&LanHintItem::connectServer>("connectServer");
    visit.template operator()<&LanHintItem::enterGame>("enterGame");
    visit.template operator()<&LanHintItem::repair>("repair");
    visit.template operator()<&LanHintItem::repairHint>("repairHint");
    visit.template operator()<&LanHintItem::confirmDownDesp>("confirmDownDesp");
    visit.template operator()<&LanHintItem::confirmDownWifiDesp>("confirmDownWifiDesp");
    visit.template operator()<&LanHintItem::downloadSpeed>("downloadSpeed");
  }

  // Letter case counts.
  bool hasLan(std::string_view language) const { return std::ranges::count(Split(lan, ","), language) != 0; }

  // The languages that it serves, separated by commas; "default" stands for all others.
  std::string lan;
  std::string textWhenUnzip;
  std::string textWhenFinished;
  std::string textDownload;
  std::string textDownloadFinished;
  std::string textDownloadUnzip;
  std::string textDownloadUnzipFinished;
  std::string CheckResource;
  std::string Hint;
  std::string QuitGame;
  std::string sure;
  std::string cancel;
  std::string netError;
  std::string netErrorDesp;
  // Why an update could not be stored. Older resources lack it.
  std::string diskFullDesp;
  std::string retry;
  std::string updatefromStoreHint;
  std::string updatefromDownloadHint;
  std::string updateContent;
  std::string initGame;
  std::string connectServer;
  std::string enterGame;
  std::string repair;
  std::string repairHint;
  std::string confirmDownDesp;
  std::string confirmDownWifiDesp;
  std::string downloadSpeed;
};

}  // namespace brenix
