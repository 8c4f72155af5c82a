// A program for the test of blocking_functions.mjs: waits reached directly,
// through a virtual call and through a std::function, beside functions of
// the same shapes that never wait, and a stream written by the C library
// beside a waiting function of a stream operation's type.
#include <emscripten.h>

#include <cstdio>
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

// Of the type of a stream's write (the stream, the bytes, their count).
struct Sink {
  virtual ~Sink() = default;
  virtual int Put(const char* bytes, unsigned long count) = 0;
};
struct WaitingSink : Sink {
  int Put(const char*, unsigned long count) override {
    fixture_wait();
    return static_cast<int>(count);
  }
};
__attribute__((noinline)) int ThroughSink(Sink& sink) { return sink.Put("x", 1); }
// The C library writes through the stream's own operations, never the sink.
__attribute__((noinline)) int Prints(int n) { return std::printf("%d\n", n) + std::fflush(stdout); }

int main(int argc, char**) {
  Waiting waiting;
  Counting counting;
  Source* sources[] = {&waiting, &counting};
  const std::function<int(int)> f = [](int n) { return DirectWait(n); };
  WaitingSink sink;
  return ThroughVirtual(*sources[argc & 1], argc) + ThroughFunction(f, argc) +
         static_cast<int>(NeverWaits(argc)) + ThroughSink(sink) + Prints(argc);
}
