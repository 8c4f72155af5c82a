/*
 * Turns the recorded drawing of a graphics screen into one SVG document. SvgPicture gets the
 * shapes from the record, and SvgBuilder writes them in order to the body, while patterns, clips,
 * glyphs and texts met on the way are defined once and referred to by id. Definitions and text
 * sizes are known only after the last shape, so Build joins head, style, definitions and body at
 * the end. A builder gathers its output in its fields and serves for one Build.
 */
#include "platform/frontends/svg_writer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/frontends/cp437.h"

namespace pc {

namespace {

using vector::AppendNumber;
using vector::Segment;
using vector::Shape;

// Code page 437 text as XML character data (or an attribute value).
std::string XmlText(std::string_view text) {
  std::string out;
  for (const char byte : text) {
    // A description's lines stay lines; the code page shows 10 as a picture.
    const char32_t c = byte == '\n' ? U'\n' : Cp437ToUnicode(static_cast<uint8_t>(byte));
    // Markup characters become entities, so a title a<b cannot open an element; with the quote
    // escaped too, the result also fits between double quotes.
    switch (c) {
      case U'&': out += "&amp;"; break;
      case U'<': out += "&lt;"; break;
      case U'>': out += "&gt;"; break;
      case U'"': out += "&quot;"; break;
      default: AppendUtf8(out, c);
    }
  }
  return out;
}

class SvgBuilder {
 public:
  // Keeps a reference: the Graphics must outlive the builder, which asks it for the size and the
  // colours.
  explicit SvgBuilder(const Graphics& g) : g_(g) {}

  std::string Build(const std::vector<Shape>& shapes, const vector::PictureInfo& info) {
    const int w = g_.Width(), h = g_.Height();
    // The shown height is three quarters of the width whatever the surface's own height: 640 by
    // 350 is shown as 640 by 480. The viewBox keeps the surface's coordinates, and
    // preserveAspectRatio "none" lets the picture stretch to fill that shape.
    std::string head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "version=\"1.1\" width=\"" +
        std::to_string(w) + "\" height=\"" + std::to_string(w * 3 / 4) + "\" viewBox=\"0 0 " +
        std::to_string(w) + " " + std::to_string(h) +
        "\" preserveAspectRatio=\"none\" shape-rendering=\"crispEdges\" fill-rule=\"evenodd\" "
        "xml:space=\"preserve\"";
    // A picture with texts of its own is one image to assistive technology,
    // named by them.
    std::string labels;
    // The label names the ids of the title and description elements written below, so the
    // conditions here and there must stay the same. The space is needed only between two ids.
    if (!info.title.empty()) labels = "picture-title";
    if (!info.description.empty())
      labels += (labels.empty() ? "" : " ") + std::string("picture-desc");
    if (!labels.empty()) head += " role=\"img\" aria-labelledby=\"" + labels + "\"";
    head += ">\n";
    if (!info.title.empty())
      head += "<title id=\"picture-title\">" + XmlText(info.title) + "</title>\n";
    if (!info.description.empty())
      head += "<desc id=\"picture-desc\">" + XmlText(info.description) + "</desc>\n";
    // The background in colour 0 comes first, since later elements are painted over earlier ones.
    body_ = "<rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
            "\" fill=\"" + Colour(0) + "\"/>\n";
    // Emit returns the last index it wrote and the loop steps on from there. If shape 4 takes
    // strokes 5 and 6 with it, i becomes 6 and the next one is 7.
    for (std::size_t i = 0; i < shapes.size(); ++i) i = Emit(shapes, i);
    // Ends a group the last shape left open; without this the document would not be well formed.
    CloseGroup();
    // Zero fill opacity hides the real text while it can still be selected. style_ is read here,
    // after the shapes have added their size classes.
    head += "<style>text{font-family:monospace;fill-opacity:0}" + style_ + "</style>\n";
    return head + (defs_.empty() ? "" : "<defs>\n" + defs_ + "</defs>\n") + body_ + "</svg>\n";
  }

