#include "platform/frontends/window_speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "platform/frontends/window_sdl_api.h"

namespace pc {

namespace {

// Small buffers keep the time from sound() to the ear short.
constexpr int kSampleRate = 48000;
constexpr int kBufferSamples = 256;

// The sound libraries SDL probes (ALSA, PulseAudio, PipeWire) write their
// complaints to stderr when there is no sound device; the speaker then
// stays silent, which is all the user needs to know.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace

SquareWave::SquareWave(int sampleRate)
    : rate_(sampleRate), rampStep_(1000.0 / (kRampMs * static_cast<double>(sampleRate))) {}

void SquareWave::Fill(int16_t* out, int count, int hz) {
  hz = std::clamp(hz, 0, rate_ / 2);
  if (hz > 0) {
    if (hz_ == 0 && envelope_ == 0) phase_ = 0;
    hz_ = hz;  // a new tone takes over at once, in phase
  }
  const double target = hz > 0 ? 1.0 : 0.0;
  for (int i = 0; i < count; ++i) {
    if (envelope_ < target) envelope_ = std::min(target, envelope_ + rampStep_);
    if (envelope_ > target) envelope_ = std::max(target, envelope_ - rampStep_);
    if (envelope_ == 0) {
      hz_ = 0;
      out[i] = 0;
      continue;
    }
    const double level = phase_ < 0.5 ? 1.0 : -1.0;
    out[i] = static_cast<int16_t>(std::lround(level * envelope_ * kAmplitude));
    phase_ += static_cast<double>(hz_) / rate_;
    if (phase_ >= 1.0) phase_ -= 1.0;
  }
}

std::unique_ptr<Speaker> Speaker::Open(const SdlApi& sdl) {
  const QuietStderr quiet;
  if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  std::unique_ptr<Speaker> speaker(new Speaker(sdl));
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = &Speaker::Callback;
  want.userdata = speaker.get();
  SDL_AudioSpec have{};
  speaker->device_ =
      sdl.OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (speaker->device_ == 0) {
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device starts paused: the wave learns the rate it got first.
  speaker->wave_ = SquareWave(have.freq);
  sdl.PauseAudioDevice(speaker->device_, 0);
  return speaker;
}

Speaker::Speaker(const SdlApi& sdl) : sdl_(sdl), wave_(kSampleRate) {}

Speaker::~Speaker() {
  if (device_ == 0) return;
  sdl_.CloseAudioDevice(device_);  // waits for a callback running now
  sdl_.QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Callback(void* self, uint8_t* stream, int length) {
  auto* speaker = static_cast<Speaker*>(self);
  speaker->wave_.Fill(reinterpret_cast<int16_t*>(stream), length / 2,
                      speaker->tone_.load(std::memory_order_relaxed));
}

}  // namespace pc
