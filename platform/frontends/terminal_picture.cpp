#include "platform/frontends/terminal_picture.h"

#include <algorithm>
#include <array>

#include "platform/frontends/cp437.h"
#include "platform/frontends/screen_scaling.h"
#include "platform/frontends/terminal_text_layout.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/png_writer.h"

namespace pc {

namespace {

using Histogram = std::array<int, 16>;

// The pixels of part `i` of `parts` along a side of `size` pixels: at
// least one, within the side.
void Span(int i, int parts, int size, int& from, int& to) {
  from = static_cast<int>(static_cast<int64_t>(i) * size / parts);
  to = std::max(from + 1, static_cast<int>(static_cast<int64_t>(i + 1) * size / parts));
  from = std::min(from, size - 1);
  to = std::min(to, size);
}

// Palette entries counted over the half cells of a cols x (2 rows) grid.
class HalfCells {
 public:
  HalfCells(const std::vector<uint8_t>& pixels, int width, int height, int cols, int halfRows)
      : cols_(cols), halfRows_(halfRows), counts_(static_cast<std::size_t>(cols) * halfRows) {
    for (int j = 0; j < halfRows; ++j) {
      int y0 = 0, y1 = 0;
      Span(j, halfRows, height, y0, y1);
      for (int i = 0; i < cols; ++i) {
        int x0 = 0, x1 = 0;
        Span(i, cols, width, x0, x1);
        Histogram& h = At(i, j);
        for (int y = y0; y < y1; ++y) {
          const uint8_t* line = &pixels[static_cast<std::size_t>(y) * width];
          for (int x = x0; x < x1; ++x) ++h[line[x] & 0x0F];
        }
      }
    }
  }

  // The entry that stands for half cell (i, j): its only one, or what is
  // drawn there over the colour around it. Of several drawn colours the one
  // most gathered here wins: a line beside a filled area keeps its cells.
  uint8_t Entry(int i, int j) const {
    const Histogram& own = At(i, j);
    Histogram around{};
    for (int dj = -2; dj <= 2; ++dj) {
      for (int di = -1; di <= 1; ++di) {
        const int ni = i + di, nj = j + dj;
        if (ni < 0 || nj < 0 || ni >= cols_ || nj >= halfRows_) continue;
        const Histogram& h = At(ni, nj);
        for (int e = 0; e < 16; ++e) around[e] += h[e];
      }
    }
    const int background =
        static_cast<int>(std::max_element(around.begin(), around.end()) - around.begin());
    int best = background;
    double bestScore = 0;
    for (int e = 0; e < 16; ++e) {
      if (e == background || own[e] == 0) continue;
      const double score = static_cast<double>(own[e]) / around[e];
      if (best == background || score > bestScore || (score == bestScore && own[e] > own[best])) {
        best = e;
        bestScore = score;
      }
    }
    return static_cast<uint8_t>(best);
  }

  // The most common entry of cell (i, row) that is not `except`, or
  // `fallback` when there is none.
  uint8_t Around(int i, int row, int except, uint8_t fallback) const {
    Histogram both{};
    for (int j = 2 * row; j <= 2 * row + 1 && j < halfRows_; ++j) {
      for (int e = 0; e < 16; ++e) both[e] += At(i, j)[e];
    }
    both[except] = 0;
    const auto most = std::max_element(both.begin(), both.end());
    return *most == 0 ? fallback : static_cast<uint8_t>(most - both.begin());
  }

