// Problem 14 of the "Кинематика" tab at level 1, "Механизм с муфтой (2)":
// nine sleeve mechanisms; the crank's angular velocity or the sleeve's speed
// relative to its rod is given and the other is asked.
#include "problems/kinematics/sleeve_rod_mechanism.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>

#include "figures/arcs.h"
#include "figures/bars.h"
#include "figures/blocks.h"
#include "figures/geometry.h"
#include "figures/hatching.h"
#include "figures/primitives.h"
#include "figures/trusskit.h"
#include "figures/trussstate.h"
#include "problems/kinematics/sleeve_rod_strokes.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

// Stores the sleeve and its hinge as the box "muftaGoriz", which DrawAnglePieceInSleeve puts at
// point 3. Both heads call this, because the box must be defined before a variant that draws the
// angle piece.
void DefineSleeveOnHingeBox() {
  BeginSbox("muftaGoriz");
  DrawCircle(0, 0, 3);
  // The group opened here is closed by the brace written after the outline. That same write opens
  // the blue group for the legs, and the last TexWriteLn closes it.
  TexWrite(std::string(BlockColor.str() + "{\\speh").substr(0, 41));
  // The outline is 18 by 6 and leaves its lower edge open from x = -2 to 2, where the two legs
  // come out of the ring.
  DrawLine(-9, 3, 9, 3);
  LineTo(9, -3);
  LineTo(2, -3);
  DrawLine(-2, -3, -9, -3);
  LineTo(-9, 3);
  TexWrite("}\\Blue{");
  DrawLine(-1, -1, -4, -8);
  DrawLine(1, -1, 4, -8);
  TexWriteLn("}\\spe\\put(-8,-8.5){\\strichd{8}}");
  EndSboxPic();
}

// Draws a crank from the support 1 to hinge 2 and the right-angled piece 2-4-3, whose arm from 4
// slides through the sleeve at 3. The labels go to points 3, 4, 1 and 2 in that order. Points must
// already be in picture units, and phi carries the sign of the vertical mirroring.
void DrawAnglePieceInSleeve(double phi, const std::array<const char*, 4>& labels,
                            const char* angle) {
  const double sx = MirrorSignX;
  const auto X = [](int i) { return PointX[i]; };
  const auto Y = [](int i) { return PointY[i]; };
  PutBoxAtPoint(3, "muftaGoriz");
  // The support hangs when the crank runs down from it, so it stays on the side away from the bar.
  Y(2) > Y(1) ? PutFixedHingeAtPoint(1) : PutUpHingeAtPoint(1);
  DrawJoint(2);
  SetLineWidth(10);
  sleeve_strokes::BlueOpen();
  DrawBarFromHinge(4, 2);
  // This arm is drawn in two pieces that stop at the block's ends, 9 units either side of point 3.
  // The second piece starts at the height of point 4, so points 3 and 4 have to be level, as the
  // callers place them.
  DrawLine(X(4), Y(4), X(3) - 9 * sx, Y(3));
  DrawLine(X(3) + 18 * sx, Y(4), X(3) + 9 * sx, Y(3));
  sleeve_strokes::BlueClose();
  SetLineWidth(10);
  DrawBarBetweenHinges(1, 2);
  PutLabel(labels[0], X(3) - 3, Y(3) + 5);
  PutLabel(labels[1], X(4) - 6 * sx - 3, Y(4) - 2);
  PutLabel(labels[2], X(1) - 6 * sx - 3, Y(1) - 3);
  PutLabel(labels[3], X(2) + 6 * sx - 3, Y(2) - 2);
  SetLineWidth(1);
  const double pi = std::numbers::pi;
  // The arc is measured from the level line drawn below, which points left when the figure is
  // mirrored in x. The angles then become pi - phi to pi.
  if (sx == 1) {
    DrawAngleArc(0, angle, 1, X(1), Y(1), 0, phi, 9, 0);
  } else {
    DrawAngleArc(0, angle, -1, X(1), Y(1), pi - phi, pi, 9, 0);
  }
  DrawLine(X(1) + 1.5 * sx, Y(1), X(1) + 15 * sx, Y(1));
}

namespace {

constexpr double kPi = std::numbers::pi;
// Indexed from 1, so entry 0 is a filler. Scheme 3 uses the value as 1/tg α, scheme 5 as twice
// BC/AC, and scheme 8 adds 2 to get 3, 4 or 6, which divide 36 exactly.
constexpr int kLengthScale[4] = {0, 1, 2, 4};

double X(int i) { return PointX[i]; }
double Y(int i) { return PointY[i]; }

void Fixed(int i) { PutFixedHingeAtPoint(i); }
using sleeve_strokes::BlueClose;
using sleeve_strokes::BlueOpen;
using sleeve_strokes::FixedUnless;
using sleeve_strokes::Thick;
using sleeve_strokes::Thin;

// One variant: its parameters, the values the data step sets, and the nine
// schemes' points, figures and data lines.
class Variant {
 public:
  // For P2 of 1 or 2 the pair (p_, q_) is (3, 4) or (4, 3), so p_/5 and q_/5 are the cosine and
  // sine of a 3-4-5 triangle. The speeds below stay whole numbers because of that. omega_ is a
  // default that several schemes replace in PlacePoints.
  Variant() {
    ToBinaryDigits(static_cast<byte>(VariantParam7), d_);
    scheme_ = VariantParam1;
    p_ = VariantParam2 + 2;
    q_ = 5 - VariantParam2;
    w0_ = 1 + d_[1] + d_[2] + d_[7];
    omega_ = w0_;
    askSpeed_ = VariantParam2 == VariantParam5 || VariantParam2 == VariantParam4;
  }

