// The crank-driven four-link mechanism of the power balance ("Динамика" 12,
// "Логика и вероятность" 17) read as written: its hinges, slider and bars
// off the picture (which support is O and which D by the bars that reach
// them), the bars' directions from the drawing snapped to the printed angles
// and the axes, the lengths, masses, ω, F_fr and M_fr as printed, the crank's
// sense from the drawn moment. Every key cell is re-derived from that
// mechanism by finite differences of its closed positions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/kinematics/kinematics_test_support.h"
#include "tests/problems/kinematics/linkage_page.h"
#include "tests/problems/kinematics/mechanism_checks.h"
#include "tests/problems/page_reading.h"
#include "tests/problems/problem_set_support.h"
#include "tests/problems/statics/figure_reader.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

using statics_test::Drawn;

// Point numbers of the model: the drive's positions are indexed by them.
enum : int { kA = 1, kB, kC, kO, kD, kE, kPoints };

class FourLinkPageTest : public StateTest {};

double After(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(text.c_str() + at + key.size(), nullptr);
}

// The numbers of "key[a,b,...]".
std::vector<double> ListAfter(const std::string& text, const std::string& key) {
  std::vector<double> values;
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return values;
  const char* p = text.c_str() + at + key.size();
  while (*p != ']' && *p != '\0') {
    char* end = nullptr;
    values.push_back(std::strtod(p, &end));
    if (end == p) break;
    p = end;
    while (*p == ',' || *p == '\n' || *p == ' ') ++p;
  }
  return values;
}

double Degrees(Vec2 d) { return std::atan2(d.y, d.x) * 180 / std::numbers::pi; }

// The candidate direction nearest the drawn one, when it is within a
// quarter of a degree: the drawing must show what the page prints.
bool Snap(Vec2 drawn, const std::vector<double>& candidates, double& degrees) {
  const double at = Degrees(drawn);
  for (double c : candidates) {
    if (std::abs(std::remainder(at - c, 360.0)) < 0.25) {
      degrees = c;
      return true;
    }
  }
  return false;
}

// The mechanism a student reads off one variant: positions in cm (A at the
// origin), the guide, the crank's sense and the printed data.
struct PageMechanism {
  Vec2 at[kPoints];
  Vec2 guide;
  int sense = 1;  // +1: the crank turns counter-clockwise
  double oa = 0, ab = 0, db = 0, bc = 0;
  double omega = 0, slider = 0;
  double mass[kPoints] = {};
};

