#include "tools/assets/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace assets {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSampleRate;

std::size_t samplesFor(double seconds) { return std::size_t(seconds * kRate + 0.5); }

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A fixed-seed noise source: the same bytes every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// Second-order filter with the usual cookbook coefficients.
class Biquad {
public:
    void bandPass(double freq, double q) {
        const double w = 2 * kPi * std::min(freq, kRate * 0.45) / kRate;
        const double alpha = std::sin(w) / (2 * q);
        set(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
    }
    void lowPass(double freq, double q) {
        const double w = 2 * kPi * std::min(freq, kRate * 0.45) / kRate;
        const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
        set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    void highPass(double freq, double q) {
        const double w = 2 * kPi * std::min(freq, kRate * 0.45) / kRate;
        const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
        set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    double process(double x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2) {
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = a1 / a0;
        a2_ = a2 / a0;
    }
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Linear attack, then exponential decay with time constant `decay`.
double attackDecay(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Adds `in` into `out` from time t0; with wrap, what passes the end continues at the start.
void mixAt(Samples& out, double t0, const Samples& in, double gain = 1.0, bool wrap = false) {
    const std::size_t start = samplesFor(t0);
    for (std::size_t i = 0; i < in.size(); ++i) {
        std::size_t j = start + i;
        if (j >= out.size()) {
            if (!wrap) break;
            j %= out.size();
        }
        out[j] += float(in[i] * gain);
    }
}

// Short fades at both ends so that a start or stop never clicks.
void fadeEdges(Samples& s, double seconds) {
    const std::size_t n = std::min(samplesFor(seconds), s.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const float g = float(i) / float(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

// ---- Instruments -------------------------------------------------------------------------

// A plucked bass: a sine with a little second harmonic, quickly damped.
Samples pluck(double hz, double length, double decay = 0.28) {
    Samples s(samplesFor(length + 0.08));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        double v = std::sin(2 * kPi * hz * t) + 0.45 * std::sin(4 * kPi * hz * t) * std::exp(-t / 0.08) +
                   0.15 * std::sin(6 * kPi * hz * t) * std::exp(-t / 0.04);
        double env = attackDecay(t, 0.006, decay);
        if (t > length) env *= std::max(0.0, 1 - (t - length) / 0.08);
        s[i] = float(v * env);
    }
    return s;
}

// A soft electric piano: two-operator FM whose brightness fades as the note rings.
Samples electricPiano(double hz, double length) {
    Samples s(samplesFor(length + 0.3));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double index = 1.2 * std::exp(-t / 0.35) + 0.15;
        const double v = std::sin(2 * kPi * hz * t + index * std::sin(2 * kPi * hz * t));
        double env = attackDecay(t, 0.012, 1.4);
        if (t > length) env *= std::max(0.0, 1 - (t - length) / 0.3);
        s[i] = float(v * env);
    }
    return s;
}

// A wooden mallet: the fundamental with a short, bright fourth partial.
Samples marimba(double hz, double decay = 0.4) {
    Samples s(samplesFor(decay * 5));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double v = std::sin(2 * kPi * hz * t) * attackDecay(t, 0.003, decay) +
                         0.35 * std::sin(2 * kPi * hz * 3.93 * t) * attackDecay(t, 0.002, 0.045);
        s[i] = float(v);
    }
    return s;
}

// A bell: inharmonic partials that ring on.
Samples bell(double hz, double decay = 0.9) {
    static const double ratios[] = {1.0, 2.01, 2.76, 4.1, 5.43};
    static const double gains[] = {1.0, 0.5, 0.35, 0.2, 0.1};
    Samples s(samplesFor(decay * 4));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        double v = 0;
        for (int k = 0; k < 5; ++k)
            v += gains[k] * std::sin(2 * kPi * hz * ratios[k] * t) * std::exp(-t * (1 + k) / decay);
        s[i] = float(v * std::min(1.0, t / 0.002));
    }
    return s;
}

// A bright brass-like tone: harmonics that open with the attack, then settle.
Samples brass(double hz, double length) {
    Samples s(samplesFor(length + 0.12));
    const int harmonics = std::max(1, std::min(12, int(kRate * 0.45 / hz)));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double open = 0.35 + 0.65 * std::min(1.0, t / 0.05);
        const double vibrato = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.3);
        double v = 0;
        for (int k = 1; k <= harmonics; ++k) v += std::sin(2 * kPi * hz * vibrato * k * t) * std::pow(open, k) / k;
        double env = std::min(1.0, t / 0.02) * (0.75 + 0.25 * std::exp(-t / 0.15));
        if (t > length) env *= std::max(0.0, 1 - (t - length) / 0.12);
        s[i] = float(v * env);
    }
    return s;
}

// A brushed shaker: bright noise, very short.
Samples shaker(Noise& noise, double decay = 0.025) {
    Samples s(samplesFor(decay * 6));
    Biquad hp;
    hp.highPass(5500, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        s[i] = float(hp.process(noise.next()) * attackDecay(t, 0.004, decay));
    }
    return s;
}

// A wooden knock (a footstep, a door): a falling sine with a burst of noise.
Samples knock(Noise& noise, double hz, double decay = 0.06) {
    Samples s(samplesFor(decay * 6));
    Biquad bp;
    bp.bandPass(hz * 4, 1.5);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double f = hz * (1 + 1.5 * std::exp(-t / 0.01));
        phase += 2 * kPi * f / kRate;
        s[i] = float(std::sin(phase) * attackDecay(t, 0.001, decay) +
                     0.5 * bp.process(noise.next()) * attackDecay(t, 0.0005, 0.012));
    }
    return s;
}

// ---- Voices (meows and the bark) -----------------------------------------------------------

struct VoiceShape {
    double pitch;         // Hz at the start
    double length;        // seconds
    double rise;          // how far the pitch climbs in the middle (fraction)
    double fall;          // how far it drops at the end (fraction)
    double formantScale;  // smaller animals: higher formants
    double trill;         // depth of a rolled "rr" at the start (0 none)
    double breath;        // noise mixed into the source
    double attack;        // seconds
    // Vowel path: from "ee" through "ah" to "oo" for a meow; a bark stays open.
    double startOpen, midOpen, endOpen;
};

double lerp(double a, double b, double t) { return a + (b - a) * t; }

Samples voice(const VoiceShape& v, std::uint32_t seed) {
    Noise noise(seed);
    Samples s(samplesFor(v.length));
    Biquad f1, f2, f3;
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double u = t / v.length;
        const double bellCurve = std::pow(std::sin(kPi * std::min(1.0, u * 1.15)), 0.8);
        const double hz = v.pitch * (1 + v.rise * bellCurve - v.fall * u * u);
        phase += 2 * kPi * hz / kRate;
        if (phase > 2 * kPi * 1000) phase -= 2 * kPi * 1000;

        // Vowel openness 0 ("ee"/"oo") .. 1 ("ah").
        const double open = u < 0.35 ? lerp(v.startOpen, v.midOpen, u / 0.35)
                                     : lerp(v.midOpen, v.endOpen, std::min(1.0, (u - 0.35) / 0.55));
        const double closing = std::clamp((u - 0.6) / 0.4, 0.0, 1.0);  // towards "oo"
        if (i % 16 == 0) {
            const double k = v.formantScale;
            f1.bandPass(k * lerp(320, 950, open), 5);
            f2.bandPass(k * lerp(lerp(2300, 850, closing), 1450, open * 0.6), 7);
            f3.bandPass(k * 2900, 9);
        }
        // A band-limited sawtooth as the glottal source.
        double src = 0;
        const int harmonics = std::max(1, int(kRate * 0.45 / hz));
        for (int h = 1; h <= harmonics; ++h) src += std::sin(h * phase) / h;
        src += v.breath * noise.next();

        double env = std::min(1.0, t / v.attack) * std::min(1.0, (v.length - t) / (0.35 * v.length));
        if (v.trill > 0) env *= 1 - v.trill * (0.5 + 0.5 * std::sin(2 * kPi * 28 * t)) * std::max(0.0, 1 - u * 3);
        const double y = 1.2 * f1.process(src) + 1.0 * f2.process(src) + 0.4 * f3.process(src);
        s[i] = float(y * std::max(0.0, env));
    }
    return s;
}

}  // namespace

