#include "platform/sdl/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/assets/Limits.h"

namespace platform::sdl {

namespace {

using media::MAX_PICTURE_SIDE;

// The ancillary chunks libpng knows, other than tRNS: skipped unread, like any chunk it does not know.
// Names of four letters, each ended by a zero byte, as libpng wants them.
constexpr png_byte SKIPPED_CHUNKS[] =
    "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0"
    "sBIT\0sCAL\0sPLT\0sRGB\0tEXt\0tIME\0zTXt";
constexpr int SKIPPED_CHUNK_COUNT = int(sizeof SKIPPED_CHUNKS / 5);

// The bytes libpng reads and what stopped it. Plain data only: a libpng error jumps over the
// frames that touch it, so nothing here may need a destructor.
struct Source {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
    bool cutShort;
    char error[160];
};

void readBytes(png_structp png, png_bytep to, std::size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->size - source->at) {
        source->cutShort = true;
        png_error(png, "cut short");
    }
    std::memcpy(to, source->data + source->at, count);
    source->at += count;
}

[[noreturn]] void fail(png_structp png, png_const_charp message) {
    auto* source = static_cast<Source*>(png_get_error_ptr(png));
    std::snprintf(source->error, sizeof source->error, "%s", message);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Reads the chunks up to the pixels and sets the conversion to RGBA; false on a libpng error.
// The error jumps back here, so this frame and everything libpng calls hold no C++ object.
bool readHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_byte colorType = png_get_color_type(png, info);
    // 16-bit samples lose their low byte, small ones grow to 8 bits.
    png_set_strip_16(png);
    png_set_packing(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE && png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

// Decodes the rows into place and reads on to IEND; false on a libpng error (see readHeader).
bool readRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    // In the image stream a "benign" error is damage, such as more data than the rows hold:
    // refused, not decoded around. Elsewhere it stays a warning, as libpng has it: a large
    // text chunk after the pixels is "too large" for the chunk cap, but skipped all the same.
    png_set_benign_errors(png, 0);
    png_read_image(png, rows);
    png_set_benign_errors(png, 1);
    // Without an info struct every chunk up to IEND is skipped; a critical one's CRC still counts.
    png_read_end(png, nullptr);
    return true;
}

// The read structures, freed however the decode ends.
struct Reader {
    explicit Reader(Source* source)
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, source, &fail, &ignoreWarning)),
          info(png ? png_create_info_struct(png) : nullptr) {}
    ~Reader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    png_structp png;
    png_infop info;
};

std::uint32_t bigEndian32(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

std::string sizeText(std::uint64_t width, std::uint64_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

std::vector<std::uint8_t> decodePng(const std::uint8_t* data, std::size_t size, int width, int height,
                                    std::string* why) {
    auto refuse = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return std::vector<std::uint8_t>{};
    };
    const std::string cap = sizeText(MAX_PICTURE_SIDE, MAX_PICTURE_SIDE);
    if (width <= 0 || height <= 0 || width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE)
        return refuse("asked for " + sizeText(width, height) + ", not within " + cap);
    constexpr std::size_t SIGNATURE_BYTES = 8;
    if (!data || size < SIGNATURE_BYTES || png_sig_cmp(data, 0, SIGNATURE_BYTES) != 0) return refuse("not a PNG");
    // A side past the cap, said as such; libpng's own limit would stop it too, as a damaged file.
    constexpr std::size_t IHDR_SIZE_END = 24;
    if (size >= IHDR_SIZE_END && std::memcmp(data + 12, "IHDR", 4) == 0) {
        const std::uint32_t w = bigEndian32(data + 16);
        const std::uint32_t h = bigEndian32(data + 20);
        if (w > std::uint32_t(MAX_PICTURE_SIDE) || h > std::uint32_t(MAX_PICTURE_SIDE))
            return refuse("is " + sizeText(w, h) + ", past " + cap);
    }

    Source source{data, size, 0, false, {}};
    Reader reader(&source);
    if (!reader.png || !reader.info) return refuse("out of memory");
    auto failed = [&] { return refuse(source.cutShort ? "cut short" : "damaged (" + std::string(source.error) + ")"); };
    png_set_read_fn(reader.png, &source, &readBytes);
    png_set_user_limits(reader.png, MAX_PICTURE_SIDE, MAX_PICTURE_SIDE);
    png_set_chunk_malloc_max(reader.png, media::MAX_PNG_CHUNK_BYTES);
    png_set_chunk_cache_max(reader.png, media::MAX_PNG_KEPT_CHUNKS);
    png_set_keep_unknown_chunks(reader.png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(reader.png, PNG_HANDLE_CHUNK_NEVER, SKIPPED_CHUNKS, SKIPPED_CHUNK_COUNT);
    if (!readHeader(reader.png, reader.info)) return failed();

    // The file may have changed since its size was first read: the rows below are as wide and
    // as many as that size, so libpng must see the same one.
    const png_uint_32 w = png_get_image_width(reader.png, reader.info);
    const png_uint_32 h = png_get_image_height(reader.png, reader.info);
    if (w != png_uint_32(width) || h != png_uint_32(height))
        return refuse("is " + sizeText(w, h) + ", not " + sizeText(width, height));
    const std::size_t rowBytes = std::size_t(width) * 4;
    if (png_get_rowbytes(reader.png, reader.info) != rowBytes) return refuse("does not convert to RGBA");

    std::vector<std::uint8_t> rgba(rowBytes * std::size_t(height));
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = rgba.data() + rowBytes * y;
    if (!readRows(reader.png, rows.data())) return failed();
    return rgba;
}

}  // namespace platform::sdl
