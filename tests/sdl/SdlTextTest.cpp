// Faces whose metrics lie about their size, and lines cut to their field: the game's font and
// the machine's load; the same font made 128 times larger (head.unitsPerEm 16), tiny, with a
// towering line or with huge advances is refused at once, without drawing a giant line; a line
// is never drawn wider than the width it is given, cut between whole characters.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FontFiles.h"
#include "SdlTestSupport.h"
#include "platform/app/Runtime.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlText.h"
#include "platform/sys/FileDoor.h"
#include "platform/sys/Log.h"
#include "platform/text/Font.h"
#include "platform/text/TextField.h"

using platform::MediaFile;
using platform::sdl::FontHandle;
using platform::sdl::SdlFontFace;
using platform::sdl::SdlText;
using platform::sdl::SurfaceHandle;

namespace {

// Text the game writes in its font.
constexpr const char* kSample = "0123456789 Guesses Hint";

// The game's font, generated beside the tests (they run from the asset folder).
const char* const GAME_FONT = "fonts/ARIBLK.TTF";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The line height and the advance of "W" that SDL_ttf reads from font bytes at 12 points.
struct Seen {
    int line = 0;
    int advance = 0;
};
Seen seen(const std::string& bytes) {
    EXPECT_EQ(TTF_Init(), 0);
    Seen s;
    if (const FontHandle font{TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, 12)}) {
        s.line = TTF_FontHeight(font);
        int minX, maxX, minY, maxY;
        TTF_GlyphMetrics32(font, 'W', &minX, &maxX, &minY, &maxY, &s.advance);
    }
    TTF_Quit();
    return s;
}

// Peak memory of the process, reset to what it holds now, and read after some work: how much
// more the work needed at its worst (Linux; -1 where the peak cannot be reset).
class PeakMemory {
public:
    PeakMemory() {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        clear.flush();
        ok_ = bool(clear);
        start_ = field("VmRSS:");
    }
    long growthKb() const { return ok_ ? field("VmHWM:") - start_ : -1; }

private:
    static long field(const std::string& name) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind(name, 0) == 0) return std::stol(line.substr(name.size()));
        }
        return 0;
    }
    bool ok_ = false;
    long start_ = 0;
};

class SdlFonts : public ::testing::Test {
protected:
    void SetUp() override {
        game = readFile(GAME_FONT);
        ASSERT_GT(game.size(), 1000u) << "the game's font is generated with the assets";
    }
    // Written to a path of its own: faces are shared by path.
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::string path = dir.file(name + ".ttf");
        writeFile(path, bytes);
        return path;
    }

    sdltest::TempDir dir;
    std::string game;
};

TEST_F(SdlFonts, TheGameFontAndTheMachinesTextFacesLoad) {
    EXPECT_NE(SdlFontFace::load(MediaFile::unconfined(GAME_FONT), kSample), nullptr);
    // Rewritten by the fixture with its own units, the file is still the same font.
    const auto units = sdltest::fontUnits(game);
    ASSERT_GT(units.unitsPerEm, 0);
    EXPECT_NE(SdlFontFace::load(
                  MediaFile::unconfined(write("same", sdltest::fontWithUnitsPerEm(game, units.unitsPerEm))), kSample),
              nullptr);
    for (const char* path : {SdlText::FALLBACK_FONT, "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
                             "/usr/share/fonts/truetype/lato/Lato-Regular.ttf"}) {
        if (std::filesystem::exists(path)) {
            EXPECT_NE(SdlFontFace::load(MediaFile::unconfined(path), kSample), nullptr) << path;
        }
    }
}

