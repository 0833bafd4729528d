// The picture cache's rules, without SDL: scripts of frames, ahead work and the work's jobs
// (run by hand, first lane first, as the worker threads take them), each with what the work
// decoded and what the frames did, on textures that are only numbers.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/PictureCache.h"
#include "platform/testing/Fakes.h"

namespace {

using platform::DecodedPicture;
using platform::Image;
using platform::PictureCache;
using platform::testing::FakeTextureStore;
using platform::testing::LogCapture;
using platform::testing::ManualWork;

// A picture of 4 x 4: its texture takes 64 bytes, 128 with its pixels while it is uploaded.
constexpr std::size_t TEXTURE = 64;

// One parameterised case: the cache's byte budget, the script of steps, the expected trace, the
// names left with a texture, and how many log lines the whole script wrote.
struct Case {
    const char* name;
    std::size_t budget;
    // One step a line: "draw A B" (a frame of those pictures: "shown" or "held"), "run" (the
    // work does every job), "next A B" (the screens one click away), "advance A B" (ahead work
    // with that rest of the set), "break A" / "mend A" (its file).
    std::vector<std::string> script;
    // What the work did ("decode A", "fail A", "noroom A") and the frames, in order.
    std::string trace;
    // The pictures with a texture at the end.
    std::string textures;
    // Counted over the whole script from the test's LogCapture, so a failure that is said again on
    // a later frame would raise it past the expected 1.
    int lines;  // log lines
};

// gtest prints a parameter with this; printing only the name makes a failing case show up by its
// name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Splits on any run of whitespace; an empty line gives an empty vector.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Members are built in declaration order, so work and store exist before cache is built from work,
// and cache is destroyed before the store it was given.
class Script {
public:
    explicit Script(std::size_t budget) : cache(work, budget) {
        // Jobs wait in the queue until a "run" step, which is why a frame that needs an undecoded
        // picture is "held" first.
        work.runAtOnce = false;
        cache.setStore(&store);
    }

    // Each name gets one Image, reused on later steps, so the cache sees the same picture from
    // frame to frame.
    std::shared_ptr<Image> picture(const std::string& name) {
        auto& image = images[name];
        if (!image) {
            image = std::make_shared<Image>(
                [this, name](const Image::Reserve& reserve) {
                    DecodedPicture picture;
                    // broken is read when the job runs, not when the Image is made, so "break" and
                    // "mend" act on every decode after them.
                    if (broken[name]) {
                        note("fail " + name);
                        picture.failure = "is missing or not a regular file";
                        return picture;
                    }
                    // The size is set before asking for room, and reserve(4, 4) is where the cache
                    // may answer that the picture does not fit.
                    picture.width = picture.height = 4;
                    if (!reserve(4, 4)) {
                        note("noroom " + name);
                        picture.noRoom = true;
                        return picture;
                    }
                    note("decode " + name);
                    // 4 x 4 pixels of 4 bytes give 64 bytes, the TEXTURE figure.
                    picture.pixels.assign(4 * 4 * 4, 0);
                    return picture;
                },
                name);
        }
        return image;
    }

    std::vector<std::shared_ptr<Image>> pictures(const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<Image>> out;
        for (const auto& name : names) out.push_back(picture(name));
        return out;
    }

    void step(const std::string& line) {
        auto w = words(line);
        const std::string verb = w.empty() ? "" : w.front();
        // On an empty line the offset is 0, names is empty and the empty verb falls through to
        // ADD_FAILURE.
        const std::vector<std::string> names(w.begin() + (w.empty() ? 0 : 1), w.end());
        if (verb == "draw") {
            cache.beginFrame();
            for (const auto& image : pictures(names)) cache.texture(image);
            // endFrame is true only when every picture asked for in the frame could be drawn.
            note(cache.endFrame() ? "shown" : "held");
        } else if (verb == "run") {
            work.runAll();
        } else if (verb == "next") {
            cache.setNext(pictures(names));
        } else if (verb == "advance") {
            cache.advance(pictures(names));
        } else if (verb == "break" || verb == "mend") {
            for (const auto& name : names) broken[name] = verb == "break";
        } else {
            ADD_FAILURE() << "no such step: " << line;
        }
    }

    // std::map goes through the names in sorted order, so expected strings are alphabetical, e.g.
    // "A B C E".
    std::string textures() const {
        std::string out;
        for (const auto& [name, image] : images) {
            if (!cache.hasTexture(*image)) continue;
            out += (out.empty() ? "" : " ") + name;
        }
        return out;
    }

    void note(const std::string& what) { trace += (trace.empty() ? "" : ", ") + what; }