  // The order matters. PlacePoints works in centimetres and settles the mirror signs, the fit
  // turns the points into picture units, and only then may sx_, sy_ and the figure routines be
  // used. The data and the answer follow from values PlacePoints stored.
  void Run() {
    BlockCentered = true;
    MirrorSignX = 1;
    MirrorSignY = 1;
    ClearPoints(8);
    PlacePoints();
    PictureHeight = 70;
    PictureWidth = 165;
    // The fit takes all eight points, although the schemes set only five to seven of them;
    // ClearPoints above comes first so that the rest do not depend on the previous variant.
    FitPointsToPicture(8, 0);
    sx_ = MirrorSignX;
    sy_ = MirrorSignY;
    TexWrite(Sentence());
    // Scheme 3 mirrored runs its inclined guide up past the hinges: the
    // picture holds its hatching, off the sentence above. Rods and hatching
    // reach up to 26 units left of the leftmost hinge: the picture starts
    // there, off a ticket's frame (3pt from the text).
    const double top = scheme_ == 3 ? GuideEnd().second + 5 : 0;
    BeginPicture(80, std::max(90.0, top + 8), -28, -7);
    DrawFigure();
    // Scheme 5 has its joint and its sleeve's ring from DrawAnglePieceInSleeve. For the others the
    // rings come last, at the points as the figure routine left them, so a hinge moved by Figure3
    // or Figure8 gets its ring in the moved place.
    if (scheme_ != 5) {
      DrawJoint(2);
      DrawJoint(3);
      DrawJoint(4);
    }
    EndPicture();
    WriteData();
    WriteQuestion();
    TexWrite("\\vskip7pt");
    WriteAnswer();
  }

 private:
  int vp(int k) const {
    const int v[8] = {0,
                      VariantParam1,
                      VariantParam2,
                      VariantParam3,
                      VariantParam4,
                      VariantParam5,
                      VariantParam6,
                      static_cast<int>(VariantParam7)};
    return v[k];
  }
  int d(int k) const { return d_[k]; }

