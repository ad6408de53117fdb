// Rheological models of a medium ("Механика материалов" tab, problem 2).
#include "problems/mechmat/rheological_models.h"

#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "figures/blocks.h"
#include "figures/primitives.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/writers.h"

namespace {

// Savebox "pruz": a spring of n turns hanging down from its reference point;
// every second stroke is thick, so the zigzag reads as a helix.
void DefineSpringSavebox(int width, int turns, int pitch) {
  BeginSbox("pruz");
  MoveTo(0, 0);
  for (int j = 1; j <= turns; ++j) {
    LineTo(-width / 2.0, -(2 * j - 1) * pitch);
    SetLineWidth(8);
    LineTo(width / 2.0, -2 * j * pitch);
    SetLineWidth(1);
  }
  LineTo(0, -(2 * turns + 1) * pitch);
  EndSboxPic();
}

// One step of a model's figure: a disk, a path step, a spring or dashpot box, or a label.
enum class Op { Disk, Move, To, Spring, Dashpot, Label };
struct Step {
  Op op;
  double x, y;
  const char* text = nullptr;
};
constexpr Step D(double x, double y) { return {Op::Disk, x, y}; }
constexpr Step M(double x, double y) { return {Op::Move, x, y}; }
constexpr Step T(double x, double y) { return {Op::To, x, y}; }
constexpr Step S(double x, double y) { return {Op::Spring, x, y}; }
constexpr Step P(double x, double y) { return {Op::Dashpot, x, y}; }
constexpr Step L(const char* text, double x, double y) { return {Op::Label, x, y, text}; }

// The ten models in drawing order; "pruz" hangs down, "pors" stands up from its point.
// clang-format off
const std::vector<Step> kModelFigures[10] = {
    // Model 1.
    {D(0, 53), D(0, 5), M(0, 0), T(0, 5), M(-20, 12), T(-20, 5), T(20, 5), T(20, 12), P(-20, 12),
     L("$\\eta_1$", -37, 15), P(20, 12), L("$\\eta_2$", 30, 15), S(20, 48), L("$E_2$", 28, 40),
     S(-20, 48), L("$E_1$", -37, 40), M(0, 53), T(0, 58), M(-20, 48), T(-20, 53), T(20, 53),
     T(20, 48)},
    // Model 2.
    {D(0, 53), M(0, 0), T(0, 5), D(0, 5), M(-20, 12), T(-20, 5), T(20, 5), T(20, 12), P(-20, 12),
     L("$\\eta$", -35, 15), M(20, 12), T(20, 30), S(20, 48), L("$E_2$", 28, 40), S(-20, 48),
     L("$E_1$", -37, 40), M(0, 53), T(0, 58), M(-20, 48), T(-20, 53), T(20, 53), T(20, 48)},
    // Model 3.
    {M(0, 0), T(0, 5), D(0, 5), D(0, 53), M(-20, 12), T(-20, 5), T(20, 5), T(20, 12), P(-20, 12),
     L("$\\eta_1$", -37, 15), P(20, 12), L("$\\eta_2$", 30, 15), M(20, 48), T(20, 30),
     S(-20, 48), L("$E$", -35, 40), M(0, 53), T(0, 58), M(-20, 48), T(-20, 53), T(20, 53),
     T(20, 48)},
    // Model 4.
    {D(0, 20), D(0, 48), M(-20, 25), T(-20, 20), T(20, 20), T(20, 25), P(20, 25),
     L("$\\eta_1$", 30, 30), S(-20, 43), L("$E$", -35, 30), P(0, 2), L("$\\eta_2$", 10, 6),
     M(-20, 43), T(-20, 48), T(20, 48), T(20, 43), M(0, 48), T(0, 53)},
    // Model 5.
    {D(0, 10), M(-20, 15), T(-20, 10), T(20, 10), T(20, 15), P(20, 15), L("$\\eta_1$", 30, 20),
     S(-20, 33), L("$E_1$", -37, 20), L("$E_2$", 6, 45), P(0, -8), L("$\\eta_2$", 10, -4),
     M(-20, 33), T(-20, 38), T(20, 38), T(20, 33), S(0, 57), D(0, 38)},
    // Model 6.
    {M(0, 0), T(0, 25), D(0, 5), M(-30, 12), T(-30, 5), T(30, 5), T(30, 12), P(-30, 12),
     L("$\\eta_1$", -48, 15), M(30, 12), T(30, 30), P(0, 25), L("$\\eta_2$", -17, 30), S(30, 48),
     L("$E_2$", 38, 40), S(-30, 48), L("$E_1$", -48, 40), M(0, 43), T(0, 58), M(-30, 48),
     T(-30, 53), T(30, 53), T(30, 48), D(0, 53)},
    // Model 7.
    {P(0, -6), L("$\\eta_2$", -19, 0), P(-20, 12), L("$\\eta_1$", -38, 20), S(-20, 48),
     L("$E_1$", -38, 36), S(20, 38), L("$E_2$", 28, 25), M(0, 48), T(0, 52), M(-20, 48),
     T(20, 48), M(-20, 12), T(20, 12), M(20, 12), T(20, 20), M(20, 38), T(20, 48), D(0, 12),
     D(0, 48)},
    // Model 8.
    {P(20, 25), L("$\\eta_2$", 30, 33), P(-20, 12), L("$\\eta_1$", -39, 20), S(-20, 48),
     L("$E_1$", -37, 36), S(0, 12), L("$E_2$", -17, -3), M(0, 48), T(0, 52), M(-20, 48),
     T(20, 48), M(-20, 12), T(20, 12), M(20, 12), T(20, 25), M(20, 40), T(20, 48), D(0, 12),
     D(0, 48)},
    // Model 9.
    {D(0, 12), D(0, 48), D(-15, 30), M(-30, 48), T(30, 48), M(0, 48), T(0, 52), S(-30, 48),
     L("$E_1$", -47, 36), P(0, 30), L("$\\eta_1$", 10, 36), P(30, 30), L("$\\eta_2$", 40, 36),
     M(-30, 30), T(0, 30), S(-15, 30), L("$E_2$", -33, 20), M(-15, 12), T(30, 12), M(30, 12),
     T(30, 30), M(0, 12), T(0, 5)},
    // Model 10.
    {D(0, 12), D(0, 48), D(-15, 30), M(-30, 48), T(30, 48), M(0, 48), T(0, 52), S(-30, 48),
     L("$E_1$", -48, 36), P(0, 30), L("$\\eta_1$", 9, 36), S(30, 48), L("$E_2$", 38, 35),
     M(-30, 30), T(0, 30), P(-15, 12), L("$\\eta_2$", -34, 18), M(-15, 12), T(30, 12), M(30, 12),
     T(30, 30), M(0, 12), T(0, 5)},
};
// clang-format on

void DrawModel(int model) {
  for (const Step& s : kModelFigures[model - 1]) {
    switch (s.op) {
      case Op::Disk:
        DrawDisk(s.x, s.y, 2);
        break;
      case Op::Move:
        MoveTo(s.x, s.y);
        break;
      case Op::To:
        LineTo(s.x, s.y);
        break;
      case Op::Spring:
        PutBox("pruz", s.x, s.y);
        break;
      case Op::Dashpot:
        PutBox("pors", s.x, s.y);
        break;
      case Op::Label:
        PutBlueLabel(s.text, s.x, s.y);
        break;
    }
  }
}

void WriteParameterLines(const RheologicalModel& m) {
  switch (m.model) {
    case 2:
      TexTextNumLn("$E_1=", "$,", m.e1);
      TexTextNumLn("$E_2=", "$,", m.e2);
      TexTextNumLn("$\\eta=", "$", m.eta1);
      return;
    case 3:
    case 4:
      // E is the value E2 under a plain name.
      TexTextNumLn("$E=", "$, ", m.e2);
      TexTextNumLn("$\\eta_1=", "$, ", m.eta1);
      TexTextNumLn("$\\eta_2=", "$. ", m.eta2);
      return;
    default: {
      const bool tight = m.model == 1;
      TexTextNumLn("$E_1=", tight ? "$," : "$, ", m.e1);
      TexTextNumLn("$E_2=", tight ? "$," : "$, ", m.e2);
      TexTextNumLn("$\\eta_1=", tight ? "$," : "$, ", m.eta1);
      TexTextNumLn("$\\eta_2=", tight ? "$." : "$. ", m.eta2);
      return;
    }
  }
}

// A polynomial in the time derivative, coefficient of the power i at i.
using Poly = std::vector<long long>;

int Degree(const Poly& p) {
  int d = static_cast<int>(p.size()) - 1;
  while (d >= 0 && p[static_cast<std::size_t>(d)] == 0) --d;
  return d;
}

// p divided by the gcd of its coefficients, the highest one made positive.
Poly Primitive(Poly p) {
  const int d = Degree(p);
  if (d < 0) return p;
  long long g = 0;
  for (long long c : p) g = std::gcd(g, c);
  if (p[static_cast<std::size_t>(d)] < 0) g = -g;
  for (long long& c : p) c /= g;
  p.resize(static_cast<std::size_t>(d) + 1);
  return p;
}

// The common factor of a and b of the highest degree, primitive: Euclid's
// algorithm on pseudo-remainders, each made primitive.
Poly CommonFactor(Poly a, Poly b) {
  a = Primitive(a), b = Primitive(b);
  if (Degree(a) < Degree(b)) std::swap(a, b);
  while (Degree(b) >= 0) {
    while (Degree(a) >= Degree(b)) {
      const std::size_t da = static_cast<std::size_t>(Degree(a)), db = static_cast<std::size_t>(Degree(b));
      const long long la = a[da], lb = b[db];
      for (long long& c : a) c *= lb;
      for (std::size_t i = 0; i <= db; ++i) a[i + da - db] -= la * b[i];
      a = Primitive(a);
      if (Degree(a) < 0) break;
    }
    std::swap(a, b);
  }
  return Primitive(a);
}

// p / f for an exact divisor f.
Poly Divide(Poly p, const Poly& f) {
  const int df = Degree(f);
  Poly q(p.size(), 0);
  for (int d = Degree(p); d >= df; --d) {
    const long long k = p[static_cast<std::size_t>(d)] / f[static_cast<std::size_t>(df)];
    q[static_cast<std::size_t>(d - df)] = k;
    for (int i = 0; i <= df; ++i) p[static_cast<std::size_t>(d - df + i)] -= k * f[static_cast<std::size_t>(i)];
  }
  return q;
}

// A factor common to both sides of the equation, as (2s + 2) where two
// branches relax alike, is divided out, whole numbers included; an equation
// without one stays as derived.
void Reduce(std::array<int, 6>& c) {
  Poly stress = {c[2], c[1], c[0]}, strain = {c[5], c[4], c[3]};
  const Poly f = CommonFactor(stress, strain);
  if (Degree(f) < 1) return;
  stress = Divide(stress, f), strain = Divide(strain, f);
  long long g = 0;
  for (long long v : stress) g = std::gcd(g, v);
  for (long long v : strain) g = std::gcd(g, v);
  c = {static_cast<int>(stress[2] / g), static_cast<int>(stress[1] / g),
       static_cast<int>(stress[0] / g), static_cast<int>(strain[2] / g),
       static_cast<int>(strain[1] / g), static_cast<int>(strain[0] / g)};
}

}  // namespace

