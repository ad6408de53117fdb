#include "figures/picture_ink.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "shell/texout/numfmt.h"

std::size_t GroupEnd(std::string_view text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '%') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (text[i] == '{') {
      ++depth;
    } else if (text[i] == '}' && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

namespace {

// ---------------------------------------------------------------- fonts

// A character's width, height and depth in thousandths of an em, as the
// Computer Modern fonts at 10pt (and the LH Cyrillic font of the same
// design) give them; other sizes scale them.
struct Metric {
  short w, h, d;
};

// The math italic's x-height, in ems: an accent is raised by what its
// letter stands above it.
constexpr double kXHeight = 0.431;

// Roman, codes 0..127: width, height, depth in thousandths of an em.
constexpr Metric kRoman[128] = {
    {625, 683, 0}, {833, 683, 0}, {778, 683, 0}, {694, 683, 0}, {667, 683, 0}, {750, 683, 0},
    {722, 683, 0}, {778, 683, 0}, {722, 683, 0}, {778, 683, 0}, {722, 683, 0}, {583, 694, 0},
    {556, 694, 0}, {556, 694, 0}, {833, 694, 0}, {833, 694, 0}, {278, 431, 0}, {306, 431, 194},
    {500, 694, 0}, {500, 694, 0}, {500, 628, 0}, {500, 694, 0}, {500, 568, 0}, {750, 694, 0},
    {444, 0, 170}, {500, 694, 0}, {722, 431, 0}, {778, 431, 0}, {500, 528, 97}, {903, 683, 0},
    {1014, 683, 0}, {778, 732, 49}, {278, 431, 0}, {278, 694, 0}, {500, 694, 0}, {833, 694, 194},
    {500, 750, 56}, {833, 750, 56}, {778, 694, 0}, {278, 694, 0}, {389, 750, 250}, {389, 750, 250},
    {500, 750, 0}, {778, 583, 83}, {278, 106, 194}, {333, 431, 0}, {278, 106, 0}, {500, 750, 250},
    {500, 644, 0}, {500, 644, 0}, {500, 644, 0}, {500, 644, 0}, {500, 644, 0}, {500, 644, 0},
    {500, 644, 0}, {500, 644, 0}, {500, 644, 0}, {500, 644, 0}, {278, 431, 0}, {278, 431, 194},
    {278, 500, 194}, {778, 367, -133}, {472, 500, 194}, {472, 694, 0}, {778, 694, 0}, {750, 683, 0},
    {708, 683, 0}, {722, 683, 0}, {764, 683, 0}, {681, 683, 0}, {653, 683, 0}, {785, 683, 0},
    {750, 683, 0}, {361, 683, 0}, {514, 683, 0}, {778, 683, 0}, {625, 683, 0}, {917, 683, 0},
    {750, 683, 0}, {778, 683, 0}, {681, 683, 0}, {778, 683, 194}, {736, 683, 0}, {556, 683, 0},
    {722, 683, 0}, {750, 683, 0}, {750, 683, 0}, {1028, 683, 0}, {750, 683, 0}, {750, 683, 0},
    {611, 683, 0}, {278, 750, 250}, {500, 694, 0}, {278, 750, 250}, {500, 694, 0}, {278, 668, 0},
    {278, 694, 0}, {500, 431, 0}, {556, 694, 0}, {444, 431, 0}, {556, 694, 0}, {444, 431, 0},
    {306, 694, 0}, {500, 431, 194}, {556, 694, 0}, {278, 668, 0}, {306, 668, 194}, {528, 694, 0},
    {278, 694, 0}, {833, 431, 0}, {556, 431, 0}, {500, 431, 0}, {556, 431, 194}, {528, 431, 194},
    {392, 431, 0}, {394, 431, 0}, {389, 615, 0}, {556, 431, 0}, {528, 431, 0}, {722, 431, 0},
    {528, 431, 0}, {528, 431, 194}, {444, 431, 0}, {500, 431, 0}, {1000, 431, 0}, {500, 694, 0},
    {500, 668, 0}, {500, 668, 0},
};
// MathItalic, codes 0..127: width, height, depth in thousandths of an em.
constexpr Metric kMathItalic[128] = {
    {615, 683, 0}, {833, 683, 0}, {763, 683, 0}, {694, 683, 0}, {742, 683, 0}, {831, 683, 0},
    {780, 683, 0}, {583, 683, 0}, {667, 683, 0}, {612, 683, 0}, {772, 683, 0}, {640, 431, 0},
    {566, 694, 194}, {518, 431, 194}, {444, 694, 0}, {406, 431, 0}, {438, 694, 194}, {497, 431, 194},
    {469, 694, 0}, {354, 431, 0}, {576, 431, 0}, {583, 694, 0}, {603, 431, 194}, {494, 431, 0},
    {438, 694, 194}, {570, 431, 0}, {517, 431, 194}, {571, 431, 0}, {437, 431, 0}, {540, 431, 0},
    {596, 694, 194}, {626, 431, 194}, {651, 694, 194}, {622, 431, 0}, {466, 431, 0}, {591, 694, 0},
    {828, 431, 0}, {517, 431, 194}, {363, 431, 97}, {654, 431, 194}, {1000, 367, -133}, {1000, 367, -133},
    {1000, 367, -133}, {1000, 367, -133}, {278, 464, -36}, {278, 464, -36}, {500, 465, -35}, {500, 465, -35},
    {500, 431, 0}, {500, 431, 0}, {500, 431, 0}, {500, 431, 194}, {500, 431, 194}, {500, 431, 194},
    {500, 644, 0}, {500, 431, 194}, {500, 644, 0}, {500, 431, 194}, {278, 106, 0}, {278, 106, 194},
    {778, 539, 39}, {500, 750, 250}, {778, 539, 39}, {500, 465, -35}, {531, 694, 0}, {750, 683, 0},
    {759, 683, 0}, {715, 683, 0}, {828, 683, 0}, {738, 683, 0}, {643, 683, 0}, {786, 683, 0},
    {831, 683, 0}, {440, 683, 0}, {555, 683, 0}, {849, 683, 0}, {681, 683, 0}, {970, 683, 0},
    {803, 683, 0}, {763, 683, 0}, {642, 683, 0}, {791, 683, 194}, {759, 683, 0}, {613, 683, 0},
    {584, 683, 0}, {683, 683, 0}, {583, 683, 0}, {944, 683, 0}, {828, 683, 0}, {581, 683, 0},
    {683, 683, 0}, {389, 750, 0}, {389, 694, 194}, {389, 694, 194}, {1000, 358, -142}, {1000, 358, -142},
    {417, 694, 0}, {529, 431, 0}, {429, 694, 0}, {433, 431, 0}, {520, 694, 0}, {466, 431, 0},
    {490, 694, 194}, {477, 431, 194}, {576, 694, 0}, {345, 660, 0}, {412, 660, 194}, {521, 694, 0},
    {298, 694, 0}, {878, 431, 0}, {600, 431, 0}, {485, 431, 0}, {503, 431, 194}, {446, 431, 194},
    {451, 431, 0}, {469, 431, 0}, {361, 615, 0}, {572, 431, 0}, {485, 431, 0}, {716, 431, 0},
    {572, 431, 0}, {490, 431, 194}, {465, 431, 0}, {322, 431, 0}, {384, 431, 194}, {636, 431, 194},
    {500, 714, 0}, {278, 694, 0},
};
// Symbols, codes 0..127: width, height, depth in thousandths of an em.
constexpr Metric kSymbols[128] = {
    {778, 583, 83}, {278, 444, -56}, {778, 583, 83}, {500, 465, -35}, {778, 583, 83}, {500, 444, -56},
    {778, 583, 83}, {778, 583, 83}, {778, 583, 83}, {778, 583, 83}, {778, 583, 83}, {778, 583, 83},
    {778, 583, 83}, {1000, 694, 194}, {500, 444, -56}, {500, 444, -56}, {778, 464, -36}, {778, 464, -36},
    {778, 636, 136}, {778, 636, 136}, {778, 636, 136}, {778, 636, 136}, {778, 636, 136}, {778, 636, 136},
    {778, 367, -133}, {778, 483, -17}, {778, 539, 39}, {778, 539, 39}, {1000, 539, 39}, {1000, 539, 39},
    {778, 539, 39}, {778, 539, 39}, {1000, 367, -133}, {1000, 367, -133}, {500, 694, 194}, {500, 694, 194},
    {1000, 367, -133}, {1000, 694, 194}, {1000, 694, 194}, {778, 464, -36}, {1000, 367, -133}, {1000, 367, -133},
    {611, 694, 194}, {611, 694, 194}, {1000, 367, -133}, {1000, 694, 194}, {1000, 694, 194}, {778, 431, 0},
    {275, 556, 0}, {1000, 431, 0}, {667, 539, 39}, {667, 539, 39}, {889, 694, 194}, {889, 694, 194},
    {0, 694, 194}, {0, 367, -133}, {556, 694, 0}, {556, 694, 0}, {667, 431, 0}, {500, 750, 56},
    {722, 694, 0}, {722, 694, 0}, {778, 694, 0}, {778, 694, 0}, {611, 694, 0}, {798, 683, 0},
    {657, 683, 0}, {527, 683, 0}, {771, 683, 0}, {528, 683, 0}, {719, 683, 0}, {595, 683, 97},
    {845, 683, 0}, {545, 683, 0}, {678, 683, 97}, {762, 683, 0}, {690, 683, 0}, {1201, 683, 0},
    {820, 683, 0}, {796, 683, 0}, {696, 683, 0}, {817, 683, 97}, {848, 683, 0}, {606, 683, 0},
    {545, 683, 0}, {626, 683, 0}, {613, 683, 0}, {988, 683, 0}, {713, 683, 0}, {668, 683, 97},
    {725, 683, 0}, {667, 556, 0}, {667, 556, 0}, {667, 556, 0}, {667, 556, 0}, {667, 556, 0},
    {611, 694, 0}, {611, 694, 0}, {444, 750, 250}, {444, 750, 250}, {444, 750, 250}, {444, 750, 250},
    {500, 750, 250}, {500, 750, 250}, {389, 750, 250}, {389, 750, 250}, {278, 750, 250}, {500, 750, 250},
    {500, 750, 250}, {611, 750, 250}, {500, 750, 250}, {278, 694, 194}, {833, 40, 960}, {750, 683, 0},
    {833, 683, 0}, {417, 694, 194}, {667, 556, 0}, {667, 556, 0}, {778, 636, 136}, {778, 636, 136},
    {444, 694, 194}, {444, 694, 194}, {444, 694, 194}, {611, 694, 194}, {778, 694, 130}, {778, 694, 130},
    {778, 694, 130}, {778, 694, 130},
};
// Cyrillic, codes 192..255: width, height, depth in thousandths of an em.
constexpr Metric kCyrillic[64] = {
    {750, 683, 0}, {708, 683, 0}, {708, 683, 0}, {625, 683, 0}, {778, 683, 194}, {680, 683, 0},
    {1194, 683, 0}, {611, 683, 0}, {778, 683, 0}, {778, 891, 0}, {778, 683, 0}, {778, 683, 0},
    {916, 683, 0}, {778, 683, 0}, {778, 683, 0}, {778, 683, 0}, {680, 683, 0}, {722, 683, 0},
    {722, 683, 0}, {750, 683, 0}, {833, 683, 0}, {750, 683, 0}, {778, 683, 194}, {778, 683, 0},
    {1125, 683, 0}, {1125, 683, 194}, {889, 683, 0}, {972, 683, 0}, {708, 683, 0}, {722, 683, 0},
    {1125, 683, 0}, {778, 683, 0}, {500, 430, 0}, {500, 694, 0}, {500, 430, 0}, {444, 430, 0},
    {555, 430, 162}, {444, 430, 0}, {833, 430, 0}, {444, 430, 0}, {555, 430, 0}, {555, 642, 0},
    {555, 430, 0}, {555, 430, 0}, {667, 430, 0}, {555, 430, 0}, {500, 430, 0}, {555, 430, 0},
    {555, 430, 194}, {444, 430, 0}, {500, 430, 0}, {528, 430, 194}, {778, 694, 194}, {528, 430, 0},
    {555, 430, 162}, {555, 430, 0}, {805, 430, 0}, {805, 430, 162}, {611, 430, 0}, {722, 430, 0},
    {500, 430, 0}, {444, 430, 0}, {750, 430, 0}, {542, 430, 0},
};

// Widths grow relative to the size as the design size falls (cmr8 is
// 6% wider per em than cmr10); heights and depths keep to the em.
double WidthFactor(double sizePt) {
  static const double kAt[][2] = {{5, 1.42}, {6, 1.24}, {7, 1.15}, {8, 1.06},
                                  {9, 1.03}, {10, 1.0}, {12, 0.98}};
  if (sizePt <= kAt[0][0]) return kAt[0][1];
  for (std::size_t i = 1; i < std::size(kAt); ++i) {
    if (sizePt <= kAt[i][0]) {
      const double t = (sizePt - kAt[i - 1][0]) / (kAt[i][0] - kAt[i - 1][0]);
      return kAt[i - 1][1] + t * (kAt[i][1] - kAt[i - 1][1]);
    }
  }
  return 0.98;
}

// The math sizes of the 12pt documents: script and scriptscript of a text size.
double ScriptSize(double sizePt, int level) {
  struct Row {
    double text, script, scriptscript;
  };
  static const Row kRows[] = {{6, 5, 5},      {8, 6, 5},      {10, 7, 5},     {10.95, 8, 6},
                              {12, 8, 6},     {14.4, 10, 7},  {17.28, 12, 10}, {20.74, 14.4, 12},
                              {24.88, 20.74, 14.4}};
  const Row* best = &kRows[0];
  for (const Row& r : kRows) {
    if (std::abs(r.text - sizePt) < std::abs(best->text - sizePt)) best = &r;
  }
  return level <= 0 ? sizePt : level == 1 ? best->script : best->scriptscript;
}

// How far a superscript stands raised, in ems of the size it is set at: the
// symbol font's own shift for a text-style superscript, which its design
// sizes 5 to 9pt each set apart (an 8pt "45°" has its ring 2.82pt up, not
// 2.90pt as at 10pt); from 10pt on the 10pt design's, scaled.
double SuperscriptRaise(double sizePt) {
  static const double kAt[][2] = {
      {5, 0.403555}, {6, 0.419635}, {7, 0.431115}, {8, 0.352917}, {9, 0.424811}};
  for (const auto& [size, raise] : kAt) {
    if (sizePt < size + 0.5) return raise;
  }
  return 0.362892;
}

// Whether a command sets the series: \bf and \bfseries bold; \mdseries,
// \normalfont and the old font commands (each starts with \normalfont)
// medium.
bool IsSeriesCommand(std::string_view name) {
  static const std::string_view kNames[] = {"bf", "bfseries", "mdseries", "normalfont", "rm",
                                            "it", "sl",       "sf",       "tt",         "sc"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}
bool BoldAfter(std::string_view name, bool current) {
  if (!IsSeriesCommand(name)) return current;
  return name == "bf" || name == "bfseries";
}

double SizeOfCommand(std::string_view name, double current) {
  static const std::pair<std::string_view, double> kSizes[] = {
      {"tiny", 6},    {"scriptsize", 8}, {"footnotesize", 10}, {"small", 10.95},
      {"normalsize", 12}, {"large", 14.4}, {"Large", 17.28},    {"LARGE", 20.74},
      {"huge", 24.88}, {"Huge", 24.88}};
  for (const auto& [n, s] : kSizes) {
    if (n == name) return s;
  }
  return current;
}

// Greek letters of the math italic font, and of the roman one (capitals).
int MathItalicCode(std::string_view name) {
  static const std::pair<std::string_view, int> kCodes[] = {
      {"alpha", 11},   {"beta", 12},      {"gamma", 13},    {"delta", 14},  {"epsilon", 15},
      {"zeta", 16},    {"eta", 17},       {"theta", 18},    {"iota", 19},   {"kappa", 20},
      {"lambda", 21},  {"mu", 22},        {"nu", 23},       {"xi", 24},     {"pi", 25},
      {"rho", 26},     {"sigma", 27},     {"tau", 28},      {"upsilon", 29}, {"phi", 30},
      {"chi", 31},     {"psi", 32},       {"omega", 33},    {"varepsilon", 34},
      {"vartheta", 35}, {"varpi", 36},    {"varrho", 37},   {"varsigma", 38}, {"varphi", 39},
      {"ell", 96},     {"partial", 64}};
  for (const auto& [n, c] : kCodes) {
    if (n == name) return c;
  }
  return -1;
}
int RomanGreekCode(std::string_view name) {
  static const std::string_view kNames[] = {"Gamma", "Delta", "Theta",   "Lambda", "Xi",   "Pi",
                                            "Sigma", "Upsilon", "Phi",  "Psi",    "Omega"};
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (kNames[i] == name) return static_cast<int>(i);
  }
  return -1;
}
int SymbolCode(std::string_view name) {
  static const std::pair<std::string_view, int> kCodes[] = {
      {"cdot", 1},   {"times", 2},   {"ast", 3},     {"pm", 6},      {"mp", 7},
      {"circ", 14},  {"bullet", 15}, {"approx", 25}, {"leq", 20},    {"le", 20},
      {"geq", 21},   {"ge", 21},     {"sim", 24},    {"prime", 48},  {"infty", 49},
      {"in", 50},    {"nabla", 114}, {"perp", 63},   {"to", 33},     {"rightarrow", 33},
      {"leftarrow", 32}, {"neq", 54}, {"ne", 54}, {"mid", 106}, {"vert", 106}};
  for (const auto& [n, c] : kCodes) {
    if (n == name) return c;
  }
  return -1;
}
bool IsRelation(std::string_view name) {
  return name == "leq" || name == "le" || name == "geq" || name == "ge" || name == "approx" ||
         name == "sim" || name == "neq" || name == "ne" || name == "to" || name == "rightarrow" ||
         name == "in";
}
bool IsBinary(std::string_view name) {
  return name == "cdot" || name == "times" || name == "pm" || name == "mp";
}

// The UTF-8 character at s[i]: its code point, and i moved past it.
int NextCodePoint(std::string_view s, std::size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80 || i + 1 >= s.size()) return s[i++];
  if ((c & 0xE0) == 0xC0) {
    const int cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
    i += 2;
    return cp;
  }
  int n = (c & 0xF0) == 0xE0 ? 3 : 4;
  int cp = c & (n == 3 ? 0x0F : 0x07);
  for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += n;
  return cp;
}

// ---------------------------------------------------------------- reading TeX

// Small scanning helpers over a command string; each leaves `i` past what it read.
struct Scanner {
  std::string_view s;
  std::size_t i = 0;

  bool AtEnd() const { return i >= s.size(); }
  char Peek() const { return AtEnd() ? '\0' : s[i]; }
  void SkipBlanks() {
    while (!AtEnd()) {
      if (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t') {
        ++i;
      } else if (s[i] == '%') {
        while (!AtEnd() && s[i] != '\n') ++i;
      } else {
        break;
      }
    }
  }
  // The name of the command at s[i] == '\\': letters (and a trailing '*'
  // when star), or the one character after the backslash.
  std::string_view Command(bool star = false) {
    const std::size_t start = ++i;
    if (AtEnd()) return {};
    if (std::isalpha(static_cast<unsigned char>(s[i])) || s[i] == '@') {
      while (!AtEnd() && (std::isalpha(static_cast<unsigned char>(s[i])) || s[i] == '@')) ++i;
      if (star && Peek() == '*') ++i;
    } else {
      ++i;
    }
    return s.substr(start, i - start);
  }
  // The inside of the group opening at s[i] == '{' (or the one token
  // there); empty when nothing is there.
  std::string_view Argument() {
    SkipBlanks();
    if (AtEnd()) return {};
    if (s[i] == '{') {
      const std::size_t start = i + 1, end = GroupEnd(s, i);
      if (end == std::string_view::npos) {
        i = s.size();
        return s.substr(start);
      }
      i = end + 1;
      return s.substr(start, end - start);
    }
    const std::size_t start = i;
    if (s[i] == '\\') {
      Command(true);
    } else {
      NextCodePoint(s, i);
    }
    return s.substr(start, i - start);
  }
  // "[...]" when one follows; empty otherwise.
  std::string_view Optional() {
    SkipBlanks();
    if (Peek() != '[') return {};
    const std::size_t start = ++i;
    while (!AtEnd() && s[i] != ']') ++i;
    const std::string_view out = s.substr(start, i - start);
    if (!AtEnd()) ++i;
    return out;
  }
  // "(a,b)" or "(a)": the numbers in it; false when none follows.
  bool Pair(double& a, double& b) {
    SkipBlanks();
    if (Peek() != '(') return false;
    const std::size_t close = s.find(')', i);
    if (close == std::string_view::npos) return false;
    const std::string_view inside = s.substr(i + 1, close - i - 1);
    i = close + 1;
    std::size_t used = 0;
    a = ReadNumber(inside, &used);
    b = 0;
    if (used < inside.size() && inside[used] == ',') b = ReadNumber(inside.substr(used + 1));
    return true;
  }
  double Number() {
    return ReadNumber(Argument());
  }
};

// A length with its unit ("1.3pt", "0.5mm") in pt; 0 when unreadable.
double LengthPt(std::string_view text) {
  std::size_t used = 0;
  const double v = ReadNumber(text, &used);
  std::string unit(text.substr(used));
  unit.erase(0, unit.find_first_not_of(' '));
  if (unit.rfind("pt", 0) == 0) return v;
  if (unit.rfind("mm", 0) == 0) return v * 72.27 / 25.4;
  if (unit.rfind("cm", 0) == 0) return v * 72.27 / 2.54;
  if (unit.rfind("in", 0) == 0) return v * 72.27;
  if (unit.rfind("bp", 0) == 0) return v * 72.27 / 72;
  if (unit.rfind("em", 0) == 0) return v * 12;
  if (unit.rfind("ex", 0) == 0) return v * 5.16;
  return 0;
}

// ---------------------------------------------------------------- texts

// Sets the content of a \put as latex would, glyph by glyph, in pt from
// the reference point.
using Macros = std::map<std::string, std::string_view, std::less<>>;

// The document's own commands without arguments ("\newcommand{\sD}{$D$}")
// as defined where a picture is read: looked up once, when a text first
// uses a command the typesetter does not know.
class DocumentMacros {
 public:
  DocumentMacros(std::string_view document, std::size_t at) : document_(document), at_(at) {}
  // The body of command `name`; null when the document defines none.
  const std::string_view* Find(std::string_view name);

 private:
  std::string_view document_;
  std::size_t at_;
  bool read_ = false;
  Macros bodies_;
};

class Typesetter {
 public:
  explicit Typesetter(double ptPerUnit, TextFont font = {}, DocumentMacros* macros = nullptr)
      : unit_(ptPerUnit), macros_(macros) {
    style_.size = font.sizePt;
    style_.bold = font.bold;
  }

  std::vector<PlaceBox> glyphs;
  std::vector<double> baselines, sizes;  // of each glyph: pt, and its font's size
  double x = 0;

  void Run(std::string_view s) {
    Scanner sc{s};
    while (!sc.AtEnd()) Step(sc);
  }

 private:
  struct Style {
    double size = 12;
    bool math = false;
    int level = 0;       // 0 text style, 1 script, 2 scriptscript
    bool bold = false;
  };

  double Size() const { return style_.math ? ScriptSize(style_.size, style_.level) : style_.size; }

  void Put(const PlaceBox& box, double baseline, double size) {
    glyphs.push_back(box);
    baselines.push_back(baseline);
    sizes.push_back(size);
  }

  void Glyph(const Metric& m, double extraHeight = 0) {
    // The bold series is a text font's: math keeps its own fonts.
    const double size = Size(), f = WidthFactor(size) * (style_.bold && !style_.math ? 1.1 : 1.0);
    const double w = m.w / 1000.0 * size * f, h = m.h / 1000.0 * size, d = m.d / 1000.0 * size;
    if (w > 0 || h > 0 || d > 0) {
      Put({x, base_ - d, x + w, base_ + h + extraHeight * size}, base_, size);
    }
    x += w;
    lastAtom_ = true;
  }
  void Space(double em) {
    x += em * Size() * WidthFactor(Size());
  }
  // A math operator: thin spaces around it in text style, none in scripts
  // or where it stands first (a sign).
  void Operator(const Metric& m, double spaceEm) {
    const bool spaced = style_.level == 0 && lastAtom_;
    if (spaced) Space(spaceEm);
    Glyph(m);
    if (spaced) Space(spaceEm);
    lastAtom_ = false;
  }

  void Group(std::string_view inside) {
    const Style saved = style_;
    Run(inside);
    style_ = saved;
  }

  // Sets an argument without keeping its glyphs: its width and box.
  PlaceBox Measure(std::string_view inside, double& width) {
    Typesetter t(unit_, {}, macros_);
    t.style_ = style_;
    t.base_ = 0;
    t.Run(inside);
    width = t.x;
    PlaceBox b{0, 0, t.x, 0};
    for (const PlaceBox& g : t.glyphs) {
      b.y0 = std::min(b.y0, g.y0), b.y1 = std::max(b.y1, g.y1);
    }
    return b;
  }

  // A sub- or superscript: the next token or group at the script level
  // below, lowered or raised.
  void Script(Scanner& sc, bool up) {
    const std::string_view arg = sc.Argument();
    const Style saved = style_;
    const double baseSize = Size();
    const double savedBase = base_;
    style_.level = std::min(style_.level + 1, 2);
    base_ += up ? SuperscriptRaise(baseSize) * baseSize : -0.15 * baseSize;
    const bool savedAtom = lastAtom_;
    lastAtom_ = false;
    Run(arg);
    lastAtom_ = savedAtom;
    base_ = savedBase;
    style_ = saved;
  }

  void Step(Scanner& sc) {
    const char c = sc.Peek();
    if (c == '%') {
      sc.SkipBlanks();
      return;
    }
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
      ++sc.i;
      while (!sc.AtEnd() && (sc.Peek() == ' ' || sc.Peek() == '\n')) ++sc.i;
      if (!style_.math) Space(0.333);
      return;
    }
    if (c == '{') {
      Group(sc.Argument());
      return;
    }
    if (c == '}') {
      ++sc.i;
      return;
    }
    if (c == '$') {
      ++sc.i;
      style_.math = !style_.math;
      style_.level = 0;
      lastAtom_ = false;
      return;
    }
    if (c == '~') {
      ++sc.i;
      Space(0.333);
      return;
    }
    if (style_.math && (c == '_' || c == '^')) {
      ++sc.i;
      const double start = x;
      Script(sc, c == '^');
      sc.SkipBlanks();
      const char next = sc.Peek();
      if (next == '_' || next == '^') {
        ++sc.i;
        const double end = x;
        x = start;
        Script(sc, next == '^');
        x = std::max(x, end);
      }
      return;
    }
    if (c == '\\') {
      Command(sc, sc.Command());
      return;
    }
    std::size_t at = sc.i;
    const int cp = NextCodePoint(sc.s, at);
    sc.i = at;
    Character(cp);
  }

  void Character(int cp) {
    if (cp >= 0x410 && cp <= 0x44F) {
      Glyph(kCyrillic[cp - 0x410]);
      return;
    }
    if (cp == 0x401 || cp == 0x451) {  // Ё, ё as Е, е with their dots
      Glyph(kCyrillic[cp == 0x401 ? 5 : 37], 0.15);
      return;
    }
    if (cp >= 0x80) {
      Glyph({500, 683, 0});
      return;
    }
    const char ch = static_cast<char>(cp);
    if (!style_.math) {
      Glyph(kRoman[static_cast<unsigned char>(ch) & 0x7F]);
      return;
    }
    if (std::isalpha(static_cast<unsigned char>(ch))) {
      Glyph(kMathItalic[static_cast<unsigned char>(ch)]);
    } else if (ch == '-') {
      Operator(kSymbols[0], 0.222);
    } else if (ch == '+') {
      Operator(kRoman['+'], 0.222);
    } else if (ch == '=' || ch == '<' || ch == '>') {
      Operator(ch == '=' ? kRoman['='] : kMathItalic[static_cast<unsigned char>(ch)], 0.278);
    } else if (ch == ',' || ch == '.' || ch == '/') {
      Glyph(kMathItalic[ch == ',' ? 59 : ch == '.' ? 58 : 61]);
      if (ch == ',') Space(0.167);
    } else if (ch == '*') {
      Glyph(kSymbols[3]);
    } else if (ch == '|') {
      Glyph(kSymbols[106]);
    } else if (ch == '\'') {
      // A prime is a superscript \prime.
      const Style saved = style_;
      const double savedBase = base_;
      base_ += 0.05 * Size();
      style_.level = std::min(style_.level + 1, 2);
      Glyph(kSymbols[48]);
      base_ = savedBase;
      style_ = saved;
    } else {
      Glyph(kRoman[static_cast<unsigned char>(ch) & 0x7F]);
    }
  }

  void Command(Scanner& sc, std::string_view name) {
    if (name.empty()) return;
    if (name.size() == 1 && !std::isalpha(static_cast<unsigned char>(name[0]))) {
      switch (name[0]) {
        case ',': Space(0.167); break;
        case ':': Space(0.222); break;
        case ';': Space(0.278); break;
        case '!': Space(-0.167); break;
        case ' ': Space(0.333); break;
        case '\\': break;
        case '{': case '}': case '$': case '%': case '&': case '#': case '_':
          Glyph(kRoman[static_cast<unsigned char>(name[0])]);
          break;
        default: break;
      }
      return;
    }
    sc.SkipBlanks();
    const double size = SizeOfCommand(name, -1);
    if (size > 0) {
      style_.size = size;
      return;
    }
    if (IsSeriesCommand(name)) {
      style_.bold = BoldAfter(name, style_.bold);
      return;
    }
    if (name == "textbf") {
      const Style saved = style_;
      style_.bold = true;
      Run(sc.Argument());
      style_ = saved;
      return;
    }
    if (name == "mbox" || name == "hbox" || name == "text" || name == "textrm" ||
        name == "textit" || name == "mathrm" || name == "mathit" || name == "mathbf" ||
        name == "boldmath" || name == "operatorname") {
      if (name == "boldmath") return;
      const Style saved = style_;
      if (name[0] != 'm' || name == "mbox") {
        if (style_.math) style_.size = Size();
        if (name != "mathrm" && name != "mathit" && name != "mathbf") style_.math = false;
      }
      Run(sc.Argument());
      style_ = saved;
      return;
    }
    if (name == "phantom" || name == "hphantom") {
      double w = 0;
      Measure(sc.Argument(), w);
      x += w;
      return;
    }
    if (name == "vphantom") {
      sc.Argument();
      return;
    }
    if (name == "hspace") {
      x += LengthPt(sc.Argument());
      return;
    }
    if (name == "kern" || name == "hskip") {
      // "\kern-2pt": the length runs to its unit's two letters.
      std::size_t end = sc.i;
      while (end < sc.s.size() && !std::isalpha(static_cast<unsigned char>(sc.s[end]))) ++end;
      end = std::min(sc.s.size(), end + 2);
      x += LengthPt(sc.s.substr(sc.i, end - sc.i));
      sc.i = end;
      return;
    }
    if (name == "quad") {
      Space(1);
      return;
    }
    if (name == "qquad") {
      Space(2);
      return;
    }
    if (name == "vec" || name == "bar" || name == "overline" || name == "hat" || name == "tilde" ||
        name == "dot" || name == "ddot" || name == "widehat" || name == "overrightarrow") {
      const double start = x;
      const std::size_t first = glyphs.size();
      Group(sc.Argument());
      double top = base_;
      for (std::size_t k = first; k < glyphs.size(); ++k) top = std::max(top, glyphs[k].y1);
      // The accent stands over the letter, as high as an arrow's head. latex
      // sets it as a character of its own, raised by as much as the letter
      // stands above the x-height: a text at its upper right reads as its
      // exponent by that baseline (Q⃗ under a "45" reads Q⃗⁴⁵), not the
      // letter's. Its box reaches down to that baseline, as the font's does.
      const double size = Size();
      const double raised = base_ + std::max(0.0, top - base_ - kXHeight * size);
      Put({start, std::min(raised, top), std::max(x, start + 0.5 * size), top + 0.25 * size}, raised,
          size);
      return;
    }
    if (name == "frac" || name == "dfrac" || name == "tfrac") {
      double wn = 0, wd = 0;
      const PlaceBox n = Measure(sc.Argument(), wn), d = Measure(sc.Argument(), wd);
      const double w = std::max(wn, wd), size = Size();
      Put({x, base_ + 0.25 * size - (d.y1 - d.y0), x + w, base_ + 0.25 * size + (n.y1 - n.y0)}, base_,
          size);
      x += w;
      return;
    }
    if (name == "fcolorbox" || name == "colorbox" || name == "fbox" || name == "framebox") {
      if (name == "fcolorbox") sc.Argument();
      if (name == "fcolorbox" || name == "colorbox") sc.Argument();
      double w = 0;
      const PlaceBox b = Measure(sc.Argument(), w);
      const double pad = 3.4;
      Put({x, base_ + b.y0 - pad, x + w + 2 * pad, base_ + b.y1 + pad}, base_, Size());
      x += w + 2 * pad;
      return;
    }
    if (name == "rule") {
      sc.Optional();
      const double w = LengthPt(sc.Argument()), h = LengthPt(sc.Argument());
      if (w > 0 && h > 0) Put({x, base_, x + w, base_ + h}, base_, Size());
      x += w;
      return;
    }
    if (name == "makebox" || name == "framebox") {
      MakeBox(sc);
      return;
    }
    if (name == "raisebox") {
      const double dy = LengthPt(sc.Argument());
      const double saved = base_;
      base_ += dy;
      Group(sc.Argument());
      base_ = saved;
      return;
    }
    if (name == "No") {
      Glyph({1000, 683, 0});
      return;
    }
    if (name == "ldots" || name == "dots" || name == "cdots") {
      Glyph({1172, 120, 0});
      return;
    }
    if (name == "left" || name == "right" || name == "big" || name == "Big") {
      if (sc.Peek() == '\\') {
        Command(sc, sc.Command());
      } else if (!sc.AtEnd()) {
        Character(sc.s[sc.i++]);
      }
      return;
    }
    if (name == "lbrace" || name == "rbrace" || name == "langle" || name == "rangle") {
      Glyph({500, 750, 250});
      return;
    }
    if (style_.math || name == "ensuremath") {
      if (const int code = MathItalicCode(name); code >= 0) {
        Glyph(kMathItalic[code]);
        return;
      }
      if (const int code = RomanGreekCode(name); code >= 0) {
        Glyph(kRoman[code]);
        return;
      }
      if (const int code = SymbolCode(name); code >= 0) {
        if (IsRelation(name)) {
          Operator(kSymbols[code], 0.278);
        } else if (IsBinary(name)) {
          Operator(kSymbols[code], 0.222);
        } else {
          Glyph(kSymbols[code]);
        }
        return;
      }
      if (name == "sin" || name == "cos" || name == "tg" || name == "ln" || name == "max" ||
          name == "min" || name == "lim" || name == "exp" || name == "log") {
        for (char ch : name) Glyph(kRoman[static_cast<unsigned char>(ch)]);
        return;
      }
    }
    // A colour or any other command with a group after it: the group is set
    // as it stands (\Blue{$A$}); commands without one add nothing.
    if (sc.Peek() == '{' && std::isupper(static_cast<unsigned char>(name[0]))) {
      Group(sc.Argument());
      return;
    }
    // A command of the document's own stands for its body, as latex reads it.
    if (macros_ != nullptr && expanding_ < 8) {
      if (const std::string_view* body = macros_->Find(name)) {
        ++expanding_;
        Run(*body);
        --expanding_;
      }
    }
  }

  // \makebox(w,h)[pos]{text}: a box of w by h units whose content latex
  // aligns by pos (centred by default), the box's lower left at the point.
  void MakeBox(Scanner& sc) {
    double w = 0, h = 0;
    const bool picture = sc.Pair(w, h);
    const std::string_view pos = sc.Optional();
    if (!picture && sc.Peek() == '[') sc.Optional();
    Typesetter t(unit_, {}, macros_);
    t.style_ = style_;
    t.base_ = 0;
    t.Run(sc.Argument());
    double top = 0, bottom = 0;
    for (const PlaceBox& g : t.glyphs) top = std::max(top, g.y1), bottom = std::min(bottom, g.y0);
    const double bw = w * unit_, bh = h * unit_;
    double dx = (bw - t.x) / 2;
    if (pos.find('l') != std::string_view::npos) dx = 0;
    if (pos.find('r') != std::string_view::npos) dx = bw - t.x;
    double dy = picture ? (bh - (top - bottom)) / 2 - bottom : 0;
    if (picture && pos.find('b') != std::string_view::npos) dy = -bottom;
    if (picture && pos.find('t') != std::string_view::npos) dy = bh - top;
    for (std::size_t k = 0; k < t.glyphs.size(); ++k) {
      const PlaceBox& g = t.glyphs[k];
      Put({x + dx + g.x0, base_ + dy + g.y0, x + dx + g.x1, base_ + dy + g.y1}, base_ + dy + t.baselines[k],
          t.sizes[k]);
    }
    x += picture ? bw : t.x;
  }

  double unit_;
  DocumentMacros* macros_;
  int expanding_ = 0;  // bodies being set, against a command defined by itself
  Style style_;
  double base_ = 0;
  bool lastAtom_ = false;
};

