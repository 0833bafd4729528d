/*
 * Produces Ogg Vorbis files and byte streams for decoder tests, in two ways. Encoder drives
 * libvorbis and libogg to write a real stream: either a sine tone, or (in writeSilentOgg) one
 * encoded silent packet repeated under fresh positions. The other way builds the three Vorbis
 * header packets bit by bit with BitWriter and putBook, and oggStream cuts them into pages whose
 * CRCs setOggCrc fills in. oggPages splits a file back into pages, and oggOfBadPages appends page
 * headers that carry wrong checksums and lacing promising more bytes than follow.
 */
#include "OggFiles.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace sdltest {

namespace {

// An encoder writing one stream into a file; `feed` gives it samples until it returns false.
class Encoder {
public:
    // Sets up the encoder at VBR quality 0.0 and writes the three header packets, flushed onto
    // pages of their own before any audio. The serial is masked to 31 bits so that converting it
    // to int gives a non-negative value. The file is truncated on open, and a failed open shows up
    // at finish().
    Encoder(const std::string& path, int rate, int channels, std::uint32_t serial)
        : out_(path, std::ios::binary | std::ios::trunc) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, rate, 0.0f) != 0) throw std::runtime_error("vorbis settings");
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, int(serial & 0x7FFFFFFF));
        ogg_packet header, headerComment, headerCode;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &headerComment, &headerCode);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &headerComment);
        ogg_stream_packetin(&stream_, &headerCode);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) write(page);
    }
    // Clears the libvorbis and libogg state in the reverse of the order in which the constructor
    // set it up.
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Encodes `frames` frames made by sample(frame, channel) (0 ends the stream); the
    // packets that come out go to the file, or to `packets` when given.
    void encode(long frames, const std::function<float(long, int)>& sample,
                std::vector<std::string>* packets = nullptr) {
        // written_ counts the frames fed so far, so sample() gets positions that continue across
        // calls and a tone keeps its phase.
        if (frames > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, int(frames));
            for (int c = 0; c < info_.channels; ++c)
                for (long f = 0; f < frames; ++f) buffer[c][f] = sample(written_ + f, c);
            written_ += frames;
        }
        // A count of 0 tells libvorbis that the input has ended, so the final blocks come out in
        // the loop below.
        vorbis_analysis_wrote(&dsp_, int(frames));
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                // When `packets` is given, the bytes are copied out and never reach the Ogg
                // stream, so the file then holds only the headers.
                if (packets) {
                    packets->emplace_back(reinterpret_cast<const char*>(packet.packet), packet.bytes);
                    continue;
                }
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                // Small pages, so that a short file has some to take apart.
                while (ogg_stream_pageout_fill(&stream_, &page, 1024) != 0) write(page);
            }
        }
    }

    // A packet of the stream as given, with its position.
    void add(std::string& bytes, long packetNumber, ogg_int64_t granule, bool last) {
        // packet points into `bytes`, which is why the string is taken by non-const reference.
        ogg_packet packet{};
        packet.packet = reinterpret_cast<unsigned char*>(bytes.data());
        packet.bytes = long(bytes.size());
        packet.e_o_s = last;
        packet.granulepos = granule;
        packet.packetno = packetNumber;
        ogg_stream_packetin(&stream_, &packet);
        // pageout writes only full pages; finish() forces out whatever is left.
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) write(page);
    }

    void finish() {
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) write(page);
        out_.flush();
        // A write failure at any earlier point on the stream shows up here.
        if (!out_) throw std::runtime_error("cannot write an Ogg file");
    }

    // Half the long block size: the number of samples each packet adds between two long blocks,
    // used here for granule positions.
    long longBlockFrames() { return vorbis_info_blocksize(&info_, 1) / 2; }

private:
    void write(const ogg_page& page) {
        out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    std::ofstream out_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    long written_ = 0;
};

}  // namespace

void writeOggVorbis(const std::string& path, double durationMs, int rate, int channels, std::uint32_t serial) {
    Encoder encoder(path, rate, channels, serial);
    // Worked: 1000 ms at 44100 Hz gives 44100 frames, fed as ten chunks of 4096 and one of 3140.
    const long frames = std::lround(durationMs * rate / 1000.0);
    // A 440 Hz sine at amplitude 0.2; the channel argument is ignored, so every channel gets the
    // same sample.
    const auto tone = [rate](long frame, int) {
        return 0.2f * float(std::sin(2 * M_PI * 440.0 * double(frame) / rate));
    };
    for (long done = 0; done < frames; done += 4096) encoder.encode(std::min(4096L, frames - done), tone);
    // The call with no frames ends the stream.
    encoder.encode(0, tone);
    encoder.finish();
}

