#include "tests/figure_check.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/texout/codec.h"

extern char** environ;

namespace {

// ---------------------------------------------------------------- fonts

struct Tfm {
  int bc = 0, ec = -1;
  std::vector<std::uint32_t> info;
  std::vector<std::int32_t> widths, heights, depths;
};

std::uint32_t Word(std::string_view b, std::size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

std::optional<Tfm> ParseTfm(std::string_view b) {
  if (b.size() < 24) return std::nullopt;
  auto half = [&b](int i) { return (int(std::uint8_t(b[2 * i])) << 8) | int(std::uint8_t(b[2 * i + 1])); };
  const int lf = half(0), lh = half(1), bc = half(2), ec = half(3), nw = half(4), nh = half(5),
            nd = half(6);
  if (std::size_t(lf) * 4 > b.size() || ec < bc - 1) return std::nullopt;
  Tfm t;
  t.bc = bc;
  t.ec = ec;
  std::size_t at = 24 + std::size_t(lh) * 4;
  for (int c = bc; c <= ec; ++c, at += 4) t.info.push_back(Word(b, at));
  auto table = [&](int n, std::vector<std::int32_t>& out) {
    for (int i = 0; i < n; ++i, at += 4) out.push_back(std::int32_t(Word(b, at)));
  };
  table(nw, t.widths);
  table(nh, t.heights);
  table(nd, t.depths);
  return t;
}

// The path kpsewhich gives for a file name; empty when there is none.
std::string Kpsewhich(const std::string& file) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::string name = file;
  char prog[] = "kpsewhich";
  char* argv[] = {prog, name.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "kpsewhich", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string out;
  char buf[512];
  for (ssize_t n; spawned == 0 && (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, std::size_t(n));
  close(fds[0]);
  if (spawned == 0) waitpid(pid, nullptr, 0);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

// ---------------------------------------------------------------- geometry

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pt, x right, y down
  Box Shrunk(double d) const { return {x0 + d, y0 + d, x1 - d, y1 - d}; }
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

bool Overlap(const Box& a, const Box& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

struct Segment {
  double ax, ay, bx, by, half;  // ends and half the line width
  bool filled = false;          // an edge of a filled shape, not a stroke
  Box Bounds() const {
    return {std::min(ax, bx) - half, std::min(ay, by) - half, std::max(ax, bx) + half,
            std::max(ay, by) + half};
  }
};

double PointBoxDistance(double x, double y, const Box& b) {
  const double dx = std::max({b.x0 - x, 0.0, x - b.x1});
  const double dy = std::max({b.y0 - y, 0.0, y - b.y1});
  return std::hypot(dx, dy);
}

bool SegmentCrossesBox(double ax, double ay, double bx, double by, const Box& b) {
  const auto [t0, t1] = SegmentPartInBox(ax, ay, bx, by, {b.x0, b.y0, b.x1, b.y1});
  return t0 <= t1;
}

// True when the stroke of s (its width included) covers part of box b.
bool StrokeMeetsBox(const Segment& s, const Box& b) {
  if (b.Empty()) return false;
  if (SegmentCrossesBox(s.ax, s.ay, s.bx, s.by, b)) return true;
  if (s.half <= 0) return false;
  // The stroke's edge reaches the box: the distance from the segment to the
  // box is below half the width. Sampled finely enough for short strokes.
  const double len = std::hypot(s.bx - s.ax, s.by - s.ay);
  const int n = std::max(1, int(len / 0.25));
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n;
    if (PointBoxDistance(s.ax + t * (s.bx - s.ax), s.ay + t * (s.by - s.ay), b) < s.half) return true;
  }
  return false;
}

// ---------------------------------------------------------------- the page model

// Where an element of a picture comes from: the outermost \put of its
// picture (what the generator wrote) and the innermost one.
struct Origin {
  int outerPut = -1, innerPut = -1;
};

// A small ring or dot that marks a point (a hinge, a mass point).
struct Mark {
  double x = 0, y = 0, r = 0;
};

// A circular arc drawn open (an angle's mark): its centre, radius, the
// direction of its start (radians, y up), its signed span and its points
// (x, y pairs).
struct Arc {
  double cx = 0, cy = 0, r = 0, start = 0, span = 0;
  std::vector<double> path;
};

struct Put {
  std::string text;  // "(x,y)content"
  double x = 0, y = 0;
  int parent = -1;
  int picture = -1;  // the outermost picture
  std::vector<Box> glyphs;
  // Each glyph's baseline (pt, down) and its font's size (pt).
  std::vector<double> baselines, sizes;
};

struct Picture {
  int file = 0;
  double ox = 0, oy = 0;  // the origin on the page
  Box reserved;
  std::vector<std::pair<Segment, Origin>> strokes;
  std::vector<std::pair<Box, Origin>> inkBoxes;  // rules and glyphs outside labels
  // Rules and glyphs as they meet a letter: pale tints left out, what later
  // rules cover painted over.
  std::vector<std::pair<Box, Origin>> letterInk;
  // Filled shapes as polygons (x, y pairs): a letter inside one is on ink
  // even where no outline reaches it.
  std::vector<std::pair<std::vector<double>, Origin>> fills;
  std::vector<int> labels;  // puts holding glyphs
  std::vector<Mark> marks;  // the points it marks
  // Closed outlines larger than a mark (a disk's rim, a box, a bar drawn
  // as its outline): x, y pairs, the first point repeated at the end.
  std::vector<std::pair<std::vector<double>, Origin>> outlines;
  std::vector<Arc> arcs;
};

constexpr double kInch = 72.27;

Box Sheet(double width, double height) { return {-kInch, -kInch, width - kInch, height - kInch}; }

struct Frame {
  int file = 0;
  Box outer, inner;
  int topLevel = -1;  // index of the outermost frame holding it
};

struct Obstacle {
  Box box;
  bool rule = false;
  double baseline = 0, size = 0;  // a glyph's, as in Put
  std::string token;              // what the glyph reads as: "3", "=", "\\alpha", "°"
};

struct Page {
  int number = 0;
  std::vector<Obstacle> text;  // glyphs and visible rules outside pictures
  std::vector<Picture> pictures;
  std::vector<Put> puts;
  std::vector<Frame> frames;
  // The sheet in DVI coordinates, whose origin lies 1in right of and below
  // the sheet's corner: letter, latex's default, until a papersize special.
  Box paper = Sheet(614.295, 794.97);
};

// ---------------------------------------------------------------- DVI

class DviReader {
 public:
  DviReader(std::string_view dvi, const FontLookup& fonts) : b_(dvi), fonts_(fonts) {}

  bool Read(std::vector<Page>& pages, std::string& error) {
    if (b_.size() < 15 || std::uint8_t(b_[0]) != 247) {
      error = "не файл DVI";
      return false;
    }
    const double num = Word(b_, 2), den = Word(b_, 6), mag = Word(b_, 10);
    ptPerUnit_ = num / den * 1e-7 / (0.0254 / 72.27) * mag / 1000;
    pos_ = 15 + std::uint8_t(b_[14]);
    Box paper = Page().paper;
    while (pos_ < b_.size()) {
      const int op = U(1);
      if (op == 139) {  // bop
        pos_ += 44;
        pages.emplace_back();
        page_ = &pages.back();
        page_->number = int(pages.size());
        page_->paper = paper;
        h_ = v_ = w_ = x_ = y_ = z_ = 0;
        stack_.clear();
        pictures_.clear();
        puts_.clear();
        emValid_ = false;
        emPath_.clear();
      } else if (op == 140) {  // eop
        paper = page_->paper;
        page_ = nullptr;
      } else if (op == 248) {  // post
        break;
      } else if (!Op(op, error)) {
        return false;
      }
    }
    return true;
  }

 private:
  std::uint32_t U(int n) {
    std::uint32_t r = 0;
    for (int i = 0; i < n; ++i) r = (r << 8) | std::uint8_t(b_[pos_++]);
    return r;
  }
  std::int32_t S(int n) {
    std::uint32_t r = U(n);
    if (n < 4 && (r & (1u << (8 * n - 1)))) r |= ~((1u << (8 * n)) - 1);
    return std::int32_t(r);
  }

  double Pt(std::int64_t units) const { return double(units) * ptPerUnit_; }

  bool Op(int op, std::string& error) {
    if (op <= 127) return SetChar(op, true);
    if (op >= 128 && op <= 131) return SetChar(int(U(op - 127)), true);
    if (op == 132 || op == 137) {
      const std::int32_t a = S(4), bw = S(4);
      Rule(a, bw);
      if (op == 132) h_ += bw;
      return true;
    }
    if (op >= 133 && op <= 136) return SetChar(int(U(op - 132)), false);
    if (op == 138) return true;
    if (op == 141) {
      stack_.push_back({h_, v_, w_, x_, y_, z_});
      return true;
    }
    if (op == 142) {
      if (stack_.empty()) {
        error = "DVI: pop без push";
        return false;
      }
      const auto& s = stack_.back();
      h_ = s[0], v_ = s[1], w_ = s[2], x_ = s[3], y_ = s[4], z_ = s[5];
      stack_.pop_back();
      return true;
    }
    if (op >= 143 && op <= 146) return h_ += S(op - 142), true;
    if (op == 147) return h_ += w_, true;
    if (op >= 148 && op <= 151) return w_ = S(op - 147), h_ += w_, true;
    if (op == 152) return h_ += x_, true;
    if (op >= 153 && op <= 156) return x_ = S(op - 152), h_ += x_, true;
    if (op >= 157 && op <= 160) return v_ += S(op - 156), true;
    if (op == 161) return v_ += y_, true;
    if (op >= 162 && op <= 165) return y_ = S(op - 161), v_ += y_, true;
    if (op == 166) return v_ += z_, true;
    if (op >= 167 && op <= 170) return z_ = S(op - 166), v_ += z_, true;
    if (op >= 171 && op <= 234) return font_ = op - 171, true;
    if (op >= 235 && op <= 238) return font_ = int(U(op - 234)), true;
    if (op >= 239 && op <= 242) {
      const std::uint32_t k = U(op - 238);
      Special(std::string(b_.substr(pos_, k)));
      pos_ += k;
      return true;
    }
    if (op >= 243 && op <= 246) {
      const int k = int(U(op - 242));
      U(4);  // checksum
      const std::uint32_t s = U(4);
      U(4);
      const int a = int(U(1)), l = int(U(1));
      fontNames_[k] = {std::string(b_.substr(pos_ + a, l)), Pt(s)};
      pos_ += a + l;
      return true;
    }
    error = "DVI: неизвестная команда " + std::to_string(op);
    return false;
  }

  bool SetChar(int c, bool advance) {
    GlyphMetrics m;
    const auto f = fontNames_.find(font_);
    if (f == fontNames_.end() || !fonts_(f->second.first, f->second.second, c, m)) {
      // A font without metrics: nothing to place, nothing to advance by.
      return true;
    }
    if (page_ && !White()) {
      const double x = Pt(h_), y = Pt(v_);
      Box box{x, y - m.height, x + m.width, y + m.depth};
      if (box.x1 > box.x0 && box.y1 > box.y0) Glyph(box, y, f->second.second, Token(f->second.first, c));
    }
    if (advance) h_ += std::int64_t(std::llround(m.width / ptPerUnit_));
    return true;
  }

  // What character c of font `font` reads as, for the data a statement
  // prints: Greek letters by their names, the degree sign, digits, letters
  // and signs as themselves; "" for what the data rules do not read.
  static std::string Token(const std::string& font, int c) {
    static const char* const kGreek[] = {"alpha", "beta",  "gamma", "delta", "epsilon", "zeta", "eta",
                                         "theta", "iota",  "kappa", "lambda", "mu",     "nu",   "xi",
                                         "pi",    "rho",   "sigma", "tau",   "upsilon", "phi",  "chi",
                                         "psi",   "omega", "varepsilon", "vartheta", "varpi", "varrho",
                                         "varsigma", "varphi"};
    if (font.rfind("cmmi", 0) == 0) {
      if (c >= 11 && c <= 39) return std::string("\\") + kGreek[c - 11];
      if (std::isalpha(c)) return std::string(1, char(c));
      return c == 58 ? "." : c == 59 ? "," : c == 61 ? "/" : "";
    }
    if (font.rfind("cmsy", 0) == 0) return c == 14 ? "°" : c == 0 ? "-" : "";
    if (font.rfind("cmex", 0) == 0 || font.rfind("msa", 0) == 0 || font.rfind("msb", 0) == 0) return "";
    if (c >= 33 && c <= 126) return std::string(1, char(c));
    // The Cyrillic fonts' letters stand where Windows-1251 has them.
    if (c >= 192 && c <= 255) return Cp1251ToUtf8(std::string(1, char(c)));
    return "";
  }

  void Glyph(const Box& box, double baseline, double size, std::string token = "") {
    if (pictures_.empty()) {
      page_->text.push_back({box, false, baseline, size, std::move(token)});
    } else if (!puts_.empty()) {
      Put& put = page_->puts[puts_.back()];
      put.glyphs.push_back(box);
      put.baselines.push_back(baseline);
      put.sizes.push_back(size);
    } else {
      Pic().inkBoxes.push_back({box, CurrentOrigin()});
      Pic().letterInk.push_back({box, CurrentOrigin()});
    }
  }

  void Rule(std::int32_t a, std::int32_t bw) {
    if (!page_ || a <= 0 || bw <= 0) return;
    const double x = Pt(h_), y = Pt(v_);
    const Box box{x, y - Pt(a), x + Pt(bw), y};
    // Struts (\rule{0pt}{50pt}) have no width and never reach here.
    if (box.x1 - box.x0 < 0.05 || box.y1 - box.y0 < 0.05) return;
    if (!pictures_.empty()) PaintOver(box);
    if (White()) return;
    if (pictures_.empty()) {
      page_->text.push_back({box, true, 0, 0, ""});
    } else {
      Pic().inkBoxes.push_back({box, CurrentOrigin()});
      if (!Tint()) Pic().letterInk.push_back({box, CurrentOrigin()});
    }
  }

  // A rule hides what it covers of the rules before it: a plate's face
  // drawn over a dark box leaves only the box's rim as its outline.
  void PaintOver(const Box& top) {
    std::vector<std::pair<Box, Origin>> seen;
    for (const auto& [b, origin] : Pic().letterInk) {
      if (!Overlap(b, top)) {
        seen.push_back({b, origin});
        continue;
      }
      const Box parts[4] = {{b.x0, b.y0, b.x1, top.y0},
                            {b.x0, top.y1, b.x1, b.y1},
                            {b.x0, std::max(b.y0, top.y0), top.x0, std::min(b.y1, top.y1)},
                            {top.x1, std::max(b.y0, top.y0), b.x1, std::min(b.y1, top.y1)}};
      for (const Box& part : parts) {
        if (!part.Empty()) seen.push_back({part, origin});
      }
    }
    Pic().letterInk = std::move(seen);
  }

  Picture& Pic() { return page_->pictures[pictures_.front()]; }

  Origin CurrentOrigin() const {
    Origin o;
    if (!puts_.empty()) {
      o.innerPut = puts_.back();
      int p = puts_.back();
      while (page_->puts[p].parent >= 0) p = page_->puts[p].parent;
      o.outerPut = p;
    }
    return o;
  }

  bool White() const { return !colours_.empty() && colours_.back() == 2; }
  // A pale tint (a plate's face): a letter on it reads as on paper.
  bool Tint() const { return !colours_.empty() && colours_.back() == 1; }

  // 2 for white, 1 for a pale tint, 0 for ink, from "rgb 1 1 0.9" and the like.
  static int Paleness(const std::string& c) {
    if (c.find("White") != std::string::npos || c.find("cmyk 0 0 0 0") != std::string::npos ||
        c.find("gray 1") != std::string::npos) {
      return 2;
    }
    std::istringstream in(c);
    std::string model;
    in >> model;
    std::vector<double> v;
    for (double d; in >> d;) v.push_back(d);
    if (v.empty()) return 0;
    const bool additive = model == "rgb" || model == "gray";
    if (!additive && model != "cmyk") return 0;
    for (double d : v) {
      if (additive ? d < kPaleTint : d > 1 - kPaleTint) return 0;
    }
    return 1;
  }

  static double Number(const std::string& s) {
    return std::strtod(s.c_str(), nullptr);  // "12.5pt" reads 12.5
  }

  void Special(const std::string& s) {
    if (!page_) return;
    if (s.rfind("color push", 0) == 0) {
      const std::string c = s.substr(10);
      colours_.push_back(Paleness(c));
    } else if (s.rfind("color pop", 0) == 0) {
      if (!colours_.empty()) colours_.pop_back();
    } else if (s.rfind("papersize=", 0) == 0) {
      const std::size_t comma = s.find(',');
      if (comma != std::string::npos) {
        page_->paper = Sheet(Number(s.substr(10)), Number(s.substr(comma + 1)));
      }
    } else if (s.rfind("velmora:", 0) == 0) {
      Marker(s.substr(8));
    } else if (s.rfind("em:", 0) == 0) {
      Em(s.substr(3));
    } else if (!s.empty() && s[0] == '"') {
      PostScript(s.substr(1));
    }
  }

  void Marker(const std::string& m) {
    std::istringstream in(m);
    std::string kind;
    in >> kind;
    if (kind == "pic") {
      std::string f, x0, y0, w, h;
      in >> f >> x0 >> y0 >> w >> h;
      if (pictures_.empty()) {
        Picture p;
        p.file = std::atoi(f.c_str());
        p.ox = Pt(h_);
        p.oy = Pt(v_);
        p.reserved = {p.ox + Number(x0), p.oy - Number(y0) - Number(h), p.ox + Number(x0) + Number(w),
                      p.oy - Number(y0)};
        page_->pictures.push_back(p);
        pictures_.push_back(int(page_->pictures.size()) - 1);
      } else {
        pictures_.push_back(pictures_.front());
      }
    } else if (kind == "endpic") {
      if (pictures_.size() == 1) EndEmPath();
      if (!pictures_.empty()) pictures_.pop_back();
    } else if (kind == "put") {
      if (pictures_.empty()) return;  // \put outside a picture (a savebox being drawn)
      Put p;
      p.text = m.substr(4);
      p.x = Pt(h_);
      p.y = Pt(v_);
      p.parent = puts_.empty() ? -1 : puts_.back();
      p.picture = pictures_.front();
      page_->puts.push_back(p);
      puts_.push_back(int(page_->puts.size()) - 1);
    } else if (kind == "endput") {
      if (pictures_.empty() || puts_.empty()) return;
      const int p = puts_.back();
      const Origin origin = CurrentOrigin();
      puts_.pop_back();
      Put& put = page_->puts[p];
      if (put.glyphs.empty()) return;
      // A put that draws (a dot, a framed box) is ink whatever glyphs it sets.
      const std::size_t close = put.text.find(')');
      if (IsPutText(close == std::string::npos ? put.text
                                               : std::string_view(put.text).substr(close + 1))) {
        page_->pictures[put.picture].labels.push_back(p);
      } else {
        for (const Box& g : put.glyphs) {
          page_->pictures[put.picture].inkBoxes.push_back({g, origin});
        }
        put.glyphs.clear();
        put.baselines.clear();
        put.sizes.clear();
      }
    } else if (kind == "frame") {
      std::string f, w, h, d, r, sep;
      in >> f >> w >> h >> d >> r >> sep;
      const double x = Pt(h_), y = Pt(v_), rule = Number(r), pad = Number(sep);
      Frame fr;
      fr.file = std::atoi(f.c_str());
      fr.outer = {x, y - Number(h) - pad - rule, x + Number(w) + 2 * rule, y + Number(d) + pad + rule};
      fr.inner = fr.outer.Shrunk(rule);
      page_->frames.push_back(fr);
    }
  }

  void Em(const std::string& e) {
    const double x = Pt(h_), y = Pt(v_);
    if (e.rfind("moveto", 0) == 0) {
      // A move to where the pen stands goes on with the same path: an
      // outline drawn side by side as separate lines.
      const std::size_t n = emPath_.size();
      if (n < 2 || std::hypot(emPath_[n - 2] - x, emPath_[n - 1] - y) > kJoinedPt) {
        EndEmPath();
        emPath_ = {x, y};
      }
      emX_ = x, emY_ = y, emValid_ = true;
    } else if (e.rfind("lineto", 0) == 0) {
      if (emValid_ && !pictures_.empty() && !White()) {
        Pic().strokes.push_back({{emX_, emY_, x, y, emWidth_ / 2}, CurrentOrigin()});
        if (emPath_.empty()) emPath_ = {emX_, emY_};
        emPath_.insert(emPath_.end(), {x, y});
        emOrigin_ = CurrentOrigin();
      }
      emX_ = x, emY_ = y, emValid_ = true;
    } else if (e.rfind("linewidth", 0) == 0) {
      emWidth_ = Number(e.substr(9));
    }
  }

  // The drawing code of pict2e: a PostScript path about the current point,
  // y up, in bp until pict2e scales to pt. Strokes and fills both count by
  // their outline.
  void PostScript(const std::string& code) {
    if (pictures_.empty() || White()) return;
    const double ox = Pt(h_), oy = Pt(v_);
    std::istringstream in(code);
    std::vector<double> stack;
    // The user space in pt about the current point: x = a u + c v + e, y = b u + d v + f.
    const double bp = 72.27 / 72;
    double m[6] = {bp, 0, 0, bp, 0, 0};
    double width = 0.4, cx = 0, cy = 0, sx = 0, sy = 0;
    bool open = false;
    std::vector<Segment> path;
    auto concat = [&m](const double n[6]) {
      const double r[6] = {n[0] * m[0] + n[1] * m[2],        n[0] * m[1] + n[1] * m[3],
                           n[2] * m[0] + n[3] * m[2],        n[2] * m[1] + n[3] * m[3],
                           n[4] * m[0] + n[5] * m[2] + m[4], n[4] * m[1] + n[5] * m[3] + m[5]};
      std::copy(r, r + 6, m);
    };
    auto device = [&](double u, double v, double& px, double& py) {
      px = ox + m[0] * u + m[2] * v + m[4];
      py = oy - (m[1] * u + m[3] * v + m[5]);
    };
    auto lineTo = [&](double x, double y) {
      double ax, ay, bx, by;
      device(cx, cy, ax, ay);
      device(x, y, bx, by);
      path.push_back({ax, ay, bx, by, 0});
      cx = x, cy = y;
    };
    auto curveTo = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
      const double x0 = cx, y0 = cy;
      for (int i = 1; i <= 8; ++i) {
        const double t = i / 8.0, u = 1 - t;
        lineTo(u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3,
               u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3);
      }
    };
    auto pop = [&stack]() {
      if (stack.empty()) return 0.0;
      const double v = stack.back();
      stack.pop_back();
      return v;
    };
    for (std::string tok; in >> tok;) {
      char* end = nullptr;
      const double v = std::strtod(tok.c_str(), &end);
      if (end && end != tok.c_str() && *end == '\0') {
        stack.push_back(v);
        continue;
      }
      if (tok == "[" || tok == "]") continue;
      if (tok == "scale") {
        const double y = pop(), x = pop();
        const double n[6] = {x, 0, 0, y, 0, 0};
        concat(n);
      } else if (tok == "translate") {
        const double y = pop(), x = pop();
        const double n[6] = {1, 0, 0, 1, x, y};
        concat(n);
      } else if (tok == "rotate") {
        const double a = pop() * 3.14159265358979 / 180;
        const double n[6] = {std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0};
        concat(n);
      } else if (tok == "concat") {
        double n[6];
        for (int i = 5; i >= 0; --i) n[i] = pop();
        concat(n);
      } else if (tok == "setlinewidth") {
        // Widths scale with the user space (uniformly, in our figures).
        width = pop() * std::sqrt(std::fabs(m[0] * m[3] - m[1] * m[2]));
      } else if (tok == "moveto") {
        cy = pop(), cx = pop();
        sx = cx, sy = cy, open = true;
      } else if (tok == "rmoveto") {
        const double dy = pop(), dx = pop();
        cx += dx, cy += dy, sx = cx, sy = cy, open = true;
      } else if (tok == "lineto") {
        const double y = pop(), x = pop();
        if (open) lineTo(x, y);
      } else if (tok == "rlineto") {
        const double dy = pop(), dx = pop();
        if (open) lineTo(cx + dx, cy + dy);
      } else if (tok == "curveto" || tok == "rcurveto") {
        const double y3 = pop(), x3 = pop(), y2 = pop(), x2 = pop(), y1 = pop(), x1 = pop();
        const double bx = tok == "rcurveto" ? cx : 0, by = tok == "rcurveto" ? cy : 0;
        if (open) curveTo(bx + x1, by + y1, bx + x2, by + y2, bx + x3, by + y3);
      } else if (tok == "closepath") {
        if (open) lineTo(sx, sy);
      } else if (tok == "stroke" || tok == "fill") {
        if (const auto mark = RoundMark(path)) Pic().marks.push_back(*mark);
        if (!path.empty()) {
          std::vector<double> xy = {path[0].ax, path[0].ay};
          for (const Segment& s : path) xy.insert(xy.end(), {s.bx, s.by});
          // A small filled shape is an arrowhead, no body.
          if (tok == "stroke" || (Extent(xy) > kArrowheadMostPt && !InArrow())) Outline(xy, CurrentOrigin());
          if (tok == "stroke") {
            if (const auto arc = OpenArc(xy)) Pic().arcs.push_back(*arc);
          }
        }
        if (tok == "fill" && path.size() >= 2) {
          std::vector<double> polygon;
          for (const Segment& s : path) polygon.insert(polygon.end(), {s.ax, s.ay});
          Pic().fills.push_back({std::move(polygon), CurrentOrigin()});
        }
        for (Segment s : path) {
          s.half = tok == "stroke" ? width / 2 : 0.1;
          s.filled = tok == "fill";
          Pic().strokes.push_back({s, CurrentOrigin()});
        }
        path.clear();
        open = false;
      } else {
        stack.clear();  // setlinecap, setlinejoin and the like
      }
    }
  }

  // Whether what is drawn now is part of an arrow (\vector).
  bool InArrow() {
    const Origin o = CurrentOrigin();
    for (const int put : {o.innerPut, o.outerPut}) {
      if (put >= 0 && page_->puts[std::size_t(put)].text.find("vector") != std::string::npos) return true;
    }
    return false;
  }

  // The larger side of the box around a path's points (x, y pairs).
  static double Extent(const std::vector<double>& xy) {
    double x0 = xy[0], x1 = x0, y0 = xy[1], y1 = y0;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
      x0 = std::min(x0, xy[i]), x1 = std::max(x1, xy[i]), y0 = std::min(y0, xy[i + 1]), y1 = std::max(y1, xy[i + 1]);
    }
    return std::max(x1 - x0, y1 - y0);
  }

  // A path of em lines that returns to its start outlines a body.
  void EndEmPath() {
    if (!pictures_.empty()) {
      Outline(emPath_, emOrigin_);
      if (const auto arc = OpenArc(emPath_)) Pic().arcs.push_back(*arc);
    }
    emPath_.clear();
  }

  // An open path (x, y pairs) of short steps on one circle, an arrowhead's
  // stroke or two at its end left off: the arc of an angle's mark.
  static std::optional<Arc> OpenArc(std::vector<double> xy) {
    for (int dropped = 0; dropped <= 2 && xy.size() >= 10; ++dropped, xy.resize(xy.size() - 2)) {
      const std::size_t n = xy.size() / 2;
      const double ax = xy[0], ay = xy[1], bx = xy[n / 2 * 2], by = xy[n / 2 * 2 + 1], cx = xy[2 * n - 2],
                   cy = xy[2 * n - 1];
      // The circle through the first, middle and last points.
      const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
      if (std::fabs(d) < 1e-6) continue;
      const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
      Arc arc;
      arc.cx = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
      arc.cy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
      arc.r = std::hypot(ax - arc.cx, ay - arc.cy);
      if (arc.r < kArcLeastPt || arc.r > kArcMostPt) continue;
      bool round = true;
      double span = 0, previous = std::atan2(arc.cy - ay, ax - arc.cx);
      arc.start = previous;
      for (std::size_t i = 1; i < n && round; ++i) {
        const double x = xy[2 * i], y = xy[2 * i + 1];
        round = std::fabs(std::hypot(x - arc.cx, y - arc.cy) - arc.r) < std::max(0.3, 0.03 * arc.r);
        const double a = std::atan2(arc.cy - y, x - arc.cx);
        double step = a - previous;
        while (step > std::acos(-1.0)) step -= 2 * std::acos(-1.0);
        while (step < -std::acos(-1.0)) step += 2 * std::acos(-1.0);
        // Each step a chord of a few degrees, all turning one way.
        round = round && std::fabs(step) < kArcStepMost && (span == 0 || step * span > 0);
        span += step, previous = a;
      }
      if (!round || std::fabs(span) > kArcSpanMost) continue;
      arc.span = span;
      arc.path = xy;
      return arc;
    }
    return std::nullopt;
  }
  static constexpr double kArcLeastPt = 3, kArcMostPt = 150, kArcStepMost = 0.27, kArcSpanMost = 6;

  // A closed path (x, y pairs) of at least three sides, larger than a mark,
  // is a body's outline.
  void Outline(const std::vector<double>& xy, const Origin& origin) {
    const std::size_t n = xy.size();
    if (n < 8 || std::hypot(xy[n - 2] - xy[0], xy[n - 1] - xy[1]) > 0.3 || Extent(xy) <= kMarkMostPt) return;
    Pic().outlines.push_back({xy, origin});
  }

  // A small round closed path (a hinge's circle, a point's dot) marks a
  // point: its centre and radius.
  static std::optional<Mark> RoundMark(const std::vector<Segment>& path) {
    if (path.size() < 8) return std::nullopt;
    double x0 = path[0].ax, x1 = x0, y0 = path[0].ay, y1 = y0;
    for (const Segment& s : path) {
      x0 = std::min({x0, s.ax, s.bx}), x1 = std::max({x1, s.ax, s.bx});
      y0 = std::min({y0, s.ay, s.by}), y1 = std::max({y1, s.ay, s.by});
    }
    const Segment& last = path.back();
    const bool closed = std::hypot(last.bx - path[0].ax, last.by - path[0].ay) < 0.3;
    const double w = x1 - x0, h = y1 - y0;
    if (!closed || w < kMarkLeastPt || w > kMarkMostPt || std::fabs(w - h) > 0.5) return std::nullopt;
    return Mark{(x0 + x1) / 2, (y0 + y1) / 2, (w + h) / 4};
  }
  static constexpr double kMarkLeastPt = 1.2, kMarkMostPt = 5, kArrowheadMostPt = 10;
  // Path steps whose ends are this close (pt) are joined.
  static constexpr double kJoinedPt = 0.05;

  std::string_view b_;
  const FontLookup& fonts_;
  std::size_t pos_ = 0;
  double ptPerUnit_ = 1.0 / 65536;
  std::int64_t h_ = 0, v_ = 0, w_ = 0, x_ = 0, y_ = 0, z_ = 0;
  std::vector<std::array<std::int64_t, 6>> stack_;
  int font_ = 0;
  std::map<int, std::pair<std::string, double>> fontNames_;
  Page* page_ = nullptr;
  std::vector<int> pictures_;  // nested pictures; front() the outermost
  std::vector<int> puts_;
  // Paleness of the colours pushed: 2 white ink, which hides rather than
  // draws; 1 a pale tint, which hides no letter; 0 ink.
  std::vector<int> colours_;
  static constexpr double kPaleTint = 0.85;
  double emX_ = 0, emY_ = 0, emWidth_ = 0.4;
  bool emValid_ = false;
  std::vector<double> emPath_;  // the em path drawn since its moveto: x, y pairs
  Origin emOrigin_;
};

// ---------------------------------------------------------------- rules

// Text boxes in cells of a grid, so that each ink element meets only its
// neighbours.
class Grid {
 public:
  explicit Grid(const std::vector<Obstacle>& items) : items_(items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      ForCells(items[i].box, [&](long key) { cells_[key].push_back(int(i)); });
    }
  }
  template <class F>
  void Near(const Box& b, F f) const {
    std::set<int> seen;
    ForCells(b, [&](long key) {
      const auto it = cells_.find(key);
      if (it == cells_.end()) return;
      for (int i : it->second) {
        if (seen.insert(i).second) f(items_[std::size_t(i)]);
      }
    });
  }

 private:
  static constexpr double kCell = 24;
  template <class F>
  static void ForCells(const Box& b, F f) {
    const long x0 = long(std::floor(b.x0 / kCell)), x1 = long(std::floor(b.x1 / kCell));
    const long y0 = long(std::floor(b.y0 / kCell)), y1 = long(std::floor(b.y1 / kCell));
    for (long x = x0; x <= x1; ++x) {
      for (long y = y0; y <= y1; ++y) f(x * 100003 + y);
    }
  }
  const std::vector<Obstacle>& items_;
  std::unordered_map<long, std::vector<int>> cells_;
};

// "\put(x,y){content}" of a put's marker text "(x,y)content".
std::string PutText(const Put& p) {
  const std::size_t close = p.text.find(')');
  if (close == std::string::npos) return p.text;
  std::string content = p.text.substr(close + 1);
  while (!content.empty() && content.back() == ' ') content.pop_back();
  if (content.size() > 70) content = content.substr(0, 67) + "...";
  return "\\put" + p.text.substr(0, close + 1) + "{" + content + "}";
}

// A label's text as a reader sees it: sizes, colours, braces, "$" and blanks dropped.
std::string LabelReading(const Put& p) {
  const std::size_t close = p.text.find(')');
  const std::string s = close == std::string::npos ? p.text : p.text.substr(close + 1);
  static const std::set<std::string> kDropped = {"scriptsize", "small", "tiny",     "footnotesize",
                                                 "normalsize", "large", "it",       "bf",
                                                 "rm",         "mbox",  "makebox", "sl"};
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '\\' && i + 1 < s.size() && std::isalpha(static_cast<unsigned char>(s[i + 1]))) {
      std::size_t j = i + 1;
      while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j]))) ++j;
      const std::string name = s.substr(i + 1, j - i - 1);
      // Colours are capitalised (\Blue, \BrickRed): they change no letter.
      if (!kDropped.count(name) && !std::isupper(static_cast<unsigned char>(name[0]))) {
        out += "\\" + name;
      }
      i = j;
    } else {
      if (s[i] != '{' && s[i] != '}' && s[i] != '$' && s[i] != ' ') out += s[i];
      ++i;
    }
  }
  return out;
}