 private:
  std::string Colour(uint8_t colour) const {
    static constexpr char kHex[] = "0123456789abcdef";
    const Rgb c = vector::ColourOf(g_, colour);
    // The palette's levels repeat their digit (00, 55, aa, ff): the short form.
    const uint8_t levels[] = {c.r, c.g, c.b};
    // The short form needs all three levels to repeat their digit: 55, ff, aa becomes #5fa, but
    // 54, ff, aa must be written in full as #54ffaa.
    const bool shortForm = std::all_of(std::begin(levels), std::end(levels),
                                       [](uint8_t v) { return v >> 4 == (v & 15); });
    std::string out = "#";
    for (const uint8_t v : levels) {
      out += kHex[v >> 4];
      if (!shortForm) out += kHex[v & 15];
    }
    return out;
  }

  static void Number(std::string& out, double v) { AppendNumber(out, v); }

  // Appends to `d` with absolute commands, so several paths can follow one another in one
  // attribute. A line that keeps the pen's y is shortened to H, and one that keeps its x to V:
  // from 0,0 to 8,0 and on to 8,3 takes M, H and V.
  void PathData(std::string& d, const vector::Path& path) {
    double x = -1, y = -1;  // where the pen is
    for (const Segment& s : path) {
      switch (s.kind) {
        case Segment::Kind::Move:
        case Segment::Kind::Line:
          if (s.kind == Segment::Kind::Line && s.y == y) {
            d += 'H';
            Number(d, s.x);
          } else if (s.kind == Segment::Kind::Line && s.x == x) {
            d += 'V';
            Number(d, s.y);
          } else {
            d += s.kind == Segment::Kind::Move ? 'M' : 'L';
            Number(d, s.x);
            d += ' ';
            Number(d, s.y);
          }
          x = s.x;
          y = s.y;
          break;
        case Segment::Kind::Arc: {
          // In quarters: a whole ellipse is no one arc.
          const int pieces = std::max(1, static_cast<int>(std::ceil(s.sweep / 90 - 1e-9)));
          for (int k = 1; k <= pieces; ++k) {
            double px = 0, py = 0;
            vector::EllipsePoint(s.cx, s.cy, s.rx, s.ry, s.start + s.sweep * k / pieces, px, py);
            d += 'A';
            Number(d, s.rx);
            d += ' ';
            Number(d, s.ry);
            // No rotation, the smaller arc, and the direction of falling angles in SVG's terms,
            // which is counter-clockwise on the screen. The smaller arc is right because no piece
            // exceeds a quarter.
            d += " 0 0 0 ";
            Number(d, px);
            d += ' ';
            Number(d, py);
          }
          // The segment's own end point is used, not the computed one, so that rounding in the
          // last piece does not upset the exact comparisons for H and V.
          x = s.x;
          y = s.y;
          break;
        }
        case Segment::Kind::Close:
          d += 'Z';
          x = y = -1;
          break;
      }
    }
  }

  // Gives the value for a fill attribute: a plain colour where the fill comes down to one, else a
  // reference to a pattern, which is defined at its first use.
  std::string FillOf(const raster::Fill& fill) {
    uint8_t colour = 0;
    if (vector::SolidFill(fill, colour)) return Colour(colour);
    const auto key = std::make_tuple(fill.pattern, fill.colour);
    // The size is read before the insertion, so ids run p0, p1, p2. Glyphs, texts and clips are
    // numbered in the same way, which holds as long as nothing is removed from the maps.
    auto [at, fresh] = patterns_.try_emplace(key, patterns_.size());
    const std::string id = "p" + std::to_string(at->second);
    if (fresh) {
      // Clear bits are colour 0, set bits the fill colour, on the screen's grid.
      vector::Path runs;
      vector::AddRuns(runs, vector::BitRuns(fill.pattern.data(), 8, 8), 0);
      std::string d;
      PathData(d, runs);
      // With userSpaceOnUse the tiles are counted from the origin of the coordinates, not from the
      // shape's corner, so neighbouring fills with the same pattern join without a seam.
      defs_ += "<pattern id=\"" + id +
               "\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\"><rect width=\"8\" "
               "height=\"8\" fill=\"" +
               Colour(0) + "\"/><path d=\"" + d + "\" fill=\"" + Colour(fill.colour) +
               "\"/></pattern>\n";
    }
    return "url(#" + id + ")";
  }

