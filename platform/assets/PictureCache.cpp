/*
 * Turns each Image into a texture while keeping every byte of decoded pixels and textures within
 * one budget. A decode runs on BackgroundWork and is charged to the shared Account before its
 * pixels exist; settle() takes its outcome on the main thread, upload() makes the texture, and
 * makeRoom() releases whatever was drawn longest ago. Each entry moves Idle, InFlight, Pixels,
 * Texture, or ends Failed. A frame calls beginFrame(), then texture() for each picture, then
 * endFrame(); between frames, need() and advance() ask for pictures ahead of time. A Claim's
 * ticket decides, without a lock, whether a job begins or is called off.
 */
#include "platform/assets/PictureCache.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <tuple>
#include <utility>

#include "platform/app/Backend.h"
#include "platform/assets/Limits.h"
#include "platform/sys/Log.h"

namespace platform {

namespace {

const LogPosition HERE{"PictureCache", "texture"};
// A picture lost is said as every asset lost is.
const LogPosition LOST{"Assets", "getBitmapData"};

// Shifting by 20 truncates: 3,657,728 bytes reads "3 MB".
std::string megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

template <class T>
bool hasCome(const std::shared_future<T>& future) {
    // Polls without blocking; a cleared (invalid) future never counts as come, so an entry without
    // a job is never read.
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

// The bytes held, shared with the decodes under way (which may outlive the cache).
struct PictureCache::Account {
    // Covers reservations for decodes under way, pixels waiting for upload, and textures.
    std::atomic<std::size_t> held{0};
    std::atomic<std::size_t> limit{0};

    // Adds bytes only if held stays within limit, retrying when a decode thread changed held in
    // between. The test is written as now > limit - bytes so that now + bytes cannot overflow:
    // with limit 100 and held 70, taking 40 is refused.
    bool take(std::size_t bytes) {
        std::size_t now = held.load();
        do {
            if (bytes > limit.load() || now > limit.load() - bytes) return false;
        } while (!held.compare_exchange_weak(now, now + bytes));
        return true;
    }
    void give(std::size_t bytes) { held -= bytes; }
};

// A job's ticket: 0 waiting, 1 begun, 2 called off; whoever moves it from 0 owns `reserved`.
struct PictureCache::Claim {
    std::atomic<int> ticket{0};
    // Bytes charged on the main thread before the job runs; the job gives them back or keeps them
    // if it begins, callOff() gives them back if it wins.
    std::size_t reserved = 0;
};

std::size_t PictureCache::peakBytes(int width, int height) {
    // Four bytes per pixel, counted twice because pixels and texture exist together until upload()
    // halves the charge: 100 x 50 gives 40,000. Negative sizes count as zero.
    return 2 * std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)) * 4;
}

std::size_t PictureCache::budgetFor(int width, int height) {
    // Sizes below 1 count as 1, so the budget is never zero.
    return media::PICTURE_BUDGET_SCREENS * std::size_t(std::max(width, 1)) * std::size_t(std::max(height, 1)) * 4;
}

// Held by shared pointer because jobs capture the account and may finish after the cache is gone.
PictureCache::PictureCache(BackgroundWork& work, std::size_t budget)
    : work_(work), account_(std::make_shared<Account>()) {
    account_->limit = budget;
}

PictureCache::~PictureCache() { setStore(nullptr); }

// Textures belong to the store they were made in, so they go before the store changes; entries
// still in Pixels stay and can upload into the new store.
void PictureCache::setStore(TextureStore* store) {
    forgetTextures();
    store_ = store;
}

void PictureCache::setBudget(std::size_t bytes) {
    account_->limit = bytes;
    // A lowered budget releases old entries at once; those drawn this frame are kept.
    makeRoom(0);
}

std::size_t PictureCache::budget() const { return account_->limit; }

std::size_t PictureCache::bytes() const { return account_->held; }

std::string PictureCache::nameOf(const Image& image) const {
    return image.name().empty() ? "A picture" : "\"" + image.name() + "\"";
}

void PictureCache::sayLost(const Image& image, const std::string& why) const {
    const std::string what = image.name().empty() ? "a picture" : "the IMAGE asset \"" + image.name() + "\"";
    Log::info("Could not load " + what + " (" + why + ")", LOST);
}

void PictureCache::sayTooLarge(const Image& image) const {
    sayLost(image, "its " + std::to_string(image.width()) + " x " + std::to_string(image.height()) +
                       " pixels and their texture do not fit in the pictures' memory budget of " + megabytes(budget()));
}

PictureCache::Entry& PictureCache::entryOf(const std::shared_ptr<Image>& image) {
    Entry& entry = entries_[image->id()];
    // Replaced only when expired, so a new Image with the same id takes over the entry its
    // predecessor left.
    if (entry.image.expired()) entry.image = image;
    return entry;
}

// first puts the job at the front of the queue; ahead (!first) marks work asked for in advance,
// which texture() and setNext() may call off. The caller has already charged reserved.
void PictureCache::ask(Entry& entry, const Image& image, bool first, std::size_t reserved) {
    entry.ahead = !first;
    entry.state = State::InFlight;
    entry.claim = std::make_shared<Claim>();
    entry.claim->reserved = reserved;
    entry.outcome = runInBackground(
        work_,
        [decode = image.decoder(), account = account_, claim = entry.claim] {
            Outcome out;
            int waiting = 0;
            // Moving the ticket from 0 to 1 is the only way to begin; when callOff() moved it to 2
            // first, it has already given the reservation back, so the job touches nothing.
            if (!claim->ticket.compare_exchange_strong(waiting, 1)) {
                out.calledOff = true;
                return out;
            }
            std::size_t ready = claim->reserved;  // charged on the main thread for a known size
            try {
                // The decoder reports the real size before making pixels; returning false refuses
                // the room.
                out.picture = decode([&](int width, int height) {
                    const std::size_t bytes = peakBytes(width, height);
                    // A reservation that matches exactly is kept: a picture known to be 100 x 50
                    // reserved 40,000, and the decoder reports 100 x 50.
                    if (ready == bytes && bytes > 0) {
                        out.reserved = std::exchange(ready, 0);
                        return true;
                    }
                    // Otherwise the guess goes back (zero when the size was unknown) and the real
                    // size is charged anew. A size beyond the whole budget is marked tooLarge so
                    // that it fails for good instead of waiting for room.
                    account->give(std::exchange(ready, 0));
                    if (bytes > account->limit.load()) {
                        out.tooLarge = true;
                        return false;
                    }
                    // Fails when other pictures hold the room; settle() leaves such an entry Idle,
                    // so it is asked for again.
                    if (!account->take(bytes)) return false;
                    out.reserved = bytes;
                    return true;
                });
            } catch (const std::exception& e) {
                out.picture.pixels.clear();
                out.picture.failure = std::string("could not be decoded (") + e.what() + ")";
            }
            // Nonzero only when the callback never ran.
            account->give(ready);  // reserved for a decode that never came to its pixels
            if (out.reserved && (!out.picture.failure.empty() || out.picture.noRoom)) {
                // No pixels came: their room goes back at once.
                account->give(out.reserved);
                out.reserved = 0;
            }
            // Handed over by pointer: the outcome is copied out of its future, its pixels are not.
            out.pixels = std::make_shared<const Image::Pixels>(std::move(out.picture.pixels));
            out.picture.pixels = {};
            return out;
        },
        first);
}

// Works only while the job has not begun. After that it returns false, the job runs to its end,
// and settle() takes its outcome.
bool PictureCache::callOff(Entry& entry) {
    if (entry.state != State::InFlight || !entry.claim) return false;
    int waiting = 0;
    if (!entry.claim->ticket.compare_exchange_strong(waiting, 2)) return false;
    account_->give(entry.claim->reserved);
    entry.claim.reset();
    entry.outcome = {};
    entry.state = State::Idle;
    return true;
}

bool PictureCache::settle(Entry& entry) {
    // Returns true when an outcome was taken, even if it brought no picture.
    if (entry.state != State::InFlight || !hasCome(entry.outcome)) return false;
    Outcome out;
    try {
        // Throws when the background work ended without running the job.
        out = entry.outcome.get();
    } catch (...) {
        out.picture.failure = "was not decoded (the work stopped)";
        // Never begun: what was reserved for it comes back here.
        int waiting = 0;
        // The ticket decides who gives the reservation back, so it is never given twice.
        if (entry.claim && entry.claim->ticket.compare_exchange_strong(waiting, 2))
            account_->give(entry.claim->reserved);
    }
    entry.outcome = {};
    entry.claim.reset();
    entry.state = State::Idle;
    auto image = entry.image.lock();
    // Nobody can draw the picture any more, so its room goes back with the pixels.
    if (!image) {
        account_->give(out.reserved);
        return true;
    }
    // callOff() already settled the charge.
    if (out.calledOff) return true;
    DecodedPicture& picture = out.picture;
    // The decoded size corrects the image; when the picture was drawn this frame, it was placed by
    // the wrong size, and sized_ tells endFrame() that the frame is incomplete.
    if (picture.width > 0 && picture.height > 0 &&
        (!image->sizeKnown() || image->width() != picture.width || image->height() != picture.height)) {
        image->setSize(picture.width, picture.height);
        if (entry.lastFrame == frame_) sized_ = true;
    }
    if (out.tooLarge) {
        entry.state = State::Failed;
        sayTooLarge(*image);
    } else if (!picture.failure.empty()) {
        entry.state = State::Failed;
        sayLost(*image, "it " + picture.failure);
    } else if (!picture.noRoom) {
        entry.state = State::Pixels;
        entry.held = out.reserved;
        entry.pixels = std::move(out.pixels);
    }
    return true;
}

void PictureCache::upload(Entry& entry, const Image& image) {
    if (!store_ || entry.state != State::Pixels) return;
    std::string why;
    // The pixels are dropped either way.
    const Texture texture = store_->upload(*entry.pixels, image.width(), image.height(), why);
    entry.pixels.reset();
    if (!texture) {
        // Every byte charged goes back, and the entry stays Failed until texture() retries it.
        account_->give(entry.held);
        entry.held = 0;
        entry.state = State::Failed;
        Log::info(nameOf(image) + " cannot be drawn (" + why + ")", HERE);
        return;
    }
    entry.texture = texture;
    entry.state = State::Texture;
    // The pixels are gone: only the texture stays.
    const std::size_t textureBytes = peakBytes(image.width(), image.height()) / 2;
    // A picture given in pixels was charged only the texture's half; for the others, 40,000 held
    // drops to 20,000.
    if (entry.held > textureBytes) {
        account_->give(entry.held - textureBytes);
        entry.held = textureBytes;
    }
}

void PictureCache::release(Entry& entry) {
    if (entry.texture && store_) store_->destroy(entry.texture);
    entry.texture = nullptr;
    entry.pixels.reset();
    account_->give(entry.held);
    entry.held = 0;
    // Idle again, so the next texture() call asks for a decode anew.
    entry.state = State::Idle;
}

// Releases Texture and Pixels entries not drawn this frame, oldest lastFrame first (ties broken by
// id), until more fits. Entries in flight, failed, or drawn this frame are never released. With a
// budget of 100, 90 held and 30 more, entries go until at most 70 is held.
bool PictureCache::makeRoom(std::size_t more) {
    if (bytes() + more <= budget()) return true;
    std::vector<std::tuple<std::uint64_t, std::uint64_t>> old;  // (last frame drawn, id)
    for (const auto& [id, entry] : entries_) {
        if ((entry.state == State::Texture || entry.state == State::Pixels) && entry.lastFrame < frame_)
            old.emplace_back(entry.lastFrame, id);
    }
    std::sort(old.begin(), old.end());
    for (const auto& [lastFrame, id] : old) {
        if (bytes() + more <= budget()) break;
        release(entries_[id]);
    }
    return bytes() + more <= budget();
}

bool PictureCache::frameHasWork() const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& item) {
        const Entry& entry = item.second;
        return entry.lastFrame == frame_ && (entry.state == State::InFlight || entry.state == State::Pixels);
    });
}