RheologicalModel SolveRheologicalModel(const ParamArray& p) {
  RheologicalModel m;
  m.model = p[1];
  m.e1 = p[5];
  m.e2 = p[2] == m.e1 ? 3 : p[2];
  m.eta1 = p[3];
  m.eta2 = p[4] == m.eta1 ? 4 : p[4];
  const int e1 = m.e1, e2 = m.e2, n1 = m.eta1, n2 = m.eta2;
  auto& c = m.coef;  // A2, A1, A0, B2, B1, B0
  switch (m.model) {
    case 1:
      c = {n1 * n2, e2 * n1 + e1 * n2, e1 * e2, n1 * n2 * (e1 + e2), e1 * e2 * (n1 + n2), 0};
      break;
    case 2:
      c = {0, n1, e1, 0, (e1 + e2) * n1, e1 * e2};
      break;
    case 3:
      c = {0, n1, e2, n1 * n2, e2 * (n1 + n2), 0};
      break;
    case 4:
      c = {0, n1 + n2, e2, n1 * n2, e2 * n2, 0};
      break;
    case 5:
      c = {n1 * n2, e2 * n1 + e1 * n2 + e2 * n2, e1 * e2, e2 * n1 * n2, e1 * e2 * n2, 0};
      break;
    case 6:
      c = {0, n1, e1, n1 * n2, e1 * n2 + e2 * n1 + e1 * n1, e1 * e2};
      break;
    case 7:
      c = {n1 * n2, (e1 + e2) * n1 + e1 * n2, e1 * e2, n1 * n2 * (e1 + e2), e1 * e2 * n2, 0};
      break;
    case 8:
      c = {n1 * n2, e2 * n1 + e1 * (n1 + n2), e1 * e2, e2 * n1 * n2, e1 * e2 * (n1 + n2), 0};
      break;
    case 9:
      c = {0, n1, e1 + e2, n1 * n2, e2 * (n1 + n2) + e1 * n2, e1 * e2};
      break;
    default:
      c = {0, n1 + n2, e1, n1 * n2, e2 * (n1 + n2) + e1 * n2, e1 * e2};
      break;
  }
  Reduce(c);
  return m;
}