// The shape of a \put's content in units of ptPerUnit pt (\makebox sizes
// are in them too).
TextShape SetText(std::string_view content, double ptPerUnit, TextFont font = {},
                  DocumentMacros* macros = nullptr) {
  Typesetter t(ptPerUnit, font, macros);
  t.Run(content);
  TextShape shape;
  shape.sizes = std::move(t.sizes);
  for (const PlaceBox& g : t.glyphs) {
    shape.glyphs.push_back({g.x0 / ptPerUnit, g.y0 / ptPerUnit, g.x1 / ptPerUnit, g.y1 / ptPerUnit});
  }
  for (double b : t.baselines) shape.baselines.push_back(b / ptPerUnit);
  return shape;
}

// ---------------------------------------------------------------- ink in pieces

// Ink in a drawing's own units, before it is placed: what a savebox holds.
struct Piece {
  enum Kind { kPath, kArc, kFill, kText } kind = kPath;
  std::vector<double> xy;              // path points, fill polygon
  double cx = 0, cy = 0, r = 0, a1 = 0, a2 = 0;  // arc
  TextShape text;                      // glyphs in pt, at (cx, cy)
};
using Pieces = std::vector<Piece>;

// The drawings of the macro file's standard saveboxes, in pt about their
// reference point, as its drawing macros build them.
class BoxDrawing {
 public:
  Pieces pieces;