    ManualWork work;
    FakeTextureStore store;
    std::map<std::string, std::shared_ptr<Image>> images;
    std::map<std::string, bool> broken;
    PictureCache cache;
    std::string trace;
};

class PictureCacheRules : public ::testing::TestWithParam<Case> {};

// After every step, and not only at the end, the cache's bytes must stay within the budget.
TEST_P(PictureCacheRules, Script) {
    const Case& c = GetParam();
    LogCapture log;
    Script script(c.budget);
    for (const auto& line : c.script) {
        script.step(line);
        EXPECT_LE(script.cache.bytes(), c.budget) << "after " << line;
    }
    EXPECT_EQ(script.trace, c.trace);
    EXPECT_EQ(script.textures(), c.textures);
    EXPECT_EQ(static_cast<int>(log.lines().size()), c.lines);
    // Each texture the store still holds must be one the cache counts, so none is leaked or lost.
    EXPECT_EQ(script.store.alive(), script.cache.textureCount());
}

// In TheLeastRecentlyDrawnGoesFirst the budget is 192 bytes: A and B hold 128, and C needs 128
// while it is uploaded, so it gets "noroom". B, drawn before the last A, is dropped, and the
// script ends with A and C.
const Case cases[] = {
    {"APictureNotReadyHoldsItsFrameUntilDecoded",
     1024,
     {"draw A", "draw A", "run", "draw A", "draw A"},
     "held, held, decode A, shown, shown",
     "A",
     0},
    {"TheLeastRecentlyDrawnGoesFirst",
     3 * TEXTURE,
     {"draw A", "run", "draw A", "draw B", "run", "draw B", "draw A", "draw C", "run", "draw C", "run", "draw C"},
     "held, decode A, shown, held, decode B, shown, shown, held, noroom C, held, decode C, shown",
     "A C",
     0},
    {"AFrameWhosePicturesFitWithOneUploadDecodesEachOnce",
     4 * TEXTURE,
     {"draw A B C", "run", "draw A B C", "run", "draw A B C"},
     "held, decode A, decode B, noroom C, held, decode C, shown",
     "A B C",
     0},
    {"AFramesOwnPicturesAreNeverDroppedForAnotherOfItAndWhatDoesNotFitIsSaidOnce",
     3 * TEXTURE,
     {"draw A B C", "run", "draw A B C", "run", "draw A B C", "draw A B C"},
     "held, decode A, noroom B, noroom C, held, decode B, shown, shown",
     "A B",
     1},
    {"APictureLargerThanTheWholeBudgetIsDrawnAsNothingWithOneLine",
     TEXTURE,
     {"draw A", "run", "draw A", "draw A"},
     "held, noroom A, shown, shown",
     "",
     1},
    {"AFailureIsSaidOnceAndTriedAgainOnlyWhenNeededAfterBeingOffScreen",
     1024,
     {"break A", "draw A", "run", "draw A", "draw A", "run", "draw", "mend A", "draw A", "run", "draw A"},
     "held, fail A, shown, shown, shown, held, decode A, shown",
     "A",
     1},
    {"AheadWorkDoesNotTryAFailureAgain",
     1024,
     {"break A", "next A", "advance", "run", "advance", "run", "advance", "run"},
     "fail A",
     "",
     1},
    {"APictureTheScreenNeedsGoesBeforeAheadWork",
     1024,
     {"next A B C", "advance", "draw E", "run", "draw E", "advance"},
     "held, decode E, decode A, decode B, decode C, shown",
     "A B C E",
     0},
    {"TheNextScreensComeBeforeTheRest",
     1024,
     {"next C D", "advance A B", "run", "advance A B", "run", "advance A B"},
     "decode C, decode D, decode A, decode B",
     "A B C D",
     0},
    {"AheadWorkNoLongerWantedIsCalledOffWithoutDecoding",
     1024,
     {"next A B", "advance", "next C", "advance", "run", "advance"},
     "decode C",
     "C",
     0},
    {"AheadWorkDropsNothing",
     3 * TEXTURE,
     {"draw A", "run", "draw A", "next B C", "advance", "run", "advance", "advance", "run"},
     "held, decode A, shown, decode B, noroom C",
     "A B",
     0},
};

// A picture's pixels are large: they go from the decode to the texture without a copy.
TEST(PictureCacheHandOver, TheDecodedPixelsReachTheStoreWithoutACopy) {
    ManualWork work;
    // Queued jobs let the first frame be held and the decode run only at runAll.
    work.runAtOnce = false;
    FakeTextureStore store;
    PictureCache cache(work, 1024);
    cache.setStore(&store);
    // The decode stores the address of its pixel buffer here before handing the picture back.
    const std::uint8_t* decoded = nullptr;
    auto image = std::make_shared<Image>(
        [&decoded](const Image::Reserve& reserve) {
            DecodedPicture picture;
            picture.width = picture.height = 4;
            if (!reserve(4, 4)) {
                picture.noRoom = true;
                return picture;
            }
            picture.pixels.assign(4 * 4 * 4, 0);
            decoded = picture.pixels.data();
            return picture;
        },
        "A");
    cache.beginFrame();
    cache.texture(image);
    // The decode is still queued, so this frame cannot be shown.
    EXPECT_FALSE(cache.endFrame());
    work.runAll();
    cache.beginFrame();
    EXPECT_NE(cache.texture(image), nullptr);
    EXPECT_TRUE(cache.endFrame());
    ASSERT_NE(decoded, nullptr);
    // The addresses are equal only if the buffer that was filled by the decode is the one the
    // store received.
    EXPECT_EQ(store.lastPixels, decoded) << "the pixels were copied on their way";
}

// Each case is named by its name field, which gtest requires to contain only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PictureCacheRules, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
