/*
 * Mixes tones and filtered noise into one buffer of samples, then measures and levels the result.
 * Both Play overloads add to what is already in the buffer, shape the sound with the same Envelope
 * and stop at the buffer's end. Noise bursts share one generator, so the order in which they are
 * played affects their exact samples. Finish comes last: it fades the edges, calls Measure and
 * applies a single gain.
 */
#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tavirone::Tools {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
// Every note ends with this fade, so no note stops on a step.
constexpr double ReleaseSeconds = 0.012;

// A linear rise over `attack`, then an exponential fall with time constant `decay`. A `decay` of 0
// or less means the level holds.
double Envelope(double t, double length, double attack, double decay) {
    if (t < 0 || t >= length) return 0;
    double e = attack > 0 ? std::min(1.0, t / attack) : 1;
    if (decay > 0 && t > attack) e *= std::exp(-(t - attack) / decay);
    const double left = length - t;
    // A half cosine from 1 to 0: with 6 ms left the factor is 0.5.
    if (left < ReleaseSeconds) e *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / ReleaseSeconds);
    return e;
}

double Db(double v) {
    // The floor of -120 stands for silence and avoids the logarithm of zero. Finish relies on it.
    return v > 0 ? 20 * std::log10(v) : -120;
}

// One-pole low-pass coefficient for a cut-off in Hz.
double OnePole(double hz) {
    // Clamping keeps the cut-off above zero and below half the sample rate, where a swept band
    // could otherwise stray.
    return 1 - std::exp(-TwoPi * std::clamp(hz, 10.0, SampleRate * 0.45) / SampleRate);
}

}  // namespace

Synth::Synth(double seconds, uint32_t seed)
    : _samples(static_cast<size_t>(std::ceil(seconds * SampleRate)), 0.0), _rng(seed) {}

double Synth::Noise() {
    // The shift assumes 32-bit draws: 24 bits remain, and dividing by 2^23 and subtracting 1 maps
    // them to -1 up to just under 1.
    return (_rng() >> 8) / 8388608.0 - 1;
}

void Synth::Play(const Note& n) {
    const size_t start = static_cast<size_t>(n.at * SampleRate);
    const size_t count = static_cast<size_t>(n.length * SampleRate);
    double phase = 0;
    for (size_t i = 0; i < count && start + i < _samples.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double env = Envelope(t, n.length, n.attack, n.decay);
        // The glide is exponential, so it moves evenly in pitch: halfway from 500 to 1000 Hz it
        // stands at about 707 Hz. `hz` must be above zero for the ratio to work.
        double hz = n.toHz > 0 ? n.hz * std::pow(n.toHz / n.hz, t / n.length) : n.hz;
        if (n.vibrato > 0) hz *= 1 + n.vibrato * std::sin(TwoPi * 5.5 * t);
        // The phase is accumulated step by step. Computing it as frequency times time would make
        // it jump whenever a glide or vibrato changes the frequency.
        phase += TwoPi * hz / SampleRate;
        double v = 0;
        switch (n.timbre) {
            case Timbre::Sine:
                v = std::sin(phase);
                break;
            case Timbre::Soft:
                v = std::sin(phase) + 0.2 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
                break;
            case Timbre::Chime:
                v = std::sin(phase) + 0.35 * std::exp(-t / 0.08) * std::sin(2.76 * phase);
                break;
            case Timbre::Marimba:
                v = std::sin(phase) + 0.3 * std::exp(-t / 0.025) * std::sin(4 * phase) +
                    0.1 * std::exp(-t / 0.01) * std::sin(9.9 * phase);
                break;
            case Timbre::Bell: {
                // High bells get a smaller index so their side bands stay well under the Nyquist limit.
                const double index = 2.2 * std::exp(-t / 0.25) * std::min(1.0, 1200 / hz);
                v = std::sin(phase + index * std::sin(3.5 * phase));
                break;
            }
            case Timbre::Brass: {
                // The upper harmonics grow with the level, as a player's lips open up the tone.
                const double bright = 0.35 + 0.65 * env;
                for (int h = 1; h <= 7; ++h)
                    v += std::pow(bright, h - 1) / h * std::sin(h * phase);
                v *= 0.7;
                break;
            }
            case Timbre::Square:
                for (int h = 1; h <= 7; h += 2)
                    v += std::sin(h * phase) / h;
                v *= 0.9;
                break;
        }
        _samples[start + i] += n.gain * env * v;
    }
}