  void Orient(double a, double b, double c, double d) { a_ = a, b_ = b, c_ = c, d_ = d; }
  void AddPiece(Piece::Kind kind, std::vector<double> xy) {
    Piece p;
    p.kind = kind;
    p.xy = std::move(xy);
    pieces.push_back(std::move(p));
  }
  void Line(double x1, double y1, double x2, double y2) {
    AddPiece(Piece::kPath, {X(x1, y1), Y(x1, y1), X(x2, y2), Y(x2, y2)});
  }
  void Circle(double x, double y, double d) {
    Piece p;
    p.kind = Piece::kArc;
    p.cx = X(x, y), p.cy = Y(x, y), p.r = d / 2, p.a1 = 0, p.a2 = 2 * std::numbers::pi;
    pieces.push_back(p);
    // A joint's ring is no place for a text either.
    if (d <= 4) Fill(x - d / 2, y - d / 2, x + d / 2, y + d / 2);
  }
  void Fill(double x0, double y0, double x1, double y1) {
    AddPiece(Piece::kFill, {X(x0, y0), Y(x0, y0), X(x1, y0), Y(x1, y0), X(x1, y1),
                                     Y(x1, y1), X(x0, y1), Y(x0, y1)});
  }
  void Rect(double x0, double y0, double x1, double y1) {
    AddPiece(Piece::kPath, {X(x0, y0), Y(x0, y0), X(x1, y0), Y(x1, y0), X(x1, y1),
                                     Y(x1, y1), X(x0, y1), Y(x0, y1), X(x0, y0), Y(x0, y0)});
  }
  // Hatching on the base p1->p2: strokes 2 back along it and 2 to its right.
  void Hatch(double x1, double y1, double x2, double y2) {
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (len == 0) return;
    const double nx = 2 * (y2 - y1) / len, ny = -2 * (x2 - x1) / len;
    const double ux = 2 * (x2 - x1) / len, uy = 2 * (y2 - y1) / len;
    AddPiece(Piece::kFill,
                      {X(x1, y1), Y(x1, y1), X(x2, y2), Y(x2, y2), X(x2 + nx - ux, y2 + ny - uy),
                       Y(x2 + nx - ux, y2 + ny - uy), X(x1 + nx - ux, y1 + ny - uy),
                       Y(x1 + nx - ux, y1 + ny - uy)});
  }
  void Ground(double x1, double x2, double y) {
    Line(x1, y, x2, y);
    Hatch(x1, y, x2, y);
  }
  // A moment's arc of radius r from a to b degrees, its head at b
  // (counterclockwise) or at a.
  void Moment(double r, double a, double b, bool counterclockwise) {
    const double d = std::numbers::pi / 180;
    ArcPiece(0, 0, r, a * d, b * d);
    const double at = counterclockwise ? b : a;
    const double dir = (counterclockwise ? b + 90 : a - 90) * d;
    Head(r * std::cos(at * d), r * std::sin(at * d), dir);
  }
  void Head(double x, double y, double dir) {
    const double c = std::cos(dir), s = std::sin(dir);
    const double px[3] = {x + 2 * c, x - 1.3 * c - 1.3 * s, x - 1.3 * c + 1.3 * s};
    const double py[3] = {y + 2 * s, y - 1.3 * s + 1.3 * c, y - 1.3 * s - 1.3 * c};
    AddPiece(Piece::kFill, {X(px[0], py[0]), Y(px[0], py[0]), X(px[1], py[1]),
                                     Y(px[1], py[1]), X(px[2], py[2]), Y(px[2], py[2])});
  }
  void ArcPiece(double cx, double cy, double r, double a1, double a2) {
    // An arc under a turn or a mirror: sampled through the orientation.
    Piece p;
    const int n = std::max(4, static_cast<int>(std::abs(a2 - a1) / (std::numbers::pi / 18)));
    for (int k = 0; k <= n; ++k) {
      const double t = a1 + (a2 - a1) * k / n;
      const double x = cx + r * std::cos(t), y = cy + r * std::sin(t);
      p.xy.push_back(X(x, y));
      p.xy.push_back(Y(x, y));
    }
    pieces.push_back(p);
  }
  void Spring(double len) {
    // The coils run 3 either side of the axis between 4-unit leads.
    Line(0, 0, 4, 0);
    Line(len - 4, 0, len, 0);
    Fill(4, -3, len - 4, 3);
  }
  void Label(double x, double y, std::string_view text) {
    Piece p;
    p.kind = Piece::kText;
    p.cx = X(x, y), p.cy = Y(x, y);
    p.text = ShapeOfPutText(text, 1);
    pieces.push_back(p);
  }
  // The angle mark: arc of radius 10 from a to b degrees, the reference
  // stroke and the letter on the bisector.
  void Angle(double a, double b, double dir, std::string_view letter) {
    const double d = std::numbers::pi / 180;
    ArcPiece(0, 0, 10, a * d, b * d);
    Line(dir, 0, 14 * dir, 0);
    const double m = (a + b) / 2 * d;
    Label(13 * std::cos(m) - 2.5, 13 * std::sin(m) - 1.5,
          "\\scriptsize$" + std::string(letter) + "$");
  }

