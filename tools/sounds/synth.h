#pragma once
// The sound kit: tones (additive and FM voices with envelopes and glides), band-passed noise for paper, and the
// finishing pass that levels every effect to one loudness without clicks or clipping.

#include <cstdint>
#include <random>
#include <vector>

namespace Tavirone::Tools {

inline constexpr int SampleRate = 44100;

using Buffer = std::vector<double>;

enum class Timbre {
    Sine,
    Soft,     // sine with a little warmth from the second and third harmonics
    Chime,    // sine with an inharmonic partial that fades faster
    Marimba,  // a struck bar: the fourth partial rings out quickly
    Bell,     // FM with a falling index
    Brass,    // harmonics that brighten as the note swells
    Square,   // band-limited, for buzzers and blips
};

struct Note {
    double at = 0;        // seconds from the start of the effect
    double length = 0.2;  // seconds until the note is faded out
    double hz = 440;
    double toHz = 0;  // glide target reached at the end of `length`; 0 for none
    double gain = 1;
    Timbre timbre = Timbre::Sine;
    double attack = 0.004;  // seconds of linear rise
    double decay = 0;       // time constant of the exponential fall in seconds; 0 holds the level
    double vibrato = 0;     // depth as a share of the frequency, at 5.5 Hz
};

struct Rustle {
    double at = 0;
    double length = 0.1;
    double lowHz = 1000;  // the band passed, swept linearly to the `to` values over the length
    double highHz = 5000;
    double toLowHz = 0;
    double toHighHz = 0;
    double gain = 1;
    double attack = 0.003;
    double decay = 0;
    double grain = 0;  // 0 … 1: how much the level flutters, the crackle of paper
};

class Synth {
  public:
    explicit Synth(double seconds, uint32_t seed = 1);

    void Play(const Note& note);
    void Play(const Rustle& rustle);
    const Buffer& Samples() const { return _samples; }

  private:
    double Noise();
    Buffer _samples;
    std::mt19937 _rng;
};

struct Levels {
    double peakDb = -120;      // highest sample, dBFS
    double rmsDb = -120;       // over the whole effect
    double loudnessDb = -120;  // loudest 50 ms window after a gentle low cut: what the ear compares
};

Levels Measure(const Buffer& samples);

// Fades the ends, brings the loudness to `loudnessDb` and keeps the peak at or under `ceilingDb`.
Buffer Finish(Buffer samples, double loudnessDb, double ceilingDb);

}  // namespace Tavirone::Tools
