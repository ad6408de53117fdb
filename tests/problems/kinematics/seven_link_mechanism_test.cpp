// Problem 9 of the "Кинематика" tab and problem 21 of the "Динамика" tab, the
// seven-link mechanism: the lengths, every parameter set solved and checked
// for closure, the answer rows, the levels' data lines and the supports of
// the bar system.
#include "problems/kinematics/seven_link_mechanism.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "figures/free_place.h"
#include "shell/state.h"
#include "shell/variant_guard.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

constexpr int A = kSevenA, B = kSevenB, C = kSevenC, D = kSevenD, E = kSevenE, F = kSevenF,
              G = kSevenG, H = kSevenH, O = kSevenO, N = kSevenN, K = kSevenK;

class SevenLinkTest : public StateTest {};

// Every parameter set but ω: P1 1..4, P2 1..2, P3, P4 1..4, P5 1..10.
template <typename Fn>
void ForEachShape(Fn f) {
  for (int p5 = 1; p5 <= 10; ++p5) {
    for (int p1 = 1; p1 <= 4; ++p1) {
      for (int p2 = 1; p2 <= 2; ++p2) {
        for (int p3 = 1; p3 <= 4; ++p3) {
          for (int p4 = 1; p4 <= 4; ++p4) f(p1, p2, p3, p4, p5);
        }
      }
    }
  }
}

// The rigid links of a scheme, as pairs of hinges.
std::vector<std::pair<int, int>> LinksOf(int scheme) {
  std::vector<std::pair<int, int>> links = {{A, B}, {B, C}, {A, C}, {O, A}, {G, K},
                                            {E, H}, {E, F}, {F, G}, {E, G}};
  const bool lever = scheme <= 3 || (scheme >= 6 && scheme <= 8);
  if (lever) {
    links.insert(links.end(), {{C, D}, {B, N}, {N, F}, {B, F}});
  } else {
    links.insert(links.end(), {{C, N}, {B, D}, {D, F}, {B, F}});
  }
  return links;
}

