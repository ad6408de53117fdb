// Problem 7 of the "Кинематика" tab, the four-link mechanism: lengths over
// every parameter set, closure and finite differences of every solved
// mechanism, the answer rows against finite differences, and the figure.
#include "problems/kinematics/four_link_mechanism.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "shell/state.h"
#include "shell/textbooks.h"
#include "tests/problems/kinematics/four_link_test_support.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

constexpr int A = kFourLinkA, B2 = kFourLinkB, C = kFourLinkC, O = kFourLinkO, D = kFourLinkD,
              B7 = kFourLinkEnd;

class FourLinkTest : public StateTest {};

// Every (P1..P4) once.
template <typename F>
void ForEachShape(F f) {
  for (int p1 = 1; p1 <= 4; ++p1) {
    for (int p2 = 1; p2 <= 4; ++p2) {
      for (int p3 = 1; p3 <= 4; ++p3) {
        for (int p4 = 1; p4 <= 8; ++p4) f(p1, p2, p3, p4);
      }
    }
  }
}

TEST_F(FourLinkTest, LengthsStayWithinAByte) {
  int most[4] = {}, least[4] = {999, 999, 999, 999};
  ForEachShape([&](int p1, int p2, int p3, int p4) {
    const FourLinkSetup s = MakeFourLinkSetup(1, p1, p2, p3, p4, 1, 1, 1);
    const int l[4] = {s.oa, s.ab, s.bc, s.db};
    for (int k = 0; k < 4; ++k) {
      most[k] = std::max(most[k], l[k]);
      least[k] = std::min(least[k], l[k]);
    }
    if (p1 == 3) {
      EXPECT_EQ(s.ab, s.oa) << p2 << p3 << p4;
    }
  });
  EXPECT_EQ(most[0], 33);
  EXPECT_EQ(most[1], 120);
  EXPECT_EQ(most[2], 69);
  EXPECT_EQ(most[3], 153);
  for (int k = 0; k < 4; ++k) EXPECT_GE(least[k], 1);

  // Worked by hand: rules 1; 12 then 14; 13, 16 then 22; none.
  struct Case {
    int p1, p2, p3, p4;
    int oa, ab, bc, db;
  };
  const Case cases[] = {
      {1, 4, 1, 1, 26, 45, 32, 12},   // AB = Round(1.5·26/cos 30°) = Round(45.03)
      {2, 3, 2, 5, 30, 40, 29, 120},  // AB = Round(2·14/cos 45°) = 40, DB = 3·AB
      {4, 1, 3, 2, 27, 40, 55, 41},   // BC = 55, DB = (2·40 + 3) div 2
      {1, 1, 1, 1, 26, 25, 23, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p1 << c.p2 << c.p3 << c.p4);
    const FourLinkSetup s = MakeFourLinkSetup(1, c.p1, c.p2, c.p3, c.p4, 1, 1, 1);
    EXPECT_EQ(s.oa, c.oa);
    EXPECT_EQ(s.ab, c.ab);
    EXPECT_EQ(s.bc, c.bc);
    EXPECT_EQ(s.db, c.db);
  }
}

