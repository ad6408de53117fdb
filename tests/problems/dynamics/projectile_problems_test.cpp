// Problem 2 of the "Динамика" tab above level 2: projectiles. Every answer is
// checked by integrating the flight from the data the statement prints.
#include "problems/dynamics/projectile_problems.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "shell/state.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/problem_set_support.h"

namespace {

class ProjectileTest : public StateTest {};

constexpr double kG = 9.81;

double Rad(double degrees) { return degrees * M_PI / 180; }

// The vertical motion of a shot at the angle a (degrees) and the speed v;
// the horizontal one is uniform.
struct Shot {
  double a, v;
  double Vx() const { return v * std::cos(Rad(a)); }
  Motion Start() const { return {0, v * std::sin(Rad(a))}; }
  static double Gravity(double, double, double) { return -kG; }

  // Height and vertical speed at the distance l.
  Motion At(double l) const { return RunToTime(Gravity, 1, Start(), l / Vx(), 20); }

  // The distance where the height h is crossed rising (first) or falling.
  double Crossing(double h, bool rising) const {
    auto step = [](double, Motion) { return 0.5; };
    const auto height = [](Motion s) { return s.x; };
    Motion s = Start();
    double t = 0;
    if (!rising) {
      const Arrival top = RunUntil(
          Gravity, 1, s, [](Motion q) { return q.v; }, 0, step, 1e4);
      s = top.state;
      t = top.time;
    }
    const Arrival hit = RunUntil(Gravity, 1, s, height, h, step, 1e4);
    return hit.time < 0 ? std::nan("") : (t + hit.time) * Vx();
  }
};

// The speed of the shot at the angle a through the point (l, h), by bisection.
double Aim(double a, double l, double h) {
  double lo = 1, hi = 5000;
  for (int k = 0; k < 60; ++k) {
    const double mid = (lo + hi) / 2;
    (Shot(a, mid).At(l).x < h ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// What the statement prints, read back from it.
struct Printed {
  double a1, a2, l1, l2, h, h2;
};

Printed ReadStatement(const std::string& text, int layout, int question) {
  Printed p{};
  p.a1 = NumberAfter(text, "\\alpha=");
  p.a2 = question == 1 && layout != 2 ? NumberAfter(text, "\\alpha=", 2)
                                      : NumberAfter(text, "углом $");
  switch (layout) {
    case 2:
      p.l1 = NumberAfter(text, "расстоянии ");
      p.h = NumberAfter(text, "{h=");
      p.h2 = question == 1 ? NumberAfter(text, "{h=", 2) : NumberAfter(text, "поражена на высоте ");
      break;
    case 3:
      p.l1 = NumberAfter(text, "{l=");
      p.h = NumberAfter(text, "{h=");
      p.l2 = question == 2   ? NumberAfter(text, "была ")
             : question == 3 ? NumberAfter(text, "{l= ")
                             : NumberAfter(text, "равна ");
      break;
    default:
      p.l1 = NumberAfter(text, "составляет ");
      p.h = NumberAfter(text, "{h=") * (layout == 4 ? -1 : 1);
      p.l2 = NumberAfter(text, "расстоянии ");
      break;
  }
  return p;
}

// The answer as the cell prints it.
double AnswerValue(const std::string& row) {
  const std::size_t eq = row.find('=');
  std::size_t at = row.find('$', eq);
  if (row.compare(eq + 1, 1, "$") != 0) at = eq;  // "$\alpha=30.018^\circ$"
  return std::strtod(row.c_str() + at + 1, nullptr);
}

// Whether a sign change (or a zero) lies between two values.
bool Brackets(double a, double b) { return a * b <= 0; }

// The second angle the cell gives after " или " (NaN when there is none).
double SecondAnswer(const std::string& row) {
  std::size_t at = row.find(" или ");
  if (at == std::string::npos) return std::nan("");
  at += std::string(" или ").size();
  if (row[at] == '$') ++at;
  return std::strtod(row.c_str() + at, nullptr);
}

// Checks one variant's answer against flights integrated from its printed
// data: the shot the answer describes reaches the printed point.
void CheckFlight(const ProjectileShot& s, const Printed& p, double ans, double steep) {
  SCOPED_TRACE(::testing::Message()
               << "layout " << s.layout << " question " << s.question << " answer " << ans);
  const bool falling = s.layout != 3;
  if (s.layout == 2) {
    switch (s.question) {
      case 1: {
        const double v = Aim(p.a1, p.l1, p.h);
        EXPECT_NEAR(Shot(ans, v).At(p.l1).x, p.h2, 0.05);
        EXPECT_NEAR(ans, s.alpha2, 0.1);
        // The steeper shot hits the target too: near the vertical the height
        // moves by metres per 1e-3 degree, so the printed angle's rounding
        // interval must hold the target.
        EXPECT_GT(steep, ans + 1);
        EXPECT_TRUE(Brackets(Shot(steep - 6e-4, v).At(p.l1).x - p.h2,
                             Shot(steep + 6e-4, v).At(p.l1).x - p.h2));
        break;
      }
      case 2: {
        const double v = Aim(p.a1, p.l1, p.h);
        EXPECT_NEAR(Shot(p.a2, v).At(p.l1).x, ans, 1e-3);
        EXPECT_NEAR(ans, s.h2, 1);
        break;
      }
      case 3: {
        const double v = Aim(p.a1, ans, p.h);
        EXPECT_NEAR(Shot(p.a2, v).At(ans).x, p.h2, 0.01);
        break;
      }
      default: {
        const double l = Shot(p.a1, ans).Crossing(p.h, true);
        EXPECT_NEAR(Shot(p.a2, ans).At(l).x, p.h2, 0.05);
        break;
      }
    }
    return;
  }
  switch (s.question) {
    case 1: {
      const double v = Aim(p.a1, p.l1, p.h);
      EXPECT_NEAR(Shot(p.a2, v).Crossing(p.h, !falling), ans, 2e-3);
      break;
    }
    case 2: {
      const double v = Aim(p.a1, p.l1, p.h);
      // Three decimals of a degree move the range by up to 3e-5 of it.
      EXPECT_NEAR(Shot(ans, v).Crossing(p.h, !falling), p.l2, 0.05 + 3e-5 * p.l2);
      // The second distance is the second shot's (layout 3 makes it up).
      if (s.layout != 3) {
        EXPECT_NEAR(ans, s.alpha2, 0.1);
        // The steeper shot falls on the target as well (within the printed
        // angle's rounding interval).
        EXPECT_GT(steep, ans + 1);
        EXPECT_TRUE(Brackets(Shot(steep - 6e-4, v).Crossing(p.h, false) - p.l2,
                             Shot(steep + 6e-4, v).Crossing(p.h, false) - p.l2));
      } else {
        // The thrown body's steeper path tops out short of the distance: it
        // meets the ceiling before, so one angle answers.
        EXPECT_TRUE(std::isnan(steep));
        const Shot high(90 + std::atan2(p.h, p.l2) * 180 / M_PI - ans, v);
        EXPECT_NEAR(high.Crossing(p.h, false), p.l2, 0.5 + 3e-4 * p.l2);
        EXPECT_LT(high.Crossing(p.h, true), p.l2 - 1);
      }
      break;
    }
    case 3: {
      // A height is asked: the target's platform (1), the plane above (3), the
      // gun's platform above the target (4).
      EXPECT_GT(ans, 0);
      const double target = s.layout == 4 ? -ans : ans;
      const double v = Aim(p.a1, p.l1, target);
      EXPECT_NEAR(Shot(p.a1, v).Crossing(target, !falling), p.l1, 0.01);
      EXPECT_NEAR(Shot(p.a2, v).Crossing(target, !falling), p.l2, 0.05);
      break;
    }
    default: {
      const double h = Shot(p.a1, ans).At(p.l1).x;
      EXPECT_NEAR(Shot(p.a1, ans).Crossing(h, !falling), p.l1, 0.01);
      EXPECT_NEAR(Shot(p.a2, ans).Crossing(h, !falling), p.l2, 0.05);
      break;
    }
  }
}

// Every layout, question, angle, speed and height: the answer is reproduced
// by the integrated flights and nothing out of reach is left.
TEST_F(ProjectileTest, EveryAnswerIsReproducedByTheFlight) {
  DynamicsHead(2, 3);
  int lowered = 0;
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (int p4 = 1; p4 <= 5; ++p4)
          for (int p5 = 1; p5 <= 5; ++p5) {
            SCOPED_TRACE(::testing::Message()
                         << p1 << " " << p2 << " " << p3 << " " << p4 << " " << p5);
            TexFile.Discard(), AnswersFile.Discard();
            TexFile.OpenMemory(), AnswersFile.OpenMemory();
            const DynWritten w = DynamicsVariant(2, {p1, p2, p3, p4, p5}, 3);
            const ProjectileShot s = SolveProjectile(p1, p2, p3, p4, p5);
            ASSERT_TRUE(std::isfinite(s.answer));
            ASSERT_TRUE(std::isfinite(s.l1) && std::isfinite(s.l2));
            if (s.lowered) {
              ++lowered;
              EXPECT_EQ(VariantParam5, 4);
              EXPECT_EQ(s.h, 40);
            }
            EXPECT_EQ(w.ans.back() == '\n', p1 == 1 && p2 == 1);
            CheckFlight(s, ReadStatement(w.main, p1, p2), AnswerValue(w.ans), SecondAnswer(w.ans));
            // Only the angle questions have two answers.
            const bool angle = p1 == 2 ? p2 == 1 : p2 == 2 && p1 != 3;
            EXPECT_EQ(std::isnan(SecondAnswer(w.ans)), !angle);
          }
  // The slowest, flattest shot at the highest platform, for each question.
  EXPECT_EQ(lowered, 4);
}

// The flight tops out below a target only for the first layout's slowest,
// flattest shot at 50 m; a lower platform is in reach of every shot.
TEST_F(ProjectileTest, OnlyOneTargetIsOutOfReach) {
  for (int p3 = 1; p3 <= 5; ++p3)
    for (int p4 = 1; p4 <= 5; ++p4)
      for (int p5 = 1; p5 <= 5; ++p5) {
        const double v = 20 * p4 + 100,
                     top = std::pow(v * std::sin(Rad(5 * p3 + 10)), 2) / (2 * kG);
        EXPECT_EQ(top < 10 * p5, p3 == 1 && p4 == 1 && p5 == 5) << p3 << p4 << p5;
        EXPECT_EQ(SolveProjectile(1, 1, p3, p4, p5).lowered, top < 10 * p5);
        EXPECT_GT(top, 40);
      }
}

TEST_F(ProjectileTest, FoldsLayoutAndQuestion) {
  DynamicsHead(2, 5);
  struct Case {
    int p1, p2, layout, question;
    const char* box;
  };
  const Case cases[] = {{5, 1, 1, 1, "\\usebox{\\tpaekt}"},
                        {33, 5, 1, 1, "\\usebox{\\tpaekt}"},
                        {2, 5, 2, 1, "\\usebox{\\tpaektS}"},
                        {3, 2, 3, 2, "\\usebox{\\tpaektP}"},
                        {4, 4, 4, 4, "\\usebox{\\tpaektO}"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p1 << " " << c.p2);
    const DynWritten w = DynamicsVariant(2, {c.p1, c.p2, 2, 2, 2}, 5);
    EXPECT_EQ(VariantParam1, c.layout);
    EXPECT_EQ(VariantParam2, c.question);
    EXPECT_NE(w.main.find(c.box), std::string::npos);
  }
}

// Only the first layout's first question ends its answer line; no layout
// labels its statement again, every statement is in small type.
TEST_F(ProjectileTest, AnswerCellsAndLabels) {
  const DynWritten head = DynamicsHead(2, 4);
  EXPECT_EQ(head.main,
            "\\newsavebox{\\tpaekt}\\newsavebox{\\tpaektO}\\newsavebox{\\tpaektS}"
            "\\newsavebox{\\tpaektP}");
  EXPECT_EQ(head.ans,
            "\\begin{tabular}{|l|l|l|l|l|l|l|}\\hline \n\\No & Ответ ($h$, $l$ --- в м, $v_0$ "
            "--- в м/с, углы --- в градусах)\\\\ \\hline\n");
  EXPECT_EQ(VariantBoxWidth, 360);
  struct Case {
    int p1, p2;
    const char* row;
  };
  const Case cases[] = {{1, 1, "12&$l=1713.045$\n"},
                        {1, 2, "12&$\\alpha=29.999$ или $60.336$"},
                        {2, 1, "12&$\\alpha=29.997^\\circ$ или $88.746^\\circ$"},
                        {2, 2, "12&$h=713.100$"},
                        {3, 2, "12&$\\beta=30.293$"},
                        {4, 3, "12&$h=10.018$"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p1 << " " << c.p2);
    const DynWritten w = DynamicsVariant(2, {c.p1, c.p2, 3, 2, 1}, 4, 12);
    EXPECT_EQ(w.ans, c.row);
    EXPECT_EQ(w.main.find("{\\it Д}"), std::string::npos);
    EXPECT_NE(w.main.find("\\hfill\\parbox[b]{280pt}{\\small "), std::string::npos);
  }
}

TEST_F(ProjectileTest, WholeStatementOfTheFirstLayout) {
  DynamicsHead(2, 3);
  const DynWritten w = DynamicsVariant(2, {1, 3, 1, 1, 1}, 3);
  const std::string tail = w.main.substr(w.main.find("\\hfill"));
  EXPECT_TEXT_EQ(
      "\\hfill\\parbox[b]{280pt}{\\small Дальность стрельбы из орудия под углом  "
      "${\\alpha=15^\\circ}$ "
      "составляет 695 м.\n"
      " Цель находится на платформе неизвестной высоты."
      " Найти высоту платформы $h$, если при стрельбе под углом $20^\\circ$\n"
      " снаряд упадет на расстоянии 915~м.}\n",
      tail);
}

// Where the platform's height is unknown the statement still says which
// body stands on it: with both shots on flat ground the answers differ.
TEST_F(ProjectileTest, UnknownHeightNamesThePlatform) {
  DynamicsHead(2, 3);
  const struct {
    int layout;
    const char* text;
  } cases[] = {{1, " Цель находится на платформе неизвестной высоты."},
               {4, " Орудие находится на платформе неизвестной высоты."}};
  for (const auto& c : cases) {
    for (int question : {3, 4}) {
      SCOPED_TRACE(::testing::Message() << c.layout << " " << question);
      EXPECT_NE(DynamicsVariant(2, {c.layout, question, 2, 3, 4}, 3).main.find(c.text),
                std::string::npos);
    }
  }
}

TEST_F(ProjectileTest, EveryLevelMakesSoundSets) { ExpectEverySetSound(7, {2}); }


// The figure draws the first shot, whose angle the statement prints first:
// the launch arrow and its arc at that angle, and the path leaving along the
// arrow (its control point on the launch line) and reaching the target
// coming down (layouts 1, 4) or still rising (2, 3), bent
// downward as a flight is, over every layout, question and datum.
TEST_F(ProjectileTest, TheFigureDrawsTheFirstShotAtItsAngle) {
  DynamicsHead(2, 3);
  const std::string n = R"((-?[0-9.]+))";
  const std::regex arrow(R"(\\put\()" + n + "," + n + R"(\)\{\\vector\()" + n + "," + n + R"(\))"),
      point(R"(\\(mt|pp)\{)" + n + R"(\}\{)" + n + R"(\})"),
      path(R"(\\bezier\{[0-9]+\}\()" + n + "," + n + R"(\)\()" + n + "," + n + R"(\)\()" + n + "," +
           n + R"(\))");
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p2 = 1; p2 <= 4; ++p2)
      for (int p3 = 1; p3 <= 5; ++p3)
        for (const int p5 : {1, 5}) {
          SCOPED_TRACE(::testing::Message() << p1 << " " << p2 << " " << p3 << " " << p5);
          const std::string text = DynamicsVariant(2, {p1, p2, p3, 2, p5}, 3).main;
          const double alpha = NumberAfter(text, "{\\alpha=");
          ASSERT_TRUE(std::isfinite(alpha));
          // The launch arrow: the one vector off the axes.
          double lx = 0, ly = 0, slope = -1;
          for (std::sregex_iterator i(text.begin(), text.end(), arrow), end; i != end; ++i) {
            const double dx = std::stod((*i)[3]), dy = std::stod((*i)[4]);
            if (dx == 0 || dy == 0) continue;
            lx = std::stod((*i)[1]), ly = std::stod((*i)[2]);
            slope = std::atan2(dy, dx) * 180 / M_PI;
          }
          EXPECT_NEAR(slope, alpha, 1) << "the arrow";
          // The arc: it starts on the horizontal 8 to 16 right of the launch.
          std::vector<std::pair<double, double>> points;
          double r = 0;
          for (std::sregex_iterator i(text.begin(), text.end(), point), end; i != end; ++i) {
            const double x = std::stod((*i)[2]) - lx, y = std::stod((*i)[3]) - ly;
            points.push_back({x, y});
            if ((*i)[1] == "mt" && std::fabs(y) < 0.01 && x >= 8 && x <= 16 && r == 0) r = x;
          }
          double arc = 0;
          for (const auto& [x, y] : points)
            if (x > 0 && std::fabs(std::hypot(x, y) - r) < 0.05) arc = std::max(arc, std::atan2(y, x));
          EXPECT_NEAR(arc * 180 / M_PI, alpha, 1) << "the arc of radius " << r;
          std::smatch m;
          ASSERT_TRUE(std::regex_search(text, m, path));
          const double x0 = std::stod(m[1]), y0 = std::stod(m[2]), x1 = std::stod(m[3]),
                       y1 = std::stod(m[4]), x2 = std::stod(m[5]), y2 = std::stod(m[6]);
          EXPECT_NEAR(x0, lx, 0.01);
          EXPECT_NEAR(y0, ly, 0.01);
          EXPECT_NEAR(std::atan2(y1 - y0, x1 - x0) * 180 / M_PI, alpha, 1) << "the path's start";
          EXPECT_GT(y1, y0 + (y2 - y0) * (x1 - x0) / (x2 - x0)) << "a path bent upward";
          // The shell of layout 2 flies many times its target's distance, the
          // thrown body meets the plane above before its top.
          if (p1 == 2 || p1 == 3) {
            EXPECT_LT(y1, y2) << "the path meets its target still rising";
          } else {
            EXPECT_GT(y1, y2) << "the shot meets its target coming down";
          }
        }
}

// The figure draws the printed height against the printed range: at their
// ratio, or, where that cannot fit (metres over kilometres), saying it is
// not to scale; never the note over a figure that is to scale. Every layout
// and datum, read off the statement and the arrows of h and l.
TEST_F(ProjectileTest, TheFigureDrawsHeightAgainstRangeOrSaysItIsNotToScale) {
  DynamicsHead(2, 3);
  const std::string n = R"(([0-9.]+))";
  const std::regex upright(R"(\\vector\(0,-?1\)\{)" + n + R"(\})"),
      across(R"(\\vector\(-?1,0\)\{)" + n + R"(\})"),
      range(R"((?:составляет|расстоянии|l=)\s*([0-9]+))"), height(R"(h=\s*([0-9]+))");
  const auto span = [](const std::string& text, const std::regex& arrows) {
    double sum = 0;
    for (std::sregex_iterator i(text.begin(), text.end(), arrows), end; i != end; ++i)
      sum += std::stod((*i)[1]);
    return sum;
  };
  int notes = 0, toScale = 0;
  for (int p1 = 1; p1 <= 4; ++p1)
    for (int p3 = 1; p3 <= 5; ++p3)
      for (int p4 = 1; p4 <= 5; ++p4)
        for (int p5 = 1; p5 <= 5; ++p5) {
          SCOPED_TRACE(::testing::Message() << "P " << p1 << " 1 " << p3 << " " << p4 << " " << p5);
          const std::string text = DynamicsVariant(2, {p1, 1, p3, p4, p5}, 3).main;
          std::smatch l, h;
          ASSERT_TRUE(std::regex_search(text, l, range)) << text;
          ASSERT_TRUE(std::regex_search(text, h, height)) << text;
          const double printed = std::stod(h[1]) / std::stod(l[1]);
          const double drawn = span(text, upright) / span(text, across);
          if (text.find("Рисунок не в масштабе.") == std::string::npos) {
            ++toScale;
            EXPECT_NEAR(drawn / printed, 1, 0.02) << "h/l printed " << printed << ", drawn " << drawn;
          } else {
            ++notes;
            EXPECT_GT(std::fabs(drawn / printed - 1), 0.12) << "a figure to scale said not to be";
          }
        }
  // Layouts 2 and 3 fit their ratios; the guns' platforms never do.
  EXPECT_EQ(toScale, 250);
  EXPECT_EQ(notes, 250);
}

}  // namespace
