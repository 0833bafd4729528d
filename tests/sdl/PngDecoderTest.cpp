// PNGs from memory into RGBA: the same bytes as SDL_image's loader gives for every generated
// picture and for odd formats, skipped text chunks that cost no time, and damaged files refused
// with a reason before anything is written past the pixels.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/assets/MediaFiles.h"
#include "platform/sdl/PngDecoder.h"

using platform::sdl::decodePng;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Today's way, kept here as the reference: SDL_image's PNG loader, then RGB24 widened to RGBA
// with opaque alpha, RGBA32 copied, anything else converted by SDL first.
Bytes sdlPixels(const Bytes& png) {
    SDL_RWops* source = SDL_RWFromConstMem(png.data(), int(png.size()));
    SDL_Surface* surface = IMG_LoadPNG_RW(source);
    SDL_RWclose(source);
    if (!surface) return {};
    if (surface->format->format != SDL_PIXELFORMAT_RGB24 && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = converted;
        if (!surface) return {};
    }
    const bool opaque = surface->format->format == SDL_PIXELFORMAT_RGB24;
    const std::size_t w = std::size_t(surface->w);
    Bytes rgba(w * 4 * std::size_t(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const auto* src = static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(surface->pitch) * y;
        std::uint8_t* dst = rgba.data() + w * 4 * y;
        for (std::size_t x = 0; x < w; ++x) {
            dst[4 * x] = src[0];
            dst[4 * x + 1] = src[1];
            dst[4 * x + 2] = src[2];
            dst[4 * x + 3] = opaque ? 255 : src[3];
            src += opaque ? 3 : 4;
        }
    }
    SDL_FreeSurface(surface);
    return rgba;
}

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t bigEndian32(const std::uint8_t* b) {
    return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
}

void setBigEndian32(std::uint8_t* to, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) to[i] = std::uint8_t(v >> (24 - 8 * i));
}

// One chunk: length, name, data, CRC.
Bytes chunk(const std::string& name, const Bytes& data) {
    Bytes out(12 + data.size());
    setBigEndian32(out.data(), std::uint32_t(data.size()));
    std::memcpy(out.data() + 4, name.data(), 4);
    if (!data.empty()) std::memcpy(out.data() + 8, data.data(), data.size());
    setBigEndian32(out.data() + 8 + data.size(), std::uint32_t(crc32(0, out.data() + 4, uInt(4 + data.size()))));
    return out;
}

Bytes zlibCompress(const Bytes& raw) {
    uLongf size = compressBound(raw.size());
    Bytes out(size);
    EXPECT_EQ(compress2(out.data(), &size, raw.data(), raw.size(), 6), Z_OK);
    out.resize(size);
    return out;
}

constexpr std::size_t SIGNATURE_BYTES = 8;

// The file with `extra` put right after IHDR.
Bytes withAfterHeader(const Bytes& png, const Bytes& extra) {
    const std::size_t ihdrEnd = SIGNATURE_BYTES + 12 + bigEndian32(png.data() + SIGNATURE_BYTES);
    Bytes out(png.begin(), png.begin() + std::ptrdiff_t(ihdrEnd));
    out.insert(out.end(), extra.begin(), extra.end());
    out.insert(out.end(), png.begin() + std::ptrdiff_t(ihdrEnd), png.end());
    return out;
}

// Where the first chunk of that name starts.
std::size_t chunkAt(const Bytes& png, const std::string& name) {
    for (std::size_t at = SIGNATURE_BYTES; at + 8 <= png.size(); at += 12 + bigEndian32(png.data() + at)) {
        if (std::memcmp(png.data() + at + 4, name.data(), 4) == 0) return at;
    }
    ADD_FAILURE() << "no " << name;
    return 0;
}

Bytes withoutChunk(const Bytes& png, const std::string& name) {
    const std::size_t at = chunkAt(png, name);
    Bytes out = png;
    out.erase(out.begin() + std::ptrdiff_t(at), out.begin() + std::ptrdiff_t(at + 12 + bigEndian32(png.data() + at)));
    return out;
}

