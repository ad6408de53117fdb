#include "figures/beamdiagrams.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figures/anslabels.h"
#include "figures/figstate.h"
#include "figures/free_place.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/vectors.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

double MaxAbsInRange(const DiagramTable& t, int a, int b) {
  double m = 0;
  for (int k = a; k <= b; ++k) m = std::max({m, std::abs(t[k].left), std::abs(t[k].right)});
  return m;
}

double DrawnMaxAbs(const DiagramTable& t, int i, byte q, double xa, double xb,
                   std::int32_t drawSign, byte straight) {
  const double len = xb - xa, a = t[i].left, b = t[i].right;
  double m = std::max(std::abs(a), std::abs(b));
  if (q == 0 || straight != 0 || DimScale == 0 || len <= 0) return m;
  // In value units the drawn outline is a + (b - a)u/len + c·u(len - u),
  // the bulge's sign following drawSign as DrawDiagramAns adds it.
  const double c = 0.5 * q * drawSign / (DimScale * DimScale);
  const double u = 0.5 * ((b - a) / (len * c) + len);
  if (u > 0 && u < len) m = std::max(m, std::abs(a + (b - a) * u / len + c * u * (len - u)));
  return m;
}

void DrawDiagramAns(const DiagramTable& t, int i, byte q, double xa, double xb, double vmax,
                    std::int32_t drawSign, byte straight, std::int8_t printSign) {
  // A zero scale value draws the diagram flat; a segment too short for one
  // stroke still gets one; a zero length has no slope.
  const double scale = vmax == 0 ? 0 : 30 / vmax;
  const double len = xb - xa;
  const auto nseg = std::max<std::int64_t>(1, Round(0.2 * len));
  const double h = len / static_cast<double>(nseg);
  const double y0 = t[i].left * drawSign * scale;
  const double y1 = t[i].right * drawSign * scale;
  const double slope = len == 0 ? 0 : (y1 - y0) / len;
  const bool curved = q != 0 && straight == 0;
  // The bulge of the uniform load is added whatever drawSign is.
  auto bulge = [&](double s) {
    if (!curved || DimScale == 0) return 0.0;
    return 0.5 * q * scale * s * (len - s) / (DimScale * DimScale);
  };
  auto ordinate = [&](std::int64_t j) {
    const double s = static_cast<double>(j) * h;
    return y0 + s * slope + bulge(s);
  };

  SetLineWidthAns(3);
  TexWriteAns("\\Red{");
  MoveToAns(xa, 0);
  if (curved) {
    for (std::int64_t j = 0; j <= nseg; ++j)
      LineToAns(xa + static_cast<double>(j) * h, ordinate(j));
  } else {
    LineToAns(xa, y0);
    LineToAns(xb, y1);
    LineToAns(xb, 0);
  }
  TexWriteAns("}\\Blue{");
  SetLineWidthAns(1);
  for (std::int64_t j = 1; j <= nseg; ++j) {
    const double y = ordinate(j), x = xa + static_cast<double>(j) * h;
    if (std::abs(y) > 1) DrawLineAns(x, 0, x, y);
  }
  TexWriteAns("}");
  // The crest of a curved outline inside the segment: its value is printed
  // nowhere, so no end value may stand by it.
  if (curved && DimScale != 0 && scale != 0 && len > 0) {
    const double s = len / 2 + slope * DimScale * DimScale / (q * scale);
    if (s > 1 && s < len - 1) {
      const double top = y0 + s * slope + bulge(s);
      NoteAnsUnnamedOrdinate(xa + s, 0, xa + s, top);
    }
  }

  auto printed = [&](double v) { return DiagramEndValues != 0 ? std::abs(v) : v * printSign; };
  auto endY = [&](double w) { return w * scale + 4 * SignOf(w) - 3; };
  if (std::abs(t[i].left - t[i - 1].left) > 1e-8) {
    if (std::abs(t[i].left) > 1e-8) SetAnsLabelOrdinate(xa, 0, xa, y0, xb, y1);
    PutNumberAnsOpt(xa + 2, endY(t[i].left * drawSign), printed(t[i].left));
  }
  if (std::abs(t[i + 1].left - t[i].right) > 1e-8 && t[i].left != t[i].right) {
    if (std::abs(t[i].right) > 1e-8) SetAnsLabelOrdinate(xb, 0, xb, y1, xa, y0);
    PutNumberAnsOpt(xb - 9, endY(t[i].right * drawSign), printed(t[i].right));
  }
}

