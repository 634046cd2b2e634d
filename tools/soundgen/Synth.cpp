/*
 * Renders a recipe by adding its layers into one buffer of doubles and scaling the result once at
 * the end. For each sample AddLayer works out the gliding frequency, takes a value from the
 * oscillator or the noise generator, filters it if asked, then applies level and envelope. Phases,
 * filter state and noise state carry over from sample to sample, so a layer has to be computed in
 * order from its beginning. Layers share nothing but the mix, and the summed level may pass 1
 * until Render scales it.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gs::soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kReleaseSeconds = 0.003;  // every layer ends with this ramp, so none clicks
constexpr int kMostHarmonics = 15;

// A value gliding exponentially from `from` to `to` (0 = no glide) as `progress` goes 0 to 1.
double Glide(double from, double to, double progress) {
    if (to <= 0.0 || from <= 0.0) return from;
    // Equal steps of progress multiply by equal factors: from 1800 to 450 the halfway value is
    // 900.
    return from * std::pow(to / from, progress);
}

// Time counts from the layer's own start. With an attack of 0 the first branch is never taken, so
// nothing is divided by zero. The release multiplies whatever level is reached: 0.0015 s before
// the end it halves it.
double Envelope(const Layer& layer, double t) {
    double level = 1.0;
    if (t < layer.attack) {
        level = t / layer.attack;
    } else if (layer.decay > 0.0) {
        level = std::exp(-(t - layer.attack) / layer.decay);
    }
    const double left = layer.length - t;
    if (left < kReleaseSeconds) level *= std::max(0.0, left / kReleaseSeconds);
    return level;
}

// Square and triangle as sums of their odd harmonics below the Nyquist frequency.
double Harmonics(Wave wave, double phase, double freq, double nyquist) {
    double sum = 0.0;
    // Stops at the first harmonic that would alias: at 5000 Hz and a Nyquist frequency of 22050
    // only n = 1 and 3 sound, as 5 would be 25000 Hz.
    for (int n = 1; n <= kMostHarmonics && n * freq < nyquist; n += 2) {
        if (wave == Wave::Square) {
            sum += std::sin(n * phase) / n;
        } else {
            // The signs alternate, plus for 1, minus for 3, plus for 5; the triangle shape depends
            // on it.
            const double sign = ((n - 1) / 2) % 2 == 0 ? 1.0 : -1.0;
            sum += sign * std::sin(n * phase) / (n * n);
        }
    }
    return sum;
}

// Deterministic white noise (xorshift32), so the same recipe always gives the same file.
class Noise {
  public:
    // Xorshift never leaves a state of 0, so that seed is replaced by 1.
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483647.5 - 1.0;
    }

  private:
    std::uint32_t state_;
};

void AddLayer(const Layer& layer, int sampleRate, std::vector<double>& mix) {
    const double nyquist = sampleRate / 2.0;
    const auto first = static_cast<std::size_t>(std::lround(layer.start * sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(layer.length * sampleRate));
    Noise noise(layer.seed);
    double phase = 0.0;
    double modPhase = 0.0;
    double filtered = 0.0;
    // Start and length are rounded separately and can overshoot the buffer: at half a sample each
    // they round to 1 + 1, while the buffer holds 1. The second test stops the write there.
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double progress = t / layer.length;
        const double freq = Glide(layer.freq, layer.freqEnd, progress);
        const double bent = phase + layer.fmIndex * std::sin(modPhase);
        double sample = 0.0;
        switch (layer.wave) {
            case Wave::Sine:
                sample = std::sin(bent);
                break;
            case Wave::Square:
            case Wave::Triangle:
                sample = Harmonics(layer.wave, bent, freq, nyquist);
                break;
            case Wave::Noise:
                sample = noise.Next();
                break;
        }
        if (layer.lowpass > 0.0) {
            const double cutoff = Glide(layer.lowpass, layer.lowpassEnd, progress);
            // The blend factor follows from the cut-off, which may glide, so it is worked out anew
            // for each sample.
            filtered += (1.0 - std::exp(-kTwoPi * cutoff / sampleRate)) * (sample - filtered);
            sample = filtered;
        }
        mix[first + i] += sample * layer.level * Envelope(layer, t);
        // Phase is accumulated rather than computed as frequency times time, so a glide bends the
        // pitch without jumps. Wrapping at a full turn is inaudible because the harmonics are
        // whole multiples.
        phase = std::fmod(phase + kTwoPi * freq / sampleRate, kTwoPi);
        modPhase = std::fmod(modPhase + kTwoPi * freq * layer.fmRatio / sampleRate, kTwoPi);
    }
}

}  // namespace

std::vector<float> Render(const SoundRecipe& recipe, int sampleRate) {
    std::vector<double> mix(static_cast<std::size_t>(std::ceil(recipe.Length() * sampleRate)), 0.0);
    for (const Layer& layer : recipe.layers) AddLayer(layer, sampleRate, mix);
    double loudest = 0.0;
    for (double sample : mix) loudest = std::max(loudest, std::abs(sample));
    // A silent mix gets scale 0 instead of a division by zero. A loudest sample of 2.0 with a peak
    // of 0.5 gives 0.25.
    const double scale = loudest > 0.0 ? recipe.peak / loudest : 0.0;
    std::vector<float> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [scale](double sample) { return static_cast<float>(sample * scale); });
    return samples;
}

}  // namespace gs::soundgen
