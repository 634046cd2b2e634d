#pragma once
// UIInput: a single-line text field (gift codes, names). A tap selects it: it takes the focus of
// the event system, which then feeds it the platform's typed text and editing keys; a press
// elsewhere, Enter (which also submits) or the back key deselects it. Its label (the UILabel on
// its own object unless "label" names another) shows the value, or the placeholder while it is
// empty and not selected; the value is never read as colour mark-up. maxLength caps the value in
// characters (0: no cap); control characters are dropped. The caret is a character index. A
// "secret" field shows one bullet per character (passwords).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPointerHandler.h"
#include "engine/ui/UiCallbacks.h"

namespace gs {

class UIInput : public Component, public UIPointerHandler, public UITextReceiver {
  public:
    UiCallbacks<const std::string&> onChange;
    UiCallbacks<const std::string&> onSubmit;

    void Fields(FieldVisitor& fields) override;

    const std::string& Value() const { return value_; }
    // Cut to maxLength; the caret goes to the end.
    void SetValue(std::string_view utf8);
    // The text shown while the field is empty and not selected.
    void SetPlaceholder(std::string_view text);
    int MaxLength() const { return maxLength_; }
    size_t Caret() const { return caret_; }
    size_t Length() const { return chars_.size(); }
    // The value up to the caret (where the caret is drawn).
    std::string TextBeforeCaret() const;
    UILabel* Label() const { return label_.Get(); }

    bool IsSelected() const { return selected_; }
    // Takes the focus (needs a UI root above it); Deselect gives it back.
    void Select();
    void Deselect();
    // Shown while selected, blinking on real time.
    bool CaretVisible() const;

    void OnClick(const PointerEvent& event) override;
    bool Clickable() const override { return true; }
    void OnText(std::string_view utf8) override;
    bool OnKey(UiKey key) override;
    void OnFocusLost() override;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    static std::string Masked(size_t characters);
    void Insert(std::u32string_view text);
    void Edited();
    void ShowValue();

    ComponentRef<UILabel> label_;
    int maxLength_ = 0;
    std::string placeholder_;
    ObjectRef notifyTarget_;
    std::string onSubmitMessage_;
    bool secret_ = false;  // shows bullets in place of the characters (passwords)

    std::u32string chars_;
    std::string value_;
    size_t caret_ = 0;
    bool selected_ = false;
    double selectedAt_ = 0;
};

}  // namespace gs
