/*
 * Voices are plain records on the test clock. start appends one and returns its index as the voice
 * id; records are never removed, so ids are never reused. A voice plays until it is stopped, is
 * taken as finished, or the clock reaches startMs + durationMs.
 */
#include <algorithm>

#include "platform/testing/Fakes.h"

namespace platform::testing {

int FakeMixer::start(const AudioBuffer& buffer, double volume, double pan) {
    if (refuseStarts) return -1;
    Voice v;
    // Only the address is kept, so the buffer must outlive the voice record.
    v.buffer = &buffer;
    v.startMs = clock_.nowMs();
    v.durationMs = buffer.durationMs;
    v.volume = volume;
    v.pan = pan;
    voices_.push_back(v);
    return static_cast<int>(voices_.size()) - 1;
}

void FakeMixer::setVolume(int voice, double volume, double pan) {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return;
    Voice& v = voices_[voice];
    // Late changes to an ended voice are ignored, so voices() keeps its last levels.
    if (v.stopped || v.finished) return;
    v.volume = volume;
    v.pan = pan;
}

void FakeMixer::stop(int voice) {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return;
    voices_[voice].stopped = true;
}

std::vector<int> FakeMixer::takeFinished() {
    const double now = clock_.nowMs();
    std::vector<int> ended;
    for (int i = 0; i < static_cast<int>(voices_.size()); ++i) {
        Voice& v = voices_[i];
        // A voice started at 200 ms that lasts 1000 ms is reported once the clock reaches 1200,
        // and never again.
        if (v.stopped || v.finished || now < v.startMs + v.durationMs) continue;
        v.finished = true;
        ended.push_back(i);
    }
    // Sorted by end time, so an earlier end is reported first; equal ends keep index order.
    std::stable_sort(ended.begin(), ended.end(), [this](int a, int b) {
        return voices_[a].startMs + voices_[a].durationMs < voices_[b].startMs + voices_[b].durationMs;
    });
    return ended;
}

int FakeMixer::playingCount() const {
    const double now = clock_.nowMs();
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [now](const Voice& v) {
        return !v.stopped && !v.finished && now < v.startMs + v.durationMs;
    }));
}

std::optional<double> FakeMixer::nextEndMs() const {
    std::optional<double> next;
    for (const Voice& v : voices_) {
        if (v.stopped || v.finished) continue;
        double end = v.startMs + v.durationMs;
        if (!next || end < *next) next = end;
    }
    return next;
}

}  // namespace platform::testing