TEST_F(SdlFonts, FacesWithMetricsNoTextFaceHasAreRefused) {
    const auto units = sdltest::fontUnits(game);
    const Seen real = seen(game);
    ASSERT_GT(real.line, 0);
    ASSERT_GT(real.advance, 0);
    struct Case {
        std::string name;
        std::string bytes;
        bool larger;  // SDL_ttf sees the line or the advance far larger than the real font's, or else far smaller
    };
    const std::vector<Case> cases{
        {"units16", sdltest::fontWithUnitsPerEm(game, 16), true},
        {"units128", sdltest::fontWithUnitsPerEm(game, std::uint16_t(units.unitsPerEm / 8)), true},
        {"units16384", sdltest::fontWithUnitsPerEm(game, 16384), false},
        {"tallLine", sdltest::fontWithLineMetrics(game, 32767, units.descender), true},
        {"deepLine", sdltest::fontWithLineMetrics(game, units.ascender, -32768), true},
        {"noLine", sdltest::fontWithLineMetrics(game, 0, 0), false},
        {"wideAdvances", sdltest::fontWithAdvances(game, 65000), true},
    };
    for (const auto& c : cases) {
        // The fixture changed what the font library reads, by far.
        const Seen s = seen(c.bytes);
        if (c.larger) {
            EXPECT_TRUE(s.line > 4 * real.line || s.advance > 4 * real.advance) << c.name;
        } else {
            EXPECT_LT(s.line, real.line / 2) << c.name;
        }
        EXPECT_TRUE(SdlFontFace::load(MediaFile::unconfined(write(c.name, c.bytes)), kSample) == nullptr)
            << c.name << " loaded";
    }
}

TEST_F(SdlFonts, AFontPastItsSizeLimitIsRefusedAtTheDoorWithItsLine) {
    // The real font with zeros after it, one byte past the limit: refused by its size alone,
    // unread (the file is sparse, so it costs no disk either).
    const std::string path = write("large", game);
    std::filesystem::resize_file(path, platform::maxFileBytes(platform::FileKind::Font) + 1);
    std::vector<std::string> lines;
    const auto previous =
        platform::Log::setSink([&lines](platform::Log::Level, const std::string& line) { lines.push_back(line); });
    const auto face = SdlFontFace::load(MediaFile::unconfined(path), kSample);
    platform::Log::setSink(previous);
    EXPECT_TRUE(face == nullptr) << "loaded";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("[SdlText] INFO: \"" + path + "\" is larger than ", 0), 0u) << lines[0];
}

TEST_F(SdlFonts, AGiantFaceIsRefusedAsQuicklyAndLeanlyAsTheRealOneLoads) {
    const std::string realPath = write("real", game);
    const std::string giantPath = write("giant", sdltest::fontWithUnitsPerEm(game, 16));
    const auto timed = [](const std::string& path, long& kb) {
        const PeakMemory peak;
        const auto start = std::chrono::steady_clock::now();
        const bool loaded = SdlFontFace::load(MediaFile::unconfined(path), kSample) != nullptr;
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        kb = peak.growthKb();
        return std::make_pair(loaded, took.count());
    };
    long realKb = 0;
    long giantKb = 0;
    const auto [realLoaded, realMs] = timed(realPath, realKb);
    const auto [giantLoaded, giantMs] = timed(giantPath, giantKb);
    ASSERT_TRUE(realLoaded);
    EXPECT_FALSE(giantLoaded);
    // Drawing one line of the giant face would take hundreds of megabytes and over a second.
    EXPECT_LT(giantMs, 4 * realMs + 100) << "real " << realMs << " ms";
    if (realKb >= 0) {
        const long fileKb = long(game.size() / 1024);
        EXPECT_LE(giantKb, 2 * realKb + 8 * fileKb) << "real " << realKb << " kB";
    }
}

TEST_F(SdlFonts, ALineIsNeverDrawnWiderThanItsWidth) {
    const auto face = SdlFontFace::load(MediaFile::unconfined(GAME_FONT), kSample);
    ASSERT_NE(face, nullptr);
    TTF_Font* font = face->font(20);
    ASSERT_NE(font, nullptr);
    const auto width = [font](const std::string& text) {
        int w = 0;
        int h = 0;
        EXPECT_EQ(TTF_SizeUTF8(font, text.c_str(), &w, &h), 0);
        return w;
    };
    const SDL_Color black{0, 0, 0, 255};
    for (const std::string& text :
         {std::string("Guesses left: 12"), std::string("\xC3\x89t\xC3\xA9 \xC3\xA0 \xC3\xA9t\xC3\xA9")}) {
        const int whole = width(text);
        for (const int maxWidth : {whole * 2, whole, whole - 1, whole / 2, 25, 1}) {
            const SurfaceHandle line = face->drawLine(20, text, black, maxWidth);
            if (!line) {
                // Nothing fits: not even the first character.
                const std::size_t first = (text[0] & 0x80) ? 2 : 1;
                EXPECT_GT(width(text.substr(0, first)), maxWidth) << text << " in " << maxWidth;
                continue;
            }
            EXPECT_LE(line->w, maxWidth) << text << " in " << maxWidth;
            int w = 0;
            int h = 0;
            ASSERT_EQ(TTF_SizeUTF8(font, text.c_str(), &w, &h), 0);
            EXPECT_EQ(line->h, h);
            if (maxWidth >= whole) {
                EXPECT_EQ(line->w, whole) << text << " cut in " << maxWidth;
            }
            // The longest run of whole characters that fits: one character more does not.
            std::size_t end = 0;
            while (end < text.size() && width(text.substr(0, end)) < line->w) {
                do ++end;
                while (end < text.size() && (text[end] & 0xC0) == 0x80);
            }
            if (end < text.size()) {
                std::size_t next = end + 1;
                while (next < text.size() && (text[next] & 0xC0) == 0x80) ++next;
                EXPECT_GT(width(text.substr(0, next)), maxWidth) << text << " cut short in " << maxWidth;
            }
        }
    }
}