// Reads box (a variant's text); an empty string when it reads, else what
// could not be read.
std::string ReadMechanism(const std::string& box, PageMechanism& m) {
  const std::vector<Drawn> items = statics_test::ReadPicture(box);
  std::vector<Vec2> joints, supports;
  Vec2 slider{};
  int sliders = 0, moments = 0;
  for (const Drawn& d : items) {
    const Vec2 p{d.x, d.y};
    if (d.kind == Drawn::kCircle) joints.push_back(p);
    if (d.kind != Drawn::kBox) continue;
    if (d.name.starts_with("slblock")) {
      slider = p, ++sliders;
      m.guide = d.name == "slblockh" ? Vec2{1, 0} : Vec2{0, 1};
    } else if (d.name.find("moment") != std::string::npos) {
      ++moments;
      m.sense = d.name.ends_with('p') ? 1 : -1;  // the macro file's p turns counter-clockwise
    } else {
      supports.push_back(p);
    }
  }
  // A slider moved along its guide off a support is drawn as its block's
  // outline about a ring C, its guide a hatched line: a ring with no
  // slider's box is that pin, and the hatch's side gives the guide.
  static const std::regex hatch(R"(\\strich([udlr])\{)");
  std::smatch side;
  const bool pin = sliders == 0 && joints.size() == 3 && std::regex_search(box, side, hatch);
  if (pin) {
    m.guide = side[1] == "u" || side[1] == "d" ? Vec2{1, 0} : Vec2{0, 1};
    ++sliders;
  }
  if (joints.size() != (pin ? 3u : 2u) || supports.size() != 2 || sliders != 1 || moments != 1) {
    return "not two joints, two supports, a slider and a moment";
  }
  std::vector<Vec2> marks = {joints[0], joints[1], supports[0], supports[1]};
  if (pin) {
    marks.push_back(joints[2]);
  } else {
    marks.push_back(slider);
  }
  const std::vector<statics_test::Stroke> strokes = statics_test::ReadStrokes(box);
  std::vector<std::pair<int, int>> bars = DrawnBars(strokes, marks);
  // The pin C is the ring whose one bar goes to another ring.
  if (pin) {
    for (int k : {0, 1, 4}) {
      int count = 0, partner = -1;
      for (const auto& [i, j] : bars) {
        if (i == k || j == k) ++count, partner = i == k ? j : i;
      }
      if (count == 1 && partner != 2 && partner != 3) {
        std::swap(marks[static_cast<std::size_t>(k)], marks[4]);
        break;
      }
    }
    bars = DrawnBars(strokes, marks);
  }
  const auto barBetween = [&bars](int i, int j) { return HasBar(bars, i, j); };
  if (bars.size() != 4) return "not four bars between the hinges";
  // B is the joint the rod to the slider leaves, O the support of A's bar.
  const int b = barBetween(0, 4) ? 0 : 1, a = 1 - b;
  const int o = barBetween(a, 2) ? 2 : 3, d = 5 - o;
  if (!barBetween(b, 4) || !barBetween(a, b) || !barBetween(a, o) || !barBetween(b, d)) {
    return "the bars are not O-A, A-B, D-B and B-C";
  }
  // Each letter stands nearer its own mark than any other's.
  const std::pair<const char*, int> letters[] = {
      {"$A$", a}, {"$B$", b}, {"$O$", o}, {"$D$", d}, {"$C$", 4}};
  for (const auto& [letter, k] : letters) {
    const std::vector<Drawn> labels = statics_test::OfKind(items, Drawn::kLabel, letter);
    if (labels.size() != 1) return std::string("no single ") + letter;
    // A label's point is its lower left: its letter's middle is about (2.5, 2.5) on.
    const Vec2 middle{labels[0].x + 2.5, labels[0].y + 2.5};
    for (int j = 0; j < 5; ++j) {
      if (j != k && Norm(marks[j] - middle) < Norm(marks[k] - middle)) {
        return std::string(letter) + " stands nearer another hinge";
      }
    }
  }

  m.oa = After(box, "$OA="), m.ab = After(box, "$AB="), m.db = After(box, "$DB="),
  m.bc = After(box, "$BC=");
  m.omega = After(box, "\\omega_{OA}=");
  m.slider = After(box, "$F_{fr}=");
  m.mass[kA] = After(box, "$m_A="), m.mass[kB] = After(box, "$m_B="),
  m.mass[kC] = After(box, "$m_C="), m.mass[kE] = After(box, "$m_E=");
  for (double v : {m.oa, m.ab, m.db, m.bc, m.omega, m.slider, m.mass[kA], m.mass[kB], m.mass[kC],
                   m.mass[kE]}) {
    if (!(v > 0)) return "a datum missing";
  }

  // The angles printed at A and at B: the label nearest each arc's middle.
  double alpha = -1, beta = -1;
  for (const statics_test::DrawnArc& arc : statics_test::ReadArcs(strokes)) {
    const Vec2 centre{arc.centre.x, arc.centre.y}, middle{arc.middle.x, arc.middle.y};
    double nearest = 1e9, value = -1;
    for (const Drawn& l : statics_test::OfKind(items, Drawn::kLabel)) {
      if (l.name.find("^\\circ") == std::string::npos) continue;
      // The label's point is its lower left; "30°" is about 10 by 5.
      const double distance = Norm(Vec2{l.x + 5, l.y + 2.5} - middle);
      if (distance < nearest) nearest = distance, value = std::strtod(l.name.c_str() + 1, nullptr);
    }
    if (Norm(centre - marks[a]) < 0.5) alpha = value;
    if (Norm(centre - marks[b]) < 0.5) beta = value;
  }
  if (alpha <= 0 || beta <= 0) return "no angle at A or at B";
  // The drawn directions, each the printed angle with the horizontal or an axis.
  double tAB = 0, tBC = 0, tAO = 0, tBD = 0;
  const std::vector<double> axes = {0, 90, 180, -90};
  if (!Snap(marks[b] - marks[a], {alpha, -alpha, 180 - alpha, alpha - 180}, tAB) ||
      !Snap(marks[4] - marks[b], {beta, -beta, 180 - beta, beta - 180}, tBC)) {
    return "a bar off its printed angle";
  }
  if (!Snap(marks[o] - marks[a], axes, tAO) || !Snap(marks[d] - marks[b], axes, tBD)) {
    return "a crank or rocker off the axes";
  }
  // The drawing keeps the printed lengths' ratios.
  const double scale = Norm(marks[b] - marks[a]) / m.ab;
  const double drawn[3] = {Norm(marks[o] - marks[a]) / m.oa, Norm(marks[d] - marks[b]) / m.db,
                           Norm(marks[4] - marks[b]) / m.bc};
  for (double k : drawn) {
    if (std::abs(k / scale - 1) > 0.01) return "a bar drawn off its printed length";
  }
  m.at[kA] = {0, 0};
  m.at[kO] = m.oa * UnitAt(tAO);
  m.at[kB] = m.ab * UnitAt(tAB);
  m.at[kD] = m.at[kB] + m.db * UnitAt(tBD);
  m.at[kC] = m.at[kB] + m.bc * UnitAt(tBC);
  m.at[kE] = 0.5 * (m.at[kA] + m.at[kB]);
  return "";
}