 private:
  const Histogram& At(int i, int j) const {
    return counts_[static_cast<std::size_t>(j) * cols_ + i];
  }
  Histogram& At(int i, int j) { return counts_[static_cast<std::size_t>(j) * cols_ + i]; }
  int cols_, halfRows_;
  std::vector<Histogram> counts_;
};

bool Drawable(const Graphics& graphics) {
  return graphics.Width() > 0 && graphics.Height() > 0 &&
         graphics.Pixels().size() >= static_cast<std::size_t>(graphics.Width()) * graphics.Height();
}

// The picture into `frame` at `area`.
void PaintPicture(const HalfCells& cells, const std::array<uint8_t, 16>& colour,
                  const CellArea& area, TermFrame& frame) {
  for (int row = 0; row < area.rows; ++row) {
    for (int col = 0; col < area.cols; ++col) {
      const uint8_t top = colour[cells.Entry(col, 2 * row)];
      const uint8_t bottom = colour[cells.Entry(col, 2 * row + 1)];
      TermCell& cell = frame.At(area.col + col, area.row + row);
      cell.bg = bottom;
      if (top == bottom) {
        cell.glyph = U' ';
        cell.fg = 7;
      } else {
        cell.glyph = U'\u2580';
        cell.fg = top;
      }
    }
  }
}

// The surface as it would be without the texts on it: each pixel a text
// set in the colour that the first pixels not of the text's colour left,
// right, above and below it mostly have (left and right first), so that
// neither the cells the text stands in nor the cells around it take the
// colour of its strokes, and a bar's edge under a label stays where it is.
// Only the pixels the text set change: a line of the text's colour that
// crosses its box stays.
std::vector<uint8_t> WithoutTexts(const Graphics& graphics, const std::vector<DrawnText>& texts) {
  constexpr int kReach = 24;
  const std::vector<uint8_t>& shown = graphics.Pixels();
  std::vector<uint8_t> pixels = shown;
  const std::vector<std::vector<uint32_t>> strokes = graphics.TextPixelsShown();
  const int width = graphics.Width(), height = graphics.Height();
  const auto at = [&](int x, int y) {
    return shown[static_cast<std::size_t>(y) * width + x] & 0x0F;
  };
  for (std::size_t i = 0; i < texts.size() && i < strokes.size(); ++i) {
    const int own = texts[i].colour & 0x0F;
    for (const uint32_t p : strokes[i]) {
      if (p >= shown.size() || (shown[p] & 0x0F) != own) continue;
      const int px = static_cast<int>(p % static_cast<uint32_t>(width));
      const int py = static_cast<int>(p / static_cast<uint32_t>(width));
      Histogram votes{};
      static constexpr int kRays[4][3] = {{-1, 0, 3}, {1, 0, 3}, {0, -1, 2}, {0, 1, 2}};
      for (const auto& [dx, dy, weight] : kRays) {
        for (int step = 1; step <= kReach; ++step) {
          const int x = px + dx * step, y = py + dy * step;
          if (x < 0 || y < 0 || x >= width || y >= height) break;
          if (at(x, y) != own) {
            votes[at(x, y)] += weight;
            break;
          }
        }
      }
      const auto most = std::max_element(votes.begin(), votes.end());
      if (*most > 0) pixels[p] = static_cast<uint8_t>(most - votes.begin());
    }
  }
  return pixels;
}

// Each text over the picture, its characters in its colour on the colour
// that lies under them.
void OverlayTexts(const Graphics& graphics, const std::vector<DrawnText>& texts,
                  const HalfCells& cells, const std::array<uint8_t, 16>& colour,
                  const CellArea& area, TermFrame& frame) {
  const std::vector<PlacedChar> placed =
      PlaceTexts(texts, graphics.Width(), graphics.Height(), area.cols, area.rows);
  for (const PlacedChar& c : placed) {
    TermCell& cell = frame.At(area.col + c.col, area.row + c.row);
    cell.bg = colour[cells.Around(c.col, c.row, c.colour, 0)];
    cell.glyph = Cp437ToUnicode(c.ch);
    cell.fg = colour[c.colour];
    cell.blink = false;
  }
}

}  // namespace

namespace {

// The index, in `colours`, of the one nearest to `want`.
template <typename Colours>
int NearestOf(const Rgb& want, const Colours& colours) {
  int best = 0;
  int bestDistance = 1 << 30;
  for (int c = 0; c < static_cast<int>(colours.size()); ++c) {
    const Rgb& have = colours[static_cast<std::size_t>(c)];
    const int dr = want.r - have.r, dg = want.g - have.g, db = want.b - have.b;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = c;
    }
  }
  return best;
}

// Entries 16..255 of the 256-colour palette: the 6 x 6 x 6 cube, then 24
// greys.
const std::array<Rgb, 240>& Palette256() {
  static const std::array<Rgb, 240> colours = [] {
    constexpr uint8_t kLevel[6] = {0, 95, 135, 175, 215, 255};
    std::array<Rgb, 240> table{};
    for (int i = 0; i < 216; ++i)
      table[static_cast<std::size_t>(i)] = {kLevel[i / 36], kLevel[i / 6 % 6], kLevel[i % 6]};
    for (int i = 0; i < 24; ++i) {
      const auto grey = static_cast<uint8_t>(8 + 10 * i);
      table[static_cast<std::size_t>(216 + i)] = {grey, grey, grey};
    }
    return table;
  }();
  return colours;
}

}  // namespace

std::array<uint8_t, 16> NearestTextColours(const std::array<uint8_t, 16>& palette) {
  std::array<uint8_t, 16> nearest{};
  for (int entry = 0; entry < 16; ++entry)
    nearest[entry] = static_cast<uint8_t>(NearestOf(EgaRgb(palette[entry]), TextColours()));
  return nearest;
}

std::array<uint8_t, 16> Nearest256Colours(const std::array<uint8_t, 16>& palette) {
  std::array<uint8_t, 16> nearest{};
  for (int entry = 0; entry < 16; ++entry)
    nearest[entry] = static_cast<uint8_t>(16 + NearestOf(EgaRgb(palette[entry]), Palette256()));
  return nearest;
}

TermFrame HalfBlockFrame(const Graphics& graphics, int cols, int rows) {
  TermFrame frame(std::max(cols, 0), std::max(rows, 0));
  if (cols <= 0 || rows <= 0 || !Drawable(graphics)) return frame;
  const HalfCells cells(graphics.Pixels(), graphics.Width(), graphics.Height(), cols, 2 * rows);
  PaintPicture(cells, NearestTextColours(graphics.Palette()), {1, 1, cols, rows}, frame);
  return frame;
}

CellArea HalfBlockPlacement(int cols, int rows) {
  if (cols <= 0 || rows <= 0) return {1, 1, 0, 0};
  const ScreenRect fit = FourThirdsIn(cols, 2 * rows);
  const int pictureRows = std::max(1, (fit.h + 1) / 2);
  return {1 + (cols - fit.w) / 2, 1 + (rows - pictureRows) / 2, fit.w, pictureRows};
}

TermFrame GraphicsPictureFrame(const Graphics& graphics, int cols, int rows, bool palette256) {
  TermFrame frame(std::max(cols, 0), std::max(rows, 0));
  frame.palette256 = palette256;
  const CellArea area = HalfBlockPlacement(cols, rows);
  if (area.cols <= 0 || area.rows <= 0 || !Drawable(graphics)) return frame;
  const std::vector<DrawnText> texts = graphics.TextsShown();
  const HalfCells cells(WithoutTexts(graphics, texts), graphics.Width(), graphics.Height(),
                        area.cols, 2 * area.rows);
  const std::array<uint8_t, 16> colour =
      palette256 ? Nearest256Colours(graphics.Palette()) : NearestTextColours(graphics.Palette());
  PaintPicture(cells, colour, area, frame);
  OverlayTexts(graphics, texts, cells, colour, area, frame);
  return frame;
}

}  // namespace pc