void writeSilentOgg(const std::string& path, double seconds) {
    Encoder encoder(path, 44100, 1, 7);
    // A few seconds of silence through the encoder; the twentieth packet is a steady one.
    std::vector<std::string> packets;
    // Encodes silence in chunks of 4096 frames, at most 40 chunks, until 20 packets have come out.
    // These packets go to the vector, not to the file.
    for (int i = 0; i < 40 && packets.size() < 20; ++i)
        encoder.encode(
            4096, [](long, int) { return 0.0f; }, &packets);
    if (packets.size() < 20) throw std::runtime_error("the encoder gave too few packets");
    std::string silent = packets[19];
    const long perPacket = encoder.longBlockFrames();
    // Only whole packets are written. With 1024 frames a packet, 2 s is 88200 / 1024 = 86.1, so 86
    // packets.
    const long count = static_cast<long>(seconds * 44100 / double(perPacket));
    // Packet numbers continue after the three headers. Each granule is the total frames so far,
    // and the last packet is marked as the end of the stream.
    for (long k = 0; k < count; ++k) encoder.add(silent, 3 + k, (k + 1) * perPacket, k + 1 == count);
    encoder.finish();
}

std::vector<std::vector<unsigned char>> oggPages(const std::vector<unsigned char>& file) {
    std::vector<std::vector<unsigned char>> pages;
    std::size_t at = 0;
    // A page needs its 27-byte fixed header and the capture pattern. Parsing stops at the first
    // place where either is missing and returns the pages found up to there.
    while (file.size() - at >= 27 && std::memcmp(file.data() + at, "OggS", 4) == 0) {
        // Byte 26 holds the segment count. A page is the fixed header, one lacing byte per
        // segment, and body bytes equal to the sum of the lacing values: three segments of 255,
        // 255 and 10 make 27 + 3 + 520 = 550 bytes.
        const std::size_t segments = file[at + 26];
        std::size_t size = 27 + segments;
        for (std::size_t s = 0; s < segments && at + 27 + s < file.size(); ++s) size += file[at + 27 + s];
        // A page cut short by the end of the file is left out.
        if (size > file.size() - at) break;
        pages.emplace_back(file.begin() + long(at), file.begin() + long(at + size));
        at += size;
    }
    return pages;
}

void setOggCrc(std::vector<unsigned char>& bytes) {
    // `bytes` must hold exactly one page of at least 27 bytes (at() throws otherwise). The body is
    // everything after the header and its lacing.
    const std::size_t headerSize = 27 + std::size_t(bytes.at(26));
    ogg_page page{};
    page.header = bytes.data();
    page.header_len = long(headerSize);
    page.body = bytes.data() + headerSize;
    page.body_len = long(bytes.size() - headerSize);
    // header and body point into `bytes`, so the checksum is written into the vector itself.
    ogg_page_checksum_set(&page);
}

