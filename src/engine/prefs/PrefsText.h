#pragma once
// How keys and values are spelt inside the preference file, so that any byte string comes back
// unchanged.
//
// XML's own escapes come first: & < > " as entities; tab, line feed and carriage return as
// character references (&#9; &#10; &#13;), which attribute normalisation and line-end handling
// leave alone and which keep the whole document on one line.
//
// What XML 1.0 cannot carry at all is written byte by byte as the private-use character U+E000
// followed by the byte in two upper-case hex digits: C0 controls other than tab, line feed and
// carriage return, U+FFFE, U+FFFF, every byte that is not part of well-formed UTF-8, and U+E000
// itself (so a literal U+E000 never reads as an escape). "a\x01b" is written "a\u{E000}01b";
// a lone byte 0xFF is written "\u{E000}FF". Ordinary text is written as it is, so other readers
// of the file see the same keys and values.
#include <string>
#include <string_view>

namespace gs {

// Appends `raw` to `xml`, escaped for an attribute value or element text.
void AppendPrefXmlText(std::string& xml, std::string_view raw);

// Undoes the byte escape on text the XML parser has already unescaped. A U+E000 that is not
// followed by two upper-case hex digits is kept as it is.
std::string DecodePrefText(std::string_view parsed);

}  // namespace gs
