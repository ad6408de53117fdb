#include "figures/springs.h"

#include <string>

#include "figures/hatching.h"
#include "figures/primitives.h"

namespace {

struct Point {
  double x, y;
};

// The zigzag continues the path of the first lead: a thin stroke to each low
// point, a thick one to the following high point.
template <typename Low, typename High>
void Zigzag(int n, Low low, High high) {
  for (int i = 1; i <= n; ++i) {
    const Point l = low(i), h = high(i);
    LineTo(l.x, l.y);
    SetLineWidth(8);
    LineTo(h.x, h.y);
    SetLineWidth(1);
  }
}

std::string Label8(Txt label) { return BoundedString<8>(label.view()); }

void VerticalSpring(Txt name, byte a, byte n, byte s, int lead, Txt label, double labelDy) {
  const double ha = a / 2.0, st = s, end = -(2.0 * n + 4) * s;
  BeginSbox(name);
  DrawLine(0, 0, 0, -4 * st);
  Zigzag(
      n,
      [&](int i) {
        return Point{-ha, -(2 * i + 3) * st};
      },
      [&](int i) {
        return Point{ha, -(2 * i + 4) * st};
      });
  LineTo(0, end);
  LineTo(0, end - lead);
  PutHatchUD(-1, -2.0 * a, end - lead, 4.0 * a);
  PutBlueLabel(Label8(label), a, -2.0 * n * s - lead + labelDy);
  EndSboxPic();
}

// A label over the coils (3 off the axis, 0.8pt wide) keeps its index's
// foot, 1.2 under its line, 0.9 clear of them: at 5 it stood 0.4 off, where
// the coils read as underlining it.
constexpr double kOverCoils = 5.5;

}  // namespace

void DefineSpringBoxLeft(byte a, byte n, byte s, Txt label, double labelRise) {
  const double ha = a / 2.0, st = s;
  BeginSbox("pruzL");
  DrawLine(0, 0, -2 * st, 0);
  Zigzag(
      n,
      [&](int i) {
        return Point{-(2 * i + 1) * st, -ha};
      },
      [&](int i) {
        return Point{-(2 * i + 2) * st, ha};
      });
  PutHatchLR(-1, -(2.0 * n + 2) * s, -a, 2.0 * a);
  if (ProblemIndex != 15 && !label.view().empty()) {
    PutBlueLabel(Label8(label), -2.0 * n * s, ha + 3 + labelRise);
  }
  EndSboxPic();
}

void DefineSpringBox(byte a, byte n, byte s, byte lead1, byte lead2) {
  const double ha = a / 2.0, st = s, l1 = lead1;
  BeginSbox("pruzhi");
  DrawLine(0, 0, l1, 0);
  Zigzag(
      n,
      [&](int i) {
        return Point{(2 * i - 1) * st + l1, -ha};
      },
      [&](int i) {
        return Point{2 * i * st + l1, ha};
      });
  LineTo(2.0 * n * s + l1 + st / 2, 0);
  LineTo(2.0 * n * s + l1 + lead2, 0);
  EndSboxPic();
}

void DefineSpringBoxRight(byte a, byte n, byte s, int lead, Txt label, double labelRise) {
  const double ha = a / 2.0, st = s, end = (2.0 * n + 2) * s;
  BeginSbox("pruzR");
  DrawLine(0, 0, 2 * st, 0);
  Zigzag(
      n,
      [&](int i) {
        return Point{(2 * i + 1) * st, -ha};
      },
      [&](int i) {
        return Point{(2 * i + 2) * st, ha};
      });
  LineTo(end, 0);
  LineTo(end + lead, 0);
  PutHatchLR(1, end + lead, -a, 2.0 * a);
  if (!label.view().empty()) {
    PutBlueLabel("$" + Label8(label) + "$", 2.0 * n * s - lead - 3, ha + 2 + labelRise);
  }
  EndSboxPic();
}

void DefineVerticalSpringBoxLeft(byte a, byte n, byte s, int lead, Txt label) {
  VerticalSpring("pruzVl", a, n, s, lead, label, -1);
}

void DefineVerticalSpringBox(byte a, byte n, byte s, int lead, Txt label) {
  VerticalSpring("pruzV", a, n, s, lead, label, 0);
}

void DrawSpringBetween(double x1, double x2, double y, double lead, double len) {
  DrawLine(x1, y, x1 + lead, y);
  PutBox("pruzhi", x1 + lead, y);
  DrawLine(x1 + lead + len, y, x2, y);
}

// Over the coils the label stands centred on them, its subscript clear of
// their tips (3 units off the axis).
void DrawSpringPruzina(Txt label, double x, double y, bool labelOverCoils) {
  DrawLine(x + 4, y, x - 5, y);
  PutBox("Pruzina", x, y);
  DrawLine(x + 40, y, x + 50, y);
  labelOverCoils ? PutLabel(label, x + 16, y + kOverCoils) : PutLabel(label, x + 41, y + 4);
}

void DrawSpringPruzi(Txt label, double x, double y, bool labelOverCoils) {
  DrawLine(x + 4, y, x - 5, y);
  PutBox("Pruzi", x, y);
  DrawLine(x + 28, y, x + 38, y);
  labelOverCoils ? PutLabel(label, x + 10, y + kOverCoils) : PutLabel(label, x + 28, y + 4);
}
