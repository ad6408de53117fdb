// Rheological models of a medium ("Механика материалов" tab, problem 2).
#include "problems/mechmat/rheological_models.h"

#include <array>
#include <initializer_list>
#include <string>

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

void Disk(double x, double y) { DrawDisk(x, y, 2); }
void Polyline(std::initializer_list<std::array<double, 2>> points) {
  bool first = true;
  for (const auto& pt : points) {
    if (first) {
      MoveTo(pt[0], pt[1]);
    } else {
      LineTo(pt[0], pt[1]);
    }
    first = false;
  }
}
void Spring(double x, double y) { PutBox("pruz", x, y); }
void Dashpot(double x, double y) { PutBox("pors", x, y); }
void Label(Txt s, double x, double y) { PutBlueLabel(s, x, y); }

void DrawModel(int model) {
  switch (model) {
    case 1:
      Disk(0, 53), Disk(0, 5), DrawLine(0, 0, 0, 5);
      Polyline({{-20, 12}, {-20, 5}, {20, 5}, {20, 12}});
      Dashpot(-20, 12), Label("$\\eta_1$", -37, 15);
      Dashpot(20, 12), Label("$\\eta_2$", 30, 15);
      Spring(20, 48), Label("$E_2$", 28, 40);
      Spring(-20, 48), Label("$E_1$", -37, 40);
      DrawLine(0, 53, 0, 58);
      Polyline({{-20, 48}, {-20, 53}, {20, 53}, {20, 48}});
      break;
    case 2:
      Disk(0, 53), DrawLine(0, 0, 0, 5), Disk(0, 5);
      Polyline({{-20, 12}, {-20, 5}, {20, 5}, {20, 12}});
      Dashpot(-20, 12), Label("$\\eta$", -35, 15);
      DrawLine(20, 12, 20, 30);
      Spring(20, 48), Label("$E_2$", 28, 40);
      Spring(-20, 48), Label("$E_1$", -37, 40);
      DrawLine(0, 53, 0, 58);
      Polyline({{-20, 48}, {-20, 53}, {20, 53}, {20, 48}});
      break;
    case 3:
      DrawLine(0, 0, 0, 5), Disk(0, 5), Disk(0, 53);
      Polyline({{-20, 12}, {-20, 5}, {20, 5}, {20, 12}});
      Dashpot(-20, 12), Label("$\\eta_1$", -37, 15);
      Dashpot(20, 12), Label("$\\eta_2$", 30, 15);
      DrawLine(20, 48, 20, 30);
      Spring(-20, 48), Label("$E$", -35, 40);
      DrawLine(0, 53, 0, 58);
      Polyline({{-20, 48}, {-20, 53}, {20, 53}, {20, 48}});
      break;
    case 4:
      Disk(0, 20), Disk(0, 48);
      Polyline({{-20, 25}, {-20, 20}, {20, 20}, {20, 25}});
      Dashpot(20, 25), Label("$\\eta_1$", 30, 30);
      Spring(-20, 43), Label("$E$", -35, 30);
      Dashpot(0, 2), Label("$\\eta_2$", 10, 6);
      Polyline({{-20, 43}, {-20, 48}, {20, 48}, {20, 43}});
      DrawLine(0, 48, 0, 53);
      break;
    case 5:
      Disk(0, 10);
      Polyline({{-20, 15}, {-20, 10}, {20, 10}, {20, 15}});
      Dashpot(20, 15), Label("$\\eta_1$", 30, 20);
      Spring(-20, 33), Label("$E_1$", -37, 20);
      Label("$E_2$", 6, 45);
      Dashpot(0, -8), Label("$\\eta_2$", 10, -4);
      Polyline({{-20, 33}, {-20, 38}, {20, 38}, {20, 33}});
      Spring(0, 57);
      Disk(0, 38);
      break;
    case 6:
      DrawLine(0, 0, 0, 25), Disk(0, 5);
      Polyline({{-30, 12}, {-30, 5}, {30, 5}, {30, 12}});
      Dashpot(-30, 12), Label("$\\eta_1$", -48, 15);
      DrawLine(30, 12, 30, 30);
      Dashpot(0, 25), Label("$\\eta_2$", -17, 30);
      Spring(30, 48), Label("$E_2$", 38, 40);
      Spring(-30, 48), Label("$E_1$", -48, 40);
      DrawLine(0, 43, 0, 58);
      Polyline({{-30, 48}, {-30, 53}, {30, 53}, {30, 48}});
      Disk(0, 53);
      break;
    case 7:
      Dashpot(0, -6), Label("$\\eta_2$", -19, 0);
      Dashpot(-20, 12), Label("$\\eta_1$", -38, 20);
      Spring(-20, 48), Label("$E_1$", -38, 36);
      Spring(20, 38), Label("$E_2$", 28, 25);
      DrawLine(0, 48, 0, 52), DrawLine(-20, 48, 20, 48), DrawLine(-20, 12, 20, 12);
      DrawLine(20, 12, 20, 20), DrawLine(20, 38, 20, 48);
      Disk(0, 12), Disk(0, 48);
      break;
    case 8:
      Dashpot(20, 25), Label("$\\eta_2$", 30, 33);
      Dashpot(-20, 12), Label("$\\eta_1$", -39, 20);
      Spring(-20, 48), Label("$E_1$", -37, 36);
      Spring(0, 12), Label("$E_2$", -17, -3);
      DrawLine(0, 48, 0, 52), DrawLine(-20, 48, 20, 48), DrawLine(-20, 12, 20, 12);
      DrawLine(20, 12, 20, 25), DrawLine(20, 40, 20, 48);
      Disk(0, 12), Disk(0, 48);
      break;
    case 9:
      Disk(0, 12), Disk(0, 48), Disk(-15, 30);
      DrawLine(-30, 48, 30, 48), DrawLine(0, 48, 0, 52);
      Spring(-30, 48), Label("$E_1$", -47, 36);
      Dashpot(0, 30), Label("$\\eta_1$", 10, 36);
      Dashpot(30, 30), Label("$\\eta_2$", 40, 36);
      DrawLine(-30, 30, 0, 30);
      Spring(-15, 30), Label("$E_2$", -33, 20);
      DrawLine(-15, 12, 30, 12), DrawLine(30, 12, 30, 30), DrawLine(0, 12, 0, 5);
      break;
    default:
      Disk(0, 12), Disk(0, 48), Disk(-15, 30);
      DrawLine(-30, 48, 30, 48), DrawLine(0, 48, 0, 52);
      Spring(-30, 48), Label("$E_1$", -48, 36);
      Dashpot(0, 30), Label("$\\eta_1$", 9, 36);
      Spring(30, 48), Label("$E_2$", 38, 35);
      DrawLine(-30, 30, 0, 30);
      Dashpot(-15, 12), Label("$\\eta_2$", -34, 18);
      DrawLine(-15, 12, 30, 12), DrawLine(30, 12, 30, 30), DrawLine(0, 12, 0, 5);
      break;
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

}  // namespace

RheologicalModel SolveRheologicalModel(const MechParams& p) {
  RheologicalModel m;
  m.model = p[1];
  m.e1 = p[5];
  m.e2 = p[2] == m.e1 ? 3 : p[2];
  m.eta1 = p[3];
  m.eta2 = p[4] == m.eta1 ? 4 : p[4];
  const int e1 = m.e1, e2 = m.e2, n1 = m.eta1, n2 = m.eta2;
  auto& c = m.coef;  // A2, A1, A0, B2, B1, B0
  switch (m.model) {
    case 1: c = {n1 * n2, e2 * n1 + e1 * n2, e1 * e2, n1 * n2 * (e1 + e2), e1 * e2 * (n1 + n2), 0}; break;
    case 2: c = {0, n1, e1, 0, (e1 + e2) * n1, e1 * e2}; break;
    case 3: c = {0, n1, e2, n1 * n2, e2 * (n1 + n2), 0}; break;
    case 4: c = {0, n1 + n2, e2, n1 * n2, e2 * n2, 0}; break;
    case 5: c = {n1 * n2, e2 * n1 + e1 * n2 + e2 * n2, e1 * e2, e2 * n1 * n2, e1 * e2 * n2, 0}; break;
    case 6: c = {0, n1, e1, n1 * n2, e1 * n2 + e2 * n1 + e1 * n1, e1 * e2}; break;
    case 7: c = {n1 * n2, (e1 + e2) * n1 + e1 * n2, e1 * e2, n1 * n2 * (e1 + e2), e1 * e2 * n2, 0}; break;
    case 8: c = {n1 * n2, e2 * n1 + e1 * (n1 + n2), e1 * e2, e2 * n1 * n2, e1 * e2 * (n1 + n2), 0}; break;
    case 9: c = {0, n1, e1 + e2, n1 * n2, e2 * (n1 + n2) + e1 * n2, e1 * e2}; break;
    default: c = {0, n1 + n2, e1, n1 * n2, e2 * (n1 + n2) + e1 * n2, e1 * e2}; break;
  }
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
  const RheologicalModel m = SolveRheologicalModel(CurrentMechParams());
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
