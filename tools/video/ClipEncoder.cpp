/*
 * Turns a sequence of BGRA pictures into a WebM file through FFmpeg. The constructor opens the
 * muxer, the encoder, the temporary file and the colour converter; each Write converts one
 * picture, sends it to the encoder and lets Drain move the ready packets into the file. Finish
 * must come last: it flushes what the encoder still holds, ends the file and renames it, and the
 * final path is not touched before then. Destroying the object without a completed Finish removes
 * the temporary file.
 */
#include "ClipEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>
#include <thread>

namespace zorvan::clip {

namespace {

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

ClipEncoder::ClipEncoder(const std::string& path, int width, int height, int fps, const std::string& codecName,
                         int quality)
    : path(path), temporary(path + ".tmp"), width(width), height(height) {
    av_log_set_level(AV_LOG_ERROR);
    auto fail = [&](const std::string& what) { return std::runtime_error(fmt::format("{}: {}", path, what)); };
    // The format is named outright because the temporary name ends in ".tmp", from which FFmpeg
    // could not guess it.
    if (int code = avformat_alloc_output_context2(&format, nullptr, "webm", temporary.c_str()); code < 0) {
        throw fail(fmt::format("cannot make a WebM file ({})", Describe(code)));
    }
    const char* encoderName = codecName == "vp8" ? "libvpx" : "libvpx-vp9";
    const AVCodec* encoder = avcodec_find_encoder_by_name(encoderName);
    if (!encoder) {
        throw fail(fmt::format("this FFmpeg has no {} encoder", encoderName));
    }
    stream = avformat_new_stream(format, nullptr);
    codec = avcodec_alloc_context3(encoder);
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so Write can use a plain counter as the timestamp.
    codec->time_base = AVRational{1, fps};
    codec->framerate = AVRational{fps, 1};
    codec->gop_size = fps; // a key frame a second keeps seeking quick
    codec->bit_rate = 0;
    // Half the hardware threads, kept within 1 to 8: 6 give 3, 32 give 8, and an unknown count,
    // reported as 0, gives 1.
    codec->thread_count = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency() / 2)));
    if (format->oformat->flags & AVFMT_GLOBALHEADER) {
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    av_opt_set_int(codec->priv_data, "crf", quality, 0);
    av_opt_set(codec->priv_data, "deadline", "good", 0);
    av_opt_set_int(codec->priv_data, "cpu-used", 4, 0);
    if (codecName == "vp9") {
        av_opt_set_int(codec->priv_data, "row-mt", 1, 0);
    } else {
        codec->qmin = 4;
        codec->qmax = 63;
        codec->bit_rate = 4000000; // VP8 needs a ceiling for its quality mode
    }
    if (int code = avcodec_open2(codec, encoder, nullptr); code < 0) {
        throw fail(fmt::format("cannot start the encoder ({})", Describe(code)));
    }
    avcodec_parameters_from_context(stream->codecpar, codec);
    // Only a request: avformat_write_header may replace it, which is why Drain rescales each
    // packet.
    stream->time_base = codec->time_base;
    if (int code = avio_open(&format->pb, temporary.c_str(), AVIO_FLAG_WRITE); code < 0) {
        throw fail(fmt::format("cannot write ({})", Describe(code)));
    }
    if (int code = avformat_write_header(format, nullptr); code < 0) {
        throw fail(fmt::format("cannot write ({})", Describe(code)));
    }
    frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame, 0);
    packet = av_packet_alloc();
    scaler = sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P,
                            SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
}

ClipEncoder::~ClipEncoder() {
    sws_freeContext(scaler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (format) {
        if (format->pb) {
            avio_closep(&format->pb);
        }
        avformat_free_context(format);
    }
    // Comes after the file is closed, since some systems refuse to delete an open one. A failed
    // rename in Finish also ends up here.
    if (!finished) {
        std::remove(temporary.c_str());
    }
}

// Expects height rows of width * 4 bytes with no padding between them; the size is not checked.
void ClipEncoder::Write(const std::vector<uint8_t>& bgra) {
    // The encoder may still refer to the previous picture's buffer, so the frame gets a fresh one
    // when it is shared.
    av_frame_make_writable(frame);
    const uint8_t* planes[1] = {bgra.data()};
    int strides[1] = {width * 4};
    sws_scale(scaler, planes, strides, 0, height, frame->data, frame->linesize);
    frame->pts = next++;
    if (int code = avcodec_send_frame(codec, frame); code < 0) {
        throw std::runtime_error(fmt::format("{}: cannot encode ({})", path, Describe(code)));
    }
    Drain();
}

// Runs until the encoder wants more input (EAGAIN) or is fully flushed (EOF). Encoders delay
// output, so one call may write no packet or several.
void ClipEncoder::Drain() {
    while (true) {
        int code = avcodec_receive_packet(codec, packet);
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) {
            return;
        }
        if (code < 0) {
            throw std::runtime_error(fmt::format("{}: cannot encode ({})", path, Describe(code)));
        }
        // One frame long, so that the file's length counts the last frame too.
        packet->duration = 1;
        // With a stream counting milliseconds at 30 fps, frame 2 moves from tick 2 to 67.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (int written = av_interleaved_write_frame(format, packet); written < 0) {
            throw std::runtime_error(fmt::format("{}: cannot write ({})", path, Describe(written)));
        }
    }
}

void ClipEncoder::Finish() {
    // A null frame starts the flush; the encoder accepts no further pictures after it.
    avcodec_send_frame(codec, nullptr);
    Drain();
    av_write_trailer(format);
    avio_closep(&format->pb);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot move the finished file into place", path));
    }
    finished = true;
}

} // namespace zorvan::clip
