/*
 * Looks up a key's translation and puts it on the object as text, or uses it as the name of a
 * picture to load. This runs once at the start and again on each language message, from creation
 * until destruction.
 */
#include "ui/localize.h"

#include "content/localisation/localization_helper.h"
#include "core/messages/msg_center.h"
#include "core/messages/sys_msg_def.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/styled_text.h"
#include "ui/graphics/icon_data.h"

namespace brenix {
namespace {

const RegisterComponent<Localize> kRegistered;

}  // namespace

void Localize::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("key", key);
}

void Localize::OnCreate() {
  MsgCenter::Subscribe(SysMsgDef::Notify_LanguageChanged, Bind<&Localize::doLocalize>(this));
}

void Localize::OnStart() { doLocalize({}); }

void Localize::OnDestroy() {
  // Binds the same method and object as OnCreate, which is what identifies the subscription to
  // remove. If it stayed, a message could reach a destroyed component.
  MsgCenter::Unsubscribe(SysMsgDef::Notify_LanguageChanged, Bind<&Localize::doLocalize>(this));
}

void Localize::doLocalize(const Value&) {
  const std::string text = key.empty() ? "" : LocalizationHelper::instance().getStr(key);
  // An empty key or translation leaves what is shown untouched.
  if (text.empty()) return;
  Label* label = Owner().GetComponent<StyledText>();
  if (!label) label = Owner().GetComponent<Label>();
  if (label) {
    label->SetText(text);
  } else if (Owner().GetComponent<Image>()) {
    IconData::SetIconByName(&Owner(), text, false, false);
  } else {
    // Does nothing if there is no RawImage either.
    IconData::SetRawImageByName(&Owner(), text);
  }
}

}  // namespace brenix