// Velocities (cm/s), accelerations and the links' ω and ε of the page's
// mechanism, the crank turning at ω in its drawn sense.
FiniteDifferenceMotion Motion(const PageMechanism& m) {
  const std::vector<Vec2> start(m.at, m.at + kPoints);
  const MechanismPositions positions = [start, m](double s) {
    std::vector<Vec2> p = start;
    p[kA] = Rotated(start[kA], start[kO], m.sense * s);
    p[kB] = CircleCircle(p[kA], m.ab, p[kD], m.db, start[kB]);
    p[kC] = CircleLine(p[kB], m.bc, start[kC], m.guide, start[kC]);
    p[kE] = 0.5 * (p[kA] + p[kB]);
    return p;
  };
  return FiniteDifferenceMotion(positions, m.omega);
}

struct Powers {
  double np = 0, na = 0, nfr = 0, nm = 0, moment = 0;
};

// The power balance for the friction moment mfr at O and D: M turns the
// crank in its sense, so M·ω and the other powers add to nothing.
Powers Balance(const PageMechanism& m, const FiniteDifferenceMotion& fd, double mfr) {
  Powers w;
  for (int i : {kA, kB, kC, kE}) {
    const Vec2 v = 0.01 * fd.velocity[i], a = 0.01 * fd.acceleration[i];
    w.na -= m.mass[i] * Dot(v, a);
    w.np -= m.mass[i] * 9.81 * v.y;
  }
  w.nfr = -0.01 * Norm(fd.velocity[kC]) * m.slider;
  w.nm = -(std::abs(fd.Omega(kO, kA)) + std::abs(fd.Omega(kD, kB))) * mfr;
  w.moment = -(w.np + w.na + w.nfr + w.nm) / m.omega;
  return w;
}

// Checks one variant's key (first and second answer rows, the variant's
// number left out) against its page; head is the problem's statement.
void ExpectKeyOfThePage(const std::string& head, const std::string& box,
                        const std::vector<double>& first, const std::vector<double>& second) {
  PageMechanism m;
  const std::string unread = ReadMechanism(box, m);
  ASSERT_EQ(unread, "") << box;
  const FiniteDifferenceMotion fd = Motion(m);
  EXPECT_NEAR(std::abs(fd.Omega(kO, kA)), m.omega, 1e-6);
  const bool series = head.find("Дан ряд $p=[") != std::string::npos;
  const std::vector<double> p = ListAfter(head, "$p=[");
  const std::vector<double> values =
      series ? ListAfter(box, "$M_{fr}=[") : std::vector<double>{After(box, "$M_{fr}=")};
  ASSERT_EQ(values.size(), series ? 4u : 1u) << box;
  if (series) {
    ASSERT_EQ(p.size(), 4u) << head;
  }
  // The key's M and powers are those of the largest friction value.
  const Powers w = Balance(m, fd, values.back());

  std::vector<double> expected;
  for (int i : {kA, kB, kC, kE}) expected.push_back(0.01 * Norm(fd.velocity[i]));
  for (int i : {kA, kB, kC, kE}) expected.push_back(0.01 * Norm(fd.acceleration[i]));
  expected.push_back(w.moment);
  if (series) {
    double mean = 0, square = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const double mk = Balance(m, fd, values[k]).moment;
      mean += p[k] * mk, square += p[k] * mk * mk;
    }
    expected.push_back(mean);
    expected.push_back(square - mean * mean);
  }
  const std::vector<double> expected2 = {fd.Omega(kD, kB),
                                         fd.Omega(kB, kC),
                                         fd.Epsilon(kA, kB),
                                         fd.Epsilon(kB, kC),
                                         fd.Epsilon(kD, kB),
                                         w.np,
                                         w.na,
                                         w.nfr,
                                         w.nm};
  const auto compare = [](const std::vector<double>& got, const std::vector<double>& want,
                          const char* file) {
    ASSERT_EQ(got.size(), want.size()) << file;
    for (std::size_t k = 0; k < want.size(); ++k) {
      EXPECT_NEAR(got[k], want[k], 5.1e-4 + 1e-6 * std::abs(want[k]))
          << file << " answer file, cell " << k + 1;
    }
  };
  compare(first, expected, "first");
  compare(second, expected2, "second");
}