  // The points in centimetres of the drawing, mirrored by P6, and the
  // scheme's lengths and speeds.
  void PlacePoints() {
    // Each case also computes v_, the sleeve's speed along its rod, from the printed lengths and
    // not from the drawing's. The drawing need only agree with them in angles and ratios. The
    // multiples chosen for omega_ clear the fractions, so both possible answers are whole.
    const int vp3 = vp(3), vp4 = vp(4), vp5 = vp(5), p = p_, q = q_;
    switch (scheme_) {
      case 1: {
        m_ = vp4;
        // With B next to C the crank rises over C's rocker: that rocker's
        // foot goes below, off the crank.
        const int a = (d(1) + 2) * (2 * d(3) - 1), b = d(5) == 1 ? 2 : 2 * (2 * d(4) - 1);
        // B splits AC = 8 as printed (AB = 3BC or BC = 3AB); the crank
        // leans at the printed cos β = p/5.
        const double x3 = d(5) == 1 ? 6 : 2;
        SetPoint(1, -a, a);
        SetPoint(2, 0, 0);
        SetPoint(3, x3, 0);
        SetPoint(4, 8, 0);
        SetPoint(5, 8 - b, -b);
        SetPoint(6, x3 + 1.1 * p, 1.1 * q);
        MirrorYWhen(6);
        // A and C move at 45° to the level rod and share its horizontal velocity u, so the rod's
        // vertical velocity at B is u/2 in size. Matching it to the crank's ω·m·p gives u = 2ωmp,
        // and the speed along the rod is 2ωmp plus or minus ωmq. For p = 3, q = 4 that is 2ωm with
        // AB = 3BC and 10ωm with BC = 3AB.
        v_ = omega_ * m_ * (2 * p + (1 - 2 * d(5)) * q);
        break;
      }
      case 2:
        m_ = vp4 + vp3 + 2 * d(3);
        SetPoint(1, vp5 - 1, 0);
        SetPoint(2, 0, 2);
        SetPoint(3, 2, 4);
        SetPoint(4, 4, 6);
        SetPoint(5, 2 * d(5) + 7 + d(6), 6);
        SetPoint(6, 2, 7);
        MirrorYWhen(6);
        // C moves vertically and A across its rocker, whose foot lies P5 - 1 to the side and 2
        // below. For the midpoint M this makes the vertical velocity P5 times the horizontal one.
        // The horizontal one is ω·OM, the vertical one runs along OB, hence ω·m·P5.
        v_ = omega_ * m_ * vp5;
        break;
      case 3: {
        t_ = kLengthScale[vp4];
        s_ = 2 * d(5) - 1;
        m_ = 2 * d(3) + d(4) + 1 + 2 * d(6) + vp3;
        omega_ = 5 * t_ * w0_;
        SetPoint(1, 5, 4);
        SetPoint(2, 0, 0);
        SetPoint(3, 0, 4);
        SetPoint(4, 0, 8);
        SetPoint(5, 8 * s_, 8 + 6 * s_);
        // Points 6 and 7 are not drawn by Figure3; they only enter the fit, as room for the
        // inclined guide and for the rod's end beyond B.
        SetPoint(6, 0.5 * t_ - 5, -2);
        SetPoint(7, 0, 11);
        MirrorYWhen(7);
        // D moves vertically, so A and B, equally far from it, have opposite horizontal
        // velocities, and A's is t times D's speed along the guide. With OB at tg β = 3/4 the
        // speed is ω·m·(0.8 - 0.6/t). Taking ω = 5·t·w0 turns that into w0·m·(4t - 3): for t = 2,
        // ω = 10·w0 and v = 5·w0·m.
        v_ = w0_ * m_ * (4 * t_ - 3);
        break;
      }
      case 4:
        m_ = vp4 + vp3 + 2 * d(3);
        length_ = m_ * q;
        SetPoint(1, 7 - 2 * d(1), 0);
        SetPoint(2, 0, 0);
        SetPoint(3, p, q);
        SetPoint(4, 2 * p, 2 * q);
        SetPoint(5, 2.5 * p, 3 * q);
        SetPoint(6, p - 5, q);
        MirrorYWhen(6);
        // The rod's midpoint B moves horizontally while the crank's end moves vertically at ω·m·q.
        // Equal components across the rod leave ω·m·(p² + q²)/5 along it, which is 5ωm for either
        // 3-4-5 pair.
        v_ = 5 * omega_ * m_;
        break;
      case 5:
        t_ = kLengthScale[vp4];
        m_ = vp3 + d(4) + d(3) + d(5);
        length_ = 2 * m_;
        omega_ = 5 * w0_;
        SetPoint(1, 0, 0);
        SetPoint(2, p, q);
        SetPoint(3, p + 4, q - 2 * t_);
        SetPoint(4, p, q - 2 * t_);
        SetPoint(5, 0, 0);
        MirrorPointsByCode(vp(6), 5);
        // The piece's point at the fixed sleeve can move only along AC, which fixes the piece's
        // rotation. With OB = 2m and ω = 5·w0 the speed is w0·m·(2q + p·t); p = 3, q = 4, t = 1
        // gives 11·w0·m.
        v_ = w0_ * m_ * (2 * q + p * t_);
        break;
      case 6:
        m_ = vp4 + d(3);
        omega_ = 5 * w0_;
        // Since p + q = 7, the step from A to C is (p, q), so AC leans at the printed cos β = p/5.
        // AB falls by q over a width of q, which is α = π/4.
        SetPoint(1, 14, q);
        SetPoint(2, 0, q);
        SetPoint(3, q, 0);
        SetPoint(4, 7, q);
        SetPoint(5, q, -2);
        MirrorYWhen(5);
        // B moves at 2ωm and, through the 45° rod, gives A the same speed horizontally. Along AC,
        // A contributes 2ωm·p/5 and C, moving at ωm, contributes ωm·q/5 the opposite way; with ω =
        // 5·w0 the sum is w0·m·(q + 2p).
        v_ = w0_ * m_ * (q + 2 * p);
        break;
      case 7: {
        const int a = d(1) + d(2) + 5;
        oc_ = vp4 + d(3) + d(4) + d(5);
        bc_ = oc_ + d(7) + d(8) + d(6);
        omega_ = 5 * w0_;
        SetPoint(1, p, 0);
        SetPoint(2, 0, q);
        SetPoint(4, 2 * a, q);
        SetPoint(6, p + 2 * a, 0);
        // C parts OB as the printed OC : BC; the bar from C meets AB at the
        // sleeve at the printed tg γ = 1/p.
        const double f = static_cast<double>(oc_) / (oc_ + bc_);
        SetPoint(5, PointX[6] + f * (PointX[4] - PointX[6]), PointY[6] + f * (PointY[4] - PointY[6]));
        SetPoint(3, PointX[5] - p * (q - PointY[5]), q);
        MirrorPointsByCode(vp(6), 6);
        // The sleeve runs along AB as C's velocity relative to AB, less
        // what the bar's tilt takes: ω·BC·(sin α − cos α·tg γ).
        v_ = w0_ * bc_ * (q - 1);
        break;
      }
      case 8: {
        const int k = d(1) + d(2) + 2, j = d(3) + d(4) + 1;
        omega_ = (4 - vp4) * k;
        // ω times the crank's length is 12·(4 - P4) whatever k is, so k varies the printed data
        // without changing the answer. CD is 12, 9 or 6, which makes C's speed 36 in each case.
        crank_ = 12.0 / k;
        omegaCd_ = kLengthScale[j] + 2;
        cd_ = 36 / omegaCd_;
        sigma_ = 3 - 2 * vp(2);
        const double x0 = vp4 == 3 ? 1 : 0, y2 = vp4 == 3 ? 5 : 3 + vp4;
        SetPoint(1, x0, y2 - crank_);
        SetPoint(2, x0, y2);
        SetPoint(3, 3, 3);
        SetPoint(4, 3, 6);
        SetPoint(5, 3 + sigma_ * cd_, 6);
        SetPoint(6, 7, 6);
        MirrorSignX = 1;
        MirrorSignY = 1;
        MirrorPointsByCode(vp(6), 6);
        // Unmirrored, B moves right at 12·(4 - P4) and C moves up at 36. Through AB with tg α =
        // P4/3, A then moves right at 12·(4 - P4) + 12·P4 = 48. The rod's rotation about D adds
        // 3·ω_CD times σ at the sleeve: CD = 9 gives 48 + 12 = 60 for σ = 1 and 36 for σ = -1.
        v_ = 48 + sigma_ * 108.0 / cd_;
        break;
      }
      default: {
        a_ = d(1) + d(2) + 2;
        b_ = d(3) + d(4) + 1;
        c_ = d(5) + d(6) + 1;
        const int e = d(7) + d(8) + 1;
        SetPoint(1, 0, 0);
        SetPoint(2, 0, vp4 + b_);
        SetPoint(3, 2 * c_ + a_, vp4 + b_);
        SetPoint(4, 2 * c_ + a_, 0);
        SetPoint(5, a_, vp4);
        SetPoint(6, a_ + c_, vp4);
        SetPoint(7, 2 * c_ + a_, vp4);
        MirrorSignX = 1;
        MirrorSignY = 1;
        MirrorPointsByCode(vp(6), 7);
        // Seen from the translating link AB, C moves at ω·b and D's bar turns the rod, so the
        // speed comes out as ω·b·(a + 2c)/(2(a + c)). The factor 2(a + c) in ω cancels the
        // divisor: a = 2 and b = c = e = 1 give ω = 6 and v = 4. The height P4 drops out.
        omega_ = 2 * e * (a_ + c_);
        v_ = e * b_ * (a_ + 2 * c_);
        break;
      }
    }
  }

  // Schemes 1 to 4 and 6 are mirrored only upside down, because the figures of the first four use
  // fixed left and right offsets. Their sx_ therefore stays 1. Mirroring in x would need those
  // offsets to change sign.
  void MirrorYWhen(int n) {
    if (vp(6) == 3 || vp(6) == 4) MirrorPointsY(n);
  }

