/*
 * Edits text held as code points in chars_, with caret_ as an index from 0 to its size, and keeps
 * the UTF-8 form in value_. Typed text, editing keys and SetValue change chars_ and then go
 * through Edited, which rebuilds value_, refreshes the label and reports real changes. Select
 * takes the focus from the root's event system, which sends text and keys here until the focus is
 * lost.
 */
#include "engine/ui/UIInput.h"

#include <cmath>

#include "engine/render/Utf8.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiNotify.h"

namespace gs {
namespace {

constexpr double kBlinkPeriod = 1.0;

// Matches the C0 controls, DEL and the C1 range, so line breaks and tabs are not inserted.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

void UIInput::Fields(FieldVisitor& fields) {
    // The visitor works on a copy so that a new value passes through SetValue, which applies the
    // length limit read in the same visit.
    std::string value = value_;
    fields("label", label_)("maxLength", maxLength_)("placeholder", placeholder_)("value", value);
    fields("secret", secret_);
    fields("notifyTarget", notifyTarget_)("onSubmit", onSubmitMessage_);
    if (value != value_) SetValue(value);
}

void UIInput::Awake() {
    if (!label_) label_ = Owner().GetComponent<UILabel>();
    // Typed characters must show as they are, not be read as markup.
    if (UILabel* label = label_.Get()) label->SetMarkup(false);
    ShowValue();
}

void UIInput::OnDisable() {
    // The focus needs no clearing here: the event system ignores a receiver whose owner is
    // disabled.
    if (selected_) {
        selected_ = false;
        ShowValue();
    }
}

void UIInput::SetValue(std::string_view utf8) {
    chars_.clear();
    caret_ = 0;
    Insert(DecodeUtf8(utf8));
    Edited();
}

void UIInput::SetPlaceholder(std::string_view text) {
    placeholder_ = std::string(text);
    ShowValue();
}

std::string UIInput::TextBeforeCaret() const {
    // Matches what the label shows: with the caret at 3, a secret field gives three bullets.
    if (secret_) return Masked(caret_);
    return EncodeUtf8(std::u32string_view(chars_).substr(0, caret_));
}

// One bullet per character: what a secret field shows.
std::string UIInput::Masked(size_t characters) {
    std::string bullets;
    for (size_t i = 0; i < characters; ++i) bullets += "\u2022";
    return bullets;
}

void UIInput::Select() {
    UIRoot* root = UIRoot::Above(Owner());
    if (root == nullptr || !IsActiveAndEnabled()) return;
    // Comes first so that the previous receiver hears OnFocusLost before this field shows as
    // selected.
    root->Events().Focus(*this, *this);
    selected_ = true;
    selectedAt_ = Time().UnscaledTimeSinceStart();
    caret_ = chars_.size();
    ShowValue();
}

void UIInput::Deselect() {
    if (!selected_) return;
    if (UIRoot* root = UIRoot::Above(Owner()); root != nullptr && root->Events().HasFocus(*this)) {
        root->Events().ClearFocus();  // comes back through OnFocusLost
        return;
    }
    OnFocusLost();
}

void UIInput::OnFocusLost() {
    selected_ = false;
    ShowValue();
}

bool UIInput::CaretVisible() const {
    if (!selected_) return false;
    const double since = Time().UnscaledTimeSinceStart() - selectedAt_;
    // Shown for the first half of each second: visible at 0.3 and 1.2, hidden at 0.7.
    return std::fmod(since, kBlinkPeriod) < kBlinkPeriod / 2;
}

void UIInput::OnClick(const PointerEvent&) {
    // A click on a selected field leaves the caret where it is.
    if (!selected_) Select();
}

void UIInput::OnText(std::string_view utf8) {
    Insert(DecodeUtf8(utf8));
    Edited();
}

bool UIInput::OnKey(UiKey key) {
    switch (key) {
        case UiKey::Backspace:
            // The caret steps back first: in "abc" with the caret at 2, "b" goes and the caret
            // ends at 1.
            if (caret_ > 0) chars_.erase(--caret_, 1);
            break;
        case UiKey::Delete:
            if (caret_ < chars_.size()) chars_.erase(caret_, 1);
            break;
        case UiKey::Left:
            if (caret_ > 0) --caret_;
            break;
        case UiKey::Right:
            if (caret_ < chars_.size()) ++caret_;
            break;
        case UiKey::Home:
            caret_ = 0;
            break;
        case UiKey::End:
            caret_ = chars_.size();
            break;
        case UiKey::Enter: {
            // A copy, because the handlers below may change value_, and both must get the text
            // that was submitted.
            const std::string submitted = value_;
            Deselect();
            onSubmit.Invoke(submitted);
            SendUiMessage(Owner(), notifyTarget_, onSubmitMessage_, MessageArg(submitted));
            return true;
        }
        case UiKey::Back:
            Deselect();
            // Reporting the key as used keeps it from the back handlers, so this Back only leaves
            // the field.
            return true;
    }
    // Caret moves come here too; the text is unchanged, so they restart the blink without calling
    // onChange.
    Edited();
    return true;
}

void UIInput::Insert(std::u32string_view text) {
    for (char32_t c : text) {
        // Counts characters, not bytes, and 0 or less means no limit. With a limit of 5 and 4
        // present, typing "xy" adds only "x".
        if (maxLength_ > 0 && chars_.size() >= static_cast<size_t>(maxLength_)) break;
        if (IsControl(c)) continue;
        chars_.insert(caret_++, 1, c);
    }
}

void UIInput::Edited() {
    std::string value = EncodeUtf8(chars_);
    // The caret restarts its blink on every key, so it is seen where it went.
    if (selected_) selectedAt_ = Time().UnscaledTimeSinceStart();
    if (value == value_) {
        ShowValue();
        return;
    }
    // Stored and shown before onChange runs, so a listener that reads the field finds the new
    // text.
    value_ = std::move(value);
    ShowValue();
    onChange.Invoke(value_);
}

void UIInput::ShowValue() {
    // The placeholder shows only while the field is empty and not selected, and it is not masked
    // in a secret field.
    if (UILabel* label = label_.Get())
        label->SetText(value_.empty() && !selected_ ? placeholder_
                       : secret_                    ? Masked(chars_.size())
                                                    : value_);
}

}  // namespace gs
