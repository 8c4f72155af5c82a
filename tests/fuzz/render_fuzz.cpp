// Random documents drawn as charts: the default document with cells
// replaced by any bytes, drawn as one of the thirteen chart types.
// Each patch is two bytes naming a file line (1..885), a length byte and
// that many bytes of text, cut to the cell as a file read would.
// Sanitizers catch any write outside the surface or the working tables.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "quorva/app/chart_test_support.h"
#include "quorva/app/graph_pass.h"
#include "quorva/document/chart_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static constexpr std::string_view kTypes = "ABCDEFGHIJKLM";
  quorva::render_test::Bench b;
  b.machine.graphics.OnText = nullptr;
  size_t at = 0;
  const char type = kTypes[data[at++] % kTypes.size()];
  while (at + 3 <= size) {
    const int line = (data[at] | data[at + 1] << 8) % quorva::kChartLines + 1;
    const size_t length = data[at + 2] % 41;
    at += 3;
    const size_t take = length < size - at ? length : size - at;
    quorva::SetCellOfLine(b.doc(), line,
                          std::string_view(reinterpret_cast<const char*>(data + at), take));
    at += take;
  }
  b.doc().Cell1[170] = std::string(1, type);
  quorva::DrawChartPass(*b.q, quorva::Medium::Screen);
  if (b.machine.graphics.Pixels().size() != 640u * 350u) std::abort();
  if (b.q->Working.AxisStep < 1 || b.q->Working.AxisSpan < 1) std::abort();
  return 0;
}
