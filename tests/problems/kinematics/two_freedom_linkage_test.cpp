// Problem 25 of the "Кинематика" tab, the mechanism with two degrees of
// freedom: every parameter set against the velocity closure of both loops,
// the adjustments of the directions, and the pinned texts.
#include "problems/kinematics/two_freedom_linkage.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "figures/free_place.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/textbooks.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"

namespace {

class TwoFreedomTest : public StateTest {};

enum { kOA, kAB, kBC, kFC, kDB, kDE };
enum { kO = 1, kA, kB, kC, kF, kD, kE };

struct V {
  long x, y;
};
// ω k × (P_to - P_from), exact in the grid's whole numbers.
V Turn(const TwoFreedomLinkage& l, long omega, int from, int to) {
  const long dx = static_cast<long>(l.x[to] - l.x[from]);
  const long dy = static_cast<long>(l.y[to] - l.y[from]);
  return {-omega * dy, omega * dx};
}
V Add(V a, V b) { return {a.x + b.x, a.y + b.y}; }

// All 190,512 parameter sets: the six angular velocities move both loops
// O-A-B-C-F and B-D-E consistently, the two given ones are not 0, and the
// reduced vector has a positive entry.
TEST(TwoFreedomLinkage, EveryParameterSetClosesBothLoops) {
  long sets = 0;
  for (int p1 = 1; p1 <= 7; ++p1)
    for (int p2 = 1; p2 <= 7; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5)
            for (int p6 = 1; p6 <= 9; ++p6)
              for (int p7 = 1; p7 <= 9; ++p7) {
                const TwoFreedomLinkage l = MakeTwoFreedomLinkage(p1, p2, p3, p4, p5, p6, p7);
                const auto& o = l.omega;
                const V vA = Turn(l, o[kOA], kO, kA);
                const V vB = Add(vA, Turn(l, o[kAB], kA, kB));
                const V vC = Add(vB, Turn(l, o[kBC], kB, kC));
                const V vC2 = Turn(l, o[kFC], kF, kC);
                const V vD = Add(vB, Turn(l, o[kDB], kB, kD));
                const V vD2 = Turn(l, o[kDE], kE, kD);
                const int g1 = p4 == 1 ? o[kFC] : o[kOA];
                const int g2 = p4 == 3 ? o[kFC] : o[kDE];
                bool positive = false;
                for (int w : o) positive = positive || w > 0;
                const bool ok = vC.x == vC2.x && vC.y == vC2.y && vD.x == vD2.x && vD.y == vD2.y &&
                                g1 != 0 && g2 != 0 && positive && l.ab != 0 && l.bc > 0;
                if (!ok) {
                  ADD_FAILURE() << p1 << p2 << p3 << p4 << p5 << p6 << p7;
                  return;
                }
                ++sets;
              }
  EXPECT_EQ(sets, 190512);
}

TEST_F(TwoFreedomTest, DirectionAdjustments) {
  // AO horizontal to the right becomes down to the left when ωFC, ωDE are given.
  for (int p3 = 1; p3 <= 4; ++p3) {
    const TwoFreedomLinkage l = MakeTwoFreedomLinkage(7, 1, p3, 1, 1, 1, 1);
    EXPECT_EQ(l.p1, 1);
    EXPECT_EQ(l.x[kO], -l.c);
    EXPECT_EQ(l.y[kO], -l.c);
  }
  // AO left with t1 = 1 becomes up to the left.
  EXPECT_EQ(MakeTwoFreedomLinkage(2, 1, 1, 1, 1, 1, 1).p1, 3);
  for (int p4 = 1; p4 <= 3; ++p4) {
    EXPECT_EQ(MakeTwoFreedomLinkage(1, 4, 1, p4, 1, 1, 1).p2, 8);
    EXPECT_EQ(MakeTwoFreedomLinkage(1, 5, 1, p4, 1, 1, 1).p2, p4 == 2 ? 6 : 5);
  }
  // The variant writes the adjusted codes back.
  KinHead(25);
  KinVariant(25, {7, 4, 1, 1, 1, 1, 1});
  EXPECT_EQ(VariantParam1, 1);
  EXPECT_EQ(VariantParam2, 8);
}

TEST_F(TwoFreedomTest, HeadAndTexts) {
  // The statement names a textbook only when the teacher has named one.
  TakeTextbooks({"Книга.", "", "Сборник задач."});
  const KinWritten head = KinHead(25);
  EXPECT_EQ(
      head.ans,
      "\\begin{tabular}{|l|l|l|l|l|l|l|l|l|l|l|l|l|}\\hline \n"
      "\\No &\\mc{$\\omega_{OA_z}$}&\\mc{$\\omega_{AB_z}$}&\\mc{$\\omega_{BC_z}$}&\\mc{$\\omega_{FC_z}$}&"
      "\\mc{$\\omega_{DB_z}$}&\\mc{$\\omega_{DE_z}$}\\\\ \\hline\n");
  EXPECT_NE(head.main.find("$\\alpha=45^\\circ$"), std::string::npos);
  // No page of a book the teacher did not name.
  EXPECT_EQ(head.main.find("\\Red{(с."), std::string::npos);
  TicketMode = true;
  const KinWritten ticket = KinHead(25);
  // A ticket carries the task; only the textbook line stays off it.
  EXPECT_EQ(ticket.main + "\\vskip1mm", head.main.substr(0, ticket.main.size()) + "\\vskip1mm");
  EXPECT_NE(ticket.main.find("Найти угловые скорости всех звеньев"), std::string::npos);
  EXPECT_EQ(ticket.main.find("(с.158.)"), std::string::npos);
  EXPECT_EQ(ticket.ans, head.ans);
  TicketMode = false;

  // Equal given values are written as one chained equality.
  const char* const chained[4] = {
      "", " $\\omega_{CF_z}=\\omega_{DE_z}=", "$\\omega_{OA_z}=\\omega_{DE_z}=",
      "$\\omega_{OA_z}=\\omega_{CF_z}="};
  const char* const separate[4] = {"", "$\\omega_{CF_z}=", "$\\omega_{OA_z}=", "$\\omega_{OA_z}="};
  for (int p4 = 1; p4 <= 3; ++p4) {
    bool seenEqual = false, seenOther = false;
    for (int p7 = 1; p7 <= 9 && !(seenEqual && seenOther); ++p7) {
      for (int p1 = 1; p1 <= 7; ++p1) {
        const TwoFreedomLinkage l = MakeTwoFreedomLinkage(p1, 3, 1, p4, 1, 1, p7);
        const int g1 = p4 == 1 ? l.omega[kFC] : l.omega[kOA];
        const int g2 = p4 == 3 ? l.omega[kFC] : l.omega[kDE];
        const KinWritten w = KinVariant(25, {p1, 3, 1, p4, 1, 1, p7});
        SCOPED_TRACE(w.main);
        if (g1 == g2) {
          seenEqual = true;
          EXPECT_NE(w.main.find(std::string(chained[p4]) + std::to_string(g1) + "$, \n"),
                    std::string::npos);
        } else {
          seenOther = true;
          EXPECT_NE(w.main.find(std::string(separate[p4]) + std::to_string(g1) + "$,  "),
                    std::string::npos);
        }
      }
    }
    EXPECT_TRUE(seenEqual) << p4;
  }

  // The answer row: the given pair as "$-$", the others as reduced integers.
  const TwoFreedomLinkage l = MakeTwoFreedomLinkage(1, 1, 1, 3, 1, 1, 1);
  const KinWritten w = KinVariant(25, {1, 1, 1, 3, 1, 1, 1}, 5);
  EXPECT_EQ(w.ans, "5 & $-$ & $" + std::to_string(l.omega[kAB]) + "$ & $" +
                       std::to_string(l.omega[kBC]) + "$ & $-$ & $" + std::to_string(l.omega[kDB]) +
                       "$&$" + std::to_string(l.omega[kDE]) + "$ \n");
  EXPECT_NE(w.main.find(" $ BD=2\\sqrt{2}$.\\vskip7pt \n"), std::string::npos) << w.main;
}

// Runs fault over every drawing (P5 and the second index of P7 change no
// point) and fails with the first 20 of its messages: fault says what is
// wrong with a variant's text, or nothing.
template <typename F>
void ExpectEveryDrawing(F fault) {
  KinHead(25);
  int faults = 0;
  for (int p1 = 1; p1 <= 7; ++p1)
    for (int p2 = 1; p2 <= 7; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4)
          for (int p6 = 1; p6 <= 9; ++p6)
            for (int p7 : {1, 4, 7}) {
              const std::string what = fault(KinVariant(25, {p1, p2, p3, p4, 1, p6, p7}).main);
              if (!what.empty() && ++faults <= 20) {
                ADD_FAILURE() << p1 << p2 << p3 << p4 << p6 << p7 << ": " << what;
              }
            }
  EXPECT_EQ(faults, 0);
}

// Every drawing: no two labels overprint, the letters and the α of the four
// angle marks. A short BD put D on the α at B, O and F met where their
// supports stand together.
TEST_F(TwoFreedomTest, LabelsNeverOverprint) { ExpectEveryDrawing(OverprintingLabels); }

// Every drawing: each point's letter and α keep a letter's clearance off
// every bar but the point's own (drawn about a point wide from ring to
// ring). E's letter stood a hair under BD where a short DE brings E under
// the rod (level 10), where it read as underlined by the bar.
TEST_F(TwoFreedomTest, LettersKeepClearOfTheBars) {
  constexpr std::pair<int, int> kBars[] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {6, 3}, {6, 7}};
  const std::string points = "OABCFDE";  // points 1..7
  constexpr double kHalfWidth = 0.5;
  ExpectEveryDrawing([&](const std::string& main) -> std::string {
    const std::string picture = main.substr(0, main.find("\\end{picture}"));
    for (const auto& [text, box] : statics_test::PutTextBoxes(
             picture, R"(\\scriptsize \\[A-Za-z]+\{\$(?:[A-Z]|\\alpha)\$\})")) {
      const PlaceBox ink = LetterInkBox(box);
      const int own = int(points.find(text[text.size() - 4])) + 1;
      for (const auto& [a, b] : kBars) {
        if (a == own || b == own) continue;
        // Drawn from ring to ring: HingeGap short of either point.
        const double dx = PointX[b] - PointX[a], dy = PointY[b] - PointY[a],
                     t = HingeGap / std::hypot(dx, dy);
        const double gap = SegmentBoxDistance(PointX[a] + t * dx, PointY[a] + t * dy,
                                              PointX[b] - t * dx, PointY[b] - t * dy, ink) -
                           kHalfWidth;
        if (gap < kLetterClearancePt) {
          return text + " " + std::to_string(gap) + " off bar " + points[a - 1] + points[b - 1];
        }
      }
    }
    return "";
  });
}

