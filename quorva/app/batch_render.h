#pragma once
// quorva --render=OUT.png NAME: the chart drawn as Graph draws it, with every
// key wait answered at once, written as a PNG (or as an SVG or PDF picture
// of the same shapes). No user interface.
// quorva --render=DIR/ NAME...: each chart so into DIR/NAME.png, in one run.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/png_writer.h"
#include "platform/machine/machine.h"

namespace quorva {

// --scale=N: each pixel an N x N block; with --aspect the whole factors
// across and down, the larger of them N, whose picture is nearest to the
// 4:3 of the monitor (640 x 350 at 3 becomes 2 x 3, at 4 3 x 4).
struct PictureScale {
  int n = 1;
  bool aspect = false;
};

enum class PictureFormat { Png, Svg, Pdf };

// The format a --format value names: png, svg or pdf.
std::optional<PictureFormat> FormatNamed(std::string_view name);
// The format a file's extension asks for: .svg and .pdf (in any case); any
// other name is a PNG.
PictureFormat FormatOfFile(std::string_view file);
// The extension of the format's files, with its dot.
std::string_view FormatExtension(PictureFormat format);

// The factors across and down of a scale for a picture of width x height.
void ScaleFactors(const PictureScale& scale, int width, int height, int& across, int& down);

// Loads NAME as the start-up load does, draws it and writes the picture
// ("-" for standard output); an old file is replaced only by a whole
// picture. 0, or a message on stderr and 1 when the chart cannot be read,
// graphics cannot start or the picture cannot be written. The scale and the
// compression (--png=small or fast) are for PNGs.
int RenderChart(pc::Machine& machine, const std::string& name, const std::string& out,
                const PictureScale& scale = {},
                pc::PngCompression compression = pc::PngCompression::Fast,
                PictureFormat format = PictureFormat::Png);

// Whether a --render target names a directory (it ends in "/").
bool IsRenderDirectory(const std::string& target);

// Renders each of NAMES into DIR/NAME.png (.svg, .pdf) (NAME without its directory part
// and ".QVX"), each as RenderChart does with its own messages, every name
// from the directory the command was given in. 0 when all were written,
// else 1 after the others were: also for a name that would write the PNG of
// an earlier one (the same name in DOS's eyes), and at once when DIR is not
// a directory or no name is given. Each picture at the scale and with the
// compression asked for.
int RenderCharts(pc::Machine& machine, const std::vector<std::string>& names,
                 const std::string& dir, const PictureScale& scale = {},
                 pc::PngCompression compression = pc::PngCompression::Fast,
                 PictureFormat format = PictureFormat::Png);

}  // namespace quorva