// Closure of every solved mechanism, and its motion against finite
// differences of the mechanism rebuilt from its lengths.
TEST_F(FourLinkTest, EveryMechanismClosesAndMatchesFiniteDifferences) {
  ForEachShape([&](int p1, int p2, int p3, int p4) {
    for (int scheme = 1; scheme <= 5; ++scheme) {
      SCOPED_TRACE(::testing::Message()
                   << "P1..P5 " << p1 << p2 << p3 << p4 << scheme);
      const FourLinkSetup s = MakeFourLinkSetup(1, p1, p2, p3, p4, scheme, 9, 1);
      BuildFourLinkPoints(s);
      SolveFourLinkMotion(s);
      const int b = scheme >= 4 ? B7 : B2;
      ExpectAtRest(O);
      ExpectAtRest(D);
      ExpectAlongGuide(C, FourLinkGuide(s));
      std::vector<std::pair<int, int>> links = {{O, A}, {A, B2}, {D, B2}, {b, C}};
      if (scheme >= 4) links.insert(links.end(), {{A, B7}, {B2, B7}});
      for (auto [i, j] : links) {
        ExpectRigidPair(i, j);
        ExpectLinkMotion(i, j);
      }
      const FiniteDifferenceMotion fd(FourLinkPositions(s), FourLinkRate(s));
      ExpectMotionMatches(fd, {A, B2, C, b});
      double w = 0;
      for (auto [i, j] : links) w = std::max(w, std::abs(fd.Omega(i, j)));
      for (auto [i, j] : links) {
        EXPECT_NEAR(LinkOmega[i][j], fd.Omega(i, j), 1e-5 * w) << i << "-" << j;
        EXPECT_NEAR(LinkEpsilon[i][j], fd.Epsilon(i, j), 1e-4 * w * w) << i << "-" << j;
      }
    }
  });
}

// The printed rows, for every parameter set, equal the finite differences
// (m/s, m/s², rad/s, rad/s²) to the printed decimals.
TEST_F(FourLinkTest, AnswerRowsEqualFiniteDifferences) {
  KinHead(7);
  int variant = 0;
  ForEachShape([&](int p1, int p2, int p3, int p4) {
    for (int scheme = 1; scheme <= 5; ++scheme) {
      const int p6 = 1 + variant++ % 33;
      SCOPED_TRACE(::testing::Message() << "P1..P6 " << p1 << p2 << p3 << p4 << scheme << " "
                                        << p6);
      const KinWritten w = KinVariant(7, {p1, p2, p3, p4, scheme, p6, 1}, 12);
      const FourLinkSetup s = MakeFourLinkSetup(1, p1, p2, p3, p4, scheme, p6, 1);
      BuildFourLinkPoints(s);
      const FiniteDifferenceMotion fd(FourLinkPositions(s), FourLinkRate(s));
      const int b = scheme >= 4 ? B7 : B2;
      std::vector<double> first = {12, 0.01 * Norm(fd.velocity[A]), 0.01 * Norm(fd.velocity[b]),
                                   0.01 * Norm(fd.velocity[C])};
      if (scheme >= 4) first.push_back(0.01 * Norm(fd.velocity[B2]));
      for (int i : {A, b, C}) first.push_back(0.01 * Norm(fd.acceleration[i]));
      if (scheme >= 4) first.push_back(0.01 * Norm(fd.acceleration[B2]));
      const std::vector<double> second = {12,
                                          fd.Omega(O, A),
                                          fd.Omega(D, B2),
                                          fd.Omega(A, B2),
                                          fd.Omega(b, C),
                                          fd.Epsilon(A, B2),
                                          fd.Epsilon(b, C)};
      for (auto [row, expected] : {std::pair{w.ans, first}, {w.ans2, second}}) {
        const std::vector<double> got = RowNumbers(row);
        ASSERT_EQ(got.size(), expected.size()) << row;
        for (std::size_t k = 0; k < got.size(); ++k) {
          EXPECT_NEAR(got[k], expected[k], 5.1e-4 + 1e-5 * std::abs(expected[k])) << row;
        }
      }
      // The slider's given speed is starred, and only it.
      EXPECT_EQ(w.ans.find("*&") != std::string::npos, scheme == 3);
    }
  });
}

