#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Media.h"

namespace platform {

class BackgroundWork;

// Where pictures become something a frame can draw (the window's textures).
class TextureStore {
public:
    using Texture = void*;
    virtual ~TextureStore() = default;
    // A texture of the pixels (RGBA rows of width × 4 bytes); null, with why, when none can be made.
    virtual Texture upload(const Image::Pixels& rgba, int width, int height, std::string& why) = 0;
    virtual void destroy(Texture texture) = 0;
};

// Every decoded picture of the run, within one memory budget: textures, pixels waiting for
// their texture, and decodes under way on the background work (each reserves its pixels and
// its texture, held together while it is uploaded, before it allocates a pixel). Main thread
// only; the work touches nothing of it but a shared count of bytes.
//
// Frames: between beginFrame and endFrame, texture() gives each picture the frame draws. A
// picture not ready is asked of the work ahead of everything else (postFirst) and the frame is
// incomplete (not to be shown); the frame drawn again keeps its number, so every picture it
// asked for stays protected. Room is made by dropping the least recently drawn pictures, never
// one of the frame being drawn; a frame whose own pictures need more than the budget draws what
// fits (the rest as nothing) and says so once. A picture larger than the whole budget is drawn
// as nothing, with a line. A picture that failed says why in one line and is asked for again
// only once it is needed after having been off screen.
//
// Ahead of need: the pictures of the screens one click away first (setNext), then the rest of
// the set, a few at a time, only while they fit without dropping anything. A queued ahead job
// no longer wanted is called off: it ends without decoding.
class PictureCache {
public:
    using Texture = TextureStore::Texture;

    // Decodes of the rest of the set ahead at once at most (the next screens' are not held back).
    static constexpr std::size_t AHEAD_IN_FLIGHT = 2;
    // Until the game names its set.
    static constexpr std::size_t DEFAULT_BUDGET = std::size_t(256) << 20;
    // The budget of a set whose screens are width × height: media::PICTURE_BUDGET_SCREENS of them.
    static std::size_t budgetFor(int width, int height);
    // What a picture holds while it is decoded and uploaded: its pixels and its texture.
    static std::size_t peakBytes(int width, int height);

    explicit PictureCache(BackgroundWork& work, std::size_t budget = DEFAULT_BUDGET);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Textures are made there from now on; the old store's textures are destroyed first.
    void setStore(TextureStore* store);
    void setBudget(std::size_t bytes);
    std::size_t budget() const;
    // Held now: textures, pixels and decodes under way.
    std::size_t bytes() const;

    void beginFrame();
    // The picture's texture for this frame; null when it is drawn as nothing or not ready.
    Texture texture(const std::shared_ptr<Image>& image);
    // Whether the frame is whole (to be shown).
    bool endFrame();
    // Whether something a frame waits for has come since it was drawn.
    bool retryReady();

    // Pictures needed now without a frame (the first screen, while the window comes up).
    void need(const std::vector<std::shared_ptr<Image>>& images);
    // The pictures of the screens one click away, made ready before any other.
    void setNext(const std::vector<std::shared_ptr<Image>>& images);
    // Takes what the work has done, makes textures of it (at most `uploads`, the next screens'
    // first), and asks for more ahead: the next screens' pictures, then `rest`, while they fit.
    // True while there is more to do.
    bool advance(const std::vector<std::shared_ptr<Image>>& rest, std::size_t uploads = SIZE_MAX);
    // Whether decoded pixels wait for their texture.
    bool uploadsWaiting() const;
    // Forgets every texture (the device lost them, or the store goes).
    void forgetTextures();

    // What the cache holds for a picture, for tests and the loop's view.
    bool hasTexture(const Image& image) const;
    std::size_t textureCount() const;

private:
    struct Account;
    struct Claim;
    struct Outcome {
        DecodedPicture picture;  // without its pixels: they are in `pixels`
        std::shared_ptr<const Image::Pixels> pixels;
        std::size_t reserved = 0;  // charged to the account for it
        bool tooLarge = false;     // its pixels and texture could never fit
        bool calledOff = false;    // not begun: no longer wanted
    };
    enum class State { Idle, InFlight, Pixels, Texture, Failed };
    struct Entry {
        std::weak_ptr<Image> image;
        State state = State::Idle;
        std::shared_future<Outcome> outcome;
        // Whether the job has begun or been called off, and what was reserved for it ahead.
        std::shared_ptr<Claim> claim;
        bool ahead = false;  // asked ahead of need (not by a frame)
        std::shared_ptr<const Image::Pixels> pixels;
        Texture texture = nullptr;
        std::size_t held = 0;  // bytes charged to the budget for it
        std::uint64_t lastFrame = 0;
    };

    Entry& entryOf(const std::shared_ptr<Image>& image);
    // Asks the work for the picture's pixels; `reserved` bytes are charged for it already.
    void ask(Entry& entry, const Image& image, bool first, std::size_t reserved = 0);
    // Calls off a job that has not begun (its reservation comes back); false when it has.
    bool callOff(Entry& entry);
    // Takes the entry's outcome when it has come; true when it did.
    bool settle(Entry& entry);
    void upload(Entry& entry, const Image& image);
    // Drops the entry's pixels and texture, back to waiting.
    void release(Entry& entry);
    // Drops least recently drawn pictures, none of this frame, until `more` bytes fit.
    bool makeRoom(std::size_t more);
    // Whether some picture of this frame is on its way (its room comes back when it lands).
    bool frameHasWork() const;
    void sweep();
    void sayOverBudget();
    std::string nameOf(const Image& image) const;
    // The line of a picture lost, as every asset lost is said; the image's name is its id.
    void sayLost(const Image& image, const std::string& why) const;
    void sayTooLarge(const Image& image) const;

    BackgroundWork& work_;
    std::shared_ptr<Account> account_;
    TextureStore* store_ = nullptr;
    std::map<std::uint64_t, Entry> entries_;
    std::vector<std::weak_ptr<Image>> next_;
    std::uint64_t frame_ = 0;
    bool lastComplete_ = true;
    bool complete_ = true;
    bool overBudget_ = false;      // this frame left something out
    bool overBudgetSaid_ = false;  // said once until a frame fits again
    bool sized_ = false;           // a picture of this frame learned its size while drawn
};

}  // namespace platform
