/*
 * Opens a clip with FFmpeg, from its path or from bytes in memory, and converts between stream
 * timestamps and seconds. Open builds the container, the stream choice and the decoder in that
 * order, and on failure the destructor releases whatever was built so far. For clips in memory,
 * the library pulls its data through Read and Seek, which share one read position.
 */
#include "engine/video/FfmpegInput.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zorvan {

std::string FfmpegError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

FfmpegInput::~FfmpegInput() {
    avcodec_free_context(&codec);
    // The container goes before `io`, which it may still use. Closing it leaves a caller's own I/O
    // context alone, hence the separate release. The buffer is freed through `io` because the
    // library may have replaced the one Open allocated.
    avformat_close_input(&format);
    if (io) {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
}

int FfmpegInput::Read(void* opaque, uint8_t* buffer, int size) {
    auto& memory = *static_cast<Memory*>(opaque);
    auto total = static_cast<int64_t>(memory.bytes->size());
    // The last read may be short: with 100 bytes and the position at 90, a request for 64 yields
    // 10, and the next one reports the end.
    int64_t count = std::min<int64_t>(size, total - memory.position);
    if (count <= 0) {
        return AVERROR_EOF;
    }
    std::memcpy(buffer, memory.bytes->data() + memory.position, static_cast<size_t>(count));
    memory.position += count;
    return static_cast<int>(count);
}

int64_t FfmpegInput::Seek(void* opaque, int64_t offset, int whence) {
    auto& memory = *static_cast<Memory*>(opaque);
    auto total = static_cast<int64_t>(memory.bytes->size());
    // AVSEEK_FORCE is only a flag on top of the mode. AVSEEK_SIZE asks for the total and must not
    // move the position.
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return total;
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += memory.position;
        break;
    case SEEK_END:
        offset += total;
        break;
    default:
        return -1;
    }
    // The very end is a valid place, where Read then reports the end. A refused seek leaves the
    // position as it was.
    if (offset < 0 || offset > total) {
        return -1;
    }
    memory.position = offset;
    return offset;
}

std::unique_ptr<FfmpegInput> FfmpegInput::Open(const VideoClip& clip, std::string& error, int threads) {
    // The library's own messages would bypass the log; what matters comes back in `error`.
    static const bool quiet = (av_log_set_level(AV_LOG_FATAL), true);
    (void)quiet;
    std::unique_ptr<FfmpegInput> input(new FfmpegInput());
    auto fail = [&](const std::string& why) {
        error = fmt::format("{}: {}", clip.name, why);
        return nullptr;
    };
    input->format = avformat_alloc_context();
    if (clip.bytes) {
        // Memory shares ownership of the bytes and stays at one heap address, which the callbacks
        // receive as `opaque`.
        input->memory = std::make_unique<Memory>(Memory{clip.bytes, 0});
        constexpr int bufferSize = 64 * 1024;
        auto* buffer = static_cast<uint8_t*>(av_malloc(bufferSize));
        input->io = avio_alloc_context(buffer, bufferSize, 0, input->memory.get(), Read, nullptr, Seek);
        input->format->pb = input->io;
    }
    // avformat_open_input frees the context on failure.
    if (int code = avformat_open_input(&input->format, clip.bytes ? nullptr : clip.path.c_str(), nullptr, nullptr);
        code < 0) {
        input->format = nullptr;
        return fail(fmt::format("cannot open ({})", FfmpegError(code)));
    }
    if (int code = avformat_find_stream_info(input->format, nullptr); code < 0) {
        return fail(fmt::format("unreadable ({})", FfmpegError(code)));
    }
    const AVCodec* decoder = nullptr;
    input->streamIndex = av_find_best_stream(input->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (input->streamIndex < 0 || !decoder) {
        return fail("holds no video that can be decoded");
    }
    input->stream = input->format->streams[input->streamIndex];
    input->codec = avcodec_alloc_context3(decoder);
    // The stream's parameters and the thread count have to be in place before avcodec_open2.
    avcodec_parameters_to_context(input->codec, input->stream->codecpar);
    input->codec->thread_count = threads;
    if (int code = avcodec_open2(input->codec, decoder, nullptr); code < 0) {
        return fail(fmt::format("cannot decode ({})", FfmpegError(code)));
    }
    // With sides of 1 to 8192, an RGBA picture takes at most 8192 * 8192 * 4 = 268435456 bytes.
    if (input->codec->width <= 0 || input->codec->height <= 0 || input->codec->width > 8192 ||
        input->codec->height > 8192) {
        return fail("has an impossible picture size");
    }
    return input;
}

// Time counts from the stream's own start: with a start of 900 and a time base of 1/90000,
// timestamp 90900 is second 1. Timestamp is the inverse, rounded to the nearest tick.
double FfmpegInput::Seconds(int64_t timestamp) const {
    int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    return static_cast<double>(timestamp - start) * av_q2d(stream->time_base);
}

int64_t FfmpegInput::Timestamp(double seconds) const {
    int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    return start + static_cast<int64_t>(std::llround(seconds / av_q2d(stream->time_base)));
}

VideoInfo FfmpegInput::Info() const {
    VideoInfo info;
    info.width = codec->width;
    info.height = codec->height;
    AVRational rate = av_guess_frame_rate(format, stream, nullptr);
    // The fallback also keeps the rate above zero, since VideoDecoder divides by it.
    info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
    // The stream's duration is in its own time base, the container's in AV_TIME_BASE units. With
    // neither known, the length stays 0.
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
        info.length = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    } else if (format->duration != AV_NOPTS_VALUE && format->duration > 0) {
        info.length = static_cast<double>(format->duration) / AV_TIME_BASE;
    }
    // Without a stored count it is estimated: 2.5 seconds at 30 frames a second give 75.
    info.frameCount = stream->nb_frames > 0 ? stream->nb_frames : std::llround(info.length * info.frameRate);
    return info;
}

} // namespace zorvan
