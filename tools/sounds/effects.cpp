/*
 * Holds a table of named recipes and turns each one into a levelled sound and a WAV file. A recipe
 * only schedules notes and noise bursts on a Synth, in seconds from the start of the effect.
 * Nothing sounds until Render runs the recipe on a new Synth of the stated length and passes the
 * mix through Finish. WriteAllSounds walks the table in order, writes one file per entry and can
 * print the measured levels. Gains within a recipe matter only relative to each other, because
 * Finish rescales the whole mix.
 */
#include "tools/sounds/effects.h"

#include <cmath>
#include <cstdio>

#include "tools/sounds/wav.h"

namespace Tavirone::Tools {

namespace {

// The frequency of a MIDI note number: 69 is A4 at 440 Hz.
double Hz(int midi) {
    // Twelve semitones double the frequency, so 81 gives 440 * 2^(12/12) = 880 Hz. The division by
    // 12.0 keeps the exponent fractional for the notes in between.
    return 440 * std::pow(2.0, (midi - 69) / 12.0);
}

// A run of notes, `step` seconds apart, each ringing for `ring` seconds.
void Run(Synth& s, std::initializer_list<int> midi, double at, double step, double ring, Timbre timbre, double decay,
         double gain = 1) {
    // The last note ends at `at` + (count - 1) * `step` + `ring`, and the effect's length has to
    // cover that or the tail is cut. For button2 this is 0.075 + 0.3 = 0.375 s, inside its 0.38 s.
    // A `ring` longer than `step` lets neighbouring notes overlap.
    double t = at;
    for (int m : midi) {
        s.Play(Note{.at = t, .length = ring, .hz = Hz(m), .gain = gain, .timbre = timbre, .decay = decay});
        t += step;
    }
}

// All notes start together, so their levels add up. That is why `gain` has no default here and the
// callers pass 0.25 to 0.45 per note.
void Chord(Synth& s, std::initializer_list<int> midi, double at, double ring, Timbre timbre, double decay,
           double gain) {
    for (int m : midi) {
        s.Play(Note{
            .at = at, .length = ring, .hz = Hz(m), .gain = gain, .timbre = timbre, .attack = 0.01, .decay = decay});
    }
}

// One hand clap: a short bright burst.
void Clap(Synth& s, double at, double gain) {
    // With a decay of 12 ms the burst has fallen to about 2% by the end of its 50 ms, so claps can
    // lie close together without blurring. The noise comes from the Synth's running generator, so
    // successive claps differ.
    s.Play(
        Rustle{.at = at, .length = 0.05, .lowHz = 700, .highHz = 3500, .gain = gain, .attack = 0.001, .decay = 0.012});
}

// Each entry is a file name without its extension, a buffer length in seconds and a recipe.
// Anything a recipe plays past that length is dropped by Synth::Play, so a longer sound needs a
// larger length as well.
std::vector<Effect> MakeEffects() {
    using T = Timbre;
    return {
        {"button", 0.09,
         [](Synth& s) {
             s.Play(Note{.length = 0.07, .hz = 1850, .timbre = T::Sine, .attack = 0.001, .decay = 0.016});
             // The burst is as long as the release fade in Envelope, so it is already falling from
             // its first samples and reads as a click on top of the tone.
             s.Play(Rustle{.length = 0.012, .lowHz = 3000, .highHz = 9000, .gain = 0.4, .decay = 0.003});
         }},
        {"button2", 0.38,
         [](Synth& s) {
             Run(s, {88, 95}, 0, 0.075, 0.3, T::Chime, 0.11);
         }},
        {"button3", 0.1,
         [](Synth& s) {
             s.Play(Note{.length = 0.09, .hz = 1150, .timbre = T::Marimba, .attack = 0.001, .decay = 0.028});
             // At 8 ms this is shorter than the 12 ms release fade. The envelope therefore starts
             // partway down the fade and never exceeds 0.75.
             s.Play(Rustle{.length = 0.008, .lowHz = 2000, .highHz = 6000, .gain = 0.3, .decay = 0.002});
         }},
        {"button_cancel", 0.24,
         [](Synth& s) {
             Run(s, {81, 76}, 0, 0.07, 0.16, T::Soft, 0.05);
         }},
        {"card_move", 0.18,
         [](Synth& s) {
             // Both edges of the band move up during the burst, from 1200-5000 Hz to 2000-7500 Hz,
             // which makes the noise brighten as it goes.
             s.Play(Rustle{.length = 0.17,
                           .lowHz = 1200,
                           .highHz = 5000,
                           .toLowHz = 2000,
                           .toHighHz = 7500,
                           .attack = 0.03,
                           .decay = 0.06,
                           .grain = 0.5});
         }},
        {"card_kubaru", 0.1,
         [](Synth& s) {
             s.Play(
                 Rustle{.length = 0.07, .lowHz = 2000, .highHz = 8000, .attack = 0.003, .decay = 0.02, .grain = 0.3});
             // Starts while the first rustle is still sounding (0.045 s against its 0.07 s), so
             // the two join into one movement with a sharper end.
             s.Play(Rustle{.at = 0.045,
                           .length = 0.04,
                           .lowHz = 3000,
                           .highHz = 10000,
                           .gain = 0.6,
                           .attack = 0.001,
                           .decay = 0.008});
         }},
        {"card_send", 0.22,
         [](Synth& s) {
             s.Play(Rustle{.length = 0.12, .lowHz = 800, .highHz = 4000, .attack = 0.012, .decay = 0.05, .grain = 0.4});
             // A falling low thump under the paper noise. Measure discounts content this low, so
             // it adds less to the measured loudness than its energy suggests.
             s.Play(
                 Note{.at = 0.07, .length = 0.14, .hz = 160, .toHz = 90, .gain = 0.6, .attack = 0.002, .decay = 0.035});
         }},
        {"card_drag", 0.11,
         [](Synth& s) {
             s.Play(Rustle{.length = 0.1,
                           .lowHz = 1500,
                           .highHz = 5000,
                           .toLowHz = 3000,
                           .toHighHz = 8500,
                           .gain = 0.8,
                           .attack = 0.04,
                           .decay = 0.03,
                           .grain = 0.3});
         }},
        {"card_erace", 0.42,
         [](Synth& s) {
             // The band falls from 3000-9000 Hz to 500-2500 Hz while the level dies away, the
             // reverse of the rising sweep in card_move.
             s.Play(Rustle{.length = 0.4,
                           .lowHz = 3000,
                           .highHz = 9000,
                           .toLowHz = 500,
                           .toHighHz = 2500,
                           .attack = 0.08,
                           .decay = 0.13});
             s.Play(Note{.at = 0.05, .length = 0.3, .hz = Hz(96), .gain = 0.12, .timbre = T::Bell, .decay = 0.12});
         }},
        {"card_mekuru", 0.13,
         [](Synth& s) {
             s.Play(Rustle{.length = 0.1, .lowHz = 1000, .highHz = 4000, .gain = 0.35, .attack = 0.02, .decay = 0.03});
             // Two flicks of 35 ms start 55 ms apart, leaving a 20 ms gap. The quieter rustle
             // above lasts 100 ms and bridges it.
             for (double at : {0.0, 0.055}) {
                 s.Play(
                     Rustle{.at = at, .length = 0.035, .lowHz = 2500, .highHz = 9000, .attack = 0.001, .decay = 0.01});
             }
         }},
        {"undo", 0.26,
         [](Synth& s) {
             s.Play(Note{.length = 0.22, .hz = 720, .toHz = 420, .timbre = T::Soft, .attack = 0.01, .decay = 0.09});
             // The attack takes 100 of the 120 ms, so the noise swells almost to its end under the
             // falling note.
             s.Play(Rustle{.length = 0.12, .lowHz = 1500, .highHz = 5000, .gain = 0.25, .attack = 0.1});
         }},
        {"clear", 1.9,
         [](Synth& s) {
             Run(s, {84, 88, 91, 96}, 0, 0.12, 0.7, T::Bell, 0.3, 0.8);
             // Enters at 0.52 s, after the last run note has started at 0.36 s, and ends at 1.87
             // s, just inside the 1.9 s buffer.
             Chord(s, {72, 76, 79, 84}, 0.52, 1.35, T::Chime, 0.45, 0.35);
             Run(s, {103, 100, 108}, 0.6, 0.09, 0.5, T::Sine, 0.15, 0.15);
         }},
        {"totalwin", 2.6,
         [](Synth& s) {
             // A decay of 0 switches off the exponential fall in Envelope, so these notes hold
             // their level until the release. Each rings 20 ms into the next, which keeps the
             // phrase joined.
             Run(s, {67, 72, 76}, 0, 0.14, 0.16, T::Brass, 0, 0.7);
             s.Play(Note{.at = 0.42,
                         .length = 0.34,
                         .hz = Hz(79),
                         .gain = 0.7,
                         .timbre = T::Brass,
                         .attack = 0.02,
                         .decay = 0.6});
             s.Play(Note{.at = 0.8, .length = 0.13, .hz = Hz(76), .gain = 0.7, .timbre = T::Brass});
             // The vibrato is a fraction of the pitch: 0.004 swings this note of about 784 Hz by
             // roughly 3 Hz either way.
             s.Play(Note{.at = 0.94,
                         .length = 1.5,
                         .hz = Hz(79),
                         .gain = 0.75,
                         .timbre = T::Brass,
                         .attack = 0.03,
                         .decay = 0.9,
                         .vibrato = 0.004});
             Chord(s, {60, 64, 67}, 0.94, 1.55, T::Soft, 1.0, 0.3);
             Run(s, {84, 88, 91, 96}, 1.0, 0.08, 0.6, T::Bell, 0.2, 0.12);
         }},
        {"totallose", 2.1,
         [](Synth& s) {
             const int notes[] = {67, 66, 65};
             // Three notes falling by a semitone, each 0.3 s long and 0.34 s apart, so 40 ms of
             // silence separates them. The third ends at 0.98 s and the long note follows at 1.02
             // s, on the same beat.
             for (int i = 0; i < 3; ++i) {
                 s.Play(Note{.at = i * 0.34,
                             .length = 0.3,
                             .hz = Hz(notes[i]),
                             .gain = 0.7,
                             .timbre = T::Brass,
                             .attack = 0.03,
                             .decay = 0.4});
             }
             // Continues the descent and then slides one more semitone while it is held. Its
             // vibrato is three times as deep as that of the long note in totalwin.
             s.Play(Note{.at = 1.02,
                         .length = 1.05,
                         .hz = Hz(64),
                         .toHz = Hz(63),
                         .gain = 0.7,
                         .timbre = T::Brass,
                         .attack = 0.04,
                         .decay = 0.7,
                         .vibrato = 0.012});
             Chord(s, {52, 55}, 1.02, 1.05, T::Soft, 0.6, 0.25);
         }},
        {"cheer", 2.5,
         [](Synth& s) {
             // Applause that swells and thins out, with a few voices rising over it.
             uint32_t x = 12345;
             auto unit = [&] {
                 // A linear congruential generator that relies on uint32_t wrapping round. The
                 // shift drops the low bits, which repeat soonest, and dividing the remaining 24
                 // bits by 2^24 gives a value from 0 up to but not including 1. The fixed start
                 // value gives the same clap pattern on each render.
                 x = x * 1664525u + 1013904223u;
                 return (x >> 8) / 16777216.0;
             };
             // Chances for a clap come 12 to 32 ms apart, about a hundred in all. The irregular
             // step keeps them from merging into a buzz.
             for (double t = 0; t < 2.3; t += 0.012 + unit() * 0.02) {
                 // The chance of a clap rises from 0 to 1 over the first 0.25 s, stays at 1 until
                 // 1.4 s and falls to 0 at 2.3 s. At 1.85 s it is 1 - 0.45 / 0.9 = 0.5. It thins
                 // the claps out instead of making them quieter.
                 const double swell = std::min(1.0, t / 0.25) * (t < 1.4 ? 1 : std::max(0.0, 1 - (t - 1.4) / 0.9));
                 if (unit() < swell) Clap(s, t, 0.25 + 0.3 * unit());
             }
             s.Play(Rustle{
                 .length = 2.4, .lowHz = 400, .highHz = 2500, .gain = 0.25, .attack = 0.3, .decay = 0.8, .grain = 0.6});
             const int voices[] = {74, 79, 71, 76};
             for (int i = 0; i < 4; ++i) {
                 // Each voice slides up three semitones to its target over its whole length.
                 // Entries are 0.11 s apart, so the last one starts at 0.41 s and ends at 1.31 s,
                 // under the applause.
                 s.Play(Note{.at = 0.08 + i * 0.11,
                             .length = 0.9,
                             .hz = Hz(voices[i] - 3),
                             .toHz = Hz(voices[i]),
                             .gain = 0.08,
                             .timbre = T::Soft,
                             .attack = 0.08,
                             .decay = 0.35,
                             .vibrato = 0.02});
             }
         }},
        {"win", 0.8,
         [](Synth& s) {
             Run(s, {72, 76, 79}, 0, 0.09, 0.35, T::Marimba, 0.12);
             // Comes 0.09 s after the third run note, so it lands as the fourth beat of the same
             // rhythm, and then rings on.
             s.Play(Note{.at = 0.27, .length = 0.52, .hz = Hz(84), .timbre = T::Bell, .decay = 0.22});
         }},
        {"lose", 0.8,
         [](Synth& s) {
             Run(s, {76, 72}, 0, 0.2, 0.5, T::Soft, 0.2);
             // Falls on the next beat of the run above (0, 0.2, 0.4 s) and completes the descent.
             s.Play(Note{.at = 0.4, .length = 0.38, .hz = Hz(67), .gain = 0.8, .timbre = T::Soft, .decay = 0.2});
         }},
        {"draw", 0.8,
         [](Synth& s) {
             // Neither up nor down: the same two notes twice, settling on a fifth.
             Run(s, {74, 74}, 0, 0.16, 0.3, T::Marimba, 0.1, 0.8);
             // Both notes share start, length and decay, so they are heard as one interval and
             // neither stands out as a melody.
             s.Play(Note{.at = 0.34, .length = 0.44, .hz = Hz(67), .gain = 0.5, .timbre = T::Soft, .decay = 0.2});
             s.Play(Note{.at = 0.34, .length = 0.44, .hz = Hz(74), .gain = 0.5, .timbre = T::Soft, .decay = 0.2});
         }},
        {"pass", 0.26,
         [](Synth& s) {
             Run(s, {56, 56}, 0, 0.11, 0.13, T::Marimba, 0.035);
         }},
        {"heartbreak", 0.62,
         [](Synth& s) {
             // A grain of 0.9 lets the flutter sink to about a tenth of the full level, which
             // breaks the burst up into crackle.
             s.Play(
                 Rustle{.length = 0.06, .lowHz = 3000, .highHz = 11000, .attack = 0.001, .decay = 0.02, .grain = 0.9});
             s.Play(Note{
                 .at = 0.01, .length = 0.55, .hz = 1320, .toHz = 990, .gain = 0.6, .timbre = T::Bell, .decay = 0.2});
             s.Play(Note{
                 .at = 0.02, .length = 0.55, .hz = 330, .toHz = 165, .gain = 0.45, .timbre = T::Soft, .decay = 0.18});
         }},
        {"moon", 0.95,
         [](Synth& s) {
             // The notes start 0.06 s apart but ring for 0.45 s, so by the eighth at 0.42 s the
             // first is still fading and the run piles up into a shimmer.
             Run(s, {84, 86, 88, 91, 93, 96, 98, 100}, 0, 0.06, 0.45, T::Bell, 0.16, 0.55);
         }},
        {"spadeQ", 0.6,
         [](Synth& s) {
             s.Play(Note{.length = 0.3, .hz = Hz(50), .gain = 0.7, .timbre = T::Brass, .attack = 0.01, .decay = 0.2});
             s.Play(Note{.at = 0.22, .length = 0.36, .hz = Hz(46), .gain = 0.8, .timbre = T::Brass, .decay = 0.25});
         }},
        {"kakumei", 0.95,
         [](Synth& s) {
             // This glide and the next both double their pitch in the same time. The 2:3 ratio
             // between them (110 to 165, 220 to 330) therefore holds all the way up.
             s.Play(Note{.length = 0.42, .hz = 110, .toHz = 220, .gain = 0.6, .timbre = T::Brass, .attack = 0.2});
             s.Play(Note{.length = 0.42, .hz = 165, .toHz = 330, .gain = 0.4, .timbre = T::Brass, .attack = 0.2});
             // Struck 20 ms before the two glides end, so no gap opens between the rise and the
             // hit.
             s.Play(Note{
                 .at = 0.4, .length = 0.55, .hz = 98, .gain = 0.9, .timbre = T::Bell, .attack = 0.002, .decay = 0.3});
             Chord(s, {57, 64, 69}, 0.4, 0.55, T::Brass, 0.25, 0.3);
         }},
        {"foul", 0.36,
         [](Synth& s) {
             // Two square tones 7 Hz apart beat against each other about seven times a second,
             // which gives the buzzer its roughness. Equal gains make the beats deep.
             s.Play(Note{.length = 0.34, .hz = 140, .gain = 0.6, .timbre = T::Square, .attack = 0.01});
             s.Play(Note{.length = 0.34, .hz = 147, .gain = 0.6, .timbre = T::Square, .attack = 0.01});
         }},
        {"boo", 0.8,
         [](Synth& s) {
             s.Play(Note{.length = 0.78,
                         .hz = 220,
                         .toHz = 150,
                         .gain = 0.5,
                         .timbre = T::Brass,
                         .attack = 0.08,
                         .decay = 0.5,
                         .vibrato = 0.02});
             // Starts 6 Hz above the first voice and ends 4 Hz below it, so the two cross on the
             // way down and the beating slows and then returns. The different vibrato depths keep
             // them from fusing.
             s.Play(Note{.length = 0.78,
                         .hz = 226,
                         .toHz = 146,
                         .gain = 0.4,
                         .timbre = T::Brass,
                         .attack = 0.1,
                         .decay = 0.5,
                         .vibrato = 0.025});
         }},
        {"goal", 0.9,
         [](Synth& s) {
             Run(s, {79, 84, 88, 91}, 0, 0.07, 0.3, T::Marimba, 0.1);
             Chord(s, {84, 88, 91, 96}, 0.3, 0.58, T::Bell, 0.22, 0.3);
         }},
        {"tiedown", 0.36,
         [](Synth& s) {
             for (double at : {0.0, 0.12}) {
                 s.Play(
                     Rustle{.at = at, .length = 0.02, .lowHz = 2000, .highHz = 6000, .attack = 0.001, .decay = 0.004});
                 // The comparison picks the pitch by position: 600 Hz for the tap at 0 and 900 Hz
                 // for the one at 0.12 s. Changing the first start time away from 0 would change
                 // its pitch too.
                 s.Play(Note{.at = at,
                             .length = 0.1,
                             .hz = at > 0 ? 900.0 : 600.0,
                             .gain = 0.6,
                             .timbre = T::Marimba,
                             .attack = 0.001,
                             .decay = 0.025});
             }
             s.Play(Note{.at = 0.12, .length = 0.22, .hz = 196, .gain = 0.5, .timbre = T::Soft, .decay = 0.08});
         }},
        {"eightcut", 0.45,
         [](Synth& s) {
             s.Play(Rustle{.length = 0.15,
                           .lowHz = 2000,
                           .highHz = 4000,
                           .toLowHz = 6000,
                           .toHighHz = 12000,
                           .attack = 0.05,
                           .decay = 0.05});
             s.Play(Note{.at = 0.12, .length = 0.32, .hz = Hz(96), .gain = 0.5, .timbre = T::Bell, .decay = 0.1});
         }},
        {"elevenback", 0.5,
         [](Synth& s) {
             // A note that swells in and drops away, like a sound played backwards.
             s.Play(Note{.length = 0.26, .hz = 660, .gain = 0.8, .timbre = T::Chime, .attack = 0.24});
             // Begins at 0.25 s, inside the release fade of the swelling note, and at the same 660
             // Hz, so the pitch carries over before it drops an octave.
             s.Play(Note{
                 .at = 0.25, .length = 0.22, .hz = 660, .toHz = 330, .gain = 0.7, .timbre = T::Soft, .decay = 0.08});
         }},
        {"candidate", 0.4,
         [](Synth& s) {
             Run(s, {79, 86}, 0, 0.09, 0.3, T::Chime, 0.1);
         }},
        {"exposed", 0.6,
         [](Synth& s) {
             s.Play(Rustle{.length = 0.3, .lowHz = 4000, .highHz = 12000, .gain = 0.5, .attack = 0.2});
             // The first chime enters at 0.18 s, just before the noise reaches its peak at 0.2 s.
             Run(s, {84, 88, 91}, 0.18, 0.06, 0.36, T::Chime, 0.12, 0.7);
         }},
        {"pong", 0.3,
         [](Synth& s) {
             Run(s, {76, 76}, 0, 0.09, 0.2, T::Marimba, 0.06);
         }},
        {"chow", 0.35,
         [](Synth& s) {
             Run(s, {72, 74, 76}, 0, 0.07, 0.2, T::Marimba, 0.06);
         }},
        {"complete", 0.9,
         [](Synth& s) {
             Chord(s, {84, 88, 91}, 0, 0.88, T::Bell, 0.3, 0.45);
             s.Play(Note{.length = 0.5, .hz = Hz(72), .gain = 0.6, .timbre = T::Marimba, .decay = 0.15});
         }},
        {"call", 0.7,
         [](Synth& s) {
             for (double at : {0.0, 0.12}) {
                 s.Play(Note{.at = at, .length = 0.56, .hz = Hz(91), .gain = 0.7, .timbre = T::Bell, .decay = 0.18});
             }
         }},
        {"stop", 0.4,
         [](Synth& s) {
             Run(s, {60, 60}, 0, 0.15, 0.2, T::Brass, 0.08, 0.8);
         }},
        {"dobon_two", 0.25,
         [](Synth& s) {
             // Step and ring are equal, so one note ends exactly where the next begins. The
             // release fade brings the first to zero there and avoids a click.
             Run(s, {81, 86}, 0, 0.08, 0.08, T::Square, 0.04, 0.6);
         }},
        {"dobon_skip", 0.26,
         [](Synth& s) {
             s.Play(Note{.length = 0.13, .hz = 500, .toHz = 1200, .timbre = T::Sine, .attack = 0.005});
             // Repeats the pitch the glide ended on, 20 ms after it stops, so the tap sounds like
             // a landing.
             s.Play(Note{.at = 0.15, .length = 0.09, .hz = 1200, .gain = 0.6, .timbre = T::Marimba, .decay = 0.025});
         }},
        {"dobon_reverse", 0.36,
         [](Synth& s) {
             s.Play(Note{.length = 0.16, .hz = 500, .toHz = 1000, .timbre = T::Soft, .attack = 0.01});
             // Picks up at 0.16 s at the 1000 Hz the first glide reached and mirrors it back down
             // to 500 Hz.
             s.Play(Note{.at = 0.16, .length = 0.18, .hz = 1000, .toHz = 500, .timbre = T::Soft, .decay = 0.1});
         }},
        {"dobon_eight", 0.36,
         [](Synth& s) {
             Run(s, {84, 79, 88, 84}, 0, 0.05, 0.16, T::Marimba, 0.05);
         }},
        {"dobon_reach", 0.5,
         [](Synth& s) {
             Run(s, {81, 76, 81, 76}, 0, 0.1, 0.11, T::Chime, 0.05, 0.8);
         }},
        {"speed_count", 0.18,
         [](Synth& s) { s.Play(Note{.length = 0.16, .hz = 880, .timbre = T::Sine, .attack = 0.003, .decay = 0.07}); }},
        {"speed_go", 0.5,
         [](Synth& s) {
             s.Play(Note{.length = 0.48, .hz = 1760, .timbre = T::Chime, .attack = 0.003, .decay = 0.2});
             s.Play(Note{.length = 0.48, .hz = 880, .gain = 0.5, .timbre = T::Soft, .attack = 0.003, .decay = 0.2});
         }},
        {"spades_nil", 0.3,
         [](Synth& s) {
             s.Play(Note{.length = 0.28, .hz = 320, .toHz = 180, .timbre = T::Sine, .attack = 0.004, .decay = 0.09});
         }},
        {"pokerhand", 0.7,
         [](Synth& s) {
             Run(s, {76, 80, 83}, 0, 0.07, 0.2, T::Chime, 0.06, 0.7);
             Chord(s, {76, 83, 88}, 0.22, 0.45, T::Bell, 0.2, 0.4);
         }},
        {"bowling_pin", 0.5,
         [](Synth& s) {
             s.Play(Rustle{.length = 0.12, .lowHz = 200, .highHz = 900, .gain = 0.6, .attack = 0.002, .decay = 0.05});
             // The start time also sets the pitch: the three knocks come out at 656, 719 and 791
             // Hz, so later ones are higher.
             for (double at : {0.04, 0.11, 0.19})
                 s.Play(Note{
                     .at = at, .length = 0.2, .hz = 620 + at * 900, .gain = 0.45, .timbre = T::Marimba, .decay = 0.05});
         }},
        {"bowling_strike", 0.9,
         [](Synth& s) {
             s.Play(Rustle{.length = 0.3, .lowHz = 150, .highHz = 1200, .toHighHz = 3000, .gain = 0.7, .decay = 0.1});
             // The uneven gaps of 40 to 70 ms make the knocks sound like a scatter. Their pitch
             // climbs with time from 602 to 980 Hz.
             for (double at : {0.03, 0.08, 0.12, 0.17, 0.23, 0.3})
                 s.Play(Note{
                     .at = at, .length = 0.2, .hz = 560 + at * 1400, .gain = 0.4, .timbre = T::Marimba, .decay = 0.05});
             Run(s, {79, 84, 88}, 0.42, 0.09, 0.3, T::Brass, 0.08, 0.6);
         }},
        {"bowling_gutter", 0.6,
         [](Synth& s) {
             // The band narrows and sinks from 120-500 Hz to 80-250 Hz, like something rolling
             // away.
             s.Play(Rustle{.length = 0.55,
                           .lowHz = 120,
                           .highHz = 500,
                           .toLowHz = 80,
                           .toHighHz = 250,
                           .gain = 0.8,
                           .attack = 0.05,
                           .decay = 0.2});
             s.Play(
                 Note{.at = 0.1, .length = 0.4, .hz = 300, .toHz = 150, .gain = 0.5, .timbre = T::Soft, .decay = 0.15});
         }},
        {"spades_bid", 0.3,
         [](Synth& s) {
             s.Play(Note{.length = 0.12, .hz = Hz(81), .gain = 0.8, .timbre = T::Marimba, .decay = 0.03});
             s.Play(Note{.at = 0.06, .length = 0.23, .hz = Hz(88), .gain = 0.6, .timbre = T::Chime, .decay = 0.07});
         }},
    };
}

}  // namespace

const std::vector<Effect>& Effects() {
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // later calls cost nothing.
    static const std::vector<Effect> effects = MakeEffects();
    return effects;
}

// A new Synth for each effect keeps the samples and noise draws of one from leaking into another.
// An entry without a recipe would throw here, since calling an empty std::function does.
Buffer Render(const Effect& effect) {
    Synth synth(effect.seconds);
    effect.compose(synth);
    return Finish(synth.Samples(), TargetLoudnessDb, PeakCeilingDb);
}

int WriteAllSounds(const std::string& dataDir, bool report) {
    int failed = 0;
    if (report) std::printf("%-16s %8s %8s %8s %10s\n", "name", "seconds", "peak dB", "rms dB", "loudness");
    // One failed file does not stop the rest. The loop goes on and the count tells the caller how
    // many are missing.
    for (const Effect& e : Effects()) {
        const Buffer samples = Render(e);
        if (!WriteWav(dataDir + "/Sound/" + e.name + ".wav", samples)) ++failed;
        if (report) {
            // These levels are taken after Finish, so the loudness column shows the common target
            // unless the peak ceiling held an effect below it.
            const Levels l = Measure(samples);
            std::printf("%-16s %8.2f %8.1f %8.1f %10.1f\n", e.name.c_str(), samples.size() / double(SampleRate),
                        l.peakDb, l.rmsDb, l.loudnessDb);
        }
    }
    return failed;
}

}  // namespace Tavirone::Tools