  const char* Sentence() const {
    switch (scheme_) {
      case 1:
      case 4:
        return "{\\small Муфта $B$, закрепленная на кривошипе $OB$, скользит по звену $AC$ "
               "четырехзвенника.}\\\\";
      case 2:
        return "{\\small В муфте $M$, шарнирно закрепленной на стержне $AC$, скользит стержень "
               "$OB$.}\\\\";
      case 3:
        return "{\\small Муфта $B$ скользит по звену $AC$, муфта $A$ --- по неподвижному "
               "наклонному стержню.}\\\\";
      case 5:
        return "{\\small Муфта $A$ качается на неподвижном шарнире. В муфте скользит уголок "
               "$ACB$, $AC\\perp BC$.}\\\\";
      case 6:
        return "{\\small В муфте $C$, шарнирно закрепленной на стержне $OB$, скользит стержень "
               "$AC$.}\\\\";
      case 7:
        return "{\\small Муфта движется по стороне $AB$ шарнирного параллелограмма. }\\\\";
      case 8:
        return "{\\small Муфта скользит по стержню $CD$. Указаны направления вращения "
               "кривошипов.}\\\\";
      default:
        return "{\\small Муфта скользит по стержню $CD$.}\\\\";
    }
  }

  void DrawFigure() {
    switch (scheme_) {
      case 1:
        Figure1();
        break;
      case 2:
        Figure2();
        break;
      case 3:
        Figure3();
        break;
      case 4:
        Figure4();
        break;
      case 5:
        Figure5();
        break;
      case 6:
        Figure6();
        break;
      case 7:
        Figure7();
        break;
      case 8:
        Figure8();
        break;
      default:
        Figure9();
        break;
    }
  }

  void Figure1() {
    const bool up1 = Y(1) > Y(2);
    FixedUnless(up1, 1);
    // The foot was placed at (-a, a), so its height and the mirroring together tell its side:
    // above A it is on the left unmirrored and on the right mirrored. The mark's quadrant is
    // picked from these two facts, and likewise for point 5.
    PutBoxAtPoint(1, up1 ? (sy_ == 1 ? "ugalnB" : "ugaldB") : (sy_ == 1 ? "ugallB" : "ugalgB"));
    const bool down5 = Y(5) < Y(4);
    FixedUnless(!down5, 5);
    PutBoxAtPoint(5, down5 ? (sy_ == 1 ? "ugalgB" : "ugallB") : (sy_ == 1 ? "ugaldB" : "ugalnB"));
    FixedUnless(Y(6) > Y(3), 6);
    if (p_ == 3 && sy_ == 1) {
      // The saved mark "ugaldc" sets beta against its side; drawn here, the
      // letter stands 15 units out in the opening, clear of side and arc.
      const double x = X(6), y = Y(6), beta = std::atan(4.0 / 3), m = std::numbers::pi + beta / 2;
      SetLineWidth(2);
      DrawArc(0, x, y, std::numbers::pi, std::numbers::pi + beta, 10);
      DrawLine(x - 1, y, x - 14, y);
      PutScriptText("$\\beta$", x + 15 * std::cos(m) - 2.5, y + 15 * std::sin(m) - 1.5);
    } else {
      PutBoxAtPoint(6, p_ == 3 ? "ugallc" : (sy_ == 1 ? "ugaldA" : "ugallA"));
    }
    Thick();
    // Rods stop 1.5 from a hinge's centre and 9 from the sleeve's, half the block's length of 18.
    // A block of another length needs the gaps changed with it, here and in the other figures.
    DrawLine(X(2) + 1.5, Y(2), X(3) - 9, Y(3));
    DrawLine(X(4) - 1.5, Y(4), X(3) + 9, Y(3));
    DrawBlock(5, X(3), Y(3), 0, 18, 6);
    Thick();
    DrawBarBetweenHinges(1, 2);
    DrawBarBetweenHinges(3, 6);
    DrawBarBetweenHinges(5, 4);
    PutLabel("$A$", X(2) - 4, Y(2) - 8);
    // B's letter over the sleeve, off the crank: under it a rocker's
    // support may stand, at the letter's own distance.
    PutLabel("$B$", X(3) - 8, sy_ == 1 ? Y(3) + 5 : Y(3) - 10);
    PutLabel("$C$", X(4) + 4, Y(4) - 2);
    PutLabel("$O$", X(6) + 3, Y(6) - 2 - 2 * sy_);
  }

  void Figure2() {
    FixedUnless(Y(1) > Y(2), 1);
    FixedUnless(!(Y(5) < Y(4)), 5);
    FixedUnless(Y(6) > Y(3), 6);
    // The mark of α goes to the lower end of AC, which is A unmirrored and C when the figure is
    // upside down.
    if (sy_ == 1) {
      PutBoxAtPoint(2, "ugalgB");
    } else {
      PutBoxAtPoint(4, "ugallB");
    }
    Thick();
    DrawLine(X(6), Y(6) - 1.5 * sy_, X(6), Y(3) + 9 * sy_);
    DrawLine(X(6), Y(3) - 9 * sy_, X(6), Y(3) - 18 * sy_);
    BlueOpen();
    DrawLine(X(2) + 1, Y(2) + sy_, X(2) + 19, Y(2) + 19 * sy_);
    DrawLine(X(4) - 1, Y(4) - sy_, X(4) - 19, Y(4) - 19 * sy_);
    BlueClose();
    DrawBlock(5, X(3), Y(3), 0, 6, 18);
    // At P5 = 1 the rocker's foot is straight below A and β is not among the data, so no arc is
    // drawn; kBeta in WriteData has no angle for that case either.
    if (vp(5) > 1) {
      // β between the rocker from the support 1 and the level, drawn at the
      // rocker's own slope (tg β = 2, 1 or 2/3), not the saved 37° mark.
      const double beta = std::atan2(std::abs(Y(2) - Y(1)), std::abs(X(1) - X(2)));
      // The rocker leans left from its foot, so its arc meets the level line at π from above, or
      // from below when mirrored. For P5 = 3, β = 45° and the arc runs from 135° to 180°.
      const double a1 = sy_ == 1 ? kPi - beta : kPi, m = a1 + beta / 2;
      SetLineWidth(2);
      DrawArc(0, X(1), Y(1), a1, a1 + beta, 10);
      DrawLine(X(1) - 1, Y(1), X(1) - 14, Y(1));
      PutScriptText("$\\beta$", X(1) + 13 * std::cos(m) - 2.5, Y(1) + 13 * std::sin(m) - 1.5);
    }
    Thick();
    DrawBarBetweenHinges(1, 2);
    DrawBarBetweenHinges(5, 4);
    PutLabel("$A$", X(2) - 8, Y(2) - 4);
    PutLabel("$M$", X(3) - 13, Y(3) - 3);
    PutLabel("$C$", X(4) - 1, Y(4) + 3);
    PutLabel("$O$", X(6) - 10, Y(6) - 5);
    PutLabel("$B$", X(6) + 2, Y(3) - 18 * sy_);
  }

