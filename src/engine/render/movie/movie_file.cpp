/*
 * Decodes an MP4 file with the FFmpeg libraries, which are opened at run time and reached through
 * function pointers. A track opens the file for itself, picks one stream and turns its packets
 * into frames on demand. The movie keeps one track for pictures, converted one by one, and opens
 * another for as long as the sound is being read, so neither disturbs the other's place in the
 * file. Failing calls become exceptions that carry the library's own reason.
 */
#include "engine/render/movie/movie_file.h"

#include <algorithm>
#include <array>

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/base/error.h"

namespace brenix {
namespace {

// A shared library, in the version whose headers we were built with. It stays in memory, since those that it brings
// along do not all survive being unloaded.
class Library {
 public:
  // The major version is part of the file name, because structures such as AVFrame are accessed
  // directly and their layout may differ between major versions.
  Library(const char* name, int version)
      : handle_(dlopen(fmt::format("lib{}.so.{}", name, version).c_str(), RTLD_LAZY | RTLD_NODELETE), dlclose) {
    if (!handle_) Fail("{}", dlerror());
  }

  void* Find(const char* name) const {
    void* function = dlsym(handle_.get(), name);
    if (!function) Fail("{}", dlerror());
    return function;
  }

 private:
  std::unique_ptr<void, int (*)(void*)> handle_;
};

// FFmpeg's release functions take the address of the pointer so as to null it. This deleter passes
// the address of its own copy, which is enough because unique_ptr drops its pointer itself.
template <class T>
struct Release {
  void operator()(T* object) const { release(&object); }
  void (*release)(T**);
};

template <class T>
using Owned = std::unique_ptr<T, Release<T>>;

// Takes ownership of a fresh object. Null means that its allocation failed, so callers need no
// check of their own.
template <class T>
Owned<T> Own(T* object, void (*release)(T**)) {
  if (!object) Fail("the decoder cannot be set up");
  return {object, {release}};
}

}  // namespace

struct MovieFile::Codecs {
  // Negative results are FFmpeg errors and throw; others are passed through, so that a call which
  // returns an index can be wrapped as well.
  int Check(int result) const {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(result, reason.data(), reason.size());
    Fail("{}", reason.data());
  }

