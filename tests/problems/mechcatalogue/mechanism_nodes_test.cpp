// Node geometry of the mechanism catalogue ("Динамика" tab, problem 30):
// every row recomputed here from its polar definition, with degrees and
// complex numbers, and normalised by a fit written out anew.
#include "problems/mechcatalogue/mechanism_nodes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <map>
#include <numbers>

#include "figures/geometry.h"
#include "problems/mechcatalogue/catalogue_state.h"
#include "shell/state.h"
#include "tests/test_support.h"

namespace {

using C = std::complex<double>;
using Nodes = std::array<C, 6>;  // [1..5]; a node a row leaves unset stays 0

// Takes the angle in degrees. Rows whose angle is in radians or comes from atan2 (4, 11, 17 to 19)
// call std::polar directly, so the two must not be swapped.
C Polar(double len, double degrees) { return std::polar(len, degrees * std::numbers::pi / 180); }
C Mid(C a, C b) { return (a + b) / 2.0; }

// The rows of the node table, each from the options (p2, p4).
const std::map<int, std::function<void(Nodes&, int, int)>>& Rows() {
  // Built once, by a lambda called on the spot, and kept for the whole run, so the returned
  // reference stays valid. A row gets an array of zeros and writes only the nodes it has. The
  // comma operator runs its assignments from left to right, which lets a later node be built from
  // one set earlier in the same statement.
  static const std::map<int, std::function<void(Nodes&, int, int)>> rows = [] {
    std::map<int, std::function<void(Nodes&, int, int)>> r;
    r[1] = [](Nodes& n, int, int) { n[2] = Polar(-34, 30), n[3] = {20, 20}, n[4] = {55, 6}; };
    r[2] = [](Nodes& n, int, int) { n[2] = Polar(34, 120), n[3] = {20, 20}, n[4] = {60, 6}; };
    r[3] = [](Nodes& n, int, int) {
      n[2] = Polar(40, 30), n[3] = n[2] + C(40, 12), n[4] = n[3] + C(-20, 12);
    };
    r[4] = [](Nodes& n, int, int) {
      // Node 3 is twice as far along x as node 2 and back at height 0, so nodes 1, 2 and 3 form an
      // isosceles triangle with legs of 20: node 2 is about (12.05, 15.96) and node 3 about (24.1,
      // 0).
      n[2] = std::polar(20.0, 0.924), n[3] = {std::polar(40.0, 0.924).real(), 0};
    };
    r[5] = [](Nodes& n, int, int) {
      // Node 5 stays unset at the origin and still counts in the bounds. With node 3 at (0, 57.94)
      // and node 2 at (57.94, 33.94) both spans are 57.94, so the height decides the scale: 60 /
      // 57.94, about 1.036.
      n[1] = {24, 0}, n[2] = n[1] + Polar(48, 45), n[4] = n[1] + Polar(36.96, 45);
      n[3] = {0, n[2].imag() + 24};
    };
    // Nodes 1, 2, 3 and 4 are the corners of a rhombus of side 20; node 3 repeats the step from
    // node 1 to node 4, starting at node 2.
    r[6] = [](Nodes& n, int, int) { n[4] = {0, 20}, n[2] = Polar(20, 30), n[3] = n[2] + C(0, 20); };
    r[7] = [](Nodes& n, int, int) {
      n[1] = {20, 20}, n[2] = {27, 27}, n[3] = {50, 20}, n[4] = {10, 0}, n[5] = {0, 10};
    };
    r[8] = [](Nodes& n, int, int) {
      n[1] = {0, 15}, n[2] = {30, 45}, n[4] = {30, 85}, n[3] = {70, 15};
    };
    r[9] = [](Nodes& n, int, int) {
      n[2] = {41, 19}, n[3] = {80, 40}, n[4] = {80, 0}, n[5] = Mid(n[2], n[4]);
    };
    r[10] = [](Nodes& n, int, int) { n[2] = {12, 12}, n[3] = {38.4, 12}, n[4] = {62.4, -24}; };
    r[11] = [](Nodes& n, int, int) {
      n[2] = std::polar(40.0, std::atan2(1.0, 2.0)), n[3] = {0, n[2].imag() + 10};
      n[4] = Mid(n[1], n[2]) - C(1, 1), n[5] = Mid(n[1], n[2]);
    };
    r[12] = [](Nodes& n, int, int) {
      n[2] = {35, 35}, n[3] = {105, 35}, n[4] = {70, 0}, n[5] = {49, 25};
    };
    r[13] = [](Nodes& n, int, int) {
      n[2] = {45, -5}, n[3] = {22.5, 0}, n[4] = {-20, -20}, n[5] = {-10, -17};
    };
    r[14] = [](Nodes& n, int, int p4) {
      // P4 only moves node 3 up or down. Even at -1.5 it stays above node 1's -10, so the
      // lower-left corner is (-20, -10) for both values.
      n[1] = {-10, -10}, n[2] = {20, 20}, n[3] = {70, p4 == 1 ? 31.5 : -1.5};
      n[4] = {40, 30}, n[5] = {-20, 0};
    };
    r[15] = [](Nodes& n, int, int) { n[2] = {-35, 35}, n[3] = {-70, 0}, n[4] = {-92, 14}; };
    r[16] = [](Nodes& n, int, int) {
      n[4] = {0, 28}, n[2] = {18, 18}, n[3] = {18, 46}, n[5] = {32, 30};
    };
    for (int m : {17, 18, 19}) {
      // The lambda outlives the loop, so m is captured by value; a reference would dangle by the
      // time the row is called.
      r[m] = [m](Nodes& n, int p2, int) {
        n[2] = std::polar(60.0, std::atan2(1.0, 2.0)), n[3] = {2 * n[2].real(), 0};
        n[4] = {n[2].real(), 0};
        // Node 5 sits near the middle of one leg of the triangle 1-2-3: the left leg for 17, the
        // right for 18, and for 19 the one P2 picks. Node 2 is about (53.67, 26.83), so x5 is
        // 26.83 + 1 = 27.83 for 17 and 80.5 - 1 = 79.5 for 18.
        const C other = m == 17 ? n[1] : m == 18 ? n[3] : (p2 == 1 ? n[1] : n[3]);
        const double x5 = Mid(other, n[2]).real() + (m == 17 ? 1 : -1);
        // The height may use node 1 whichever leg was picked, since nodes 1 and 3 both lie at
        // height 0.
        n[5] = {x5, Mid(n[1], n[2]).imag() - 1};
      };
    }
    r[20] = [](Nodes& n, int, int) {
      n[2] = Polar(40.8, 45), n[3] = {2 * n[2].real(), 0}, n[4] = Polar(40.8, 135);
    };
    r[21] = [](Nodes& n, int, int) {
      // The blocks' joints at the right angle's rod ends, in either guide.
      n[2] = n[3] = {21.2, 21.2}, n[4] = n[5] = {-25.5, 25.5};
    };
    r[22] = [](Nodes& n, int, int) { n[2] = {25.5, 25.5}, n[3] = {44, 25.5}, n[4] = {61.5, 12}; };
    r[23] = [](Nodes& n, int, int) {
      n[2] = {37.5, -5}, n[3] = {22.5, 0}, n[4] = {-20, -20}, n[5] = {14, 14};
    };
    r[24] = [](Nodes& n, int, int) { n[2] = {13, 7.5}, n[3] = {41, 0}; };
    r[25] = [](Nodes& n, int, int) { n[2] = {-35, 35}, n[4] = {-35, -35}, n[3] = {-70, 0}; };
    r[26] = [](Nodes& n, int, int) {
      n[3] = {-10, 17.3}, n[2] = {40, 17.3}, n[4] = {50, 0}, n[5] = {-10, -20};
    };
    r[27] = [](Nodes& n, int, int) {
      n[2] = Polar(50, 150), n[3] = {2 * n[2].real(), 0}, n[5] = {0, -16};
    };
    r[28] = [](Nodes& n, int, int) {
      n[2] = Polar(100, 15), n[3] = {0, -24}, n[4] = Mid(n[1], n[2]) + C(0, 9), n[5] = {20, -24};
    };
    r[29] = [](Nodes& n, int, int) {
      // The lowest and the leftmost node need not be the same one: here x is smallest at node 4
      // (-18) and y at node 3 (about -15.54), so after the shift no node lies at (0, 0) itself.
      n[1] = {-12, -12}, n[2] = n[1] + Polar(30, 45), n[3] = n[2] + Polar(35, -45),
      n[4] = {-18, -14};
    };
    for (int m : {30, 97}) {
      r[m] = [m](Nodes& n, int, int) {
        n[2] = Polar(40, m == 30 ? 10 : 60), n[3] = n[2] + C(0, 12);
        n[4] = n[2] + C(-15, -12), n[5] = n[2] + C(65, 10.5);
      };
    }
    for (int m : {31, 96}) {
      r[m] = [](Nodes& n, int, int) {
        n[2] = Polar(20, 150), n[3] = {0, -25}, n[4] = n[2] - C(30, 0);
      };
    }
    r[32] = [](Nodes& n, int, int) {
      n[2] = Polar(20, 135), n[3] = n[2] + C(75, 0), n[4] = {n[2].real() + 75, -15};
    };
    r[33] = [](Nodes& n, int, int p4) {
      // P4 = 1 gives the directions 135° and then 45°, P4 = 2 gives 45° and then 135°. The two
      // figures mirror each other about the vertical through node 1, with node 3 at about (14.14,
      // 49.5) or (-14.14, 49.5).
      n[2] = Polar(25, 45.0 * (5 - 2 * p4)), n[3] = n[2] + Polar(45, 45.0 * (2 * p4 - 1));
      n[4] = {0, -5};
    };
    r[34] = [](Nodes& n, int, int) { n[3] = {32, 32}, n[4] = {0, -5}; };
    r[35] = [](Nodes& n, int, int p4) {
      // P4 decides which node lies 50 from node 1: node 2 at 150° or node 3 at 210°. The other
      // follows from the fixed vertical distance of 27.5, and nodes 4 and 5 hang from node 3, so
      // it must be set before them.
      if (p4 == 1) {
        n[2] = Polar(50, 150), n[3] = n[2] - C(0, 27.5);
      } else {
        n[3] = Polar(50, 210), n[2] = n[3] + C(0, 27.5);
      }
      n[4] = n[3] + C(20, -9), n[5] = n[3] + C(-20, -9);
    };
    r[36] = [](Nodes& n, int, int) { n[2] = {50, 2}, n[3] = {25, 25}, n[4] = {-20, -20}; };
    r[37] = [](Nodes& n, int, int p4) {
      // The angle is 30° for P4 = 1 and 150° for P4 = 2. The step of -11 is not mirrored: node 3
      // is left of node 2 in both cases, at x of about 40.96 or -62.96 before the shift.
      n[2] = Polar(60, 30.0 * (4 * p4 - 3)), n[3] = {n[2].real() - 11, -14};
    };
    r[38] = [](Nodes& n, int, int) { n[2] = {0, 50}, n[3] = {100, 0}, n[4] = {50, 25}; };
    r[39] = [](Nodes& n, int, int p4) {
      // The angles 390° and 510° are 30° and 150° after a full turn. The second link follows at
      // 60° or 120°, so P4 mirrors the whole chain from left to right.
      n[2] = Polar(55, 30.0 * (4 * p4 + 9)), n[3] = n[2] + Polar(32, 60.0 * p4), n[4] = {0, -12};
    };
    for (int m : {40, 44}) {
      r[m] = [](Nodes& n, int, int) {
        n[2] = {12, 20.784}, n[3] = {24, 41.568}, n[4] = {36, 62.352};
        n[5] = Mid(n[2], n[3]) + C(12.99, -10);
      };
    }
    for (int m : {41, 49}) {
      r[m] = [m](Nodes& n, int, int) { n[2] = {32, m == 41 ? 22.0 : 16.0}, n[3] = {0, 35}; };
    }
    r[42] = [](Nodes& n, int p2, int) {
      // d is 0 for P2 = 1 and 6 for P2 = 2. The factor 0.7 stands in for 1/√2, which puts node 5
      // about 14 + d from node 2 along the diagonal: (39.8, 39.8) or (44, 44).
      const double d = 6 * (p2 - 1);
      n[2] = {30, 30}, n[3] = {21, 10 + d}, n[4] = {0, 16 - d},
      n[5] = n[2] + 0.7 * (14 + d) * C(1, 1);
    };
    r[43] = [](Nodes& n, int p2, int) {
      // Same d as in row 42, but node 5 goes up to the left, to (20.2, 39.8) or (16, 44), and node
      // 4 rises with d instead of sinking.
      const double d = 6 * (p2 - 1);
      n[2] = {30, 30}, n[3] = {21, 10 + d}, n[4] = {0, 44 + d},
      n[5] = n[2] + 0.7 * (14 + d) * C(-1, 1);
    };
    for (int m : {45, 46, 47})
      r[m] = [](Nodes& n, int, int) { n[2] = {28.5, 28.5}, n[3] = {50.5, 28.5}; };
    r[48] = [](Nodes& n, int, int) { n[2] = {60, 30}; };
    for (int m : {50, 56}) {
      r[m] = [](Nodes& n, int, int) {
        n[2] = {30, 30}, n[3] = {60, 60}, n[4] = {0, 60}, n[5] = Mid(n[2], n[3]) + C(8, 8);
      };
    }
    r[51] = [](Nodes& n, int, int) {
      n[2] = {0, 30}, n[3] = {30, 60}, n[4] = {30, 0}, n[5] = Mid(n[3], n[2]);
    };
    r[52] = [](Nodes& n, int, int) {
      n[2] = {30, 30}, n[3] = {90, 30}, n[4] = {60, 0}, n[5] = {52, 30};
    };
    r[53] = [](Nodes& n, int, int) { n[2] = {45, 45}, n[3] = {90, 0}, n[4] = Mid(n[3], n[2]); };
    r[54] = [](Nodes& n, int, int p4) {
      // 3 - 2 * p4 turns the option 1 or 2 into the sign +1 or -1, so node 2 has x = -30 for P4 =
      // 1 and +30 for P4 = 2. Row 68 does the same with P2.
      n[2] = {-30.0 * (3 - 2 * p4), -30}, n[3] = {-32, 12}, n[4] = {-10, 15},
      n[5] = Mid(n[1], n[2]);
    };
    for (int m : {55, 57})
      r[m] = [](Nodes& n, int, int) { n[2] = {30, 30}, n[3] = {60, 0}, n[4] = {49, 11}; };
    r[58] = [](Nodes& n, int, int) { n[2] = {18, 6}, n[3] = {-25, -30}; };
    r[59] = [](Nodes& n, int, int) {
      n[2] = {20, 20}, n[3] = {50, 0}, n[4] = {70, 20}, n[5] = {63, 13};
    };
    r[60] = [](Nodes& n, int, int) { n[2] = {32, 9}, n[3] = {0, 35}; };
    r[61] = [](Nodes& n, int, int) { n[2] = {23, 23}, n[3] = {18, 43}; };
    r[62] = [](Nodes& n, int, int) { n[2] = {24, 16}, n[3] = {19, 40}; };
    r[63] = [](Nodes& n, int, int) { n[2] = {28.5, 28.5}, n[3] = {57, 0}; };
    r[64] = [](Nodes& n, int, int) { n[2] = {-2, 2}, n[3] = {57, 0}; };
    r[65] = [](Nodes& n, int p2, int) {
      // Both places lie on one ray from node 1, with slope 1/3; P2 = 2 only brings node 2 nearer.
      n[2] = p2 == 1 ? C(-45, -15) : C(-21, -7), n[3] = {-45, -21};
    };
    r[66] = [](Nodes& n, int, int) { n[2] = {-40, 20}, n[3] = {10, -35}; };
    r[67] = [](Nodes& n, int, int) { n[2] = {-60, -20}, n[4] = {-42, -25}, n[3] = {-70, -44.5}; };
    r[68] = [](Nodes& n, int p2, int) { n[2] = {-4.0 * (3 - 2 * p2), -45}; };
    r[69] = [](Nodes& n, int, int) { n[2] = {-26.83, 13.41}, n[3] = {-53.66, 0}; };
    r[70] = [](Nodes& n, int p2, int) {
      // P2 swaps the heights 25 and 22 between nodes 1 and 2. Nodes 3 to 5 stay at the origin and
      // hold the lower-left corner there, so the figure is not shifted.
      n[1] = {0, p2 == 1 ? 25.0 : 22.0}, n[2] = {60, p2 == 2 ? 25.0 : 22.0};
    };
    r[71] = [](Nodes& n, int, int) { n[2] = {28, 14}; };
    r[72] = [](Nodes& n, int, int) { n[2] = {21, 21}; };
    for (int m : {73, 80, 122}) r[m] = [](Nodes& n, int, int) { n[2] = {40, 20}, n[3] = {80, 0}; };
    r[74] = [](Nodes& n, int, int) { n[2] = {20, 40}, n[3] = {60, 20}; };
    r[75] = [](Nodes& n, int, int) { n[2] = {40, 40}, n[3] = {40, 0}; };
    r[76] = [](Nodes& n, int, int) { n[1] = {60, 12}, n[2] = {48, 48}, n[3] = {12, 36}; };
    r[77] = [](Nodes& n, int, int) { n[4] = {100, 0}, n[2] = {30, 30}, n[3] = {70, 30}; };
    r[78] = [](Nodes& n, int, int) { n[2] = {32, 8}, n[3] = {76, 19}; };
    r[79] = [](Nodes& n, int, int) { n[2] = {0, 60}, n[3] = {10, 30}; };
    return r;
  }();
  return rows;
}

// A mechanism listed here needs a row whose nodes spread in both x and y, because Expected divides
// by both spans.
const int kFitted[] = {3, 4, 5, 6, 7, 10, 11, 29};

bool Fitted(int p1) {
  return std::find(std::begin(kFitted), std::end(kFitted), p1) != std::end(kFitted);
}

// The normalised nodes: the lower-left corner of nodes 1..5 (unset ones at
// the origin included) moved to (0, 0); the fitted mechanisms scaled to the
// larger size that fits 80 × 60.
Nodes Expected(int p1, int p2, int p4) {
  // The zeros matter: rows read node 1 without setting it, and unset nodes take part in the
  // bounds.
  Nodes n{};
  // Many mechanisms up to 126 have no row. They are looked up with find and keep all their nodes
  // at 0, with no entry added to the shared table.
  if (const auto it = Rows().find(p1); it != Rows().end()) it->second(n, p2, p4);
  double lx = 1e9, ly = 1e9, hx = -1e9, hy = -1e9;
  for (int k = 1; k <= 5; ++k) {
    lx = std::min(lx, n[k].real()), hx = std::max(hx, n[k].real());
    ly = std::min(ly, n[k].imag()), hy = std::max(hy, n[k].imag());
  }
  double s = 1;
  // The smaller ratio wins, so neither side overflows. Mechanism 10 spans 62.4 × 36: 80 / 62.4 =
  // 1.282 and 60 / 36 = 1.667, so it is scaled by 1.282 to 80 × 46.15.
  if (Fitted(p1)) s = std::min(80 / (hx - lx), 60 / (hy - ly));
  // The corner is in unscaled units, so it is subtracted before scaling.
  for (int k = 1; k <= 5; ++k) n[k] = (n[k] - C(lx, ly)) * s;
  return n;
}

class MechanismNodesTest : public StateTest {
 protected:
  // Sets the options Rows() reads, P2 and P4, and the 80 × 60 size that Expected has written in;
  // change both together. The sweep calls this 504 times in one test, so the points are cleared
  // before every computation.
  void Compute(int p1, int p2 = 1, int p4 = 1) {
    VariantParam1 = static_cast<byte>(p1);
    VariantParam2 = static_cast<byte>(p2);
    VariantParam4 = static_cast<byte>(p4);
    PictureWidth = 80;
    PictureHeight = 60;
    ClearPoints(10);
    ComputeMechanismNodes();
  }
  static C At(int k) { return {PointX[k], PointY[k]}; }
};

TEST_F(MechanismNodesTest, EveryRowAgreesWithItsPolarDefinition) {
  for (int p1 = 1; p1 <= 126; ++p1) {
    for (int p2 = 1; p2 <= 2; ++p2) {
      for (int p4 = 1; p4 <= 2; ++p4) {
        SCOPED_TRACE(::testing::Message() << "mechanism " << p1 << " P2 " << p2 << " P4 " << p4);
        Compute(p1, p2, p4);
        const Nodes want = Expected(p1, p2, p4);
        // The bounds are taken again from the computed points, so the corner and the size are
        // checked without relying on Expected.
        double lx = 1e9, ly = 1e9, hx = -1e9, hy = -1e9;
        for (int k = 1; k <= 5; ++k) {
          EXPECT_NEAR(PointX[k], want[k].real(), 1e-9) << "node " << k;
          EXPECT_NEAR(PointY[k], want[k].imag(), 1e-9) << "node " << k;
          lx = std::min(lx, PointX[k]), hx = std::max(hx, PointX[k]);
          ly = std::min(ly, PointY[k]), hy = std::max(hy, PointY[k]);
        }
        EXPECT_NEAR(lx, 0, 1e-9);
        EXPECT_NEAR(ly, 0, 1e-9);
        if (Fitted(p1)) {
          EXPECT_LE(hx, 80 + 1e-9);
          EXPECT_LE(hy, 60 + 1e-9);
          // Fitting inside is not enough: one side must also touch its limit, or a scale that is
          // too small would pass.
          EXPECT_TRUE(std::abs(hx - 80) < 1e-9 || std::abs(hy - 60) < 1e-9) << hx << " x " << hy;
        } else {
          // The sweep goes from fitted mechanisms straight to unfitted ones, such as 7 to 8, so
          // this also catches a scale left over from the one before.
          EXPECT_EQ(DimScale, 1);
        }
      }
    }
  }
}

TEST_F(MechanismNodesTest, WorkedRows) {
  // Mechanism 1: node 2 lies below and left of the origin by 34 at 30°.
  Compute(1);
  // Listed from node 1, hence k - 1 below. Node 5 is unset and moves with the origin, so it
  // coincides with node 1. The values are rounded to three decimals, which is why the tolerance is
  // 5e-4.
  const C mech1[] = {{29.445, 17}, {0, 0}, {49.445, 37}, {84.445, 23}, {29.445, 17}};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_NEAR(PointX[k], mech1[k - 1].real(), 5e-4) << k;
    EXPECT_NEAR(PointY[k], mech1[k - 1].imag(), 5e-4) << k;
  }
  // Mechanism 3 spans 74.64 × 44: scaled by 80/74.64 to fill 80 in x.
  Compute(3);
  // The spans are those before scaling: 74.641 = 40 cos 30° + 40, although node 3 ends up at 80.
  EXPECT_NEAR(FigureSpanX, 74.641, 5e-4);
  EXPECT_NEAR(FigureSpanY, 44, 1e-9);
  EXPECT_NEAR(DimScale, 80 / (40 * std::sqrt(3.0) / 2 + 40), 1e-12);
  EXPECT_NEAR(PointX[3], 80, 1e-9);
  // Mechanism 14 is moved by (20, 10) whichever side of the piston node 3 is.
  for (int p4 : {1, 2}) {
    Compute(14, 1, p4);
    // Exact comparison works here because the scale is 1 and all the coordinates are whole or half
    // numbers.
    EXPECT_EQ(At(1), C(10, 0));
    EXPECT_EQ(At(5), C(0, 10));
    EXPECT_EQ(At(3), C(90, p4 == 1 ? 41.5 : 8.5));
  }
  // Mechanism 35 with P4 = 2 places node 3 first and node 2 above it.
  Compute(35, 1, 2);
  // Only differences are compared, since the shift to the corner leaves them unchanged.
  EXPECT_NEAR(PointX[2], PointX[3], 1e-12);
  EXPECT_NEAR(PointY[2] - PointY[3], 27.5, 1e-12);
  EXPECT_NEAR(PointY[3] - PointY[4], 9, 1e-12);
  // A mechanism without a row leaves its nodes at the origin; 9 sets the wheel.
  Compute(100);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(At(k), C(0, 0)) << k;
  // Cleared first, so that the 20 below can only come from computing mechanism 9.
  WheelRadius = 0;
  Compute(9);
  EXPECT_EQ(WheelRadius, 20);
  // The middle of nodes 2 and 4, (41, 19) and (80, 0). No coordinate in that row is negative, so
  // nothing is shifted.
  EXPECT_EQ(At(5), C(60.5, 9.5));
}

}  // namespace