// The supports' places in a drawing, in the order drawn: E's, O's, F's.
std::vector<std::pair<double, double>> Supports(const std::string& main) {
  std::vector<std::pair<double, double>> at;
  for (const statics_test::Drawn& d : statics_test::ReadPicture(main)) {
    if (d.kind == statics_test::Drawn::kBox) at.emplace_back(d.x, d.y);
  }
  return at;
}

// Every drawing where E's support stands beside O's: O keeps off the
// strokes. Its place left of its support is E's, and O went onto its own
// support's triangle rather than past the picture's right edge.
TEST_F(TwoFreedomTest, OBesideESupportClearOfInk) {
  int beside = 0;
  ExpectEveryDrawing([&](const std::string& main) -> std::string {
    const auto s = Supports(main);
    // O and F at one point share one support: none of theirs beside E's.
    if (s.size() == 2) return "";
    if (s.size() != 3) return "supports drawn: " + std::to_string(s.size());
    if (s[0].second != s[1].second || std::abs(s[0].first - s[1].first) > 12) return "";
    ++beside;
    const std::optional<double> cost = LetterCostOnItsPicture(main, "O");
    if (cost && *cost < FreePlaceFinder::kThroughGlyph) return "";
    return "O's cost " + std::to_string(cost.value_or(-1));
  });
  EXPECT_GT(beside, 0);
}