// A job that has begun cannot be stopped: its entry stays until the outcome lands, and settle()
// returns the reservation then.
void PictureCache::sweep() {
    // Pictures nobody holds any more cannot be drawn again.
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (!entry.image.expired()) {
            ++it;
            continue;
        }
        if (entry.state == State::InFlight && !callOff(entry)) {
            if (!settle(entry)) {
                ++it;  // its reservation comes back when it lands
                continue;
            }
        }
        release(entry);
        it = entries_.erase(it);
    }
}

void PictureCache::sayOverBudget() {
    overBudget_ = true;
    // Said once until a frame completes within budget; endFrame() clears the flag.
    if (overBudgetSaid_) return;
    overBudgetSaid_ = true;
    Log::info("The screen needs more than the pictures' memory budget of " + megabytes(budget()) +
                  ": what does not fit is not drawn",
              HERE);
}

void PictureCache::beginFrame() {
    // A frame drawn again keeps its number: what it asked for stays protected.
    if (lastComplete_) ++frame_;
    complete_ = true;
    overBudget_ = false;
    sized_ = false;
    sweep();
    // What has come is taken before anything is drawn, so the frame sees every size known.
    for (auto& [id, entry] : entries_) settle(entry);
    // Sizes taken in before drawing do not make this frame wrong.
    sized_ = false;
}

