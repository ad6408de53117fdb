// The numbers of the end section's points in the constrained-torsion figure
// (problem 30 of the "Механика материалов" tab), read on the written
// pictures of fresh sets and of every layout of the figure: each keeps a
// point off every line (0.8pt over the bar's edge read as standing on it)
// and stands nearer its own point than any other point or the ruler's
// extension lines (a number by one of them reads as the dimension's), or
// is led to its point; and the letters the macro file writes in each
// section's box, clear of the box's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "shell/latex.h"
#include "shell/texout/channel.h"
#include "tests/problems/mechmat/mechmat_test_support.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

const std::string kNum = R"((-?[0-9.]+))";

std::string MacroFile() {
  std::ifstream in(FindTexDir() / "ris1.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

double Distance(const PlaceBox& b, double x1, double y1, double x2, double y2) {
  double best = 1e9;
  for (int i = 0; i <= 40; ++i) {
    const double x = x1 + (x2 - x1) * i / 40, y = y1 + (y2 - y1) * i / 40;
    best = std::min(
        best, std::hypot(std::max({b.x0 - x, 0.0, x - b.x1}), std::max({b.y0 - y, 0.0, y - b.y1})));
  }
  return best;
}

// What is wrong with the numbers of one variant's picture (the document's
// head, whose saveboxes it uses, before it), "" when nothing.
std::string NumbersOfThePicture(const std::string& text, const std::string& macros) {
  const std::size_t begin = text.rfind("\\begin{picture}(");
  const std::size_t end = text.find("\\end{picture}", begin);
  const std::string picture = text.substr(begin, end - begin);
  std::smatch m;
  if (!std::regex_search(picture, m, std::regex(R"(\\usebox\{\\(ris[A-D])\})")))
    return "no section";
  const std::string name = m[1];
  const std::size_t at = macros.find("\\sav@box{" + name + "}");
  const std::string box = macros.substr(at, macros.find('\n', at) - at);
  std::string pts = R"(\\sav@pts)";
  for (int k = 0; k < 6; ++k) pts += R"(\{)" + kNum + R"(\})";
  if (!std::regex_search(box, m, std::regex(pts))) return "no points";
  double px[4], py[4];
  for (int i = 1; i <= 3; ++i) px[i] = std::stod(m[2 * i - 1]), py[i] = std::stod(m[2 * i]);

  // The ruler's extension lines: the upright strokes down from the bar.
  std::vector<std::array<double, 3>> extensions;  // x, y from, y to
  const std::string bar = macros.substr(macros.find("\\gdef\\sav@bar"));
  const std::string barLine = bar.substr(0, bar.find('\n'));
  const std::regex stroke(R"(\\sav@L\{)" + kNum + R"(\}\{)" + kNum + R"(\}\{)" + kNum + R"(\}\{)" +
                          kNum + R"(\})");
  for (auto it = std::sregex_iterator(barLine.begin(), barLine.end(), stroke);
       it != std::sregex_iterator(); ++it) {
    if ((*it)[1] == (*it)[3]) {
      extensions.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[4])});
    }
  }
  if (extensions.empty()) return "no ruler";

  std::string faults;
  for (int i = 1; i <= 3; ++i) {
    const std::string content = "\\tiny " + std::to_string(i);
    // Written in the picture (judged on the picture without it), or by the
    // macro beside its point.
    std::string without = text;
    double x = 0, y = 0;
    if (std::regex_search(picture, m,
                          std::regex(R"(\\put\()" + kNum + "," + kNum + R"(\)\{\{?\\tiny )" +
                                     std::to_string(i) + R"(\}\}?)"))) {
      x = std::stod(m[1]), y = std::stod(m[2]);
      without.erase(without.find(m[0].str(), begin), m.length(0));
    } else if (std::regex_search(
                   macros, m,
                   std::regex(R"(\\put\(\\sav@n\{#)" + std::to_string(2 * i - 1) +
                              R"(([+-][0-9.]+)\},\\sav@n\{#)" + std::to_string(2 * i) +
                              R"(([+-][0-9.]+)\}\)\{\\tiny )" + std::to_string(i) + R"(\})"))) {
      x = px[i] + std::stod(m[1]), y = py[i] + std::stod(m[2]);
    } else {
      faults += " " + std::to_string(i) + " not written;";
      continue;
    }
    const double unit = UnitLengthAt(text, begin);
    const TextShape shape = ShapeOfPutText(content, unit);
    const PlaceBox s = shape.Bounds();
    const PlaceBox b{x + s.x0, y + s.y0, x + s.x1, y + s.y1};
    // A leader from just off the point to just off the number names the
    // point whatever stands nearer; it is the number's, not a line to keep
    // clear of.
    bool led = false;
    const std::regex leader(R"(\\mt\{)" + kNum + R"(\}\{)" + kNum + R"(\}\\pp\{)" + kNum +
                            R"(\}\{)" + kNum + R"(\})");
    const std::string picture =
        without.substr(begin, without.find("\\end{picture}", begin) - begin);
    for (auto it = std::sregex_iterator(picture.begin(), picture.end(), leader);
         it != std::sregex_iterator(); ++it) {
      const double x1 = std::stod((*it)[1]), y1 = std::stod((*it)[2]);
      const double x2 = std::stod((*it)[3]), y2 = std::stod((*it)[4]);
      if (std::hypot(x1 - px[i], y1 - py[i]) < 1.5 && Distance(b, x2, y2, x2, y2) < 1.5) {
        led = true;
        without.erase(without.find((*it)[0].str(), begin), (*it).length(0));
        break;
      }
    }
    const double own = Distance(b, px[i], py[i], px[i], py[i]);
    for (int j = 1; j <= 3 && !led; ++j) {
      if (j != i && Distance(b, px[j], py[j], px[j], py[j]) <= own) {
        faults += " " + std::to_string(i) + " by point " + std::to_string(j) + ";";
      }
    }
    for (const auto& [ex, ey1, ey2] : extensions) {
      if (!led && Distance(b, ex, ey1, ex, ey2) <= own) {
        faults += " " + std::to_string(i) + " by the extension line at " + std::to_string(ex) + ";";
      }
    }
    FreePlaceFinder ink(UnitLengthAt(without, begin));
    ReadPictureInk(without, begin, without.find("\\end{picture}", begin), ink);
    if (ink.CostParts(shape, x, y).Touched()) faults += " " + std::to_string(i) + " touched;";
    // Clear of lines: the number's ink grown so that a line's middle
    // counted close by (within a point of it) comes within 1pt of the ink
    // from a thin line's edge.
    TextShape inkShape = shape;
    for (PlaceBox& g : inkShape.glyphs) {
      const PlaceBox k = LetterInkBox(g, unit);
      const double grow = 0.2 / unit;
      g = {k.x0 - grow, k.y0 - grow, k.x1 + grow, k.y1 + grow};
    }
    if (ink.CostParts(inkShape, x, y).close > 0) {
      faults += " " + std::to_string(i) + " within a point of a line;";
    }
    // Nor does it read with a letter as one word ("h 2" across a wall), or
    // stand nearer a letter than its own point ("3" over the b).
    if (ink.TextsWithin(shape, x, y, led ? 0 : own * unit) > 0) {
      faults += " " + std::to_string(i) + " by a letter;";
    }
  }
  return faults;
}

