// Problem 1 at level 1: the printed masses and stiffnesses give back the
// whole frequency through the kinetic and potential energy of the drawn
// mechanism, for every parameter tuple.
#include "problems/oscillations/integer_frequency_mechanism.h"

#include <string>

#include "shell/state.h"
#include "tests/problems/letter_ink.h"
#include "tests/problems/oscillations/oscillations_test_support.h"
#include "tests/problems/statics/figure_reader.h"

namespace {

class IntegerFrequencyTest : public StateTest {};

// Six times twice the kinetic energy per x'^2, x the first cylinder's axle
// travel and 2x the plank's (it lies on the cylinder tops): a rolling
// cylinder (3M/2 times its axle speed squared), the plank, a cylinder on a
// fixed axle whose rim the plank drives (J/r^2 = M/2 at speed 2x), a rod
// hinged at its foot whose point at distance d from the hinge moves 2x
// (M L^2/3 / d^2 times (2x)^2).
int SixTimesInertia(int p1, int m1, int m2, int m3) {
  const int plank = 6 * 4 * m2;
  switch (p1) {
    case 1:
      return 9 * m1 + plank + 9 * m3;  // second roller under the plank
    case 2:
      return 9 * m1 + plank + 3 * m3 * 4;  // cylinder on a fixed axle
    case 3:
      return 9 * m1 + plank + 2 * m3 * 4;  // rod driven at its top
    case 4:
      return 9 * m1 + plank + 9 * m3 * 4;  // roller whose axle the plank carries
    case 5:
      return 9 * m1 + plank + 2 * m3 * 9;  // rod driven at two thirds of its length
    default:
      return 2 * m1 * 4 + plank + 9 * m3;  // rod in place of the first roller
  }
}

// The square of how far the spring at position q stretches per x: the first
// roller's axle (1) or the middle of layout 6's rod (1); the plank's ends
// (2x); on the right the second roller's axle (1), the bottom of the cylinder
// on a fixed axle (2), the middle of a rod (1), the top of the roller whose
// axle moves 2x (4) or the middle of O A (1).
int StretchSquared(int p1, int q) {
  if (q == 1) return 1;
  if (q <= 3) return 4;
  return p1 == 2 ? 4 : p1 == 4 ? 16 : 1;
}

TEST_F(IntegerFrequencyTest, EveryTupleGivesBackItsFrequency) {
  int n = 0;
  for (int p1 = 1; p1 <= 6; ++p1) {
    for (int p2 = 1; p2 <= 5; ++p2) {
      for (int p3 = 1; p3 <= 3; ++p3) {
        for (int p4 = 1; p4 <= 3; ++p4) {
          for (int p5 = 1; p5 <= 4; ++p5) {
            for (int p6 = 1; p6 <= 32; ++p6) {
              for (int p7 = 1; p7 <= 32; ++p7) {
                ++n;
                const IntegerFrequency r = SolveIntegerFrequency(p1, p2, p3, p4, p5, p6, p7);
                long long c = 0;
                bool positive = true;
                for (int j = 1; j <= r.springs; ++j) {
                  c += static_cast<long long>(StretchSquared(p1, r.position[j])) * r.stiffness[j];
                  positive = positive && r.stiffness[j] > 0;
                }
                const long long six = SixTimesInertia(p1, r.m1, r.m2, r.m3);
                const long long w2 = static_cast<long long>(r.omega) * r.omega;
                if (!positive || 6 * c != six * w2 || 6 * r.a != six || r.c != r.a * w2) {
                  ADD_FAILURE() << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5 << " "
                                << p6 << " " << p7 << ": 6c = " << 6 * c
                                << ", 6a w^2 = " << six * w2;
                  return;
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(n, 6 * 5 * 3 * 3 * 4 * 32 * 32);
}

// The same through the printed text, on a sample of tuples.
TEST_F(IntegerFrequencyTest, PrintedDataGiveBackTheFrequency) {
  OscHead(11, 1);
  int n = 0;
  for (int p1 = 1; p1 <= 6; ++p1) {
    for (int p3 = 1; p3 <= 3; ++p3) {
      for (int p4 = 1; p4 <= 3; ++p4) {
        for (int p6 : {1, 6, 13, 26, 31}) {
          const VariantParams p{p1, 1 + n % 5, p3, p4, 1 + n % 4, p6, 1 + (7 * n) % 32};
          ++n;
          SCOPED_TRACE(::testing::Message() << p1 << " " << p.p2 << " " << p3 << " " << p4 << " "
                                            << p.p5 << " " << p6 << " " << p.p7);
          TexFile.Discard(), AnswersFile.Discard();
          TexFile.OpenMemory(), AnswersFile.OpenMemory();
          const OscWritten w = OscVariant(11, 1, p);
          const IntegerFrequency r = SolveIntegerFrequency(p1, p.p2, p3, p4, p.p5, p6, p.p7);
          double c = 0;
          for (int j = 1; j <= r.springs; ++j) {
            c += StretchSquared(p1, r.position[j]) *
                 NumberAfter(w.main, "$c_" + std::to_string(j) + "=");
          }
          const double six = SixTimesInertia(p1, static_cast<int>(NumberAfter(w.main, "$m_1=")),
                                             static_cast<int>(NumberAfter(w.main, "$m_2=")),
                                             static_cast<int>(NumberAfter(w.main, "$m_3=")));
          const std::vector<double> cells = AnswerCells(w.ans);
          ASSERT_EQ(cells.size(), 3u);
          EXPECT_EQ(6 * c, six * cells[2] * cells[2]);
          EXPECT_EQ(6 * cells[0], six);
          EXPECT_EQ(cells[1], c);
          EXPECT_EQ(CountOf(w.main, "\\usebox{\\Pru}"), r.springs);
        }
      }
    }
  }
}

TEST_F(IntegerFrequencyTest, WorkedValuesAndSpringPlaces) {
  OscHead(11, 1);
  // Only the sixth binary digit set: k1 = k2 = m2 = 1, m3 bumped to 2.
  const IntegerFrequency r = SolveIntegerFrequency(1, 1, 1, 1, 1, 32, 32);
  EXPECT_EQ(r.k1, 1);
  EXPECT_EQ(r.k2, 1);
  EXPECT_EQ(r.m2, 1);
  EXPECT_EQ(r.m3, 2);
  EXPECT_EQ(SolveIntegerFrequency(2, 3, 1, 1, 4, 32, 32).omega, 3 + 4 + 1);
  const OscWritten w = OscVariant(11, 1, {1, 1, 1, 1, 1, 32, 32});
  EXPECT_EQ(w.ans, " 1&      10&      90&       3");
  // Layout 6: the rod of m1 = 3 k1 counts 4 k1.
  const IntegerFrequency rod = SolveIntegerFrequency(6, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(rod.m1, 3 * rod.k1);
  EXPECT_EQ(rod.a, 4 * rod.k1 + 4 * rod.m2 + 3 * rod.k2);

  struct Places {
    int p3, p4;
    std::vector<int> positions;
  };
  const Places places[] = {
      {1, 1, {1, 2}}, {1, 2, {1, 2}}, {3, 3, {1, 3, 4}}, {2, 2, {1, 2, 3}}, {2, 3, {1, 3}},
  };
  for (const Places& c : places) {
    SCOPED_TRACE(::testing::Message() << c.p3 << " " << c.p4);
    const IntegerFrequency s = SolveIntegerFrequency(3, 1, c.p3, c.p4, 1, 5, 5);
    EXPECT_EQ(std::vector<int>(s.position + 1, s.position + 1 + s.springs), c.positions);
  }
}

// Layout 5 labels its points in black; the label colour comes back after it.
TEST_F(IntegerFrequencyTest, BlackLabelsStayInTheirVariant) {
  OscHead(11, 1);
  const std::string before = LabelColor;
  const OscWritten five = OscVariant(11, 1, {5, 1, 3, 3, 1, 1, 1});
  EXPECT_NE(five.main.find("\\Black{$O$}"), std::string::npos);
  EXPECT_NE(five.main.find("\\Black{$OC=CA$,}"), std::string::npos);
  EXPECT_EQ(LabelColor, before);
  const OscWritten next = OscVariant(11, 1, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_NE(next.main.find(before + "{$c_1$}"), std::string::npos);
  EXPECT_EQ(next.main.find("\\Black"), std::string::npos);
}

// The labels stay readable: layout 5's two relations one line apart, and
// every spring's c_j over its coils, clear of their tips (3 units off the
// axis; a subscript reaches about 2 under its line).
TEST_F(IntegerFrequencyTest, LabelsKeepOffEachOtherAndTheCoils) {
  OscHead(11, 1);
  using statics_test::Drawn;
  const OscWritten five = OscVariant(11, 1, {5, 1, 3, 1, 1, 1, 1});
  const std::vector<Drawn> items = statics_test::ReadPicture(five.main);
  const auto relation = [&](const char* text) {
    return statics_test::LabelExtent(statics_test::OfKind(items, Drawn::kLabel, text).at(0));
  };
  EXPECT_FALSE(statics_test::Overlap(relation("$OA=2AB$"), relation("$OC=CA$,")));
  for (int p1 = 1; p1 <= 6; ++p1)
    for (int p3 = 1; p3 <= 3; ++p3)
      for (int p4 = 1; p4 <= 3; ++p4) {
        SCOPED_TRACE(::testing::Message() << p1 << p3 << p4);
        const std::vector<Drawn> all =
            statics_test::ReadPicture(OscVariant(11, 1, {p1, 1, p3, p4, 1, 1, 1}).main);
        const std::vector<Drawn> springs = statics_test::OfKind(all, Drawn::kBox, "Pru");
        for (const Drawn& s : springs) {
          int labels = 0;
          for (const Drawn& l : statics_test::OfKind(all, Drawn::kLabel)) {
            if (l.name.rfind("$c_", 0) != 0 || l.x < s.x || l.x > s.x + 30) continue;
            if (l.y < s.y || l.y > s.y + 10) continue;  // over this spring
            ++labels;
            EXPECT_GE(statics_test::LabelExtent(l).y0, s.y + 3);
          }
          EXPECT_EQ(labels, 1);
        }
      }
}

}  // namespace

namespace {

// The rod's letters and the number of the body on the right keep a
// letter's clearance from the plank, the cylinders' rims and the springs'
// leads over every layout and spring placement that writes them (layout
// 6's «C» sat a hair under the plank, layout 2's «3» on its cylinder's rim).
TEST_F(IntegerFrequencyTest, RodLettersClearOfThePlank) {
  OscHead(11, 1);
  for (int p1 = 1; p1 <= 6; ++p1)
    for (int p3 = 1; p3 <= 3; ++p3)
      for (int p4 = 1; p4 <= 4; ++p4) {
        const std::string main = OscVariant(11, 1, {p1, 1, p3, p4, 1, 1, 1}).main;
        for (const char* name : {"$O$", "$A$", "$B$", "$C$", "3"})
          for (const char* colour : {"\\Brown", "\\Black", ""}) {
            // Body numbers are written uncoloured.
            const std::string content = std::string("\\scriptsize ") +
                                        (*colour ? std::string(colour) + "{" + name + "}" : std::string(name));
            if (main.find("{" + content + "}") == std::string::npos) continue;
            // Layouts 3 and 5 number the rod by a leader that ends at the number.
            if (*name == '3' && (p1 == 3 || p1 == 5)) continue;
            SCOPED_TRACE(::testing::Message() << "P " << p1 << " " << p3 << " " << p4 << " " << name);
            const std::optional<PlaceCostParts> parts = PutPartsOnItsPicture(main, content);
            ASSERT_TRUE(parts.has_value());
            EXPECT_FALSE(parts->Grazed());
          }
      }
}

}  // namespace