// A PNG of 8-bit RGB rows (no filter), its IDAT stream holding `trailing` bytes past them.
Bytes handMadeRgb(int width, int height, const Bytes& trailing = {}) {
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width * 3; ++x) raw.push_back(std::uint8_t(x * 7 + y * 13));
    }
    raw.insert(raw.end(), trailing.begin(), trailing.end());
    Bytes header(13);
    setBigEndian32(header.data(), std::uint32_t(width));
    setBigEndian32(header.data() + 4, std::uint32_t(height));
    header[8] = 8;
    header[9] = PNG_COLOR_TYPE_RGB;
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (const Bytes& c : {chunk("IHDR", header), chunk("IDAT", zlibCompress(raw)), chunk("IEND", {})})
        png.insert(png.end(), c.begin(), c.end());
    return png;
}

// What an odd PNG has besides its pixels.
enum Extras : unsigned {
    NONE = 0,
    ADAM7 = 1,
    KEY_COLOUR = 2,     // tRNS of a gray or RGB picture: the first pixel's colour
    COLOUR_CHUNKS = 4,  // gAMA, cHRM, pHYs, bKGD
    TEXT = 8,           // tEXt, zTXt, iTXt
};

// What libpng's writer is given for an odd PNG.
struct Odd {
    const char* name;
    int colorType;
    int bitDepth;
    int paletteSize;               // entries, for a palette picture
    std::vector<png_byte> alphas;  // tRNS of a palette picture
    unsigned extras;
};

[[noreturn]] void writeFailed(png_structp, png_const_charp message) {
    std::fprintf(stderr, "libpng cannot write the test picture: %s\n", message);
    std::abort();
}

void appendBytes(png_structp png, png_bytep data, std::size_t size) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Samples from a fixed sequence, so each run writes the same file, every value shows up and
// neighbouring pixels differ. Palette indices cover the palette.
Bytes oddPng(const Odd& odd, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &writeFailed, nullptr);
    png_infop info = png_create_info_struct(png);
    Bytes out;
    png_set_write_fn(png, &out, &appendBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), odd.bitDepth, odd.colorType,
                 (odd.extras & ADAM7) ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    for (int i = 0; i < odd.paletteSize; ++i)
        palette.push_back({png_byte(i * 37), png_byte(255 - i * 11), png_byte(i * 5 + 3)});
    if (!palette.empty()) {
        // Two entries of one colour: where tRNS makes one transparent, the other must stay as it is.
        if (palette.size() > 3) palette[3] = palette[0];
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    }
    if (!odd.alphas.empty())
        png_set_tRNS(png, info, const_cast<png_bytep>(odd.alphas.data()), int(odd.alphas.size()), nullptr);

    const int channels = png_get_channels(png, info);
    const std::size_t rowBytes = (std::size_t(width) * std::size_t(channels * odd.bitDepth) + 7) / 8;
    Bytes pixels(rowBytes * std::size_t(height));
    std::uint32_t seed = 12345;
    for (auto& b : pixels) {
        seed = seed * 1103515245u + 12345u;
        b = std::uint8_t(seed >> 16);
    }
    if (odd.paletteSize > 0 && odd.bitDepth == 8)
        for (auto& b : pixels) b = std::uint8_t(b % odd.paletteSize);
    if (odd.extras & KEY_COLOUR) {
        // The first pixel's colour (rows are big-endian), found again in the second row's first pixel.
        png_color_16 colour{};
        const auto sample = [&](std::size_t i) {
            return odd.bitDepth == 16 ? png_uint_16(pixels[2 * i] << 8 | pixels[2 * i + 1])
                                      : png_uint_16(pixels[i] >> (8 - std::min(8, odd.bitDepth)));
        };
        colour.gray = sample(0);
        if (odd.colorType == PNG_COLOR_TYPE_RGB) {
            colour.red = sample(0);
            colour.green = sample(1);
            colour.blue = sample(2);
        }
        png_set_tRNS(png, info, nullptr, 0, &colour);
        if (height > 1)
            std::copy_n(pixels.begin(), std::size_t(channels * odd.bitDepth + 7) / 8, pixels.begin() + long(rowBytes));
    }
    if (odd.extras & COLOUR_CHUNKS) {
        png_set_gAMA(png, info, 1.0);
        png_set_cHRM(png, info, 0.3127, 0.3290, 0.64, 0.33, 0.30, 0.60, 0.15, 0.06);
        png_set_pHYs(png, info, 2835, 2835, PNG_RESOLUTION_METER);
        png_color_16 background{0, 1, 2, 3, 4};
        png_set_bKGD(png, info, &background);
    }
    if (odd.extras & TEXT) {
        png_text text[3]{};
        const char* kinds[] = {"plain", "squeezed", "international"};
        const int compression[] = {PNG_TEXT_COMPRESSION_NONE, PNG_TEXT_COMPRESSION_zTXt, PNG_ITXT_COMPRESSION_zTXt};
        for (int i = 0; i < 3; ++i) {
            text[i].compression = compression[i];
            text[i].key = const_cast<char*>(kinds[i]);
            text[i].text = const_cast<char*>("a cat was here");
        }
        png_set_text(png, info, text, 3);
    }
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    for (int y = 0; y < height; ++y) rows.push_back(pixels.data() + rowBytes * std::size_t(y));
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

