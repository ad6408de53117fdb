// Centroid of a four-bar space figure ("Статика" tab, problem 21 at level 1).
#include "problems/statics/bar_figure_centroid.h"

#include <algorithm>
#include <string>

#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Lengths l1..l4 by shape (1..7) and row (1..6); shape 3 has one row for all.
constexpr int kLengths[8][7][4] = {
    {},
    {{}, {10, 20, 5, 15}, {10, 20, 15, 5}, {12, 24, 8, 28}, {12, 24, 10, 26}, {12, 24, 20, 16},
     {12, 24, 14, 22}},
    {{}, {10, 10, 20, 10}, {28, 28, 14, 28}, {10, 20, 10, 10}, {12, 12, 24, 24}, {12, 24, 12, 24},
     {16, 8, 24, 16}},
    {{}, {9, 12, 15, 18}, {9, 12, 15, 18}, {9, 12, 15, 18}, {9, 12, 15, 18}, {9, 12, 15, 18},
     {9, 12, 15, 18}},
    {{}, {2, 2, 4, 8}, {12, 4, 8, 8}, {3, 3, 6, 6}, {3, 15, 6, 12}, {4, 4, 8, 16}, {20, 20, 8, 16}},
    {{}, {6, 6, 12, 12}, {8, 24, 16, 16}, {10, 10, 10, 20}, {10, 10, 20, 10}, {10, 20, 10, 10},
     {12, 12, 24, 24}},
    {{}, {8, 16, 16, 24}, {10, 10, 10, 20}, {12, 12, 24, 24}, {12, 24, 12, 24}, {20, 10, 10, 10},
     {24, 16, 16, 8}},
    {{}, {6, 3, 6, 3}, {8, 4, 8, 12}, {8, 12, 8, 4}, {12, 3, 12, 9}, {20, 10, 10, 10},
     {12, 9, 12, 3}},
};

void Path(std::initializer_list<std::pair<double, double>> points) {
  bool first = true;
  for (auto [x, y] : points) {
    if (first) {
      MoveTo(x, y);
    } else {
      LineTo(x, y);
    }
    first = false;
  }
}

void DrawBars(int s, const BarFigure& f) {
  const double l1 = f.l[1], l2 = f.l[2], l3 = f.l[3];
  switch (s) {
    case 1:
      Path({{0, 0}, {40, 0}});
      Path({{0, 0}, {-40, -40}});
      Path({{0, 0}, {0, 50}});
      Path({{0, 0}, {0, -30}});
      break;
    case 2: {
      const double q = std::min(l3 / l2, 2.0);
      Path({{40, 0}, {0, 0}, {0, 30}, {-40, -10}, {-40, -10 - 30 * q}});
      break;
    }
    case 3:
      Path({{50, 0}, {0, 0}, {-30, -30}, {50, 0}});
      Path({{0, 0}, {0, 50}});
      break;
    case 4:
    case 5: {
      const double q = std::min(l2 / l1, 2.0);
      Path({{0, 0}, {40, 0}});
      Path({{0, 0}, {-20, -20}});
      Path({{0, 0}, {0, 40}});
      Path({{-20, -20}, {-20, (30 * q + 40) * (s - 4) - 50}});
      break;
    }
    case 6:
      Path({{40, 40}, {40, 0}, {0, 0}, {-40, -40}, {-40, 10}});
      break;
    default:
      Path({{0, 60}, {0, 0}, {-40, -40}});
      Path({{0, 30}, {40, 30}});
      break;
  }
}

void PutBarNumbers(int s) {
  static constexpr double kAt[8][4][2] = {
      {},
      {{-28, -22}, {23, 4}, {3, 30}, {3, -20}},
      {{23, 4}, {4, 15}, {-48, -22}, {-26, 13}},
      {{-21, -13}, {23, 4}, {17, -22}, {4, 25}},
      {{3, 30}, {-17, -40}, {-13, -7}, {23, 4}},
      {{3, 30}, {-17, 10}, {-13, -7}, {23, 4}},
      {{-48, -20}, {-21, -14}, {20, 4}, {44, 18}},
      {{-28, -22}, {3, 15}, {23, 33}, {3, 47}},
  };
  for (int k = 0; k < 4; ++k) {
    PutLabel(std::to_string(k + 1), kAt[s][k][0], kAt[s][k][1]);
  }
}

}  // namespace