// A point's name: a capital letter with an optional index or primes ("O",
// "A_1", "B'"): a figure names each point once. Forces, loads and couples
// (P, F, Q, G, R, T, N, M) may well be drawn twice with one name.
bool IsPointName(const std::string& t) {
  if (t.empty() || t[0] < 'A' || t[0] > 'Z') return false;
  if (std::string_view("PFQGRTNM").find(t[0]) != std::string_view::npos) return false;
  std::size_t i = 1;
  if (i < t.size() && t[i] == '_') {
    ++i;
    const std::size_t start = i;
    while (i < t.size() && std::isalnum(static_cast<unsigned char>(t[i]))) ++i;
    if (i == start) return false;
  }
  while (i < t.size() && t[i] == '\'') ++i;
  return i == t.size();
}

double Length(const Segment& s) { return std::hypot(s.bx - s.ax, s.by - s.ay); }

// The distance from (x, y) to the segment.
double PointSegmentDistance(double x, double y, const Segment& s) {
  const double dx = s.bx - s.ax, dy = s.by - s.ay, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((x - s.ax) * dx + (y - s.ay) * dy) / l2, 0.0, 1.0) : 0;
  return std::hypot(x - s.ax - t * dx, y - s.ay - t * dy);
}

// A label's glyph as the shared text rule reads it: pt, y up.
SetGlyph AsSet(const Put& p, std::size_t k) {
  const Box& g = p.glyphs[k];
  return {{g.x0, -g.y1, g.x1, -g.y0}, -p.baselines[k], p.sizes[k]};
}

// Whether a glyph of a and one of b read as one word, in either order,
// with no line of the picture drawn between them (a table's rule, a bar:
// texts on its two sides read apart).
bool PutsRunTogether(const std::vector<SetGlyph>& a, const std::vector<SetGlyph>& b,
                     const std::vector<std::pair<Segment, Origin>>& strokes = {}) {
  auto apart = [&](const SetGlyph& l, const SetGlyph& r) {
    // The gap between them, at their middle height (pt, y down as strokes).
    const double y = -(std::max(l.box.y0, r.box.y0) + std::min(l.box.y1, r.box.y1)) / 2;
    const Box gap{std::min(l.box.x1, r.box.x0), y - 0.5, std::max(l.box.x1, r.box.x0), y + 0.5};
    return std::any_of(strokes.begin(), strokes.end(), [&](const auto& st) {
      return SegmentCrossesBox(st.first.ax, st.first.ay, st.first.bx, st.first.by, gap);
    });
  };
  // Judged as the finder judges: a text reads on only by its leading glyph.
  if (a.empty() || b.empty()) return false;
  const SetGlyph &firstA = LeadingGlyph(a), &firstB = LeadingGlyph(b);
  const auto reads = [&](const SetGlyph& l, const SetGlyph& r) {
    return GlyphsRunTogether(l, r) && !apart(l, r);
  };
  return std::any_of(a.begin(), a.end(), [&](const SetGlyph& g) { return reads(g, firstB); }) ||
         std::any_of(b.begin(), b.end(), [&](const SetGlyph& g) { return reads(g, firstA); });
}

std::vector<SetGlyph> SetGlyphs(const Put& p) {
  std::vector<SetGlyph> out;
  for (std::size_t k = 0; k < p.glyphs.size(); ++k) out.push_back(AsSet(p, k));
  return out;
}

class Checker {
 public:
  explicit Checker(FigureReport& out) : out_(out) {}