// Every drawing: no support's body within 1.5 units of another's; O and F
// at one point share one support and both letters. The table's grounds
// stood O's hanging and F's standing support on one hinge, and E's and O's
// triangles over each other.
TEST_F(TwoFreedomTest, SupportsStandApart) {
  const std::map<std::string, InkBox>& kInk = SupportBodies();
  int shared = 0;
  ExpectEveryDrawing([&](const std::string& main) -> std::string {
    std::vector<InkBox> ink;
    int letters = 0;
    for (const statics_test::Drawn& d : statics_test::ReadPicture(main)) {
      if (d.kind == statics_test::Drawn::kLabel && (d.name == "$O$" || d.name == "$F$")) ++letters;
      if (d.kind != statics_test::Drawn::kBox) continue;
      const auto it = kInk.find(d.name);
      if (it == kInk.end()) return "support " + d.name;
      const InkBox& k = it->second;
      ink.push_back({d.x + k.x0, d.y + k.y0, d.x + k.x1, d.y + k.y1});
    }
    if (letters != 2) return "letters O, F: " + std::to_string(letters);
    if (ink.size() == 2) ++shared;
    if (ink.size() != 3 && ink.size() != 2) return "supports drawn: " + std::to_string(ink.size());
    for (std::size_t a = 0; a < ink.size(); ++a) {
      for (std::size_t b = 0; b < a; ++b) {
        if (BoxesMeet(ink[a], ink[b], 1.5)) {
          return "supports " + std::to_string(b) + " and " + std::to_string(a) + " meet";
        }
      }
    }
    return "";
  });
  EXPECT_GT(shared, 0);
}