BarFigure Statics21Figure(int s, int r) {
  if (s < 1 || s > 7 || r < 1 || r > 6) throw RunError("Стержневая фигура: нет формы или строки");
  BarFigure f;
  for (int k = 1; k <= 4; ++k) f.l[static_cast<std::size_t>(k)] = kLengths[s][r][k - 1];
  const double l1 = f.l[1], l2 = f.l[2], l3 = f.l[3], l4 = f.l[4];
  f.total = f.l[1] + f.l[2] + f.l[3] + f.l[4];
  double mx = 0, my = 0, mz = 0;  // the first moments x_c·L, y_c·L, z_c·L
  switch (s) {
    case 1: mx = l1 * l1 / 2, my = l2 * l2 / 2, mz = (l3 * l3 - l4 * l4) / 2; break;
    case 2:
      mx = l4 * (l3 + l4 / 2), my = l1 * l1 / 2, mz = l3 * (l2 - l3 / 2) + l2 * (l2 / 2 + l4);
      break;
    case 3: mx = l1 * (l1 + l3) / 2, my = l2 * (l2 + l3) / 2, mz = l4 * l4 / 2; break;
    case 4: mx = l3 * (l2 + l3 / 2), my = l4 * l4 / 2, mz = (l1 * l1 - l2 * l2) / 2; break;
    case 5: mx = l3 * (l2 + l3 / 2), my = l4 * l4 / 2, mz = (l1 * l1 + l2 * l2) / 2; break;
    case 6: mx = l2 * (l1 + l2 / 2), my = l3 * (l4 + l3 / 2), mz = (l1 * l1 + l4 * l4) / 2; break;
    default:
      mx = l1 * l1 / 2, my = l3 * l3 / 2, mz = l2 * l2 / 2 + l2 * l3 + l4 * (l2 + l4 / 2);
      break;
  }
  f.xc = mx / f.total;
  f.yc = my / f.total;
  f.zc = mz / f.total;
  return f;
}

void Statics21Head() {
  VariantBoxWidth = 180;
  OpenAnswerTable(5);
  TexWriteLnAns(" &$ x_c$&$ y_c$&$ z_c$ & $ L $\\\\\\hline");
  TexWriteLn(
      "Найти   координаты   центра   тяжести пространственной фигуры, состоящей из четырех "
      "однородных стержней. Размеры даны в метрах.");
  CiteTextbookA(122);
}

void Statics21Variant() {
  const int s = VariantParam3;
  const BarFigure f = Statics21Figure(s, VariantParam5);

  const double y0 = s == 4 || s == 5 ? -60 : s == 2 || s == 6 ? -70 : -50;
  const double h = s == 1 || s == 7 ? 70 : s == 2 || s == 6 ? 40 : 60;
  BeginPicture(120, 130, -50, y0);
  PutLabel("$x$", -50, -43);
  PutLabel("$y$", 70, 4);
  PutLabel("$z$", 3, h);
  DrawVector(1, 0, 0, 0, 70);
  DrawVector(0, 1, 0, 0, h);
  DrawVector(-1, -1, 0, 0, 50);
  SetLineWidth(20);
  TexWrite("\\Blue{");
  DrawBars(s, f);
  TexWrite("}");
  // Back to the thin line, so the axes of the next variant are not drawn thick.
  SetLineWidth(1);
  PutBarNumbers(s);
  EndPicture();

  TexWrite("\\\\ ");
  for (int i = 1; i <= 3; ++i) TexTextNum2Ln("$l_", "=", "$,", i, f.l[static_cast<std::size_t>(i)]);
  TexTextNumLn("$l_4=", "$.", f.l[4]);

  TexWriteAns(" " + std::to_string(FirstVariantNo + VariantIndex - 1) + "& $" + Str(f.xc, 8, 0) +
              "$&$" + Str(f.yc, 8, 0) + "$&$" + Str(f.zc, 8, 0) + "$&$" + Str(f.total, 3) + "$");
}
