/*
 * Plays SquareWave into plain buffers, with no sound device, and checks level and pitch. Envelope,
 * phase and tone carry over between Play calls on one wave, so a second call tests the fade or the
 * change of tone.
 */
#include "platform/frontends/window_speaker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace pc {
namespace {

constexpr int kRate = 48000;
// Samples in a full ramp: 48000 * 3 / 1000 = 144.
constexpr int kRamp = kRate * SquareWave::kRampMs / 1000;

std::vector<int16_t> Play(SquareWave& wave, int count, int hz) {
  std::vector<int16_t> out(count);
  wave.Fill(out.data(), count, hz);
  return out;
}

int SignChanges(const std::vector<int16_t>& s) {
  int changes = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if ((s[i] > 0) != (s[i - 1] > 0) && s[i] != 0 && s[i - 1] != 0) ++changes;
  }
  return changes;
}

TEST(SquareWave, SilentUntilAToneThenRampsInAtItsPitch) {
  SquareWave wave(kRate);
  for (int16_t s : Play(wave, 1000, 0)) ASSERT_EQ(s, 0);
  const auto tone = Play(wave, kRate, 1000);                  // one second
  // The envelope has taken one step of 1/144, so the first sample is 6000 / 144, rounded to 42,
  // against a limit of 600.
  EXPECT_LT(std::abs(tone[0]), SquareWave::kAmplitude / 10);  // no click at the start
  for (int i = 1; i < kRamp; ++i) ASSERT_LE(std::abs(tone[i - 1]), std::abs(tone[i]) + 1) << i;
  EXPECT_EQ(std::abs(tone[kRamp + 10]), SquareWave::kAmplitude);
  EXPECT_NEAR(SignChanges(tone), 2 * 1000, 2);
}

TEST(SquareWave, StopsAndChangesWithoutAJump) {
  SquareWave wave(kRate);
  Play(wave, 5000, 2000);
  const auto fade = Play(wave, 2 * kRamp, 0);
  // Fading out, the wave keeps swinging but never louder than the envelope.
  for (int i = 0; i < kRamp; ++i) {
    // Sample i has envelope (143 - i) / 144, one step below this bound; the 2 leaves room for
    // rounding.
    ASSERT_LE(std::abs(fade[i]), SquareWave::kAmplitude * (kRamp - i) / kRamp + 2) << i;
  }
  for (int i = kRamp; i < 2 * kRamp; ++i) ASSERT_EQ(fade[i], 0) << i;

  Play(wave, 5000, 2000);
  const auto lower = Play(wave, kRate / 10, 1000);  // 2000 Hz then 1000 Hz at full level
  for (int16_t s : lower) ASSERT_EQ(std::abs(s), SquareWave::kAmplitude);
  // 4800 samples hold 100 periods of 1000 Hz, with two changes in each.
  EXPECT_NEAR(SignChanges(lower), 2 * 100, 2);
}

TEST(SquareWave, ToneAboveHalfTheRateIsHeldThere) {
  SquareWave wave(kRate);
  // Fill lowers 480000 Hz to 24000, which is half a period per sample.
  const auto high = Play(wave, kRate / 10, 10 * kRate);
  for (int16_t s : high) ASSERT_LE(std::abs(s), SquareWave::kAmplitude);
}

}  // namespace
}  // namespace pc
