// SPDX-License-Identifier: GPL-3.0-or-later
// cuesynth: writes the game's five sound cues as 16-bit PCM mono wave files.
//
//   cuesynth <output folder>
//
// Every cue is additive synthesis of sine partials under exponential decays, so the
// files are fully reproducible from this source. Each note and each file starts and
// ends with a short fade, so no cue clicks when it starts or is cut off at its end.

#include "game/cues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 22050;
constexpr double Pi = std::numbers::pi;

using Signal = std::vector<double>;

// One sine partial of a note: frequency ratio to the note's pitch, level, decay rate (1/s).
struct Partial {
    double ratio;
    double level;
    double decay;
};

int samplesFor(double seconds)
{
    return static_cast<int>(std::lround(seconds * SampleRate));
}

// Adds a note of the given partials into out, starting at start seconds, lasting
// length seconds, with a linear attack and release so the note neither starts nor
// stops with a step.
void addNote(Signal &out, double start, double length, double pitch, double gain,
             const std::vector<Partial> &partials, double attack = 0.004, double release = 0.02)
{
    const int first = samplesFor(start);
    const int count = samplesFor(length);
    if (out.size() < static_cast<size_t>(first + count))
        out.resize(first + count, 0.0);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double left = length - t;
        const double envelope = std::min({1.0, t / attack, left / release});
        double sample = 0.0;
        for (const Partial &p : partials)
            sample += p.level * std::exp(-p.decay * t) * std::sin(2.0 * Pi * pitch * p.ratio * t);
        out[first + i] += gain * envelope * sample;
    }
}

// Fades both ends of the signal to zero over fade seconds, then scales it so its
// loudest sample reaches peak (of full scale).
void finish(Signal &signal, double peak, double fade = 0.005)
{
    const int n = static_cast<int>(signal.size());
    const int fadeSamples = std::min(samplesFor(fade), n / 2);
    for (int i = 0; i < fadeSamples; ++i) {
        const double g = static_cast<double>(i) / fadeSamples;
        signal[i] *= g;
        signal[n - 1 - i] *= g;
    }
    double loudest = 0.0;
    for (const double s : signal)
        loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0) {
        for (double &s : signal)
            s *= peak / loudest;
    }
}

// A short tick: a few high, quickly dying partials.
Signal click()
{
    Signal s;
    addNote(s, 0.0, 0.035, 2400.0, 1.0, {{1.0, 1.0, 180.0}, {1.53, 0.6, 260.0}, {2.71, 0.3, 400.0}},
            0.0008, 0.006);
    finish(s, 0.6, 0.001);
    return s;
}

// A bell-like ping: inharmonic partials, the high ones dying first.
Signal ding()
{
    Signal s;
    addNote(s, 0.0, 0.7, 1318.5, 1.0,
            {{1.0, 1.0, 6.0}, {2.76, 0.45, 11.0}, {5.40, 0.2, 20.0}, {0.5, 0.15, 5.0}});
    finish(s, 0.7);
    return s;
}

// A short dull chord for a refused move: a low minor triad with soft, fast-fading
// overtones.
Signal chord()
{
    const std::vector<Partial> dull{{1.0, 1.0, 7.0}, {2.0, 0.3, 14.0}, {3.0, 0.1, 24.0}};
    Signal s;
    for (const double pitch : {196.0, 233.1, 293.7}) // G3, Bb3, D4
        addNote(s, 0.0, 0.4, pitch, 1.0, dull, 0.006, 0.06);
    finish(s, 0.7);
    return s;
}

// A bright rising fanfare: three short brassy notes up a major arpeggio, then the
// chord held over the top note.
Signal tada()
{
    const std::vector<Partial> brass{
        {1.0, 1.0, 1.5}, {2.0, 0.6, 2.5}, {3.0, 0.4, 3.5}, {4.0, 0.25, 5.0}, {5.0, 0.12, 7.0}};
    Signal s;
    addNote(s, 0.00, 0.14, 523.3, 0.8, brass, 0.006, 0.03); // C5
    addNote(s, 0.12, 0.14, 659.3, 0.8, brass, 0.006, 0.03); // E5
    addNote(s, 0.24, 0.14, 784.0, 0.8, brass, 0.006, 0.03); // G5
    for (const double pitch : {523.3, 659.3, 784.0})
        addNote(s, 0.36, 0.64, pitch, 0.5, brass, 0.01, 0.3);
    addNote(s, 0.36, 0.64, 1046.5, 0.9, brass, 0.01, 0.3); // C6 on top
    finish(s, 0.75);
    return s;
}

// A falling run of chimes down a major arpeggio, each ringing into the next.
Signal chimes()
{
    const std::vector<Partial> chime{{1.0, 1.0, 4.0}, {2.76, 0.3, 9.0}, {4.07, 0.12, 14.0}};
    Signal s;
    const double pitches[] = {2093.0, 1568.0, 1318.5, 1046.5, 784.0}; // C7 G6 E6 C6 G5
    double start = 0.0;
    for (const double pitch : pitches) {
        addNote(s, start, 1.0 - start, pitch, 1.0, chime, 0.002, 0.15);
        start += 0.14;
    }
    finish(s, 0.7);
    return s;
}

void putLe(std::ofstream &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool writeWave(const std::string &path, const Signal &signal)
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(signal.size() * 2);
    out.write("RIFF", 4);
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    putLe(out, 16, 4);             // format chunk size
    putLe(out, 1, 2);              // PCM
    putLe(out, 1, 2);              // mono
    putLe(out, SampleRate, 4);     // samples per second
    putLe(out, SampleRate * 2, 4); // bytes per second
    putLe(out, 2, 2);              // bytes per frame
    putLe(out, 16, 2);             // bits per sample
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (const double s : signal) {
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        putLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xffff, 2);
    }
    return static_cast<bool>(out);
}

Signal synthesise(game::Cue cue)
{
    switch (cue) {
    case game::Cue::Click:
        return click();
    case game::Cue::Ding:
        return ding();
    case game::Cue::Chord:
        return chord();
    case game::Cue::Tada:
        return tada();
    case game::Cue::Chimes:
        return chimes();
    }
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (const game::Cue cue : game::AllCues) {
        const std::string path = folder + "/" + game::cueFileName(cue);
        if (!writeWave(path, synthesise(cue))) {
            std::fprintf(stderr, "cuesynth: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
