#include "engine/audio/Score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace tolvenar {

namespace {

/// A word of the notation and the steps for which it sounds.
struct Stroke {
    std::string_view word;
    int step;
    int steps;
};

[[noreturn]] void Refuse(std::string_view text) { throw std::invalid_argument("bad notation: " + std::string(text)); }

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0) words.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

std::vector<Stroke> ReadStrokes(std::string_view notation, int stepsPerBar) {
    std::vector<Stroke> strokes;
    int step = 0;
    for (const std::string_view bar : Split(notation, '|')) {
        const std::vector<std::string_view> words = Split(bar, ' ');
        if (stepsPerBar > 0 && std::ssize(words) != stepsPerBar) Refuse(bar);
        for (const std::string_view word : words) {
            if (word == "." && !strokes.empty())
                ++strokes.back().steps;
            else
                strokes.push_back({word, step, 1});
            ++step;
        }
    }
    std::erase_if(strokes, [](const Stroke& stroke) { return stroke.word == "-"; });
    return strokes;
}

/// Takes a note's letter and accidental off the front of `word`, as semitones above C.
int TakePitchClass(std::string_view& word) {
    const size_t natural = word.empty() ? std::string_view::npos : std::string_view("C.D.EF.G.A.B").find(word[0]);
    if (natural == std::string_view::npos) Refuse(word);
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    word.remove_prefix(accidental == 0 ? 0 : 1);
    return static_cast<int>(natural) + accidental;
}

/// In semitones above C0, as are all pitches here.
int ReadNote(std::string_view word) {
    const int pitchClass = TakePitchClass(word);
    if (word.size() != 1 || word[0] < '0' || word[0] > '8') Refuse(word);
    return pitchClass + 12 * (word[0] - '0');
}

int ChordTone(std::string_view chord, std::string_view tone, int octave) {
    constexpr int lowestRoot = 7; // G
    const int pitchClass = TakePitchClass(chord);
    const int third = chord.starts_with('m') ? 3 : 4;
    const std::pair<std::string_view, int> intervals[] = {
        {"v", -5}, {"1", 0},           {"3", third}, {"5", 7}, {"7", chord.ends_with('7') ? 10 : 12},
        {"8", 12}, {"10", 12 + third}, {"12", 19}};
    for (const auto& [name, interval] : intervals)
        if (name == tone) return pitchClass + 12 * (pitchClass >= lowestRoot ? octave - 1 : octave) + interval;
    Refuse(tone);
}

/// One instrument's part. Music repeats its notes, so each is synthesised once; and a note rings for seconds, so each
/// is played wherever it falls and let go before the next is made, rather than all being held until the part ends.
class Player {
public:
    Player(Wave& wave, Instrument instrument, float gain, float stepSeconds)
        : wave(wave), instrument(instrument), gain(gain), stepSeconds(stepSeconds) {}

    void Play(int pitch, int step, int steps) {
        const auto [note, isNew] = places.try_emplace({pitch, steps});
        if (isNew) order.push_back(note);
        note->second.push_back(step);
    }

    /// Mixes every note played into the wave, in the order in which each first came.
    void Perform() {
        constexpr int concertA = 57;
        for (const auto& note : order) {
            const auto [pitch, steps] = note->first;
            const float hertz = 440 * std::exp2(static_cast<float>(pitch - concertA) / 12);
            const Wave sound = instrument(hertz, static_cast<float>(steps) * stepSeconds);
            for (const int step : note->second) {
                const float accent = step % 2 == 0 ? 1 : 0.8f; // lighter off the beat, as a person would play
                wave.Mix(sound, gain * accent, static_cast<float>(step) * stepSeconds);
            }
        }
    }

private:
    using Places = std::map<std::pair<int, int>, std::vector<int>>; // the steps at which each note starts

    Wave& wave;
    Instrument instrument;
    float gain;
    float stepSeconds;
    Places places;
    std::vector<Places::iterator> order;
};

} // namespace

Score& Score::From(int bar) {
    firstStep = bar * stepsPerBar;
    return *this;
}

Score& Score::Melody(Instrument instrument, float gain, std::string_view notes, int octaves) {
    Player player(wave, instrument, gain, stepSeconds);
    for (const Stroke& stroke : ReadStrokes(notes, stepsPerBar))
        for (const std::string_view note : Split(stroke.word, '+'))
            player.Play(ReadNote(note) + 12 * octaves, firstStep + stroke.step, stroke.steps);
    player.Perform();
    return *this;
}

Score& Score::Accompany(Instrument instrument, float gain, int octave, std::string_view chords,
                        std::string_view pattern) {
    Player player(wave, instrument, gain, stepSeconds);
    const std::vector<Stroke> strokes = ReadStrokes(pattern, stepsPerBar);
    int barStart = firstStep;
    for (const std::string_view bar : Split(chords, ' ')) {
        const std::vector<std::string_view> halves = Split(bar, '/');
        for (const Stroke& stroke : strokes) {
            const std::string_view chord = stroke.step * 2 < stepsPerBar ? halves.front() : halves.back();
            for (const std::string_view tone : Split(stroke.word, '+'))
                player.Play(ChordTone(chord, tone, octave), barStart + stroke.step, stroke.steps);
        }
        barStart += stepsPerBar;
    }
    player.Perform();
    return *this;
}

} // namespace tolvenar