// Whatever an earlier mechanism left in the shared arrays, a variant writes
// the same answers.
TEST_F(FourLinkTest, AnswersDoNotDependOnEarlierMechanisms) {
  struct Case {
    int tab, index;
    KinParams params;
  };
  const Case cases[] = {{6, 7, {1, 2, 3, 4, 1, 5, 1}}, {6, 7, {3, 1, 2, 5, 3, 5, 1}},
                        {6, 7, {4, 4, 1, 6, 5, 5, 1}}, {7, 15, {2, 2, 4, 7, 2, 5, 9}},
                        {7, 12, {1, 3, 2, 8, 1, 5, 9}}, {9, 17, {1, 3, 2, 8, 1, 5, 9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tab " << c.tab << " problem " << c.index);
    TabHead(c.tab, c.index, 2);
    const KinWritten clean = TabVariant(c.tab, c.index, c.params);
    for (int i = 0; i <= 11; ++i) {
      PointVx[i] = PointVy[i] = PointAx[i] = PointAy[i] = PointSpeed[i] = PointAccel[i] = 7;
      for (int j = 1; j <= 11; ++j) {
        if (i > 0) LinkOmega[i][j] = LinkEpsilon[i][j] = 7;
      }
    }
    const KinWritten again = TabVariant(c.tab, c.index, c.params);
    EXPECT_EQ(again.ans, clean.ans);
    EXPECT_EQ(again.ans2, clean.ans2);
  }
}

// Every arrow of every figure (the forces of kind 9 at level 1, the slider's
// drive of scheme 3) ends inside its picture, with room for its label, so
// none runs into the task header or the frame. (The points themselves may
// pass the picture's right edge by a few units: the picture is declared
// w + 5 wide from -11, and the gap before the data takes that.)
TEST_F(FourLinkTest, ArrowsEndInsideThePicture) {
  for (int tab : {6, 7}) {
    const int index = tab == 6 ? 7 : 15;
    TabHead(tab, index, 1);
    int arrows = 0;
    ForEachShape([&](int p1, int p2, int p3, int p4) {
      for (int scheme = 1; scheme <= (tab == 6 ? 5 : 2); ++scheme) {
        const std::string main = TabVariant(tab, index, {p1, p2, p3, p4, scheme, 5, 5}).main;
        double w = 0, h = 0, x0 = 0, y0 = 0;
        ASSERT_EQ(std::sscanf(main.c_str() + main.find("\\begin{picture}"),
                              "\\begin{picture}(%lf,%lf)(%lf,%lf)", &w, &h, &x0, &y0),
                  4);
        for (std::size_t at = main.find("\\vector("); at != std::string::npos;
             at = main.find("\\vector(", at + 1)) {
          double x = 0, y = 0, dx = 0, dy = 0, len = 0;
          const std::size_t put = main.rfind("\\put(", at);
          ASSERT_EQ(std::sscanf(main.c_str() + put, "\\put(%lf,%lf)", &x, &y), 2);
          ASSERT_EQ(std::sscanf(main.c_str() + at, "\\vector(%lf,%lf){%lf}", &dx, &dy, &len), 3);
          const double ex = x + dx * len, ey = y + dy * len;
          SCOPED_TRACE(::testing::Message() << "tab " << tab << " P1..P5 " << p1 << p2 << p3
                                            << p4 << scheme << " arrow to " << ex << "," << ey);
          if (dx < 0) {
            EXPECT_GE(ex, x0 + 1);
          } else if (dx > 0) {
            EXPECT_LE(ex + 8, x0 + w);  // the label follows the tip
          }
          // Upward: the tip and its label; downward: the tail above the point.
          EXPECT_LE(dy > 0 ? ey + 8 : y + 1, y0 + h);
          ++arrows;
        }
      }
    });
    EXPECT_EQ(arrows, tab == 6 ? 512 : 2 * 1024);
  }
}

// The drawn bodies of the picture's supports (ring and legs) and of the
// slider's block, read from the written picture, keep a point apart: a
// block over a hinge's ring, or a foot against the block, read as one.
TEST_F(FourLinkTest, SliderKeepsOffTheSupports) {
  struct Body {
    double x0, y0, x1, y1;
  };
  const Body blocks[] = {{-7, -3.5, 7, 3.5}, {-3.5, -7, 3.5, 7}};  // slblockh, slblockv
  // The other tabs' kinds with a slider draw the points of scheme 1; schemes
  // 2 and 5 those of 1 and 4.
  KinHead(7);
  ForEachShape([&](int p1, int p2, int p3, int p4) {
    for (int scheme : {1, 3, 4}) {
      const std::string main = KinVariant(7, {p1, p2, p3, p4, scheme, 5, 5}).main;
      SCOPED_TRACE(::testing::Message() << "P1..P5 " << p1 << p2 << p3 << p4 << scheme);
      std::vector<Body> supports;
      Body block{1e9, 1e9, -1e9, -1e9};
      for (const auto& [name, x, y] : PutBoxes(main)) {
        if (const auto h = SupportBodies().find(name); h != SupportBodies().end()) {
          const InkBox& at = h->second;
          supports.push_back({x + at.x0, y + at.y0, x + at.x1, y + at.y1});
        }
        if (name.rfind("slblock", 0) == 0) {
          const Body& b = blocks[name[7] == 'v'];
          block = {x + b.x0, y + b.y0, x + b.x1, y + b.y1};
        }
      }
      // A block drawn on its own: the sides at 0.6pt.
      const std::size_t drawn = main.find("\\special{em:linewidth0.6pt}");
      if (drawn != std::string::npos) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (std::size_t at = main.find("\\mt{", drawn); at < main.find("\\spe%", drawn);
             at = main.find("\\mt{", at + 1)) {
          ASSERT_EQ(
              std::sscanf(main.c_str() + at, "\\mt{%lf}{%lf}\\pp{%lf}{%lf}", &x0, &y0, &x1, &y1),
              4);
          block = {std::min({block.x0, x0, x1}), std::min({block.y0, y0, y1}),
                   std::max({block.x1, x0, x1}), std::max({block.y1, y0, y1})};
        }
      }
      ASSERT_LT(block.x0, block.x1);
      ASSERT_EQ(supports.size(), 2u);
      for (const Body& s : supports) {
        const double gap =
            std::max({s.x0 - block.x1, block.x0 - s.x1, s.y0 - block.y1, block.y0 - s.y1});
        EXPECT_GE(gap, 1.0) << "support (" << s.x0 << "," << s.y0 << ")-(" << s.x1 << "," << s.y1
                            << ")";
      }
    }
  });
}

// Whether the picture draws the link: a bar between its hinges or a straight
// body through both.
bool LinkDrawn(const DrawnLinkage& l, const std::string& link) {
  int i = 0, j = 0;
  if (!l.Ends(link, i, j)) return false;
  if (HasBar(l.bars, i, j)) return true;
  for (const std::vector<int>& body : l.straight) {
    if (std::count(body.begin(), body.end(), i) && std::count(body.begin(), body.end(), j)) {
      return true;
    }
  }
  return false;
}

// One variant's key against the linkage its picture draws: hinges, the
// slider on its drawn guide, letters and bars (the coupler drawn whole
// through G) off the picture, the printed lengths at one scale; the given ω
// (counter-clockwise positive) or the slider's speed along its drawn arrow,
// constant as the statement says. Speeds and accelerations of the hinges in
// m/s and m/s², the links' signed ω and ε; a dash where the picture has no
// such hinge or link.
void ExpectKeyAsDrawn(const std::string& box, const std::vector<std::string>& first,
                      const std::vector<std::string>& second) {
  DrawnLinkage l;
  ASSERT_EQ(ReadDrawnLinkage(box, l), "") << box;
  std::string data = box.substr(box.find("\\parbox[b]"));
  std::erase(data, '$'), std::erase(data, ' '), std::erase(data, '\n');
  const double scale = DrawnScale(l, data, 0.01);
  ASSERT_GT(scale, 0) << box;
  ASSERT_TRUE(HoldPrintedLengths(l, data, scale)) << box;
  std::map<std::string, std::pair<double, double>> given;
  std::smatch m;
  if (std::regex_search(data, m, std::regex(R"(\\omega_\{([A-Z]{2})\}=([0-9.]+))"))) {
    given[m[1]] = {std::stod(m[2]), 0};
  } else {
    ASSERT_TRUE(std::regex_search(data, m, std::regex(R"(v_c=([0-9.]+))"))) << data;
    std::smatch arrow;
    ASSERT_TRUE(std::regex_search(
        box, arrow,
        std::regex(
            R"(\\put\(([-0-9.]+),([-0-9.]+)\)\{\\thicklines\\vector\((-?[0-9]+),(-?[0-9]+)\))")))
        << box;
    const int c = l.mark.at('C');
    EXPECT_LT(Norm(l.marks[c] - Vec2{std::stod(arrow[1]), std::stod(arrow[2])}), 0.1)
        << "the speed's arrow not at C";
    const double sense = Dot(l.guide[c], {std::stod(arrow[3]), std::stod(arrow[4])});
    ASSERT_NE(sense, 0) << "the arrow not along C's guide";
    given["C"] = {(sense > 0 ? 1 : -1) * std::stod(m[1]) * scale, 0};
  }
  const DrawnMotion motion = DrawnLinkageMotion(l, given);
  ASSERT_FALSE(motion.v.empty()) << "the given motion does not fix the drawn linkage " << box;
  std::vector<double> want1(8, std::nan("")), want2;
  for (int k = 0; k < 4; ++k) {
    const char point = "ABCG"[k];
    if (!l.mark.count(point)) continue;
    // Picture units to metres: scale units a centimetre.
    want1[k] = Norm(motion.v[l.mark.at(point)]) / scale / 100;
    want1[k + 4] = Norm(motion.a[l.mark.at(point)]) / scale / 100;
  }
  for (const char* link : {"OA", "DB", "DG", "AB", "BC"}) {
    want2.push_back(LinkDrawn(l, link) ? DrawnLinkOmega(l, motion.v, link) : std::nan(""));
  }
  for (const char* link : {"AB", "BC"}) want2.push_back(DrawnLinkOmega(l, motion.a, link));
  const auto compare = [](const std::vector<std::string>& cells, const std::vector<double>& want,
                          const char* file) {
    ASSERT_EQ(cells.size(), want.size()) << file;
    for (std::size_t k = 0; k < want.size(); ++k) {
      const PrintedCell cell = ReadPrintedCell(cells[k]);
      EXPECT_EQ(cell.found, !std::isnan(want[k])) << file << " cell " << k + 1 << ": " << cells[k];
      if (cell.found && !std::isnan(want[k])) {
        EXPECT_NEAR(cell.value, want[k], cell.half + 2e-3 * std::abs(want[k]))
            << file << " cell " << k + 1;
      }
    }
  };
  compare(first, want1, "first");
  compare(second, want2, "second");
}

// Every scheme and guide over the table of shapes, and fresh sets as a
// teacher draws them.
TEST_F(FourLinkTest, KeysFollowTheDrawnLinkage) {
  KinHead(7);
  int k = 0;
  ForEachShape([&](int p1, int p2, int p3, int p4) {
    const KinParams p{p1, p2, p3, p4, 1 + k % 5, 1 + k % 33, 1};
    ++k;
    SCOPED_TRACE(::testing::Message() << "P " << p1 << p2 << p3 << p4 << p.p5 << " " << p.p6);
    const KinWritten w = KinVariant(7, p);
    ExpectKeyAsDrawn(w.main, RowCells(w.ans), RowCells(w.ans2));
  });
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(6, 7, level, 7300u + level, dir.path());
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    ASSERT_EQ(set.rows2.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectKeyAsDrawn(set.boxes[v], set.rows[v], set.rows2[v]);
    }
  }
}

