#pragma once
// Types a label's text out a character at a time on game time: Play(text) starts from an empty
// label and reveals `charsPerSecond` characters (UTF-8 code points) each second.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace gs {

class UILabel;

class UITypewriter : public Component {
  public:
    float charsPerSecond = 40;

    void Fields(FieldVisitor& fields) override;

    void Play(std::string_view text);
    void Clear() { Play(""); }
    // Every character of the text is showing.
    bool Finished() const { return shown_ >= length_; }

  protected:
    void Update() override;

  private:
    void Show(size_t characters);

    std::string text_;
    size_t length_ = 0;  // code points in text_
    size_t shown_ = 0;
    double elapsed_ = 0;
};

}  // namespace gs
