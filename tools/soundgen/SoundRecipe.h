#pragma once
// The recipes of the game's synthesised sounds, as written in content/Sound/sounds.json:
//   { "sample_rate": 44100,
//     "sounds": [ { "name": "ui_click", "use": "...", "peak": 0.5,
//                   "layers": [ { "wave": "sine", "start": 0, "length": 0.03, "freq": 1800, ... } ]
//                   } ] }
// A sound is the sum of its layers, scaled so its loudest sample is `peak`.
#include <cstdint>
#include <string>
#include <vector>

namespace gs::soundgen {

enum class Wave { Sine, Square, Triangle, Noise };

struct Layer {
    Wave wave = Wave::Sine;
    double start = 0.0;     // seconds after the sound starts
    double length = 0.1;    // seconds
    double freq = 440.0;    // Hz at the start (tones only)
    double freqEnd = 0.0;   // Hz at the end, gliding exponentially; 0 = no glide
    double fmRatio = 0.0;   // sine modulator at freq x ratio (0 = none)
    double fmIndex = 0.0;   // its depth in radians of phase
    double attack = 0.002;  // seconds of linear rise
    double decay = 0.0;     // time constant of the exponential fall after the attack; 0 = hold
    double level = 1.0;
    double lowpass = 0.0;     // one-pole low-pass cut-off in Hz at the start; 0 = none
    double lowpassEnd = 0.0;  // cut-off at the end; 0 = as at the start
    std::uint32_t seed = 1;   // noise only
};

struct SoundRecipe {
    std::string name;  // file name without ".wav"; the game plays it as "Sound/<name>"
    std::string use;   // what the game plays it for
    double peak = 0.5;
    std::vector<Layer> layers;

    double Length() const;
};

struct RecipeBook {
    int sampleRate = 44100;
    std::vector<SoundRecipe> sounds;
};

// Reads and checks a recipe file; throws std::runtime_error naming the file, the sound, the
// layer and the field at fault.
RecipeBook LoadRecipes(const std::string& file);

}  // namespace gs::soundgen