class PngDecoding : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }

    // The least time of a few runs, in seconds: the least is the least disturbed by others.
    static double fastest(const std::function<void()>& run, int times = 5) {
        double best = 1e9;
        for (int i = 0; i < times; ++i) {
            const auto start = std::chrono::steady_clock::now();
            run();
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    }
};

TEST_F(PngDecoding, GivesSdlImagesPixelsForEveryGeneratedPicture) {
    int pictures = 0;
    for (const auto& set : std::filesystem::directory_iterator(".")) {
        if (!set.is_directory() || set.path().filename().string().rfind("high_", 0) != 0) continue;
        for (const auto& file : std::filesystem::directory_iterator(set.path())) {
            if (file.path().extension() != ".png") continue;
            const Bytes png = readFile(file.path());
            const auto size = platform::media::readPngHeader(png.data(), png.size()).size;
            ASSERT_TRUE(size) << file.path();
            const Bytes expected = sdlPixels(png);
            ASSERT_FALSE(expected.empty()) << file.path();
            std::string why;
            EXPECT_TRUE(decodePng(png.data(), png.size(), size->first, size->second, &why) == expected)
                << file.path() << ": " << why;
            ++pictures;
        }
    }
    // Run from the generated assets' folder, which holds some fifty pictures of that set.
    EXPECT_GE(pictures, 40);
}