  void CheckPage(const Page& page) {
    page_ = &page;
    Number(page);
    if (std::getenv("VELMORA_FIGURE_DEBUG")) {
      for (const Frame& f : page.frames) {
        std::fprintf(stderr, "frame %d: %.1f %.1f %.1f %.1f\n", f.file, f.outer.x0, f.outer.y0, f.outer.x1, f.outer.y1);
      }
      for (const Picture& p : page.pictures) {
        // The reserved area in bp from the sheet's top left corner, for a crop.
        auto bp = [](double v) { return (v + kInch) * 72 / kInch; };
        std::fprintf(stderr, "picture %d at %.1f %.1f, area bp %.1f %.1f %.1f %.1f\n", p.file, p.ox, p.oy,
                     bp(p.reserved.x0), bp(p.reserved.y0), bp(p.reserved.x1), bp(p.reserved.y1));
        for (const Mark& m : p.marks) std::fprintf(stderr, "  mark %.1f %.1f r %.1f\n", m.x - p.ox, p.oy - m.y, m.r);
        for (const Hatching& h : Hatchings(page, p)) {
          std::fprintf(stderr, "  hatching %zu strokes, drawing %d\n", h.strokes.size(), h.drawing);
        }
        std::fprintf(stderr, "  %zu strokes, %zu outlines\n", p.strokes.size(), p.outlines.size());
        for (const auto& [xy, o] : p.outlines) {
          std::fprintf(stderr, "  outline %zu points from %.1f %.1f put %d\n", xy.size() / 2, xy[0] - p.ox, p.oy - xy[1], o.outerPut);
        }
        for (int li : p.labels) {
          const Put& l = page.puts[std::size_t(li)];
          const Box b = Bounds(l);
          std::fprintf(stderr, "  label %s box %.2f %.2f %.2f %.2f base %.2f size %.1f\n",
                       LabelReading(l).c_str(), b.x0 - p.ox, b.y0 - p.oy, b.x1 - p.ox, b.y1 - p.oy,
                       l.baselines.front() - p.oy, l.sizes.front());
          for (const Obstacle& o : page.text) {
            if (o.rule || o.box.x0 < b.x1 - 2 || o.box.x0 > b.x1 + 10 || o.box.y1 < b.y0 - 10 || o.box.y0 > b.y1 + 10) continue;
            std::fprintf(stderr, "    text glyph at gap %.2f rise %.2f size %.1f\n", o.box.x0 - b.x1,
                         l.baselines.front() - o.baseline, o.size);
          }
        }
      }
    }
    CheckPageMargins(page);
    CheckFrameText(page);
    const Grid grid(page.text);
    const Box printable = page.paper;
    for (std::size_t pi = 0; pi < page.pictures.size(); ++pi) {
      const Picture& pic = page.pictures[pi];
      const int frame = FrameOf(page, pic);
      std::set<std::string> said;
      auto report = [&](const std::string& what, const std::string& element) {
        if (said.insert(what + element).second) out_.findings.push_back(Where(pic, frame) + ": " + what + ": " + element);
      };
      // Ink against the text around and the frame.
      auto against = [&](const Box& inkBounds, auto meets, const std::string& element) {
        bool onText = false, onRule = false;
        grid.Near(inkBounds, [&](const Obstacle& o) {
          if (onText && onRule) return;
          const Box target = o.box.Shrunk(o.rule ? -0.0 : kFigureInkTolerancePt);
          if (!meets(o.rule ? o.box : target)) return;
          (o.rule ? onRule : onText) = true;
        });
        if (onText) report("рисунок на тексте", element);
        if (frame >= 0) {
          const Box& in = page.frames[std::size_t(frame)].inner;
          const Box allowed = in.Shrunk(kFigureFrameClearancePt);
          if (inkBounds.x0 < allowed.x0 || inkBounds.x1 > allowed.x1 || inkBounds.y0 < allowed.y0 ||
              inkBounds.y1 > allowed.y1) {
            report("рисунок на рамке варианта или за ней", element);
          }
        } else if (onRule) {
          report("рисунок на линии таблицы или рамки", element);
        }
        if (inkBounds.x0 < printable.x0 || inkBounds.x1 > printable.x1 ||
            inkBounds.y0 < printable.y0 || inkBounds.y1 > printable.y1) {
          report("рисунок за краем листа", element);
        }
      };
      for (const auto& [s, origin] : pic.strokes) {
        against(s.Bounds(), [&s](const Box& b) { return StrokeMeetsBox(s, b); }, Name(page, s, origin));
      }
      for (const auto& [b, origin] : pic.inkBoxes) {
        const Box ink = b.Shrunk(kFigureInkTolerancePt / 2);
        against(b, [&ink](const Box& t) { return Overlap(ink, t); }, NameOf(page, origin, "знак"));
      }
      for (int li : pic.labels) {
        const Put& label = page.puts[std::size_t(li)];
        for (const Box& g : label.glyphs) {
          const Box ink = g.Shrunk(kFigureInkTolerancePt);
          against(g.Shrunk(kFigureInkTolerancePt), [&ink](const Box& t) { return Overlap(ink, t); },
                  "метка " + LabelName(page, li));
        }
      }
      // Lines through the middle of a label's letter.
      for (int li : pic.labels) {
        const Put& label = page.puts[std::size_t(li)];
        for (const auto& [stroke, origin] : pic.strokes) {
          if (origin.innerPut == li || !StrikesMiddle(stroke, label)) continue;
          const std::string what = LabelName(page, li) + " и " + Name(page, stroke, origin);
          report("линия по метке", what);
          break;
        }
      }
      // Ink on a letter, as the eye judges it: a stroke, rule or filled
      // shape reaching into a glyph's box, or a glyph inside a filled shape.
      // Only the label's own leader and the dimension line it numbers may
      // touch it. Ink that stays off the letter but nearer its ink than the
      // clearance reads as underlining or striking it over, said apart.
      for (int li : pic.labels) {
        if (const std::string element = LetterInk(page, pic, li); !element.empty()) {
          report("линия задевает метку", LabelName(page, li) + " и " + element);
        } else if (const std::string near = LetterInk(page, pic, li, true); !near.empty()) {
          report("линия у самой метки", LabelName(page, li) + " и " + near);
        }
      }
      // A point's name reads as naming the mark it stands nearest: a name
      // about as near another point's mark as that point's own name is
      // names two points at once.
      for (const auto& [li, other] : NamesAtOthersMarks(page, pi)) {
        const std::string what = LabelName(page, li) + " у точки " + LabelName(page, other);
        report("метка у чужой точки", what);
      }
      // A point's name inside a body that does not hold its point reads as
      // the body's name.
      for (const auto& [li, o] : NamesInOtherBodies(page, pic)) {
        report("метка внутри чужого тела",
               LabelName(page, li) + " и " + NameOf(page, pic.outlines[o].second, "контур"));
      }
      // Labels against each other.
      for (std::size_t a = 0; a < pic.labels.size(); ++a) {
        for (std::size_t b = a + 1; b < pic.labels.size(); ++b) {
          const Put& la = page.puts[std::size_t(pic.labels[a])];
          const Put& lb = page.puts[std::size_t(pic.labels[b])];
          const std::string ra = LabelReading(la);
          // One point's name twice in one place is said below, once.
          if (ra == LabelReading(lb) && IsPointName(ra)) continue;
          if (GlyphsOverlap(la, lb)) {
            report("метки наложены", LabelName(page, pic.labels[a]) + " и " + LabelName(page, pic.labels[b]));
          }
        }
      }
      // One point, one name.
      std::map<std::string, int> names;
      for (int li : pic.labels) {
        const std::string t = LabelReading(page.puts[std::size_t(li)]);
        if (!IsPointName(t)) continue;
        const auto [it, fresh] = names.emplace(t, li);
        if (!fresh) {
          report("имя точки написано дважды",
                 PutText(page.puts[std::size_t(it->second)]) + " и " + PutText(page.puts[std::size_t(li)]));
        }
      }
      // Labels that read as one word with another label (of any picture
      // of the page) or with the text beside the picture.
      for (int li : pic.labels) {
        for (const std::string& other : RunTogether(page, grid, li)) {
          report("метки читаются слитно", LabelName(page, li) + " и " + other);
        }
      }
      // Two point marks, or two supports, drawn over each other.
      for (const auto& [a, b] : TouchingMarks(pic)) {
        report("точки наложены", Coordinates(pic, a) + " и " + Coordinates(pic, b));
      }
      const std::vector<Hatching> hatchings = Hatchings(page, pic);
      const std::vector<Drawing> supports = Supports(page, pic, hatchings);
      // A level line ending just left of a label, at its letters' middle,
      // reads as a minus sign written before it («−D₃»); a ground, hatched
      // under, reads as the ground.
      std::vector<bool> grounds(pic.strokes.size(), false);
      for (const Hatching& h : hatchings) grounds[h.ground] = true;
      for (int li : pic.labels) {
        const int k = MinusBefore(pic, li, page.puts[std::size_t(li)], grounds);
        if (k < 0) continue;
        const auto& [s, origin] = pic.strokes[std::size_t(k)];
        report("линия как минус перед меткой", LabelName(page, li) + " и " + Name(page, s, origin));
      }
      for (std::size_t a = 0; a < supports.size(); ++a) {
        for (std::size_t b = a + 1; b < supports.size(); ++b) {
          // One support drawn twice over itself is one.
          const Box& p = supports[a].bounds;
          const Box& q = supports[b].bounds;
          const bool same = std::fabs(p.x0 - q.x0) + std::fabs(p.y0 - q.y0) + std::fabs(p.x1 - q.x1) +
                                std::fabs(p.y1 - q.y1) < 0.1;
          if (!same && Overlap(p.Shrunk(-kTouchPt / 2), q.Shrunk(-kTouchPt / 2))) {
            report("опоры наложены", PutText(page.puts[std::size_t(supports[a].put)]) + " и " +
                                         PutText(page.puts[std::size_t(supports[b].put)]));
          }
        }
      }
      // A support's ground drawn across a body, or a line along a ground.
      for (const Hatching& h : hatchings) {
        if (const int o = CrossedOutline(page, pic, h); o >= 0) {
          report("опора на чужом теле", HatchName(page, pic, h) + " и " +
                                            NameOf(page, pic.outlines[std::size_t(o)].second, "контур"));
        }
        if (const int k = AlongGround(page, pic, h, hatchings); k >= 0) {
          report("линия по земле опоры", HatchName(page, pic, h) + " и " +
                                            Name(page, pic.strokes[std::size_t(k)].first,
                                                 pic.strokes[std::size_t(k)].second));
        }
      }
      // A bar drawn across a support that holds another point: it reads as
      // resting on that support, or the support as standing on it.
      for (const Drawing& d : supports) {
        if (const int k = BarThroughSupport(page, pic, d, supports, hatchings); k >= 0) {
          report("стержень через опору", PutText(page.puts[std::size_t(d.put)]) + " и " +
                                              Name(page, pic.strokes[std::size_t(k)].first,
                                                   pic.strokes[std::size_t(k)].second));
        }
      }
      // An angle's value set inside a moment's curl (an arrowed arc turning
      // most of the way round) reads as the moment's. (A letter there may be
      // the moment's own name.)
      for (const Arc& arc : pic.arcs) {
        if (std::fabs(arc.span) < kCurlLeastSpan || arc.r > kCurlMostPt || !Arrowed(pic, arc))
          continue;
        for (int li : pic.labels) {
          if (page.puts[std::size_t(li)].text.find("circ") == std::string::npos) continue;
          const std::vector<Box>& glyphs = page.puts[std::size_t(li)].glyphs;
          if (std::any_of(glyphs.begin(), glyphs.end(), [&](const Box& g) {
                return PointBoxDistance(arc.cx, arc.cy, g) < arc.r;
              })) {
            report("текст в завитке момента", LabelName(page, li));
          }
        }
      }
      // What the statement prints of the geometry, against what is drawn.
      for (const std::string& what : DataAgainstDrawing(page, pic, frame)) report("данные не совпадают с рисунком", what);
      // Ink past the picture's area on another picture's label.
      for (const std::string& what : InkOnOtherPictures(page, pi)) report("рисунок на метке другого рисунка", what);
      for (const std::string& what : InkOnOtherPictures(page, pi, true))
        report("линия у самой метки", what);
    }
  }

 private:
  // Variants are the outermost frames of the main document, in order.
  void Number(const Page& page) {
    // Numbers go on from page to page; the frames looked up are this page's.
    variantOfFrame_.clear();
    for (const Frame& f : page.frames) {
      if (f.file != 0) continue;
      bool nested = false;
      for (const Frame& g : page.frames) {
        if (&g != &f && g.file == 0 && g.outer.x0 <= f.outer.x0 && g.outer.x1 >= f.outer.x1 &&
            g.outer.y0 <= f.outer.y0 && g.outer.y1 >= f.outer.y1 &&
            (g.outer.x1 - g.outer.x0 > f.outer.x1 - f.outer.x0 ||
             g.outer.y1 - g.outer.y0 > f.outer.y1 - f.outer.y0)) {
          nested = true;
        }
      }
      if (!nested) variantOfFrame_[&f] = ++variants_;
    }
  }

  // The innermost frame whose inside holds the middle of the picture's
  // reserved area (its origin may lie outside the area, and the frame).
  static int FrameOf(const Page& page, const Picture& pic) {
    int best = -1;
    double area = 0;
    const double x = (pic.reserved.x0 + pic.reserved.x1) / 2, y = (pic.reserved.y0 + pic.reserved.y1) / 2;
    for (std::size_t i = 0; i < page.frames.size(); ++i) {
      const Box& in = page.frames[i].inner;
      if (x < in.x0 || x > in.x1 || y < in.y0 || y > in.y1) continue;
      const double a = (in.x1 - in.x0) * (in.y1 - in.y0);
      if (best < 0 || a < area) best = int(i), area = a;
    }
    return best;
  }

  // What the page prints, text and pictures alike, keeps clear of every
  // edge of the sheet by kPageMarginPt, where printers do not print.
  void CheckPageMargins(const Page& page) {
    Box ink{1e9, 1e9, -1e9, -1e9};
    auto take = [&ink](const Box& b) {
      ink = {std::min(ink.x0, b.x0), std::min(ink.y0, b.y0), std::max(ink.x1, b.x1),
             std::max(ink.y1, b.y1)};
    };
    for (const Obstacle& o : page.text) take(o.box);
    for (const Picture& pic : page.pictures) {
      for (const auto& [stroke, origin] : pic.strokes) take(stroke.Bounds());
      for (const auto& [b, origin] : pic.inkBoxes) take(b);
      for (int li : pic.labels) {
        for (const Box& g : page.puts[std::size_t(li)].glyphs) take(g);
      }
    }
    if (ink.Empty()) return;
    const Box& paper = page.paper;
    const std::pair<double, const char*> sides[] = {{ink.x0 - paper.x0, "левого"},
                                                    {ink.y0 - paper.y0, "верхнего"},
                                                    {paper.x1 - ink.x1, "правого"},
                                                    {paper.y1 - ink.y1, "нижнего"}};
    for (const auto& [gap, side] : sides) {
      if (gap >= kPageMarginPt) continue;
      char mm[16];
      std::snprintf(mm, sizeof mm, "%.1f", gap / kPtPerMm);
      out_.findings.push_back("стр. " + std::to_string(page.number) + ": печать в " + mm +
                              " мм от " + side + " края листа (нужно не меньше 8 мм)");
    }
  }

  // The text in a frame of the document keeps clear of the frame's side
  // rules by kFrameTextClearancePt; nearer, it reads as touching the line.
  // Each glyph counts for the innermost frame that holds it.
  void CheckFrameText(const Page& page) {
    auto holds = [](const Box& outer, const Box& b) {
      return b.x0 >= outer.x0 - 1 && b.x1 <= outer.x1 + 1 && b.y0 >= outer.y0 - 1 &&
             b.y1 <= outer.y1 + 1;
    };
    for (const Frame& f : page.frames) {
      if (f.file != 0) continue;
      double nearest = 1e9;
      for (const Obstacle& o : page.text) {
        if (o.rule || !holds(f.inner, o.box)) continue;
        const bool deeper = std::any_of(page.frames.begin(), page.frames.end(), [&](const Frame& g) {
          return &g != &f && g.file == 0 && holds(f.outer, g.outer) && holds(g.outer, o.box);
        });
        if (deeper) continue;
        nearest = std::min({nearest, o.box.x0 - f.inner.x0, f.inner.x1 - o.box.x1});
      }
      if (nearest >= kFrameTextClearancePt) continue;
      char text[160];
      std::snprintf(text, sizeof text,
                    "стр. %d: текст в %.1f мм от боковой линии рамки (нужно не меньше %.1f мм)",
                    page.number, nearest / kPtPerMm, kFrameTextClearancePt / kPtPerMm);
      out_.findings.push_back(text);
    }
  }

  std::string Where(const Picture& pic, int frame) const {
    std::string s = "стр. " + std::to_string(page_->number) + ", ";
    if (pic.file == 1) return s + "ответы";
    if (pic.file == 2) return s + "ответы (2)";
    // The variant: the outermost frame around the picture's frame.
    if (frame >= 0) {
      const Frame& f = page_->frames[std::size_t(frame)];
      for (const auto& [top, n] : variantOfFrame_) {
        // Frames of earlier pages stand in the same places: only this page's count.
        const bool here = std::any_of(page_->frames.begin(), page_->frames.end(),
                                      [top](const Frame& g) { return &g == top; });
        if (!here) continue;
        if (top->outer.x0 <= f.outer.x0 && top->outer.x1 >= f.outer.x1 && top->outer.y0 <= f.outer.y0 &&
            top->outer.y1 >= f.outer.y1) {
          return s + "вариант " + std::to_string(n);
        }
      }
    }
    return s + "вне вариантов";
  }

  static std::string LabelName(const Page& page, int put) {
    return PutText(page.puts[std::size_t(put)]);
  }

  static std::string NameOf(const Page& page, const Origin& o, const std::string& fallback) {
    if (o.outerPut < 0) return fallback;
    std::string s = PutText(page.puts[std::size_t(o.outerPut)]);
    if (o.innerPut != o.outerPut && o.innerPut >= 0) s += " (" + PutText(page.puts[std::size_t(o.innerPut)]) + ")";
    return s;
  }

  // A line of a path: its two points as the picture's coordinates.
  std::string Name(const Page& page, const Segment& s, const Origin& o) const {
    if (o.outerPut >= 0 && page.puts[std::size_t(o.outerPut)].text.find("em:") == std::string::npos) {
      return NameOf(page, o, "");
    }
    (void)s;
    return "линия к " + (o.innerPut >= 0 ? PutText(page.puts[std::size_t(o.innerPut)]) : std::string("?"));
  }

  // The ink of a label's letters, as the free-place finder reads a glyph:
  // ink nearer it than kLetterClearancePt touches the letter.
  static std::vector<PlaceBox> LetterInks(const Put& label) {
    std::vector<PlaceBox> inks;
    for (const Box& g : label.glyphs) inks.push_back(LetterInkBox({g.x0, g.y0, g.x1, g.y1}));
    return inks;
  }
  // The letters' cores: their glyph boxes shrunk by kFigureLetterTolerancePt,
  // where ink is on the letter itself.
  static std::vector<Box> LetterCores(const Put& label) {
    std::vector<Box> cores;
    for (const Box& g : label.glyphs) cores.push_back(g.Shrunk(kFigureLetterTolerancePt));
    return cores;
  }
  // How near stroke s (its width included) comes to the letters: on a core,
  // within the clearance of their ink, or clear.
  enum class Nearness { kClear, kBand, kOn };
  static Nearness StrokeNearLetters(const Segment& s, const std::vector<Box>& cores,
                                    const std::vector<PlaceBox>& inks) {
    if (std::any_of(cores.begin(), cores.end(), [&](const Box& c) { return StrokeMeetsBox(s, c); }))
      return Nearness::kOn;
    const bool band = std::any_of(inks.begin(), inks.end(), [&](const PlaceBox& ink) {
      return SegmentBoxDistance(s.ax, s.ay, s.bx, s.by, ink) < s.half + kLetterClearancePt;
    });
    return band ? Nearness::kBand : Nearness::kClear;
  }
  // The same for box b (a rule, a glyph).
  static Nearness BoxNearLetters(const Box& b, const std::vector<Box>& cores,
                                 const std::vector<PlaceBox>& inks) {
    if (std::any_of(cores.begin(), cores.end(), [&](const Box& c) { return Overlap(b, c); }))
      return Nearness::kOn;
    const bool band = std::any_of(inks.begin(), inks.end(), [&](const PlaceBox& ink) {
      const double dx = std::max({b.x0 - ink.x1, ink.x0 - b.x1, 0.0});
      const double dy = std::max({b.y0 - ink.y1, ink.y0 - b.y1, 0.0});
      return std::hypot(dx, dy) < kLetterClearancePt;
    });
    return band ? Nearness::kBand : Nearness::kClear;
  }

  // The first ink element on label li's letters (its name), or "". With
  // `band`, the first one that stays off the letters but nearer their ink
  // than the clearance instead.
  std::string LetterInk(const Page& page, const Picture& pic, int li, bool band = false) const {
    const Put& label = page.puts[std::size_t(li)];
    const std::vector<Box> cores = LetterCores(label);
    const std::vector<PlaceBox> inks = LetterInks(label);
    const Nearness wanted = band ? Nearness::kBand : Nearness::kOn;
    const int leader = OwnLeader(page, pic, li);
    for (std::size_t k = 0; k < pic.strokes.size(); ++k) {
      const auto& [s, origin] = pic.strokes[k];
      // A stroke through a glyph's middle is said above.
      if (origin.innerPut == li || int(k) == leader ||
          StrokeNearLetters(s, cores, inks) != wanted || StrikesMiddle(s, label))
        continue;
      if (DimensionLineOf(pic, k, label)) continue;
      return Name(page, s, origin);
    }
    for (const auto& [b, origin] : pic.letterInk) {
      if (origin.innerPut == li) continue;
      if (BoxNearLetters(b, cores, inks) == wanted) return NameOf(page, origin, "знак");
    }
    if (band) return "";
    for (const auto& [polygon, origin] : pic.fills) {
      if (origin.innerPut == li) continue;
      for (const Box& g : label.glyphs) {
        if (Inside(polygon, (g.x0 + g.x1) / 2, (g.y0 + g.y1) / 2))
          return NameOf(page, origin, "заливка");
      }
    }
    return "";
  }

  // Whether a put's content sets a colour (\Brown{...}, \Blue{...}: the
  // colour macros are the capitalised ones).
  static bool Coloured(const Put& p) {
    const std::size_t close = p.text.find(')');
    for (std::size_t i = close == std::string::npos ? 0 : close; i + 1 < p.text.size(); ++i) {
      if (p.text[i] == '\\' && std::isupper(static_cast<unsigned char>(p.text[i + 1]))) return true;
    }
    return false;
  }

  // Point names that stand at another named point's mark: (name, the other
  // name). A mark is named by the name nearest to it; a name is at another's
  // mark when that mark is its nearest one and it names a mark of its own
  // further off.
  static std::vector<std::pair<int, int>> NamesAtOthersMarks(const Page& page, std::size_t pi) {
    const Picture& pic = page.pictures[pi];
    const auto& marks = pic.marks;
    std::vector<std::pair<int, int>> out;
    if (marks.size() < 2) return out;
    auto gap = [&](int li, std::size_t m) {
      return PointBoxDistance(marks[m].x, marks[m].y, Bounds(page.puts[std::size_t(li)]));
    };
    // A point's name is written in its figure's label colour; a bar's
    // name (a truss's U₁, D₂) in plain black names no point.
    std::vector<int> names;
    for (int li : pic.labels) {
      const Put& p = page.puts[std::size_t(li)];
      if (IsPointName(LabelReading(p)) && Coloured(p)) names.push_back(li);
    }
    // Each mark's name: the point name nearest to it.
    std::vector<int> owner(marks.size(), -1);
    for (std::size_t m = 0; m < marks.size(); ++m) {
      double best = kMarkReachPt;
      for (int li : names) {
        if (const double d = gap(li, m); d < best) best = d, owner[m] = li;
      }
    }
    for (int li : names) {
      std::size_t nearest = 0;
      for (std::size_t m = 1; m < marks.size(); ++m) {
        if (gap(li, m) < gap(li, nearest)) nearest = m;
      }
      const int other = owner[nearest];
      if (other < 0 || other == li) continue;
      // Its nearest mark is another name's, its own further off.
      if (std::find(owner.begin(), owner.end(), li) != owner.end()) out.push_back({li, other});
    }
    return out;
  }

  // Point names (label, outline) standing wholly inside a closed outline
  // while the mark they name, the nearest one, lies outside it. A name with
  // no mark in reach names the body itself, or a point inside it.
  static std::vector<std::pair<int, std::size_t>> NamesInOtherBodies(const Page& page, const Picture& pic) {
    std::vector<std::pair<int, std::size_t>> out;
    for (int li : pic.labels) {
      const Put& p = page.puts[std::size_t(li)];
      if (!IsPointName(LabelReading(p)) || !Coloured(p)) continue;
      const Box b = Bounds(p);
      const Mark* mark = nullptr;
      double best = kMarkReachPt;
      for (const Mark& m : pic.marks) {
        if (const double d = PointBoxDistance(m.x, m.y, b); d < best) best = d, mark = &m;
      }
      if (!mark) continue;
      for (std::size_t o = 0; o < pic.outlines.size(); ++o) {
        const std::vector<double>& xy = pic.outlines[o].first;
        const bool holdsName = Inside(xy, b.x0, b.y0) && Inside(xy, b.x1, b.y0) && Inside(xy, b.x0, b.y1) &&
                               Inside(xy, b.x1, b.y1);
        // A mark on the outline (a hinge on a rim) is the body's point.
        if (!holdsName || Inside(xy, mark->x, mark->y) || OutlineDistance(xy, mark->x, mark->y) < mark->r + kJoinPt) {
          continue;
        }
        out.push_back({li, o});
        break;
      }
    }
    return out;
  }

  // The distance from (x, y) to the outline's sides.
  static double OutlineDistance(const std::vector<double>& xy, double x, double y) {
    double d = 1e9;
    for (std::size_t i = 0; i + 3 < xy.size(); i += 2) {
      d = std::min(d, PointSegmentDistance(x, y, Segment{xy[i], xy[i + 1], xy[i + 2], xy[i + 3], 0}));
    }
    return d;
  }

  // The box around a label's glyphs.
  static Box Bounds(const Put& p) {
    Box b = p.glyphs.front();
    for (const Box& g : p.glyphs) {
      b = {std::min(b.x0, g.x0), std::min(b.y0, g.y0), std::max(b.x1, g.x1), std::max(b.y1, g.y1)};
    }
    return b;
  }

  // Whether stroke k shares an end with another stroke of the picture at
  // (x, y): a corner of a path, a joint, a chord of a curve.
  static bool Joined(const Picture& pic, std::size_t k, double x, double y) {
    for (std::size_t j = 0; j < pic.strokes.size(); ++j) {
      const Segment& t = pic.strokes[j].first;
      if (j != k &&
          (std::hypot(t.ax - x, t.ay - y) < kJoinPt || std::hypot(t.bx - x, t.by - y) < kJoinPt)) {
        return true;
      }
    }
    return false;
  }

