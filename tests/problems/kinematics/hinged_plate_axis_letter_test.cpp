// "Кинематика" 35 about z as a run writes it: the axis letter «z» beside the
// upper bearing stands clear of the bearing's hatching. Its ink came within
// a tenth of a point of the left strokes (P = 5 2 1 40 49 38 1 and
// 1 1 2 61 63 41 2), in every layout where the bearing stands by the axis's
// tip.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "problems/kinematics/hinged_plate_box.h"
#include "tests/problems/kinematics/kinematics_test_support.h"

namespace {

class HingedPlateAxisLetterTest : public StateTest {};

TEST_F(HingedPlateAxisLetterTest, ZLetterClearOfTheUpperBearing) {
  KinHead(35);
  // The figure's top follows the sizes, the angle and the position (O's
  // depth moves O alone, far under it): each distinct one once, from every
  // bit of P4..P6.
  std::set<std::vector<int>> seen;
  int beside = 0;
  for (int p1 : {1, 3, 5}) {
    for (int p3 = 1; p3 <= 2; ++p3) {
      for (int p7 = 1; p7 <= 2; ++p7) {
        for (int p4 = 1; p4 <= 64; ++p4) {
          for (int p5 = 1; p5 <= 64; ++p5) {
            for (int p6 = 1; p6 <= 64; ++p6) {
              const HingedPlateSetup s = MakeHingedPlateSetup(p1, p3, p4, p5, p6, p7);
              if (!seen.insert({p1, p7, s.k, s.a, s.b, s.c, s.d, s.e}).second) continue;
              SCOPED_TRACE(::testing::Message() << "P " << p1 << " 1 " << p3 << " " << p4 << " "
                                                << p5 << " " << p6 << " " << p7);
              const std::string main = TabVariantAsRun(6, 35, {p1, 1, p3, p4, p5, p6, p7}).main;
              const std::vector<std::array<double, 4>> strokes = HatchStrokes(main);
              int letters = 0;
              for (const PictureLabel& l : PictureLabels(main)) {
                if (l.text != "$z$") continue;
                ++letters;
                const TextShape shape = ShapeOfPutText("\\scriptsize " + l.text).Moved(l.x, l.y);
                for (const PlaceBox& glyph : shape.glyphs) {
                  const PlaceBox ink = LetterInkBox(glyph);
                  double nearest = 1e9;
                  for (const auto& [x1, y1, x2, y2] : strokes) {
                    // The strokes are 0.3 to 0.4pt wide.
                    nearest = std::min(nearest, SegmentBoxDistance(x1, y1, x2, y2, ink) - 0.2);
                  }
                  beside += nearest < 5;
                  EXPECT_GE(nearest, kLetterClearancePt) << "«z» at " << l.x << "," << l.y;
                }
              }
              EXPECT_EQ(letters, 1);
            }
          }
        }
      }
    }
  }
  EXPECT_GT(beside, 10);
}

}  // namespace