TEST_F(PngDecoding, GivesSdlImagesPixelsForOddFormats) {
    const std::vector<png_byte> oneTransparent{255, 255, 255, 0};
    const std::vector<png_byte> translucent{0, 128, 255, 200, 17};
    // clang-format off
    const std::vector<Odd> odds{
        {"RGB",                        PNG_COLOR_TYPE_RGB,        8,  0,   {},             NONE},
        {"RGBA",                       PNG_COLOR_TYPE_RGB_ALPHA,  8,  0,   {},             NONE},
        {"RGB 16-bit",                 PNG_COLOR_TYPE_RGB,        16, 0,   {},             NONE},
        {"RGBA 16-bit",                PNG_COLOR_TYPE_RGB_ALPHA,  16, 0,   {},             NONE},
        {"gray",                       PNG_COLOR_TYPE_GRAY,       8,  0,   {},             NONE},
        {"gray 1-bit",                 PNG_COLOR_TYPE_GRAY,       1,  0,   {},             NONE},
        {"gray 4-bit",                 PNG_COLOR_TYPE_GRAY,       4,  0,   {},             NONE},
        {"gray 16-bit",                PNG_COLOR_TYPE_GRAY,       16, 0,   {},             NONE},
        {"gray and alpha",             PNG_COLOR_TYPE_GRAY_ALPHA, 8,  0,   {},             NONE},
        {"gray and alpha 16-bit",      PNG_COLOR_TYPE_GRAY_ALPHA, 16, 0,   {},             NONE},
        {"palette",                    PNG_COLOR_TYPE_PALETTE,    8,  200, {},             NONE},
        {"palette 2-bit",              PNG_COLOR_TYPE_PALETTE,    2,  4,   {},             NONE},
        {"palette, one transparent",   PNG_COLOR_TYPE_PALETTE,    8,  9,   oneTransparent, NONE},
        {"palette, translucent",       PNG_COLOR_TYPE_PALETTE,    8,  16,  translucent,    NONE},
        {"palette 4-bit, translucent", PNG_COLOR_TYPE_PALETTE,    4,  16,  translucent,    NONE},
        {"RGB, key colour",            PNG_COLOR_TYPE_RGB,        8,  0,   {},             KEY_COLOUR},
        {"RGB 16-bit, key colour",     PNG_COLOR_TYPE_RGB,        16, 0,   {},             KEY_COLOUR},
        {"gray, key colour",           PNG_COLOR_TYPE_GRAY,       8,  0,   {},             KEY_COLOUR},
        {"gray 2-bit, key colour",     PNG_COLOR_TYPE_GRAY,       2,  0,   {},             KEY_COLOUR},
        {"gray 16-bit, key colour",    PNG_COLOR_TYPE_GRAY,       16, 0,   {},             KEY_COLOUR},
        {"Adam7 RGB",                  PNG_COLOR_TYPE_RGB,        8,  0,   {},             ADAM7},
        {"Adam7 RGBA 16-bit",          PNG_COLOR_TYPE_RGB_ALPHA,  16, 0,   {},             ADAM7},
        {"Adam7 palette, translucent", PNG_COLOR_TYPE_PALETTE,    8,  16,  translucent,    ADAM7},
        {"RGB, colour chunks",         PNG_COLOR_TYPE_RGB,        8,  0,   {},             COLOUR_CHUNKS},
        {"RGBA 16-bit, colour chunks", PNG_COLOR_TYPE_RGB_ALPHA,  16, 0,   {},             COLOUR_CHUNKS},
        {"gray, colour chunks",        PNG_COLOR_TYPE_GRAY,       8,  0,   {},             COLOUR_CHUNKS},
        {"RGB, text",                  PNG_COLOR_TYPE_RGB,        8,  0,   {},             TEXT},
    };
    // clang-format on
    for (const Odd& odd : odds) {
        for (const auto& [w, h] : {std::pair{37, 23}, std::pair{1, 1}}) {
            const Bytes png = oddPng(odd, w, h);
            // SDL_image turns a gray picture with a key colour into nonsense colours; like its RGB
            // ones, the picture is taken as opaque.
            const bool grayKey = (odd.extras & KEY_COLOUR) && odd.colorType == PNG_COLOR_TYPE_GRAY;
            const Bytes expected = sdlPixels(grayKey ? withoutChunk(png, "tRNS") : png);
            ASSERT_EQ(expected.size(), std::size_t(w * h * 4)) << odd.name;
            std::string why;
            const Bytes got = decodePng(png.data(), png.size(), w, h, &why);
            ASSERT_EQ(got.size(), expected.size()) << odd.name << " " << w << "x" << h << ": " << why;
            const auto differ = std::mismatch(got.begin(), got.end(), expected.begin());
            EXPECT_TRUE(differ.first == got.end())
                << odd.name << " " << w << "x" << h << ": byte " << (differ.first - got.begin()) << " is "
                << int(*differ.first) << ", SDL_image gives " << int(*differ.second);
        }
    }
}

struct Refused {
    const char* name;
    Bytes png;
    int width, height;  // as asked for
    std::string why;
};