std::vector<double> Cells(const std::vector<std::string>& row) {
  std::vector<double> v;
  for (const std::string& c : row) v.push_back(std::strtod(c.c_str(), nullptr));
  return v;
}

// Every drawing of the table: the four directions of O, the four of D, the
// four sign pairs of the angles and the eight angle and guide cases, on both
// tabs, the masses and friction varied along.
TEST_F(FourLinkPageTest, EveryLayoutsKeyFollowsFromThePage) {
  for (const auto& [tab, index] : {std::pair{9, 17}, std::pair{7, 12}}) {
    int variant = 0;
    for (int level : {1, 5, 10}) {
      const std::string head = TabHead(tab, index, level).main;
      const int third = level == 1 ? 0 : level == 5 ? 1 : 2;
      for (int p1 = 1; p1 <= 4; ++p1)
        for (int p2 = 1; p2 <= 4; ++p2)
          for (int p3 = 1; p3 <= 4; ++p3)
            for (int p4 = 1; p4 <= 8; ++p4) {
              // A third of the table at each level, every case once.
              if ((p1 + p2 + p3 + p4) % 3 != third) continue;
              const int p6 = 1 + (5 * variant) % 33, p7 = 1 + (7 * variant) % 32;
              ++variant;
              SCOPED_TRACE(::testing::Message() << "tab " << tab << " level " << level << " P "
                                                << p1 << p2 << p3 << p4 << " " << p6 << " " << p7);
              const KinWritten w = TabVariant(tab, index, {p1, p2, p3, p4, 1, p6, p7});
              std::vector<double> first = RowNumbers(w.ans), second = RowNumbers(w.ans2);
              ASSERT_FALSE(first.empty() || second.empty());
              first.erase(first.begin()), second.erase(second.begin());
              ExpectKeyOfThePage(head, w.main, first, second);
            }
    }
    EXPECT_EQ(variant, 4 * 4 * 4 * 8);
  }
}

// Fresh sets as a teacher draws them, at three levels on both tabs.
TEST_F(FourLinkPageTest, FreshSetsKeyThePage) {
  TempDir dir;
  for (const auto& [tab, index] : {std::pair{9, 17}, std::pair{7, 12}}) {
    for (int level : {1, 5, 10}) {
      SCOPED_TRACE(::testing::Message() << "tab " << tab << " level " << level);
      std::filesystem::remove_all(dir.path() / ("dat" + std::to_string(tab)));
      const WholeSet set = RunWholeSet(tab, index, level, false, dir.path(), 12900u + level + tab);
      ASSERT_EQ(set.result.message, "");
      const std::string main = TexFile.Text();
      const std::vector<std::string> boxes = VariantBoxes(main);
      const std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile.Text()),
                                                  rows2 = AnswerTableRows(AnswersFile2.Text());
      ASSERT_EQ(boxes.size(), 34u);
      ASSERT_EQ(rows.size(), boxes.size());
      ASSERT_EQ(rows2.size(), boxes.size());
      const std::string head = main.substr(0, main.find("\\fbox{\\parbox{"));
      for (std::size_t v = 0; v < boxes.size(); ++v) {
        SCOPED_TRACE("variant " + std::to_string(v + 1));
        ExpectKeyOfThePage(head, boxes[v], Cells(rows[v]), Cells(rows2[v]));
      }
    }
  }
}

}  // namespace
