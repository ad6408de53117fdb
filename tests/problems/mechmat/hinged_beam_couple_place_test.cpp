// The couple of the multi-span hinged beam (problem 9 of the "Механика
// материалов" tab): the key's moment diagram jumps where the couple acts,
// so the written figure must print that place. Read as written: the couple
// stands on a tick of the dimension chain (so its place is read off the
// printed lengths), and the key's diagram has its one jump right there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "tests/problems/mechmat/beam_page.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class HingedBeamCouplePlaceTest : public StateTest {};

// One straight piece of the key's moment diagram: its ends and end ordinates.
struct Piece {
  double x0, x1, left, right;
};

// The pieces of the first picture of an answer card, left to right.
std::vector<Piece> MomentPieces(const std::string& ans) {
  const std::size_t first = ans.find("\\begin{picture}");
  const std::string pic = ans.substr(first, ans.find("\\begin{picture}", first + 1) - first);
  static const std::regex piece(R"(\\Red\{\\mt\{[-0-9.]+\}\{[-0-9.]+\}((?:\\pp\{[-0-9.]+\}\{[-0-9.]+\})+)\})");
  static const std::regex point(R"(\\pp\{([-0-9.]+)\}\{([-0-9.]+)\})");
  std::vector<Piece> pieces;
  for (auto it = std::sregex_iterator(pic.begin(), pic.end(), piece); it != std::sregex_iterator();
       ++it) {
    const std::string path = (*it)[1];
    std::vector<std::pair<double, double>> pts;
    for (auto p = std::sregex_iterator(path.begin(), path.end(), point);
         p != std::sregex_iterator(); ++p)
      pts.emplace_back(std::stod((*p)[1]), std::stod((*p)[2]));
    double x1 = pts.front().first;
    for (const auto& p : pts) x1 = std::max(x1, p.first);
    // The right ordinate is the first point at the right end; a closing
    // stroke back to the axis may follow it.
    const auto right = std::find_if(pts.begin(), pts.end(),
                                    [&](const auto& p) { return std::abs(p.first - x1) < 1e-9; });
    pieces.push_back({pts.front().first, x1, pts.front().second, right->second});
  }
  std::sort(pieces.begin(), pieces.end(),
            [](const Piece& a, const Piece& b) { return a.x0 < b.x0; });
  return pieces;
}

void ExpectCouplePrintedWhereTheKeyJumps(const MechWritten& w) {
  PageBeam b;
  ASSERT_EQ(ReadBeamPage(w.main, b), "") << w.main;
  ASSERT_NE(b.couple, 0.0);
  double boxX = std::nan("");
  for (const statics_test::Drawn& d : statics_test::ReadPicture(w.main)) {
    if (d.kind == statics_test::Drawn::kBox && d.name.find("moment") != std::string::npos) boxX = d.x;
  }
  bool onTick = false;
  for (const statics_test::Stroke& s : statics_test::ReadStrokes(w.main)) {
    onTick = onTick || (s.from.x == s.to.x && std::abs(std::abs(s.to.y - s.from.y) - 2) < 1e-9 &&
                        std::abs(s.from.x - boxX) < 0.06);
  }
  EXPECT_TRUE(onTick) << "the couple at " << boxX << " has no tick of its own\n" << w.main;

  const std::vector<Piece> pieces = MomentPieces(w.ans);
  ASSERT_GE(pieces.size(), 2u) << w.ans;
  int jumps = 0;
  for (std::size_t k = 1; k < pieces.size(); ++k) {
    const Piece &l = pieces[k - 1], &r = pieces[k];
    if (std::abs(l.right - r.left) < 0.05) continue;
    ++jumps;
    EXPECT_NEAR(r.x0, boxX, 0.06) << "the key's diagram jumps off the couple\n" << w.ans;
  }
  EXPECT_EQ(jumps, 1) << w.ans;
}

// Every scheme with each length of the couple's span (odd ones put it at a
// half metre) and both senses of the couple, and the two variants an eye
// sample found without the couple's place.
TEST_F(HingedBeamCouplePlaceTest, TheChainPrintsTheCouplesPlaceWhereTheKeyJumps) {
  std::vector<std::pair<int, MechParams>> cases = {{2, {2, 1, 2, 4, 2, 1, 1}},
                                                   {10, {3, 1, 5, 1, 1, 2, 5}}};
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p5 = 1; p5 <= 5; ++p5)
      for (int p3 : {1, 4}) cases.push_back({5, {p1, 2 + p5 % 3, p3, 1 + p1, p5, 3, 2}});
  for (const auto& [level, p] : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << level << " P " << p.p1 << p.p2 << p.p3 << p.p4
                                      << p.p5 << p.p6 << p.p7);
    MechHead(9, level);
    ExpectCouplePrintedWhereTheKeyJumps(MechVariant(9, p));
  }
}

}  // namespace
