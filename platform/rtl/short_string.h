#pragma once
// A length-limited text of code page 437 bytes. Assigning a longer text keeps
// its first N characters, so no field can ever hold more than it was made for.
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace rtl {

template <std::size_t N>
class ShortString {
 public:
  static constexpr std::size_t kMax = N;

  ShortString() = default;
  ShortString(std::string_view text) { assign(text); }    // NOLINT: cuts like Pascal
  ShortString(const char* text) { assign(text); }         // NOLINT
  ShortString(const std::string& text) { assign(text); }  // NOLINT

  ShortString& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  ShortString& operator=(const char* text) {
    assign(text);
    return *this;
  }
  ShortString& operator=(const std::string& text) {
    assign(text);
    return *this;
  }

  void assign(std::string_view text) {
    len_ = text.size() < N ? text.size() : N;
    // The text may be a part of this string itself.
    if (len_ > 0) std::memmove(data_, text.data(), len_);
  }

  std::size_t size() const { return len_; }
  std::size_t length() const { return len_; }
  bool empty() const { return len_ == 0; }
  const char* data() const { return data_; }
  std::string_view view() const { return {data_, len_}; }
  std::string str() const { return std::string(data_, len_); }
  operator std::string_view() const { return view(); }  // NOLINT

  // 1-based character access as the programs count; out of range reads a blank.
  char at1(std::size_t i) const { return i >= 1 && i <= len_ ? data_[i - 1] : ' '; }

  // One comparison with any text, so that comparing with a literal is never
  // ambiguous; and one between short strings, which would otherwise reach the
  // text one through either operand's view.
  friend bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }
  template <std::size_t M>
  friend bool operator==(const ShortString& a, const ShortString<M>& b) {
    return a.view() == b.view();
  }

 private:
  std::size_t len_ = 0;
  char data_[N > 0 ? N : 1] = {};
};

}  // namespace rtl
