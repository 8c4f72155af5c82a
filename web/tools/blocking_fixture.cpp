// A program for the test of blocking_functions.mjs: waits reached directly,
// through a virtual call and through a std::function, beside functions of
// the same shapes that never wait.
#include <emscripten.h>

#include <functional>

// clang-format off
EM_ASYNC_JS(void, fixture_wait, (), { await null; });
// clang-format on

struct Source {
  virtual ~Source() = default;
  virtual int Take(int n) = 0;
};
struct Waiting : Source {
  int Take(int n) override {
    fixture_wait();
    return n;
  }
};
struct Counting : Source {
  int Take(int n) override { return n + 1; }
};

__attribute__((noinline)) int DirectWait(int n) {
  fixture_wait();
  return n * 2;
}
__attribute__((noinline)) int ThroughVirtual(Source& s, int n) { return s.Take(n); }
__attribute__((noinline)) int ThroughFunction(const std::function<int(int)>& f, int n) {
  return f(n);
}
// Calls nothing that can wait, and no function of a waiting function's type.
__attribute__((noinline)) double NeverWaits(double x) { return x * x + 1; }

int main(int argc, char**) {
  Waiting waiting;
  Counting counting;
  Source* sources[] = {&waiting, &counting};
  const std::function<int(int)> f = [](int n) { return DirectWait(n); };
  return ThroughVirtual(*sources[argc & 1], argc) + ThroughFunction(f, argc) +
         static_cast<int>(NeverWaits(argc));
}