TEST_F(PngDecoding, RefusesWhatIsNotAnIntactPngOfTheSize) {
    const Bytes good = handMadeRgb(16, 8);
    // A bit of a chunk's data flipped, or of its CRC.
    auto flipped = [&](const std::string& name, std::size_t offset) {
        Bytes png = good;
        png[chunkAt(png, name) + 8 + offset] ^= 0x40;
        return png;
    };
    auto badCrc = [&](const std::string& name) {
        Bytes png = good;
        const std::size_t at = chunkAt(png, name);
        png[at + 8 + bigEndian32(png.data() + at)] ^= 0x01;
        return png;
    };
    auto cut = [&](std::size_t size) { return Bytes(good.begin(), good.begin() + std::ptrdiff_t(size)); };
    const std::size_t pixelsAt = chunkAt(good, "IDAT") + 8;
    const Bytes wide = handMadeRgb(platform::media::MAX_PICTURE_SIDE + 1, 1);
    // clang-format off
    const std::vector<Refused> cases{
        {"GIF",                 {'G', 'I', 'F', '8', '9', 'a', 16, 0, 8, 0, 0, 0}, 16, 8, "not a PNG"},
        {"nothing",             {},                                16, 8, "not a PNG"},
        {"narrower",            good,                              15, 8, "is 16 x 8, not 15 x 8"},
        {"shorter",             good,                              16, 9, "is 16 x 8, not 16 x 9"},
        {"cut in the header",   cut(20),                           16, 8, "cut short"},
        {"cut in the pixels",   cut(pixelsAt + 40),                16, 8, "cut short"},
        {"header flipped",      flipped("IHDR", 12),               16, 8, "damaged (IHDR: CRC error)"},
        {"header CRC",          badCrc("IHDR"),                    16, 8, "damaged (IHDR: CRC error)"},
        {"pixels flipped",      flipped("IDAT", 30),               16, 8, "damaged (IDAT: incorrect data check)"},
        {"pixels CRC",          badCrc("IDAT"),                    16, 8, "damaged (IDAT: CRC error)"},
        {"end CRC",             badCrc("IEND"),                    16, 8, "damaged (IEND: CRC error)"},
        {"more than the rows",  handMadeRgb(16, 8, Bytes(700, 9)), 16, 8, "damaged (IDAT: Too much image data)"},
        {"wider than the cap",  wide,                              4097, 1, "asked for 4097 x 1, not within 4096 x 4096"},
        {"claims past the cap", wide,                              16, 8, "is 4097 x 1, past 4096 x 4096"},
    };
    // clang-format on
    std::string why;
    ASSERT_FALSE(decodePng(good.data(), good.size(), 16, 8, &why).empty()) << why;
    for (const Refused& c : cases) {
        why.clear();
        EXPECT_TRUE(decodePng(c.png.data(), c.png.size(), c.width, c.height, &why).empty()) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }
}

TEST_F(PngDecoding, TakesLargeAncillaryChunksAsSdlImageDoes) {
    // Each kind libpng knows, past the chunk memory cap, before the pixels and after them.
    const Bytes good = handMadeRgb(16, 8);
    for (const char* name : {"bKGD", "cHRM", "eXIf", "gAMA", "hIST", "iCCP", "iTXt", "oFFs", "pCAL", "pHYs", "sBIT",
                             "sCAL", "sPLT", "sRGB", "tEXt", "tIME", "zTXt", "tRNS", "vpAg"}) {
        const Bytes large = chunk(name, Bytes(100000, 'a'));
        for (const char* before : {"IDAT", "IEND"}) {
            Bytes png = good;
            png.insert(png.begin() + std::ptrdiff_t(chunkAt(good, before)), large.begin(), large.end());
            const Bytes expected = sdlPixels(png);
            ASSERT_FALSE(expected.empty()) << name << " before " << before;
            std::string why;
            EXPECT_TRUE(decodePng(png.data(), png.size(), 16, 8, &why) == expected)
                << name << " before " << before << ": " << why;
        }
    }
}

