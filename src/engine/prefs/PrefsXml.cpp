/*
 * Converts the store's map to its XML text and back. Writing sorts pointers to the entries by key
 * and appends each one to a single string. Reading rejects NUL bytes, parses with pugixml, checks
 * the root and then collects the entries into a new map, so a failure throws PrefsXmlError and
 * yields no partial result. Keys and string values pass through the PrefsText functions in both
 * directions.
 */
#include "engine/prefs/PrefsXml.h"

#include <algorithm>
#include <pugixml.hpp>
#include <vector>

#include "engine/prefs/PrefsText.h"
#include "engine/util/NumberFormat.h"

namespace gs {

namespace {

constexpr std::string_view kDeclaration =
    "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>";

// Room for the markup around one entry, so the text is allocated once.
constexpr size_t kMarkupPerEntry = 40;

// The last branch counts on PrefValue having just three alternatives; a fourth would make std::get
// throw.
void AppendEntry(std::string& xml, const std::string& key, const PrefValue& value) {
    // Leaves the start tag open after the name, because numbers go on with an attribute and
    // strings with the closing bracket.
    const auto openEntry = [&](std::string_view kind) {
        xml += '<';
        xml += kind;
        xml += " name=\"";
        AppendPrefXmlText(xml, key);
        xml += '"';
    };
    // The text goes in unescaped, so it must be a number's text with nothing in it that XML
    // reserves.
    const auto appendValueAttribute = [&](const std::string& text) {
        xml += " value=\"";
        xml += text;
        xml += "\" />";
    };
    if (const int* number = std::get_if<int>(&value)) {
        openEntry("int");
        appendValueAttribute(std::to_string(*number));
    } else if (const float* real = std::get_if<float>(&value)) {
        openEntry("float");
        appendValueAttribute(FloatToString(*real));
    } else {
        openEntry("string");
        xml += '>';
        AppendPrefXmlText(xml, std::get<std::string>(value));
        xml += "</string>";
    }
}

// An int entry has 24 characters of markup and at most 11 for the number, which fits in the 40
// allowed. Escapes are not counted, so a text with many of them may still make the string grow.
size_t EstimatedSize(const PrefMap& values) {
    size_t size = kDeclaration.size() + 16;
    for (const auto& [key, value] : values) {
        size += kMarkupPerEntry + key.size();
        if (const auto* text = std::get_if<std::string>(&value)) size += text->size();
    }
    return size;
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The `value` attribute of an int or float entry, read by `parse`.
template <typename Number, typename Parse>
Number ReadNumberEntry(pugi::xml_node entry, const std::string& key, Parse parse) {
    // Gives messages such as: int "score" has no value.
    const std::string entryName = std::string(entry.name()) + " " + Quoted(key);
    const pugi::xml_attribute attribute = entry.attribute("value");
    if (!attribute) throw PrefsXmlError(entry.offset_debug(), entryName + " has no value");
    const std::optional<Number> number = parse(attribute.value());
    // A single bad number fails the whole document; the entry is not skipped or set to zero.
    if (!number) {
        throw PrefsXmlError(entry.offset_debug(), entryName + " has value " +
                                                      Quoted(attribute.value()) + ", not a valid " +
                                                      entry.name());
    }
    return *number;
}

// The element's text, CDATA sections included.
std::string ReadStringEntry(pugi::xml_node entry, const std::string& key) {
    // The text can be split over several nodes, for example by a CDATA section. The parts are
    // joined before decoding, so a byte escape that straddles two of them is still recognised.
    std::string parsed;
    for (pugi::xml_node part : entry.children()) {
        if (part.type() == pugi::node_element) {
            throw PrefsXmlError(part.offset_debug(), "string " + Quoted(key) + " holds an element");
        }
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) {
            parsed += part.value();
        }
    }
    return DecodePrefText(parsed);
}

void ReadEntry(pugi::xml_node entry, PrefMap& values) {
    const std::string_view kind = entry.name();
    // Checked first, so the last branch below can take whatever is left as a string.
    if (kind != "int" && kind != "float" && kind != "string") {
        throw PrefsXmlError(entry.offset_debug(), "unknown element <" + std::string(kind) + ">");
    }
    const pugi::xml_attribute name = entry.attribute("name");
    if (!name) {
        throw PrefsXmlError(entry.offset_debug(), "<" + std::string(kind) + "> without a name");
    }
    // Only a missing attribute is refused above; an empty name is a valid, empty key.
    std::string key = DecodePrefText(name.value());
    PrefValue value;
    if (kind == "int") {
        value = ReadNumberEntry<int>(entry, key, ParseInt);
    } else if (kind == "float") {
        value = ReadNumberEntry<float>(entry, key, ParseFloat);
    } else {
        value = ReadStringEntry(entry, key);
    }
    // A repeated key takes the later entry's type along with its value, so an int can be replaced
    // by a string.
    values.insert_or_assign(std::move(key), std::move(value));
}

pugi::xml_node OnlyRootElement(const pugi::xml_document& document) {
    const pugi::xml_node root = document.document_element();
    // document_element gives the first element, so looking at the siblings after it is enough to
    // find a second one.
    for (pugi::xml_node node = root.next_sibling(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) {
            throw PrefsXmlError(node.offset_debug(),
                                "a second root element <" + std::string(node.name()) + ">");
        }
    }
    if (std::string_view(root.name()) != "map") {
        throw PrefsXmlError(root.offset_debug(),
                            "root element <" + std::string(root.name()) + ">, expected <map>");
    }
    return root;
}

}  // namespace

PrefsXmlError::PrefsXmlError(ptrdiff_t offset, const std::string& what)
    : std::runtime_error("preference XML at offset " + std::to_string(offset) + ": " + what),
      offset_(offset) {}

std::string WritePrefsXml(const PrefMap& values) {
    // Sorting pointers avoids copying keys and values; they stay valid because the map does not
    // change here. The comparison is by unsigned byte, so "Z" comes before "a" and non-ASCII text
    // comes last.
    std::vector<const PrefMap::value_type*> entries;
    entries.reserve(values.size());
    for (const auto& entry : values) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });

    std::string xml;
    xml.reserve(EstimatedSize(values));
    xml += kDeclaration;
    xml += "<map>";
    for (const auto* entry : entries) AppendEntry(xml, entry->first, entry->second);
    xml += "</map>";
    return xml;
}

PrefMap ReadPrefsXml(std::string_view xml) {
    // The parser stops at a NUL byte, which would quietly accept a cut document.
    if (const size_t nul = xml.find('\0'); nul != std::string_view::npos) {
        throw PrefsXmlError(static_cast<ptrdiff_t>(nul), "NUL byte");
    }
    pugi::xml_document document;
    // Keep a string that holds only blanks: by default the parser drops such text.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    // The encoding is fixed, so the parser does not guess it from the first bytes and reported
    // offsets count bytes of the given text.
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
    if (!parsed) throw PrefsXmlError(parsed.offset, parsed.description());

    PrefMap values;
    // Blanks between entries are dropped by the parser, but those in a map holding nothing else
    // are kept by the option above, which is why blank text is let through here.
    for (pugi::xml_node node : OnlyRootElement(document).children()) {
        if (node.type() == pugi::node_element) {
            ReadEntry(node, values);
        } else if ((node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) &&
                   !IsBlank(node.value())) {
            throw PrefsXmlError(node.offset_debug(), "text outside an entry");
        }
    }
    // Keys and values are copies, so the map outlives the parsed document.
    return values;
}

}  // namespace gs