  std::string GlyphId(const vector::GlyphKey& glyph) {
    auto [at, fresh] = glyphs_.try_emplace(glyph, glyphs_.size());
    const std::string id = "g" + std::to_string(at->second);
    if (fresh) {
      // No colour is written in the definition: the path inherits it from the use element that
      // draws the text, so one glyph serves every colour.
      defs_ += "<path id=\"" + id + "\" d=\"";
      // (in the glyph's own frame)
      PathData(defs_, vector::GlyphPath(glyph));
      // A bitmap glyph fills its cells; a stroked one is its strokes.
      defs_ += glyph.bitmap ? "\"/>\n" : "\" fill=\"none\" stroke-linecap=\"round\"/>\n";
    }
    return id;
  }

  // A text's glyphs, defined once however often the text is drawn.
  std::string TextId(const Shape& s) {
    // Place and colour are not part of the key, since they are written where the text is used; the
    // same text drawn twice in two colours shares one definition.
    auto [at, fresh] = texts_.try_emplace(std::make_tuple(s.glyph, s.cell, s.text), texts_.size());
    const std::string id = "t" + std::to_string(at->second);
    if (fresh) {
      // Built apart from defs_ because GlyphId may add a new glyph's path to defs_ while the group
      // is still being written; appending directly would put that path inside an unfinished tag.
      std::string group = "<g id=\"" + id + "\">";
      for (const vector::PlacedGlyph& g : vector::GlyphsOf(s)) {
        group += "<use href=\"#" + GlyphId(g.glyph) + "\" ";
        Place(group, g.place);
        group += "/>";
      }
      defs_ += group + "</g>\n";
    }
    return id;
  }

  // The class of texts of one size: the size written once, in the style.
  std::string SizeClass(double height) {
    const auto at = std::find(sizes_.begin(), sizes_.end(), height);
    // The name must be made before push_back, which can invalidate `at`. For a new size the
    // distance to the end is the old count, so the first size is s0.
    const std::string name = "s" + std::to_string(at - sizes_.begin());
    if (at == sizes_.end()) {
      sizes_.push_back(height);
      style_ += '.' + name + "{font-size:";
      Number(style_, height);
      style_ += "px}";
    }
    return name;
  }

  // x and y where the matrix only moves, else the transform.
  static void Place(std::string& out, const vector::Matrix& m) {
    // A missing y means 0 in SVG and is left out. The short form is for elements with x and y of
    // their own, as the use and text elements written here have.
    if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1) {
      out += "x=\"";
      Number(out, m.e);
      out += '"';
      if (m.f != 0) {
        out += " y=\"";
        Number(out, m.f);
        out += '"';
      }
      return;
    }
    out += "transform=\"matrix(";
    const double values[] = {m.a, m.b, m.c, m.d, m.e, m.f};
    for (std::size_t k = 0; k < 6; ++k) {
      if (k > 0) out += ' ';
      Number(out, values[k]);
    }
    out += ")\"";
  }

  void Group(const raster::Rect& clip) {
    // Clip edges are inclusive, so on a surface of 640 by 350 a clip from 0,0 to 639,349 is
    // already whole.
    const bool whole =
        clip.x1 <= 0 && clip.y1 <= 0 && clip.x2 >= g_.Width() - 1 && clip.y2 >= g_.Height() - 1;
    const auto key = std::make_tuple(clip.x1, clip.y1, clip.x2, clip.y2);
    if (open_ && key == openClip_) return;
    // Two clips that both cover the surface cut nothing off, even if their corners differ, so they
    // count as the same.
    if (open_ && whole && openWhole_) return;
    CloseGroup();
    open_ = true;
    openClip_ = key;
    openWhole_ = whole;
    // A whole clip is noted as open without writing an element; inGroup_ stays false, and
    // CloseGroup then writes no end tag.
    if (whole) return;
    auto [at, fresh] = clips_.try_emplace(key, clips_.size());
    const std::string id = "c" + std::to_string(at->second);
    if (fresh) {
      // Both edges belong to the clip, hence the 1 added: from 10 to 19 is 10 wide.
      defs_ += "<clipPath id=\"" + id + "\"><rect x=\"" + std::to_string(clip.x1) + "\" y=\"" +
               std::to_string(clip.y1) + "\" width=\"" + std::to_string(clip.x2 - clip.x1 + 1) +
               "\" height=\"" + std::to_string(clip.y2 - clip.y1 + 1) + "\"/></clipPath>\n";
    }
    body_ += "<g clip-path=\"url(#" + id + ")\">\n";
    inGroup_ = true;
  }