  // The label's own leader: the one straight stroke whose free end stands
  // at the label's edge and that strikes no glyph's middle; -1 when there
  // is none, or more than one (hatching ends about a letter lead nowhere).
  static int OwnLeader(const Page& page, const Picture& pic, int li) {
    const Put& label = page.puts[std::size_t(li)];
    const Box b = Bounds(label);
    int found = -1;
    for (std::size_t k = 0; k < pic.strokes.size(); ++k) {
      const Segment& s = pic.strokes[k].first;
      if (std::hypot(s.bx - s.ax, s.by - s.ay) < kLeaderLeastPt) continue;
      const bool nearA =
          PointBoxDistance(s.ax, s.ay, b) < kLeaderReachPt && !Joined(pic, k, s.ax, s.ay);
      const bool nearB =
          PointBoxDistance(s.bx, s.by, b) < kLeaderReachPt && !Joined(pic, k, s.bx, s.by);
      if (!nearA && !nearB) continue;
      if (StrikesMiddle(s, label)) continue;
      if (found >= 0) return -1;
      found = int(k);
    }
    return found;
  }

  // Whether (x, y), an end of stroke k, meets another stroke anywhere along
  // it: a hatching line ending on its diagram's outline runs on into it.
  static bool Touches(const Picture& pic, std::size_t k, double x, double y) {
    const double half = pic.strokes[k].first.half;
    for (std::size_t j = 0; j < pic.strokes.size(); ++j) {
      const Segment& t = pic.strokes[j].first;
      if (j != k && PointSegmentDistance(x, y, t) < t.half + half + kJoinPt) return true;
    }
    return false;
  }

  // Whether stroke k is a dash of a dashed line: another stroke on its line
  // within two of its lengths (an axis's last dash before the axis's name).
  static bool Dashed(const Picture& pic, std::size_t k) {
    const Segment& s = pic.strokes[k].first;
    const double len = Length(s);
    const double ux = (s.bx - s.ax) / len, uy = (s.by - s.ay) / len;
    const auto offLine = [&](double x, double y) { return std::fabs((x - s.ax) * uy - (y - s.ay) * ux); };
    for (std::size_t j = 0; j < pic.strokes.size(); ++j) {
      const Segment& t = pic.strokes[j].first;
      if (j == k || offLine(t.ax, t.ay) > 0.3 || offLine(t.bx, t.by) > 0.3) continue;
      const double gap = std::min({PointSegmentDistance(t.ax, t.ay, s), PointSegmentDistance(t.bx, t.by, s)});
      if (gap < 2 * len) return true;
    }
    return false;
  }

  // Whether another stroke crosses stroke k between its ends (a tick on a
  // dimension line or an axis reads as part of that line).
  static bool Crossed(const Picture& pic, std::size_t k) {
    const Segment& s = pic.strokes[k].first;
    for (std::size_t j = 0; j < pic.strokes.size(); ++j) {
      const Segment& t = pic.strokes[j].first;
      if (j == k) continue;
      const double d = (s.bx - s.ax) * (t.by - t.ay) - (s.by - s.ay) * (t.bx - t.ax);
      if (std::fabs(d) < 1e-9) continue;
      const double u = ((t.ax - s.ax) * (t.by - t.ay) - (t.ay - s.ay) * (t.bx - t.ax)) / d;
      const double v = ((t.ax - s.ax) * (s.by - s.ay) - (t.ay - s.ay) * (s.bx - s.ax)) / d;
      if (u > 0.05 && u < 0.95 && v >= 0 && v <= 1) return true;
    }
    return false;
  }

  // The stroke that ends level just left of the label's first letter, at
  // the height where a minus sign stands (about a quarter of the size over
  // the baseline), coming from the left: -1 when there is none.
  static int MinusBefore(const Picture& pic, int li, const Put& label, const std::vector<bool>& grounds) {
    // A profile's number («№10») carries no sign to misread.
    if (label.text.find("\\No") != std::string::npos) return -1;
    std::size_t first = 0;
    for (std::size_t g = 1; g < label.glyphs.size(); ++g) {
      if (label.glyphs[g].x0 < label.glyphs[first].x0) first = g;
    }
    const Box& g = label.glyphs[first];
    const double baseline = label.baselines[first], size = label.sizes[first];
    const double level = std::tan(kMinusMostDeg * std::acos(-1.0) / 180);
    for (std::size_t k = 0; k < pic.strokes.size(); ++k) {
      const auto& [s, origin] = pic.strokes[k];
      if (origin.innerPut == li || s.filled || grounds[k]) continue;
      for (const bool atB : {true, false}) {
        const double ex = atB ? s.bx : s.ax, ey = atB ? s.by : s.ay;
        const double ox = atB ? s.ax : s.bx, oy = atB ? s.ay : s.by;
        const double run = ex - ox, gap = g.x0 - (ex + s.half), over = baseline - ey;
        // Only a short dash standing free reads as a sign; a longer line,
        // or one that runs on into the drawing, reads as pointing.
        if (run < kMinusLeastPt || run > kMinusMostPerSize * size || std::fabs(ey - oy) > level * run) continue;
        if (Touches(pic, k, ex, ey) || Touches(pic, k, ox, oy) || Crossed(pic, k) || Dashed(pic, k)) continue;
        if (gap < -kMinusGapPt || gap > kMinusGapPerSize * size) continue;
        if (over >= kMinusLowPerSize * size && over <= kMinusHighPerSize * size) return int(k);
      }
    }
    return -1;
  }

  // Whether the stroke runs through the middle of a glyph (its box less a
  // quarter on every side), where it reads as crossing the letter out.
  static bool StrikesMiddle(const Segment& s, const Put& label) {
    for (const Box& g : label.glyphs) {
      const double dx = (g.x1 - g.x0) / 4, dy = (g.y1 - g.y0) / 4;
      if (SegmentCrossesBox(s.ax, s.ay, s.bx, s.by, {g.x0 + dx, g.y0 + dy, g.x1 - dx, g.y1 - dy}))
        return true;
    }
    return false;
  }

  // Whether stroke k is a dimension line the label numbers: a straight
  // line with a tick or an arrowhead at each end, running along the label
  // (under, over or beside it) without striking a glyph's middle.
  static bool DimensionLineOf(const Picture& pic, std::size_t k, const Put& label) {
    const Segment& s = pic.strokes[k].first;
    const double len = std::hypot(s.bx - s.ax, s.by - s.ay);
    if (len < kLeaderLeastPt || StrikesMiddle(s, label)) return false;
    const double ux = (s.bx - s.ax) / len, uy = (s.by - s.ay) / len;
    auto marked = [&](double x, double y) {
      for (std::size_t j = 0; j < pic.strokes.size(); ++j) {
        const Segment& t = pic.strokes[j].first;
        const double tl = std::hypot(t.bx - t.ax, t.by - t.ay);
        if (j == k || tl == 0 || tl > kTickMostPt) continue;
        const double along = std::fabs(((t.bx - t.ax) * ux + (t.by - t.ay) * uy) / tl);
        if (along > 0.35) continue;  // a tick stands across the line
        // The tick passes through the end.
        const double cross =
            std::fabs((t.ax - x) * (t.by - t.ay) - (t.ay - y) * (t.bx - t.ax)) / tl;
        const double within = ((x - t.ax) * (t.bx - t.ax) + (y - t.ay) * (t.by - t.ay)) / (tl * tl);
        if (cross < kJoinPt && within > -0.1 && within < 1.1) return true;
      }
      for (const auto& [polygon, origin] : pic.fills) {
        for (std::size_t i = 0; i + 1 < polygon.size(); i += 2) {
          if (std::hypot(polygon[i] - x, polygon[i + 1] - y) < kJoinPt) return true;
        }
      }
      return false;
    };
    return marked(s.ax, s.ay) && marked(s.bx, s.by);
  }

  // Whether (x, y) lies inside the polygon (x, y pairs; even-odd).
  static bool Inside(const std::vector<double>& p, double x, double y) {
    bool in = false;
    const std::size_t n = p.size() / 2;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      const double xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  }

  static bool GlyphsOverlap(const Put& a, const Put& b) {
    for (const Box& ga : a.glyphs) {
      for (const Box& gb : b.glyphs) {
        if (Overlap(ga.Shrunk(kFigureInkTolerancePt), gb.Shrunk(kFigureInkTolerancePt))) return true;
      }
    }
    return false;
  }

  // The labels of the page that read as one word with label li, and
  // "текст рядом" for the text beside the picture; each pair of labels
  // once. Labels of two pictures that overprint each other count too (one
  // picture's overprints are said apart).
  std::vector<std::string> RunTogether(const Page& page, const Grid& grid, int li) const {
    std::vector<std::string> out;
    const Put& a = page.puts[std::size_t(li)];
    const Box near = Bounds(a).Shrunk(-kWordGapPt);
    const std::vector<SetGlyph> ga = SetGlyphs(a);
    const std::string ra = LabelReading(a);
    for (const Picture& q : page.pictures) {
      for (int lj : q.labels) {
        const Put& b = page.puts[std::size_t(lj)];
        if (lj <= li || !Overlap(near, Bounds(b))) continue;
        if (GlyphsOverlap(a, b)) {
          if (b.picture != a.picture) out.push_back(LabelName(page, lj));
          continue;
        }
        if (ra == LabelReading(b) && IsPointName(ra)) continue;
        if (PutsRunTogether(ga, SetGlyphs(b), page.pictures[std::size_t(a.picture)].strokes)) {
          out.push_back(LabelName(page, lj));
        }
      }
    }
    bool text = false;
    grid.Near(near, [&](const Obstacle& o) {
      if (text || o.rule) return;
      const SetGlyph t{{o.box.x0, -o.box.y1, o.box.x1, -o.box.y0}, -o.baseline, o.size};
      text = PutsRunTogether(ga, {t}, page.pictures[std::size_t(a.picture)].strokes);
      if (text && std::getenv("VELMORA_FIGURE_DEBUG")) {
        std::fprintf(stderr, "run together: %s %.2f %.2f %.2f %.2f base %.2f size %.1f / text %.2f %.2f %.2f %.2f base %.2f size %.1f\n",
                     ra.c_str(), Bounds(a).x0, Bounds(a).y0, Bounds(a).x1, Bounds(a).y1, a.baselines[0], a.sizes[0],
                     o.box.x0, o.box.y0, o.box.x1, o.box.y1, o.baseline, o.size);
      }
    });
    if (text) out.push_back("текст рядом");
    return out;
  }