TEST_F(SevenLinkTest, LengthsOfEverySet) {
  ForEachShape([](int p1, int p2, int p3, int p4, int p5) {
    SCOPED_TRACE(::testing::Message() << "P1..P5 " << p1 << p2 << p3 << p4 << p5);
    const SevenLinkSetup s = MakeSevenLinkSetup(p1, p2, p3, p4, p5, 1);
    EXPECT_GE(s.d, 15);
    EXPECT_EQ(s.alpha, p2 == p3 ? 45 : 30);
    if (p5 >= 6) {
      EXPECT_EQ(s.u + s.w, 100);
      EXPECT_EQ(s.fe, s.fg + s.ge);
    }
  });
  // Worked by hand: schemes 1..5 with rules 3, 7 and 9, and 1, 5, 6, 8, 10;
  // schemes 6..10 with GE = 45, u = w and u = 80.
  struct Case {
    int p1, p2, p3, p4, p5;
    int ab, oa, kg, fe, fg, u, w, d;
  };
  const Case cases[] = {
      {1, 1, 4, 4, 1, 30, 30, 25, 15, 20, 60, 15, 60},
      {3, 2, 3, 1, 2, 10, 20, 20, 35, 30, 20, 30, 15},
      {4, 1, 4, 1, 6, 20, 20, 25, 55, 10, 50, 50, 25},
      {1, 1, 3, 2, 9, 25, 30, 25, 55, 10, 80, 20, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P1..P5 " << c.p1 << c.p2 << c.p3 << c.p4 << c.p5);
    const SevenLinkSetup s = MakeSevenLinkSetup(c.p1, c.p2, c.p3, c.p4, c.p5, 1);
    EXPECT_EQ(s.ab, c.ab);
    EXPECT_EQ(s.oa, c.oa);
    EXPECT_EQ(s.kg, c.kg);
    EXPECT_EQ(s.fe, c.fe);
    EXPECT_EQ(s.fg, c.fg);
    EXPECT_EQ(s.u, c.u);
    EXPECT_EQ(s.w, c.w);
    EXPECT_EQ(s.d, c.d);
  }
}

// Every parameter set, at the smallest and the largest ω of both tabs: no
// dead position, and the motion of a rigid mechanism driven at constant ω.
TEST_F(SevenLinkTest, EverySetClosesAndMovesRigidly) {
  int sets = 0;
  ForEachShape([&](int p1, int p2, int p3, int p4, int p5) {
    for (int p6 : {1, 33}) {
      SCOPED_TRACE(::testing::Message() << "P1..P6 " << p1 << p2 << p3 << p4 << p5 << " " << p6);
      const SevenLinkSetup s = MakeSevenLinkSetup(p1, p2, p3, p4, p5, p6);
      BuildSevenLinkPoints(s);
      ASSERT_NO_THROW(SolveSevenLinkMotion(s));
      for (int i : {O, N, K}) ExpectAtRest(i);
      ExpectAlongGuide(D, {1, 0});
      ExpectAlongGuide(H, {1, 0});
      for (auto [i, j] : LinksOf(p5)) {
        ExpectRigidPair(i, j);
        ExpectLinkMotion(i, j);
      }
      const int i = s.drive[0], j = s.drive[1];
      EXPECT_EQ(LinkOmega[i][j], p6);
      EXPECT_EQ(LinkEpsilon[i][j], 0);
      ++sets;
    }
  });
  EXPECT_EQ(sets, 2 * 1280);
}

// The rows of every set: the speeds of the eight hinges, the ω of the links
// by their entries, the three asked accelerations in m/s², dashes elsewhere.
TEST_F(SevenLinkTest, AnswerRowsOfEverySet) {
  KinHead(9, 3);
  ForEachShape([&](int p1, int p2, int p3, int p4, int p5) {
    SCOPED_TRACE(::testing::Message() << "P1..P5 " << p1 << p2 << p3 << p4 << p5);
    const KinWritten w = KinVariant(9, {p1, p2, p3, p4, p5, 3, 1}, 5);
    std::vector<double> first = {5};
    for (int i : {A, B, C, D, E, F, G, H}) first.push_back(PointSpeed[i]);
    const bool withN = p5 == 4 || p5 == 5 || p5 == 9 || p5 == 10;
    const bool gfe = p5 == 3 || p5 == 7;
    std::vector<double> second = {5, LinkOmega[O][A], LinkOmega[A][C]};
    if (!withN) second.push_back(LinkOmega[C][D]);
    for (auto [i, j] : {std::pair{F, B}, {G, E}, {K, G}, {E, H}}) second.push_back(LinkOmega[i][j]);
    if (withN) second.push_back(LinkOmega[N][C]);
    for (int i : gfe ? std::vector<int>{E, F, G} : std::vector<int>{A, B, C}) {
      second.push_back(0.01 * PointAccel[i]);
    }
    for (auto [row, expected] : {std::pair{w.ans, first}, {w.ans2, second}}) {
      const std::vector<double> got = RowNumbers(row);
      ASSERT_EQ(got.size(), expected.size()) << row;
      for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], expected[k], 5.1e-4) << row;
    }
    EXPECT_EQ(CountOf(w.ans2, "--"), 4);
    EXPECT_EQ(w.ans2.find(gfe ? "   &-- &-- & --  & " : " &-- &-- & -- ") != std::string::npos,
              true)
        << w.ans2;
  });
}

TEST_F(SevenLinkTest, DataLineByLevel) {
  KinHead(9, 1);
  const KinParams p{1, 1, 1, 1, 1, 2, 1};
  // Every level states the lengths and the hinges whose accelerations the key gives.
  for (int level : {1, 3, 10}) {
    SCOPED_TRACE(level);
    Level = level;
    const std::string main = KinVariant(9, p).main;
    EXPECT_TEXT_EQ(
        "\\hfill\\parbox[b]{120pt}{\\small $\\omega_{OA}=2$~рад/с, $\\alpha=45^\\circ$, \\\\\n"
        " $AB=30$, $BC=30 $,\\\\ \n$NB=60 $, $NF=15 $,\\\\ \n$CD=60 $, $EH=30 $,\\\\ \n"
        "$FE=35 $, $FG=10 $,\\\\ \n$OA=30 $,\n$KG=25 $.\\\\ $a_A,\\ a_B,\\ a_C$-- ?\n}",
        main.substr(main.find("\\hfill")));
  }
  // 30° and its boxes when P2 differs from P3.
  const std::string main = KinVariant(9, {2, 1, 3, 2, 7, 1, 1}).main;
  EXPECT_NE(main.find("$\\omega_{KG}=1$~рад/с, $\\alpha=30^\\circ$"), std::string::npos);
  EXPECT_NE(main.find("{\\usebox{\\righta}}"), std::string::npos);
  EXPECT_EQ(main.find("{\\usebox{\\leftb}}"), std::string::npos);
}