  // The libraries stand before the functions because members are initialised in order of
  // declaration, and each import searches a library that must already be open.
  Library util{"avutil", LIBAVUTIL_VERSION_MAJOR};
  Library codec{"avcodec", LIBAVCODEC_VERSION_MAJOR};
  Library format{"avformat", LIBAVFORMAT_VERSION_MAJOR};
  Library scale{"swscale", LIBSWSCALE_VERSION_MAJOR};
  Library resample{"swresample", LIBSWRESAMPLE_VERSION_MAJOR};

// The arguments are names, pasted into a declaration.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define IMPORT(library, function) \
  decltype(&::function) function = reinterpret_cast<decltype(&::function)>(library.Find(#function))
  // NOLINTEND(bugprone-macro-parentheses)
  IMPORT(util, av_channel_layout_default);
  IMPORT(util, av_frame_alloc);
  IMPORT(util, av_frame_free);
  IMPORT(util, av_log_set_level);
  IMPORT(util, av_strerror);
  IMPORT(codec, av_packet_alloc);
  IMPORT(codec, av_packet_free);
  IMPORT(codec, avcodec_alloc_context3);
  IMPORT(codec, avcodec_free_context);
  IMPORT(codec, avcodec_open2);
  IMPORT(codec, avcodec_parameters_to_context);
  IMPORT(codec, avcodec_receive_frame);
  IMPORT(codec, avcodec_send_packet);
  IMPORT(format, av_find_best_stream);
  IMPORT(format, av_find_input_format);
  IMPORT(format, av_read_frame);
  IMPORT(format, avformat_close_input);
  IMPORT(format, avformat_open_input);
  IMPORT(scale, sws_freeContext);
  IMPORT(scale, sws_getContext);
  IMPORT(scale, sws_scale_frame);
  IMPORT(resample, swr_alloc);
  IMPORT(resample, swr_convert_frame);
  IMPORT(resample, swr_free);
#undef IMPORT
};

// Decodes the file's main stream of one kind.
class MovieFile::Track {
 public:
  // Leaves stream_ null when the file has no stream of this kind, which is not an error here; the
  // caller asks Exists before using anything else.
  Track(const Codecs& av, const std::string& path, AVMediaType kind) : av_(av) {
    AVFormatContext* file = nullptr;
    // The "file:" prefix keeps a colon in the path from being read as the end of a protocol name.
    // On failure the call frees the context itself, so ownership is taken only afterwards.
    av.Check(av.avformat_open_input(&file, ("file:" + path).c_str(), av.av_find_input_format("mp4"), nullptr));
    file_ = Own(file, av.avformat_close_input);

    const AVCodec* codec = nullptr;
    const int index = av.av_find_best_stream(file, kind, -1, -1, &codec, 0);
    if (index == AVERROR_STREAM_NOT_FOUND) return;
    // Check still throws for other errors, such as a stream for which there is no decoder.
    stream_ = file->streams[av.Check(index)];
    decoder_ = Own(av.avcodec_alloc_context3(codec), av.avcodec_free_context);
    av.Check(av.avcodec_parameters_to_context(decoder_.get(), stream_->codecpar));
    av.Check(av.avcodec_open2(decoder_.get(), codec, nullptr));
  }

  bool Exists() const { return stream_ != nullptr; }
  double Duration() const { return Seconds(stream_->duration); }
  // Times are counted in units of the stream's time base: at 1/1000, 2500 ticks are 2.5 seconds.
  double Seconds(int64_t ticks) const { return static_cast<double>(ticks) * av_q2d(stream_->time_base); }

  // Null after the last.
  Owned<AVFrame> NextFrame() {
    // EAGAIN means that the decoder needs more input, so packets are fed until a frame comes out
    // or the drained decoder reports its end. One packet may yield no frame or several, which is
    // why receiving is tried before feeding. Further calls after the end return null again.
    Owned<AVFrame> frame = Own(av_.av_frame_alloc(), av_.av_frame_free);
    int result = 0;
    while ((result = av_.avcodec_receive_frame(decoder_.get(), frame.get())) == AVERROR(EAGAIN)) Feed();
    if (result == AVERROR_EOF) return {};
    av_.Check(result);
    return frame;
  }

 private:
  void Feed() {
    const Owned<AVPacket> packet = Own(av_.av_packet_alloc(), av_.av_packet_free);
    const int result = av_.av_read_frame(file_.get(), packet.get());
    if (result == AVERROR_EOF) {
      // Makes the decoder give up the frames that it holds back.
      av_.Check(av_.avcodec_send_packet(decoder_.get(), nullptr));
      return;
    }
    av_.Check(result);
    // Packets of other streams are dropped, and the loop in NextFrame simply asks again. The
    // decoder has just reported EAGAIN, so it has room for this one.
    if (packet->stream_index == stream_->index) av_.Check(av_.avcodec_send_packet(decoder_.get(), packet.get()));
  }

  const Codecs& av_;
  Owned<AVFormatContext> file_;
  // Declared after the file, so it is released before it.
  Owned<AVCodecContext> decoder_;
  // Points into file_, which owns the stream.
  const AVStream* stream_ = nullptr;
};

MovieFile::MovieFile(std::string path) : path_(std::move(path)), codecs_(std::make_unique<Codecs>()) {
  // FFmpeg would otherwise print to the standard error output; failures are reported through Check
  // instead.
  codecs_->av_log_set_level(AV_LOG_QUIET);
  pictures_ = std::make_unique<Track>(*codecs_, path_, AVMEDIA_TYPE_VIDEO);
  if (!pictures_->Exists()) Fail("it has no pictures");
}

// Defined here, where Codecs and Track are complete types, as unique_ptr needs in order to delete
// them.
MovieFile::~MovieFile() = default;

double MovieFile::Duration() const { return pictures_->Duration(); }

std::optional<MoviePicture> MovieFile::NextPicture() {
  const Codecs& av = *codecs_;
  const Owned<AVFrame> frame = pictures_->NextFrame();
  if (!frame) return std::nullopt;

  const int width = frame->width, height = frame->height;
  // Made anew for each frame from that frame's own size and format. Only the pixel format changes;
  // the size stays.
  const std::unique_ptr<SwsContext, decltype(av.sws_freeContext)> converter(
      av.sws_getContext(width, height, static_cast<AVPixelFormat>(frame->format), width, height, AV_PIX_FMT_RGBA,
                        SWS_BILINEAR, nullptr, nullptr, nullptr),
      av.sws_freeContext);
  if (!converter) Fail("its pixel format is unknown");
  const Owned<AVFrame> converted = Own(av.av_frame_alloc(), av.av_frame_free);
  // The target frame has no buffers yet; the scaler allocates them to fit.
  av.Check(av.sws_scale_frame(converter.get(), converted.get(), frame.get()));

  MoviePicture picture{Bitmap(width, height), pictures_->Seconds(frame->best_effort_timestamp)};
  // The rows are flipped, since the decoder starts at the top and the bitmap is filled from its
  // last row down: with a height of 4, row 0 goes to row 3. They are copied singly because
  // linesize may include padding beyond the width.
  for (ptrdiff_t row = 0; row < height; ++row) {
    const auto* pixels = reinterpret_cast<const Color32*>(converted->data[0] + row * converted->linesize[0]);
    std::copy_n(pixels, width, &picture.bitmap.At(0, height - 1 - static_cast<int>(row)));
  }
  return picture;
}

std::string MovieFile::ReadSound(int rate, int channels) const {
  const Codecs& av = *codecs_;
  Track track(av, path_, AVMEDIA_TYPE_AUDIO);
  std::string samples;
  if (!track.Exists()) return samples;

  // Left unconfigured: the first conversion sets it up from the formats of the two frames.
  const Owned<SwrContext> converter = Own(av.swr_alloc(), av.swr_free);
  while (const Owned<AVFrame> frame = track.NextFrame()) {
    const Owned<AVFrame> converted = Own(av.av_frame_alloc(), av.av_frame_free);
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = rate;
    av.av_channel_layout_default(&converted->ch_layout, channels);
    av.Check(av.swr_convert_frame(converter.get(), converted.get(), frame.get()));
    // The format is interleaved, so all channels lie in data[0], and nb_samples counts per
    // channel: 1024 samples in stereo take 2 * 1024 * 2 = 4096 bytes.
    samples.append(reinterpret_cast<const char*>(converted->data[0]),
                   sizeof(int16_t) * converted->nb_samples * channels);
  }
  return samples;
}

}  // namespace brenix
