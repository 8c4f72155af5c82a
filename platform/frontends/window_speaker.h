#pragma once
// The PC speaker through SDL audio: a square wave whose tone the program's
// thread sets and SDL's audio thread plays, ramped in and out so that
// starting, stopping and changing a tone never clicks.
#include <atomic>
#include <cstdint>
#include <memory>

namespace pc {

struct SdlApi;

// The wave, sample by sample; used only on the audio thread.
class SquareWave {
 public:
  static constexpr int kAmplitude = 6000;
  static constexpr int kRampMs = 3;

  explicit SquareWave(int sampleRate);
  // Appends `count` mono samples of the tone `hz` (0: silence).
  void Fill(int16_t* out, int count, int hz);

 private:
  int rate_;
  double rampStep_;
  double phase_ = 0;     // 0..1 within the period
  double envelope_ = 0;  // 0..1
  int hz_ = 0;           // the tone sounding (or fading out)
};

class Speaker {
 public:
  // Null when SDL has no audio device to play on.
  static std::unique_ptr<Speaker> Open(const SdlApi& sdl);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  void SetTone(int hz) { tone_.store(hz, std::memory_order_relaxed); }

 private:
  explicit Speaker(const SdlApi& sdl);
  static void Callback(void* self, uint8_t* stream, int length);

  const SdlApi& sdl_;
  uint32_t device_ = 0;
  SquareWave wave_;
  std::atomic<int> tone_{0};
};

}  // namespace pc
