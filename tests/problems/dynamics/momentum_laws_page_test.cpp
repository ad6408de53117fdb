// Problems 5 and 6 of the "Динамика" tab read off the written page: the laws
// of motion each variant prints are evaluated as printed and differentiated
// numerically, and every key cell is what that gives.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/problems/dynamics/dynamics_test_support.h"
#include "tests/problems/dynamics/dynamics_text_support.h"
#include "tests/problems/dynamics/tex_formula.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class MomentumLawsPageTest : public StateTest {};

// The formula after "name=" in a box, up to the first "$" or "," after it.
std::string FormulaAfter(const std::string& box, const std::string& name, std::size_t from = 0) {
  const std::size_t at = box.find(name + "=", from);
  if (at == std::string::npos) return "";
  const std::size_t begin = at + name.size() + 1;
  return box.substr(begin, box.find_first_of("$,", begin) - begin);
}

// The law of one coordinate as printed, a function of the letter.
struct Law {
  std::string text;
  std::string letter;
  double operator()(double u) const { return EvalTex(text, {{letter, u}}); }
  // By central differences, or one-sided with a finer step at the edge of
  // the law's domain ("\\sqrt{1-t^2}" at t = 1).
  double D1(double u) const {
    const double h = 1e-4, ahead = (*this)(u + h), behind = (*this)(u - h);
    if (!std::isnan(ahead) && !std::isnan(behind)) return (ahead - behind) / (2 * h);
    const double k = std::isnan(ahead) ? -1e-8 : 1e-8;
    return ((*this)(u + k) - (*this)(u)) / k;
  }
  double D2(double u) const {
    const double h = 1e-4;
    return ((*this)(u + h) - 2 * (*this)(u) + (*this)(u - h)) / (h * h);
  }
};

// A printed cell to its last printed digit (and a hair for the numerical
// derivatives).
void ExpectCell(const std::string& cell, double value, const char* what) {
  SCOPED_TRACE(what);
  ExpectPrintedCell(cell, value, 2e-5);
}

// Fresh 34-variant sets at levels 1, 5 and 10, each variant's box and its
// answer row.
template <class Check>
void ForEachFreshVariant(int problem, const Check& check) {
  TempDir dir;
  for (int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const std::vector<std::string> boxes =
        ReadFreshSet(7, problem, level, 13900u + level, dir.path()).boxes;
    std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile.Text());
    // A units row under the head is no variant's.
    if (!rows.empty() && !rows[0].empty() && std::isnan(NumberAfter(rows[0][0], ""))) {
      rows.erase(rows.begin());
    }
    ASSERT_EQ(rows.size(), boxes.size());
    for (std::size_t v = 0; v < boxes.size(); ++v) {
      SCOPED_TRACE(boxes[v]);
      check(level, boxes[v], rows[v]);
    }
  }
}

// The impulse over 0 <= t <= 1 is the change of m times the printed laws'
// numerical rates (level 1); along the curve y(x) at the constant speed v,
// moving towards x_2, it is m times the change of the tangent velocity.
TEST_F(MomentumLawsPageTest, ImpulseIsTheMomentumChange) {
  ForEachFreshVariant(5, [](int level, const std::string& box, const std::vector<std::string>& row) {
    ASSERT_GE(row.size(), 3u);
    const double m = NumberAfter(box, "$m=");
    double Sx = 0, Sy = 0;
    if (level == 1) {
      const Law x{FormulaAfter(box, "x"), "t"};
      const Law y{FormulaAfter(box, "y", box.find("x=")), "t"};
      Sx = m * (x.D1(1) - x.D1(0));
      Sy = m * (y.D1(1) - y.D1(0));
    } else {
      const Law y{FormulaAfter(box, "$y"), "x"};
      const double v = NumberAfter(box, "$v="), x1 = NumberAfter(box, "$x_1=");
      const double x2 = NumberAfter(box, "$x_2=");
      auto velocity = [&](double x) {
        const double sense = x2 > x1 ? 1 : -1, slope = y.D1(x);
        return std::pair(sense * v / std::hypot(1, slope), sense * v * slope / std::hypot(1, slope));
      };
      Sx = m * (velocity(x2).first - velocity(x1).first);
      Sy = m * (velocity(x2).second - velocity(x1).second);
    }
    ExpectCell(row[0], Sx, "S_x");
    ExpectCell(row[1], Sy, "S_y");
    ExpectCell(row[2], std::hypot(Sx, Sy), "S");
  });
}

// At t = 0: the coordinates, the numerical velocities and accelerations of
// the printed laws, the angular momentum m (x v_y - y v_x) and the moment as
// the rate of that angular momentum, by differences in time.
TEST_F(MomentumLawsPageTest, MomentIsTheRateOfTheAngularMomentum) {
  ForEachFreshVariant(6, [](int, const std::string& box, const std::vector<std::string>& row) {
    ASSERT_GE(row.size(), 8u);
    const double m = NumberAfter(box, "$m=");
    const Law x{FormulaAfter(box, "$x"), "t"}, y{FormulaAfter(box, "$y"), "t"};
    auto momentum = [&](double t) { return m * (x(t) * y.D1(t) - y(t) * x.D1(t)); };
    const double h = 1e-4;
    ExpectCell(row[0], x(0), "x");
    ExpectCell(row[1], x.D1(0), "v_x");
    ExpectCell(row[2], x.D2(0), "a_x");
    ExpectCell(row[3], y(0), "y");
    ExpectCell(row[4], y.D1(0), "v_y");
    ExpectCell(row[5], y.D2(0), "a_y");
    ExpectCell(row[6], momentum(0), "l_z");
    ExpectCell(row[7], (momentum(h) - momentum(-h)) / (2 * h), "M_z");
  });
}

}  // namespace