namespace {

// Bits packed least significant first, as Vorbis I writes them.
class BitWriter {
public:
    // Worked: put(5, 3) followed by put(1, 1) fills one byte with 0b1101.
    void put(std::uint64_t value, int count) {
        for (int k = 0; k < count; ++k, ++bit_) {
            // A new zero byte is started at every eighth bit.
            if (bit_ % 8 == 0) bytes_.push_back(0);
            bytes_.back() |= static_cast<unsigned char>(((value >> k) & 1) << (bit_ % 8));
        }
    }
    std::vector<unsigned char> bytes() const { return bytes_; }

private:
    std::vector<unsigned char> bytes_;
    std::size_t bit_ = 0;
};

// The number of bits up to the highest set bit: 0 gives 0, 1 gives 1, 255 gives 8, 256 gives 9.
int bitsOf(std::uint64_t value) {
    int bits = 0;
    for (; value; value >>= 1) ++bits;
    return bits;
}

// A packet's type byte followed by the letters of "vorbis".
std::vector<unsigned char> vorbisPacket(unsigned char type) { return {type, 'v', 'o', 'r', 'b', 'i', 's'}; }

void putBook(BitWriter& bits, const VorbisBook& book) {
    // Written in this order: a fixed 24-bit value, then dimensions in 16 bits and entries in 24
    // bits.
    bits.put(0x564342, 24);
    bits.put(book.dimensions, 16);
    bits.put(book.entries, 24);
    // Ordered: one run of every entry at one length.
    const int length = std::max(1, bitsOf(book.entries - 1));
    bits.put(1, 1);
    bits.put(std::uint64_t(length - 1), 5);
    // The count of entries at that length is written in bitsOf(entries) bits, as one run that
    // covers every entry.
    bits.put(book.entries, bitsOf(book.entries));
    bits.put(std::uint64_t(book.lookupType), 4);
    // Lookup type 0 ends the book here, with no value list.
    if (book.lookupType == 0) return;
    std::uint64_t values = std::uint64_t(book.entries) * book.dimensions;
    if (book.lookupType == 1) {
        values = 1;
        // Type 1 stores the largest r for which r to the power of dimensions does not exceed
        // entries, so 16 entries in 2 dimensions give 4. Any other type stores entries times
        // dimensions.
        auto fits = [&](std::uint64_t r) { return std::pow(double(r), book.dimensions) <= book.entries; };
        while (fits(values + 1)) ++values;
    }
    bits.put(0, 32);  // minimum
    bits.put(0, 32);  // delta
    bits.put(0, 4);   // one bit a value
    bits.put(0, 1);   // no sequence
    // Each value takes a single zero bit.
    for (std::uint64_t v = 0; v < values; ++v) bits.put(0, 1);
}

}  // namespace

std::vector<std::vector<unsigned char>> vorbisHeaderPackets(const std::vector<VorbisBook>& books,
                                                            std::size_t vendorBytes) {
    auto identification = vorbisPacket(1);
    const unsigned char rest[] = {0,    0,    0, 0, 1,  // version, one channel
                                  0x44, 0xAC, 0, 0,     // 44100 Hz
                                  0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0xB8,  // blocks of 256 and 2048
                                  1};
    identification.insert(identification.end(), std::begin(rest), std::end(rest));

    BitWriter comment;
    // The vendor string is its length in 32 bits, followed by that many 'v' bytes.
    comment.put(vendorBytes, 32);
    for (std::size_t k = 0; k < vendorBytes; ++k) comment.put('v', 8);
    comment.put(0, 32);  // no comments
    comment.put(1, 1);   // framing
    auto commentPacket = vorbisPacket(3);
    const auto commentBits = comment.bytes();
    commentPacket.insert(commentPacket.end(), commentBits.begin(), commentBits.end());

    BitWriter setup;
    // The number of books is written minus one in 8 bits, so from 1 to 256 books fit.
    setup.put(books.size() - 1, 8);
    // Books come first, in the order given. Every later count is also stored minus one, so each 0
    // count below means one item.
    for (const auto& book : books) putBook(setup, book);
    setup.put(0, 6);   // one time-domain transform,
    setup.put(0, 16);  // a placeholder
    setup.put(0, 6);   // one floor, of type 1
    setup.put(1, 16);
    setup.put(0, 5);  // without partitions
    setup.put(0, 2);  // multiplier 1
    setup.put(8, 4);  // range bits
    setup.put(0, 6);  // one residue, of type 0
    setup.put(0, 16);
    setup.put(0, 24);  // begin
    setup.put(0, 24);  // end
    setup.put(0, 24);  // partition size 1
    setup.put(0, 6);   // one partition class
    setup.put(0, 8);   // phrase book 0
    setup.put(0, 3);   // no cascade
    setup.put(0, 1);
    setup.put(0, 6);  // one mapping, of type 0
    setup.put(0, 16);
    setup.put(0, 1);  // one submap
    setup.put(0, 1);  // no coupling
    setup.put(0, 2);  // reserved
    setup.put(0, 8);  // time, floor and residue of the submap
    setup.put(0, 8);
    setup.put(0, 8);
    setup.put(0, 6);  // one mode: short blocks, mapping 0
    setup.put(0, 1);
    setup.put(0, 16);
    setup.put(0, 16);
    setup.put(0, 8);
    setup.put(1, 1);  // framing
    auto setupPacket = vorbisPacket(5);
    const auto setupBits = setup.bytes();
    setupPacket.insert(setupPacket.end(), setupBits.begin(), setupBits.end());
    // Returned in stream order: identification, comment, setup.
    return {identification, commentPacket, setupPacket};
}