  // Pairs of marks drawn over each other or touching: rings and dots of
  // two points (one point's rings share a centre).
  static std::vector<std::pair<std::size_t, std::size_t>> TouchingMarks(const Picture& pic) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    const auto& m = pic.marks;
    for (std::size_t a = 0; a < m.size(); ++a) {
      for (std::size_t b = a + 1; b < m.size(); ++b) {
        const double d = std::hypot(m[a].x - m[b].x, m[a].y - m[b].y);
        if (d > kSameCentrePt && d < m[a].r + m[b].r + kTouchPt) out.push_back({a, b});
      }
    }
    return out;
  }

  static std::string Coordinates(const Picture& pic, std::size_t mark) {
    char s[64];
    std::snprintf(s, sizeof s, "(%.1f,%.1f)pt", pic.marks[mark].x - pic.ox, pic.oy - pic.marks[mark].y);
    return s;
  }

  // What one \put of the picture draws (a saved box of a support, say).
  struct Drawing {
    int put = -1;
    Box bounds;
  };

  // The put a drawn element belongs to: its outermost \put, unless that is
  // one step of a path (\mt, \pp), which belongs to no drawing of its own.
  static int DrawingOf(const Page& page, const Origin& o) {
    if (o.outerPut < 0 || page.puts[std::size_t(o.outerPut)].text.find("em:") != std::string::npos) return -1;
    return o.outerPut;
  }

  // A ground's hatching: parallel short strokes side by side whose ends
  // stand on a drawn line, the ground.
  struct Hatching {
    std::vector<std::size_t> strokes;
    std::size_t ground = 0;
    int drawing = -1;
  };

  static std::vector<Hatching> Hatchings(const Page& page, const Picture& pic) {
    const auto& st = pic.strokes;
    std::vector<std::size_t> cand;
    for (std::size_t k = 0; k < st.size(); ++k) {
      const Segment& s = st[k].first;
      const double len = Length(s);
      if (!s.filled && s.half <= kHatchHalfMostPt && len >= kHatchLeastPt && len <= kHatchMostPt) cand.push_back(k);
    }
    std::sort(cand.begin(), cand.end(), [&](std::size_t a, std::size_t b) {
      return std::min(st[a].first.ax, st[a].first.bx) < std::min(st[b].first.ax, st[b].first.bx);
    });
    std::vector<std::size_t> parent(cand.size());
    for (std::size_t i = 0; i < parent.size(); ++i) parent[i] = i;
    auto root = [&](std::size_t i) {
      while (parent[i] != i) i = parent[i] = parent[parent[i]];
      return i;
    };
    for (std::size_t i = 0; i < cand.size(); ++i) {
      const Segment& p = st[cand[i]].first;
      const double lp = Length(p), ux = (p.bx - p.ax) / lp, uy = (p.by - p.ay) / lp;
      for (std::size_t j = i + 1; j < cand.size(); ++j) {
        const Segment& q = st[cand[j]].first;
        if (std::min(q.ax, q.bx) > std::min(p.ax, p.bx) + kHatchStepMostPt + lp) break;
        const double lq = Length(q), vx = (q.bx - q.ax) / lq, vy = (q.by - q.ay) / lq;
        if (std::fabs(ux * vy - uy * vx) > 0.05 || std::fabs(lp - lq) > 0.15 * lp) continue;
        // Two drawings' hatchings side by side are two grounds.
        if (DrawingOf(page, st[cand[i]].second) != DrawingOf(page, st[cand[j]].second)) continue;
        // Corresponding ends: the same way along the strokes.
        const bool same = ux * vx + uy * vy > 0;
        const double dx = (same ? q.ax : q.bx) - p.ax, dy = (same ? q.ay : q.by) - p.ay;
        const double d = std::hypot(dx, dy);
        if (d < kHatchStepLeastPt || d > kHatchStepMostPt || std::fabs(ux * dy - uy * dx) < 0.5 * d) continue;
        parent[root(i)] = root(j);
      }
    }
    std::map<std::size_t, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < cand.size(); ++i) groups[root(i)].push_back(cand[i]);
    std::vector<Hatching> out;
    for (const auto& [r, members] : groups) {
      if (members.size() < 3) continue;
      // The ground: the longer stroke on which most hatch strokes end.
      std::set<std::size_t> mine(members.begin(), members.end());
      std::size_t best = st.size();
      std::size_t most = 0;
      for (std::size_t k = 0; k < st.size(); ++k) {
        const Segment& g = st[k].first;
        if (mine.count(k) || g.filled || Length(g) < 2 * kHatchLeastPt) continue;
        std::size_t ends = 0;
        for (std::size_t h : members) {
          const Segment& s = st[h].first;
          if (PointSegmentDistance(s.ax, s.ay, g) < kOnGroundPt || PointSegmentDistance(s.bx, s.by, g) < kOnGroundPt) {
            ++ends;
          }
        }
        // Of lines as good, the hatching's own drawing's, then the shortest:
        // a box's side along a short hatched stretch is not the ground.
        const bool own = DrawingOf(page, st[k].second) == DrawingOf(page, st[members.front()].second);
        const bool bestOwn = best < st.size() && DrawingOf(page, st[best].second) == DrawingOf(page, st[members.front()].second);
        if (ends > most || (ends == most && ends > 0 &&
                            (own > bestOwn || (own == bestOwn && Length(g) < Length(st[best].first))))) {
          most = ends, best = k;
        }
      }
      if (best == st.size() || 4 * most < 3 * members.size()) continue;
      // Hatching slants at about 45 degrees to its ground, every stroke as
      // long as the others: a diagram's ordinates stand square to their
      // base, as long as their values.
      const Segment& g = st[best].first;
      const Segment& h = st[members.front()].first;
      const double cosine = std::fabs((g.bx - g.ax) * (h.bx - h.ax) + (g.by - g.ay) * (h.by - h.ay)) /
                            (Length(g) * Length(h));
      double shortest = Length(h), longest = shortest;
      for (std::size_t k : members) {
        shortest = std::min(shortest, Length(st[k].first)), longest = std::max(longest, Length(st[k].first));
      }
      if (cosine < 0.5 || cosine > 0.87 || longest > 1.2 * shortest) continue;
      // Their other ends are free: ordinates end on their diagram's line.
      std::size_t tied = 0;
      for (std::size_t k : members) {
        const Segment& s = st[k].first;
        const bool aOnGround = PointSegmentDistance(s.ax, s.ay, g) < kOnGroundPt;
        const double fx = aOnGround ? s.bx : s.ax, fy = aOnGround ? s.by : s.ay;
        for (std::size_t j = 0; j < st.size(); ++j) {
          const Segment& t = st[j].first;
          if (j == best || mine.count(j) || t.filled) continue;
          // Another hatching laid over this one is no diagram's line.
          if (std::fabs((s.bx - s.ax) * (t.by - t.ay) - (s.by - s.ay) * (t.bx - t.ax)) <
              0.05 * Length(s) * Length(t)) {
            continue;
          }
          if (PointSegmentDistance(fx, fy, t) < kJoinPt) {
            ++tied;
            break;
          }
        }
      }
      if (4 * tied > members.size()) continue;
      out.push_back({members, best, DrawingOf(page, st[members.front()].second)});
    }
    return out;
  }

  static std::string HatchName(const Page& page, const Picture& pic, const Hatching& h) {
    if (h.drawing >= 0) return PutText(page.puts[std::size_t(h.drawing)]);
    const Segment& g = pic.strokes[h.ground].first;
    char s[96];
    std::snprintf(s, sizeof s, "земля (%.1f,%.1f)-(%.1f,%.1f)pt", g.ax - pic.ox, pic.oy - g.ay, g.bx - pic.ox,
                  pic.oy - g.by);
    return s;
  }

  // Supports: saved boxes placed by \put whose drawing holds a hatched
  // ground, with the box around their ink.
  static std::vector<Drawing> Supports(const Page& page, const Picture& pic,
                                       const std::vector<Hatching>& hatchings) {
    std::vector<Drawing> out;
    std::set<int> seen;
    for (const Hatching& h : hatchings) {
      if (h.drawing < 0 || !seen.insert(h.drawing).second) continue;
      if (page.puts[std::size_t(h.drawing)].text.find("usebox") == std::string::npos) continue;
      // Its body: what it draws over its ground (grounds may join).
      std::set<std::size_t> ground(h.strokes.begin(), h.strokes.end());
      ground.insert(h.ground);
      Drawing d{h.drawing, {1e9, 1e9, -1e9, -1e9}};
      for (std::size_t k = 0; k < pic.strokes.size(); ++k) {
        const auto& [seg, origin] = pic.strokes[k];
        if (origin.outerPut != h.drawing || ground.count(k) || Along(seg, pic.strokes[h.ground].first)) continue;
        const Box b = seg.Bounds();
        d.bounds = {std::min(d.bounds.x0, b.x0), std::min(d.bounds.y0, b.y0), std::max(d.bounds.x1, b.x1),
                    std::max(d.bounds.y1, b.y1)};
      }
      // A larger drawing (a slotted link with its guide's hatching) is a
      // mechanism, not a support.
      if (d.bounds.x1 >= d.bounds.x0 && std::max(d.bounds.x1 - d.bounds.x0, d.bounds.y1 - d.bounds.y0) <= kSupportMostPt) {
        out.push_back(d);
      }
    }
    return out;
  }

  // How far the segment runs along g: on its line, the length beside it
  // (0 when off its line).
  static double AlongLength(const Segment& s, const Segment& g) {
    const double lg = Length(g);
    if (lg == 0) return false;
    const double ux = (g.bx - g.ax) / lg, uy = (g.by - g.ay) / lg;
    auto off = [&](double x, double y) { return std::fabs((x - g.ax) * uy - (y - g.ay) * ux); };
    if (off(s.ax, s.ay) > kAlongOffPt || off(s.bx, s.by) > kAlongOffPt) return 0;
    const double t1 = (s.ax - g.ax) * ux + (s.ay - g.ay) * uy, t2 = (s.bx - g.ax) * ux + (s.by - g.ay) * uy;
    return std::max(0.0, std::min(lg, std::max(t1, t2)) - std::max(0.0, std::min(t1, t2)));
  }
  static bool Along(const Segment& s, const Segment& g) { return AlongLength(s, g) > kAlongLeastPt; }

  // An outline of another body that the ground crosses or the hatching
  // reaches; -1 when none. The body whose side the ground is is its own.
  static int CrossedOutline(const Page& page, const Picture& pic, const Hatching& h) {
    const Segment& ground = pic.strokes[h.ground].first;
    for (std::size_t o = 0; o < pic.outlines.size(); ++o) {
      const auto& [xy, origin] = pic.outlines[o];
      if (h.drawing >= 0 && DrawingOf(page, origin) == h.drawing) continue;
      // A wheel about the support's own hinge is its own body.
      double x0 = xy[0], x1 = x0, y0 = xy[1], y1 = y0;
      for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        x0 = std::min(x0, xy[i]), x1 = std::max(x1, xy[i]), y0 = std::min(y0, xy[i + 1]), y1 = std::max(y1, xy[i + 1]);
      }
      const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
      if (std::any_of(pic.marks.begin(), pic.marks.end(), [&](const Mark& m) {
            return std::hypot(m.x - cx, m.y - cy) < kSameCentrePt * 2 &&
                   PointSegmentDistance(m.x, m.y, ground) < kHingeAboveGroundMostPt;
          })) {
        continue;
      }
      // A wheel rolling on its own hub: a smaller round outline about the
      // same centre stands on the ground, and the rim reaches past it.
      if (std::any_of(pic.outlines.begin(), pic.outlines.end(), [&](const auto& hub) {
            const std::optional<Mark> c = RoundOutline(hub.first);
            return c && c->r < (x1 - x0) / 2 - kEnterPt && std::hypot(c->x - cx, c->y - cy) < kSameCentrePt * 2 &&
                   std::fabs(PointSegmentDistance(c->x, c->y, ground) - c->r) < kOnGroundPt;
          })) {
        continue;
      }
      // A ring holding a wheel that rolls inside it (an internal gear): the
      // support stands on that wheel, which lies within the ring off its
      // centre, so the ring is hollow where the support is.
      if (const std::optional<Mark> ring = RoundOutline(xy)) {
        const double gx = (ground.ax + ground.bx) / 2, gy = (ground.ay + ground.by) / 2;
        if (std::any_of(pic.outlines.begin(), pic.outlines.end(), [&](const auto& inner) {
              const std::optional<Mark> c = RoundOutline(inner.first);
              if (!c) return false;
              const double off = std::hypot(c->x - ring->x, c->y - ring->y);
              return off > kSameCentrePt * 2 && off + c->r < ring->r + kEnterPt &&
                     std::hypot(gx - c->x, gy - c->y) < c->r;
            })) {
          continue;
        }
      }
      std::vector<Segment> edges;
      for (std::size_t i = 0; i + 3 < xy.size(); i += 2) edges.push_back({xy[i], xy[i + 1], xy[i + 2], xy[i + 3], 0});
      if (std::any_of(edges.begin(), edges.end(), [&](const Segment& e) { return Along(e, ground) || Along(ground, e); }))
        continue;
      // The ground or a hatch stroke reaching into the body deeper than a
      // line's width: the body lies in the ground (a wheel on its ground
      // touches it, a body resting on it meets the strokes' other ends).
      if (Enters(xy, ground)) return int(o);
      for (std::size_t k : h.strokes) {
        if (Enters(xy, pic.strokes[k].first)) return int(o);
      }
    }
    return -1;
  }

  // A round outline's centre and radius; none for another shape.
  static std::optional<Mark> RoundOutline(const std::vector<double>& xy) {
    double x0 = xy[0], x1 = x0, y0 = xy[1], y1 = y0;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
      x0 = std::min(x0, xy[i]), x1 = std::max(x1, xy[i]), y0 = std::min(y0, xy[i + 1]), y1 = std::max(y1, xy[i + 1]);
    }
    const Mark c{(x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0 + y1 - y0) / 4};
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
      if (std::fabs(std::hypot(xy[i] - c.x, xy[i + 1] - c.y) - c.r) > 0.05 * c.r) return std::nullopt;
    }
    return c;
  }

  // Whether the segment runs inside the outline farther than kEnterPt
  // from its sides somewhere.
  static bool Enters(const std::vector<double>& xy, const Segment& s) {
    const int steps = std::max(1, int(Length(s) / 0.25));
    for (int i = 0; i <= steps; ++i) {
      const double t = double(i) / steps, x = s.ax + t * (s.bx - s.ax), y = s.ay + t * (s.by - s.ay);
      if (Inside(xy, x, y) && OutlineDistance(xy, x, y) > kEnterPt) return true;
    }
    return false;
  }

  // A line of another drawing (a rope, a rod) drawn along the ground, where
  // it cannot be told from it, or a bar lying in its hatching, which then
  // reads as what the support stands or hangs on; -1 when none. A body's
  // outline resting on the ground is not one.
  static int AlongGround(const Page& page, const Picture& pic, const Hatching& h,
                         const std::vector<Hatching>& hatchings) {
    const Segment& ground = pic.strokes[h.ground].first;
    // Two grounds joined are said as supports drawn over each other.
    std::set<std::size_t> skip(h.strokes.begin(), h.strokes.end());
    for (const Hatching& other : hatchings) skip.insert(other.ground);
    // The hatched band: from the ground line to the strokes' far ends.
    const double lg = Length(ground);
    if (lg == 0) return -1;
    const double nx = -(ground.by - ground.ay) / lg, ny = (ground.bx - ground.ax) / lg;
    auto offset = [&](double x, double y) { return (x - ground.ax) * nx + (y - ground.ay) * ny; };
    double lo = 0, hi = 0;
    for (std::size_t k : h.strokes) {
      const Segment& t = pic.strokes[k].first;
      for (const double o : {offset(t.ax, t.ay), offset(t.bx, t.by)}) lo = std::min(lo, o), hi = std::max(hi, o);
    }
    for (std::size_t k = 0; k < pic.strokes.size(); ++k) {
      const auto& [s, origin] = pic.strokes[k];
      if (skip.count(k) || s.filled || Length(s) < kAlongLeastPt) continue;
      if (h.drawing >= 0 && DrawingOf(page, origin) == h.drawing) continue;
      // The ground drawn over again, whole, by a line no thicker (a floor
      // line), is the ground.
      const double along = AlongLength(s, ground);
      if (along > kAlongLeastPt) {
        if (along > lg - kAlongLeastPt && s.half <= ground.half + kJoinPt) continue;
        if (OnOutline(pic, s)) continue;
        return int(k);
      }
      // A bar through the hatched band along the ground, past the ground
      // line's side. A thin line there (a dimension line, a projection, an
      // edge of the plane the support stands on) reads as a line, not as a
      // body under the support.
      if (s.half < kBarHalfLeastPt) continue;
      const double a = offset(s.ax, s.ay), b = offset(s.bx, s.by);
      const bool inBand = std::min(a, b) >= lo - kJoinPt && std::max(a, b) <= hi + kJoinPt &&
                          std::min(std::fabs(a), std::fabs(b)) > kAlongOffPt;
      if (!inBand || hi - lo < kHatchLeastPt || OnOutline(pic, s)) continue;
      const double ux = (ground.bx - ground.ax) / lg, uy = (ground.by - ground.ay) / lg;
      const double t1 = (s.ax - ground.ax) * ux + (s.ay - ground.ay) * uy,
                   t2 = (s.bx - ground.ax) * ux + (s.by - ground.ay) * uy;
      if (std::min(lg, std::max(t1, t2)) - std::max(0.0, std::min(t1, t2)) > kAlongLeastPt) return int(k);
    }
    return -1;
  }

  // A bar (a stroke as thick as bars are drawn, of no support's drawing)
  // whose line crosses the legs, the ground or, across it, the hatching of
  // support d and keeps clear of its hinge (the put's point, where its box's
  // drawing is anchored): a bar ending at the hinge or running through it is
  // the support's own. A bar along the ground that only meets its hatching
  // is the ground rule's (AlongGround). Rods some figures draw as thin lines
  // count where they pass close by the hinge's ring: there they read as
  // pinned to it; further off, a thin line across a support is a
  // dimension's or a projection's. -1 when none.
  static int BarThroughSupport(const Page& page, const Picture& pic, const Drawing& d,
                               const std::vector<Drawing>& supports, const std::vector<Hatching>& hatchings) {
    const Put& put = page.puts[std::size_t(d.put)];
    double ring = 0;
    for (const Mark& m : pic.marks) {
      if (std::hypot(m.x - put.x, m.y - put.y) < kSameCentrePt) ring = std::max(ring, m.r);
    }
    std::vector<std::size_t> own, grounds;
    std::set<std::size_t> hatched;
    for (std::size_t k = 0; k < pic.strokes.size(); ++k) {
      if (pic.strokes[k].second.outerPut == d.put) own.push_back(k);
    }
    for (const Hatching& h : hatchings) {
      if (h.drawing != d.put) continue;
      grounds.push_back(h.ground);
      hatched.insert(h.strokes.begin(), h.strokes.end());
    }
    auto sine = [](const Segment& a, const Segment& b) {
      return std::fabs((a.bx - a.ax) * (b.by - b.ay) - (a.by - a.ay) * (b.bx - b.ax)) /
             std::max(Length(a) * Length(b), 1e-9);
    };
    for (std::size_t k = 0; k < pic.strokes.size(); ++k) {
      const auto& [s, origin] = pic.strokes[k];
      if (s.filled || Length(s) < kAlongLeastPt) continue;
      const bool thin = s.half < kSupportBarHalfLeastPt;
      const int drawing = DrawingOf(page, origin);
      if (std::any_of(supports.begin(), supports.end(), [&](const Drawing& o) { return o.put == drawing; })) continue;
      const double off = PointSegmentDistance(put.x, put.y, s);
      if (off < ring + s.half + kJoinPt) continue;
      // A thin line that begins by the support (a dimension's extension
      // line) is not a rod running past it.
      if (thin && (off > ring + kThinRodNearRingPt ||
                   std::min(std::hypot(s.ax - put.x, s.ay - put.y),
                            std::hypot(s.bx - put.x, s.by - put.y)) < kSupportMostPt / 2)) {
        continue;
      }
      // A bar ending on the support's ink (a slider's plate, a clamp's
      // wall) is held by it there.
      const bool endsOn = std::any_of(own.begin(), own.end(), [&](std::size_t j) {
        const Segment& t = pic.strokes[j].first;
        return std::min(PointSegmentDistance(s.ax, s.ay, t), PointSegmentDistance(s.bx, s.by, t)) <
               t.half + s.half + kEndOnSupportPt;
      });
      if (endsOn) continue;
      const bool alongGround = std::any_of(grounds.begin(), grounds.end(), [&](std::size_t g) {
        return sine(s, pic.strokes[g].first) < kAcrossLeastSine;
      });
      for (std::size_t j : own) {
        if (alongGround && hatched.count(j)) continue;
        if (SegmentsCross(s, pic.strokes[j].first)) return int(k);
      }
    }
    return -1;
  }

  // Whether the two segments' lines cross between their ends.
  static bool SegmentsCross(const Segment& s, const Segment& t) {
    const double d = (s.bx - s.ax) * (t.by - t.ay) - (s.by - s.ay) * (t.bx - t.ax);
    if (std::fabs(d) < 1e-9) return false;
    const double u = ((t.ax - s.ax) * (t.by - t.ay) - (t.ay - s.ay) * (t.bx - t.ax)) / d;
    const double v = ((t.ax - s.ax) * (s.by - s.ay) - (t.ay - s.ay) * (s.bx - s.ax)) / d;
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
  }

  // The variant's frame around a picture's frame: the outermost one that
  // holds it; null for a picture in no frame (an answer file's).
  const Frame* VariantFrame(int frame) const {
    if (frame < 0) return nullptr;
    const Frame& f = page_->frames[std::size_t(frame)];
    const Frame* best = &f;
    for (const Frame& g : page_->frames) {
      if (g.file == f.file && g.outer.x0 <= best->outer.x0 && g.outer.x1 >= best->outer.x1 &&
          g.outer.y0 <= best->outer.y0 && g.outer.y1 >= best->outer.y1) {
        best = &g;
      }
    }
    return best;
  }

  // The glyphs of a variant's text as latex set them, read item by item.
  class PrintedText {
   public:
    explicit PrintedText(const std::vector<const Obstacle*>& t) : t_(t) {}
    std::size_t size() const { return t_.size(); }
    const std::string& operator[](std::size_t k) const { return t_[k]->token; }
    const Obstacle& Glyph(std::size_t k) const { return *t_[k]; }
    // Whether glyphs a and b stand on one line.
    bool Level(std::size_t a, std::size_t b) const {
      return a < size() && b < size() &&
             std::fabs(t_[a]->baseline - t_[b]->baseline) < kSameLineShare * std::min(t_[a]->size, t_[b]->size);
    }
    // Whether glyph b follows glyph a on its line as letters of one word do.
    bool Close(std::size_t a, std::size_t b) const {
      return Level(a, b) && t_[b]->box.x0 - t_[a]->box.x1 < kNameGapPt;
    }
    bool Digit(std::size_t k) const { return Ascii(k) && std::isdigit(static_cast<unsigned char>(t_[k]->token[0])); }
    bool Latin(std::size_t k) const { return Ascii(k) && std::isalpha(static_cast<unsigned char>(t_[k]->token[0])); }
    bool Upper(std::size_t k) const { return Latin(k) && std::isupper(static_cast<unsigned char>(t_[k]->token[0])); }
    // A Cyrillic letter (two bytes of UTF-8 beginning with 0xD0 or 0xD1).
    bool Cyrillic(std::size_t k) const {
      return k < size() && t_[k]->token.size() == 2 && (static_cast<unsigned char>(t_[k]->token[0]) & 0xFE) == 0xD0;
    }
    // A number on the line of glyph `from`, read from k on; k ends past it.
    // A number's digits are set close; a digit past a gap on the line is
    // another number's or stands under a sign the glyphs do not hold (the
    // root of "4\sqrt{2}"), so such a number is not read at all.
    std::optional<double> Number(std::size_t& k, std::size_t from) const {
      std::string digits;
      while (k < size() && Level(k, from) && (digits.empty() || Close(k - 1, k)) &&
             (Digit(k) || ((t_[k]->token == "." || t_[k]->token == ",") && Digit(k + 1) && !digits.empty()))) {
        digits += Digit(k) ? t_[k]->token : ".";
        ++k;
      }
      if (digits.empty()) return std::nullopt;
      if (k < size() && Level(k, from) && Digit(k)) return std::nullopt;
      return std::strtod(digits.c_str(), nullptr);
    }
    // The word of Cyrillic letters that begins at k, the glyphs set close;
    // k ends past it.
    std::string Word(std::size_t& k) const {
      std::string word;
      for (std::size_t first = k; k < size() && Cyrillic(k) && (k == first || Close(k - 1, k)); ++k) word += t_[k]->token;
      return word;
    }
    // Whether the text states that its figure is not to scale.
    bool NotToScale() const {
      std::vector<std::string> words;
      for (std::size_t k = 0; k < size();) {
        if (!Cyrillic(k)) {
          ++k;
          continue;
        }
        words.push_back(Word(k));
        // A word latex broke at a line's end goes on after its hyphen on
        // the next line ("мас-" "штабе").
        while (k + 1 < size() && t_[k]->token == "-" && Close(k - 1, k) && Cyrillic(k + 1) &&
               !Level(k, k + 1) && t_[k + 1]->baseline > t_[k]->baseline) {
          ++k;
          words.back() += Word(k);
        }
      }
      for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        if (words[i] == "не" && words[i + 1] == "в" && words[i + 2] == "масштабе") return true;
      }
      return false;
    }
    // Whether the glyphs ending at `end` spell word on one line.
    bool Spells(std::size_t end, std::string_view word) const {
      if (end < word.size()) return false;
      for (std::size_t i = 0; i < word.size(); ++i) {
        const std::size_t k = end - word.size() + i;
        if (t_[k]->token != std::string(1, word[i]) || !Level(k, end)) return false;
      }
      return true;
    }

   private:
    bool Ascii(std::size_t k) const { return k < size() && t_[k]->token.size() == 1; }
    const std::vector<const Obstacle*>& t_;
  };

  // An angle the statement prints, by the letter that names it: "α = 30°",
  // "φ = π/6" (or "\frac{\pi}{6}"), "α = 0.09 рад", "sin α = 0.6",
  // "tg β = 0.75".
  struct PrintedAngle {
    std::string letter;  // "\\alpha"
    double degrees = 0;
  };

  static std::vector<PrintedAngle> PrintedAngles(const PrintedText& t) {
    std::vector<PrintedAngle> out;
    const std::size_t n = t.size();
    const double pi = std::acos(-1.0);
    for (std::size_t i = 0; i + 2 < n; ++i) {
      if (t[i].size() < 2 || t[i][0] != '\\' || t[i + 1] != "=" || !t.Level(i, i + 1)) continue;
      const std::string function = t.Spells(i, "sin") ? "sin" : t.Spells(i, "cos") ? "cos" : t.Spells(i, "tg") ? "tg" : "";
      std::size_t k = i + 2;
      std::optional<double> value = t.Number(k, i + 1);
      // "tg α = 3/4": a fraction on the line.
      if (!function.empty() && value && k + 1 < n && t[k] == "/" && t.Level(k, i + 1)) {
        std::size_t e = k + 1;
        if (const std::optional<double> over = t.Number(e, i + 1); over && *over > 0) value = *value / *over, k = e;
      }
      double degrees = -1;
      std::size_t unit = k;
      const std::string word = t.Level(k, i + 1) ? t.Word(unit) : "";
      if (function.empty() && value && k < n && t[k] == "°") {
        degrees = *value;
      } else if (function.empty() && value && word == "рад" &&
                 !(unit < n && t[unit] == "/" && t.Level(unit, i + 1))) {  // "рад/с" is a rate
        degrees = *value * 180 / pi;
      } else if (function.empty() && k < n && t[k] == "\\pi") {
        const double times = value.value_or(1);
        std::size_t d = k + 1;
        if (d < n && t[d] == "/" && t.Level(d, k)) ++d;
        // Over a fraction's bar the denominator stands lower than π.
        const bool below = d < n && t.Glyph(d).baseline > t.Glyph(k).baseline + 0.3 * t.Glyph(k).size;
        std::size_t e = d;
        const std::optional<double> over = d < n && (below || t[d - 1] == "/") ? t.Number(e, d) : std::nullopt;
        degrees = 180 * times / over.value_or(1);
        // "φ = πt/6" is a law of motion, no angle.
        const std::size_t after = over ? e : d;
        const bool goesOn = after < n && t.Level(after, i + 1) && std::isalnum(static_cast<unsigned char>(t[after][0]));
        if ((d != k + 1 && !over) || goesOn) degrees = -1;
      } else if (!function.empty() && value && (k >= n || t[k] != "°")) {
        if (function == "sin" && *value <= 1) degrees = std::asin(*value) * 180 / pi;
        if (function == "cos" && *value <= 1) degrees = std::acos(*value) * 180 / pi;
        if (function == "tg") degrees = std::atan(*value) * 180 / pi;
      }
      if (degrees > 0 && degrees < 360) out.push_back({t[i], degrees});
    }
    return out;
  }

  // A length the statement prints: between two named points ("AB = 40 см",
  // "AB = 2BC", "AB = BC", "OA = 12"), a wheel's radius ("R_B = 25 см",
  // "r_2 = 2") or diameter ("d_1 = 10 см"), or what a letter names
  // ("h = 3BC", "a = 25 см"). A number with a unit of length is in metres;
  // a bare one is in the statement's own unit, comparable with bare ones.
  struct PrintedLength {
    std::string a, b;           // a segment's points
    std::string letter, index;  // or a letter with its index: "R", "B"
    double value = 0;
    bool bare = false;
    std::string c, d;  // the other segment's points
    double times = 0;  // ... and how many times it this length is
    std::string Name() const { return letter.empty() ? a + b : index.empty() ? letter : letter + "_" + index; }
  };

  static std::vector<PrintedLength> PrintedLengths(const PrintedText& t) {
    std::vector<PrintedLength> out;
    const std::size_t n = t.size();
    // Two capitals side by side on one line, a capital or a digit neither
    // just before nor just after (O₁A, ABC name no segment).
    auto segment = [&](std::size_t k) {
      if (!t.Upper(k) || !t.Upper(k + 1) || !t.Close(k, k + 1)) return false;
      // A digit on the line before is a coefficient ("2BC"), an index below
      // it part of a name.
      const unsigned char previous = k > 0 ? static_cast<unsigned char>(t[k - 1][0]) : ' ';
      const bool before = k > 0 && t.Glyph(k).box.x0 - t.Glyph(k - 1).box.x1 < kNameGapPt &&
                          (std::isalpha(previous) || (std::isdigit(previous) && !t.Level(k - 1, k)));
      const bool after = k + 2 < n && t.Glyph(k + 2).box.x0 - t.Glyph(k + 1).box.x1 < kNameGapPt &&
                         std::isalnum(static_cast<unsigned char>(t[k + 2][0]));
      return !before && !after;
    };
    // A letter standing alone, with its index (smaller, lower, close after
    // it) if any: k ends past them.
    auto letter = [&](std::size_t& k, std::string& index) {
      const std::size_t i = k;
      if (!t.Latin(i) || (i > 0 && t.Close(i - 1, i) && std::isalnum(static_cast<unsigned char>(t[i - 1][0])))) {
        return false;
      }
      const Obstacle& g = t.Glyph(i);
      for (k = i + 1; k < n && (t.Latin(k) || t.Digit(k)) && t.Glyph(k).size < 0.9 * g.size &&
                      t.Glyph(k).baseline > g.baseline + 0.1 * g.size && t.Glyph(k).box.x0 - t.Glyph(k - 1).box.x1 < kNameGapPt;
           ++k) {
        index += t[k];
      }
      return index.size() <= 2 && !(t.Latin(k) && t.Close(k - 1, k));
    };
    for (std::size_t i = 0; i + 2 < n; ++i) {
      PrintedLength p;
      std::size_t k = i;
      double coefficient = 1;
      if (segment(i)) {
        p.a = t[i], p.b = t[i + 1], k = i + 2;
        // "3AB = 4AD": the digits set close before the first name are its
        // coefficient; a sign set close before them ("\sqrt{3}AB") is not read.
        std::size_t first = i;
        while (first > 0 && t.Digit(first - 1) && t.Level(first - 1, i) &&
               t.Glyph(first).box.x0 - t.Glyph(first - 1).box.x1 < kNameGapPt) {
          --first;
        }
        if (first < i && first > 0 && t.Level(first - 1, i) &&
            t.Glyph(first).box.x0 - t.Glyph(first - 1).box.x1 < kNameGapPt) {
          continue;
        }
        if (first < i) {
          std::string digits;
          for (std::size_t d = first; d < i; ++d) digits += t[d];
          coefficient = std::strtod(digits.c_str(), nullptr);
          if (coefficient <= 0) continue;
        }
      } else if (letter(k, p.index)) {
        p.letter = t[i];
      } else {
        continue;
      }
      if (k >= n || t[k] != "=" || !t.Level(i, k)) continue;
      const std::size_t equals = k++;
      // Latex sets the same space either side of "=" (a stretched line
      // stretches both); what stands further after it follows a sign the
      // glyphs do not hold (the root of a bare "\sqrt{2}"): not read.
      if (k < n && t.Level(k, equals) &&
          (t.Glyph(k).box.x0 - t.Glyph(equals).box.x1) - (t.Glyph(equals).box.x0 - t.Glyph(equals - 1).box.x1) >
              kRelationSpacesApartShare * t.Glyph(equals).size) {
        continue;
      }
      const std::optional<double> value = t.Number(k, equals);
      p.value = value.value_or(1);
      if (segment(k) && t.Level(k, equals)) {
        p.c = t[k], p.d = t[k + 1], p.times = p.value / coefficient;
        // "AD = AB/2": a divisor on the line after the second name.
        if (std::size_t e = k + 3; k + 2 < n && t[k + 2] == "/" && t.Level(k + 2, equals)) {
          const std::optional<double> over = t.Number(e, equals);
          if (!over || *over <= 0) continue;
          p.times /= *over;
        }
      } else if (coefficient != 1) {
        continue;
      } else if (!value) {
        continue;
      } else if (t.Level(k, equals) && t.Cyrillic(k)) {
        std::size_t u = k;
        const std::string unit = t.Word(u);
        const double scale = unit == "м" ? 1 : unit == "см" ? 0.01 : unit == "мм" ? 0.001 : unit == "дм" ? 0.1 : 0;
        // "м/с" and "см²" are no lengths.
        if (scale == 0 || (u < n && t.Glyph(u).box.x0 - t.Glyph(u - 1).box.x1 < kNameGapPt &&
                           (t[u] == "/" || !t.Level(u, equals)))) {
          continue;
        }
        p.value *= scale;
      } else if (k >= n || !t.Level(k, equals) || t[k] == "," || t[k] == ";" || t[k] == "." || t[k] == ")") {
        p.bare = true;
      } else {
        continue;
      }
      out.push_back(p);
    }
    return out;
  }

  // The place of each named point of the picture: the mark its name names
  // (the mark nearest to which that name is the nearest name).
  static std::map<std::string, Mark> NamedMarks(const Page& page, const Picture& pic) {
    std::map<std::string, Mark> out;
    std::set<std::string> twice;
    for (std::size_t m = 0; m < pic.marks.size(); ++m) {
      int owner = -1;
      double best = kMarkReachPt;
      for (int li : pic.labels) {
        const Put& p = page.puts[std::size_t(li)];
        // M names a moving point as often as a couple: a mark nearest to
        // it is its own, no other name's.
        if (const std::string r = LabelReading(p); !IsPointName(r) && r != "M") continue;
        if (const double d = PointBoxDistance(pic.marks[m].x, pic.marks[m].y, Bounds(p)); d < best) best = d, owner = li;
      }
      if (owner < 0) continue;
      const std::string name = LabelReading(page.puts[std::size_t(owner)]);
      if (!IsPointName(name)) continue;
      const auto [it, fresh] = out.emplace(name, pic.marks[m]);
      // One point's rings share a centre; marks apart are two points.
      if (!fresh && std::hypot(it->second.x - pic.marks[m].x, it->second.y - pic.marks[m].y) > kSameCentrePt) {
        twice.insert(name);
      }
    }
    for (const std::string& name : twice) out.erase(name);
    return out;
  }

  // Whether the figure marks its moving point M and no other: a plan whose
  // named points are its lines' corners and ends. Where hinges are marked,
  // a name without one is read off a bar that stops short of a ring or a
  // support's leg as readily as at its point; where nothing is marked, the
  // figure may be a schematic. Only such a plan's unmarked points, bare R
  // and dimensions drawn as two arrows are read.
  static bool MarksOnlyM(const Page& page, const Picture& pic) {
    return !pic.marks.empty() && std::all_of(pic.marks.begin(), pic.marks.end(), [&](const Mark& m) {
      int nearest = -1;
      double best = kMarkReachPt;
      for (int li : pic.labels) {
        if (const double d = PointBoxDistance(m.x, m.y, Bounds(page.puts[std::size_t(li)])); d < best) best = d, nearest = li;
      }
      return nearest >= 0 && LabelReading(page.puts[std::size_t(nearest)]) == "M";
    });
  }

  // The place of each named point that no mark shows (a corner of a plate,
  // the end of a strut): the end of a drawn line nearest its name, within
  // kEndReachPt. Only lines at least kLineEndLeastPt long count (no dash, no
  // hatch, no step of a curve); ends within kCornerPt of the nearest are its
  // corner, and another end nearly as near (kEndApartPt) leaves the name
  // unplaced.
  static std::map<std::string, Mark> NamedEnds(const Page& page, const Picture& pic,
                                               const std::map<std::string, Mark>& marked) {
    std::map<std::string, Mark> out;
    if (!MarksOnlyM(page, pic)) return out;
    const std::vector<Drawing> supports = Supports(page, pic, Hatchings(page, pic));
    std::map<std::string, int> times;
    for (int li : pic.labels) ++times[LabelReading(page.puts[std::size_t(li)])];
    for (int li : pic.labels) {
      const std::string name = LabelReading(page.puts[std::size_t(li)]);
      if (!IsPointName(name) || marked.count(name) || times[name] > 1) continue;
      const Box b = Bounds(page.puts[std::size_t(li)]);
      // A support's legs and ground end at no named point.
      std::vector<std::pair<double, double>> ends;
      for (const auto& [s, origin] : pic.strokes) {
        if (s.filled || Length(s) < kLineEndLeastPt) continue;
        for (const auto& [x, y] : {std::pair{s.ax, s.ay}, std::pair{s.bx, s.by}}) {
          if (std::none_of(supports.begin(), supports.end(), [&](const Drawing& d) {
                return PointBoxDistance(x, y, d.bounds) < kJoinPt;
              })) {
            ends.push_back({x, y});
          }
        }
      }
      const auto nearest = std::min_element(ends.begin(), ends.end(), [&](const auto& p, const auto& q) {
        return PointBoxDistance(p.first, p.second, b) < PointBoxDistance(q.first, q.second, b);
      });
      if (nearest == ends.end()) continue;
      const auto [x, y] = *nearest;
      const double reach = PointBoxDistance(x, y, b);
      const bool another = std::any_of(ends.begin(), ends.end(), [&](const auto& e) {
        return std::hypot(e.first - x, e.second - y) > kCornerPt &&
               PointBoxDistance(e.first, e.second, b) < reach + kEndApartPt;
      });
      if (reach <= kEndReachPt && !another) out[name] = Mark{x, y, 0};
    }
    return out;
  }

  // Circles about one centre (a wheel, a stepped pulley, a disk): their
  // radii, largest first.
  struct Wheel {
    double x = 0, y = 0;
    std::vector<double> radii;
  };

  static std::vector<Wheel> Wheels(const Picture& pic) {
    std::vector<Wheel> out;
    for (const auto& [xy, origin] : pic.outlines) {
      const std::size_t n = xy.size() / 2 - 1;  // the first point repeated at the end
      if (n < 8) continue;
      // The centre of the box around it: its points need not be spread evenly.
      double x0 = xy[0], x1 = x0, y0 = xy[1], y1 = y0;
      for (std::size_t i = 0; i < n; ++i) {
        x0 = std::min(x0, xy[2 * i]), x1 = std::max(x1, xy[2 * i]);
        y0 = std::min(y0, xy[2 * i + 1]), y1 = std::max(y1, xy[2 * i + 1]);
      }
      const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
      double lo = 1e9, hi = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const double r = std::hypot(xy[2 * i] - cx, xy[2 * i + 1] - cy);
        lo = std::min(lo, r), hi = std::max(hi, r);
      }
      const double r = (lo + hi) / 2;
      if (r <= kWheelLeastPt || hi - lo > std::max(0.3, 0.03 * r)) continue;
      auto it = std::find_if(out.begin(), out.end(),
                             [&](const Wheel& w) { return std::hypot(w.x - cx, w.y - cy) < kSameCentrePt; });
      if (it == out.end()) it = out.insert(out.end(), Wheel{cx, cy, {}});
      // One circle drawn twice is one.
      if (std::none_of(it->radii.begin(), it->radii.end(), [&](double q) { return std::fabs(q - r) < kJoinPt; })) {
        it->radii.push_back(r);
      }
    }
    for (Wheel& w : out) std::sort(w.radii.rbegin(), w.radii.rend());
    return out;
  }

  // The radius a bare letter R names: the largest of the circles about one
  // centre (a ring's two, a wheel's) it stands in, or of the open arcs about
  // one centre whose span it stands within.
  static std::optional<double> RadiusAbout(const std::vector<Wheel>& wheels, const Picture& pic, const Put& label) {
    const Box b = Bounds(label);
    const double lx = (b.x0 + b.x1) / 2, ly = (b.y0 + b.y1) / 2;
    std::optional<double> found;
    for (const Wheel& w : wheels) {
      if (std::hypot(lx - w.x, ly - w.y) >= w.radii.front()) continue;
      if (found) return std::nullopt;
      found = w.radii.front();
    }
    if (found) return found;
    const double pi = std::acos(-1.0);
    const Arc* first = nullptr;
    for (const Arc& arc : pic.arcs) {
      if (std::fabs(arc.span) < pi / 2 || std::hypot(lx - arc.cx, ly - arc.cy) >= arc.r || Arrowed(pic, arc)) continue;
      const double off = std::remainder(std::atan2(arc.cy - ly, lx - arc.cx) - (arc.start + arc.span / 2), 2 * pi);
      if (std::fabs(off) > std::fabs(arc.span) / 2) continue;
      if (first && std::hypot(first->cx - arc.cx, first->cy - arc.cy) > kSameCentrePt) return std::nullopt;
      first = &arc;
      found = std::max(found.value_or(0), arc.r);
    }
    return found;
  }

  // The wheel a label names: the smallest it stands in or, standing in
  // none, the one whose rim it stands nearest (within kWheelReachPt), unless
  // another rim is nearly as near.
  static const Wheel* WheelOf(const std::vector<Wheel>& wheels, const Put& label) {
    const Box b = Bounds(label);
    const double lx = (b.x0 + b.x1) / 2, ly = (b.y0 + b.y1) / 2;
    const Wheel* in = nullptr;
    const Wheel* near = nullptr;
    double best = kWheelReachPt, second = 1e9;
    for (const Wheel& w : wheels) {
      const double r = w.radii.front();
      if (std::hypot(lx - w.x, ly - w.y) < r) {
        if (!in || r < in->radii.front()) in = &w;
        continue;
      }
      const double gap = PointBoxDistance(w.x, w.y, b) - r;
      if (gap < best) {
        second = best, best = gap, near = &w;
      } else {
        second = std::min(second, gap);
      }
    }
    if (in) return in;
    return near && second - best > kWheelApartPt ? near : nullptr;
  }

  // The length the dimension line beside a label gives it: the span, along
  // a thin straight line that runs by the label, between the two stops
  // about the label's place (ticks or extension lines across the line,
  // arrowheads at its ends). None where no line, or two lines giving other
  // spans, qualify.
  static std::optional<double> DimensionSpan(const Picture& pic, const Put& label, bool arrowPairs = false) {
    const Box b = Bounds(label);
    const double lx = (b.x0 + b.x1) / 2, ly = (b.y0 + b.y1) / 2;
    std::optional<double> found;
    double nearest = 1e9;
    bool ambiguous = false;
    // The thin lines, and each two that run on from one another as one
    // line: a dimension drawn as two arrows from its middle (an arrow
    // filled whole, shaft and head, read as the line from its tail to its
    // tip).
    constexpr std::size_t kNoStroke = std::size_t(-1);
    std::vector<std::pair<Segment, std::size_t>> parts;
    for (std::size_t k = 0; k < pic.strokes.size(); ++k) {
      const Segment& s = pic.strokes[k].first;
      if (!s.filled && s.half < kBarHalfLeastPt) parts.push_back({s, k});
    }
    for (const auto& [polygon, origin] : pic.fills) {
      if (!arrowPairs) break;
      if (const std::optional<Segment> shaft = ArrowShaft(polygon)) parts.push_back({*shaft, kNoStroke});
    }
    // Two joined are one line, no longer two.
    std::vector<std::pair<Segment, std::size_t>> lines;
    std::vector<bool> joined(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        const Segment &s = parts[i].first, &t = parts[j].first;
        if (std::hypot(s.ax - t.ax, s.ay - t.ay) > kJoinPt) continue;
        const Segment both{s.bx, s.by, t.bx, t.by, s.half};
        if (std::fabs(Length(both) - Length(s) - Length(t)) >= kJoinPt) continue;
        lines.push_back({both, parts[i].second});
        joined[i] = joined[j] = true;
      }
    }
    // An arrow alone (a displacement, a load) is no dimension.
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (!joined[i] && parts[i].second != kNoStroke) lines.push_back(parts[i]);
    }
    for (const auto& [s, k] : lines) {
      const double len = Length(s);
      if (s.filled || s.half >= kBarHalfLeastPt || len < kSegmentLeastPt) continue;
      const double ux = (s.bx - s.ax) / len, uy = (s.by - s.ay) / len;
      // Only level and upright lines: a slanting one may be a receding
      // axis of a view in depth, drawn shortened.
      if (std::min(std::fabs(ux), std::fabs(uy)) > kUprightMostSine) continue;
      const double along = (lx - s.ax) * ux + (ly - s.ay) * uy;
      const double across = std::fabs((lx - s.ax) * uy - (ly - s.ay) * ux) -
                            (std::fabs(uy) * (b.x1 - b.x0) + std::fabs(ux) * (b.y1 - b.y0)) / 2;
      if (along < 0 || along > len || across > kDimensionReachPt) continue;
      std::vector<double> stops;
      for (std::size_t j = 0; j < pic.strokes.size(); ++j) {
        const Segment& c = pic.strokes[j].first;
        const double cl = Length(c);
        if (j == k || c.filled || cl == 0 || cl > kStopMostPt) continue;
        // Its ends on the two sides of the line, clear of it.
        const double ea = (c.ax - s.ax) * uy - (c.ay - s.ay) * ux, eb = (c.bx - s.ax) * uy - (c.by - s.ay) * ux;
        if (ea * eb >= 0 || std::min(std::fabs(ea), std::fabs(eb)) < kJoinPt ||
            std::fabs(ea - eb) / cl < kAcrossLeastSine) {
          continue;
        }
        const double w = ea / (ea - eb);
        const double at = (c.ax + w * (c.bx - c.ax) - s.ax) * ux + (c.ay + w * (c.by - c.ay) - s.ay) * uy;
        if (at > -kJoinPt && at < len + kJoinPt) stops.push_back(at);
      }
      for (const auto& [polygon, origin] : pic.fills) {
        for (std::size_t i = 0; i + 1 < polygon.size(); i += 2) {
          if (std::hypot(polygon[i] - s.ax, polygon[i + 1] - s.ay) < kJoinPt) stops.push_back(0);
          if (std::hypot(polygon[i] - s.bx, polygon[i + 1] - s.by) < kJoinPt) stops.push_back(len);
        }
      }
      // A dimension line runs from stop to stop, a little past them at
      // most: a rope or an edge that only crosses some strokes gives no span.
      if (stops.empty() || *std::min_element(stops.begin(), stops.end()) > kDimensionOverrunPt ||
          *std::max_element(stops.begin(), stops.end()) < len - kDimensionOverrunPt) {
        continue;
      }
      double lo = -1, hi = -1;
      for (double at : stops) {
        if (at <= along && (lo < 0 || at > lo)) lo = at;
        if (at >= along && (hi < 0 || at < hi)) hi = at;
      }
      if (lo < 0 || hi < 0 || hi - lo < kSegmentLeastPt) continue;
      const double span = hi - lo;
      if (found && std::fabs(across - nearest) < kDimensionApartPt && std::fabs(span / *found - 1) > kRatioOffMost) {
        ambiguous = true;
      }
      if (!found || across < nearest - kDimensionApartPt) ambiguous = false;
      if (!found || across < nearest) found = span, nearest = across;
    }
    if (!found) return found;
    // A letter nearer a slanting line, beside it, names that line (a receding
    // edge drawn shortened), not a level or upright line further off.
    for (const auto& [s, origin] : pic.strokes) {
      const double len = Length(s);
      if (s.filled || s.half >= kBarHalfLeastPt || len < kSegmentLeastPt) continue;
      const double ux = (s.bx - s.ax) / len, uy = (s.by - s.ay) / len;
      if (std::min(std::fabs(ux), std::fabs(uy)) <= kUprightMostSine) continue;
      const double along = (lx - s.ax) * ux + (ly - s.ay) * uy;
      const double across = std::fabs((lx - s.ax) * uy - (ly - s.ay) * ux) -
                            (std::fabs(uy) * (b.x1 - b.x0) + std::fabs(ux) * (b.y1 - b.y0)) / 2;
      if (along >= 0 && along <= len && across < nearest) return std::nullopt;
    }
    return ambiguous ? std::nullopt : found;
  }

  // The shaft of an arrow filled whole, shaft and head: the line from the
  // middle of its tail (two corners a shaft's width apart) to its tip (one
  // point), or none when the polygon's two far ends are not so.
  static std::optional<Segment> ArrowShaft(const std::vector<double>& polygon) {
    const std::size_t n = polygon.size() / 2;
    if (n < 4) return std::nullopt;
    std::size_t p = 0, q = 0;
    double longest = 0;
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = i + 1; j < n; ++j) {
        const double d = std::hypot(polygon[2 * i] - polygon[2 * j], polygon[2 * i + 1] - polygon[2 * j + 1]);
        if (d > longest) longest = d, p = i, q = j;
      }
    }
    if (longest < kSegmentLeastPt) return std::nullopt;
    const double ux = (polygon[2 * q] - polygon[2 * p]) / longest, uy = (polygon[2 * q + 1] - polygon[2 * p + 1]) / longest;
    // The points at each end (within kJoinPt along), summed for the middle.
    int atP = 0, atQ = 0;
    double px = 0, py = 0, qx = 0, qy = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double x = polygon[2 * i], y = polygon[2 * i + 1];
      const double along = (x - polygon[2 * p]) * ux + (y - polygon[2 * p + 1]) * uy;
      if (along < kJoinPt) ++atP, px += x, py += y;
      if (along > longest - kJoinPt) ++atQ, qx += x, qy += y;
    }
    if (std::min(atP, atQ) != 1 || std::max(atP, atQ) != 2) return std::nullopt;
    const bool tipAtP = atP == 1;
    const double tailX = tipAtP ? qx / 2 : px / 2, tailY = tipAtP ? qy / 2 : py / 2;
    const double tipX = polygon[2 * (tipAtP ? p : q)], tipY = polygon[2 * (tipAtP ? p : q) + 1];
    return Segment{tailX, tailY, tipX, tipY, 0.1};
  }

  // A shape the statement names by its vertices: "ромб ABCD", "OACD ---
  // параллелограмм", "четырехзвенник OABC, имеющий форму ромба": the one
  // name of four capitals in the sentence of the shape's word.
  struct NamedShape {
    std::string kind;      // "ромб", "квадрат", "прямоугольник", "параллелограмм"
    std::string vertices;  // "OABC"
  };

  static std::vector<NamedShape> NamedShapes(const PrintedText& t) {
    static const char* const kKinds[] = {"ромб", "квадрат", "прямоугольник", "параллелограмм"};
    std::vector<NamedShape> out;
    const std::size_t n = t.size();
    // A sentence ends at a full stop that stands between no digits.
    auto stop = [&](std::size_t k) { return t[k] == "." && !(k > 0 && t.Digit(k - 1) && t.Digit(k + 1)); };
    for (std::size_t begin = 0; begin < n;) {
      std::size_t end = begin;
      while (end < n && !stop(end)) ++end;
      std::set<std::string> kinds, names;
      for (std::size_t k = begin; k < end;) {
        if (t.Cyrillic(k) && !(k > begin && t.Close(k - 1, k) && t.Cyrillic(k - 1))) {
          std::string word = t.Word(k);
          // Capital letters of the Cyrillic alphabet open the word's first two bytes' range.
          if (word.rfind("Р", 0) == 0) word = "р" + word.substr(2);
          if (word.rfind("К", 0) == 0) word = "к" + word.substr(2);
          if (word.rfind("П", 0) == 0) word = "п" + word.substr(2);
          for (const char* kind : kKinds) {
            if (word.rfind(kind, 0) == 0) kinds.insert(kind);
          }
          continue;
        }
        std::size_t e = k;
        while (e < end && t.Upper(e) && (e == k || t.Close(e - 1, e))) ++e;
        const bool alone = e - k == 4 && !(k > 0 && t.Close(k - 1, k) && std::isalnum(static_cast<unsigned char>(t[k - 1][0]))) &&
                           !(e < n && t.Glyph(e).box.x0 - t.Glyph(e - 1).box.x1 < kNameGapPt &&
                             (std::isalnum(static_cast<unsigned char>(t[e][0])) || t[e] == "'"));
        if (alone) names.insert(t[k] + t[k + 1] + t[k + 2] + t[k + 3]);
        k = std::max(e, k + 1);
      }
      // "Ромб" the other shape word may reach in ("квадрат" inside
      // "квадратный"): one kind and one name only.
      if (kinds.size() == 1 && names.size() == 1) out.push_back({*kinds.begin(), *names.begin()});
      begin = end + 1;
    }
    return out;
  }

  // How the drawn quadrilateral at the named marks is not the named shape,
  // or "" when it is (or some vertex has no mark).
  static std::string ShapeAgainstDrawing(const NamedShape& shape, const std::map<std::string, Mark>& points) {
    double x[4], y[4];
    for (int i = 0; i < 4; ++i) {
      const auto it = points.find(std::string(1, shape.vertices[std::size_t(i)]));
      if (it == points.end()) return "";
      x[i] = it->second.x, y[i] = it->second.y;
    }
    double side[4], direction[4];
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      side[i] = std::hypot(x[j] - x[i], y[j] - y[i]);
      direction[i] = std::atan2(y[j] - y[i], x[j] - x[i]);
      if (side[i] < kSegmentLeastPt) return "";
    }
    const double pi = std::acos(-1.0);
    // The angle between two directions, 0..180°.
    auto between = [&](double a, double b) {
      double d = std::fabs(a - b);
      while (d > 2 * pi) d -= 2 * pi;
      return std::min(d, 2 * pi - d) * 180 / pi;
    };
    auto off = [](double p, double q) { return std::fabs(p / q - 1) > kRatioOffMost; };
    // Opposite sides run opposite ways; the corner at the second vertex.
    const double skew = std::max(180 - between(direction[0], direction[2]), 180 - between(direction[1], direction[3]));
    const double corner = 180 - between(direction[0], direction[1]);
    const bool parallelogram = skew <= kAngleOffMostDeg && !off(side[0], side[2]) && !off(side[1], side[3]);
    const bool equalSides = !off(side[0], side[1]) && !off(side[2], side[3]) && !off(side[0], side[2]);
    const bool right = std::fabs(corner - 90) <= kAngleOffMostDeg;
    const bool as = shape.kind == "параллелограмм" ? parallelogram
                    : shape.kind == "ромб"         ? parallelogram && equalSides
                    : shape.kind == "прямоугольник" ? parallelogram && right
                                                    : parallelogram && equalSides && right;
    if (as) return "";
    char what[160];
    std::snprintf(what, sizeof what, "%s %s: стороны %.1f, %.1f, %.1f, %.1f, угол %.1f°", shape.kind.c_str(),
                  shape.vertices.c_str(), side[0], side[1], side[2], side[3], corner);
    return what;
  }

  // A plate (a box of rules) with a point's mark near each of its corners
  // but not on them all: it reads as hanging off the rods whose hinges
  // miss it. "" when none.
  static std::string PlateOffHinges(const Picture& pic) {
    for (const auto& [b, origin] : pic.inkBoxes) {
      if (b.x1 - b.x0 < kPlateLeastPt || b.y1 - b.y0 < kPlateLeastPt) continue;
      const double cx[4] = {b.x0, b.x1, b.x1, b.x0}, cy[4] = {b.y0, b.y0, b.y1, b.y1};
      std::set<std::size_t> used;
      double worst = 0, x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
      for (int i = 0; i < 4; ++i) {
        std::size_t best = pic.marks.size();
        double nearest = kPlateReachPt;
        for (std::size_t m = 0; m < pic.marks.size(); ++m) {
          if (const double d = std::hypot(pic.marks[m].x - cx[i], pic.marks[m].y - cy[i]); d < nearest) nearest = d, best = m;
        }
        if (best == pic.marks.size() || !used.insert(best).second) break;
        worst = std::max(worst, nearest);
        x0 = std::min(x0, pic.marks[best].x), x1 = std::max(x1, pic.marks[best].x);
        y0 = std::min(y0, pic.marks[best].y), y1 = std::max(y1, pic.marks[best].y);
      }
      if (used.size() < 4 || worst <= kPlateCornerOffPt) continue;
      char what[128];
      std::snprintf(what, sizeof what, "пластина %.1f × %.1f, шарниры в её углах %.1f × %.1f", b.x1 - b.x0, b.y1 - b.y0,
                    x1 - x0, y1 - y0);
      return what;
    }
    return "";
  }

  // Whether a filled shape (an arrowhead) stands at an end of the arc: a
  // couple's or a rotation's arrow, no angle's mark.
  static bool Arrowed(const Picture& pic, const Arc& arc) {
    for (const double a : {arc.start, arc.start + arc.span}) {
      const double x = arc.cx + arc.r * std::cos(a), y = arc.cy - arc.r * std::sin(a);
      for (const auto& [polygon, origin] : pic.fills) {
        for (std::size_t i = 0; i + 1 < polygon.size(); i += 2) {
          if (std::hypot(polygon[i] - x, polygon[i + 1] - y) < kArrowOnArcPt) return true;
        }
      }
    }
    return false;
  }

  // The span of an angle's arc as the eye reads it. An arc about another
  // point than its own centre, where the lines through its two ends meet,
  // is read about that vertex: as the view of a circle there when it is an
  // ellipse's arc about it. An arc too flat for its curve to show its
  // centre (a small angle marked far out: its points, written to
  // hundredths, fit circles of half or twice its radius) is read by the two
  // lines from the vertex through its ends; none in sight, it is not judged
  // (NaN).
  static double ArcSpanAsSeen(const Picture& pic, const Arc& arc) {
    const std::size_t last = arc.path.size() - 2;
    const double e1x = arc.path[0], e1y = arc.path[1], e2x = arc.path[last], e2y = arc.path[last + 1];
    const double chord = std::hypot(e2x - e1x, e2y - e1y);
    const bool flat = arc.r * (1 - std::cos(arc.span / 2)) < kFlatArcSagittaPt;
    // Whether a stroke runs through both points.
    const auto through = [&pic](double px, double py, double qx, double qy) {
      return std::any_of(pic.strokes.begin(), pic.strokes.end(), [&](const auto& stroke) {
        const Segment& s = stroke.first;
        const double len = std::hypot(s.bx - s.ax, s.by - s.ay);
        if (s.filled || len < kSegmentLeastPt) return false;
        const auto on = [&](double x, double y) {
          const double along = ((x - s.ax) * (s.bx - s.ax) + (y - s.ay) * (s.by - s.ay)) / len;
          const double across = ((x - s.ax) * (s.by - s.ay) - (y - s.ay) * (s.bx - s.ax)) / len;
          return std::fabs(across) <= kOnSidePt && along >= -kOnSidePt && along <= len + kOnSidePt;
        };
        return on(px, py) && on(qx, qy);
      });
    };
    // Whether a stroke through the point runs on, as a line, through the
    // arc's centre: a side of an angle the arc is a circle's arc of.
    const auto sideThroughCentre = [&](double px, double py) {
      return std::any_of(pic.strokes.begin(), pic.strokes.end(), [&](const auto& stroke) {
        const Segment& s = stroke.first;
        const double len = Length(s);
        if (s.filled || len < kSegmentLeastPt || PointSegmentDistance(px, py, s) > kOnSidePt) return false;
        const double across = ((arc.cx - s.ax) * (s.by - s.ay) - (arc.cy - s.ay) * (s.bx - s.ax)) / len;
        return std::fabs(across) <= std::max(kOnSidePt, kVertexOffShare * arc.r);
      });
    };
    if (!flat && sideThroughCentre(e1x, e1y) && sideThroughCentre(e2x, e2y)) return std::fabs(arc.span);
    // Whether a line drawn from (vx, vy) runs through the point.
    const auto sideFrom = [&pic](double vx, double vy, double px, double py) {
      return std::any_of(pic.strokes.begin(), pic.strokes.end(), [&](const auto& stroke) {
        const Segment& s = stroke.first;
        return !s.filled && Length(s) >= kSegmentLeastPt && PointSegmentDistance(px, py, s) <= kOnSidePt &&
               std::min(std::hypot(s.ax - vx, s.ay - vy), std::hypot(s.bx - vx, s.by - vy)) <= kJoinPt;
      });
    };
    double viewed = std::nan("");
    for (const auto& stroke : pic.strokes) {
      for (const auto& [vx, vy] : {std::pair{stroke.first.ax, stroke.first.ay}, std::pair{stroke.first.bx, stroke.first.by}}) {
        const double d1 = std::hypot(e1x - vx, e1y - vy), d2 = std::hypot(e2x - vx, e2y - vy);
        if (std::min(d1, d2) < kSegmentLeastPt / 2 || !through(vx, vy, e1x, e1y) || !through(vx, vy, e2x, e2y)) continue;
        if (flat && d1 >= 2 * chord && std::fabs(d1 - d2) <= std::max(kOnSidePt, 0.02 * d1)) {
          return std::acos(std::clamp(((e1x - vx) * (e2x - vx) + (e1y - vy) * (e2y - vy)) / (d1 * d2), -1.0, 1.0));
        }
        // A flat arc's points hold too little of its curve to tell a
        // circle's arc about another point (a hinge a bar stops short of)
        // from an ellipse's about this one: only lines drawn from this
        // point through both its ends make it the vertex.
        if (std::isnan(viewed) && (!flat || (sideFrom(vx, vy, e1x, e1y) && sideFrom(vx, vy, e2x, e2y))) &&
            std::hypot(vx - arc.cx, vy - arc.cy) > std::max(kSameCentrePt, kVertexOffShare * arc.r)) {
          viewed = ViewedCircleSpan(arc.path, vx, vy);
        }
      }
    }
    if (!std::isnan(viewed) || flat) return viewed;
    return std::fabs(arc.span);
  }
  // The angle an arc drawn about the vertex (vx, vy) marks when its points
  // (x, y pairs) lie on an ellipse about the vertex: the view of a circle
  // in a plane that recedes from the picture's (any such view is one, and
  // it keeps which point of the circle each point of the ellipse is). The
  // angle is the one between its ends on that circle; NaN when the points
  // lie on no such ellipse or do not run one way round it.
  static double ViewedCircleSpan(const std::vector<double>& path, double vx, double vy) {
    const std::size_t n = path.size() / 2;
    if (n < 5) return std::nan("");
    // q0 x² + 2 q1 xy + q2 y² = 1 by least squares: its normal equations.
    double m[3][3] = {}, rhs[3] = {};
    for (std::size_t i = 0; i < n; ++i) {
      const double x = path[2 * i] - vx, y = path[2 * i + 1] - vy;
      const double row[3] = {x * x, 2 * x * y, y * y};
      for (int r = 0; r < 3; ++r) {
        rhs[r] += row[r];
        for (int c = 0; c < 3; ++c) m[r][c] += row[r] * row[c];
      }
    }
    auto det = [](const double (&a)[3][3]) {
      return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
             a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double d = det(m);
    if (std::fabs(d) < 1e-30) return std::nan("");
    double q[3];
    for (int c = 0; c < 3; ++c) {
      double a[3][3];
      for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) a[r][k] = k == c ? rhs[r] : m[r][k];
      }
      q[c] = det(a) / d;
    }
    if (q[0] <= 0 || q[0] * q[2] - q[1] * q[1] <= 0) return std::nan("");
    // The circle's points: Q = L Lᵀ maps the ellipse onto the unit circle
    // by u = Lᵀ p (up to a turn, which keeps the angles between them).
    const double l11 = std::sqrt(q[0]), l21 = q[1] / l11, l22 = std::sqrt(q[2] - l21 * l21);
    const double pi = std::acos(-1.0);
    double total = 0, previous = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double x = path[2 * i] - vx, y = path[2 * i + 1] - vy;
      const double reach = std::hypot(x, y), scaled = std::sqrt(q[0] * x * x + 2 * q[1] * x * y + q[2] * y * y);
      if (std::fabs(reach / scaled - reach) > std::max(0.3, 0.03 * reach)) return std::nan("");
      const double a = std::atan2(l22 * y, l11 * x + l21 * y);
      if (i > 0) {
        const double step = std::remainder(a - previous, 2 * pi);
        if (total != 0 && step * total <= 0) return std::nan("");
        total += step;
      }
      previous = a;
    }
    return std::fabs(total);
  }

  // The arc a letter standing out of its angle names by a leader: a thin
  // line from beside the letter that ends on the arc. Null when none, or
  // (ambiguous set) when leaders reach two arcs.
  static const Arc* ArcByLeader(const Picture& pic, const Box& letter, bool& ambiguous) {
    const Arc* found = nullptr;
    for (const auto& [s, origin] : pic.strokes) {
      if (s.filled || s.half >= kBarHalfLeastPt || Length(s) < kLeaderLeastPt) continue;
      for (const bool reversed : {false, true}) {
        const double nx = reversed ? s.bx : s.ax, ny = reversed ? s.by : s.ay;
        const double fx = reversed ? s.ax : s.bx, fy = reversed ? s.ay : s.by;
        if (PointBoxDistance(nx, ny, letter) > kLetterLeaderReachPt || PointBoxDistance(fx, fy, letter) <= kLetterLeaderReachPt) {
          continue;
        }
        for (const Arc& arc : pic.arcs) {
          bool on = false;
          for (std::size_t i = 0; i + 3 < arc.path.size() && !on; i += 2) {
            const Segment chord{arc.path[i], arc.path[i + 1], arc.path[i + 2], arc.path[i + 3], 0};
            on = PointSegmentDistance(fx, fy, chord) <= kOnSidePt;
          }
          if (!on || Arrowed(pic, arc)) continue;
          if (found && found != &arc) ambiguous = true;
          found = &arc;
        }
      }
    }
    return found;
  }
  // A leader starts at most this far (pt) from its letter.
  static constexpr double kLetterLeaderReachPt = 3;

  // An arc whose middle stands less than this (pt) off its chord is flat;
  // a point this near a line is on it. A vertex more than this share of
  // the radius off an arc's centre is another point.
  static constexpr double kFlatArcSagittaPt = 0.25, kOnSidePt = 0.5, kVertexOffShare = 0.05;

  // The printed data of the picture's variant against the drawing, as
  // "element: what is printed, what is drawn". Only where the printed item
  // and its drawn counterpart are one by their letter: an angle printed
  // once for a letter, and the one open arc about which that letter stands
  // (or, out of its angle, to which its leader runs); a length between two
  // named points, a wheel's radius by the wheel's name, a letter by the one
  // dimension line it numbers; a shape by its four named points.
  std::vector<std::string> DataAgainstDrawing(const Page& page, const Picture& pic, int frame) const {
    std::vector<std::string> out;
    const Frame* variant = VariantFrame(frame);
    if (!variant) return out;
    std::vector<const Obstacle*> glyphs;
    for (const Obstacle& o : page.text) {
      const double x = (o.box.x0 + o.box.x1) / 2, y = (o.box.y0 + o.box.y1) / 2;
      if (!o.rule && !o.token.empty() && x > variant->inner.x0 && x < variant->inner.x1 && y > variant->inner.y0 &&
          y < variant->inner.y1) {
        glyphs.push_back(&o);
      }
    }
    if (std::getenv("VELMORA_FIGURE_DEBUG")) {
      for (const Obstacle* o : glyphs) std::fprintf(stderr, "  token %s base %.2f size %.1f x %.2f-%.2f\n", o->token.c_str(), o->baseline, o->size, o->box.x0, o->box.x1);
    }
    const PrintedText text(glyphs);
    const std::vector<PrintedAngle> angles = PrintedAngles(text);
    const double pi = std::acos(-1.0);
    for (int li : pic.labels) {
      const Put& label = page.puts[std::size_t(li)];
      const std::string letter = LabelReading(label);
      std::optional<double> printed;
      bool one = true;
      for (const PrintedAngle& a : angles) {
        if (a.letter != letter) continue;
        if (printed && std::fabs(*printed - a.degrees) > 0.01) one = false;
        printed = a.degrees;
      }
      if (!printed || !one) continue;
      const Box b = Bounds(label);
      const double lx = (b.x0 + b.x1) / 2, ly = (b.y0 + b.y1) / 2;
      const Arc* found = nullptr;
      bool ambiguous = false;
      for (const Arc& arc : pic.arcs) {
        if (Arrowed(pic, arc)) continue;
        const double d = std::hypot(lx - arc.cx, ly - arc.cy);
        if (d < kLetterArcNearest * arc.r || d > kLetterArcFarthest * arc.r + kLetterArcOffPt) continue;
        double off = std::atan2(arc.cy - ly, lx - arc.cx) - (arc.start + arc.span / 2);
        while (off > pi) off -= 2 * pi;
        while (off < -pi) off += 2 * pi;
        if (std::fabs(off) > std::fabs(arc.span) / 2 + kLetterArcAsideDeg * pi / 180) continue;
        // One arc drawn twice is one.
        if (found && (std::hypot(found->cx - arc.cx, found->cy - arc.cy) > kSameCentrePt ||
                      std::fabs(std::fabs(found->span) - std::fabs(arc.span)) > 0.02)) {
          ambiguous = true;
        }
        found = &arc;
      }
      if (!found && !ambiguous) found = ArcByLeader(pic, b, ambiguous);
      if (!found || ambiguous) continue;
      const double drawn = ArcSpanAsSeen(pic, *found) * 180 / pi;
      if (std::isnan(drawn) || std::fabs(drawn - *printed) <= kAngleOffMostDeg) continue;
      char what[96];
      std::snprintf(what, sizeof what, ": напечатано %.1f°, дуга %.1f°", *printed, drawn);
      out.push_back(LabelName(page, li) + what);
    }
    const std::map<std::string, Mark> points = NamedMarks(page, pic);
    for (const NamedShape& shape : NamedShapes(text)) {
      if (const std::string what = ShapeAgainstDrawing(shape, points); !what.empty()) out.push_back(what);
    }
    if (const std::string what = PlateOffHinges(pic); !what.empty()) out.push_back(what);
    // Lengths, against each other.
    const std::vector<PrintedLength> lengths = PrintedLengths(text);
    if (lengths.empty()) return out;
    const std::vector<Wheel> wheels = Wheels(pic);
    if (std::getenv("VELMORA_FIGURE_DEBUG")) {
      for (const Wheel& w : wheels) std::fprintf(stderr, "  wheel %.2f %.2f r %.2f n %zu\n", w.x, w.y, w.radii[0], w.radii.size());
      for (const PrintedLength& p : lengths) std::fprintf(stderr, "  length %s = %g%s\n", p.Name().c_str(), p.value, p.bare ? "" : " m");
      std::fprintf(stderr, "  outlines %zu\n", pic.outlines.size());
    }
    const bool plan = MarksOnlyM(page, pic);
    // Points with no mark are read at their lines' ends.
    std::map<std::string, Mark> places = NamedEnds(page, pic, points);
    places.insert(points.begin(), points.end());
    if (std::getenv("VELMORA_FIGURE_DEBUG")) {
      for (const auto& [name, m] : places) std::fprintf(stderr, "  place %s %.2f %.2f\n", name.c_str(), m.x - pic.ox, pic.oy - m.y);
    }
    auto segment = [&](const std::string& a, const std::string& b) -> std::optional<double> {
      const auto pa = places.find(a), pb = places.find(b);
      if (pa == places.end() || pb == places.end()) return std::nullopt;
      const double d = std::hypot(pa->second.x - pb->second.x, pa->second.y - pb->second.y);
      if (d < kSegmentLeastPt) return std::nullopt;
      return d;
    };
    // What is drawn for a printed length: a segment between its points, a
    // radius or diameter of the wheel its index names, the span of the one
    // dimension line its letter numbers.
    auto drawn = [&](const PrintedLength& p) -> std::optional<double> {
      if (p.letter.empty()) return segment(p.a, p.b);
      std::optional<double> found;
      bool ambiguous = false;
      for (int li : pic.labels) {
        const Put& label = page.puts[std::size_t(li)];
        const std::string reading = LabelReading(label);
        std::optional<double> d;
        if ((p.letter == "R" || p.letter == "r" || p.letter == "d") && p.index.size() == 1 &&
            (reading == p.index ||
             reading == std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(p.index[0])))))) {
          if (const Wheel* w = WheelOf(wheels, label)) {
            const std::size_t which = p.letter == "r" ? 1 : 0;
            if (which < w->radii.size() && !(p.letter == "d" && w->radii.size() > 1)) {
              d = w->radii[which] * (p.letter == "d" ? 2 : 1);
            }
          }
        } else if (reading == p.Name() || (p.index.empty() && reading == p.letter)) {
          d = DimensionSpan(pic, label, plan);
          if (!d && p.letter == "R" && plan) d = RadiusAbout(wheels, pic, label);
        }
        if (!d) continue;
        if (found && std::fabs(*d / *found - 1) > 0.01) ambiguous = true;
        found = d;
      }
      return ambiguous ? std::nullopt : found;
    };
    // A figure stated not to scale draws a huge ratio schematically, a
    // segment too short to keep its points' rings apart at the printed
    // length as short as keeps them apart, and one whose end at the printed
    // length would come onto another ring longer or shorter; any other
    // ratio must still be drawn as printed.
    const bool schematic = text.NotToScale();
    auto keptApart = [&](const std::string& name, double drawnLength, double printedLength) {
      if (name.size() != 2) return false;
      const auto pa = points.find(name.substr(0, 1)), pb = points.find(name.substr(1, 1));
      if (pa == points.end() || pb == points.end()) return false;
      if (printedLength < drawnLength &&
          drawnLength - pa->second.r - pb->second.r <= kRingsApartLeastPt)
        return true;
      const double share = printedLength / drawnLength;
      for (const auto& [end, from] : {std::pair{pa, pb}, std::pair{pb, pa}}) {
        const Mark& e = end->second;
        const double x = from->second.x + (e.x - from->second.x) * share;
        const double y = from->second.y + (e.y - from->second.y) * share;
        for (const Mark& m : pic.marks) {
          const bool own = std::hypot(m.x - e.x, m.y - e.y) <= kSameCentrePt ||
                           std::hypot(m.x - from->second.x, m.y - from->second.y) <= kSameCentrePt;
          if (!own && std::hypot(x - m.x, y - m.y) - e.r - m.r <= kRingsApartLeastPt) return true;
        }
      }
      return false;
    };
    auto compare = [&](const std::string& one, std::optional<double> d1, const std::string& other,
                       std::optional<double> d2, double printed) {
      if (!d1 || !d2 || one == other || printed <= 0) return;
      if (schematic && (printed > kSchematicRatioLeast || printed < 1 / kSchematicRatioLeast)) return;
      if (schematic && (keptApart(one, *d1, *d2 * printed) || keptApart(other, *d2, *d1 / printed))) return;
      const double ratio = *d1 / *d2;
      if (std::fabs(ratio / printed - 1) <= kRatioOffMost) return;
      char what[160];
      std::snprintf(what, sizeof what, "%s/%s: напечатано %.2f, нарисовано %.2f", one.c_str(), other.c_str(), printed, ratio);
      out.push_back(what);
    };
    std::vector<std::optional<double>> measured;
    for (const PrintedLength& p : lengths) measured.push_back(drawn(p));
    for (std::size_t i = 0; i < lengths.size(); ++i) {
      const PrintedLength& p = lengths[i];
      if (p.times > 0) compare(p.Name(), measured[i], p.c + p.d, segment(p.c, p.d), p.times);
      for (std::size_t j = i + 1; j < lengths.size() && p.times == 0; ++j) {
        const PrintedLength& q = lengths[j];
        if (q.times == 0 && q.bare == p.bare && q.Name() != p.Name()) {
          compare(p.Name(), measured[i], q.Name(), measured[j], p.value / q.value);
        }
      }
    }
    return out;
  }

  // Whether the segment is a side of a closed outline.
  static bool OnOutline(const Picture& pic, const Segment& s) {
    for (const auto& [xy, origin] : pic.outlines) {
      for (std::size_t i = 0; i + 3 < xy.size(); i += 2) {
        const Segment e{xy[i], xy[i + 1], xy[i + 2], xy[i + 3], 0};
        if (std::hypot(e.ax - s.ax, e.ay - s.ay) + std::hypot(e.bx - s.bx, e.by - s.by) < kJoinPt ||
            std::hypot(e.ax - s.bx, e.ay - s.by) + std::hypot(e.bx - s.ax, e.by - s.ay) < kJoinPt) {
          return true;
        }
      }
    }
    return false;
  }

  // Ink of picture pi on a label of another picture of the page: "element и
  // label". With `band`, ink that stays off the letters but nearer their ink
  // than the clearance instead.
  std::vector<std::string> InkOnOtherPictures(const Page& page, std::size_t pi,
                                              bool band = false) const {
    std::vector<std::string> out;
    const Picture& pic = page.pictures[pi];
    const Nearness wanted = band ? Nearness::kBand : Nearness::kOn;
    for (std::size_t qi = 0; qi < page.pictures.size(); ++qi) {
      if (qi == pi) continue;
      for (int li : page.pictures[qi].labels) {
        const Put& label = page.puts[std::size_t(li)];
        const Box reach = Bounds(label).Shrunk(band ? -kLetterClearancePt : 0);
        const std::vector<Box> cores = LetterCores(label);
        const std::vector<PlaceBox> inks = LetterInks(label);
        for (const auto& [seg, origin] : pic.strokes) {
          if (!Overlap(seg.Bounds(), reach)) continue;
          if (StrokeNearLetters(seg, cores, inks) == wanted) {
            out.push_back(Name(page, seg, origin) + " и " + LabelName(page, li));
            break;
          }
        }
        for (const auto& [ink, origin] : pic.letterInk) {
          if (BoxNearLetters(ink, cores, inks) == wanted) {
            out.push_back(NameOf(page, origin, "знак") + " и " + LabelName(page, li));
            break;
          }
        }
      }
    }
    return out;
  }

  // Ends this close (pt) meet; a leader reaches this close to its label
  // and is at least this long; a tick is at most this long.
  static constexpr double kJoinPt = 0.3, kLeaderReachPt = 1.5, kLeaderLeastPt = 3, kTickMostPt = 8;
  // A line reads as a minus before a letter when it ends at most this far
  // left of it (a third of the size: latex sets a minus that close), over
  // the baseline between these shares of the size (the minus stands at a
  // quarter), within this angle of level, at least this long and at most
  // about two minus signs long.
  static constexpr double kMinusGapPerSize = 0.35, kMinusGapPt = 0.3, kMinusLowPerSize = 0.1;
  static constexpr double kMinusHighPerSize = 0.5, kMinusMostDeg = 20, kMinusLeastPt = 1.5;
  static constexpr double kMinusMostPerSize = 1.6;
  // A name further than this from a mark does not name it.
  static constexpr double kMarkReachPt = 12;
  // A point with no mark is read at the end of a line at least
  // kLineEndLeastPt (pt) long, at most kEndReachPt from its name; ends within
  // kCornerPt of each other are one corner, and another end less than
  // kEndApartPt further from the name makes the place unsure.
  static constexpr double kLineEndLeastPt = 8, kEndReachPt = 6, kCornerPt = 3, kEndApartPt = 1.5;
  // Marks and supports less than this (pt) apart read as touching (two
  // dots 0.7pt apart read as one blot); marks with centres this close are
  // one point's.
  static constexpr double kTouchPt = 1.0, kSameCentrePt = 0.5;
  // Hatching: thin strokes of this length (pt), this far apart; their ends
  // within this of the ground line. A line this near a ground's line (pt,
  // centre to centre: two 0.4pt lines leave no visible gap) and beside it
  // for more than kAlongLeastPt runs along it.
  static constexpr double kHatchHalfMostPt = 0.25, kHatchLeastPt = 1.2, kHatchMostPt = 6;
  static constexpr double kHatchStepLeastPt = 0.8, kHatchStepMostPt = 5, kOnGroundPt = 0.5;
  static constexpr double kAlongOffPt = 0.8, kAlongLeastPt = 2;
  // Half the width of the thinnest line that reads as a bar (bars are drawn
  // 1 pt, edges and floors 0.4 to 0.6 pt).
  static constexpr double kBarHalfLeastPt = 0.45;
  // Across a support, bars drawn 0.8 pt count too (a floor's line there
  // is the support's own ground); a thin rod counts within this of the
  // hinge's ring.
  // A moment's curl: an arrowed arc turning more than this (radians, past a
  // half turn: an angle's arc turns less), at most this large (pt).
  static constexpr double kCurlLeastSpan = 3.5, kCurlMostPt = 12;
  static constexpr double kSupportBarHalfLeastPt = 0.35, kThinRodNearRingPt = 2.5;
  // A support's drawing is at most this large (pt); its hinge stands at
  // most this far from its ground.
  static constexpr double kSupportMostPt = 30, kHingeAboveGroundMostPt = 15;
  // A bar crosses a support's line when it meets it at more than about 20
  // degrees; nearer, it runs along it.
  static constexpr double kAcrossLeastSine = 0.34;
  // A bar's end this near (pt, beyond both half widths) a support's ink
  // ends on it.
  static constexpr double kEndOnSupportPt = 1.0;
  // An arc's letter stands between these shares of its radius from its
  // centre (and this much further for its own size), within this angle
  // of the arc's ends; a drawn angle more than kAngleOffMostDeg off the
  // printed one contradicts it. Glyphs whose baselines differ by less than
  // kSameLineShare of the size stand on one line.
  static constexpr double kLetterArcNearest = 0.4, kLetterArcFarthest = 1.6, kLetterArcOffPt = 12;
  static constexpr double kLetterArcAsideDeg = 25, kAngleOffMostDeg = 3, kSameLineShare = 0.15;
  // A plate is a box at least kPlateLeastPt (pt) on a side; a mark at most
  // kPlateReachPt from its corner is its hinge, and more than
  // kPlateCornerOffPt off it misses it.
  static constexpr double kPlateLeastPt = 10, kPlateReachPt = 6, kPlateCornerOffPt = 1;
  // An arrowhead's point this near (pt) an arc's end makes the arc an arrow.
  static constexpr double kArrowOnArcPt = 2;
  // Two capitals closer than this (pt) name one segment; a drawn segment
  // shorter than kSegmentLeastPt is too short to judge; a drawn ratio of
  // lengths more than kRatioOffMost off the printed one contradicts it.
  static constexpr double kNameGapPt = 1.5, kSegmentLeastPt = 4, kRatioOffMost = 0.12;
  // The spaces either side of a relation differ by less than this share of
  // the size unless something unread stands in one (a root sign is 0.8).
  static constexpr double kRelationSpacesApartShare = 0.4;
  // In a figure stated «не в масштабе», ratios of lengths beyond this are
  // drawn schematically.
  static constexpr double kSchematicRatioLeast = 8;
  // Rings this far apart (pt, rim to rim) or nearer stand as near as a
  // schematic drawing keeps them.
  static constexpr double kRingsApartLeastPt = 4.5;
  // A wheel's name stands in it or at most kWheelReachPt (pt) off its rim,
  // at least kWheelApartPt nearer to it than to another rim.
  static constexpr double kWheelReachPt = 8, kWheelApartPt = 3;
  // A circle of a smaller radius (pt) is a point's mark, no wheel.
  static constexpr double kWheelLeastPt = 2.5;
  // A dimension line runs at most kDimensionReachPt (pt) from its letter;
  // lines whose distances differ by less than kDimensionApartPt are as near.
  // Its stops (ticks, extension lines) are at most kStopMostPt long, and it
  // runs at most kDimensionOverrunPt past the outer ones.
  static constexpr double kDimensionReachPt = 6, kDimensionApartPt = 1.5, kStopMostPt = 40,
                          kDimensionOverrunPt = 4;
  // A line within about 2 degrees of level or upright.
  static constexpr double kUprightMostSine = 0.035;
  // A ground or hatching this far (pt) inside a body's outline is drawn on
  // it: past a thick line's half width and a wheel's chord on its ground.
  static constexpr double kEnterPt = 1.0;

  FigureReport& out_;
  const Page* page_ = nullptr;
  std::map<const Frame*, int> variantOfFrame_;
  int variants_ = 0;
};

}  // namespace