// Returns a texture, or nothing while the picture is on its way or failed; while waiting,
// complete_ stays false.
PictureCache::Texture PictureCache::texture(const std::shared_ptr<Image>& image) {
    if (!image) return nullptr;
    Entry& entry = entryOf(image);
    // Off screen since before the last frame: a failure is tried again.
    const bool wasOffScreen = entry.lastFrame + 1 < frame_;
    entry.lastFrame = frame_;
    settle(entry);
    if (entry.state == State::Failed) {
        if (!wasOffScreen) return nullptr;
        entry.state = State::Idle;
    }
    if (entry.state == State::Texture) return entry.texture;
    if (entry.state == State::Pixels) {
        upload(entry, *image);
        return entry.texture;
    }
    complete_ = false;
    // Asked ahead and not begun: asked again, before everything else.
    if (entry.state == State::InFlight && (!entry.ahead || !callOff(entry))) return nullptr;
    // Pixels already in memory: only the texture's half is charged, and nothing waits, so the
    // frame stays complete.
    if (image->givenPixels()) {
        complete_ = true;
        if (!store_) return nullptr;
        const std::size_t textureBytes = peakBytes(image->width(), image->height()) / 2;
        if (!makeRoom(textureBytes)) {
            sayOverBudget();
            return nullptr;
        }
        account_->held += textureBytes;
        entry.held = textureBytes;
        entry.pixels = image->pixels();
        entry.state = State::Pixels;
        upload(entry, *image);
        return entry.texture;
    }
    if (image->sizeKnown()) {
        const std::size_t peak = peakBytes(image->width(), image->height());
        // It could never fit, so it fails at once instead of waiting.
        if (peak > budget()) {
            complete_ = true;
            entry.state = State::Failed;
            sayTooLarge(*image);
            return nullptr;
        }
        if (!makeRoom(peak)) {
            // This frame's own pictures hold the room: wait for those on their way to land, or
            // draw without it when none is.
            if (frameHasWork()) return nullptr;
            complete_ = true;
            sayOverBudget();
            return nullptr;
        }
        account_->held += peak;
        ask(entry, *image, true, peak);
        return nullptr;
    }
    // The job charges for the room itself once the decoder learns the size.
    ask(entry, *image, true);
    return nullptr;
}

