#include "quorva/app/batch_render.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/dos/file_replacement.h"
#include "platform/frontends/pdf_writer.h"
#include "platform/frontends/svg_writer.h"
#include "platform/graphics/png_writer.h"
#include "quorva/app/batch_load.h"
#include "quorva/app/batch_output.h"
#include "quorva/app/description_formats.h"
#include "quorva/app/graph_pass.h"
#include "quorva/files/chart_file.h"

namespace quorva {

namespace {

namespace fs = std::filesystem;

// The chart's name without its directory part and extension.
std::string BaseName(const std::string& name) {
  const std::string file = SplitChartName(name).file;  // ends in the extension
  return file.size() >= 4 ? file.substr(0, file.size() - 4) : file;
}

// DOS compares names without regard to the case of their letters.
std::string DosKey(std::string name) {
  for (char& ch : name) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return name;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return out;
}

// The chart's picture in a vector format, from what the drawing recorded.
// The picture's texts: the chart's summary as its title, the long
// description as its description.
std::string VectorPicture(const pc::Graphics& g, PictureFormat format,
                          const ChartDescription& described) {
  const pc::vector::PictureInfo info{described.Summary, described.LongText()};
  if (format == PictureFormat::Svg) return pc::SvgPicture(g, info);
  return pc::PdfPicture(g, pc::PicturePage(g), info);
}

}  // namespace

std::optional<PictureFormat> FormatNamed(std::string_view name) {
  if (name == "png") return PictureFormat::Png;
  if (name == "svg") return PictureFormat::Svg;
  if (name == "pdf") return PictureFormat::Pdf;
  return std::nullopt;
}

PictureFormat FormatOfFile(std::string_view file) {
  const std::string lower = Lower(file);
  if (lower.ends_with(".svg")) return PictureFormat::Svg;
  if (lower.ends_with(".pdf")) return PictureFormat::Pdf;
  return PictureFormat::Png;
}

std::string_view FormatExtension(PictureFormat format) {
  switch (format) {
    case PictureFormat::Svg: return ".svg";
    case PictureFormat::Pdf: return ".pdf";
    case PictureFormat::Png: break;
  }
  return ".png";
}

void ScaleFactors(const PictureScale& scale, int width, int height, int& across, int& down) {
  across = down = scale.n;
  if (!scale.aspect || width <= 0 || height <= 0) return;
  // Of the pairs whose larger factor is N, the one whose picture is nearest
  // to 4:3, the larger of equals.
  double best = std::numeric_limits<double>::infinity();
  for (int other = 1; other <= scale.n; ++other) {
    for (const auto& [x, y] : {std::pair{other, scale.n}, std::pair{scale.n, other}}) {
      const double error = std::abs(std::log(4.0 * height * y / (3.0 * width * x)));
      if (error < best - 1e-9 || (error < best + 1e-9 && x * y > across * down)) {
        best = error;
        across = x;
        down = y;
      }
    }
  }
}

int RenderChart(pc::Machine& machine, const std::string& name, const std::string& png,
                const PictureScale& scale, pc::PngCompression compression, PictureFormat format) {
  const std::string shown = BatchFileName(png, false);
  if (!NamesAnOutput(png)) {
    BatchMessage("cannot write " + shown);
    return 1;
  }
  const std::unique_ptr<Quorva> q = LoadBatchChart(machine, name, "--render");
  if (!q) return 1;
  const bool vector = format != PictureFormat::Png;
  machine.graphics.KeepRecord(vector);
  ChartDescription described;
  // graphics that cannot start end the run with their line
  DrawChart(*q, Medium::Screen, &described);
  int across = 1, down = 1;
  ScaleFactors(scale, machine.graphics.Width(), machine.graphics.Height(), across, down);
  bool written = false;
  if (vector) {
    const std::string bytes = VectorPicture(machine.graphics, format, described);
    written = !bytes.empty() && WriteBatchOutput(machine.dos, png, bytes);
  } else {
    const std::vector<uint8_t> bytes =
        pc::WithPngTexts(pc::EncodeGraphicsPng(machine.graphics, across, down, compression),
                         {{"Title", DescriptionUtf8(described.Summary)},
                          {"Description", DescriptionUtf8(described.LongText())}});
    const std::string_view picture(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // In place of an old picture once complete; without waiting for the
    // disk, as pictures are made by the thousand and can be made again.
    written = !bytes.empty() &&
              (IsStandardStream(png) ? WriteBatchOutput(machine.dos, png, picture)
                                     : pc::posix::WriteReplacing(BatchOutputPath(png), picture,
                                                                 false) == pc::io::kOk);
  }
  machine.graphics.closegraph();
  if (!written) {
    BatchMessage("cannot write " + shown);
    return 1;
  }
  return 0;
}

bool IsRenderDirectory(const std::string& target) {
  return !target.empty() && target.back() == '/';
}

int RenderCharts(pc::Machine& machine, const std::vector<std::string>& names,
                 const std::string& dir, const PictureScale& scale, pc::PngCompression compression,
                 PictureFormat format) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    BatchMessage("cannot write into " + dir + ": there is no such directory");
    return 1;
  }
  if (names.empty()) {
    BatchMessage("--render needs the name of a chart");
    return 1;
  }
  const std::string start = machine.dos.CurrentDirectory();
  std::map<std::string, std::string> written;  // DOS's name of each PNG -> the PNG
  int status = 0;
  for (const std::string& name : names) {
    const std::string base = BaseName(name);
    const auto [earlier, fresh] =
        written.emplace(DosKey(base), dir + base + std::string(FormatExtension(format)));
    if (!fresh) {
      BatchMessage(name + " would render to " + earlier->second +
                   " again (DOS names ignore case): it is not rendered");
      status = 1;
      continue;
    }
    machine.dos.ChangeDirectory(start);  // a name with a directory part moved it
    if (RenderChart(machine, name, earlier->second, scale, compression, format) != 0) status = 1;
  }
  return status;
}

}  // namespace quorva
