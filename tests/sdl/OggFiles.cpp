#include "OggFiles.h"

#include <vorbis/vorbisenc.h>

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
        if (frames > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, int(frames));
            for (int c = 0; c < info_.channels; ++c)
                for (long f = 0; f < frames; ++f) buffer[c][f] = sample(written_ + f, c);
            written_ += frames;
        }
        vorbis_analysis_wrote(&dsp_, int(frames));
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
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
        ogg_packet packet{};
        packet.packet = reinterpret_cast<unsigned char*>(bytes.data());
        packet.bytes = long(bytes.size());
        packet.e_o_s = last;
        packet.granulepos = granule;
        packet.packetno = packetNumber;
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) write(page);
    }

    void finish() {
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) write(page);
        out_.flush();
        if (!out_) throw std::runtime_error("cannot write an Ogg file");
    }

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
    const long frames = std::lround(durationMs * rate / 1000.0);
    const auto tone = [rate](long frame, int) {
        return 0.2f * float(std::sin(2 * M_PI * 440.0 * double(frame) / rate));
    };
    for (long done = 0; done < frames; done += 4096) encoder.encode(std::min(4096L, frames - done), tone);
    encoder.encode(0, tone);
    encoder.finish();
}

void writeSilentOgg(const std::string& path, double seconds) {
    Encoder encoder(path, 44100, 1, 7);
    // A few seconds of silence through the encoder; the twentieth packet is a steady one.
    std::vector<std::string> packets;
    for (int i = 0; i < 40 && packets.size() < 20; ++i)
        encoder.encode(
            4096, [](long, int) { return 0.0f; }, &packets);
    if (packets.size() < 20) throw std::runtime_error("the encoder gave too few packets");
    std::string silent = packets[19];
    const long perPacket = encoder.longBlockFrames();
    const long count = static_cast<long>(seconds * 44100 / double(perPacket));
    for (long k = 0; k < count; ++k) encoder.add(silent, 3 + k, (k + 1) * perPacket, k + 1 == count);
    encoder.finish();
}

std::vector<std::vector<unsigned char>> oggPages(const std::vector<unsigned char>& file) {
    std::vector<std::vector<unsigned char>> pages;
    std::size_t at = 0;
    while (file.size() - at >= 27 && std::memcmp(file.data() + at, "OggS", 4) == 0) {
        const std::size_t segments = file[at + 26];
        std::size_t size = 27 + segments;
        for (std::size_t s = 0; s < segments && at + 27 + s < file.size(); ++s) size += file[at + 27 + s];
        if (size > file.size() - at) break;
        pages.emplace_back(file.begin() + long(at), file.begin() + long(at + size));
        at += size;
    }
    return pages;
}

void setOggCrc(std::vector<unsigned char>& bytes) {
    const std::size_t headerSize = 27 + std::size_t(bytes.at(26));
    ogg_page page{};
    page.header = bytes.data();
    page.header_len = long(headerSize);
    page.body = bytes.data() + headerSize;
    page.body_len = long(bytes.size() - headerSize);
    ogg_page_checksum_set(&page);
}

}  // namespace sdltest