  void Figure3() {
    // D is the middle of the rod, not an end, so its hinge is moved to the rod's side and the rod
    // passes unbroken. The rod's own lines use X(2) and X(4) and are not affected.
    PointX[3] = PointX[3] + 1.5;
    Fixed(1);
    FixedUnless(Y(5) > Y(4), 5);
    Thick();
    BlueOpen();
    DrawLine(X(2), Y(2) + 1.5 * sy_, X(2), Y(4) - 9 * sy_);
    DrawLine(X(4), Y(4) + 9 * sy_, X(4), Y(4) + 18 * sy_);
    BlueClose();
    DrawBlock(5, X(4), Y(4), 0, 6, 18);
    Thick();
    DrawBarBetweenHinges(1, 3);
    DrawBarBetweenHinges(5, 4);
    PutLabel("$A$", X(2) - 2, Y(2) - 9 * sy_ - 2);
    PutLabel("$D$", X(3) - 11, Y(3) - 3);
    PutLabel("$C$", X(4) - 2, Y(4) + 23 * sy_ - 3);
    PutLabel("$O$", X(5) + 7 * s_ - 3, Y(5) - 4);
    PutLabel("$B$", X(4) - 7 * s_ - 4, Y(4) - 5);
    const double theta = std::atan(1.0 / t_) * sy_;
    const double ux = std::cos(theta), uy = std::sin(theta);
    const auto [gx, gy] = GuideEnd();
    DrawLine(X(2) + 9 * ux, Y(2) + 9 * uy, X(2) + 18 * ux, Y(2) + 18 * uy);
    DrawLine(X(2) - 9 * ux, Y(2) - 9 * uy, gx, gy);
    Thin();
    PutHatchLR(-1, gx, gy - 5, 10);
    // P4 = 3 is the flattest guide, tg α = 1/4 or about 14°, too narrow for the letter at the
    // usual place, so its arc and letter offset are larger.
    if (vp(4) == 3) {
      DrawAngleArc(0, "\\alpha", 1, gx, gy, 0, theta, 12, 5);
    } else {
      DrawAngleArc(0, "\\alpha", 1, gx, gy, 0, theta, 10, 0);
    }
    DrawLine(gx, gy, gx + 14, gy);
    DrawBlock(5, X(2), Y(2), theta, 17.5, 6);
    PutBoxAtPoint(5,
                  s_ == -1 ? (sy_ == 1 ? "ugalgA" : "ugalnA") : (sy_ == 1 ? "ugaldA" : "ugallA"));
  }

  // Scheme 3: the lower end of the inclined guide of sleeve A, where its
  // hatching stands.
  std::pair<double, double> GuideEnd() const {
    const double theta = std::atan(1.0 / t_) * sy_;
    return {X(2) - 29 * std::cos(theta), Y(2) - 29 * std::sin(theta)};
  }

  void Figure4() {
    const double theta = std::atan(static_cast<double>(q_) / p_) * sy_;
    // AB and BC are 5 cm in the drawing, so the rod stops 1.8 cm from B for p = 3 and 1.3 cm for p
    // = 4, leaving room for the block of 21 units. The first figure is the taller one, 12 cm
    // against 9.
    const double h = DimScale * (0.5 * (p_ - 3) + 3.2);
    Fixed(1);
    Fixed(6);
    FixedUnless(Y(5) > Y(4), 5);
    Thick();
    BlueOpen();
    DrawLine(X(2) + 1, Y(2) + sy_, X(2) + h * std::cos(theta), Y(2) + h * std::sin(theta));
    DrawLine(X(4) - 1, Y(4) - sy_, X(4) - h * std::cos(theta), Y(4) - h * std::sin(theta));
    BlueClose();
    DrawBlock(5, X(3), Y(3), theta, 21, 6);
    Thick();
    DrawBarBetweenHinges(1, 2);
    DrawBarBetweenHinges(3, 6);
    DrawBarBetweenHinges(4, 5);
    PutLabel("$A$", X(2) - 9, Y(2) - 2);
    PutLabel("$C$", X(4) + 4, Y(4) - 3);
    PutLabel("$O$", X(6) - 3, Y(6) + 3);
    if (sy_ == 1) {
      // Under the rising block's lower edge: beside it the letter stood on
      // the block's corner. Its centre 8 units off the guide.
      PutLabel("$B$", X(3) + 8 * std::sin(theta) - 2.7, Y(3) - 8 * std::cos(theta) - 2.4);
    } else {
      PutLabel("$B$", X(3) + 6, Y(3) - 2);
    }
    Thin();
    DrawAngleArc(0, "\\beta", 1, X(2), Y(2), 0, theta, 9, 0);
    // The foot is half of p to the side of C and q beyond it, so tg α = 2q/p. This is the 8/3 or
    // 3/2 that WriteData prints.
    DrawAngleArc(0, "\\alpha", -1, X(5), Y(5), kPi, kPi + std::atan(2.0 * q_ / p_) * sy_, 8, -1);
    DrawLine(X(5) - 1.5, Y(5), X(5) - 15, Y(5));
  }

