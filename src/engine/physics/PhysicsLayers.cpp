/*
 * Turns the JSON layer table into 32 name slots and 32 bit masks, then answers lookups from them.
 * Parsing fills the names first, because the meet pairs are given by name and looked up in the
 * table being built. Mistakes in the content end in a ContentError that carries the file and, past
 * the JSON syntax, the path of the bad entry.
 */
#include "engine/physics/PhysicsLayers.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/resources/ContentError.h"
#include "engine/util/ContentPaths.h"

namespace gs {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kResource = "physics";

Json ParseJson(std::string_view text, const std::string& file) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw ContentError(file, "", error.what());
    }
}

int LayerNumber(const PhysicsLayers& layers, const Json& name, const std::string& file,
                const std::string& where) {
    if (!name.is_string()) throw ContentError(file, where, "expected a layer name");
    const int index = layers.IndexOf(name.get<std::string>());
    if (index < 0)
        throw ContentError(file, where, "unknown layer \"" + name.get<std::string>() + "\"");
    return index;
}

}  // namespace

const PhysicsLayers& PhysicsLayers::Game() {
    // Set on the first call; if reading or parsing throws, it stays unset and the next call tries
    // again.
    static const PhysicsLayers layers = [] {
        const std::string file = std::string(kResource) + ".json";
        auto text = ContentPaths::ReadText(kResource);
        if (!text) throw ContentError(file, "", "layer file not found");
        return Parse(*text, file);
    }();
    return layers;
}

PhysicsLayers PhysicsLayers::Parse(std::string_view json, const std::string& file) {
    const Json root = ParseJson(json, file);
    if (!root.is_object() || !root.contains("layers") || !root["layers"].is_object()) {
        throw ContentError(file, "/layers", "expected an object of layer names and numbers");
    }
    PhysicsLayers layers;
    for (const auto& [name, number] : root["layers"].items()) {
        const std::string where = "/layers/" + name;
        if (!number.is_number_integer() || number.get<int>() < 0 ||
            number.get<int>() >= kLayerCount) {
            throw ContentError(file, where, "expected a layer number 0..31");
        }
        std::string& slot = layers.names_[number.get<size_t>()];
        // An empty string marks a free number, so a second name for the same number is caught
        // here.
        if (!slot.empty())
            throw ContentError(file, where, "layer number already named \"" + slot + "\"");
        slot = name;
    }
    // value() returns a copy, which the const reference keeps alive for the loop. Without a "meet"
    // entry the masks stay zero.
    const Json& meet = root.value("meet", Json::array());
    if (!meet.is_array()) throw ContentError(file, "/meet", "expected a list of layer pairs");
    for (size_t i = 0; i < meet.size(); ++i) {
        const std::string where = "/meet/" + std::to_string(i);
        if (!meet[i].is_array() || meet[i].size() != 2) {
            throw ContentError(file, where, "expected a pair of layer names");
        }
        const int a = LayerNumber(layers, meet[i][0], file, where + "/0");
        const int b = LayerNumber(layers, meet[i][1], file, where + "/1");
        // Both directions are set to keep the matrix symmetric: with Player 8 and Monster 9,
        // meet_[8] gains bit 9 (512) and meet_[9] gains bit 8 (256). A pair naming one layer twice
        // makes it meet itself.
        layers.meet_[static_cast<size_t>(a)] |= 1u << b;
        layers.meet_[static_cast<size_t>(b)] |= 1u << a;
    }
    return layers;
}

int PhysicsLayers::IndexOf(std::string_view name) const {
    // Unnamed numbers hold empty strings, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (names_[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

uint32_t PhysicsLayers::MaskOf(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        const int index = IndexOf(name);
        if (index < 0)
            throw std::invalid_argument("unknown physics layer \"" + std::string(name) + "\"");
        mask |= 1u << index;
    }
    return mask;
}

}  // namespace gs