FontLookup TfmFontLookup() {
  auto cache = std::make_shared<std::map<std::string, std::optional<Tfm>>>();
  return [cache](const std::string& name, double sizePt, int c, GlyphMetrics& out) {
    auto it = cache->find(name);
    if (it == cache->end()) {
      std::optional<Tfm> tfm;
      const std::string path = Kpsewhich(name + ".tfm");
      if (!path.empty()) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        tfm = ParseTfm(bytes);
      }
      it = cache->emplace(name, tfm).first;
    }
    const std::optional<Tfm>& t = it->second;
    if (!t || c < t->bc || c > t->ec) return false;
    const std::uint32_t info = t->info[std::size_t(c - t->bc)];
    const std::size_t wi = info >> 24, hi = (info >> 20) & 15, di = (info >> 16) & 15;
    if (wi == 0 || wi >= t->widths.size()) return false;
    auto scaled = [sizePt](std::int32_t fix) { return double(fix) / (1 << 20) * sizePt; };
    out.width = scaled(t->widths[wi]);
    out.height = hi < t->heights.size() ? scaled(t->heights[hi]) : 0;
    out.depth = di < t->depths.size() ? scaled(t->depths[di]) : 0;
    return true;
  };
}

bool FigureFindingKnown(int tab, int problem, int level, std::string_view finding) {
  // (rule, tab, problem, level or 0 for every level): the findings of the
  // newest rules in types still to be mended. Each row goes with its mend.
  struct Known {
    std::string_view rule;
    int tab, problem, level;
  };
  // Lines off a letter but within half a point of its ink (the letters'
  // clearance): the types where a sweep over two fresh sets at every level,
  // or the latex check, found them (none in tabs 3 and 4), most of them letters
  // written at fixed offsets from their marks. A line on a letter is never
  // known.
  static const std::vector<Known> kKnown = [] {
    const std::pair<int, std::vector<int>> touching[] = {
        {1, {24}},
        {2, {1,  3,  4,  5,  7,  8,  9,  10, 12, 13, 15, 16, 17,
             21, 22, 23, 25, 26, 29, 37, 38, 39}},
        {5, {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 16, 17,
             18, 19, 20, 22, 24, 27, 29, 30, 31, 32, 33, 35, 36, 37}},
        {6, {7, 8, 10, 13, 14, 16, 17, 18, 21, 23, 24, 25, 27, 28, 33, 35}},
        {7, {1, 2, 4, 7, 8, 9, 12, 13, 15, 16, 24, 27, 30, 31, 33}},
        {9, {16, 17}},
        {11, {2, 9}},
    };
    // Bars drawn 0.8 pt across another point's support, found once such bars
    // counted: "Статика" 13, "Кинематика" 19 and 35.
    std::vector<Known> rows = {{"стержень через опору", 5, 13, 0},
                               {"стержень через опору", 6, 19, 0},
                               {"стержень через опору", 6, 35, 0}};
    for (const auto& [tab, problems] : touching) {
      for (const int problem : problems) rows.push_back({"линия у самой метки", tab, problem, 0});
    }
    return rows;
  }();
  return std::any_of(kKnown.begin(), kKnown.end(), [&](const Known& k) {
    const std::size_t at = k.rule.empty() ? std::string_view::npos : finding.find(k.rule);
    return k.tab == tab && k.problem == problem && (k.level == 0 || k.level == level) &&
           at != std::string_view::npos && at >= 2 && finding.substr(at - 2, 2) == ": " &&
           finding.substr(at + k.rule.size(), 1) == ":";
  });
}