  void Figure5() {
    const double phi = std::atan(static_cast<double>(q_) / p_) * sy_;
    TrussFAngle = phi;
    DrawAnglePieceInSleeve(phi, {"$A$", "$C$", "$O$", "$B$"}, "\\beta");
  }

  void Figure6() {
    const int p = p_, q = q_;
    const double phi = std::atan(static_cast<double>(q) / p) * sy_;
    TrussFAngle = phi;
    Fixed(1);
    DrawBlock(5, X(4), Y(4), phi, 18, 6);
    int k = 10;
    // P6 also chooses A's support here: odd codes give a slider on a hatched guide, even ones a
    // short upright bar. Both let A move only horizontally at this instant, so the speed is the
    // same. The letter A stands farther out beside the slider.
    if (vp(6) == 1 || vp(6) == 3) {
      DrawBlock(5, X(3), Y(3), 0, 18, 6);
      PutHatchUD(-sy_, X(3) - 14, Y(3) - 4 * sy_, 28);
      k = 18;
    } else {
      Thick();
      DrawBarBetweenHinges(3, 5);
      FixedUnless(!(Y(3) > Y(5)), 5);
    }
    Thick();
    BlueOpen();
    // (p, q) has length 5, so the factor 1.9 is 9.5 units, just past the half-length of the block
    // at C, and the factor 4 carries the free end out to 20.
    DrawLine(X(3) + sx_, Y(3) + sy_, X(4) - 1.9 * sx_ * p, Y(4) - 1.9 * sy_ * q);
    DrawLine(X(4) + 1.9 * sx_ * p, Y(4) + 1.9 * sy_ * q, X(4) + 4 * sx_ * p, Y(4) + 4 * sy_ * q);
    BlueClose();
    DrawLine(X(2) + 1.5 * sx_, Y(2), X(4) - 5 * sx_, Y(4));
    DrawLine(X(1) - 1.5 * sx_, Y(1), X(4) + 5 * sx_, Y(1));
    Thick();
    DrawBarBetweenHinges(3, 2);
    PutLabel("$A$", X(3) - k, Y(3) + sy_ - 3);
    PutLabel("$C$", X(4) - 7 * sy_, Y(4) + 3);
    PutLabel("$O$", X(1) - 3, Y(1) + 3);
    PutLabel("$B$", X(2) - 9, Y(2) - 2);
    Thin();
    DrawAngleArc(0, "\\alpha", 1, X(2), Y(2), 0, -(kPi / 4) * sy_, 12, 0);
    DrawAngleArc(0, "\\beta", 1, X(3), Y(3), 0, phi, 12, 0);
    DrawLine(X(3) + 1.5 * sx_, Y(3), X(3) + 21 * sx_, Y(3));
  }

  void Figure7() {
    const double phi = std::atan(static_cast<double>(q_) / p_) * sy_;
    TrussFAngle = phi;
    FixedUnless(sy_ != 1, 1);
    FixedUnless(sy_ != 1, 6);
    DrawBlock(5, X(3), Y(3), 0, 18, 6);
    Thick();
    BlueOpen();
    DrawLine(X(2) + 1.5 * sx_, Y(2), X(3) - 9 * sx_, Y(2));
    DrawLine(X(4) - 1.5 * sx_, Y(2), X(3) + 9 * sx_, Y(2));
    BlueClose();
    DrawBarBetweenHinges(1, 2);
    DrawBarBetweenHinges(4, 6);
    DrawJoint(5);
    DrawBarBetweenHinges(3, 5);
    PutLabel("$A$", X(2) - 6 * sx_ - 3, Y(2) - 3);
    // C off OB on the side away from the arc of α: near O, beside the bar,
    // the two letters read as one word.
    const double dx = X(4) - X(6), dy = Y(4) - Y(6), len = std::hypot(dx, dy);
    // The sign picks the normal to OB that points away from the arc of α. Unmirrored the arc is
    // left of O, side is -1, and the letter goes to the right of the bar.
    const double side = -dy * sx_ > 0 ? 1 : -1;
    PutLabel("$C$", X(5) - 7 * side * dy / len - 3, Y(5) + 7 * side * dx / len - 3);
    PutLabel("$O$", X(6) + 7 * sx_ - 3, Y(6) - 3);
    PutLabel("$B$", X(4) + 7 * sx_ - 3, Y(4) - 3 + sy_);
    Thin();
    // Gives pi - phi unmirrored in x and 0 mirrored, the start of the angle between OB and the
    // level line drawn towards the other support.
    const double a0 = (kPi - phi) * (sx_ + 1) / 2;
    DrawAngleArc(0, "\\alpha", -sx_, X(6), Y(6), a0, a0 + phi, 12, 0);
    DrawLine(X(6) - 1.5 * sx_, Y(6), X(6) - 21 * sx_, Y(6));
    // γ between AB and the bar down to C, its arc past the sleeve's end and
    // its letter under the bar.
    const double toB = X(4) > X(3) ? 0 : kPi, toC = std::atan2(Y(5) - Y(3), X(5) - X(3));
    // The remainder brings the difference into the range from -π to π. When B is left of the
    // sleeve, toB = π and toC may be -2.82; the raw difference of -5.96 becomes 0.32, which is γ
    // for tg γ = 1/3. The arc then takes the short way round.
    const double gap = std::remainder(toC - toB, 2 * kPi);
    DrawArc(0, X(3), Y(3), std::min(toB, toB + gap), std::max(toB, toB + gap), 16);
    const double m = toB + gap * 2.4;
    PutScriptText("$\\gamma$", X(3) + 18 * std::cos(m) - 2.5, Y(3) + 18 * std::sin(m) - 1.5);
  }