  // The support drawings of the macro file.
  void FixedHinge() {
    Circle(0, 0, 3);
    Line(-0.64, -1.36, -4, -8.5);
    Line(0.64, -1.36, 4, -8.5);
    Ground(-8, 8, -8.5);
  }
  void LeaningHinge() {
    Circle(0, 0, 3);
    Line(0.175, -1.49, 1, -8.5);
    Line(1.091, -1.03, 9, -8.5);
    Ground(-3, 13, -8.5);
  }
  void ShortHinge() {
    Circle(0, 0, 3);
    Line(-0.64, -1.36, -4, -8.5);
    Line(0.64, -1.36, 4, -8.5);
    Ground(-5, 5, -8.5);
  }
  void Roller() {
    Circle(0, 0, 3);
    Line(-0.7, -1.33, -3.5, -6);
    Line(0.7, -1.33, 3.5, -6);
    Line(-5, -6, 5, -6);
    Circle(-2.8, -7.25, 2.5);
    Circle(2.8, -7.25, 2.5);
    Ground(-8, 8, -8.5);
  }
  void Rough() {
    Circle(0, 0, 3);
    Line(-8, -1.5, 8, -1.5);
    Hatch(-8, -1.5, 8, -1.5);
  }
  void Surface(double half) {
    Line(-half, 0, half, 0);
    Hatch(-half, 0, half, 0);
  }
  void Rod(double len) {
    Circle(0, 0, 3);
    Line(0, -1.5, 0, 1.5 - len);
    Circle(0, -len, 3);
    Ground(-6, 6, -1.5 - len);
  }
  void Links() {
    Line(-3, -2, 3, -2);
    Line(-3, -8, 3, -8);
    Circle(-4, -2, 2);
    Circle(4, -2, 2);
    Circle(-4, -8, 2);
    Circle(4, -8, 2);
  }

 private:
  double X(double x, double y) const { return a_ * x + b_ * y; }
  double Y(double x, double y) const { return c_ * x + d_ * y; }
  double a_ = 1, b_ = 0, c_ = 0, d_ = 1;
};