void normalise(Samples& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    if (m <= 0) return;
    const float g = peak / m;
    for (float& v : s) v *= g;
}

namespace synth {

namespace {
// Effects and voices are brought to one loudness, so that none stands out, with the peak
// kept below full scale.
void level(Samples& s) {
    double sum = 0;
    float peak = 0;
    for (float v : s) {
        sum += double(v) * v;
        peak = std::max(peak, std::fabs(v));
    }
    if (sum <= 0 || peak <= 0) return;
    const double rms = std::sqrt(sum / s.size());
    const float gain = float(std::min(0.22 / rms, 0.85 / peak));
    for (float& v : s) v *= gain;
}
}  // namespace

Samples buttonPressed() {
    // A soft "pop": a quick falling blip over a tiny click.
    Samples s(samplesFor(0.14));
    Noise noise(11);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double hz = 520 + 600 * std::exp(-t / 0.018);
        phase += 2 * kPi * hz / kRate;
        s[i] =
            float(std::sin(phase) * attackDecay(t, 0.002, 0.035) + 0.15 * noise.next() * attackDecay(t, 0.0005, 0.003));
    }
    fadeEdges(s, 0.002);
    level(s);
    return s;
}

Samples changingRooms() {
    // A door: the latch clicks, the door swings (a whoosh of air), and it settles with a thud.
    Samples s(samplesFor(0.75));
    Noise noise(23);
    mixAt(s, 0.0, knock(noise, 900, 0.012), 0.5);
    Biquad bp;
    Samples whoosh(samplesFor(0.45));
    for (std::size_t i = 0; i < whoosh.size(); ++i) {
        const double t = i / kRate;
        if (i % 32 == 0) bp.bandPass(350 + 900 * std::sin(kPi * t / 0.45), 2.0);
        whoosh[i] = float(bp.process(noise.next()) * std::sin(kPi * t / 0.45));
    }
    mixAt(s, 0.04, whoosh, 0.8);
    mixAt(s, 0.47, knock(noise, 70, 0.09), 1.0);
    mixAt(s, 0.48, knock(noise, 1400, 0.01), 0.25);
    fadeEdges(s, 0.003);
    level(s);
    return s;
}