// O's letter ("\sO", \small) off the horizontal bar BF that passes just
// over O: no stroke through it on the picture without it.
TEST_F(SevenLinkTest, OClearOfABarJustOverIt) {
  for (const KinParams& p : {KinParams{1, 2, 2, 2, 9, 2, 26}, KinParams{1, 1, 1, 2, 7, 4, 27}}) {
    SCOPED_TRACE(::testing::Message() << p.p1 << p.p2 << p.p3 << p.p4 << p.p5);
    KinHead(9, 3);
    std::string main = KinVariant(9, p).main;
    const std::size_t at = main.find("{\\sO}");
    ASSERT_NE(at, std::string::npos);
    main.replace(at, 5, "{\\small $O$}");
    const std::optional<double> cost = PutCostOnItsPicture(main, "\\small $O$");
    ASSERT_TRUE(cost.has_value());
    EXPECT_LT(*cost, FreePlaceFinder::kThroughGlyph);
  }
}

// Every shape: A's letter and an angle mark's α never read as one word. With
// O below A the mark at O sets its α under the bar OA next to A, and A's
// letter under A read «A α».
TEST_F(SevenLinkTest, ALetterReadsApartFromTheAngles) {
  // α's place in each mark's savebox, from the head.
  const std::string head = KinHead(9, 3).main;
  const std::regex define(R"(\\sbox\{\\((?:left|right)[ab])\}\{%[\s\S]*?\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\scriptsize \$\\alpha\$\})");
  std::map<std::string, std::pair<double, double>> alpha;
  for (std::sregex_iterator it(head.begin(), head.end(), define), e; it != e; ++it) {
    alpha[(*it)[1]] = {std::stod((*it)[2]), std::stod((*it)[3])};
  }
  ASSERT_EQ(alpha.size(), 4u);
  const std::regex mark(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\usebox\{\\((?:left|right)[ab])\}\})");
  const std::regex letterA(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\sA\})");
  int faults = 0;
  ForEachShape([&](int p1, int p2, int p3, int p4, int p5) {
    const std::string main = KinVariant(9, {p1, p2, p3, p4, p5, 2, 26}).main;
    std::smatch a;
    ASSERT_TRUE(std::regex_search(main, a, letterA));
    const PictureLabel letter{"$A$", std::stod(a[1]), std::stod(a[2])};
    for (std::sregex_iterator it(main.begin(), main.end(), mark), e; it != e; ++it) {
      const auto [ox, oy] = alpha.at((*it)[3]);
      const PictureLabel value{"$\\alpha$", std::stod((*it)[1]) + ox, std::stod((*it)[2]) + oy};
      if ((ReadAsOneWord(letter, value) || ReadAsOneWord(value, letter)) && ++faults <= 10) {
        ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << ": A at " << letter.x << "," << letter.y
                      << ", α at " << value.x << "," << value.y;
      }
    }
  });
  EXPECT_EQ(faults, 0);
}

// The bar system of the "Динамика" tab: a fixed hinge at D for P2 = 2, at H
// for P2 = 1, the other a slider; its data under the figure, its key in the
// first answer file only (the reactions: seven_link_reactions_test.cpp).
TEST_F(SevenLinkTest, BarSystemSupports) {
  TabHead(7, 21, 1);
  for (int p2 : {1, 2}) {
    SCOPED_TRACE(::testing::Message() << "P2 " << p2);
    const KinWritten w = TabVariant(7, 21, {1, p2, 1, 1, 1, 33, 1}, 4);
    EXPECT_EQ(w.ans.substr(0, 3), " 4&");
    EXPECT_EQ(w.ans2, "");
    EXPECT_EQ(w.main.substr(w.main.find("\\end{picture}")),
              "\\end{picture}\n\\par{\\small\\raggedright\\relpenalty=10000 "
              "$\\alpha=" +
                  std::string(p2 == 1 ? "45^\\circ$, $AB=30$, $BC=30$, $NB=60$, $NF=15$, $CD=60"
                                      : "30^\\circ$, $AB=30$, $BC=30$, $NB=60$, $NF=15$, $CD=15") +
                  "$, $EH=30$, $FE=35$, $FG=10$, $OA=30$, $KG=25$.\\par}\n");
    auto at = [&](const char* label, double dx, double dy) {
      double x = 0, y = 0;
      const std::size_t put = w.main.rfind("\\put(", w.main.find(label));
      EXPECT_EQ(std::sscanf(w.main.c_str() + put, "\\put(%lf,%lf)", &x, &y), 2);
      char buf[64];
      std::snprintf(buf, sizeof buf, "\\put(%g,%g){\\usebox{\\", x - dx, y - dy);
      const std::size_t box = w.main.find(buf);
      return box == std::string::npos ? std::string() : w.main.substr(box + std::string(buf).size(), 4);
    };
    EXPECT_EQ(at("{\\sD}", -3, 6), p2 == 2 ? "hing" : "slbl");
    // H's rod comes up to it from E below: a slider there has its guide
    // over the block and its letter under it, a fixed hinge (at 45°) leans
    // its support away from the rod.
    EXPECT_EQ(p2 == 1 ? at("{\\sH}", -2, 6) : at("{\\sH}", 2, -14), p2 == 1 ? "lean" : "upsl");
  }
}