namespace {

// The frames a document sets in rows (variants, tickets, sheets) stand in
// the middle of the sheet, as its titles centred in the text block do: the
// widest row as far from the left edge as from the right. A row that is not
// full may stand to the left of the others, so the rows are taken together.
void CheckFramesCentred(const std::vector<Page>& pages, FigureReport& out) {
  Box rows{1e9, 1e9, -1e9, -1e9};
  Box paper;
  for (const Page& page : pages) {
    for (const Frame& f : page.frames) {
      if (f.file != 0) continue;
      const bool inner = std::any_of(page.frames.begin(), page.frames.end(), [&f](const Frame& g) {
        return &g != &f && g.file == 0 && g.outer.x0 <= f.outer.x0 && g.outer.x1 >= f.outer.x1 &&
               g.outer.y0 <= f.outer.y0 && g.outer.y1 >= f.outer.y1;
      });
      if (inner) continue;
      rows.x0 = std::min(rows.x0, f.outer.x0);
      rows.x1 = std::max(rows.x1, f.outer.x1);
      rows.y0 = std::min(rows.y0, f.outer.y0);
      rows.y1 = std::max(rows.y1, f.outer.y1);
      paper = page.paper;
    }
  }
  if (rows.Empty()) return;
  const double left = rows.x0 - paper.x0, right = paper.x1 - rows.x1;
  if (std::abs(left - right) <= kFramesCentredTolerancePt) return;
  char text[160];
  std::snprintf(text, sizeof text,
                "рамки стоят не посередине листа: слева %.1f мм, справа %.1f мм", left / kPtPerMm,
                right / kPtPerMm);
  out.findings.push_back(text);
}

}  // namespace

