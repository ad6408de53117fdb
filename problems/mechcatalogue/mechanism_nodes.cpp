// Node geometry of the mechanism catalogue ("Динамика" tab, problem 30).
#include "problems/mechcatalogue/mechanism_nodes.h"

#include <cmath>
#include <numbers>

#include "figures/geometry.h"
#include "problems/mechcatalogue/catalogue_state.h"
#include "shell/state.h"

namespace {

// Turns the number and options of the current mechanism into the coordinates of five nodes, left
// in the global PointX and PointY for the figure code to read. ComputeMechanismNodes clears the
// nodes, has PlaceNodes fill in one row of hand-set positions, and then normalises them, with
// MechanismNodesFitted choosing between scaling and a plain shift. The rows lean on that order:
// most take node 1 as the origin left by the clearing. Within a row, a node must be placed before
// another is measured from it.
constexpr double kPi = std::numbers::pi;

// Node k at (x, y) relative to node src.
void SetFrom(int k, int src, double dx, double dy) { SetPoint(k, PointX[src] + dx, PointY[src] + dy); }

double X(int k) { return PointX[k]; }
double Y(int k) { return PointY[k]; }

// The rows of the node table, before normalisation; a node a row does not
// name stays (0, 0).
void PlaceNodes(int p1) {
  const int p2 = VariantParam2, p4 = VariantParam4;
  switch (p1) {
    case 1:
      // The negative radius reverses the direction: 34 back along 30° puts node 2 at (-29.44,
      // -17), which is the 7π/6 the figure uses for its rod angle.
      SetPointPolar(2, 1, -34, kPi / 6);
      SetPoint(3, 20, 20);
      SetPoint(4, 55, 6);
      break;
    case 2:
      SetPointPolar(2, 1, 34, 2 * kPi / 3);
      SetPoint(3, 20, 20);
      SetPoint(4, 60, 6);
      break;
    case 3:
      SetPointPolar(2, 1, 40, kPi / 6);
      SetFrom(3, 2, 40, 12);
      SetFrom(4, 3, -20, 12);
      break;
    case 4:
      SetPointPolar(2, 1, 20, 0.924);
      // Both bars are 20 long, so node 3 lies at twice node 2's x, about 24.1, and the angle at
      // node 3 is π - 0.924.
      SetPoint(3, 40 * std::cos(0.924), 0);
      break;
    case 5:
      SetPoint(1, 24, 0);
      SetPointPolar(2, 1, 48, kPi / 4);
      // Node 4 lies on the same 45° ray as node 2 but 11.04 short of it; the figure ends the crank
      // here when P2 is 2.
      SetPointPolar(4, 1, 36.96, kPi / 4);
      SetPoint(3, 0, Y(2) + 24);
      break;
    case 6:
      SetPoint(4, 0, 20);
      SetPointPolar(2, 1, 20, kPi / 6);
      SetPoint(3, X(2), Y(2) + 20);
      break;
    case 7:
      SetPoint(1, 20, 20);
      SetPoint(2, 27, 27);
      // The figure does not read nodes 3 to 5, but they widen the extent to 50 by 27, and the fit
      // scales by that extent. Changing them resizes the distance between nodes 1 and 2.
      SetPoint(3, 50, 20);
      SetPoint(4, 10, 0);
      SetPoint(5, 0, 10);
      break;
    case 8:
      // Node 5 stays at (0, 0) and still counts in the normalisation, so the lowest y remains 0
      // and node 1 keeps its height of 15.
      SetPoint(1, 0, 15);
      SetPoint(2, 30, 45);
      SetPoint(4, 30, 85);
      SetPoint(3, 70, 15);
      break;
    case 9: {
      // This writes the shared radius as well as using it here: with 20, node 2 is (41, 19), node
      // 3 (80, 40) and node 4 (80, 0).
      WheelRadius = 20;
      const double w = WheelRadius;
      SetPoint(2, 2 * w + 1, w - 1);
      SetPoint(3, 4 * w, 2 * w);
      SetPoint(4, 4 * w, 0);
      SetMidpoint(5, 2, 4);
      break;
    }
    case 10:
      SetPoint(2, 12, 12);
      SetPoint(3, 38.4, 12);
      SetPoint(4, 62.4, -24);
      break;
    case 11:
      SetPointPolar(2, 1, 40, std::atan(0.5));
      SetPoint(3, 0, Y(2) + 10);
      SetPoint(4, MidX(1, 2) - 1, MidY(1, 2) - 1);
      SetMidpoint(5, 1, 2);
      break;
    case 12:
      SetPoint(2, 35, 35);
      SetPoint(3, 105, 35);
      SetPoint(4, 70, 0);
      // The disk drawn here has diameter 20, so a centre 10 below link BC (y = 35) makes it touch
      // the link from beneath.
      SetPoint(5, 49, 25);
      break;
    case 13:
      SetPoint(2, 45, -5);
      SetPoint(3, 22.5, 0);
      SetPoint(4, -20, -20);
      SetPoint(5, -10, -17);
      break;
    case 14:
      SetPoint(1, -10, -10);
      SetPoint(2, 20, 20);
      // The guide is drawn at y(2) - 5 = 15 and the disk has radius 16, so a centre at 31.5 or
      // -1.5 puts it just above or just below the guide, with a gap of 0.5.
      SetPoint(3, 70, p4 == 1 ? 31.5 : -1.5);
      SetPoint(4, 40, 30);
      SetPoint(5, -20, 0);
      break;
    case 15:
      SetPoint(2, -35, 35);
      SetPoint(3, -70, 0);
      SetPoint(4, -92, 14);
      break;
    case 16:
      SetPoint(4, 0, 28);
      SetPoint(2, 18, 18);
      SetPoint(3, 18, 46);
      SetPoint(5, 32, 30);
      break;
    case 17:
    case 18:
    case 19: {
      SetPointPolar(2, 1, 60, std::atan(0.5));
      SetPoint(3, 2 * X(2), 0);
      SetPoint(4, X(2), 0);
      double x5 = MidX(1, 2) + 1;
      if (p1 == 18) x5 = MidX(3, 2) - 1;
      // The index 2 * P2 - 1 picks node 1 for P2 = 1 and node 3 for P2 = 2, so node 5 falls on
      // either half of the bar chain. The y below can use nodes 1 and 2 in both cases because
      // nodes 1 and 3 are both at height 0.
      if (p1 == 19) x5 = MidX(2 * p2 - 1, 2) - 1;
      SetPoint(5, x5, MidY(1, 2) - 1);
      break;
    }
    case 20:
      SetPointPolar(2, 1, 40.8, kPi / 4);
      SetPoint(3, 2 * X(2), 0);
      SetPointPolar(4, 1, 40.8, 3 * kPi / 4);
      break;
    case 21:
      // Each block's joint at its rod's end, as the right angle "ugr" draws
      // them: OA to (21.2, 21.2), OB to (-25.5, 25.5), in either guide.
      SetPoint(2, 21.2, 21.2);
      SetPoint(3, 21.2, 21.2);
      SetPoint(4, -25.5, 25.5);
      SetPoint(5, -25.5, 25.5);
      break;
    case 22:
      SetPoint(2, 25.5, 25.5);
      SetPoint(3, 44, 25.5);
      SetPoint(4, 61.5, 12);
      break;
    case 23:
      SetPoint(2, 37.5, -5);
      SetPoint(3, 22.5, 0);
      SetPoint(4, -20, -20);
      SetPoint(5, 14, 14);
      break;
    case 24:
      SetPoint(2, 13, 7.5);
      SetPoint(3, 41, 0);
      break;
    case 25:
      SetPoint(2, -35, 35);
      SetPoint(4, -35, -35);
      SetPoint(3, -70, 0);
      break;
    case 26:
      SetPoint(3, -10, 17.3);
      SetPoint(2, 40, 17.3);
      SetPoint(4, 50, 0);
      SetPoint(5, -10, -20);
      break;
    case 27:
      SetPointPolar(2, 1, 50, 5 * kPi / 6);
      SetPoint(3, 2 * X(2), 0);
      SetPoint(5, 0, -16);
      break;
    case 28:
      SetPointPolar(2, 1, 100, kPi / 12);
      SetPoint(3, 0, -24);
      SetPoint(4, MidX(1, 2), MidY(1, 2) + 9);
      SetPoint(5, 20, -24);
      break;
    case 29:
      SetPoint(1, -12, -12);
      SetPointPolar(2, 1, 30, kPi / 4);
      SetPointPolar(3, 2, 35, -kPi / 4);
      SetPoint(4, -18, -14);
      break;
    case 30:
      // The rod points left and a little down from the disc, so that the
      // point mass and its moment stay above the floor the disc rolls on.
      SetPointPolar(2, 1, 40, kPi / 18);
      SetPoint(3, X(2), Y(2) + 12);
      SetPoint(4, X(2) - 15, Y(2) - 12);
      SetPoint(5, X(2) + 65, Y(2) + 10.5);
      break;
    case 97:
      // Nodes 3 to 5 keep the offsets from node 2 that mechanism 30 has; the difference is the
      // rod's angle, 60° instead of 10°.
      SetPointPolar(2, 1, 40, kPi / 3);
      SetPoint(3, X(2), Y(2) + 12);
      SetPoint(4, X(2) - 15, Y(2) - 12);
      SetPoint(5, X(2) + 65, Y(2) + 10.5);
      break;
    case 31:
    case 96:
      SetPointPolar(2, 1, 20, 5 * kPi / 6);
      SetPoint(3, 0, -25);
      SetPoint(4, X(2) - 30, Y(2));
      break;
    case 32:
      SetPointPolar(2, 1, 20, 3 * kPi / 4);
      SetPoint(3, X(2) + 75, Y(2));
      SetPoint(4, X(2) + 75, -15);
      break;
    case 33:
      // P4 mirrors the pair: 1 gives 135° and then 45°, 2 gives 45° and then 135°. Node 3 ends at
      // (14.14, 49.5) or (-14.14, 49.5).
      SetPointPolar(2, 1, 25, (5 - 2 * p4) * kPi / 4);
      SetPointPolar(3, 2, 45, (2 * p4 - 1) * kPi / 4);
      SetPoint(4, 0, -5);
      break;
    case 34:
      SetPoint(3, 32, 32);
      SetPoint(4, 0, -5);
      break;
    case 35:
      // P4 decides which node is set by the 50-long radius, at 150° or 210°; in both cases node 3
      // ends up 27.5 below node 2. Nodes 4 and 5 hang from node 3, so they must come after the
      // branch.
      if (p4 == 1) {
        SetPointPolar(2, 1, 50, 5 * kPi / 6);
        SetPoint(3, X(2), Y(2) - 27.5);
      } else {
        SetPointPolar(3, 1, 50, 7 * kPi / 6);
        SetPoint(2, X(3), Y(3) + 27.5);
      }
      SetPoint(4, X(3) + 20, Y(3) - 9);
      SetPoint(5, X(3) - 20, Y(3) - 9);
      break;
    case 36:
      SetPoint(2, 50, 2);
      SetPoint(3, 25, 25);
      SetPoint(4, -20, -20);
      break;
    case 37:
      SetPointPolar(2, 1, 60, (4 * p4 - 3) * kPi / 6);
      SetPoint(3, X(2) - 11, -14);
      break;
    case 38:
      SetPoint(2, 0, 50);
      SetPoint(3, 100, 0);
      SetPoint(4, 50, 25);
      break;
    case 39:
      // P4 = 1 gives 13π/6, the same direction as 30°, and P4 = 2 gives 17π/6, the same as 150°.
      // Node 3 then continues at 60° or 120°.
      SetPointPolar(2, 1, 55, (4 * p4 + 9) * kPi / 6);
      SetPointPolar(3, 2, 32, p4 * kPi / 3);
      SetPoint(4, 0, -12);
      break;
    case 40:
    case 44:
      SetPoint(2, 12, 20.784);
      SetPoint(3, 24, 41.568);
      SetPoint(4, 36, 62.352);
      SetPoint(5, MidX(2, 3) + 12.99, MidY(2, 3) - 10);
      break;
    case 41:
    case 49:
      SetPoint(2, 32, p1 == 41 ? 22 : 16);
      SetPoint(3, 0, 35);
      break;
    case 42:
    case 43: {
      const double d = 6 * (p2 - 1);
      // With r = 14 + d, which is 14 or 20, s is roughly r·cos 45°: 9.8 or 14. Node 5 is thus
      // about r from node 2 on a diagonal, and node 4 sits r below (42) or above (43) node 2's
      // height of 30.
      const double s = 0.7 * (14 + d);
      SetPoint(2, 30, 30);
      SetPoint(3, 21, 10 + d);
      if (p1 == 42) {
        SetPoint(4, 0, 16 - d);
        SetFrom(5, 2, s, s);
      } else {
        SetPoint(4, 0, 44 + d);
        SetPoint(5, 30 - s, 30 + s);
      }
      break;
    }
    case 45:
    case 46:
    case 47:
      SetPoint(2, 28.5, 28.5);
      SetPoint(3, 50.5, 28.5);
      break;
    case 48:
      SetPoint(2, 60, 30);
      break;
    case 50:
    case 56:
      SetPoint(2, 30, 30);
      SetPoint(3, 60, 60);
      SetPoint(4, 0, 60);
      SetPoint(5, MidX(2, 3) + 8, MidY(2, 3) + 8);
      break;
    case 51:
      SetPoint(2, 0, 30);
      SetPoint(3, 30, 60);
      SetPoint(4, 30, 0);
      SetMidpoint(5, 3, 2);
      break;
    case 52:
      SetPoint(2, 30, 30);
      SetPoint(3, 90, 30);
      SetPoint(4, 60, 0);
      SetPoint(5, 52, 30);
      break;
    case 53:
      SetPoint(2, 45, 45);
      SetPoint(3, 90, 0);
      SetMidpoint(4, 3, 2);
      break;
    case 54:
      // The factor 3 - 2 * P4 is a sign, +1 for P4 = 1 and -1 for 2, so node 2 goes to x = -30 or
      // x = 30.
      SetPoint(2, -30 * (3 - 2 * p4), -30);
      SetPoint(3, -32, 12);
      SetPoint(4, -10, 15);
      SetMidpoint(5, 1, 2);
      break;
    case 55:
    case 57:
      SetPoint(2, 30, 30);
      SetPoint(3, 60, 0);
      SetPoint(4, 49, 11);
      break;
    case 58:
      SetPoint(2, 18, 6);
      SetPoint(3, -25, -30);
      break;
    case 59:
      SetPoint(2, 20, 20);
      SetPoint(3, 50, 0);
      SetPoint(4, 70, 20);
      SetPoint(5, 63, 13);
      break;
    case 60:
      SetPoint(2, 32, 9);
      SetPoint(3, 0, 35);
      break;
    case 61:
      SetPoint(2, 23, 23);
      SetPoint(3, 18, 43);
      break;
    case 62:
      SetPoint(2, 24, 16);
      SetPoint(3, 19, 40);
      break;
    case 63:
      SetPoint(2, 28.5, 28.5);
      SetPoint(3, 57, 0);
      break;
    case 64:
      SetPoint(2, -2, 2);
      SetPoint(3, 57, 0);
      break;
    case 65:
      // Both positions lie on one line through node 1, with slope 1/3; P2 changes the distance and
      // not the direction.
      if (p2 == 1) {
        SetPoint(2, -45, -15);
      } else {
        SetPoint(2, -21, -7);
      }
      SetPoint(3, -45, -21);
      break;
    case 66:
      SetPoint(2, -40, 20);
      SetPoint(3, 10, -35);
      break;
    case 67:
      SetPoint(2, -60, -20);
      SetPoint(4, -42, -25);
      SetPoint(3, -70, -44.5);
      break;
    case 68:
      SetPoint(2, -4 * (3 - 2 * p2), -45);
      break;
    case 69:
      SetPoint(2, -26.83, 13.41);
      SetPoint(3, -53.66, 0);
      break;
    case 70:
      // The node named by P2 is the higher one.
      PointY[p2] = 25;
      // P2 serves as a node index, so it must be 1 or 2; 3 - P2 is then the other node. Node 1's x
      // is left at the cleared 0.
      PointY[3 - p2] = 22;
      PointX[2] = 60;
      break;
    case 71:
      SetPoint(2, 28, 14);
      break;
    case 72:
      SetPoint(2, 21, 21);
      break;
    case 73:
    case 80:
    case 122:
      SetPoint(2, 40, 20);
      SetPoint(3, 80, 0);
      break;
    case 74:
      SetPoint(2, 20, 40);
      SetPoint(3, 60, 20);
      break;
    case 75:
      SetPoint(2, 40, 40);
      SetPoint(3, 40, 0);
      break;
    case 76:
      // Node 1 is off the origin here, but the unnamed nodes 4 and 5 stay at (0, 0) and hold the
      // minimum there, so the shift leaves these coordinates as written.
      SetPoint(1, 60, 12);
      SetPoint(2, 48, 48);
      SetPoint(3, 12, 36);
      break;
    case 77:
      SetPoint(4, 100, 0);
      SetPoint(2, 30, 30);
      SetPoint(3, 70, 30);
      break;
    case 78:
      SetPoint(2, 32, 8);
      SetPoint(3, 76, 19);
      break;
    case 79:
      SetPoint(2, 0, 60);
      SetPoint(3, 10, 30);
      break;
    default:
      break;
  }
}

}  // namespace

// Scaling moves the nodes but not the literal sizes and offsets in the figure code, so adding a
// mechanism to this list also means checking its drawing against the new spacing.
bool MechanismNodesFitted(int p1) {
  switch (p1) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
    case 29:
      return true;
    default:
      return false;
  }
}

void ComputeMechanismNodes() {
  // Without this, nodes from an earlier mechanism would survive in rows that do not set them and
  // would distort both the drawing and the normalisation.
  ClearPoints(5);
  PlaceNodes(VariantParam1);
  // Mode 0 scales to PictureWidth and PictureHeight, which must therefore be set beforehand, as
  // Dynamics30Variant does; mode 1 just shifts.
  FitPointsToPicture(5, MechanismNodesFitted(VariantParam1) ? 0 : 1);
}