// A bar that passes a hinge it is not pinned to steps round it on an arc:
// in the picture a run writes (the settling pass included) each arc stands
// at its hinge, the top half 0.3 below its centre and a side half 0.5 off
// it, or the bar reads as two bars pinned there. The mechanism (kind 9) and
// the bar system (kind 3) draw the same figure.
TEST_F(SevenLinkTest, BridgeArcsStandAtTheirHinges) {
  const std::regex arc(R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\$\{\\oval\(6,6\)\[([tlr])\]\}\$\})");
  const std::regex hinge(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{(?:\\CR|\\usebox\{\\(?:hing|slblockh)\})\})");
  for (const auto& [tab, index] : {std::pair{6, 9}, {7, 21}}) {
    TabHead(tab, index, 1);
    int faults = 0, drawn = 0;
    ForEachShape([&](int p1, int p2, int p3, int p4, int p5) {
      const KinWritten w = TabVariantAsRun(tab, index, {p1, p2, p3, p4, p5, 2, 1});
      if (w.main.find(kFailedVariantLine) != std::string::npos) return;  // a refused draw
      ++drawn;
      std::vector<Vec2> hinges;
      for (std::sregex_iterator it(w.main.begin(), w.main.end(), hinge), end; it != end; ++it) {
        hinges.push_back({std::stod((*it)[1].str()), std::stod((*it)[2].str())});
      }
      std::string fault;
      int arcs = 0;
      for (std::sregex_iterator it(w.main.begin(), w.main.end(), arc), end; it != end; ++it) {
        ++arcs;
        const char half = (*it)[3].str()[0];
        const Vec2 at{std::stod((*it)[1].str()) + (half == 'r'   ? 0.5
                                                   : half == 'l' ? -0.5
                                                                 : 0),
                      std::stod((*it)[2].str()) + (half == 't' ? 0.3 : 0)};
        const bool onHinge = std::any_of(hinges.begin(), hinges.end(),
                                         [&](const Vec2& h) { return Norm(h - at) <= 0.02; });
        if (!onHinge) fault += " " + (*it)[0].str();
      }
      // The level bar through a slider ends on its block and steps round nothing.
      const bool barThroughSlider = (p5 == 4 || p5 == 5) && !(tab == 7 && p2 == 2);
      if (arcs != (barThroughSlider ? 2 : 3)) fault += " " + std::to_string(arcs) + " arcs";
      if (!fault.empty() && ++faults <= 5) {
        ADD_FAILURE() << "tab " << tab << ", P = " << p1 << p2 << p3 << p4 << p5 << ":" << fault;
      }
    });
    EXPECT_EQ(faults, 0) << "tab " << tab;
    EXPECT_GT(drawn, 1200) << "tab " << tab;
  }
}