// The game's window: text in a refused face falls back to the built-in one, and a line cut to
// one field is not drawn in another.
class SdlFontsOnStage : public SdlFonts {
protected:
    void SetUp() override {
        SdlFonts::SetUp();
        if (!stage.open(sdl, 400, 100, BACKGROUND)) GTEST_SKIP() << "pixels are read from the software renderer";
        runtime = &stage.runtime();
    }
    void draw() { stage.draw(); }
    int marked(int x0, int y0, int x1, int y1) { return stage.marked(x0, y0, x1, y1); }
    std::shared_ptr<platform::TextField> field(const std::string& font, double size, const std::string& text) {
        platform::TextFormat format;
        if (!font.empty()) format.font = font;
        format.size = size;
        format.color = 0x000000;
        auto f = std::make_shared<platform::TextField>();
        f->setDefaultTextFormat(format);
        f->setText(text);
        runtime->root().addChild(f);
        return f;
    }

    static constexpr std::uint32_t BACKGROUND = 0xFFBE8D;
    platform::sdl::SdlPlatform sdl;
    sdltest::SoftwareStage stage;
    platform::Runtime* runtime = nullptr;
};

TEST_F(SdlFontsOnStage, AGiantFaceIsRefusedWithTheFontLineAndItsTextFitsItsField) {
    std::vector<std::string> lines;
    const auto previous =
        platform::Log::setSink([&lines](platform::Log::Level, const std::string& line) { lines.push_back(line); });
    const std::string path = write("giant", sdltest::fontWithUnitsPerEm(game, 16));
    auto font = std::make_shared<platform::Font>("Arial Black", MediaFile::unconfined(path), kSample);
    font->load();
    platform::Log::setSink(previous);
    EXPECT_EQ(font->face(), nullptr);
    EXPECT_EQ(lines,
              std::vector<std::string>{"[Font] INFO: Could not load the font \"Arial Black\" from \"" + path + "\""});
    platform::Font::registerFont(font);

    auto hint = field("Arial Black", 20, "Hint");
    hint->setAutoSize(platform::TextFieldAutoSize::LEFT);
    draw();
    // The built-in face, at the size asked for.
    EXPECT_LT(hint->height(), 3 * 20);
    EXPECT_LT(hint->width(), 4 * 20 * 1.5);
    EXPECT_GT(marked(0, 0, int(hint->width()), int(hint->height())), 20) << "no text drawn";
    EXPECT_EQ(marked(int(hint->width()) + 1, 0, 400, 100), 0) << "text outside its field";
}

TEST_F(SdlFontsOnStage, ALineCutToANarrowFieldIsDrawnWholeInAWideOne) {
    const std::string text = "WWWWWWWWWWWW";
    auto narrow = field("", 20, text);
    narrow->setX(0);
    narrow->setY(0);
    draw();  // cut to its 100-wide box
    runtime->root().removeChild(narrow);
    auto wide = field("", 20, text);
    wide->setAutoSize(platform::TextFieldAutoSize::LEFT);
    ASSERT_GT(wide->width(), 200);
    ASSERT_LT(wide->width(), 400);
    draw();
    EXPECT_GT(marked(int(wide->width()) - 40, 0, int(wide->width()), 50), 20) << "the end of the line is missing";
}

}  // namespace
