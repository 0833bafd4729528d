/*
 * Encodes a vector of mono float samples into an Ogg Vorbis file with libvorbis and libogg. The
 * encoder is set up in VBR mode for one channel, and its three header packets are flushed onto
 * pages of their own. Samples are then fed in chunks of 4096; each finished block is analysed and
 * its packets are paged out to the file. The end of input is signalled by writing zero samples,
 * and the loop stops once a page carrying the end-of-stream flag has been written. Every libvorbis
 * and libogg state is cleared before the stream's final error check.
 */
#include "tools/assets/OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <fstream>
#include <stdexcept>

namespace assets {

namespace {

void writePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

void writeOggVorbis(const std::vector<float>& samples, int sampleRate, float quality, std::uint32_t serial,
                    const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + file.string());

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refuses its settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", file.stem().c_str());

    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);

    ogg_stream_state stream;
    // The mask clears the top bit so the serial fits a non-negative int, which means serials
    // 0x80000001 and 0x00000001 give the same stream.
    ogg_stream_init(&stream, int(serial & 0x7FFFFFFF));

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // The headers stand on pages of their own, as decoders expect.
    while (ogg_stream_flush(&stream, &page) != 0) writePage(out, page);

    const std::size_t chunk = 4096;
    std::size_t pos = 0;
    bool endOfStream = false;
    while (!endOfStream) {
        // With empty samples the first pass already has n == 0, so the end is signalled at once
        // and only the headers and closing pages are written.
        const std::size_t n = std::min(chunk, samples.size() - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (std::size_t i = 0; i < n; ++i) buffer[0][i] = samples[pos + i];
            vorbis_analysis_wrote(&dsp, int(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage(out, page);
                    if (ogg_page_eos(&page)) endOfStream = true;
                }
            }
        }
        // If no page has carried the end-of-stream flag after the end was signalled, a flush
        // writes whatever is left and the loop stops.
        if (n == 0 && !endOfStream) {
            while (ogg_stream_flush(&stream, &page) != 0) writePage(out, page);
            endOfStream = true;
        }
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Checked after the cleanup, so a failed write still frees every encoder and stream state
    // first.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace assets
