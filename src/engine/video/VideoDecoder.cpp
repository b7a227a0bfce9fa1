/*
 * Decodes a clip on a worker thread into a short queue of RGBA frames that the owner peeks at and
 * pops. Run alone touches the FFmpeg objects; the other methods only change shared state under
 * `mutex` and notify `wake`, so a seek is a request that the worker carries out later. The worker
 * sleeps while the queue is full or the clip has ended. Pixel buffers circulate through `spare` to
 * avoid a new allocation for each frame.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/video/FfmpegInput.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <fmt/format.h>

#include <cmath>

namespace zorvan {

VideoDecoder::VideoDecoder(std::shared_ptr<const VideoClip> clip, bool looping)
    : clip(std::move(clip)), looping(looping) {
    worker = std::thread([this] { Run(); });
}

VideoDecoder::~VideoDecoder() {
    {
        std::lock_guard lock(mutex);
        // Set under the lock, so the worker cannot miss it between testing its wait condition and
        // going to sleep.
        quit = true;
    }
    wake.notify_all();
    worker.join();
}

VideoDecoder::State VideoDecoder::CurrentState() const {
    std::lock_guard lock(mutex);
    return state;
}

std::string VideoDecoder::Error() const {
    std::lock_guard lock(mutex);
    return error;
}

VideoInfo VideoDecoder::Info() const {
    std::lock_guard lock(mutex);
    return info;
}

// The pointer is used after the lock is released. The worker only appends to the queue, but Pop
// and Seek remove frames, so it must not be kept across either call.
const DecodedFrame* VideoDecoder::Peek(size_t position) const {
    std::lock_guard lock(mutex);
    return position < queue.size() ? &queue[position] : nullptr;
}

// The queue must not be empty. The notification wakes a worker waiting for room.
DecodedFrame VideoDecoder::Pop() {
    DecodedFrame frame;
    {
        std::lock_guard lock(mutex);
        frame = std::move(queue.front());
        queue.pop_front();
    }
    wake.notify_all();
    return frame;
}

bool VideoDecoder::Finished() const {
    std::lock_guard lock(mutex);
    return endOfClip && queue.empty() && !seekPending;
}

void VideoDecoder::Seek(double seconds) {
    {
        std::lock_guard lock(mutex);
        for (auto& frame : queue) {
            spare.push_back(std::move(frame.rgba));
        }
        queue.clear();
        // Only the newest target is kept: two seeks before the worker looks lead to one restart.
        seekPending = true;
        seekTarget = std::max(0.0, seconds);
        endOfClip = false;
    }
    wake.notify_all();
}

void VideoDecoder::SetLooping(bool value) {
    {
        std::lock_guard lock(mutex);
        looping = value;
    }
    wake.notify_all();
}

void VideoDecoder::Recycle(std::vector<uint8_t> buffer) {
    std::lock_guard lock(mutex);
    // Buffers beyond this limit are simply freed.
    if (spare.size() < queueDepth + 1) {
        spare.push_back(std::move(buffer));
    }
}

// Takes the mutex itself, so a caller must not hold it.
void VideoDecoder::Fail(std::string message) {
    std::lock_guard lock(mutex);
    state = State::Failed;
    error = std::move(message);
}

void VideoDecoder::Run() {
    std::string openError;
    auto input = FfmpegInput::Open(*clip, openError, 2);
    if (!input) {
        Fail(openError);
        return;
    }
    const VideoInfo clipInfo = input->Info();
    const double frameLength = 1.0 / clipInfo.frameRate;
    {
        std::lock_guard lock(mutex);
        info = clipInfo;
    }

    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* picture = av_frame_alloc();
    double skipBefore = 0; // after a seek: frames that end before this are decoded but not kept
    double loopOffset = 0; // added to clip times so that later passes come later
    int loop = 0;
    double lastTime = -1;
    bool draining = false;
    bool announced = false;

    auto restart = [&](double seconds) {
        // Lands on a key frame at or before the target, since later pictures build on it; deliver
        // drops the ones in between. The flush discards pictures from the old place and lets a
        // drained decoder take packets again.
        av_seek_frame(input->format, input->streamIndex, input->Timestamp(seconds), AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(input->codec);
        draining = false;
    };

    // Converts and queues one picture; false when the run must stop.
    auto deliver = [&](AVFrame* frame) {
        int64_t timestamp = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
        double time = timestamp != AV_NOPTS_VALUE ? input->Seconds(timestamp) : lastTime + frameLength;
        // Recorded even for skipped pictures, because the length of a pass is worked out from it.
        lastTime = time;
        // The half frame picks the picture nearest the target. At 25 frames a second, a seek to
        // 1.01 keeps the one at 1.00, as 1.02 is past the target; a seek to 1.03 drops it and
        // starts at 1.04.
        if (time + frameLength * 0.5 <= skipBefore) {
            return true;
        }
        std::vector<uint8_t> buffer;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return quit || seekPending || queue.size() < queueDepth; });
            // A pending seek makes this picture stale, so it is dropped but the run goes on; only
            // quitting returns false.
            if (quit || seekPending) {
                return !quit;
            }
            if (!spare.empty()) {
                buffer = std::move(spare.back());
                spare.pop_back();
            }
        }
        const int width = clipInfo.width;
        const int height = clipInfo.height;
        buffer.resize(static_cast<size_t>(width) * height * 4);
        // The context is reused until the source size or format changes. The output keeps the
        // clip's size, so buffers stay interchangeable.
        scaler = sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                      width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) {
            Fail(fmt::format("{}: cannot convert its pictures", clip->name));
            return false;
        }
        uint8_t* planes[4] = {buffer.data(), nullptr, nullptr, nullptr};
        int strides[4] = {width * 4, 0, 0, 0};
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);

        DecodedFrame decoded;
        decoded.index = std::llround(time * clipInfo.frameRate);
        decoded.clipTime = time;
        decoded.presentAt = loopOffset + time - skipBefore;
        decoded.loop = loop;
        decoded.rgba = std::move(buffer);
        std::lock_guard lock(mutex);
        // The conversion ran without the lock, so a seek may have emptied the queue meanwhile;
        // adding this picture would show the old place.
        if (seekPending) {
            spare.push_back(std::move(decoded.rgba));
            return true;
        }
        queue.push_back(std::move(decoded));
        if (!announced) {
            announced = true;
            state = State::Ready;
        }
        return true;
    };

    bool running = true;
    while (running) {
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return quit || seekPending || !endOfClip; });
            if (quit) {
                break;
            }
            if (seekPending) {
                // Cleared before the restart, so a seek arriving during it is noticed on the next
                // round.
                seekPending = false;
                skipBefore = seekTarget;
                loopOffset = 0;
                loop = 0;
                lock.unlock();
                restart(skipBefore);
                continue;
            }
        }
        int code = draining ? AVERROR_EOF : av_read_frame(input->format, packet);
        if (code >= 0 && packet->stream_index != input->streamIndex) {
            av_packet_unref(packet);
            continue;
        }
        if (code < 0 && code != AVERROR_EOF) {
            Fail(fmt::format("{}: damaged ({})", clip->name, FfmpegError(code)));
            break;
        }
        if (code == AVERROR_EOF) {
            if (!draining) {
                draining = true;
                // A null packet, sent once, makes the decoder give out the pictures it still holds
                // and then report AVERROR_EOF.
                avcodec_send_packet(input->codec, nullptr);
            }
        } else {
            int sent = avcodec_send_packet(input->codec, packet);
            av_packet_unref(packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                Fail(fmt::format("{}: damaged ({})", clip->name, FfmpegError(sent)));
                break;
            }
        }
        // One packet may yield no picture or several, so the decoder is emptied until it asks for
        // more input.
        while (running) {
            int received = avcodec_receive_frame(input->codec, picture);
            if (received == AVERROR(EAGAIN)) {
                break;
            }
            if (received == AVERROR_EOF) {
                // The whole clip is out: go round again, or wait for a seek.
                std::unique_lock lock(mutex);
                if (!announced) {
                    // Released first because Fail locks the same mutex.
                    lock.unlock();
                    Fail(fmt::format("{}: holds no pictures", clip->name));
                    running = false;
                    break;
                }
                if (looping && !seekPending) {
                    double passLength = std::max(lastTime + frameLength, frameLength);
                    // Keeps presentAt rising across passes. After a seek to 4 in a 10-second clip,
                    // the first pass covers 10 - 4 = 6 seconds, so the next one's picture at 0 is
                    // presented at 6.
                    loopOffset += passLength - skipBefore;
                    skipBefore = 0;
                    ++loop;
                    lock.unlock();
                    restart(0);
                } else if (!seekPending) {
                    endOfClip = true;
                }
                break;
            }
            if (received < 0) {
                Fail(fmt::format("{}: damaged ({})", clip->name, FfmpegError(received)));
                running = false;
                break;
            }
            running = deliver(picture);
            av_frame_unref(picture);
        }
    }
    // Failures and quitting inside the loop leave through here, so these are released on each of
    // those paths.
    sws_freeContext(scaler);
    av_frame_free(&picture);
    av_packet_free(&packet);
}

} // namespace zorvan
