#pragma once
// A fixed table indexed from Lo to Hi as the programs count. An index out of
// range trips an assert in debug builds and is clamped in release builds, so
// it never reaches memory outside the table.
#include <array>
#include <cassert>
#include <cstddef>

namespace rtl {

template <typename T, int Lo, int Hi>
class Array1 {
  static_assert(Hi >= Lo);

 public:
  static constexpr int kLow = Lo;
  static constexpr int kHigh = Hi;
  static constexpr std::size_t kSize = static_cast<std::size_t>(Hi - Lo + 1);

  T& operator[](int i) { return items_[Slot(i)]; }
  const T& operator[](int i) const { return items_[Slot(i)]; }

  static constexpr bool InRange(int i) { return i >= Lo && i <= Hi; }
  static constexpr std::size_t size() { return kSize; }
  void fill(const T& value) { items_.fill(value); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  friend bool operator==(const Array1&, const Array1&) = default;

 private:
  static std::size_t Slot(int i) {
    assert(InRange(i) && "index out of range");
    if (i < Lo) i = Lo;
    if (i > Hi) i = Hi;
    return static_cast<std::size_t>(i - Lo);
  }
  std::array<T, kSize> items_{};
};

}  // namespace rtl
