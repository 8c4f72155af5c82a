#include "platform/frontends/pdf_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "platform/frontends/cp437.h"
#include "platform/graphics/zlib_stream.h"

namespace pc {

namespace {

using vector::Segment;
using vector::Shape;

constexpr double kMargin = 36;  // half an inch on every side
// Renderers without anti-aliasing paint every pixel a shape touches: shapes
// on the pixel grid are drawn this much smaller, so as not to touch their
// neighbours.
constexpr double kInset = 0.02;
// Stroked text steps from pixel to pixel, its strokes anywhere in them: a
// thin line so painted covers about the pixels the screen has.
constexpr double kStrokedTextWidth = 0.5;

// Writes with more decimals than the shapes need: page transforms.
void Precise(std::string& out, double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9f", std::abs(v) < 5e-10 ? 0.0 : v);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  out += text;
}

void Number(std::string& out, double v) { vector::AppendNumber(out, v); }

void Numbers(std::string& out, std::initializer_list<double> values) {
  for (const double v : values) {
    Number(out, v);
    out += ' ';
  }
}

// A PDF string of code page 437 bytes (the font's ToUnicode map reads them).
std::string PdfString(std::string_view text) {
  std::string out = "(";
  for (const char byte : text) {
    const uint8_t b = static_cast<uint8_t>(byte);
    if (byte == '(' || byte == ')' || byte == '\\') {
      out += '\\';
      out += byte;
    } else if (b < 32 || b > 126) {
      out += '\\';
      for (const int shift : {6, 3, 0}) out += static_cast<char>('0' + ((b >> shift) & 7));
    } else {
      out += byte;
    }
  }
  return out + ")";
}

// A text string of the document's information: ASCII as it is, else UTF-16
// with its mark.
std::string PdfTextString(std::string_view cp437) {
  // Plain ASCII is the same in the document encoding: a quarter as long.
  if (std::all_of(cp437.begin(), cp437.end(), [](char c) { return c >= 32 && c <= 126; }))
    return PdfString(cp437);
  std::string out = "<FEFF";
  char hex[8];
  for (const char byte : cp437) {
    // A description's lines stay lines; the code page shows 10 as a picture.
    const char32_t c = byte == '\n' ? U'\n' : Cp437ToUnicode(static_cast<uint8_t>(byte));
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c));
    out += hex;
  }
  return out + ">";
}