void MechMat02Head() {
  // The dashpot box is a block drawn from its corner; an earlier problem may have left centring on.
  BlockCentered = 0;
  DefineSpringSavebox(8, 4, 2);
  DefinePistonBox(14, 10);
  VariantBoxWidth = 180;
  OpenAnswerTable(7);
  TexWriteLn("Вывести определяющее уравнение среды.\\vskip1mm");
  TexWriteLn("{\\small Модули упругости и коэффициенты вязкости даны в безразмерном виде.");
  TexWriteLn(" В ответах приведены коэффициенты уравнения} ");
  TexWriteLn(
      "$$A_2\\ddot\\sigma+A_1\\dot\\sigma+A_0\\sigma=B_2\\ddot\\varepsilon+B_1\\dot\\varepsilon+"
      "B_0\\varepsilon.$$");
  TexWriteLnAns(" &$A_2$&$A_1$&$A_0$&$B_2$&$B_1$&$B_0$\\\\\\hline");
}

void MechMat02Variant() {
  const RheologicalModel m = SolveRheologicalModel(CurrentParamArray());
  TexWrite("\\par");
  BeginPicture(100, 65, -60, -5);
  DrawModel(m.model);
  EndPicture();
  TexWriteLn("\\hskip10mm\\parbox[b]{164pt}{");
  WriteParameterLines(m);
  TexWriteLn("}\\vskip3.1mm");

  TexNumAns(FirstVariantNo + VariantIndex - 1);
  for (int v : m.coef) TexTextNumLnAns("&", "", v);
}