  void Figure8() {
    const double phi = std::atan(vp(4) / 3.0) * sy_;
    TrussFAngle = phi;
    Fixed(5);
    FixedUnless(sy_ != 1, 1);
    DrawBlock(5, X(6), Y(6), 0, 16, 6);
    Thick();
    DrawBarBetweenHinges(1, 2);
    DrawBarBetweenHinges(2, 3);
    // For P2 = 2, D lies left of C and the rod runs from D past C to the sleeve. C's hinge is
    // therefore moved to the rod's side, towards A, before the bar AC is drawn to it.
    if (vp(2) == 2) PointY[4] = PointY[4] - 1.5 * sy_;
    DrawBarBetweenHinges(4, 3);
    DrawBarBetweenHinges(3, 6);
    BlueOpen();
    if (vp(2) == 2) {
      DrawLine(X(5) + 1.5 * sx_, Y(5), X(6) - 8 * sx_, Y(6));
      DrawLine(X(6) + 19 * sx_, Y(5), X(6) + 8 * sx_, Y(6));
    } else {
      DrawLine(X(4) + 1.5 * sx_, Y(4), X(6) - 8 * sx_, Y(6));
      DrawLine(X(5) - 1.5 * sx_, Y(5), X(6) + 8 * sx_, Y(6));
    }
    BlueClose();
    DrawJoint(6);
    PutLabel("$A$", X(3) - 3, Y(3) - 6 * sy_ - 2);
    PutLabel("$D$", X(5) - 3, Y(5) + 3);
    PutLabel("$O$", X(1) + 3, Y(1) - 3);
    PutLabel("$C$", X(4) + 4, Y(4) + 3 + sy_);
    PutLabel("$B$", X(2) - 7 * sx_ - 2, Y(2) - 3 + sy_);
    PutLabel("$E$", X(6) - 3, Y(6) + 5);
    Thin();
    const double a0 = sx_ == 1 ? 2 * kPi - phi : kPi;
    DrawAngleArc(0, "\\alpha", sx_, X(2), Y(2), a0, a0 + phi, 15, 0);
    DrawLine(X(2) + 1.5 * sx_, Y(2), X(2) + 18 * sx_, Y(2));
    // The directions of rotation are part of the data: v_ assumes B moving right and C moving up
    // in the unmirrored figure. Each mirroring reverses both turns, so the arrows follow sx_ and
    // sy_.
    if (sx_ == 1) {
      PutBoxAtPoint(1, sy_ == 1 ? "Umomentp" : "MmentpLeftdmin");
    } else {
      PutBoxAtPoint(1, sy_ == 1 ? "Umomentm" : "MmentpLeftdplu");
    }
    // The arrow at D depends on which side of the rod D ends up on. It is the right end for P2 = 1
    // unmirrored in x or P2 = 2 mirrored in x, and the left end otherwise.
    if ((vp(2) == 1 && sx_ == 1) || (vp(2) == 2 && sx_ == -1)) {
      PutBoxAtPoint(5, sy_ == 1 ? "Lmmp" : "Lmmm");
    } else {
      PutBoxAtPoint(5, sy_ == 1 ? "bMmentpLeftm" : "bMmentpLeftp");
    }
  }

  void Figure9() {
    FixedUnless(sy_ != 1, 1);
    FixedUnless(sy_ != 1, 4);
    DrawBlock(5, X(6), Y(6), 0, 18, 6);
    Thick();
    BlueOpen();
    DrawLine(X(5) + 1.5 * sx_, Y(5), X(6) - 9 * sx_, Y(5));
    DrawLine(X(7) - 1.5 * sx_, Y(5), X(6) + 9 * sx_, Y(5));
    BlueClose();
    DrawBarBetweenHinges(1, 2);
    DrawBarBetweenHinges(2, 3);
    DrawBarBetweenHinges(5, 2);
    DrawBarBetweenHinges(2, 6);
    DrawBarBetweenHinges(3, 4);
    for (int i : {2, 3, 5, 6, 7}) DrawJoint(i);
    PutLabel("$A$", X(2) - 6 * sx_ - 3, Y(2) - 3);
    PutLabel("$B$", X(3) + 7 * sx_ - 4, Y(3) - 3);
    PutLabel("$C$", X(7) + 7 * sx_ - 4, Y(7) - 3 + 2 * sy_);
    PutLabel("$O$", X(4) + 7 * sx_ - 3, Y(4) - 3);
    PutLabel("$D$", X(5) + sx_ - 3, Y(5) - 2 - 7 * sy_);
    // E on the block's other side from D: both under their points, a
    // block's length apart, they read as one word.
    PutLabel("$E$", X(6) + sx_ - 3, Y(6) - 2 + 8 * sy_);
    Thin();
    DrawDashedLine(20, X(1), Y(1) - 5 * sy_, X(4), Y(4) - 5 * sy_);
  }

