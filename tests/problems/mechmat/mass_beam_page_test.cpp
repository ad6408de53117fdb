// The masses on an elastic beam (problem 35 of the "Механика материалов"
// tab, problem 14 of "Логика и вероятность") read as written: the beam's
// supports, clamp and hinge, the masses' disks and letters off the picture,
// centimetres from the dimension chain, masses, EJ and the frequency
// interval from the text. Flexibilities come from a stiffness model of the
// drawn beam, the frequencies from the two masses' eigenproblem, and the
// probability from where the printed interval cuts the higher frequency's
// range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "shell/catalogue.h"
#include "shell/texout/channel.h"
#include "tests/problems/mechmat/beam_page.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

class MassBeamPageTest : public StateTest {};

// The higher and the lower frequency of masses m1, m2 at flexibilities d
// (δ11, δ12, δ22, m/N): ω² are the inverses of the eigenvalues of D·M.
std::pair<double, double> Frequencies(const double d[3], double m1, double m2) {
  const double trace = d[0] * m1 + d[2] * m2, det = (d[0] * d[2] - d[1] * d[1]) * m1 * m2;
  const double root = std::sqrt(trace * trace - 4 * det);
  return {1 / std::sqrt((trace - root) / 2), 1 / std::sqrt((trace + root) / 2)};
}

void ExpectKeyOfThePage(const std::string& head, const std::string& box,
                        const std::vector<std::string>& cells, bool probability) {
  PageBeam b;
  ASSERT_EQ(ReadBeamPage(box, b), "") << box;
  ASSERT_EQ(b.disks.size(), 2u) << box;
  // Mass 1 is the disk under the letter m_1.
  const std::size_t one = box.find("$m_1$}"), two = box.find("$m_2$}");
  ASSERT_TRUE(one != std::string::npos && two != std::string::npos) << box;
  const auto labelX = [&box](std::size_t at) {
    const std::size_t put = box.rfind("\\put(", at);
    return std::strtod(box.c_str() + put + 5, nullptr);
  };
  const double x1 = labelX(one) < labelX(two) ? b.disks[0] : b.disks[1];
  const double x2 = x1 == b.disks[0] ? b.disks[1] : b.disks[0];
  const double ej = PrintedValue(head, "EJ");
  ASSERT_EQ(ej, 1000) << head;
  // Deflections (downward) per unit downward force; lengths in centimetres.
  const auto flexibility = [&](double at, double load) {
    PageBeam loaded = b;
    loaded.forces.push_back({load, -1.0});
    return -BeamStiffness(loaded, {x1, x2}).Deflection(at) * 1e-6 / ej;
  };
  const double d[3] = {flexibility(x1, x1), flexibility(x1, x2), flexibility(x2, x2)};
  EXPECT_NEAR(flexibility(x2, x1), d[1], 1e-12);  // reciprocity
  const double m1 = PrintedValue(box, "m_1");
  std::vector<double> want = {d[0] * 1e6, d[1] * 1e6, d[2] * 1e6};
  if (probability) {
    static const std::regex range(R"(\$([0-9.]+)<m_2<([0-9.]+)\$)"),
        interval(R"(\$\s*([0-9.]+)<\\omega<\s*([0-9.]+)\$)");
    std::smatch r, i;
    ASSERT_TRUE(std::regex_search(box, r, range) && std::regex_search(box, i, interval)) << box;
    const auto [w1, w2] = Frequencies(d, m1, std::stod(r[1]));
    const double top = Frequencies(d, m1, std::stod(r[2])).first;
    const double lo = std::stod(i[1]), hi = std::stod(i[2]);
    const double from = std::min(w1, top), to = std::max(w1, top);
    const double p = std::max(0.0, std::min(hi, to) - std::max(lo, from)) / (to - from);
    want.insert(want.end(), {w1, w2, top, p});
  } else {
    const auto [w1, w2] = Frequencies(d, m1, PrintedValue(box, "m_2"));
    want.insert(want.end(), {w1, w2});
  }
  ASSERT_EQ(cells.size(), want.size()) << box;
  for (std::size_t k = 0; k < want.size(); ++k) {
    // The interval is printed to thousandths: so much of the probability.
    const double tolerance = k == 6 ? 5.1e-4 + 1e-3 / std::abs(want[5] - want[3]) : 5.1e-4;
    EXPECT_NEAR(std::strtod(cells[k].c_str(), nullptr), want[k],
                tolerance + 1e-6 * std::abs(want[k]))
        << "cell " << k + 1 << "\n"
        << box;
  }
}

// Every scheme, its positions and masses varied, on both tabs.
TEST_F(MassBeamPageTest, EverySchemesKeyFollowsFromThePage) {
  for (const int tab : {2, 9}) {
    const int index = tab == 2 ? 35 : 14;
    const auto* bound = &ParamRangeTable(tab)[7 * (index - 1)];
    int variant = 0;
    for (int level : {1, 5, 10}) {
      const MechWritten head = tab == 2 ? MechHead(index, level) : LogicHead(index);
      for (int scheme = 1; scheme <= bound[0]; ++scheme) {
        for (int k = 0; k < 4; ++k, ++variant) {
          const auto pick = [&](int i, int step) { return 1 + variant / step % bound[i]; };
          const MechParams p{scheme,     pick(1, 1), pick(2, 2), pick(3, 3),
                             pick(4, 5), pick(5, 7), pick(6, 11)};
          SCOPED_TRACE(::testing::Message() << "tab " << tab << " level " << level << " P " << p.p1
                                            << " " << p.p2 << p.p3 << p.p4 << p.p5 << p.p6 << p.p7);
          const MechWritten w = tab == 2 ? MechVariant(index, p) : LogicVariant(index, p);
          ExpectKeyOfThePage(head.main, w.main, RowCells(w.ans), tab == 9);
        }
      }
    }
  }
}

// Fresh sets as a teacher draws them, on both tabs.
TEST_F(MassBeamPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (const int tab : {2, 9}) {
    for (int level : {1, 5, 10}) {
      SCOPED_TRACE(::testing::Message() << "tab " << tab << " level " << level);
      std::filesystem::remove_all(dir.path() / ("dat" + std::to_string(tab)));
      const WholeSet set =
          RunWholeSet(tab, tab == 2 ? 35 : 14, level, false, dir.path(), 12990u + level + tab);
      ASSERT_EQ(set.result.message, "");
      const std::string main = TexFile.Text();
      const std::vector<std::string> boxes = VariantBoxes(main);
      // The units' row under the header is no variant's.
      std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile.Text());
      std::erase_if(rows, [](const std::vector<std::string>& row) {
        return !row.empty() && row[0].find("multicolumn") != std::string::npos;
      });
      ASSERT_EQ(boxes.size(), 34u);
      ASSERT_EQ(rows.size(), boxes.size());
      const std::string head = main.substr(0, main.find("\\fbox{\\parbox{"));
      for (std::size_t v = 0; v < boxes.size(); ++v) {
        SCOPED_TRACE("variant " + std::to_string(v + 1));
        ExpectKeyOfThePage(head, boxes[v], rows[v], tab == 9);
      }
    }
  }
}

}  // namespace