Samples notFound() {
    // "Uh-oh": two falling, hollow notes.
    Samples s(samplesFor(0.62));
    const double notes[2][3] = {{0.0, 68, 0.2}, {0.22, 63, 0.38}};  // start, midi, length
    for (const auto& n : notes) {
        Samples tone(samplesFor(n[2]));
        const double hz = midiToHz(n[1]);
        Biquad lp;
        lp.lowPass(1800, 0.8);
        for (std::size_t i = 0; i < tone.size(); ++i) {
            const double t = i / kRate;
            const double bend = 1 - 0.06 * (t / n[2]) * (n[1] < 65 ? 1 : 0);
            double v = 0;
            for (int k = 1; k <= 7; k += 2) v += std::sin(2 * kPi * hz * bend * k * t) / k;
            const double env = std::min(1.0, t / 0.01) * std::min(1.0, (n[2] - t) / 0.08);
            tone[i] = float(lp.process(v) * env);
        }
        mixAt(s, n[0], tone);
    }
    fadeEdges(s, 0.003);
    level(s);
    return s;
}

Samples switchOn() {
    // A bright rising chirp and a small ping on top.
    Samples s(samplesFor(0.22));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double hz = t < 0.07 ? 650 + 650 * (t / 0.07) : 1300;
        phase += 2 * kPi * hz / kRate;
        const double env = t < 0.07 ? std::min(1.0, t / 0.004) : std::exp(-(t - 0.07) / 0.04);
        s[i] = float(std::sin(phase) * env * 0.8);
    }
    mixAt(s, 0.07, bell(1950, 0.12), 0.25);
    fadeEdges(s, 0.002);
    level(s);
    return s;
}

