#pragma once

#include <vector>

namespace assets {

using Samples = std::vector<float>;

// Every sound is mono at this rate: plenty for short effects and a calm song, and small.
constexpr int kSampleRate = 22050;

// The game's sounds, each made from nothing but arithmetic so the files are ours alone.
// Effects are short and distinct; every result is normalised below full scale.
namespace synth {
Samples buttonPressed();
Samples changingRooms();
Samples notFound();
Samples switchOn();
Samples goingUpStairs();
Samples dogBark();
// Voice 0..4 of the cats in the order of their names (Patience, Ginger, Mouse, Morik, Drizzit).
Samples meow(int cat);
// The main song: a calm loop whose end runs into its start without a click.
Samples prowl();
Samples victory();
}  // namespace synth

// Scales to the given peak so that nothing clips after encoding.
void normalise(Samples& s, float peak = 0.85f);

}  // namespace assets