  // Prints the lengths and angles PlacePoints used for v_, so a change to a scheme's formula has
  // to be matched here. Equal lengths are joined into one equation where a scheme can produce
  // them.
  void WriteData() {
    const double cosine = p_ / 5.0;
    switch (scheme_) {
      case 1:
        TexTextNum2Ln(d(5) == 1 ? "\\vskip2mm $AB=3BC$, $\\alpha=\\pi/4$, $\\cos\\beta="
                                : "\\vskip2mm $BC=3AB$, $\\alpha=\\pi/4$, $\\cos\\beta=",
                      "$, $OB=", "$, ", cosine, 5 * m_);
        break;
      case 2: {
        // Indexed by P5 from 1 to 4. tg β is 2/(P5 - 1), the slope of the rocker as placed: 2, 1
        // and 2/3.
        static const char* const kBeta[5] = {"", "  $OM=", "$\\tg\\beta=2$,   $OM=",
                                             "$\\beta=\\pi/4$,  $OM=", "$\\tg\\beta=2/3$, $OM="};
        TexWrite("\\vskip2mm $AM=MC$, $\\alpha=\\pi/4$, ");
        TexTextNumLn(kBeta[vp(5)], "$,", m_);
        break;
      }
      case 3:
        TexTextNum2Ln("\\vskip2mm  $\\tg\\alpha=", "$, $\\tg\\beta=0.75$, $AD=DB$, $OB=",
                      "$,\\\\", 1.0 / t_, m_);
        break;
      case 4:
        TexTextNum2Ln("\\vskip2mm    $\\cos\\beta=", "$, $OB=", "$, $AB=BC$, ", cosine, length_);
        TexWriteLn(p_ == 3 ? " $\\tg\\alpha=8/3$,\\\\" : " $\\tg\\alpha=3/2$,\\\\");
        break;
      case 5:
        TexTextNum2Ln("\\vskip2mm    $\\cos\\beta=", "$,  $OB=", "$,", cosine, length_);
        if (t_ == 2) {
          TexWrite(" $BC=AC$,");
        } else {
          TexTextNumLn(" $BC=", "AC$,", t_ / 2.0);
        }
        break;
      case 6:
        TexTextNum2Ln("\\vskip2mm    $\\cos\\beta=", "$, $OC=BC=", "$, $\\alpha=\\pi/4$, ", cosine,
                      m_);
        break;
      case 7:
        TexWrite("\\vskip2mm    $\\tg\\gamma=1/" + std::to_string(p_) + "$,");
        // The two are equal when digits 6, 7 and 8 are all zero, since bc_ is oc_ plus their sum.
        if (oc_ == bc_) {
          TexTextNum2Ln(" $\\cos\\alpha=", "$, $OC=BC=", "$, ", cosine, bc_);
        } else {
          TexTextNum3Ln(" $\\cos\\alpha=", "$, $OC=", "$, $BC=", "$, ", cosine, oc_, bc_);
        }
        break;
      case 8:
        if (vp(4) == 3) {
          TexTextNum2Ln("\\vskip2mm    $\\alpha=\\pi/4$, $OB=", "$, $AC=3$, $CD=", "$, ", crank_,
                        cd_);
        } else {
          TexTextNum3Ln("\\vskip2mm    $\\tg\\alpha=", "/3$, $OB=", "$, $AC=3$, $CD=", "$,", vp(4),
                        crank_, cd_);
        }
        TexTextNumLn(" $\\omega_{CD}=", "$,", omegaCd_);
        break;
      default:
        if (c_ == b_) {
          TexTextNum2Ln("\\vskip2mm $DE=EC=BC=", "$, $AB=", "$, ", c_, a_ + 2 * c_);
        } else {
          TexTextNum3Ln("\\vskip2mm $DE=EC=", "$, $BC=", "$, $AB=", "$, ", c_, b_, a_ + 2 * c_);
        }
        break;
    }
  }

  void WriteQuestion() {
    const double w = std::abs(omega_), v = std::abs(v_);
    // Scheme 3 has two sleeves, so its relative speed carries the index B to tell which is meant.
    if (scheme_ == 3) {
      if (askSpeed_) {
        TexTextNumLn(" $\\omega_{OB}=", "$, $v_{B_{\\mbox{\\tiny от}}}-$?", w);
      } else {
        TexTextNumLn(" $v_{B_{\\mbox{\\tiny от}}}=", "$,  $\\omega_{OB}-$?", v);
      }
    } else if (askSpeed_) {
      TexTextNumLn(" $\\omega_{OB}=", "$, $v_{\\mbox{\\scriptsize от}}-$?", w);
    } else {
      TexTextNumLn(" $v_{\\mbox{\\scriptsize от}}=", "$,  $\\omega_{OB}-$?", v);
    }
  }

  // Fills the column of the quantity WriteQuestion asks for and puts a dash in the other. The
  // speed is printed without decimals, which loses nothing: v_ is whole in every scheme, in scheme
  // 8 being 48 plus or minus 9, 12 or 18.
  void WriteAnswer() {
    const int n = FirstVariantNo + VariantIndex - 1;
    if (askSpeed_) {
      TexWriteLnAns(Str(n, 4) + "&" + Str(std::abs(v_), 4, 0) + "& --");
    } else {
      TexWriteLnAns(Str(n, 4) + "& --  &" + Str(std::abs(omega_), 4));
    }
  }

  BinaryDigits d_;
  int scheme_ = 1, p_ = 3, q_ = 4, w0_ = 1, omega_ = 1;
  bool askSpeed_ = false;
  double v_ = 0;
  double sx_ = 1, sy_ = 1;
  // The scheme's lengths and factors, as the data lines name them.
  int m_ = 0, t_ = 1, s_ = 1, length_ = 0, oc_ = 0, bc_ = 0, sigma_ = 1, omegaCd_ = 3, cd_ = 12;
  int a_ = 0, b_ = 0, c_ = 0;
  double crank_ = 0;
};

}  // namespace

void Kinematics14Head() {
  VariantBoxWidth = 200;
  OpenAnswerTable(3);
  TexWriteLn(
      "В указанном  положении механизма определить скорость муфты относительно стержня "
      "$v_{\\mbox{\\scriptsize от}}$ (см/с) или угловую скорость (рад/с)   кривошипа "
      "$\\omega_{OB}$. Стержни, "
      "направление которых не указано, считать горизонтальными или вертикальными. Размеры даны в "
      "сантиметрах.");
  CiteTextbookA(216);
  TexWriteLnAns("\\ru \\No &\\mc{$v_{\\mbox{\\scriptsize от}}$}&\\mc{$\\omega_{OB}$}\\\\\\hline");
  // The box has to be defined before the variants, since scheme 5 places it by name.
  DefineSleeveOnHingeBox();
}

void Kinematics14Variant() { Variant().Run(); }