Samples goingUpStairs() {
    // Four quick steps, each a little higher than the last.
    Samples s(samplesFor(0.78));
    Noise noise(47);
    const double steps[] = {160, 190, 225, 265};
    for (int i = 0; i < 4; ++i) {
        mixAt(s, 0.02 + i * 0.16, knock(noise, steps[i], 0.05), 0.8 + 0.05 * i);
        mixAt(s, 0.02 + i * 0.16, marimba(midiToHz(60 + i * 4), 0.08), 0.12);
    }
    fadeEdges(s, 0.003);
    level(s);
    return s;
}

Samples dogBark() {
    // A small dog's "ruff-ruff": two short, open, falling barks.
    Samples s(samplesFor(0.5));
    VoiceShape bark{620, 0.13, 0.05, 0.45, 1.35, 0.0, 0.35, 0.004, 0.8, 1.0, 0.7};
    mixAt(s, 0.0, voice(bark, 5));
    bark.pitch = 560;
    bark.length = 0.15;
    mixAt(s, 0.22, voice(bark, 6), 0.9);
    fadeEdges(s, 0.002);
    level(s);
    return s;
}

Samples meow(int cat) {
    Samples s;
    switch (cat) {
        case 0:  // Patience: a calm, even "meow"
            s = voice({560, 0.78, 0.30, 0.25, 1.0, 0.0, 0.05, 0.05, 0.1, 1.0, 0.2}, 101);
            break;
        case 1:  // Ginger: a long, low, demanding "mrreeaaow"
            s = voice({400, 1.05, 0.45, 0.35, 0.9, 0.35, 0.08, 0.07, 0.3, 1.0, 0.15}, 102);
            break;
        case 2: {  // Mouse: two tiny high squeaks, "mew mew"
            s = Samples(samplesFor(0.55));
            mixAt(s, 0.0, voice({980, 0.2, 0.18, 0.1, 1.3, 0.0, 0.04, 0.02, 0.05, 0.7, 0.3}, 103));
            mixAt(s, 0.27, voice({1040, 0.24, 0.22, 0.2, 1.3, 0.0, 0.04, 0.02, 0.05, 0.8, 0.2}, 104));
            break;
        }
        case 3:  // Morik: a deep rolling "mrrrrow", more purr than meow
            s = voice({300, 0.9, 0.25, 0.2, 0.85, 0.8, 0.12, 0.04, 0.2, 0.9, 0.1}, 105);
            break;
        default: {  // Drizzit: a chirpy "mrrp?" and a rising "mew?"
            s = Samples(samplesFor(0.8));
            mixAt(s, 0.0, voice({650, 0.18, 0.25, -0.1, 1.1, 0.7, 0.06, 0.01, 0.3, 0.8, 0.5}, 106));
            mixAt(s, 0.26, voice({720, 0.5, 0.6, -0.3, 1.15, 0.0, 0.05, 0.03, 0.1, 0.9, 0.6}, 107));
            break;
        }
    }
    fadeEdges(s, 0.003);
    level(s);
    return s;
}