TEST(ConstrainedTorsionNumbersTest, EachNumberByItsOwnPointClearOfTheRuler) {
  const std::string macros = MacroFile();
  TempDir dir;
  for (const int level : {1, 5, 10}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    const FreshSet set = ReadFreshSet(2, 30, level, 3030u + level, dir.path());
    const std::string& main = TexFile.Text();
    const std::string head = main.substr(0, main.find("\\fbox{\\parbox{"));
    for (std::size_t v = 0; v < set.boxes.size(); ++v) {
      const std::string faults = NumbersOfThePicture(head + set.boxes[v], macros);
      EXPECT_EQ(faults, "") << "variant " << v + 1 << set.boxes[v];
    }
  }
}

// The torques' letters of one picture that stand within 3pt of another
// text (the macro's b and h among them), judged on the picture without the
// letter: "M_2 by a text" (M_2's index hung 2.4pt over the Z-section's b).
std::string LoadLettersCrowded(const std::string& text) {
  const std::size_t begin = text.rfind("\\begin{picture}(");
  const std::size_t end = text.find("\\end{picture}", begin);
  const std::string picture = text.substr(begin, end - begin);
  const std::regex letter(R"(\\put\()" + kNum + "," + kNum +
                          R"(\)\{(\\scriptsize \\Brown\{\$(M(?:_[12])?)\$\})\})");
  std::string faults;
  for (auto it = std::sregex_iterator(picture.begin(), picture.end(), letter);
       it != std::sregex_iterator(); ++it) {
    std::string without = text;
    without.erase(begin + it->position(0), it->length(0));
    const double unit = UnitLengthAt(without, begin);
    FreePlaceFinder ink(unit);
    ReadPictureInk(without, begin, without.find("\\end{picture}", begin), ink);
    const TextShape shape = ShapeOfPutText((*it)[3].str(), unit);
    if (ink.TextsWithin(shape, std::stod((*it)[1]), std::stod((*it)[2]), 3) > 0) {
      faults += " " + (*it)[4].str() + " by a text;";
    }
  }
  return faults;
}