// A room of the largest set; run from the generated assets' folder.
Bytes largestRoom() {
    const Bytes png = readFile("high_rooms/Basement.png");
    EXPECT_EQ(platform::media::readPngHeader(png.data(), png.size()).size, std::make_pair(1920, 1080));
    return png;
}

TEST_F(PngDecoding, IsNoSlowerThanSdlImage) {
    const Bytes png = largestRoom();
    const double sdl = fastest([&] { EXPECT_FALSE(sdlPixels(png).empty()); });
    const double ours = fastest([&] { EXPECT_FALSE(decodePng(png.data(), png.size(), 1920, 1080).empty()); });
    RecordProperty("sdl_image_ms", std::to_string(sdl * 1000));
    RecordProperty("decode_png_ms", std::to_string(ours * 1000));
    // Generous: the two share libpng and zlib, only the conversion differs.
    EXPECT_LT(ours, sdl * 2) << "SDL_image " << sdl * 1000 << " ms, decodePng " << ours * 1000 << " ms";
}

TEST_F(PngDecoding, SkipsTextChunksUnread) {
    const Bytes png = largestRoom();
    // zTXt chunks of 8 MB of text each, squeezed to a few kilobytes: 20 MB of them would
    // inflate to gigabytes.
    Bytes text{'b', 'o', 'm', 'b', 0, 0};
    const Bytes squeezed = zlibCompress(Bytes(8 << 20, 'm'));
    text.insert(text.end(), squeezed.begin(), squeezed.end());
    const Bytes one = chunk("zTXt", text);
    Bytes many;
    while (many.size() < (20u << 20)) many.insert(many.end(), one.begin(), one.end());
    const Bytes bloated = withAfterHeader(png, many);

    const Bytes plain = decodePng(png.data(), png.size(), 1920, 1080);
    ASSERT_FALSE(plain.empty());
    Bytes fromBloated;
    const double reference = fastest([&] { decodePng(png.data(), png.size(), 1920, 1080); }, 3);
    const double withText = fastest([&] { fromBloated = decodePng(bloated.data(), bloated.size(), 1920, 1080); }, 3);
    EXPECT_TRUE(fromBloated == plain);
    // Reading past 20 MB costs their CRC, a few milliseconds; inflating them would take seconds.
    EXPECT_LT(withText, reference * 4 + 0.05)
        << "without the chunks " << reference * 1000 << " ms, with them " << withText * 1000 << " ms";
}

TEST_F(PngDecoding, SkipsTheChunksLibpngKnowsAsThoseItDoesNot) {
    // 20 MB of scale chunks whose width has 60000 digits: libpng would check every digit of
    // each (and, the chunk refused, of the next). Skipped, they cost what as many bytes of a
    // chunk nobody knows cost: their CRC.
    const Bytes good = handMadeRgb(16, 8);
    auto bloatedWith = [&](const std::string& name) {
        Bytes scale{1};  // metres, then the width
        scale.insert(scale.end(), 60000, '1');
        const Bytes one = chunk(name, scale);
        Bytes many;
        while (many.size() < (20u << 20)) many.insert(many.end(), one.begin(), one.end());
        return withAfterHeader(good, many);
    };
    const Bytes scales = bloatedWith("sCAL");
    const Bytes unknown = bloatedWith("unKn");
    const Bytes plain = decodePng(good.data(), good.size(), 16, 8);
    ASSERT_FALSE(plain.empty());
    Bytes fromScales;
    const double reference = fastest([&] { EXPECT_TRUE(decodePng(unknown.data(), unknown.size(), 16, 8) == plain); });
    const double withScales = fastest([&] { fromScales = decodePng(scales.data(), scales.size(), 16, 8); });
    EXPECT_TRUE(fromScales == plain);
    EXPECT_LT(withScales, reference * 2) << "with chunks of no known kind " << reference * 1000
                                         << " ms, with scale chunks " << withScales * 1000 << " ms";
}

}  // namespace