  void CloseGroup() {
    if (inGroup_) body_ += "</g>\n";
    inGroup_ = open_ = false;
  }

  // Writes shapes[i] (and the strokes after it that it can take with it);
  // gives the index of the last one written.
  std::size_t Emit(const std::vector<Shape>& shapes, std::size_t i) {
    const Shape& s = shapes[i];
    // Must come before the shape's own output, as it may close the old group and open a new one in
    // body_.
    Group(s.clip);
    switch (s.kind) {
      case Shape::Kind::Fill: {
        body_ += "<path fill=\"" + FillOf(s.fill) + "\" d=\"";
        PathData(body_, s.path);
        body_ += "\"/>\n";
        return i;
      }
      case Shape::Kind::Stroke: {
        body_ += "<path fill=\"none\" stroke=\"" + Colour(s.colour) + '"';
        // A width of 1 is SVG's default and is left out.
        if (s.width != 1) {
          body_ += " stroke-width=\"";
          Number(body_, s.width);
          body_ += '"';
        }
        if (!s.dashes.empty()) {
          body_ += " stroke-dasharray=\"";
          for (std::size_t k = 0; k < s.dashes.size(); ++k) {
            if (k > 0) body_ += ' ';
            Number(body_, s.dashes[k]);
          }
          body_ += "\" stroke-dashoffset=\"";
          Number(body_, s.dashOffset);
          body_ += '"';
        }
        body_ += " d=\"";
        PathData(body_, s.path);
        // Strokes that follow and match the first in style go into the same path element, each
        // starting with its own move. Advancing i here is what makes Build skip them.
        while (i + 1 < shapes.size() && SameStroke(s, shapes[i + 1]))
          PathData(body_, shapes[++i].path);
        body_ += "\"/>\n";
        return i;
      }
      case Shape::Kind::Glyphs: {
        body_ += "<use href=\"#" + TextId(s) + "\" ";
        Place(body_, s.place);
        // Bitmap glyphs fill their cells; stroked ones are their strokes.
        body_ += (s.glyph.bitmap ? " fill=\"" : " stroke=\"") + Colour(s.colour) + "\"/>\n";
        return i;
      }
      case Shape::Kind::Text: {
        // Real text, where the drawn text is: found, selected and read
        // aloud, though never seen.
        // Its size is its class's; the baseline is four fifths down.
        body_ += "<text class=\"" + SizeClass(s.textHeight) + "\" ";
        // The shift runs along the matrix's own vertical axis, so it also holds for turned text.
        // Upright text of height 10, with c 0 and d 1, moves 8 down and not sideways.
        vector::Matrix at = s.place;
        at.e += at.c * s.textHeight * 0.8;
        at.f += at.d * s.textHeight * 0.8;
        Place(body_, at);
        // Fits the text to the drawn width whatever monospace font the viewer has, so a selection
        // covers the drawn glyphs.
        body_ += " textLength=\"";
        Number(body_, s.textWidth);
        body_ += "\">" + XmlText(s.text) + "</text>\n";
        return i;
      }
    }
    return i;
  }

  const Graphics& g_;
  std::string defs_, body_, style_;
  std::vector<double> sizes_;  // of the texts, each once: a few
  // These maps give the number in an element's id for what has already been defined.
  std::map<std::tuple<raster::Pattern, uint8_t>, std::size_t> patterns_;
  std::map<std::tuple<int, int, int, int>, std::size_t> clips_;
  std::map<vector::GlyphKey, std::size_t> glyphs_;
  std::map<std::tuple<vector::GlyphKey, double, std::string>, std::size_t> texts_;
  // open_ tells that openClip_ and openWhole_ are valid; inGroup_ tells that a group element
  // awaits its end tag. They differ for a whole clip, which is open without an element.
  bool open_ = false, inGroup_ = false, openWhole_ = false;
  std::tuple<int, int, int, int> openClip_{};
};

}  // namespace

std::string SvgPicture(const Graphics& g, const vector::PictureInfo& info) {
  const DrawingRecord* record = g.Record();
  // Without a record there are no shapes to write, and the caller gets an empty string instead of
  // a blank picture.
  if (record == nullptr) return {};
  return SvgBuilder(g).Build(vector::SceneOf(*record), info);
}

}  // namespace pc