void DrawPointForce(int i, int k) {
  TexWriteLn();
  TexWriteLn("\\Blue{%%");
  DrawRedThickVector(0, -1, PointX[i], 15, 15);
  TexWriteLn("}%");
  NodeForceValue[i] = PointForceValue[k];
}

void PutPointForceLetter(int i, int k) {
  const std::string content =
      "{\\scriptsize " + LabelColor + "{" + (k == 1 ? "$F$" : "$P$") + "}}";
  const std::string& text = TexFile.Text();
  const std::size_t begin = OpenPictureStart(text, std::max(OpenPictures, 1));
  FreePlaceFinder finder(begin == std::string::npos ? 1 : UnitLengthAt(text, begin));
  if (begin != std::string::npos) ReadPictureInk(text, begin, text.size(), finder);
  const TextShape shape = ShapeOfPutText(content, finder.PtPerUnit());
  const double x = PointX[i], w = shape.Bounds().x1 - shape.Bounds().x0;
  // Left of the arrow at its tail first, then right of it, then higher or
  // lower along it on either side.
  std::vector<PlaceCandidate> places;
  for (const double dy : {0.0, 3.0, -3.0, 6.0}) {
    places.push_back({x - 7, 12 + dy, std::abs(dy) / 3});
    places.push_back({x + 2, 12 + dy, 0.5 + std::abs(dy) / 3});
    places.push_back({x - 3 - w, 12 + dy, 1 + std::abs(dy) / 3});
  }
  const PlaceAnchor own{x, 0, x, 15};
  const PlaceCandidate& c = places[finder.Choose(shape, places, &own)];
  PutAtLn(content, c.x, c.y);
}

DistributedLoadLetter DrawDistributedLoad(int a, int b, byte h, byte s) {
  const double top = h + 8.0;
  const double len = PointX[b] - PointX[a];
  const auto n = std::max<std::int64_t>(1, Round(len / 6));
  const double step = len / static_cast<double>(n);
  TexWriteLn();
  TexWrite("\\Blue{");
  DrawLatexLine(1, 0, PointX[a], h + 9.0, len);
  // The line is ended, so that what a caller writes next is not commented out.
  TexTextNum5("\\multiput(", ",", ")(", ",0){", "}{\\vector(0,-1){", "}}}%", PointX[a], h + 9.0,
              step, static_cast<double>(n + 1), top);
  TexWriteLn();
  return {"$q_" + std::to_string(s) + "$", PointX[a], PointX[b], h + 9.0};
}

void PutDistributedLoadLetters(std::initializer_list<DistributedLoadLetter> letters) {
  const std::string& text = TexFile.Text();
  const std::size_t begin = OpenPictureStart(text, std::max(OpenPictures, 1));
  FreePlaceFinder finder(begin == std::string::npos ? 1 : UnitLengthAt(text, begin));
  if (begin != std::string::npos) ReadPictureInk(text, begin, text.size(), finder);
  // Where two loads meet, one's start is the other's last arrow: a letter
  // there reads as the other load's.
  for (const DistributedLoadLetter& l : letters) finder.Anchor({l.x0, l.y, l.x1, l.y});
  for (const DistributedLoadLetter& l : letters) {
    const std::string content = "{\\scriptsize " + LabelColor + "{" + l.text + "}}";
    const TextShape shape = ShapeOfPutText(content, finder.PtPerUnit());
    const double w = shape.Bounds().x1 - shape.Bounds().x0;
    std::vector<PlaceCandidate> places{{l.x0, l.y + 3, 0}};
    for (int k = 1; k <= 4; ++k) places.push_back({l.x0 + 3.0 * k, l.y + 3, 0.5 * k});
    places.push_back({(l.x0 + l.x1 - w) / 2, l.y + 3, 3});
    places.push_back({l.x1 - w, l.y + 3, 3.5});
    places.push_back({l.x1 + 2, l.y - 1, 4});
    places.push_back({l.x0 - w - 2, l.y - 1, 4.5});
    for (int k = 0; k <= 4; ++k) places.push_back({l.x0 + 3.0 * k, l.y + 6, 5 + 0.5 * k});
    const PlaceAnchor own{l.x0, l.y, l.x1, l.y};
    const PlaceCandidate& c = places[finder.Choose(shape, places, &own)];
    PutAtLn(content, c.x, c.y);
  }
}

void DefineMomentBracket() {
  BeginSbox("brmomentp");
  TexWrite("\\Red{");
  PutText("\\oval(20,20)[r]", 0, 0);
  DrawVector(-1, 0, -2, 10, 1);
  TexWrite("}");
  EndSboxPic();
}