void Synth::Play(const Rustle& r) {
    const size_t start = static_cast<size_t>(r.at * SampleRate);
    const size_t count = static_cast<size_t>(r.length * SampleRate);
    const double toLow = r.toLowHz > 0 ? r.toLowHz : r.lowHz;
    const double toHigh = r.toHighHz > 0 ? r.toHighHz : r.highHz;
    // Two low-passes at the top of the band, minus two at the bottom: a soft band-pass that can sweep.
    double lo1 = 0, lo2 = 0, hi1 = 0, hi2 = 0, flutter = 1, flutterTarget = 1;
    for (size_t i = 0; i < count && start + i < _samples.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double k = t / r.length;
        const double aHigh = OnePole(r.highHz + (toHigh - r.highHz) * k);
        const double aLow = OnePole(r.lowHz + (toLow - r.lowHz) * k);
        const double x = Noise();
        hi1 += aHigh * (x - hi1);
        hi2 += aHigh * (hi1 - hi2);
        lo1 += aLow * (hi2 - lo1);
        lo2 += aLow * (lo1 - lo2);
        // Every 90 samples a new target is drawn between 1 - `grain` and 1, and the next line
        // eases towards it, so the level flutters without steps.
        if (i % 90 == 0) flutterTarget = 1 - r.grain * (0.5 + 0.5 * Noise());
        flutter += 0.02 * (flutterTarget - flutter);
        _samples[start + i] += r.gain * 3 * (hi2 - lo2) * flutter * Envelope(t, r.length, r.attack, r.decay);
    }
}

Levels Measure(const Buffer& s) {
    Levels l;
    if (s.empty()) return l;
    double peak = 0, sum = 0;
    for (double v : s) {
        peak = std::max(peak, std::abs(v));
        sum += v * v;
    }
    l.peakDb = Db(peak);
    l.rmsDb = Db(std::sqrt(sum / s.size()));
    // A first-order low cut at 150 Hz: low thumps carry less loudness than their energy says.
    Buffer weighted(s.size());
    const double a = OnePole(150);
    double low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        low += a * (s[i] - low);
        weighted[i] = s[i] - low;
    }
    // Loudness is that of the loudest 50 ms, so silence or a long tail does not lower it. A
    // shorter buffer is measured as a whole.
    const size_t window = std::min<size_t>(s.size(), SampleRate / 20);
    double acc = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        acc += weighted[i] * weighted[i];
        if (i >= window) acc -= weighted[i - window] * weighted[i - window];
        if (i + 1 >= window) best = std::max(best, acc);
    }
    // Repeated adding and subtracting can leave a tiny negative sum, which the square root must
    // not see.
    l.loudnessDb = Db(std::sqrt(std::max(best, 0.0) / window));
    return l;
}

Buffer Finish(Buffer s, double loudnessDb, double ceilingDb) {
    // Limiting each fade to a quarter of the buffer keeps the two from overlapping in very short
    // sounds.
    const size_t fadeIn = std::min(s.size() / 4, static_cast<size_t>(0.002 * SampleRate));
    const size_t fadeOut = std::min(s.size() / 4, static_cast<size_t>(0.015 * SampleRate));
    for (size_t i = 0; i < fadeIn; ++i)
        s[i] *= static_cast<double>(i) / fadeIn;
    for (size_t i = 0; i < fadeOut; ++i)
        s[s.size() - 1 - i] *= static_cast<double>(i) / fadeOut;
    const Levels now = Measure(s);
    // Silence reads -120 and is returned unscaled, since reaching the target would take an
    // enormous gain.
    if (now.loudnessDb <= -119) return s;
    double gain = std::pow(10, (loudnessDb - now.loudnessDb) / 20);
    // The smaller gain wins. At -30 dB loudness and a -10 dB peak, a -20 target asks for +10 dB
    // but a -3 ceiling allows +7, so the sound ends at -23.
    gain = std::min(gain, std::pow(10, (ceilingDb - now.peakDb) / 20));
    for (double& v : s)
        v *= gain;
    return s;
}

}  // namespace Tavirone::Tools