// Every shape as a run writes it: no bar runs through a slider's block
// past its ring (a bar the block holds ends on its ring or its side), no
// bar through a slider's guide (the rod coming up to H from below, the
// guide under the block, ran through it), and no bar across the ground of a
// standing fixed hinge (its line 8.5 under the hinge, the hatching 2 under
// that: a bar leaving O, K or a fixed H downwards at 45° ran over the end of
// its own support's ground).
TEST_F(SevenLinkTest, NoBarThroughASliderItsGuideOrASupportsGround) {
  static const std::map<std::string, std::pair<double, double>> kGround = {
      {"hing", {-8, 8}}, {"leanhingl", {-13, 3}}, {"leanhingr", {-3, 13}}};
  for (const auto& [tab, index] : {std::pair{6, 9}, {7, 21}}) {
    TabHead(tab, index, 1);
    int faults = 0, sliders = 0, supports = 0;
    ForEachShape([&](int p1, int p2, int p3, int p4, int p5) {
      const KinWritten w = TabVariantAsRun(tab, index, {p1, p2, p3, p4, p5, 2, 1});
      if (w.main.find(kFailedVariantLine) != std::string::npos) return;
      std::string fault = StrokeInHatching(w.main);
      const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(w.main);
      for (const PutBox& b : PutBoxes(w.main)) {
        if (const auto ground = kGround.find(b.name); ground != kGround.end()) {
          ++supports;
          // The ground line, a line's width wider each way, and its hatching.
          const PlaceBox band{b.x + ground->second.first - 0.5, b.y - 11,
                              b.x + ground->second.second + 0.5, b.y - 8};
          for (const statics_test::Stroke& s : strokes) {
            if (PlaceAnchor{s.from.x, s.from.y, s.to.x, s.to.y}.Distance(band) == 0) {
              char text[120];
              std::snprintf(text, sizeof text,
                            " bar to (%.2f, %.2f) over the ground of (%.2f, %.2f)", s.to.x, s.to.y,
                            b.x, b.y);
              fault += text;
            }
          }
        }
        if (b.name != "slblockh" && b.name != "upslblockh") continue;
        ++sliders;
        // The block's inside, a line's width in from its sides.
        const PlaceBox inside{b.x - 6.5, b.y - 3, b.x + 6.5, b.y + 3};
        for (const statics_test::Stroke& s : strokes) {
          const bool atRing = std::hypot(s.from.x - b.x, s.from.y - b.y) < 2 ||
                              std::hypot(s.to.x - b.x, s.to.y - b.y) < 2;
          if (!atRing && PlaceAnchor{s.from.x, s.from.y, s.to.x, s.to.y}.Distance(inside) == 0) {
            char text[120];
            std::snprintf(text, sizeof text, " bar to (%.2f, %.2f) through the block at (%.2f, %.2f)", s.to.x,
                          s.to.y, b.x, b.y);
            fault += text;
          }
        }
      }
      if (!fault.empty() && ++faults <= 5) {
        ADD_FAILURE() << "tab " << tab << ", P = " << p1 << p2 << p3 << p4 << p5 << ": " << fault;
      }
    });
    EXPECT_EQ(faults, 0) << "tab " << tab;
    EXPECT_GT(sliders, 1200) << "tab " << tab;
    EXPECT_GT(supports, 1000) << "tab " << tab;
  }
}

// Every shape as a run writes it: no two fixed hinges' supports (the
// triangle and its hatched ground, 8 wide each way or leaning 13 to one side
// and 3 to the other, and 11 deep, standing or hanging) overlap, as N's and K's did with K close
// under N; A's letter does not read as one word with the alpha of O's angle at its lower right.
TEST_F(SevenLinkTest, SupportsApartAndALetterAlone) {
  const std::regex support(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\usebox\{\\(up)?(lean)?hing([lr]?)\}\})");
  for (const auto& [tab, index] : {std::pair{6, 9}, {7, 21}}) {
    // The head defines the angle marks' saveboxes the pictures use.
    const std::string head = TabHead(tab, index, 1).main;
    int faults = 0;
    ForEachShape([&](int p1, int p2, int p3, int p4, int p5) {
      const KinWritten w = TabVariantAsRun(tab, index, {p1, p2, p3, p4, p5, 2, 1});
      if (w.main.find(kFailedVariantLine) != std::string::npos) return;
      struct Box {
        double x0, y0, x1, y1;
      };
      std::vector<Box> boxes;
      for (std::sregex_iterator it(w.main.begin(), w.main.end(), support), end; it != end; ++it) {
        const double x = std::stod((*it)[1].str()), y = std::stod((*it)[2].str());
        const bool up = (*it)[3].matched;
        // A leaning support reaches 13 to its side, 3 to the other.
        const double left = (*it)[5] == "l" ? 13 : (*it)[5] == "r" ? 3 : 8;
        boxes.push_back({x - left, up ? y - 1.5 : y - 11, x + 16 - left, up ? y + 11 : y + 1.5});
      }
      std::string fault;
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
          const Box &a = boxes[i], &b = boxes[j];
          if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1) fault += " supports overlap";
        }
      }
      std::string main = head + w.main;
      const std::size_t at = main.find("{\\sA}", head.size());
      if (at != std::string::npos) {
        main.replace(at, 5, "{\\small $A$}");
        const std::optional<int> words = PutWordsOnItsPicture(main, "\\small $A$");
        if (!words || *words > 0) fault += " A reads with a neighbour";
      }
      if (!fault.empty() && ++faults <= 5) {
        ADD_FAILURE() << "tab " << tab << ", P = " << p1 << p2 << p3 << p4 << p5 << ":" << fault;
      }
    });
    EXPECT_EQ(faults, 0) << "tab " << tab;
  }
}