FigureReport CheckFigures(std::string_view dvi, const FontLookup& fonts) {
  std::vector<Page> pages;
  std::string error;
  FigureReport out;
  if (!DviReader(dvi, fonts).Read(pages, error)) {
    out.findings.push_back(error);
    return out;
  }
  Checker checker(out);
  for (const Page& p : pages) checker.CheckPage(p);
  CheckFramesCentred(pages, out);
  return out;
}

namespace {

// What a picture's body holds, item by item, as far as spaces care.
enum class Item {
  kPutLike,  // \put, \mt, \pp, \multiput: removes a space before it, skips those after
  kSpecial,  // \special, \spe.., a colour's push or pop: a node a space cannot pass
  kBox,      // \usebox: a box beside the space
  kOther,    // anything else; a space next to it is not judged
  kEnd,      // \end{picture}
};

class BodyScanner {
 public:
  BodyScanner(std::string_view t, std::size_t pos, int line) : t_(t), i_(pos), line_(line) {}

  // Scans to the matching \end{picture}; returns the lines of stray spaces.
  std::vector<int> Scan() {
    std::vector<int> stray;
    Item previous = Item::kPutLike;  // \begin{picture} ends in \ignorespaces
    int pendingLine = 0;             // the line of a space waiting for its judge
    bool skipBlanks = true;
    std::vector<bool> colourGroups;  // open groups: true for a colour's
    while (i_ < t_.size()) {
      const char c = t_[i_];
      if (c == '%') {
        while (i_ < t_.size() && t_[i_] != '\n') ++i_;
        if (i_ < t_.size()) ++i_, ++line_;
        skipBlanks = true;  // the next line's leading blanks
        continue;
      }
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        if (!skipBlanks && pendingLine == 0 && previous != Item::kPutLike) pendingLine = line_;
        if (c == '\n') ++line_;
        skipBlanks = true;
        ++i_;
        continue;
      }
      Item item = Item::kOther;
      skipBlanks = false;
      if (c == '\\') {
        std::size_t j = i_ + 1;
        while (j < t_.size() && std::isalpha(static_cast<unsigned char>(t_[j]))) ++j;
        if (j == i_ + 1) {  // a control symbol: blanks after it stay
          i_ = std::min(t_.size(), i_ + 2);
          item = Item::kOther;
        } else {
          const std::string name(t_.substr(i_ + 1, j - i_ - 1));
          i_ = j;
          item = Command(name, colourGroups);
          // Blanks right after a command's name never make a space; after its
          // arguments they do.
          skipBlanks = i_ == j;
        }
      } else if (c == '{') {
        colourGroups.push_back(false);
        ++i_;
        continue;  // a plain group leaves no node
      } else if (c == '}') {
        ++i_;
        const bool colour = !colourGroups.empty() && colourGroups.back();
        if (!colourGroups.empty()) colourGroups.pop_back();
        if (!colour) {
          previous = Item::kOther;
          continue;
        }
        item = Item::kSpecial;  // the colour's pop
      } else {
        ++i_;
      }
      if (pendingLine != 0 && (item == Item::kSpecial || item == Item::kBox)) {
        stray.push_back(pendingLine);
      }
      pendingLine = 0;
      if (item == Item::kEnd) break;
      previous = item;
    }
    return stray;
  }

  std::size_t Position() const { return i_; }
  int Line() const { return line_; }

 private:
  Item Command(const std::string& name, std::vector<bool>& colourGroups) {
    if (name == "put") return Skip("(", 1), Group(), Item::kPutLike;
    if (name == "multiput") return Skip("(", 2), Group(), Group(), Item::kPutLike;
    if (name == "mt" || name == "pp") return Group(), Group(), Item::kPutLike;
    if (name == "special") return Group(), Item::kSpecial;
    if (name == "spe" || name == "speh" || name == "spehh") return Item::kSpecial;
    if (name == "usebox") return Group(), Item::kBox;
    if (name == "end" && Peek("{picture}")) return i_ += 9, Item::kEnd;
    if (name == "begin" && Peek("{picture}")) {
      // A picture inside this one is judged on its own.
      i_ += 9;
      BodyScanner inner(t_, i_, line_);
      inner.Scan();
      i_ = inner.Position();
      line_ = inner.Line();
      return Item::kOther;
    }
    // colordvi's colours (\Blue{...}) and \color{..}: a push, a pop at "}".
    if (std::isupper(static_cast<unsigned char>(name[0])) && Peek("{")) {
      ++i_;
      colourGroups.push_back(true);
      return Item::kSpecial;
    }
    if (name == "color") return Group(), Item::kSpecial;
    return Item::kOther;
  }

  bool Peek(std::string_view s) const { return t_.substr(i_, s.size()) == s; }

  // Skips blanks, then `count` parenthesised groups "(...)".
  void Skip(std::string_view open, int count) {
    for (int k = 0; k < count; ++k) {
      while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n')) line_ += t_[i_++] == '\n';
      if (!Peek(open)) return;
      while (i_ < t_.size() && t_[i_] != ')') line_ += t_[i_++] == '\n';
      if (i_ < t_.size()) ++i_;
    }
  }

  // Skips blanks, then one braced group (or one token).
  void Group() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n')) line_ += t_[i_++] == '\n';
    if (i_ >= t_.size()) return;
    if (t_[i_] != '{') {
      ++i_;
      return;
    }
    int depth = 0;
    do {
      if (t_[i_] == '\\' && i_ + 1 < t_.size()) {
        i_ += 2;
        continue;
      }
      if (t_[i_] == '{') ++depth;
      if (t_[i_] == '}') --depth;
      line_ += t_[i_] == '\n';
      ++i_;
    } while (i_ < t_.size() && depth > 0);
  }

  std::string_view t_;
  std::size_t i_;
  int line_;
};

}  // namespace

std::vector<std::string> FindStraySpaces(std::string_view tex) {
  // A picture nested in another is scanned twice: once alone, once inside.
  std::set<int> lines;
  constexpr std::string_view kBegin = "\\begin{picture}";
  int line = 1;
  std::size_t counted = 0;
  for (std::size_t at = tex.find(kBegin); at != std::string_view::npos; at = tex.find(kBegin, at + 1)) {
    line += int(std::count(tex.begin() + std::ptrdiff_t(counted), tex.begin() + std::ptrdiff_t(at), '\n'));
    counted = at;
    // The body starts after "(w,h)" and the optional "(x,y)".
    std::size_t pos = at + kBegin.size();
    for (int k = 0; k < 2 && pos < tex.size() && tex[pos] == '('; ++k) {
      pos = tex.find(')', pos);
      pos = pos == std::string_view::npos ? tex.size() : pos + 1;
    }
    BodyScanner scanner(tex, pos, line);
    for (int l : scanner.Scan()) lines.insert(l);
  }
  std::vector<std::string> found;
  for (int l : lines) {
    found.push_back("строка " + std::to_string(l) +
                    ": пробел в рисунке перед \\special или сменой цвета сдвигает всё, что нарисовано после");
  }
  return found;
}