TEST_F(FourLinkTest, WorkedVariant) {
  // The statement names a textbook only when the teacher has named one.
  TakeTextbooks({"Книга.", "", "Сборник задач.", "7", "", "7"});
  const KinWritten head = KinHead(7);
  EXPECT_EQ(VariantBoxWidth, 205);  // two boxes a row
  EXPECT_EQ(head.main.rfind("Найти скорости (в м/с) и ускорения (в м/с$^2$) шарниров плоского механизма.", 0), 0u);
  // The accelerations need the drive's: the statement says it is steady.
  EXPECT_NE(head.main.find("Заданная угловая скорость звена (или скорость ползуна) постоянна."),
            std::string::npos);
  EXPECT_NE(head.main.find("(с.7.)"), std::string::npos);
  EXPECT_EQ(head.ans2.substr(0, 63), "\\noindent\\begin{center}\\begin{tabular}{|r|r|r|r|r|r|r|r|r|r|r|}");

  // OA 26, AB 25, BC 26, DB 12; W = 1; the rocker is hung from above (P2 = 2).
  const KinWritten w = KinVariant(7, {1, 2, 1, 1, 1, 1, 1}, 3);
  const std::size_t data = w.main.find("\\hfill\\hfill");
  ASSERT_NE(data, std::string::npos);
  EXPECT_EQ(w.main.substr(data),
            "\\hfill\\hfill\\parbox[b]{78pt}{\\small$\\omega_{OA}=1$~рад/с,\\\\ \n"
            " $OA=26$~см,\\\\  $DB=12$~см,\\\\ \n"
            " $AB=25$~см,\\\\$BC=26$~см.}\n");
  EXPECT_EQ(w.ans.substr(0, 3), " 3&");
  EXPECT_NE(w.ans.find("&--&"), std::string::npos);
  EXPECT_EQ(w.ans.substr(w.ans.size() - 10), "&   --    ");
  EXPECT_EQ(w.ans2.substr(0, 11), " 3&   1.000");  // ω_OA = W
  EXPECT_NE(w.ans2.find("&  --   &"), std::string::npos);
  EXPECT_NE(w.main.find("\\usebox{\\uphing}"), std::string::npos);
}