bool PictureCache::endFrame() {
    // lastComplete_ decides whether the next beginFrame() moves to a new frame number.
    if (sized_) complete_ = false;  // drawn where it stood before its size was known
    lastComplete_ = complete_;
    if (complete_ && !overBudget_) overBudgetSaid_ = false;
    return complete_;
}

// True when drawing again would show more: a size was learned, or an outcome has landed.
bool PictureCache::retryReady() {
    if (sized_) return true;
    return std::any_of(entries_.begin(), entries_.end(), [](const auto& item) {
        return item.second.state == State::InFlight && hasCome(item.second.outcome);
    });
}

// Asks now, at the front of the queue, for pictures not yet asked for; when makeRoom() cannot fit
// one of known size, that picture is skipped.
void PictureCache::need(const std::vector<std::shared_ptr<Image>>& images) {
    for (const auto& image : images) {
        if (!image || image->givenPixels()) continue;
        Entry& entry = entryOf(image);
        if (entry.state != State::Idle) continue;
        const std::size_t peak = image->sizeKnown() ? peakBytes(image->width(), image->height()) : 0;
        if (peak && !makeRoom(peak)) continue;
        account_->held += peak;
        ask(entry, *image, true, peak);
    }
}

void PictureCache::setNext(const std::vector<std::shared_ptr<Image>>& images) {
    // Kept as weak pointers, so they do not keep pictures alive.
    next_.assign(images.begin(), images.end());
    // Ahead work for screens no longer one click away is called off while it waits.
    for (auto& [id, entry] : entries_) {
        if (entry.state != State::InFlight || !entry.ahead) continue;
        const bool wanted = std::any_of(images.begin(), images.end(),
                                        [id = id](const auto& image) { return image && image->id() == id; });
        // Called off: the job ends without decoding, and nobody waits for its answer.
        if (!wanted) callOff(entry);
    }
}

