/*
 * Edits a single line of text and shows the stretch of it that fits the label. Typed text, editing
 * keys and SetText go through Replace, which filters and limits the text, and Refresh then brings
 * the label, placeholder and caret up to date. Positions count characters, not bytes, and are
 * converted before the string is cut. The caret's position refers to the whole text, while
 * firstShown_ says where the visible stretch begins.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <utility>

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/system_input.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"

namespace brenix {
namespace {

const RegisterComponent<InputField> kRegistered;

constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 0.5;

std::string WithoutControls(std::string_view text) {
  std::string kept(text);
  // Bytes are compared as unsigned, because where char is signed those from 128 up would count as
  // less than a space, and characters of several bytes would be lost.
  std::erase_if(kept, [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; });
  return kept;
}

// The x of the gap before a character, or after the last.
float EdgeBefore(const TextLayout& layout, size_t index) {
  const auto& characters = layout.characters;
  if (index < characters.size()) return characters[index].pen.x;
  // With no characters, the layout must have at least one line; PlaceCaret makes sure of that
  // before it asks.
  return characters.empty() ? layout.lines.front().left : characters.back().pen.x + characters.back().advance;
}

}  // namespace

void InputField::SetText(std::string text) { Replace(0, CountCharacters(text_), text); }

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit;
  // Setting the same text again cuts it to the new limit, and also moves the caret to its end.
  SetText(text_);
}

void InputField::SetCaretPosition(int position) {
  // Negative positions are raised to 0 before the conversion to size_t, which would turn them into
  // huge ones.
  caret_ = std::min<size_t>(std::max(position, 0), CountCharacters(text_));
  Refresh();
}

void InputField::SetLabel(Label* label) {
  // The caret's image lies below the old label, so it cannot serve the new one.
  if (caretImage_) caretImage_->Owner().DestroyNow();
  label_ = label;
  Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Refresh();
}

void InputField::BeginEdit() {
  if (editing_ || !TakesInput()) return;
  Select();
  // The field that lost the selection has told its listeners, who may have closed this one.
  if (!TakesInput()) return;
  editing_ = true;
  SystemInput::BeginTextEntry();
  // Also refreshes, which places the caret because editing_ is already set.
  SetCaretPosition(static_cast<int>(CountCharacters(text_)));
}

void InputField::EndEdit() {
  // Clearing the flag first makes a further call return at once, so one edit reports its end once.
  if (!std::exchange(editing_, false)) return;
  SystemInput::EndTextEntry();
  composition_.clear();
  StopRoutine(std::exchange(blink_, nullptr));
  if (caretImage_) caretImage_->Owner().DestroyNow();
  // With editing_ off, this shows the line from its beginning again and without a composition.
  Refresh();
  onEndEdit(std::string(text_));
}

void InputField::OnPointerClick(PointerEvent& event) {
  if (!event.IsPrimary()) return;
  if (!editing_) return BeginEdit();
  // During a composition the label also shows characters that are not in text_, so a count of them
  // would give a wrong position.
  if (!label_ || !composition_.empty()) return;
  const auto point = ScreenPointToLocal(label_->GetLayoutRect(), event.position, event.pressCamera.Get());
  if (!point) return;
  const auto before = std::ranges::count_if(label_->Layout().characters, [&](const PlacedCharacter& character) {
    // Counts the characters whose middle lies left of the point. With characters 10 wide from 0, a
    // click at 14 passes the middle at 5 but not the one at 15, so the caret goes after the first
    // one shown.
    return character.pen.x + character.advance / 2 < point->x;
  });
  SetCaretPosition(static_cast<int>(firstShown_ + before));
}

bool InputField::OnKey(Key key) {
  if (!editing_) return false;
  // While an input method composes, the editing keys are meant for it.
  if ((!composition_.empty() || !IsInteractable()) && key != Key::Back) return true;
  const size_t length = CountCharacters(text_);
  switch (key) {
    case Key::Back:
    case Key::Enter: EndEdit(); break;
    // At the start, the range is empty and nothing changes; subtracting from an unsigned 0 would
    // wrap.
    case Key::Backspace: Replace(caret_ > 0 ? caret_ - 1 : 0, caret_, ""); break;
    case Key::Delete: Replace(caret_, std::min(caret_ + 1, length), ""); break;
    case Key::Left: SetCaretPosition(CaretPosition() - 1); break;
    case Key::Right: SetCaretPosition(CaretPosition() + 1); break;
    case Key::Home: SetCaretPosition(0); break;
    case Key::End: SetCaretPosition(static_cast<int>(length)); break;
  }
  return true;
}

void InputField::OnText(const TextInput& input) {
  if (!editing_ || !IsInteractable()) return;
  // Text still being composed is kept out of text_ and merely shown. Once it is final, the
  // composition is emptied and the text goes in at the caret.
  composition_ = input.composing ? WithoutControls(input.text) : "";
  input.composing ? Refresh() : Replace(caret_, caret_, input.text);
}

void InputField::Fields(FieldList& fields) {
  Selectable::Fields(fields);
  fields("text", text_);
  fields("characterLimit", characterLimit_);
  fields("label", label_);
  fields("placeholder", placeholder_);
}

// Loaded text has not been through Replace, so it is set again to drop control characters and
// apply the limit.
void InputField::OnFieldsLoaded() { SetText(text_); }

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

void InputField::Replace(size_t first, size_t last, std::string_view text) {
  std::string head = text_.substr(0, OffsetOfCharacter(text_, first));
  const std::string tail = text_.substr(OffsetOfCharacter(text_, last));
  head += WithoutControls(text);
  if (characterLimit_ > 0) {
    const size_t limit = characterLimit_;
    // Cuts the new text, not what follows it. With a limit of 5, putting "xyz" into "abcd" after
    // "ab" leaves 3 characters for the head, so the result is "abxcd". The inner minimum keeps the
    // unsigned subtraction from wrapping when the tail alone exceeds the limit.
    head.resize(OffsetOfCharacter(head, limit - std::min(CountCharacters(tail), limit)));
  }
  caret_ = CountCharacters(head);
  const std::string previous = std::exchange(text_, head + tail);
  Refresh();
  // Told last, when text, caret and label agree, and with a copy, so a listener that sets the text
  // does not alter the value it was given.
  if (text_ != previous) onValueChanged(std::string(text_));
}

void InputField::Refresh() {
  // Changes made while the field is disabled show up later, through the refresh in OnEnable.
  if (!IsActiveAndEnabled()) return;
  std::string line = text_;
  line.insert(OffsetOfCharacter(text_, caret_), composition_);
  if (placeholder_) placeholder_->SetEnabled(line.empty());
  if (!label_) return;

  // What the player types is never markup.
  label_->SetRichText(false);
  label_->SetWrap(false);
  // The caret stands after the composition. Without editing, 0 makes FitLine show the line from
  // its start.
  const size_t caret = editing_ ? caret_ + CountCharacters(composition_) : 0;
  label_->SetText(FitLine(line, caret));
  if (editing_) PlaceCaret(caret - firstShown_);
}

std::string InputField::FitLine(const std::string& line, size_t caret) {
  const Rect area = label_->GetLayoutRect().GetRect();
  const TextLayout layout = LayOutText(line, label_->SettingsFor(area));
  // Scrolls no further than the caret needs. With room for 5 equal characters out of 8 and the
  // caret at 8, the first shown becomes 3. Moving the caret to 2 pulls it back to 2, and
  // characters 2 to 6 are shown.
  firstShown_ = std::min(firstShown_, caret);
  if (layout.characters.empty() || layout.size.x <= area.width) {
    firstShown_ = 0;
    return line;
  }
  const auto fits = [&](size_t last) {
    return EdgeBefore(layout, last) - EdgeBefore(layout, firstShown_) <= area.width;
  };
  while (firstShown_ < caret && !fits(caret)) ++firstShown_;
  // Fills the room to the right of the caret with as many whole characters as fit.
  size_t last = caret;
  while (last < layout.characters.size() && fits(last + 1)) ++last;
  const size_t begin = OffsetOfCharacter(line, firstShown_);
  return line.substr(begin, OffsetOfCharacter(line, last) - begin);
}

void InputField::PlaceCaret(size_t shownCaret) {
  LayoutRect& labelRect = label_->GetLayoutRect();
  if (!caretImage_) {
    caretImage_ = SceneObject::Create("caret", &labelRect).AddComponent<Image>();
    caretImage_->SetRaycastTarget(false);
  }
  const TextLayout& layout = label_->Layout();
  if (layout.lines.empty()) return;
  const TextLine& line = layout.lines.front();
  LayoutRect& caret = caretImage_->GetLayoutRect();
  // Anchoring at the label's pivot lets the layout's coordinates serve as the offset. Half a
  // height below the line's top is its middle.
  caret.Place(labelRect.Pivot(), labelRect.Pivot(), {EdgeBefore(layout, shownCaret), line.top - line.height / 2},
              {kCaretWidth, line.height});
  caretImage_->SetColor(label_->GetColor());

  const Canvas* canvas = label_->GetCanvas();
  SystemInput::SetTextEntryPoint(WorldToScreenPoint(caret.WorldCorners()[0], canvas ? canvas->GetCamera() : nullptr));
  // Stops the old routine first, or two of them would set the alpha against each other.
  StopRoutine(blink_);
  blink_ = StartRoutine(Blink());
}

// Begins lit, so that a caret that has just moved is seen.
Routine InputField::Blink() {
  // Ends by itself once the caret's image is gone.
  for (bool lit = true; caretImage_; lit = !lit) {
    caretImage_->GetCanvasRenderer().SetAlpha(lit ? 1 : 0);
    // The end is worked out once, when the wait begins. Unscaled time keeps the caret blinking
    // while game time is slowed or stopped.
    co_await Until([end = GetClock().UnscaledTime() + kBlinkSeconds] { return GetClock().UnscaledTime() >= end; });
  }
}

}  // namespace brenix
