#pragma once
// Interned names: a string seen once is given a small number, so message ids, tags and task names
// compare as integers. Declare the names a room uses once, e.g.
//   inline const NameId kSetDamage{"SetDamage"};
// Interning happens on the main thread (construction from text locks a table; comparison is free).
#include <compare>
#include <cstdint>
#include <string_view>

namespace gs {

class NameId {
  public:
    // The empty name (id 0): "no tag", "no name".
    constexpr NameId() = default;
    NameId(std::string_view text);  // NOLINT(google-explicit-constructor): "Player" reads as a tag
    NameId(const char* text) : NameId(std::string_view(text)) {}  // NOLINT

    uint32_t Id() const { return id_; }
    bool Empty() const { return id_ == 0; }
    // The text; stays valid for the whole run.
    std::string_view Text() const;

    friend constexpr bool operator==(NameId, NameId) = default;
    friend constexpr auto operator<=>(NameId, NameId) = default;

  private:
    uint32_t id_ = 0;
};

// Message ids are interned names ("SetDamage", "SetFloor", ...).
using MessageId = NameId;

}  // namespace gs
