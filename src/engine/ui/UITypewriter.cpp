/*
 * Reveals a text on a label by growing a prefix with elapsed game time. Play copies the text,
 * counts its code points and empties the label. Update then turns the elapsed seconds into a
 * count, and Show cuts the text at the matching byte so that no UTF-8 sequence is split.
 */
#include "engine/ui/UITypewriter.h"

#include <algorithm>

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/UILabel.h"

namespace gs {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; a byte of another form begins a code point.
bool StartsCodePoint(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), StartsCodePoint));
}

// The bytes of the first `characters` code points.
size_t PrefixBytes(std::string_view text, size_t characters) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Stops where the next code point begins: a two-byte letter followed by '!' gives 2 for
        // one character.
        if (StartsCodePoint(text[i]) && seen++ == characters) return i;
    }
    return text.size();
}

}  // namespace

void UITypewriter::Fields(FieldVisitor& fields) { fields("charsPerSecond", charsPerSecond); }

void UITypewriter::Play(std::string_view text) {
    text_ = std::string(text);
    length_ = CodePoints(text_);
    elapsed_ = 0;
    Show(0);
}

void UITypewriter::Update() {
    if (Finished()) return;
    elapsed_ += Time().DeltaTime();
    // Derived from the total time, so fractions are not lost between frames: 0.06 s at 40 per
    // second shows 2.
    Show(std::min(length_, static_cast<size_t>(elapsed_ * charsPerSecond)));
}

void UITypewriter::Show(size_t characters) {
    shown_ = characters;
    if (UILabel* label = Owner().GetComponent<UILabel>())
        label->SetText(std::string_view(text_).substr(0, PrefixBytes(text_, characters)));
}

}  // namespace gs