// Every layout of the figure: each section under each load case, the
// forces and torques of either sense (which sets the arrowheads and the
// symbols' heads), the numbers placed and led as the written picture has
// them, and the torques' letters apart from the section's.
class ConstrainedTorsionLayoutTest : public StateTest {};

TEST_F(ConstrainedTorsionLayoutTest, EveryLayoutNumbersClearAndByTheirPoints) {
  const std::string macros = MacroFile();
  const std::string head = MechHead(30, 1).main;
  for (int section = 1; section <= 4; ++section) {
    for (int load = 1; load <= 4; ++load) {
      // P1 by P5, P2 by P6, M by P7 (below 10 negative), M1 by P4 (1: -5, 4: 2).
      for (const int p4 : {1, 4}) {
        for (const int p5 : {1, 20}) {
          for (const int p6 : {1, 20}) {
            for (const int p7 : {1, 20}) {
              const MechParams p{section, load, 1, p4, p5, p6, p7};
              const std::string page = head + MechVariant(30, p).main;
              const std::string faults =
                  NumbersOfThePicture(page, macros) + LoadLettersCrowded(page);
              EXPECT_EQ(faults, "") << "P = " << section << " " << load << " 1 " << p4 << " " << p5
                                    << " " << p6 << " " << p7;
            }
          }
        }
      }
    }
  }
}

// The letters of each section's box as the macro file writes them (the
// ruler's l1, l2, l3 and the section's b and h) keep a letter's clearance
// off the box's lines: each wall drawn 0.8pt at the free end and 0.4pt at
// the clamp, the bar's edges joining them, the clamp and the extension
// lines. The ruler's dimension arrows, which the lengths' letters name, are
// left out.
TEST(ConstrainedTorsionNumbersTest, SectionLettersClearOfTheBarsLines) {
  const std::string macros = MacroFile();
  const std::string bar = macros.substr(macros.find("\\gdef\\sav@bar"));
  const std::string barLine = bar.substr(0, bar.find('\n'));
  const std::string four =
      R"(\{)" + kNum + R"(\}\{)" + kNum + R"(\}\{)" + kNum + R"(\}\{)" + kNum + R"(\})";
  const std::regex line(R"(\\sav@(L|W\{0.8pt\}|wall))" + four);
  const std::regex letter(R"(\\put\()" + kNum + "," + kNum +
                          R"(\)\{(\\(?:tiny|scriptsize)\$[^$]+\$)\})");
  struct Line {
    double x1, y1, x2, y2, halfWidth;
  };
  for (const std::string name : {"risA", "risB", "risC", "risD"}) {
    SCOPED_TRACE(name);
    const std::size_t at = macros.find("\\sav@box{" + name + "}");
    ASSERT_NE(at, std::string::npos);
    const std::string drawing = barLine + macros.substr(at, macros.find('\n', at) - at);
    std::vector<Line> lines;
    for (auto it = std::sregex_iterator(drawing.begin(), drawing.end(), line);
         it != std::sregex_iterator(); ++it) {
      const double x1 = std::stod((*it)[2]), y1 = std::stod((*it)[3]), x2 = std::stod((*it)[4]),
                   y2 = std::stod((*it)[5]);
      if ((*it)[1] == "wall") {
        lines.push_back({x1, y1, x2, y2, 0.4});
        lines.push_back({x1 - 100, y1, x2 - 100, y2, 0.2});
        lines.push_back({x1 - 100, y1, x1, y1, 0.2});
        lines.push_back({x2 - 100, y2, x2, y2, 0.2});
      } else {
        lines.push_back({x1, y1, x2, y2, (*it)[1] == "L" ? 0.2 : 0.4});
      }
    }
    ASSERT_GT(lines.size(), 10u);
    int letters = 0;
    for (auto it = std::sregex_iterator(drawing.begin(), drawing.end(), letter);
         it != std::sregex_iterator(); ++it, ++letters) {
      const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
      const TextShape shape = ShapeOfPutText((*it)[3].str());
      for (const PlaceBox& g : shape.glyphs) {
        const PlaceBox ink = LetterInkBox({x + g.x0, y + g.y0, x + g.x1, y + g.y1});
        for (const Line& l : lines) {
          EXPECT_GT(SegmentBoxDistance(l.x1, l.y1, l.x2, l.y2, ink) - l.halfWidth,
                    kLetterClearancePt)
              << (*it)[0] << " and the line (" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", "
              << l.y2 << ")";
        }
      }
    }
    EXPECT_GE(letters, 5);
  }
}

}  // namespace