std::string ToUnicodeMap() {
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
  char line[32];
  for (int first = 0; first < 256; first += 128) {
    map += "128 beginbfchar\n";
    for (int code = first; code < first + 128; ++code) {
      std::snprintf(line, sizeof line, "<%02X> <%04X>\n", code,
                    static_cast<unsigned>(Cp437ToUnicode(static_cast<uint8_t>(code))));
      map += line;
    }
    map += "endbfchar\n";
  }
  return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// A Type 3 font of the glyphs drawn (one for each bitmap font, and for
// each stroked font at each scale). Glyph space is the glyphs' pixels,
// upwards from the baseline, drawn `across` times as wide.
//
// Readers take a text's height to be 1.3 of its size, and may guess the
// size of a Type 3 font from the width of its first glyph (as 0.5 of the
// size) times the font matrix's height over its width. The size is the
// glyphs' height over 1.3, and `across` makes that guess the same.
constexpr double kTextHeight = 1.3;
struct GlyphFont {
  vector::GlyphKey family;
  double height = 1, baseline = 1;  // pixels, the baseline from the top
  std::vector<uint8_t> codes;       // in order
  std::array<bool, 256> used{};
  double Width(uint8_t code) const {
    return family.bitmap ? family.bitmap->width
                         : fonts::StrokedFont(family.strokedFont).glyphs[code].width * family.scale;
  }
  double Across() const {
    for (const uint8_t code : codes)
      if (Width(code) > 0) return height / (2 * kTextHeight * Width(code));
    return 1;
  }
};

class PdfBuilder {
 public:
  PdfBuilder(const Graphics& g, const PdfPage& page) : g_(g), page_(page) {
    // Surface pixels, y downwards, onto the picture's box on the page.
    const double sx = page.w / g.Width(), sy = page.h / g.Height();
    Precise(base_, sx);
    base_ += " 0 0 ";
    Precise(base_, -sy);
    base_ += ' ';
    Precise(base_, page.x);
    base_ += ' ';
    Precise(base_, page.y + page.h);
  }

  std::string Build(const std::vector<Shape>& shapes, const vector::PictureInfo& info) {
    content_ = "q " + base_ + " cm\n";
    SetFill(0);
    content_ += "0 0 " + std::to_string(g_.Width()) + " " + std::to_string(g_.Height()) + " re f\n";
    for (std::size_t i = 0; i < shapes.size(); ++i) i = Emit(shapes, i);
    CloseClip();
    Restore();
    return Assemble(info);
  }

 private:
  // The colour's operands, worked out once for each colour number.
  const std::string& Rg(uint8_t colour, bool stroke) {
    std::string& known = colours_[stroke][colour & 15];
    if (!known.empty()) return known;
    Rgb c = vector::ColourOf(g_, colour);
    if (page_.onPaper) {
      const Rgb white{255, 255, 255};
      const bool paper = colour == 0 || colour == (page_.background & 15);
      const bool bright = c.r == 255 && c.g == 255 && c.b == 255;
      c = paper ? white : bright ? Rgb{0, 0, 0} : c;
    }
    // Three decimals give each 8-bit level back.
    for (const uint8_t v : {c.r, c.g, c.b}) {
      char level[8];
      std::snprintf(level, sizeof level, "%.3f", v / 255.0);
      std::string_view text = level;
      while (text.back() == '0') text.remove_suffix(1);
      if (text.back() == '.') text.remove_suffix(1);
      if (text.starts_with("0.")) text.remove_prefix(1);
      known += text;
      known += ' ';
    }
    known += stroke ? "RG\n" : "rg\n";
    return known;
  }
  // The graphics state is written only where it changes; a Q brings back
  // what the q saved, which is then not known here.
  void SetFill(uint8_t colour) { SetState(fillState_, &Rg(colour, false)); }
  void SetState(const std::string*& known, const std::string* wanted) {
    if (known == wanted) return;
    known = wanted;
    content_ += *wanted;
  }
  void SetState(std::string& known, const std::string& wanted) {
    if (known == wanted) return;
    known = wanted;
    content_ += wanted;
  }
  void Restore() {
    content_ += "Q\n";
    fillState_ = strokeState_ = nullptr;
    lineState_.clear();
    textState_.clear();
  }

  void PathData(const vector::Path& path) {
    for (const Segment& s : path) {
      switch (s.kind) {
        case Segment::Kind::Move:
        case Segment::Kind::Line:
          Numbers(content_, {s.x, s.y});
          content_ += s.kind == Segment::Kind::Move ? "m\n" : "l\n";
          break;
        case Segment::Kind::Arc: Arc(s); break;
        case Segment::Kind::Close: content_ += "h\n"; break;
      }
    }
  }

  // Cubic pieces of at most a quarter each.
  void Arc(const Segment& s) {
    const int pieces = std::max(1, static_cast<int>(std::ceil(s.sweep / 90 - 1e-9)));
    const double step = s.sweep / pieces;
    const double k = 4.0 / 3 * std::tan(step * std::numbers::pi / 180 / 4);
    for (int i = 0; i < pieces; ++i) {
      const double a0 = (s.start + step * i) * std::numbers::pi / 180;
      const double a1 = (s.start + step * (i + 1)) * std::numbers::pi / 180;
      const double x0 = s.cx + s.rx * std::cos(a0), y0 = s.cy - s.ry * std::sin(a0);
      const double x3 = s.cx + s.rx * std::cos(a1), y3 = s.cy - s.ry * std::sin(a1);
      Numbers(content_, {x0 - k * s.rx * std::sin(a0), y0 - k * s.ry * std::cos(a0),
                         x3 + k * s.rx * std::sin(a1), y3 + k * s.ry * std::cos(a1), x3, y3});
      content_ += "c\n";
    }
  }

  // The operands that fill in the pattern.
  const std::string& PatternOf(const raster::Fill& fill) {
    const auto key = std::make_tuple(fill.pattern, fill.colour);
    auto [at, fresh] = patterns_.try_emplace(key);
    if (fresh) {
      at->second = "/Pattern cs /P" + std::to_string(patternBodies_.size()) + " scn\n";
      std::string body = Rg(0, false) + "0 0 8 8 re f\n" + Rg(fill.colour, false);
      std::swap(content_, body);
      vector::Path runs;
      vector::AddRuns(runs, vector::BitRuns(fill.pattern.data(), 8, 8), kInset);
      PathData(runs);
      std::swap(content_, body);
      patternBodies_.push_back(body + "f\n");
    }
    return at->second;
  }

  // The Type 3 font of a text's glyphs (one for each bitmap font, and for
  // each stroked font at each scale), with those glyphs in it: their
  // shapes drawn in the current colour, and their codes read as text
  // through the code page's map.
  // The font of a text's glyphs, with those glyphs in it.
  const std::string& FontOf(const Shape& s) {
    vector::GlyphKey key = s.glyph;
    key.code = 0;
    auto [at, fresh] = fontIndex_.try_emplace(key, fonts_.size());
    if (fresh) {
      fontNames_.push_back("/C" + std::to_string(at->second));
      GlyphFont& font = fonts_.emplace_back();
      font.family = key;
      if (key.bitmap) {
        font.height = key.bitmap->height;
        font.baseline = 0.8 * font.height;
      } else {
        const fonts::StrokeFont& f = fonts::StrokedFont(key.strokedFont);
        font.height = (f.capHeight + f.descent) * key.scale;
        font.baseline = f.capHeight * key.scale;
      }
    }
    GlyphFont& font = fonts_[at->second];
    for (const char ch : s.text) {
      const uint8_t code = static_cast<uint8_t>(ch);
      if (font.used[code]) continue;
      font.used[code] = true;
      font.codes.insert(std::upper_bound(font.codes.begin(), font.codes.end(), code), code);
    }
    return fontNames_[at->second];
  }

  // A glyph's drawing in its font's glyph space, in the current colour.
  std::string GlyphProc(const GlyphFont& font, uint8_t code, double across) {
    vector::GlyphKey key = font.family;
    key.code = code;
    std::string body;
    std::swap(content_, body);
    Precise(content_, font.Width(code) * across);
    content_ += " 0 d0\n";
    if (vector::GlyphShows(key)) {
      vector::Path path = vector::GlyphPath(key, kInset);
      for (Segment& segment : path) {
        segment.x *= across;
        segment.y = font.baseline - segment.y;
      }
      PathData(path);
      // A bitmap glyph fills its cells; a stroked one is its strokes.
      content_ += key.bitmap ? "f\n" : "1 J 1 j S\n";
    }
    std::swap(content_, body);
    return body;
  }

  void Clip(const raster::Rect& clip) {
    const bool whole =
        clip.x1 <= 0 && clip.y1 <= 0 && clip.x2 >= g_.Width() - 1 && clip.y2 >= g_.Height() - 1;
    const auto key = std::make_tuple(clip.x1, clip.y1, clip.x2, clip.y2);
    if (clipOpen_ && key == clip_) return;
    if (!clipOpen_ && whole) return;
    CloseClip();
    if (whole) return;
    clip_ = key;
    clipOpen_ = true;
    content_ += "q " + std::to_string(clip.x1) + " " + std::to_string(clip.y1) + " " +
                std::to_string(clip.x2 - clip.x1 + 1) + " " +
                std::to_string(clip.y2 - clip.y1 + 1) + " re W n\n";
  }

  void CloseClip() {
    if (clipOpen_) Restore();
    clipOpen_ = false;
  }

  std::size_t Emit(const std::vector<Shape>& shapes, std::size_t i) {
    const Shape& s = shapes[i];
    Clip(s.clip);
    switch (s.kind) {
      case Shape::Kind::Fill: {
        uint8_t colour = 0;
        if (vector::SolidFill(s.fill, colour))
          SetFill(colour);
        else
          SetState(fillState_, &PatternOf(s.fill));
        PathData(s.path);
        content_ += "f*\n";
        return i;
      }
      case Shape::Kind::Stroke: {
        SetState(strokeState_, &Rg(s.colour, true));
        std::string line;
        Number(line, s.width);
        line += " w [";
        for (const double d : s.dashes) Numbers(line, {d});
        line += "] ";
        Number(line, s.dashOffset);
        line += " d\n";
        SetState(lineState_, line);
        PathData(s.path);
        while (i + 1 < shapes.size() && SameStroke(s, shapes[i + 1])) PathData(shapes[++i].path);
        content_ += "S\n";
        return i;
      }
      case Shape::Kind::Glyphs: {
        // Readers stroke a glyph of such a font in the fill colour.
        SetFill(s.colour);
        if (!s.glyph.bitmap) {
          SetState(strokeState_, &Rg(s.colour, true));
          std::string line;
          Number(line, kStrokedTextWidth);
          SetState(lineState_, line + " w [] 0 d\n");
        }
        // The glyphs as text in their own font: seen, found and selected.
        std::string font = FontOf(s) + ' ';
        const GlyphFont& glyphs =
            fonts_[fontIndex_.find({s.glyph.bitmap, s.glyph.strokedFont, s.glyph.scale, 0})
                       ->second];
        const double cell = s.glyph.bitmap ? s.cell : 1, base = glyphs.baseline * cell;
        Precise(font, glyphs.height / kTextHeight * cell);
        content_ += "BT ";
        SetState(textState_, font + " Tf 100 Tz 0 Tr ");
        const vector::Matrix& m = s.place;
        Matrix({m.a, m.b, -m.c, -m.d, m.c * base + m.e, m.d * base + m.f});
        content_ += "Tm " + PdfString(s.text) + " Tj ET\n";
        // Its text is then that text.
        const bool textNext = i + 1 < shapes.size() && shapes[i + 1].kind == Shape::Kind::Text &&
                              shapes[i + 1].text == s.text;
        return textNext ? i + 1 : i;
      }
      case Shape::Kind::Text: {
        // Courier's glyphs are 0.6 of its size wide: scaled across to the
        // drawn text's box, so that a selection covers what is seen.
        const double size = s.textHeight;
        const double scale = 100 * s.textWidth / (0.6 * size * static_cast<double>(s.text.size()));
        const vector::Matrix& m = s.place;
        const double base = size * 0.8;
        std::string font = "/F1 ";
        Number(font, size);
        font += " Tf ";
        Number(font, scale);
        content_ += "BT ";
        SetState(textState_, font + " Tz 3 Tr ");
        Matrix({m.a, m.b, -m.c, -m.d, m.c * base + m.e, m.d * base + m.f});
        content_ += "Tm " + PdfString(s.text) + " Tj ET\n";
        return i;
      }
    }
    return i;
  }

  void Matrix(const vector::Matrix& m) { Numbers(content_, {m.a, m.b, m.c, m.d, m.e, m.f}); }

  // An object's dictionary and, for a stream, its data (deflated when it
  // is worth it).
  void Object(std::string dict, const std::string* stream = nullptr, bool deflate = false) {
    offsets_.push_back(out_.size());
    out_ += std::to_string(offsets_.size()) + " 0 obj\n";
    if (stream == nullptr) {
      out_ += dict + "\nendobj\n";
      return;
    }
    std::string data = *stream;
    if (deflate) {
      const std::vector<uint8_t> packed =
          ZlibStream(std::vector<uint8_t>(stream->begin(), stream->end()));
      if (!packed.empty()) {
        data.assign(packed.begin(), packed.end());
        dict.insert(dict.size() - 2, " /Filter /FlateDecode");
      }
    }
    dict.insert(dict.size() - 2, " /Length " + std::to_string(data.size()));
    out_ += dict + "\nstream\n" + data + "\nendstream\nendobj\n";
  }

  // A glyph font's dictionary and its glyphs, at the next object numbers.
  void GlyphFontObjects(const GlyphFont& font) {
    const double across = font.Across();
    std::string procs, codes, widths;
    std::size_t glyph = offsets_.size() + 2;
    for (const uint8_t code : font.codes) {
      procs += " /c" + std::to_string(code) + " " + std::to_string(glyph++) + " 0 R";
      codes += " " + std::to_string(code) + " /c" + std::to_string(code);
    }
    const int first = font.codes.front(), last = font.codes.back();
    double widest = 0;
    for (int code = first; code <= last; ++code) {
      const bool used = font.used[static_cast<std::size_t>(code)];
      const double width = used ? font.Width(static_cast<uint8_t>(code)) * across : 0;
      Precise(widths, width);
      widths += ' ';
      widest = std::max(widest, width);
    }
    const double unit = font.height / kTextHeight;
    std::string box = "[0 ", matrix = "[";
    Precise(box, font.baseline - font.height);
    box += ' ';
    Precise(box, widest);
    box += ' ';
    Precise(box, font.baseline);
    Precise(matrix, 1 / (across * unit));
    matrix += " 0 0 ";
    Precise(matrix, 1 / unit);
    Object("<< /Type /Font /Subtype /Type3 /FontBBox " + box + "] /FontMatrix " + matrix +
           " 0 0] /CharProcs <<" + procs + " >> /Encoding << /Type /Encoding /Differences [" +
           codes + " ] >> /FirstChar " + std::to_string(first) + " /LastChar " +
           std::to_string(last) + " /Widths [" + widths + "] /ToUnicode 6 0 R /Resources << >> >>");
    for (const uint8_t code : font.codes) {
      const std::string body = GlyphProc(font, code, across);
      Object("<< >>", &body, body.size() > 200);
    }
  }

  std::string Assemble(const vector::PictureInfo& info) {
    out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    // 1 catalog, 2 pages, 3 page, 4 contents, 5 font, 6 its map, then the
    // patterns, the glyph fonts (each followed by its glyphs) and the
    // information.
    const std::size_t firstPattern = 7, firstFont = firstPattern + patternBodies_.size();
    const auto names = [](const char* prefix, std::size_t count, std::size_t first) {
      std::string dict = "<<";
      for (std::size_t k = 0; k < count; ++k)
        dict += " /" + (prefix + std::to_string(k)) + " " + std::to_string(first + k) + " 0 R";
      return dict + " >>";
    };
    std::string resources = "/Font << /F1 5 0 R";
    std::size_t afterFonts = firstFont;
    for (std::size_t k = 0; k < fonts_.size(); afterFonts += 1 + fonts_[k++].codes.size())
      resources += " /C" + std::to_string(k) + " " + std::to_string(afterFonts) + " 0 R";
    resources += " >>";
    if (!patternBodies_.empty())
      resources += " /Pattern " + names("P", patternBodies_.size(), firstPattern);
    // A picture with a title is tagged: the page is one figure whose
    // alternative text is the title, after the glyph fonts.
    const bool tagged = !info.title.empty();
    const std::size_t structRoot = afterFonts;
    const auto ref = [](std::size_t object) { return std::to_string(object) + " 0 R"; };
    Object(tagged ? "<< /Type /Catalog /Pages 2 0 R /MarkInfo << /Marked true >> /StructTreeRoot " +
                        ref(structRoot) +
                        " /Lang (en) /ViewerPreferences << /DisplayDocTitle true >> >>"
                  : "<< /Type /Catalog /Pages 2 0 R >>");
    Object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    std::string media = "[0 0 ";
    Precise(media, page_.width);
    media += ' ';
    Precise(media, page_.height);
    Object("<< /Type /Page /Parent 2 0 R /MediaBox " + media + "] /Resources << " + resources +
           " >> /Contents 4 0 R" + (tagged ? " /StructParents 0" : "") + " >>");
    if (tagged) content_ = "/Figure << /MCID 0 >> BDC\n" + content_ + "EMC\n";
    Object("<< >>", &content_, true);
    Object("<< /Type /Font /Subtype /Type1 /BaseFont /Courier /ToUnicode 6 0 R >>");
    const std::string map = ToUnicodeMap();
    Object("<< >>", &map, true);
    for (const std::string& body : patternBodies_) {
      Object(
          "<< /Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 8 8] "
          "/XStep 8 /YStep 8 /Resources << >> /Matrix [" +
              base_ + "] >>",
          &body);
    }
    for (const GlyphFont& font : fonts_) GlyphFontObjects(font);
    if (tagged) {
      // The root holds a document, the document the figure.
      Object("<< /Type /StructTreeRoot /K [" + ref(structRoot + 1) + "] /ParentTree " +
             ref(structRoot + 3) + " >>");
      Object("<< /Type /StructElem /S /Document /P " + ref(structRoot) + " /K [" +
             ref(structRoot + 2) + "] >>");
      Object("<< /Type /StructElem /S /Figure /P " + ref(structRoot + 1) + " /Pg 3 0 R /K 0 /Alt " +
             PdfTextString(info.title) + " >>");
      Object("<< /Nums [0 [" + ref(structRoot + 2) + "]] >>");
    }
    std::string infoDict;
    if (!info.title.empty()) infoDict += " /Title " + PdfTextString(info.title);
    if (!info.description.empty()) infoDict += " /Subject " + PdfTextString(info.description);
    if (!infoDict.empty()) Object("<<" + infoDict + " >>");
    const std::size_t xref = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    char line[24];
    for (const std::size_t at : offsets_) {
      std::snprintf(line, sizeof line, "%010zu 00000 n \n", at);
      out_ += line;
    }
    out_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root 1 0 R";
    if (!infoDict.empty()) out_ += " /Info " + std::to_string(offsets_.size()) + " 0 R";
    out_ += " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out_;
  }

  const Graphics& g_;
  const PdfPage& page_;
  std::string base_, content_, out_;
  const std::string *fillState_ = nullptr, *strokeState_ = nullptr;
  std::string lineState_, textState_;
  std::map<std::tuple<raster::Pattern, uint8_t>, std::string> patterns_;
  std::vector<std::string> patternBodies_;
  std::map<vector::GlyphKey, std::size_t> fontIndex_;
  std::vector<GlyphFont> fonts_;
  std::vector<std::string> fontNames_;
  std::vector<std::size_t> offsets_;
  std::tuple<int, int, int, int> clip_{};
  bool clipOpen_ = false;
  std::array<std::array<std::string, 16>, 2> colours_;  // fill, stroke
};

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

}  // namespace