// Work between frames: taking in outcomes, making at most uploads textures, and asking ahead.
// Returns whether anything is still to come, so it is called again.
bool PictureCache::advance(const std::vector<std::shared_ptr<Image>>& rest, std::size_t uploads) {
    sweep();
    std::size_t inFlight = 0;
    bool more = false;
    for (auto& [id, entry] : entries_) {
        settle(entry);
        if (entry.state == State::InFlight) {
            more = true;
            if (entry.ahead) ++inFlight;
        }
    }
    // Textures are made a few at a time, the next screens' first: each one costs the main
    // thread, and input waits behind it.
    auto uploadOne = [&](Entry& entry) {
        if (!store_ || uploads == 0 || entry.state != State::Pixels) return;
        if (auto image = entry.image.lock()) {
            upload(entry, *image);
            --uploads;
        }
    };
    for (const auto& weak : next_) {
        if (auto image = weak.lock()) {
            auto found = entries_.find(image->id());
            if (found != entries_.end()) uploadOne(found->second);
        }
    }
    for (auto& [id, entry] : entries_) uploadOne(entry);
    more = more || uploadsWaiting();
    // Brings the held bytes back within a budget that may have been lowered.
    makeRoom(0);
    // The screens one click away are asked for at once: they are few, and a picture needed now
    // still goes before them. The rest of the set a few at a time.
    auto consider = [&](const std::shared_ptr<Image>& image, bool capped) {
        if (!image || image->givenPixels()) return true;
        auto found = entries_.find(image->id());
        if (found != entries_.end() && found->second.state != State::Idle) return true;
        // Only into room that is free: ahead work drops nothing.
        const std::size_t peak = image->sizeKnown() ? peakBytes(image->width(), image->height()) : 0;
        // Ahead work uses only room that is free and never releases anything.
        if (peak && bytes() + peak > budget()) return true;
        // The cap applies only to rest; when it is reached, advance() returns at once and reports
        // more work.
        if (capped && inFlight >= AHEAD_IN_FLIGHT) {
            more = true;
            return false;
        }
        account_->held += peak;
        ask(entryOf(image), *image, false, peak);
        ++inFlight;
        return true;
    };
    for (const auto& weak : next_) consider(weak.lock(), false);
    for (const auto& image : rest) {
        if (!consider(image, true)) return true;
    }
    return more || inFlight > 0;
}

bool PictureCache::uploadsWaiting() const {
    // Without a store, pixels cannot become textures, so nothing counts as waiting.
    return store_ && std::any_of(entries_.begin(), entries_.end(), [](const auto& item) {
               return item.second.state == State::Pixels && !item.second.image.expired();
           });
}

void PictureCache::forgetTextures() {
    for (auto& [id, entry] : entries_) {
        // Entries still in Pixels keep their pixels for whatever store comes next.
        if (entry.state == State::Texture) release(entry);
    }
}

bool PictureCache::hasTexture(const Image& image) const {
    auto it = entries_.find(image.id());
    return it != entries_.end() && it->second.state == State::Texture;
}

std::size_t PictureCache::textureCount() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const auto& item) { return item.second.state == State::Texture; });
}

}  // namespace platform