Samples prowl() {
    // Sixteen bars at 96 beats a minute in D minor: tiptoeing plucked bass, soft piano chords,
    // a brushed shaker and a sneaky mallet tune. Notes that ring past the end continue at the
    // start, so the loop is seamless.
    const double beat = 60.0 / 96.0;
    const int bars = 16;
    Samples s(samplesFor(bars * 4 * beat));
    Noise noise(77);

    // The tune repeats its notes, so each distinct note is rendered once.
    std::map<std::pair<int, int>, Samples> rendered;
    auto note = [&](int instrument, int midi) -> const Samples& {
        auto it = rendered.find({instrument, midi});
        if (it != rendered.end()) return it->second;
        const double hz = midiToHz(midi);
        Samples made = instrument == 0   ? pluck(hz, 0.22)
                       : instrument == 1 ? electricPiano(hz, 2 * beat)
                       : instrument == 2 ? electricPiano(hz, 1.2 * beat)
                       : instrument == 3 ? marimba(hz)
                                         : bell(hz, 0.5);
        return rendered.emplace(std::make_pair(instrument, midi), std::move(made)).first->second;
    };
    const Samples brush = shaker(noise);

    const int roots[4] = {50, 46, 43, 45};  // D, Bb, G, A (bass octave)
    const int chords[4][3] = {{62, 65, 69}, {62, 65, 70}, {62, 67, 70}, {61, 64, 69}};
    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = bar * 4 * beat;
        const int c = bar % 4;
        // Bass: root, fifth on the off-beat, octave, fifth.
        const double bassSteps[4][2] = {{0, 0}, {1.5, 7}, {2, 12}, {3, 7}};
        for (const auto& b : bassSteps) mixAt(s, t0 + b[0] * beat, note(0, roots[c] + int(b[1])), 0.5, true);
        // Chord on the first beat, a lighter repeat on the third.
        for (int n : chords[c]) {
            mixAt(s, t0, note(1, n), 0.12, true);
            mixAt(s, t0 + 2.5 * beat, note(2, n), 0.06, true);
        }
        // Shaker on every off-beat.
        for (int b = 0; b < 4; ++b) mixAt(s, t0 + (b + 0.5) * beat, brush, b % 2 ? 0.1 : 0.07, true);
    }

    // The tune: (beat within the phrase, midi note). Two four-bar phrases.
    struct Note {
        double beat;
        int midi;
    };
    const Note phraseA[] = {{0, 74},  {1, 77},  {1.5, 79}, {2, 81},    {3.5, 79}, {4, 77},   {5.5, 74},
                            {6, 77},  {7, 74},  {8, 79},   {8.5, 82},  {9, 81},   {9.5, 79}, {10, 77},
                            {12, 76}, {13, 73}, {14, 76},  {14.5, 79}, {15, 81}};
    const Note phraseB[] = {{0, 81},   {0.5, 79}, {1, 77},    {2, 74},  {3, 77},  {4, 77},
                            {4.5, 79}, {5, 77},   {6, 74},    {8, 79},  {9, 82},  {10, 81},
                            {11, 79},  {12, 76},  {12.5, 77}, {13, 76}, {14, 73}, {14.5, 74}};
    for (const Note& n : phraseA) mixAt(s, (16 + n.beat) * beat, note(3, n.midi), 0.3, true);
    for (const Note& n : phraseA) mixAt(s, (32 + n.beat) * beat, note(4, n.midi + 12), 0.06, true);
    for (const Note& n : phraseB) mixAt(s, (48 + n.beat) * beat, note(3, n.midi), 0.3, true);

    normalise(s, 0.8f);
    // Played gaplessly the loop is continuous; a short fade at the seam keeps a restart after
    // a gap from clicking.
    fadeEdges(s, 0.01);
    return s;
}

Samples victory() {
    // A short fanfare in C major: a triplet run up to a held chord, with bells on top.
    Samples s(samplesFor(3.6));
    Noise noise(91);
    const double step = 0.13;
    const int run[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) mixAt(s, i * step, brass(midiToHz(run[i]), step * 0.9), 0.4);
    mixAt(s, 3 * step, brass(midiToHz(79), 0.32), 0.45);
    mixAt(s, 3 * step + 0.36, brass(midiToHz(76), 0.12), 0.4);
    const double hold = 3 * step + 0.52;
    mixAt(s, hold, brass(midiToHz(79), 1.7), 0.45);
    for (int n : {60, 64, 67, 72}) mixAt(s, hold, brass(midiToHz(n), 1.7), 0.18);
    mixAt(s, hold, pluck(midiToHz(48), 1.6, 0.8), 0.5);
    const int sparkle[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) mixAt(s, hold + 0.1 + i * 0.09, bell(midiToHz(sparkle[i]), 0.6), 0.12);
    for (int i = 0; i < 6; ++i) mixAt(s, i * 0.065, shaker(noise, 0.03), 0.15);
    mixAt(s, hold, knock(noise, 60, 0.15), 0.6);
    fadeEdges(s, 0.01);
    level(s);
    return s;
}

}  // namespace synth

}  // namespace assets