TEST_F(FourLinkTest, FigureBySchemeAndGuide) {
  KinHead(7);
  struct Case {
    int p4, scheme;
    const char* block;
    bool arrow, g;
  };
  const Case cases[] = {
      {2, 1, "slblockh", false, false}, {3, 2, "slblockv", false, false},
      {4, 3, "slblockh", true, false},  {1, 3, "slblockv", true, false},
      {6, 4, "slblockh", false, true},  {7, 5, "slblockv", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P4 " << c.p4 << " scheme " << c.scheme);
    const KinWritten w = KinVariant(7, {2, 3, 1, c.p4, c.scheme, 5, 1});
    EXPECT_NE(w.main.find(std::string("\\usebox{\\") + c.block + "}"), std::string::npos);
    EXPECT_EQ(w.main.find("\\Red{") != std::string::npos, c.arrow);
    EXPECT_EQ(w.main.find("{$G$}") != std::string::npos, c.g);
    EXPECT_EQ(CountOf(w.main, "{$B$}"), 1);
    EXPECT_EQ(CountOf(w.main, "\\begin{picture}"), 1);
    EXPECT_EQ(CountOf(w.main, "\\end{picture}"), 1);
    // The data name the driving link of the scheme.
    const char* drive[] = {"", "\\omega_{OA}=", "\\omega_{DB}=", "$v_c=", "\\omega_{OA}=",
                           "\\omega_{DG}="};
    EXPECT_NE(w.main.find(drive[c.scheme]), std::string::npos);
  }
}

// A bar running through the slider's guide hatching under the block reads
// as the guide's ground: the guide goes over the block (level 6, the bar DG
// 7 units under C).
TEST_F(FourLinkTest, NoBarRunsThroughTheGuidesHatching) {
  KinHead(7, 6);
  const std::string main = KinVariant(7, {2, 1, 2, 4, 5, 8, 29}).main;
  EXPECT_EQ(StrokeInHatching(main), "");
}

// A bar that runs across the support of a point it does not end at reads as
// held by it, or as passing through what the support stands on: every bar
// read from the written picture keeps off the other points' supports (their
// legs and their hatched ground), or is broken where it passes one (but for
// a bar the data run through the point itself). Among
// the shapes the four that an eye sample found: BC through O's support
// ("Динамика" 12 and "Логика и вероятность" 17), AC through D's ("Кинематика"
// 7), AB through D's ("Динамика" 15).
TEST_F(FourLinkTest, NoBarRunsAcrossAnotherPointsSupport) {
  struct Case {
    int tab, index;
    KinParams p;
  };
  std::vector<Case> cases = {{7, 12, {1, 4, 2, 5, 1, 29, 18}}, {9, 17, {1, 3, 2, 4, 2, 2, 15}},
                             {6, 7, {2, 3, 1, 8, 5, 10, 17}},  {7, 15, {3, 3, 1, 4, 2, 27, 16}}};
  // BC passing 1 unit beside O's ring, across its standing legs, and its
  // neighbours.
  for (int p6 = 29; p6 <= 33; ++p6) {
    for (int p7 = 25; p7 <= 29; ++p7) cases.push_back({7, 12, {1, 3, 3, 3, 2, p6, p7}});
  }
  ForEachShape([&](int p1, int p2, int p3, int p4) {
    for (int scheme = 1; scheme <= 5; ++scheme) cases.push_back({6, 7, {p1, p2, p3, p4, scheme, 5, 5}});
    cases.push_back({7, 12, {p1, p2, p3, p4, 1 + p4 % 2, 29, 18}});
    cases.push_back({7, 15, {p1, p2, p3, p4, 1 + p3 % 2, 27, 16}});
  });
  int level = 0;
  for (const Case& c : cases) {
    if (c.tab == 6 && level != 10) TabHead(6, 7, level = 10);
    if (c.tab != 6) TabHead(c.tab, c.index, 10), level = 0;
    const std::string main = TabVariant(c.tab, c.index, c.p).main;
    SCOPED_TRACE(::testing::Message() << "tab " << c.tab << " problem " << c.index << " P " << c.p.p1
                                      << c.p.p2 << c.p.p3 << c.p.p4 << c.p.p5 << " " << c.p.p6 << " "
                                      << c.p.p7);
    const std::vector<std::array<double, 4>> bars = BarStrokes(main);
    ASSERT_GE(bars.size(), 3u);
    for (const auto& [name, x, y] : PutBoxes(main)) {
      const auto legs = SupportBodies().find(name), ground = SupportGrounds().find(name);
      if (legs == SupportBodies().end() || ground == SupportGrounds().end()) continue;
      for (const auto& b : bars) {
        // Its own bars end at its ring (a hinge's gap short of it).
        if (std::hypot(b[0] - x, b[1] - y) < 2 || std::hypot(b[2] - x, b[3] - y) < 2) continue;
        // Nor a bar the data run through the point's own ring (of radius
        // 1.5, the bar half a unit wide).
        if (PlaceAnchor{b[0], b[1], b[2], b[3]}.Distance(x, y) < 2) continue;
        for (const InkBox& part : {legs->second, ground->second}) {
          const PlaceAnchor bar{b[0], b[1], b[2], b[3]};
          EXPECT_GT(bar.Distance(PlaceBox{x + part.x0, y + part.y0, x + part.x1, y + part.y1}), 0.3)
              << name << " at " << x << "," << y << " and the bar (" << b[0] << "," << b[1]
              << ")-(" << b[2] << "," << b[3] << ")";
        }
      }
    }
  }
}

}  // namespace