const std::map<std::string, Pieces>& MacroFileBoxes() {
  static const std::map<std::string, Pieces> boxes = [] {
    std::map<std::string, Pieces> m;
    auto box = [&m](const char* name, auto draw) {
      BoxDrawing b;
      draw(b);
      m[name] = std::move(b.pieces);
    };
    auto up = [](BoxDrawing& b) { b.Orient(1, 0, 0, -1); };
    auto left = [](BoxDrawing& b) { b.Orient(0, 1, 1, 0); };
    auto right = [](BoxDrawing& b) { b.Orient(0, -1, 1, 0); };
    box("hing", [](BoxDrawing& b) { b.FixedHinge(); });
    box("uphing", [&](BoxDrawing& b) { up(b), b.FixedHinge(); });
    box("lefthing", [&](BoxDrawing& b) { left(b), b.FixedHinge(); });
    box("righthing", [&](BoxDrawing& b) { right(b), b.FixedHinge(); });
    box("leanhingr", [](BoxDrawing& b) { b.LeaningHinge(); });
    box("leanhingl", [](BoxDrawing& b) { b.Orient(-1, 0, 0, 1), b.LeaningHinge(); });
    box("upleanhingr", [&](BoxDrawing& b) { up(b), b.LeaningHinge(); });
    box("upleanhingl", [](BoxDrawing& b) { b.Orient(-1, 0, 0, -1), b.LeaningHinge(); });
    box("leftleanhingd", [](BoxDrawing& b) { b.Orient(0, 1, -1, 0), b.LeaningHinge(); });
    box("rightleanhingd", [](BoxDrawing& b) { b.Orient(0, -1, -1, 0), b.LeaningHinge(); });
    box("leftleanhingu", [](BoxDrawing& b) { b.Orient(0, 1, 1, 0), b.LeaningHinge(); });
    box("rightleanhingu", [](BoxDrawing& b) { b.Orient(0, -1, 1, 0), b.LeaningHinge(); });
    box("ulshorthing", [](BoxDrawing& b) { b.Orient(-0.7071, 0.7071, -0.7071, -0.7071), b.ShortHinge(); });
    box("hingmobil", [](BoxDrawing& b) { b.Roller(); });
    box("uphingmobil", [&](BoxDrawing& b) { up(b), b.Roller(); });
    box("lefthingmobil", [&](BoxDrawing& b) { left(b), b.Roller(); });
    box("righthingmobil", [&](BoxDrawing& b) { right(b), b.Roller(); });
    box("hingtr", [](BoxDrawing& b) { b.Rough(); });
    box("uphingtr", [&](BoxDrawing& b) { up(b), b.Rough(); });
    box("Rhingtr", [&](BoxDrawing& b) { right(b), b.Rough(); });
    box("Lhingtr", [&](BoxDrawing& b) { left(b), b.Rough(); });
    box("oporaBot", [](BoxDrawing& b) { b.Surface(6); });
    box("oporaTop", [&](BoxDrawing& b) { up(b), b.Surface(6); });
    box("oporaRight", [&](BoxDrawing& b) { right(b), b.Surface(6); });
    box("oporaLeft", [&](BoxDrawing& b) { left(b), b.Surface(6); });
    box("zadelka", [](BoxDrawing& b) { b.Surface(8); });
    box("upzadelka", [&](BoxDrawing& b) { up(b), b.Surface(8); });
    box("leftzadelka", [&](BoxDrawing& b) { left(b), b.Surface(8); });
    box("rightzadelka", [&](BoxDrawing& b) { right(b), b.Surface(8); });
    box("promzadvd", [](BoxDrawing& b) { b.Links(); });
    box("promzadvu", [&](BoxDrawing& b) { up(b), b.Links(); });
    box("promzadhl", [&](BoxDrawing& b) { left(b), b.Links(); });
    box("dnst", [](BoxDrawing& b) { b.Rod(12); });
    box("upstz", [&](BoxDrawing& b) { up(b), b.Rod(12); });
    box("upstr", [&](BoxDrawing& b) { up(b), b.Rod(10); });
    box("lster", [&](BoxDrawing& b) { left(b), b.Rod(12); });
    box("rster", [&](BoxDrawing& b) { right(b), b.Rod(12); });
    box("lsterz", [&](BoxDrawing& b) { left(b), b.Rod(8); });
    box("rsterz", [&](BoxDrawing& b) { right(b), b.Rod(8); });
    box("upst", [&](BoxDrawing& b) { up(b), b.Rod(12); });
    box("nst", [](BoxDrawing& b) { b.Orient(0.7071, -0.7071, -0.7071, -0.7071), b.Rod(12); });
    box("polka", [](BoxDrawing& b) {
      const double shelf[][4] = {{0, 44, 15.554, 59.554},      {15.554, 59.554, 92.554, 59.554},
                                 {92.554, 59.554, 77, 44},     {77, 44, 0, 44},
                                 {0, 44, 0, 42},               {0, 42, 77, 42},
                                 {77, 42, 77, 44},             {77, 42, 92.554, 57.554},
                                 {92.554, 57.554, 92.554, 59.554}, {0, 0, 15.554, 15.554},
                                 {15.554, 15.554, 92.554, 15.554}, {92.554, 15.554, 77, 0}};
      for (const auto& l : shelf) b.Line(l[0], l[1], l[2], l[3]);
      b.Ground(0, 77, 0);
    });
    box("slblockh", [](BoxDrawing& b) {
      b.Rect(-7, -3.5, 7, 3.5), b.Circle(0, 0, 3), b.Ground(-12, 12, -5.5);
    });
    box("upslblockh", [&](BoxDrawing& b) {
      up(b), b.Rect(-7, -3.5, 7, 3.5), b.Circle(0, 0, 3), b.Ground(-12, 12, -5.5);
    });
    box("slblockv", [](BoxDrawing& b) {
      b.Rect(-3.5, -7, 3.5, 7), b.Circle(0, 0, 3), b.Line(5.5, -12, 5.5, 12);
      b.Hatch(5.5, -12, 5.5, 12);
    });
    box("slblockvl", [](BoxDrawing& b) {
      b.Rect(-3.5, -7, 3.5, 7), b.Circle(0, 0, 3), b.Line(-5.5, 12, -5.5, -12);
      b.Hatch(-5.5, 12, -5.5, -12);
    });
    box("slblockhn", [](BoxDrawing& b) { b.Rect(-7, -3.5, 7, 3.5), b.Circle(0, 0, 3); });
    box("slblockvn", [](BoxDrawing& b) { b.Rect(-3.5, -7, 3.5, 7), b.Circle(0, 0, 3); });
    box("prsv", [](BoxDrawing& b) {
      b.Rect(-4, -6, 4, 6), b.Circle(0, 0, 3);
      b.Line(-5, 12, -5, -12), b.Hatch(-5, 12, -5, -12);
      b.Line(5, -12, 5, 12), b.Hatch(5, -12, 5, 12);
    });
    box("prsh", [](BoxDrawing& b) {
      b.Rect(-6, -4, 6, 4), b.Circle(0, 0, 3), b.Ground(-12, 12, -5);
      b.Line(12, 5, -12, 5), b.Hatch(12, 5, -12, 5);
    });
    box("vnpr", [](BoxDrawing& b) {
      b.Line(-2.5, 5, -2.5, -5), b.Hatch(-2.5, 5, -2.5, -5);
      b.Line(2.5, -5, 2.5, 5), b.Hatch(2.5, -5, 2.5, 5);
    });
    box("hnpr", [](BoxDrawing& b) {
      b.Ground(-5, 5, -2.5), b.Line(5, 2.5, -5, 2.5), b.Hatch(5, 2.5, -5, 2.5);
    });
    box("hosnv", [](BoxDrawing& b) { b.Ground(0, 70, 0); });
    box("ugr", [](BoxDrawing& b) {
      b.Line(0, 0, 21.2, 21.2), b.Line(0, 0, -25.5, 25.5);
      b.Line(2.83, 2.83, 0, 5.66), b.Line(0, 5.66, -2.83, 2.83);
    });
    box("Pruzina", [](BoxDrawing& b) { b.Spring(40); });
    box("Pruzi", [](BoxDrawing& b) { b.Spring(28); });
    box("Pru", [](BoxDrawing& b) { b.Spring(30); });
    box("pruzh", [](BoxDrawing& b) { b.Spring(30); });
    box("pruzv", [](BoxDrawing& b) { b.Orient(0, 1, -1, 0), b.Spring(30); });
    struct Pair {
      const char *plus, *minus;
      double r, a, b;
    };
    const Pair moments[] = {
        {"umomentp", "umomentm", 7, 20, 160},        {"rmomentp", "rmomentm", 7, -70, 70},
        {"dmomentp", "dmomentm", 7, 200, 340},       {"vmomentp", "vmoment", 6, -45, 225},
        {"momentplus", "momentminus", 6, 0, 270},    {"Momentp", "Momentm", 9, -45, 225},
        {"MomentpLeft", "MomentpLeftmm", 9, 100, 260},
        {"MomentpLeftdplu", "MomentpLeftdmin", 9, 160, 290},
        {"MmentpLeftdplu", "MmentpLeftdmin", 10, 200, 340}, {"Lmomp", "Lmomm", 9, 110, 250},
        {"Lmomsp", "Lmomsm", 9, 110, 215},           {"Umomentp", "Umomentm", 10, 30, 150},
        {"Lmmp", "Lmmm", 10, 120, 240},
        {"bMmentpLeftp", "bMmentpLeftm", 10, -60, 60}, {"bgumomentp", "bgumomentm", 14, 20, 160},
        {"rtmomentp", "rtmomentm", 8, -20, 110},     {"MomentLTp", "MomentLTm", 8, 70, 200},
        {"momenLBp", "momenLBm", 8, 160, 290},       {"momenRBp", "momenRBm", 8, -110, 20},
        // The mechanism catalogue's own (kolco.txt).
        {"VMmomentp", "VMmomentm", 12, -45, 225},     {"Umomp", "Umomm", 8, 20, 160},
        {"RMomp", "RMomm", 12, -70, 70},              {"bMomentpLeftp", "bMomentpLeftm", 13, 100, 260},
        {"Bvmomenp", "Bvmomen", 14, -45, 225},       {"RingMomp", "RingMomm", 16, 20, 160}};
    for (const Pair& p : moments) {
      BoxDrawing plus, minus;
      plus.Moment(p.r, p.a, p.b, true);
      minus.Moment(p.r, p.a, p.b, false);
      m[p.plus] = plus.pieces;
      m[p.minus] = minus.pieces;
    }
    box("vmomen", [](BoxDrawing& b) { b.Moment(6, -45, 225, false); });
    box("MomentpLeftd", [](BoxDrawing& b) { b.Moment(9, 150, 300, true); });
    box("MmomenRBp", [](BoxDrawing& b) { b.Moment(10, -110, 20, true); });
    box("MomentpLeftm", [](BoxDrawing& b) { b.Moment(9, 150, 300, false); });
    box("vmomenp", [](BoxDrawing& b) { b.Moment(6, -45, 225, true); });
    box("MomLeftsm", [](BoxDrawing& b) { b.Moment(6, 100, 260, true); });
    box("MmomenRBm", [](BoxDrawing& b) { b.Moment(10, -110, 20, false); });
    box("kolco", [](BoxDrawing& b) { b.Circle(0, 0, 76), b.Circle(0, 0, 62); });
    box("holm", [](BoxDrawing& b) {
      b.ArcPiece(0, 0, 20, 0, std::numbers::pi), b.Line(-20, 0, 20, 0);
    });
    box("weightc", [](BoxDrawing& b) { b.Line(0, -1.5, 0, -15), b.Rect(-5, -25, 5, -15); });
    // Torque on a shaft: the near half of an ellipse of half-widths 4, 12.
    for (const bool plus : {true, false}) {
      BoxDrawing b;
      std::vector<double> xy;
      for (int k = 0; k <= 12; ++k) {
        const double t = std::numbers::pi / 2 - std::numbers::pi * k / 12;
        b.Line(4 * std::cos(t), 0.5 + 12 * std::sin(t),
               4 * std::cos(t - std::numbers::pi / 12), 0.5 + 12 * std::sin(t - std::numbers::pi / 12));
      }
      b.Head(0, plus ? 0.5 - 12 : 0.5 + 12, std::numbers::pi);
      m[plus ? "momntp" : "momntm"] = b.pieces;
    }
    struct AngleSet {
      const char* suffix;
      double angle;
      const char* letter;
    };
    for (const AngleSet& s : {AngleSet{"", 36.87, "\\alpha"}, AngleSet{"B", 45, "\\alpha"},
                              AngleSet{"A", 36.87, "\\beta"}, AngleSet{"c", 53.13, "\\beta"}}) {
      const std::string x = s.suffix;
      box(("ugalg" + x).c_str(), [&](BoxDrawing& b) { b.Angle(0, s.angle, 1, s.letter); });
      box(("ugall" + x).c_str(), [&](BoxDrawing& b) { b.Angle(180 - s.angle, 180, -1, s.letter); });
      box(("ugaln" + x).c_str(), [&](BoxDrawing& b) { b.Angle(-s.angle, 0, 1, s.letter); });
      box(("ugald" + x).c_str(), [&](BoxDrawing& b) { b.Angle(180, 180 + s.angle, -1, s.letter); });
    }
    box("vugola", [](BoxDrawing& b) { b.Angle(150, 180, -1, "\\alpha"); });
    box("vugolb", [](BoxDrawing& b) { b.Angle(0, 30, 1, "\\alpha"); });
    // Torque about a bar's axis (ris1.txt): the near half of an ellipse of
    // half-widths 6, 14 about the reference point.
    for (const bool plus : {true, false}) {
      BoxDrawing b;
      for (int k = 0; k < 12; ++k) {
        const double t1 = std::numbers::pi / 2 - std::numbers::pi * k / 12;
        const double t2 = t1 - std::numbers::pi / 12;
        b.Line(6 * std::cos(t1), 14 * std::sin(t1), 6 * std::cos(t2), 14 * std::sin(t2));
      }
      b.Head(0, plus ? -14 : 14, std::numbers::pi);
      m[plus ? "vbigrmomentpt" : "vbigrmomentptm"] = b.pieces;
    }
    // The thin-walled bar of ris1.txt: the clamp, the ruler under the bar,
    // and an end section whose walls stand at the free end (x 100..120) and,
    // 100 units left, at the clamp, their ends joined by the bar's edges.
    struct BarSection {
      const char* name;
      std::vector<std::array<double, 4>> walls;
      std::array<double, 2> web;  // an I's web, drawn at the free end only
      std::vector<std::array<double, 2>> points, bs;
      std::array<double, 2> h;
    };
    const BarSection sections[] = {
        {"risA",
         {{100, 0, 120, 10}, {100, 10, 120, 20}},
         {110, 5},
         {{100, 0}, {120, 10}, {120, 20}},
         {{103, 21}},
         {116.5, 11.5}},
        {"risB",
         {{100, 0, 120, 10}, {120, 10, 120, 25}, {100, 15, 120, 25}},
         {0, 0},
         {{100, 0}, {120, 10}, {120, 25}},
         {{102, 19.5}},
         {121.5, 17}},
        {"risC",
         {{100, 0, 110, 5}, {110, 5, 110, 15}, {110, 15, 120, 20}},
         {0, 0},
         {{100, 0}, {110, 15}, {120, 20}},
         {{104.5, 21.5}},
         {110.6, 6.3}},
        {"risD",
         {{100, 0, 109, 4.5},
          {111, 5.5, 120, 10},
          {100, 0, 100, 15},
          {120, 10, 120, 25},
          {100, 15, 120, 25}},
         {0, 0},
         {{100, 0}, {120, 10}, {120, 25}},
         {{102, 19.5}, {112.5, 26.3}},
         {121.5, 17}},
    };
    for (const BarSection& s : sections) {
      box(s.name, [&](BoxDrawing& b) {
        b.Line(-3, -6, -3, 34), b.Hatch(-3, 34, -3, -6);
        for (const auto& [x, y] : {std::pair{0.0, -18.0}, {45.0, -10.0}, {100.0, -10.0}, {22.0, -18.0}}) {
          b.Line(x, -1, x, y);
        }
        b.Line(0, -8, 100, -8), b.Line(0, -16, 22, -16);
        for (const auto& [x, y, dir] : {std::array{43.0, -8.0, 0.0}, {98.0, -8.0, 0.0}, {20.0, -16.0, 0.0},
                                        {2.0, -8.0, 1.0}, {47.0, -8.0, 1.0}, {2.0, -16.0, 1.0}}) {
          b.Head(x, y, dir * std::numbers::pi);
        }
        b.Label(30, -6.6, "\\scriptsize$l_1$"), b.Label(70, -6.6, "\\scriptsize$l_2$");
        b.Label(8, -14, "\\scriptsize$l_3$");
        for (const auto& [x1, y1, x2, y2] : s.walls) {
          b.Line(x1, y1, x2, y2), b.Line(x1 - 100, y1, x2 - 100, y2);
          b.Line(x1 - 100, y1, x1, y1), b.Line(x2 - 100, y2, x2, y2);
        }
        if (s.web[0] != 0) b.Line(s.web[0], s.web[1], s.web[0], s.web[1] + 10);
        for (const auto& [x, y] : s.points) b.Fill(x - 0.75, y - 0.75, x + 0.75, y + 0.75);
        for (const auto& [x, y] : s.bs) b.Label(x, y, "\\tiny$b$");
        b.Label(s.h[0], s.h[1], "\\tiny$h$");
      });
    }
    return m;
  }();
  return boxes;
}

