/*
 * Turns a JSON recipe file into a RecipeBook, checking values as they are read. LoadRecipes
 * settles the sample rate first, because half of it caps the frequencies in the layers, then hands
 * each entry to ReadSound, which hands each layer to ReadLayer. A Place travels down with them and
 * gains the sound's name and the layer's number on the way, so a failure deep inside can still say
 * where it happened. The first fault throws and no partial book is returned. Fields the code does
 * not ask for are ignored.
 */
#include "SoundRecipe.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace gs::soundgen {
namespace {

using nlohmann::json;

// Where a value sits, for messages: "sounds.json: sound \"ui_click\" layer 2".
struct Place {
    std::string text;

    // Being noreturn lets WaveNamed end on a call to this without a return value of its own.
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(text + ": " + what);
    }
};

// Returns the fallback without checking it against the range, which ReadLayer relies on for its -1
// mark. Both bounds are allowed values. A field set to null counts as present and fails as not a
// number.
double Number(const json& object, const char* field, double fallback, double low, double high,
              const Place& place) {
    if (!object.contains(field)) return fallback;
    const json& value = object.at(field);
    if (!value.is_number()) place.Fail(std::string("\"") + field + "\" must be a number");
    const double number = value.get<double>();
    if (number < low || number > high) {
        place.Fail(std::string("\"") + field + "\" = " + value.dump() + " is outside " +
                   json(low).dump() + " to " + json(high).dump());
    }
    return number;
}

// Unlike Number this has no fallback, so the field is required; an empty text passes here.
std::string Text(const json& object, const char* field, const Place& place) {
    if (!object.contains(field) || !object.at(field).is_string()) {
        place.Fail(std::string("\"") + field + "\" must be a text");
    }
    return object.at(field).get<std::string>();
}

Wave WaveNamed(const std::string& name, const Place& place) {
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "noise") return Wave::Noise;
    place.Fail("\"wave\" = \"" + name + "\" is not sine, square, triangle or noise");
}

Layer ReadLayer(const json& object, double nyquist, const Place& place) {
    if (!object.is_object()) place.Fail("a layer must be an object");
    Layer layer;
    layer.wave = WaveNamed(Text(object, "wave", place), place);
    layer.start = Number(object, "start", 0.0, 0.0, 5.0, place);
    layer.length = Number(object, "length", layer.length, 0.001, 5.0, place);
    const bool tone = layer.wave != Wave::Noise;
    // A tone without a frequency gets -1, which the next line reports as missing, while a written
    // value below 20 already fails inside Number. Noise may leave the field out and gets 0.
    layer.freq = Number(object, "freq", tone ? -1.0 : 0.0, tone ? 20.0 : 0.0, nyquist, place);
    if (layer.freq < 0) place.Fail("a tone needs \"freq\"");
    layer.freqEnd = Number(object, "freq_end", 0.0, 0.0, nyquist, place);
    layer.fmRatio = Number(object, "fm_ratio", 0.0, 0.0, 16.0, place);
    layer.fmIndex = Number(object, "fm_index", 0.0, 0.0, 20.0, place);
    // The upper limit is the layer's own length, so the length has to be read before this.
    layer.attack = Number(object, "attack", layer.attack, 0.0, layer.length, place);
    layer.decay = Number(object, "decay", 0.0, 0.0, 10.0, place);
    layer.level = Number(object, "level", 1.0, 0.0, 4.0, place);
    layer.lowpass = Number(object, "lowpass", 0.0, 0.0, nyquist, place);
    layer.lowpassEnd = Number(object, "lowpass_end", 0.0, 0.0, nyquist, place);
    // The upper bound is the largest 32-bit unsigned value, which a double holds exactly, so the
    // cast cannot overflow; a fraction is cut off.
    layer.seed = static_cast<std::uint32_t>(Number(object, "seed", 1.0, 1.0, 4294967295.0, place));
    return layer;
}

SoundRecipe ReadSound(const json& object, double nyquist, const Place& file) {
    if (!object.is_object()) file.Fail("every entry of \"sounds\" must be an object");
    SoundRecipe sound;
    sound.name = Text(object, "name", file);
    // Until the name is known, errors can only point at the file; from here on they carry the
    // sound's name too.
    const Place place{file.text + ": sound \"" + sound.name + "\""};
    // The name becomes part of an output path in main, so slashes, dots and spaces are refused,
    // and so is an empty name.
    const bool plainName =
        !sound.name.empty() && std::all_of(sound.name.begin(), sound.name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_';
        });
    if (!plainName) place.Fail("a name is letters, digits and '_' only");
    sound.use = Text(object, "use", place);
    sound.peak = Number(object, "peak", sound.peak, 0.05, 0.95, place);
    if (!object.contains("layers") || !object.at("layers").is_array() ||
        object.at("layers").empty()) {
        place.Fail("\"layers\" must be a list of at least one layer");
    }
    // Counts from 1 for people reading the message: the second entry is "layer 2".
    int index = 1;
    for (const json& layer : object.at("layers")) {
        sound.layers.push_back(
            ReadLayer(layer, nyquist, {place.text + " layer " + std::to_string(index++)}));
    }
    return sound;
}

}  // namespace

// The latest end among the layers, not the sum of their lengths: one from 0 to 0.2 s and one from
// 0.1 to 0.4 s give 0.4. Without layers it is 0.
double SoundRecipe::Length() const {
    double end = 0.0;
    for (const Layer& layer : layers) end = std::max(end, layer.start + layer.length);
    return end;
}

RecipeBook LoadRecipes(const std::string& file) {
    const Place place{file};
    std::ifstream in(file);
    if (!in) place.Fail("cannot be opened");
    json document;
    try {
        document = json::parse(in);
    } catch (const json::parse_error& error) {
        place.Fail(std::string("not valid JSON: ") + error.what());
    }
    if (!document.is_object()) place.Fail("must hold one object");
    RecipeBook book;
    book.sampleRate =
        static_cast<int>(Number(document, "sample_rate", book.sampleRate, 8000, 96000, place));
    if (!document.contains("sounds") || !document.at("sounds").is_array())
        place.Fail("\"sounds\" must be a list");
    // The highest frequency the sample rate can carry, 22050 Hz at 44100; ReadLayer uses it as the
    // upper limit for pitches and cut-offs.
    const double nyquist = book.sampleRate / 2.0;
    for (const json& sound : document.at("sounds")) {
        book.sounds.push_back(ReadSound(sound, nyquist, place));
        const auto& name = book.sounds.back().name;
        // The sound just added is counted as well, so 1 means unique and 2 a repeat. The name is a
        // reference into the vector and must not be used after the next push_back.
        const auto same =
            std::count_if(book.sounds.begin(), book.sounds.end(),
                          [&name](const SoundRecipe& other) { return other.name == name; });
        if (same > 1) place.Fail("sound \"" + name + "\" is named twice");
    }
    return book;
}

}  // namespace gs::soundgen