// One variant's key against the linkage its picture draws: the hinges,
// letters and bars off the picture, set on the whole centimetres of the
// printed OA (every printed length must then be drawn exactly), the two
// stated ω as printed, z toward the reader; every other link's signed ω
// from the rigid bars, the stated links' cells dashes.
void ExpectKeyAsDrawn(const std::string& box, const std::vector<std::string>& cells,
                      const std::vector<std::string>& links) {
  DrawnLinkage l;
  ASSERT_NO_FATAL_FAILURE(ReadLinkageOnWholeUnits(box, l));
  const std::string data = DataUnderPicture(box);
  int i = 0, j = 0;
  // Every key column's link is a drawn bar, and nothing else is.
  EXPECT_EQ(l.bars.size(), links.size()) << box;
  for (const std::string& link : links) {
    ASSERT_TRUE(l.Ends(link, i, j)) << link;
    EXPECT_TRUE(HasBar(l.bars, i, j)) << link << " not drawn";
  }
  // "\omega_{OA_z}=\omega_{DE_z}=-18" states both.
  static const std::regex stated(R"(((?:\\omega_\{[A-Z]{2}_z\}=)+)(-?[0-9]+))");
  static const std::regex name(R"(\\omega_\{([A-Z]{2})_z\}=)");
  std::map<std::string, double> given;
  for (std::sregex_iterator it(data.begin(), data.end(), stated), end; it != end; ++it) {
    const std::string names = (*it)[1];
    for (std::sregex_iterator n(names.begin(), names.end(), name); n != end; ++n) {
      given[(*n)[1]] = std::stod((*it)[2]);
    }
  }
  ASSERT_EQ(given.size(), 2u) << data;
  const std::vector<Vec2> v = DrawnLinkageVelocities(l, given);
  ASSERT_FALSE(v.empty()) << "the stated ω do not fix the drawn linkage";
  ASSERT_EQ(cells.size(), links.size());
  for (std::size_t k = 0; k < links.size(); ++k) {
    const std::string reversed{links[k][1], links[k][0]};
    const PrintedCell cell = ReadPrintedCell(cells[k]);
    EXPECT_EQ(cell.found, !given.count(links[k]) && !given.count(reversed))
        << "ω_" << links[k] << ": " << cells[k];
    if (cell.found) {
      EXPECT_NEAR(cell.value, DrawnLinkOmega(l, v, links[k]), cell.half + 1e-9) << "ω_" << links[k];
    }
  }
}

// Every drawn shape (the directions of AO and CF, AB's side and DE's, the
// stated pair), the senses and sizes cycled along.
TEST_F(TwoFreedomTest, EveryLayoutKeysTheDrawnLinkage) {
  const std::vector<std::string> links = KeyColumnLinks(KinHead(25).ans);
  ASSERT_EQ(links.size(), 6u);
  int k = 0;
  for (int p1 = 1; p1 <= 7; ++p1)
    for (int p2 = 1; p2 <= 7; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 3; ++p4, ++k) {
          const KinParams p{p1, p2, p3, p4, 1 + k % 4, 1 + k % 9, 1 + 4 * k % 9};
          SCOPED_TRACE(::testing::Message()
                       << "P " << p.p1 << p.p2 << p.p3 << p.p4 << p.p5 << p.p6 << p.p7);
          const KinWritten w = KinVariant(25, p);
          ExpectKeyAsDrawn(w.main, RowCells(w.ans), links);
        }
}

// Fresh sets as a teacher draws them, at three levels.
TEST_F(TwoFreedomTest, FreshSetsKeyTheDrawnLinkage) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(6, 25, level, 25300u + level, dir.path());
    const std::vector<std::string> links = KeyColumnLinks(AnswersFile.Text());
    ASSERT_EQ(links.size(), 6u);
    ASSERT_EQ(set.rows.size(), set.boxes.size());
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      SCOPED_TRACE("variant " + std::to_string(v + 1));
      ExpectKeyAsDrawn(set.boxes[v], set.rows[v], links);
    }
  }
}

TEST(TwoFreedomSets, EveryLevelMakesSoundSets) { ExpectEverySetSound(6, {25}); }

}  // namespace