// ---------------------------------------------------------------- the reader

// Local coordinates of a drawing mapped to the picture: (ox + s x, oy + s y).
struct Frame {
  double ox = 0, oy = 0, s = 1;
  Frame Shifted(double x, double y) const { return {ox + s * x, oy + s * y, s}; }
  double X(double x) const { return ox + s * x; }
  double Y(double y) const { return oy + s * y; }
};

// Commands that draw, in a picture or as a box: a \put whose content holds
// one of them anywhere is ink. The macro file's own (\CR, \mt, \pp, the
// hatching and line widths) are among them.
bool DrawsInk(std::string_view name) {
  static const std::string_view kNames[] = {
      "vector",  "Vector",     "line",           "Line",     "circle",   "CR",        "oval",
      "usebox",  "strichd",    "strichu",        "strichl",  "strichr",  "mt",        "pp",
      "put",     "multiput",   "special",        "spe",      "speh",     "spehh",     "qbezier",
      "bezier",  "cbezier",    "polygon",        "polyline", "arc",      "moveto",    "lineto",
      "curveto", "strokepath", "fillpath",       "fbox",     "framebox", "fcolorbox", "colorbox",
      "dashbox", "boxed",      "includegraphics"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

// Whether a \rule's size argument reads as zero: "0pt", "0" (a strut).
bool ZeroLength(std::string_view arg) {
  std::size_t used = 0;
  const double v = ReadNumber(arg, &used);
  return used > 0 && v == 0;
}

// The size and series commands and groups of text[from, to) applied to
// `open` (the fonts of the groups open) and `font`; where the reading
// stopped, at `to` or just past it.
std::size_t ScanFonts(std::string_view text, std::size_t from, std::size_t to,
                      std::vector<TextFont>& open, TextFont& font) {
  std::size_t i = from;
  for (; i < to; ++i) {
    const char c = text[i];
    if (c == '%') {
      while (i < to && text[i] != '\n') ++i;
    } else if (c == '{') {
      open.push_back(font);
    } else if (c == '}') {
      if (!open.empty()) font = open.back(), open.pop_back();
    } else if (c == '\\') {
      std::size_t j = i + 1;
      while (j < to && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
      if (j == i + 1) {
        i = j;  // \{, \} or \\: one character, not a group
      } else {
        const std::string_view name = text.substr(i + 1, j - i - 1);
        font.sizePt = SizeOfCommand(name, font.sizePt);
        font.bold = BoldAfter(name, font.bold);
        i = j - 1;
      }
    }
  }
  return i;
}

// Where a long document sets \unitlength and defines its saveboxes: found
// once and extended as the document grows, so that reading a picture does
// not search the whole document again.
class DocumentIndex {
 public:
  // The index of `document`, brought up to date. A few documents are kept
  // (the main file and the answer files take turns); a new one replaces the
  // one used longest ago, so that short texts read in between (a test's
  // copies of a picture) do not push out a long document being written.
  static DocumentIndex& Of(std::string_view document) {
    static std::uint64_t clock = 0;
    auto& kept = Kept();
    DocumentIndex* index = nullptr;
    std::size_t best = 0;
    for (DocumentIndex& k : kept) {
      const std::size_t still = k.StillScanned(document);
      if (still > best) index = &k, best = still;
    }
    if (index == nullptr) {
      index = &*std::min_element(std::begin(kept), std::end(kept),
                                 [](const DocumentIndex& a, const DocumentIndex& b) {
                                   return a.used_ < b.used_;
                                 });
      best = 0;
    }
    index->used_ = ++clock;
    index->Update(document, best);
    return *index;
  }
  // Forgets every document read. A run's documents are written into the
  // memory of the last run's, and their common start (the same preamble
  // and title) passes the few bytes compared at the checkpoints: the index
  // of another document would be taken as this one's, its saveboxes at
  // their old places, and a page would depend on what was written before it.
  static void ForgetAll() {
    for (DocumentIndex& k : Kept()) k = DocumentIndex{};
  }
  // The text font in force at `at`. The fonts in force at the last line's
  // end read are kept, and the next reading goes on from there: a line end
  // stands outside every comment and command name.
  // Asked for an earlier place (the next picture read starts before where
  // the last one ended), the reading goes on from the last state saved
  // before it, not from the document's start.
  TextFont TextFontAt(std::string_view d, std::size_t at) {
    if (sizes_.pos > at) {
      const auto after = std::upper_bound(savedSizes_.begin(), savedSizes_.end(), at,
                                          [](std::size_t a, const Sizes& s) { return a < s.pos; });
      sizes_ = after == savedSizes_.begin() ? Sizes{} : *(after - 1);
    }
    const std::size_t lineEnd = d.substr(0, at).rfind('\n');
    while (lineEnd != std::string_view::npos && lineEnd >= sizes_.pos) {
      const std::size_t next = sizes_.pos + kSaveSizesEvery < lineEnd
                                   ? d.find('\n', sizes_.pos + kSaveSizesEvery)
                                   : lineEnd;
      sizes_.pos = ScanFonts(d, sizes_.pos, next, sizes_.open, sizes_.font);
      // A state is kept every few KB however the reading got there: read
      // a variant at a time, a document kept none past its first long
      // reading, and each cut back read it again from there.
      const std::size_t lastSaved = savedSizes_.empty() ? 0 : savedSizes_.back().pos;
      if (sizes_.pos >= lastSaved + kSaveSizesEvery) savedSizes_.push_back(sizes_);
      if (next == lineEnd) break;
    }
    std::vector<TextFont> open = sizes_.open;
    TextFont font = sizes_.font;
    ScanFonts(d, sizes_.pos, at, open, font);
    return font;
  }
  // Where the outermost of the `open` pictures still open at the text's end
  // begins (the outermost open when fewer are); npos when none is.
  std::size_t OpenPictureStart(int open) const {
    int depth = 0, found = 0;
    std::size_t outermost = std::string_view::npos;
    auto b = begins_.rbegin(), e = ends_.rbegin();
    while (found < open && b != begins_.rend()) {
      if (e != ends_.rend() && *e > *b) {
        ++depth, ++e;
      } else if (depth > 0) {
        --depth, ++b;
      } else {
        ++found, outermost = *b++;
      }
    }
    return outermost;
  }
  // The last "\unitlength=" before `at`; npos when none.
  std::size_t UnitBefore(std::size_t at) const { return LastBefore(units_, at); }
  // The last definition of box `name` before `at` (the '{' its content
  // opens with); npos when none.
  std::size_t DefinitionBefore(const std::string& name, std::size_t at) const {
    const auto it = boxes_.find(name);
    return it == boxes_.end() ? std::string_view::npos : LastBefore(it->second, at);
  }
  // The commands without arguments of document d as defined before `at`.
  Macros MacrosBefore(std::string_view d, std::size_t at) const {
    Macros out;
    for (const auto& [name, opens] : macros_) {
      const std::size_t open = LastBefore(opens, at);
      if (open == std::string_view::npos) continue;
      const std::size_t close = GroupEnd(d, open);
      if (close == std::string_view::npos) continue;
      const std::string_view body = d.substr(open + 1, close - open - 1);
      // A command that draws is ink where it is used, never a text.
      if (IsPutText(body)) out.emplace(name, body);
    }
    return out;
  }

 private:
  static std::array<DocumentIndex, 4>& Kept() {
    static std::array<DocumentIndex, 4> kept;
    return kept;
  }
  static std::size_t LastBefore(const std::vector<std::size_t>& v, std::size_t at) {
    const auto it = std::lower_bound(v.begin(), v.end(), at);
    return it == v.begin() ? std::string_view::npos : *(it - 1);
  }
  // A few bytes of the text at every checkpoint, to tell how much of what was
  // scanned is still there (a channel cut back and written again, or another
  // text in the same memory). Texts are cut back and rewritten near their
  // end, so the first checkpoint and those of the last megabyte are looked
  // at: every one in a document of ours, and a bounded few in the very long
  // texts a test writes variant after variant. A text cut back is scanned
  // again from the last checkpoint still found, not from its start: pictures
  // are rewritten in place many times, and a whole rescan each time made a
  // picture's reading cost the length of everything before it.
  static constexpr std::size_t kCheckEvery = 2048, kCheckBytes = 16, kChecksKept = 512;
  static constexpr std::size_t kTailBytes = 4096;
  // How many bytes of `d` are as scanned; 0 for another text.
  std::size_t StillScanned(std::string_view d) const {
    if (d.data() != data_ || scanned_ == 0) return 0;
    const std::size_t recent = checks_.size() > kChecksKept ? checks_.size() - kChecksKept : 0;
    // The jump to the last megabyte's checkpoints only where the text still
    // reaches them: a shorter text in the same memory (a test's next
    // document) is checked from its start, or what lies past its end would
    // count as still scanned.
    const bool jump = recent > 0 && recent * kCheckEvery + kCheckBytes <= d.size();
    for (std::size_t k = 0; k < checks_.size(); k = (k == 0 && jump) ? recent : k + 1) {
      if (k * kCheckEvery + kCheckBytes > d.size() ||
          std::memcmp(d.data() + k * kCheckEvery, checks_[k].data(), kCheckBytes) != 0) {
        return k == 0 ? 0 : (k - 1) * kCheckEvery;
      }
    }
    // The last few KB are compared whole: a picture is rewritten there in
    // place, often to the same length (a text moved to another place), and
    // what the checkpoints pass by would count as read.
    if (d.size() >= scanned_) {
      const std::size_t from = scanned_ - tail_.size();
      const auto differs =
          std::mismatch(tail_.begin(), tail_.end(), d.begin() + static_cast<std::ptrdiff_t>(from));
      return from + static_cast<std::size_t>(differs.first - tail_.begin());
    }
    return checks_.empty() ? 0 : (checks_.size() - 1) * kCheckEvery;
  }
  // Forgets what lies at or past `keep`, a little before it too, so that a
  // key cut in two there is found again whole.
  void CutBack(std::size_t keep) {
    static constexpr std::size_t kKeyReach = 128;
    const std::size_t cut = keep > kKeyReach ? keep - kKeyReach : 0;
    const auto drop = [cut](std::vector<std::size_t>& v) {
      v.erase(std::lower_bound(v.begin(), v.end(), cut), v.end());
    };
    drop(units_);
    drop(begins_);
    drop(ends_);
    for (auto& [name, v] : boxes_) drop(v);
    for (auto& [name, v] : macros_) drop(v);
    checks_.resize(std::min(checks_.size(), cut / kCheckEvery));
    scanned_ = cut;
    tail_.clear();
    while (!savedSizes_.empty() && savedSizes_.back().pos > cut) savedSizes_.pop_back();
    if (sizes_.pos > cut) sizes_ = savedSizes_.empty() ? Sizes{} : savedSizes_.back();
  }
  void Update(std::string_view d, std::size_t still) {
    static constexpr std::string_view kUnit = "\\unitlength=";
    if (still == 0) {
      data_ = d.data();
      scanned_ = 0;
      units_.clear();
      begins_.clear();
      ends_.clear();
      boxes_.clear();
      macros_.clear();
      checks_.clear();
      tail_.clear();
      sizes_ = {};
      savedSizes_.clear();
    } else if (still < scanned_) {
      CutBack(still);
    }
    for (std::size_t at = checks_.size() * kCheckEvery; at + kCheckBytes <= d.size();
         at += kCheckEvery) {
      std::memcpy(checks_.emplace_back().data(), d.data() + at, kCheckBytes);
    }
    // Keys may straddle the last scan's end: look again a little before it.
    const std::size_t from = scanned_ > 64 ? scanned_ - 64 : 0;
    for (std::size_t at = d.find(kUnit, from); at != std::string_view::npos;
         at = d.find(kUnit, at + 1)) {
      if (units_.empty() || at > units_.back()) units_.push_back(at);
    }
    for (std::size_t at = d.find("{picture}", from); at != std::string_view::npos;
         at = d.find("{picture}", at + 1)) {
      if (at >= 6 && d.substr(at - 6, 6) == "\\begin" && (begins_.empty() || at - 6 > begins_.back())) {
        begins_.push_back(at - 6);
      } else if (at >= 4 && d.substr(at - 4, 4) == "\\end" && (ends_.empty() || at - 4 > ends_.back())) {
        ends_.push_back(at - 4);
      }
    }
    for (const std::string_view key : {std::string_view("\\sbox{\\"), std::string_view("\\savebox{\\")}) {
      for (std::size_t at = d.find(key, from); at != std::string_view::npos;
           at = d.find(key, at + 1)) {
        const std::size_t close = d.find('}', at + key.size());
        if (close == std::string_view::npos) break;
        std::size_t open = close + 1;
        while (open < d.size() && d[open] != '{') ++open;
        if (open >= d.size()) break;
        std::vector<std::size_t>& v =
            boxes_[std::string(d.substr(at + key.size(), close - at - key.size()))];
        if (v.empty() || open > v.back()) v.push_back(open);
      }
    }
    // "\newcommand{\name}{body}", "\renewcommand{\name}{body}" and
    // "\def\name{body}"; a command with arguments is not one to set.
    for (const std::string_view key :
         {std::string_view("newcommand{\\"), std::string_view("\\def\\")}) {
      for (std::size_t at = d.find(key, from); at != std::string_view::npos;
           at = d.find(key, at + 1)) {
        std::size_t end = at + key.size();
        while (end < d.size() && std::isalpha(static_cast<unsigned char>(d[end]))) ++end;
        const std::string_view name = d.substr(at + key.size(), end - at - key.size());
        if (key[0] != '\\' && end < d.size() && d[end] == '}') ++end;
        if (name.empty() || end >= d.size() || d[end] != '{') continue;
        std::vector<std::size_t>& v = macros_[std::string(name)];
        if (v.empty() || end > v.back()) v.push_back(end);
      }
    }
    scanned_ = d.size();
    tail_ = d.substr(scanned_ - std::min<std::size_t>(scanned_, kTailBytes));
  }

  const char* data_ = nullptr;
  std::uint64_t used_ = 0;  // when last asked for, for replacing the oldest
  std::size_t scanned_ = 0;
  std::vector<std::size_t> units_;
  std::vector<std::size_t> begins_, ends_;  // "\begin{picture}", "\end{picture}"
  std::map<std::string, std::vector<std::size_t>> boxes_;
  std::map<std::string, std::vector<std::size_t>> macros_;  // where each body opens
  // Fixed-size, compared in place: every reading of a long document
  // compares hundreds of them.
  std::vector<std::array<char, kCheckBytes>> checks_;
  std::string tail_;
  struct Sizes {
    std::size_t pos = 0;
    std::vector<TextFont> open;  // the fonts of the groups open at pos
    TextFont font;
  } sizes_;
  static constexpr std::size_t kSaveSizesEvery = 4096;
  std::vector<Sizes> savedSizes_;  // states at line ends, a few KB apart
};

const std::string_view* DocumentMacros::Find(std::string_view name) {
  if (!read_) bodies_ = DocumentIndex::Of(document_).MacrosBefore(document_, at_), read_ = true;
  const auto it = bodies_.find(name);
  return it == bodies_.end() ? nullptr : &it->second;
}

class Reader {
 public:
  Reader(std::string_view document, std::size_t begin, FreePlaceFinder& finder, TextFont font,
         PictureMarks* marks)
      : document_(document),
        finder_(finder),
        unit_(finder.PtPerUnit()),
        font_(font),
        marks_(marks),
        macros_(document, begin) {}

  // Reads a run of picture commands in the given frame; `localUnit` is the
  // pt of one local unit (texts are set in pt, drawings in local units).
  void Body(std::string_view text, const Frame& f, int depth = 0) {
    if (depth > 8) return;
    Scanner sc{text};
    while (!sc.AtEnd()) {
      const char c = sc.Peek();
      if (c == '%') {
        sc.SkipBlanks();
      } else if (c == '{') {
        Body(sc.Argument(), f, depth + 1);
      } else if (c == '\\') {
        const std::size_t at = sc.i;
        const std::string_view name = sc.Command(true);
        if (name == "end") {
          const std::string_view what = sc.Argument();
          if (what == "picture") break;
          continue;
        }
        if (name == "begin") {
          // A picture inside: its own origin at (x0, y0) of its corner.
          const std::string_view what = sc.Argument();
          if (what != "picture") continue;
          double w = 0, h = 0, x0 = 0, y0 = 0;
          sc.Pair(w, h);
          const std::size_t mark = sc.i;
          if (!sc.Pair(x0, y0)) sc.i = mark, x0 = y0 = 0;
          const std::size_t end = std::min(PictureEnd(text, sc.i), text.size());
          Body(text.substr(sc.i, end - sc.i), f.Shifted(-x0, -y0), depth + 1);
          sc.i = std::min(text.size(), end + std::string_view("\\end{picture}").size());
          continue;
        }
        Command(sc, name, f, depth, at);
      } else {
        ++sc.i;
      }
    }
    // A path runs on across groups and \put's until the next move.
    if (depth == 0) EndPath();
  }

 private:
  void Command(Scanner& sc, std::string_view name, const Frame& f, int depth, std::size_t at) {
    if (name == "mt" || name == "pp") {
      const double x = sc.Number(), y = sc.Number();
      Pen(name == "pp", f.X(x), f.Y(y));
    } else if (name == "put") {
      double x = 0, y = 0;
      sc.SkipBlanks();
      const std::size_t pairAt = Absolute(sc.s, sc.i);
      if (!sc.Pair(x, y)) return;
      // Only a text written here, in the picture's own units, can be moved
      // by its coordinates.
      const bool own = marks_ != nullptr && inBox_ == 0 && f.s == 1 && pairAt < document_.size();
      const Written written{pairAt, Absolute(sc.s, sc.i), x, y};
      sc.SkipBlanks();
      std::string_view content;
      if (sc.Peek() == '{') {
        content = sc.Argument();
      } else if (sc.Peek() == '\\') {
        const std::size_t start = sc.i;
        const std::string_view inner = sc.Command(true);
        // The command with its arguments: "\put(1,2)\circle{3}".
        Scanner rest{sc.s, sc.i};
        if (inner == "vector" || inner == "line" || inner == "oval") {
          double a = 0, b = 0;
          rest.Pair(a, b);
          if (inner == "oval") rest.Optional(); else rest.Argument();
        } else if (inner != "CR") {
          rest.Argument();
        }
        sc.i = rest.i;
        content = sc.s.substr(start, sc.i - start);
      } else {
        // One character without braces: "\put(220,0)Q".
        content = sc.Argument();
      }
      Put(content, f.Shifted(x, y), depth, own ? &written : nullptr);
    } else if (name == "sbox" || name == "savebox") {
      // A definition draws nothing where it stands; \usebox places it.
      sc.Argument();
      double w = 0, h = 0;
      sc.Pair(w, h);
      sc.Optional();
      sc.Argument();
    } else if (name == "multiput") {
      double x = 0, y = 0, dx = 0, dy = 0;
      if (!sc.Pair(x, y) || !sc.Pair(dx, dy)) return;
      const int n = static_cast<int>(sc.Number());
      const std::string_view content = sc.Argument();
      for (int k = 0; k < std::min(n, 400); ++k) Put(content, f.Shifted(x + k * dx, y + k * dy), depth);
    } else if (name == "special") {
      const std::string_view what = sc.Argument();
      if (what.find("em:moveto") != std::string_view::npos) Pen(false, f.ox, f.oy);
      if (what.find("em:lineto") != std::string_view::npos) Pen(true, f.ox, f.oy);
      if (const std::size_t w = what.find("em:linewidth"); w != std::string_view::npos) {
        EmWidth(LengthPt(what.substr(w + 12)));
      }
    } else if (name == "spe" || name == "speh" || name == "spehh") {
      EmWidth(name == "spe" ? 0.1 : name == "speh" ? 0.5 : 1);
    } else if (name == "thicklines") {
      thickness_ = 0.8;
    } else if (name == "thinlines") {
      thickness_ = 0.4;
    } else if (name == "linethickness") {
      thickness_ = LengthPt(sc.Argument());
    } else if (name == "vector" || name == "line") {
      double dx = 0, dy = 0;
      sc.Pair(dx, dy);
      const double len = sc.Number();
      if (dx == 0 && dy == 0) return;
      // The length is the horizontal extent, the vertical one for a
      // vertical stroke.
      const double ex = dx == 0 ? 0 : len * (dx > 0 ? 1 : -1);
      const double ey = dx == 0 ? len * (dy > 0 ? 1 : -1) : len * dy / std::abs(dx);
      finder_.Stroke(f.ox, f.oy, f.X(ex), f.Y(ey));
      Point(f.ox, f.oy);
      Point(f.X(ex), f.Y(ey));
      if (name == "line") Line(f.ox, f.oy, f.X(ex), f.Y(ey));
      if (name == "vector") {
        // pict2e's head: 3.2 line widths and 1.5pt wide, 1.52 times as long.
        const double width = (3.2 * thickness_ + 1.5) / unit_;
        finder_.Arrowhead(f.X(ex), f.Y(ey), dx == 0 ? 0 : dx, dy, 1.52 * width, width);
      }
    } else if (name == "circle" || name == "circle*" || name == "CR") {
      const double d = name == "CR" ? 3 : sc.Number();
      const double r = f.s * d / 2;
      // A joint's ring or a dot marks a point.
      if (r * unit_ <= 3) Point(f.ox, f.oy);
      if (name == "circle*") {
        finder_.Disk(f.ox, f.oy, r, true);
      } else {
        finder_.Arc(f.ox, f.oy, r, 0, 2 * std::numbers::pi);
        // A joint's ring is no place for a text either.
        if (r <= 2) finder_.Disk(f.ox, f.oy, r);
      }
    } else if (name == "oval") {
      double w = 0, h = 0;
      sc.Pair(w, h);
      Oval(f, w, h, sc.Optional());
    } else if (name == "strichd" || name == "strichu" || name == "strichl" || name == "strichr") {
      const double k = sc.Number(), len = 2 * k;
      if (k <= 0) return;
      const bool horizontal = name == "strichd" || name == "strichu";
      const double side = name == "strichd" || name == "strichl" ? -2 : 2;
      if (horizontal) {
        finder_.Stroke(f.ox, f.oy, f.X(len), f.oy);
        finder_.Area(f.ox, f.oy, f.X(len), f.Y(side), true);
      } else {
        finder_.Stroke(f.ox, f.oy, f.ox, f.Y(len));
        finder_.Area(f.ox, f.oy, f.X(side), f.Y(len), true);
      }
    } else if (name == "usebox") {
      std::string_view box = sc.Argument();
      if (!box.empty() && box[0] == '\\') box.remove_prefix(1);
      UseBox(std::string(box), f, depth, Absolute(sc.s, at));
    } else if (name == "qbezier" || name == "bezier" || name == "cbezier") {
      if (name == "bezier") sc.Argument();
      if (name == "qbezier") sc.Optional();
      double p[8] = {};
      const int n = name == "cbezier" ? 4 : 3;
      for (int k = 0; k < n; ++k) sc.Pair(p[2 * k], p[2 * k + 1]);
      std::vector<double> xy;
      for (int k = 0; k <= 12; ++k) {
        const double t = k / 12.0, u = 1 - t;
        double x = 0, y = 0;
        if (n == 3) {
          x = u * u * p[0] + 2 * u * t * p[2] + t * t * p[4];
          y = u * u * p[1] + 2 * u * t * p[3] + t * t * p[5];
        } else {
          x = u * u * u * p[0] + 3 * u * u * t * p[2] + 3 * u * t * t * p[4] + t * t * t * p[6];
          y = u * u * u * p[1] + 3 * u * u * t * p[3] + 3 * u * t * t * p[5] + t * t * t * p[7];
        }
        xy.push_back(f.X(x));
        xy.push_back(f.Y(y));
      }
      finder_.Path(xy);
    } else if (name == "Line") {
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      sc.Pair(x1, y1);
      sc.Pair(x2, y2);
      finder_.Stroke(f.X(x1), f.Y(y1), f.X(x2), f.Y(y2));
      Point(f.X(x1), f.Y(y1));
      Point(f.X(x2), f.Y(y2));
      Line(f.X(x1), f.Y(y1), f.X(x2), f.Y(y2));
    } else if (name == "polygon" || name == "polygon*") {
      std::vector<double> xy;
      for (double x = 0, y = 0; sc.Pair(x, y);) xy.push_back(f.X(x)), xy.push_back(f.Y(y));
      if (name == "polygon*") {
        finder_.Polygon(xy, true);
      } else if (xy.size() >= 4) {
        xy.push_back(xy[0]), xy.push_back(xy[1]);
        finder_.Path(xy);
      }
    } else if (name == "arc" || name == "arc*") {
      const std::string_view range = sc.Optional();
      const double r = sc.Number();
      double a1 = 0, a2 = 360;
      if (!range.empty()) {
        std::size_t used = 0;
        a1 = ReadNumber(range, &used);
        a2 = used < range.size() && range[used] == ',' ? ReadNumber(range.substr(used + 1)) : a1;
      }
      const double d = std::numbers::pi / 180;
      finder_.Arc(f.ox, f.oy, f.s * r, a1 * d, a2 * d);
    } else if (name == "fbox" || name == "framebox" || name == "fcolorbox" || name == "colorbox" ||
               name == "rule") {
      // A framed or filled box, a rule: ink where the typesetter sets it.
      // Texts keep the gap from it they keep from one another; it stays.
      const int args = name == "fcolorbox" ? 3 : name == "colorbox" || name == "rule" ? 2 : 1;
      double w = 0, h = 0;
      if (name == "framebox") sc.Pair(w, h);
      if (name == "framebox" || name == "rule") sc.Optional();
      for (int k = 0; k < args; ++k) sc.Argument();
      const TextShape shape = SetShape(sc.s.substr(at, sc.i - at), f);
      if (!shape.glyphs.empty()) finder_.Text(shape, f.ox, f.oy);
    } else if (!name.empty() && std::isupper(static_cast<unsigned char>(name[0])) &&
               (sc.SkipBlanks(), sc.Peek() == '{')) {
      // A colour around drawing commands.
      Body(sc.Argument(), f, depth + 1);
    }
  }

  // The content of a \put at the frame's origin: drawing commands, or a text.
  // Where a \put's "(x,y)" stands in the document and what it says.
  struct Written {
    std::size_t begin, end;
    double x, y;
  };

  void Put(std::string_view content, const Frame& f, int depth, const Written* written = nullptr) {
    if (!IsPutText(content)) {
      Body(content, f, depth + 1);
      return;
    }
    const TextShape shape = SetShape(content, f);
    if (shape.glyphs.empty()) return;
    if (written != nullptr) {
      marks_->texts.push_back({written->begin, written->end, written->x, written->y, f.ox, f.oy,
                               shape, finder_.TextCount()});
    }
    finder_.Text(shape, f.ox, f.oy);
  }

  // Set in pt, placed in picture units: a text keeps its size whatever
  // the frame's scale (a \makebox's sizes are the frame's units).
  TextShape SetShape(std::string_view content, const Frame& f) {
    // Set in pt (\makebox in the frame's units), then placed in units.
    TextShape shape = SetText(content, unit_ * f.s, font_, &macros_);
    const double s = f.s;
    for (PlaceBox& g : shape.glyphs) g = {g.x0 * s, g.y0 * s, g.x1 * s, g.y1 * s};
    for (double& b : shape.baselines) b *= s;
    return shape;
  }

  void Point(double x, double y) {
    if (marks_ == nullptr) return;
    marks_->points.push_back(x);
    marks_->points.push_back(y);
  }
  void Line(double x1, double y1, double x2, double y2) {
    if (marks_ != nullptr) marks_->lines.insert(marks_->lines.end(), {x1, y1, x2, y2});
  }
  // A path's ends and its corners mark points; the small turns of an arc
  // drawn as a path do not.
  void PathMarks(const std::vector<double>& xy) {
    const std::size_t n = xy.size() / 2;
    if (marks_ == nullptr || n < 2) return;
    if (n == 2) Line(xy[0], xy[1], xy[2], xy[3]);
    Point(xy[0], xy[1]);
    Point(xy[2 * n - 2], xy[2 * n - 1]);
    for (std::size_t k = 1; k + 1 < n; ++k) {
      const double ax = xy[2 * k] - xy[2 * k - 2], ay = xy[2 * k + 1] - xy[2 * k - 1];
      const double bx = xy[2 * k + 2] - xy[2 * k], by = xy[2 * k + 3] - xy[2 * k + 1];
      const double turn = std::abs(std::atan2(ax * by - ay * bx, ax * bx + ay * by));
      if (turn > std::numbers::pi / 7) Point(xy[2 * k], xy[2 * k + 1]);
    }
  }

  void Pen(bool line, double x, double y) {
    if (!line || path_.empty()) {
      EndPath();
      path_ = {x, y};
      return;
    }
    path_.push_back(x);
    path_.push_back(y);
  }
  void EndPath() {
    if (path_.size() >= 4) finder_.Path(path_, emWidth_), PathMarks(path_);
    path_.clear();
  }
  // A new width holds for the segments drawn after it: the path so far
  // keeps its own, and the pen goes on from where it stands.
  void EmWidth(double pt) {
    if (pt == emWidth_) return;
    if (path_.size() >= 4) {
      const std::vector<double> last(path_.end() - 2, path_.end());
      EndPath();
      path_ = last;
    }
    emWidth_ = pt;
  }

  // An oval of w by h about the point: its rounded outline, or the half or
  // quarter the part names.
  void Oval(const Frame& f, double w, double h, std::string_view part) {
    const double rx = w / 2, ry = h / 2, rc = std::min({rx, ry, 20 / unit_ / f.s});
    std::vector<double> pts;
    auto corner = [&](double cx, double cy, double from) {
      for (int k = 0; k <= 4; ++k) {
        const double a = from + k * std::numbers::pi / 8;
        pts.push_back(cx + rc * std::cos(a));
        pts.push_back(cy + rc * std::sin(a));
      }
    };
    corner(rx - rc, ry - rc, 0);
    corner(-rx + rc, ry - rc, std::numbers::pi / 2);
    corner(-rx + rc, -ry + rc, std::numbers::pi);
    corner(rx - rc, -ry + rc, 3 * std::numbers::pi / 2);
    auto kept = [&](double x, double y) {
      for (char c : part) {
        if ((c == 'l' && x > 1e-9) || (c == 'r' && x < -1e-9) || (c == 't' && y < -1e-9) ||
            (c == 'b' && y > 1e-9)) {
          return false;
        }
      }
      return true;
    };
    std::vector<double> run;
    const std::size_t n = pts.size() / 2;
    for (std::size_t k = 0; k <= n; ++k) {
      const double x = pts[2 * (k % n)], y = pts[2 * (k % n) + 1];
      if (kept(x, y)) {
        run.push_back(f.X(x));
        run.push_back(f.Y(y));
      } else {
        if (run.size() >= 4) finder_.Path(run);
        run.clear();
      }
    }
    if (run.size() >= 4) finder_.Path(run);
  }

  void UseBox(const std::string& name, const Frame& f, int depth, std::size_t at) {
    // The macro file's boxes are not drawn again by the documents.
    const auto& boxes = MacroFileBoxes();
    const auto it = boxes.find(name);
    const std::size_t defined = it == boxes.end() ? Definition(name, at) : std::string_view::npos;
    if (defined != std::string_view::npos) {
      Scanner sc{document_, defined};
      const std::string_view body = sc.Argument();
      // Its drawing keeps the unit it was drawn in.
      const double boxUnit = UnitLengthAt(document_, defined);
      ++inBox_;
      Body(body, Frame{f.ox, f.oy, boxUnit / unit_}, depth + 1);
      --inBox_;
      return;
    }
    if (it == boxes.end()) return;
    // The macro file draws its boxes at 1pt.
    const double s = 1 / unit_;
    for (const Piece& p : it->second) {
      switch (p.kind) {
        case Piece::kPath:
        case Piece::kFill: {
          std::vector<double> xy;
          for (std::size_t k = 0; k + 1 < p.xy.size(); k += 2) {
            xy.push_back(f.ox + s * p.xy[k]);
            xy.push_back(f.oy + s * p.xy[k + 1]);
          }
          if (p.kind == Piece::kPath) {
            finder_.Path(xy);
          } else {
            finder_.Polygon(xy, true);
          }
          break;
        }
        case Piece::kArc:
          finder_.Arc(f.ox + s * p.cx, f.oy + s * p.cy, s * p.r, p.a1, p.a2);
          break;
        case Piece::kText: {
          TextShape t = p.text;
          for (PlaceBox& g : t.glyphs) g = {g.x0 * s, g.y0 * s, g.x1 * s, g.y1 * s};
          for (double& b : t.baselines) b *= s;
          finder_.Text(t, f.ox + s * p.cx, f.oy + s * p.cy);
          break;
        }
      }
    }
  }

  // The position in the document of s[at] (s lies in the document).
  std::size_t Absolute(std::string_view s, std::size_t at) const {
    const char* p = s.data() + at;
    if (p < document_.data() || p > document_.data() + document_.size()) return document_.size();
    return static_cast<std::size_t>(p - document_.data());
  }

  // Where "\sbox{\name}" or "\savebox{\name}" opens its content ('{') in the
  // document before `at`; npos when the document does not define it.
  std::size_t Definition(const std::string& name, std::size_t at) const {
    return DocumentIndex::Of(document_).DefinitionBefore(name, std::min(at, document_.size()));
  }

  std::string_view document_;
  FreePlaceFinder& finder_;
  double unit_;
  TextFont font_;  // of a \put's text that names no size or series
  double thickness_ = 0.4;
  std::vector<double> path_;
  double emWidth_ = 0.4;  // the em line width, pt (dvips draws 0.4pt by default)
  PictureMarks* marks_;
  DocumentMacros macros_;
  int inBox_ = 0;  // inside a saved box's drawing
};

}  // namespace

TextShape ShapeOfPutText(std::string_view content, double ptPerUnit, TextFont font) {
  return SetText(content, ptPerUnit > 0 ? ptPerUnit : 1, font);
}

std::size_t PictureEnd(std::string_view text, std::size_t from) {
  int depth = 0;
  for (std::size_t i = from;;) {
    const std::size_t b = text.find("\\begin{picture}", i), e = text.find("\\end{picture}", i);
    if (e == std::string_view::npos) return e;
    if (b != std::string_view::npos && b < e) {
      ++depth;
      i = b + 1;
    } else {
      if (depth == 0) return e;
      --depth;
      i = e + 1;
    }
  }
}

std::size_t OpenPictureStart(std::string_view text, int open) {
  // From the document's index: a body drawn before its picture opens asks
  // with none open, and a search back through the whole document for each
  // of its dimension chains made a long document's writing quadratic.
  return DocumentIndex::Of(text).OpenPictureStart(open);
}

void ForgetReadDocuments() { DocumentIndex::ForgetAll(); }

double UnitLengthAt(std::string_view document, std::size_t at) {
  const std::size_t found = DocumentIndex::Of(document).UnitBefore(at);
  if (found == std::string_view::npos) return 1;
  const double pt = LengthPt(document.substr(found + 12, 16));
  return pt > 0 ? pt : 1;
}

PlaceBox PictureArea(std::string_view document, std::size_t begin) {
  Scanner sc{document, begin};
  if (sc.Peek() != '\\' || sc.Command() != "begin" || sc.Argument() != "picture") return {};
  double w = 0, h = 0, x0 = 0, y0 = 0;
  sc.Pair(w, h);
  sc.Pair(x0, y0);
  return {x0, y0, x0 + w, y0 + h};
}

TextFont TextFontAt(std::string_view document, std::size_t at) {
  return DocumentIndex::Of(document).TextFontAt(document, std::min(at, document.size()));
}

double TextSizeAt(std::string_view document, std::size_t at) {
  return TextFontAt(document, at).sizePt;
}

void ReadPictureInk(std::string_view document, std::size_t begin, std::size_t end,
                    FreePlaceFinder& finder, TextFont font, PictureMarks* marks) {
  end = std::min(end, document.size());
  if (begin >= end) return;
  std::string_view body = document.substr(begin, end - begin);
  // The picture's own header sets its coordinates; it is not a picture inside.
  if (body.rfind("\\begin{picture}", 0) == 0) {
    Scanner sc{body};
    sc.Command();
    sc.Argument();
    double a = 0, b = 0;
    sc.Pair(a, b);
    const std::size_t mark = sc.i;
    if (!sc.Pair(a, b)) sc.i = mark;
    body.remove_prefix(sc.i);
  }
  Reader(document, begin, finder, font, marks).Body(body, Frame{});
}

bool IsPutText(std::string_view content) {
  for (Scanner sc{content}; !sc.AtEnd();) {
    if (sc.Peek() == '%') {
      sc.SkipBlanks();
      continue;
    }
    if (sc.Peek() != '\\') {
      ++sc.i;
      continue;
    }
    const std::string_view name = sc.Command();
    if (DrawsInk(name)) return false;
    if (name == "begin" && sc.Argument() == "picture") return false;
    if (name == "rule") {
      // A strut, of no width or no height, draws nothing.
      sc.Optional();
      const std::string_view w = sc.Argument(), h = sc.Argument();
      if (!ZeroLength(w) && !ZeroLength(h)) return false;
    }
  }
  return true;
}
