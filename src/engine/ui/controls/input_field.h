// One line of text that the player edits, with a caret and the unfinished text of an input method. The line slides
// sideways to keep the caret in view.
#pragma once

#include <string>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/label.h"

namespace brenix {

class InputField : public Selectable, public ClickHandler, public SubmitHandler, public KeyboardHandler {
 public:
  const std::string& GetText() const { return text_; }
  // Cut to the limit, and without control characters.
  void SetText(std::string text);
  // In characters; 0 is no limit.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  // The number of characters before the caret.
  int CaretPosition() const { return static_cast<int>(caret_); }
  void SetCaretPosition(int position);

  // The label shows the text, and the placeholder shows while there is none.
  Label* GetLabel() const { return label_.Get(); }
  void SetLabel(Label* label);
  Graphic* Placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* placeholder);

  bool IsEditing() const { return editing_; }
  // Selects the field and takes the keyboard, if the field takes input.
  void BeginEdit();
  // Also on the enter key, the back key, a press elsewhere and being disabled.
  void EndEdit();

  void OnPointerClick(PointerEvent& event) override;
  void OnSubmit(PointerEvent&) override { BeginEdit(); }
  bool OnKey(Key key) override;
  void OnText(const TextInput& input) override;
  void OnDeselect() override { EndEdit(); }
  void Fields(FieldList& fields) override;
  void OnFieldsLoaded() override;
  void OnRectChanged() override { Refresh(); }

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Puts text in place of the characters from `first` up to `last`, and the caret after it.
  void Replace(size_t first, size_t last, std::string_view text);
  void Refresh();
  // Answers the part of the line that fits the label, sliding it as little as keeps the caret inside.
  std::string FitLine(const std::string& line, size_t caret);
  void PlaceCaret(size_t shownCaret);
  Routine Blink();

  std::string text_;
  int characterLimit_ = 0;
  Handle<Label> label_;
  Handle<Graphic> placeholder_;

  bool editing_ = false;
  std::string composition_;
  size_t caret_ = 0;
  size_t firstShown_ = 0;
  Handle<Graphic> caretImage_;
  RoutineHandle blink_;
};

}  // namespace brenix