std::vector<unsigned char> oggStream(const std::vector<std::vector<unsigned char>>& packets, std::uint32_t serial,
                                     std::size_t segmentsPerPage) {
    // Every packet as lacing values and bytes, then cut into pages.
    std::vector<std::pair<unsigned char, const unsigned char*>> segments;
    std::vector<std::size_t> pageEnds;
    // Each packet becomes a lacing value of 255 for every full 255 bytes plus a final shorter one,
    // which is 0 when the size is a multiple of 255. A 600-byte packet gives 255, 255, 90; a
    // 510-byte packet gives 255, 255, 0.
    for (std::size_t p = 0; p < packets.size(); ++p) {
        std::size_t left = packets[p].size();
        const unsigned char* at = packets[p].data();
        for (; left >= 255; left -= 255, at += 255) segments.emplace_back(255, at);
        segments.emplace_back(static_cast<unsigned char>(left), at);
        // The first packet gets a page to itself. With no packets there would be no page end to
        // start from.
        if (p == 0) pageEnds.push_back(segments.size());
    }
    // The remaining segments are cut every segmentsPerPage. That value must be between 1 and 255:
    // the count goes in one byte, and with 0 `end` would never advance.
    for (std::size_t end = pageEnds.back(); end < segments.size();)
        pageEnds.push_back(end = std::min(segments.size(), end + segmentsPerPage));
    std::vector<unsigned char> file;
    std::size_t begin = 0;
    for (std::size_t page = 0; page < pageEnds.size(); ++page) {
        const std::size_t end = pageEnds[page];
        std::vector<unsigned char> bytes{'O', 'g', 'g', 'S', 0};
        // A page continues a packet when the segment before it was 255, meaning the packet had not
        // yet ended.
        const bool continued = begin > 0 && segments[begin - 1].first == 255;
        // The first page is flagged as the beginning of the stream; no page is flagged as its end.
        bytes.push_back(static_cast<unsigned char>((page == 0 ? 0x02 : 0) | (continued ? 0x01 : 0)));
        bytes.insert(bytes.end(), 8, 0);  // granule position 0: headers only
        // The serial and the page number are written little-endian.
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<unsigned char>(serial >> (8 * k)));
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<unsigned char>(page >> (8 * k)));
        // The CRC stays zero here; setOggCrc fills it in once the page is complete.
        bytes.insert(bytes.end(), 4, 0);  // CRC
        bytes.push_back(static_cast<unsigned char>(end - begin));
        for (std::size_t s = begin; s < end; ++s) bytes.push_back(segments[s].first);
        for (std::size_t s = begin; s < end; ++s)
            bytes.insert(bytes.end(), segments[s].second, segments[s].second + segments[s].first);
        setOggCrc(bytes);
        file.insert(file.end(), bytes.begin(), bytes.end());
        begin = end;
    }
    return file;
}

std::vector<unsigned char> oggWithHugeCodebook() {
    // One codebook and a 35-byte vendor string, paged with oggStream's defaults.
    return oggStream(vorbisHeaderPackets({VorbisBook{1u << 20, 1, 0}}, 35));
}

void writeOggWithHugeCodebook(const std::string& path) {
    const auto bytes = oggWithHugeCodebook();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // flush() returns the stream, so this check catches a failed open as well as a failed write.
    if (!out.flush()) throw std::runtime_error("cannot write an Ogg file");
}

std::vector<unsigned char> oggOfBadPages(std::size_t size) {
    // The first page of a stream with one small book, which carries the identification packet
    // alone.
    std::vector<unsigned char> file = oggPages(oggStream(vorbisHeaderPackets({{2, 1, 0}}))).front();
    std::vector<unsigned char> claim{'O', 'g', 'g', 'S', 0, 0};
    claim.resize(26, 1);  // granule, serial, sequence and a checksum that is wrong
    // The claim lists 255 segments of 255 bytes each, promising 65025 body bytes that never
    // follow; the next claim or the zero padding comes in their place. Copies of 282 bytes are
    // appended while they still fit within `size`.
    claim.push_back(255);
    claim.resize(27 + 255, 255);
    while (file.size() + claim.size() <= size) file.insert(file.end(), claim.begin(), claim.end());
    // Pads with zeros to exactly `size`, or cuts into the first page if `size` is smaller than it.
    file.resize(size, 0);
    return file;
}

}  // namespace sdltest
