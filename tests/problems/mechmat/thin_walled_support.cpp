/*
 * Runs single heads and variants through the dispatcher and reads geometry back out of the TeX
 * they write. Head and Variant set globals, mark the channels, dispatch, and return only the text
 * past the marks. The text readers find boxes and vertices by plain string search, and ReadCells
 * rebuilds wall thicknesses from such vertices on a millimetre grid. CheckFreshPages works on
 * whole generated sets, pairing each variant's box with its answer row for the caller's check.
 */
#include "tests/problems/mechmat/thin_walled_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "shell/dispatch.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

Written ThinWalledTest::Head(int index, int level) {
  Level = static_cast<byte>(level);
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  MechMatDispatchHead(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

Written ThinWalledTest::Variant(int index, const Params& p, int number, int level) {
  Level = static_cast<byte>(level);
  SetVariantParams(p);
  // The dispatcher takes only the index, so the parameters and the number must be in the globals
  // before it runs.
  FirstVariantNo = number;
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  MechMatDispatchVariant(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

PictureBox FirstPictureBox(const std::string& text) {
  const std::string head = "\\begin{picture}(";
  const std::size_t at = text.find(head);
  if (at == std::string::npos) return {};
  const char* s = text.c_str() + at + head.size();
  char* end = nullptr;
  const double w = std::strtod(s, &end);
  // The offsets skip separators: one character for a comma, two for ")(". "(160,120)(-10,-15)"
  // gives corners (-10,-15) and (150,105).
  const double h = std::strtod(end + 1, &end);
  const double x0 = std::strtod(end + 2, &end);
  const double y0 = std::strtod(end + 1, &end);
  return {{x0, y0}, {x0 + w, y0 + h}};
}

std::vector<Vertex> PathVertices(const std::string& text) {
  std::vector<Vertex> vertices;
  for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1)) {
    if (text.compare(at, 4, "\\mt{") != 0 && text.compare(at, 4, "\\pp{") != 0) continue;
    char* end = nullptr;
    const double x = std::strtod(text.c_str() + at + 4, &end);
    const double y = std::strtod(end + 2, &end);
    vertices.push_back({x, y});
  }
  return vertices;
}

std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t a = text.find(from);
  if (a == std::string::npos) return "";
  const std::size_t b = text.find(to, a + from.size());
  // Without a closing mark, the npos count takes everything to the end of the text.
  return text.substr(a + from.size(), b == std::string::npos ? b : b - a - from.size());
}

bool StrokesWithinVariantBox(const std::string& text, int boxWidth) {
  const PictureBox box = FirstPictureBox(text);
  for (const Vertex& v : PathVertices(text)) {
    // For boxWidth 170 the limit is 1.2·170 - 12 = 192 units from the left edge.
    if (v.x - box.low.x > 1.2 * boxWidth - 12 + 1e-9 || v.x < box.low.x) return false;
  }
  return true;
}

CellReading ReadCells(const std::vector<Vertex>& outline, double scale) {
  double x0 = outline[0].x, y0 = outline[0].y;
  for (const Vertex& v : outline) x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
  std::vector<std::pair<int, int>> mm;
  int w = 0, h = 0;
  for (const Vertex& v : outline) {
    mm.emplace_back(static_cast<int>(std::lround((v.x - x0) / scale)),
                    static_cast<int>(std::lround((v.y - y0) / scale)));
    w = std::max(w, mm.back().first), h = std::max(h, mm.back().second);
  }
  std::vector<std::vector<bool>> filled(w, std::vector<bool>(h));
  for (int i = 0; i < w; ++i) {
    for (int j = 0; j < h; ++j) {
      bool in = false;  // crossings of the upright steps right of the cell's centre
      for (std::size_t k = 1; k < mm.size(); ++k) {
        const auto [xa, ya] = mm[k - 1];
        const auto [xb, yb] = mm[k];
        // Even-odd rule. The half-open test makes an edge from y = 0 to 2 count for rows 0 and 1
        // but not 2, so shared corners are not counted twice. The outline must repeat its first
        // vertex to close.
        if (xa == xb && (ya > j) != (yb > j) && i < xa) in = !in;
      }
      filled[i][j] = in;
    }
  }
  const auto inside = [&](int i, int j) { return i >= 0 && j >= 0 && i < w && j < h && filled[i][j]; };
  const auto square = [&](int i, int j, int n) {  // n by n cells from (i, j)
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b)
        if (!inside(i + a, j + b)) return false;
    return true;
  };
  CellReading r;
  for (int i = 0; i < w; ++i) {
    for (int j = 0; j < h; ++j) {
      if (!inside(i, j)) continue;
      int t = 1;
      // Sizes rise, so the largest square that fits wins; trying 3 exposes a wall thicker than
      // expected.
      for (int n = 2; n <= 3; ++n)  // walls are 1 or 2 mm
        for (int a = 0; a < n; ++a)
          for (int b = 0; b < n; ++b)
            if (square(i - a, j - b, n)) t = n;
      // A 2 mm wall 10 mm long has 20 cells of 4/3, which equals 10·2^3/3.
      r.jd += t * t / 3.0;
      r.thickest = std::max(r.thickest, t);
    }
  }
  return r;
}

void CheckFreshPages(int problem, std::initializer_list<int> levels, unsigned seed,
                     const std::string& unitMark,
                     const std::function<void(const std::string& box,
                                              const std::vector<std::string>& row)>& check) {
  TempDir dir;
  for (int level : levels) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    FreshSet set = ReadFreshSet(2, problem, level, seed + static_cast<unsigned>(level), dir.path());
    if (!set.rows.empty() && set.rows[0][0].find(unitMark) != std::string::npos) {
      set.rows.erase(set.rows.begin());
    }
    // Rows and boxes are paired by index below, so a count mismatch ends the whole check, later
    // levels included.
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      check(set.boxes[v], set.rows[v]);
    }
  }
}