std::optional<PaperSize> PaperNamed(std::string_view name) {
  struct Named {
    std::string_view name;
    PaperSize size;
  };
  static constexpr Named kPapers[] = {
      {"a3", {841.89, 1190.55}}, {"a4", {595.28, 841.89}}, {"a5", {419.53, 595.28}},
      {"letter", {612, 792}},    {"legal", {612, 1008}},   {"executive", {522, 756}},
  };
  const std::string lower = Lower(name);
  for (const Named& paper : kPapers)
    if (paper.name == lower) return paper.size;
  return std::nullopt;
}

PaperSize SystemPaper() {
  if (const char* env = std::getenv("PAPERSIZE"))
    if (const auto paper = PaperNamed(env)) return *paper;
  // Read through stdio: iostreams would be most of the web edition's weight.
  std::string text;
  if (std::FILE* file = std::fopen("/etc/papersize", "rb")) {
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
      text.append(buffer, got);
    std::fclose(file);
  }
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t next = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, next - at);
    at = next + 1;
    // Comments and blank lines come before the name.
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    const auto end = line.find_last_not_of(" \t\r");
    if (const auto paper = PaperNamed(line.substr(start, end - start + 1))) return *paper;
    break;
  }
  return *PaperNamed("a4");
}

PdfPage PicturePage(const Graphics& g) {
  const double w = g.Width();
  return {w, w * 3 / 4, 0, 0, w, w * 3 / 4};
}

PdfPage PaperPage(const PaperSize& paper, bool sideways, int background) {
  PdfPage page;
  page.onPaper = true;
  page.background = background;
  page.width = sideways ? std::max(paper.width, paper.height) : std::min(paper.width, paper.height);
  page.height =
      sideways ? std::min(paper.width, paper.height) : std::max(paper.width, paper.height);
  const double roomW = page.width - 2 * kMargin, roomH = page.height - 2 * kMargin;
  page.w = std::min(roomW, roomH * 4 / 3);
  page.h = page.w * 3 / 4;
  page.x = (page.width - page.w) / 2;
  page.y = sideways ? (page.height - page.h) / 2 : page.height - kMargin - page.h;
  return page;
}

std::string PdfPicture(const Graphics& g, const PdfPage& page, const vector::PictureInfo& info) {
  const DrawingRecord* record = g.Record();
  if (record == nullptr) return {};
  return PdfBuilder(g, page).Build(vector::SceneOf(*record, kInset), info);
}

}  // namespace pc