// Every shape of both tabs, as a run writes it: the letter of point
// `name` ("\\sH") keeps a letter's clearance from every line.
void ExpectLetterClearOfLines(char name) {
  const std::string command = std::string("\\s") + name;
  for (const auto& [tab, index] : {std::pair{6, 9}, {7, 21}}) {
    const std::string head = TabHead(tab, index, 1).main;
    const std::string define = "\\newcommand{" + command + "}{";
    const std::size_t from = head.find(define) + define.size();
    const std::string letter = head.substr(from, head.find("}\n", from) - from);
    int faults = 0;
    ForEachShape([&](int p1, int p2, int p3, int p4, int p5) {
      std::string main = TabVariantAsRun(tab, index, {p1, p2, p3, p4, p5, 2, 1}).main;
      if (main.find(kFailedVariantLine) != std::string::npos) return;
      const std::size_t at = main.find("{" + command + "}");
      ASSERT_NE(at, std::string::npos);
      main.replace(at, command.size() + 2, "{" + letter + "}");
      const std::optional<PlaceCostParts> parts = PutPartsOnItsPicture(head + main, letter);
      ASSERT_TRUE(parts.has_value());
      if (parts->Grazed() && ++faults <= 5) {
        ADD_FAILURE() << name << ", tab " << tab << ", P = " << p1 << p2 << p3 << p4 << p5
                      << ": texts " << parts->texts << ", fills " << parts->fills << ", through "
                      << parts->middles << "/" << parts->glyphs << ", near ink " << parts->nearInk;
      }
    });
    EXPECT_EQ(faults, 0) << name << ", tab " << tab;
  }
}

// Beside a block whose guide is over it, H's letter stood with its top on
// the guide's end.
TEST_F(SevenLinkTest, HLetterClearOfItsSlider) { ExpectLetterClearOfLines('H'); }

// The letters a fixed offset set on the drawing: under E, E's letter stood
// with its top right serif a hair off the bar EH leaving E downwards to the
// right; under A, A's top a hair off A's ring; O's under the bar BF passing
// just over O.
TEST_F(SevenLinkTest, LettersClearOfTheirBarsAndRings) {
  for (const char name : {'E', 'A', 'O', 'G'}) ExpectLetterClearOfLines(name);
}

TEST_F(SevenLinkTest, AnswersDoNotDependOnEarlierMechanisms) {
  KinHead(9, 2);
  for (int scheme : {1, 3, 5, 8, 10}) {
    const KinParams p{2, 1, 3, 4, scheme, 4, 1};
    const KinWritten clean = KinVariant(9, p);
    for (int i = 1; i <= 11; ++i) {
      PointVx[i] = PointVy[i] = PointAx[i] = PointAy[i] = PointSpeed[i] = PointAccel[i] = 7;
      for (int j = 1; j <= 11; ++j) LinkOmega[i][j] = LinkEpsilon[i][j] = 7;
    }
    const KinWritten again = KinVariant(9, p);
    EXPECT_EQ(again.ans, clean.ans);
    EXPECT_EQ(again.ans2, clean.ans2);
  }
}

// About one draw in 28 of the bar system is refused (its reactions are not
// sound): the twenty fresh sets meet such draws and draw them again, so every
// variant is built.
TEST_F(SevenLinkTest, BarSystemMakesSoundSets) { ExpectEverySetSound(7, {21}); }

}  // namespace
