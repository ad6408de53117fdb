/*
 * Makes LaTeX tables fit the page by estimating their size and rewriting those that may be too
 * big. Estimate and CommandWidth call each other to guess the printed width of a piece of LaTeX,
 * and Rows takes a tabular apart into rows and cells. FitAnswerTable cuts a tall table into parts
 * between variants and passes each part to FitWidth, which returns it unchanged or wraps it in TeX
 * that measures the result and falls back to small type, then to parts by column. Lengths are in
 * points, and no state is kept between calls.
 */
#include "shell/texout/table_fit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::string_view kBegin = "\\begin{tabular}";
constexpr std::string_view kEnd = "\\end{tabular}";

// A table may be set as written when its estimate stays this far inside the
// text; a part of a split table is filled up to the other share. The
// estimate errs on the wide side, and latex makes the final choice.
constexpr double kSurelyFits = 0.85;
constexpr double kPartFill = 0.9;
// Widths are first estimated at kNormalEm and, if the table may not fit, again at kSmallEm to plan
// the parts. Length also converts em units with kNormalEm, whatever size is in force.
constexpr double kNormalEm = 12, kSmallEm = 10.95;  // 12pt documents, \small
// Padding on each side of a column, and the thickness of a rule. The padding is halved for small
// type, to match the \tabcolsep that FitWidth writes.
constexpr double kColSep = 6, kRule = 0.4;
// The sizes of 12pt documents.
struct NamedSize {
  std::string_view name;
  TypeSize size;
};
constexpr NamedSize kSizes[] = {{"tiny", {6, 7}},           {"scriptsize", {8, 9.5}},
                                {"footnotesize", {10, 12}}, {"small", {10.95, 13.6}},
                                {"normalsize", {12, 14.5}}, {"large", {14.4, 18}},
                                {"Large", {17.28, 22}},     {"LARGE", {20.74, 25}},
                                {"huge", {24.88, 30}},      {"Huge", {24.88, 30}}};

const TypeSize* SizeNamed(std::string_view name) {
  for (const NamedSize& s : kSizes) {
    if (s.name == name) return &s.size;
  }
  return nullptr;
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The inside of the {...} group at text[i] (after blanks), moving i past it;
// "" and i unchanged without a group.
std::string_view Group(std::string_view text, std::size_t& i) {
  std::size_t j = i;
  while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
  if (j >= text.size() || text[j] != '{') return {};
  // Depth counts nested braces, so "{a{b}c}d" read from 0 gives a{b}c and leaves i at 7. i is set
  // only at the matching brace, so an unclosed group counts as no group.
  int depth = 0;
  for (std::size_t k = j; k < text.size(); ++k) {
    // Steps over the character after a backslash, so \{ and \} do not change the depth.
    if (text[k] == '\\') {
      ++k;
    } else if (text[k] == '{') {
      ++depth;
    } else if (text[k] == '}' && --depth == 0) {
      i = k + 1;
      return text.substr(j + 1, k - j - 1);
    }
  }
  return {};
}

// "12pt" and "2.5cm" in pt; 0 for what it does not read.
double Length(std::string_view s) {
  // strtod needs a terminating zero, which a view may lack, hence the copy. The unit must follow
  // the number directly: "2.5cm" gives 71.125, while "0.5\linewidth" gives 0.
  const std::string t(s);
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  const std::string unit(end);
  if (unit.starts_with("pt")) return v;
  if (unit.starts_with("mm")) return v * 2.845;
  if (unit.starts_with("cm")) return v * 28.45;
  if (unit.starts_with("em")) return v * kNormalEm;
  return 0;
}

// A fraction of the em, which the caller multiplies by the type size. Signs such as + and = are
// wider in math because TeX puts space around them there.
double CharWidth(unsigned char c, bool math) {
  if (std::isdigit(c)) return 0.5;
  if (c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '\'') return 0.28;
  if (c == '+' || c == '=' || c == '<' || c == '>') return math ? 1.25 : 0.78;
  if (c == '-') return math ? 1.0 : 0.33;
  if (c == '(' || c == ')' || c == '[' || c == ']' || c == '|') return 0.39;
  if (c == 'i' || c == 'l' || c == 'j') return 0.3;
  if (c == 'm' || c == 'w' || c == 'M' || c == 'W') return 0.9;
  if (std::isupper(c)) return 0.75;
  if (std::islower(c)) return 0.55;
  return 0.5;
}

// Commands that print nothing of their own width.
bool Invisible(std::string_view name) {
  static constexpr std::string_view kNames[] = {
      "hline",     "ru",          "small",        "bf",         "it",     "rm",     "sf",
      "tiny",      "scriptsize",  "footnotesize", "normalsize", "large",  "Large",  "displaystyle",
      "textstyle", "scriptstyle", "left",         "right",      "big",    "Big",    "bigl",
      "bigr",      "Bigl",        "Bigr",         "Red",        "Blue",   "Green",  "Brown",
      "BrickRed",  "OliveGreen",  "Black",        "noindent",   "relax",  "hfill",  "hfil",
      "strut",     "limits",      "nolimits",     "mathrm",     "mathbf", "mathit", "textbf",
      "textit",    "boldmath",    "unboldmath",   "vphantom"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

double Estimate(std::string_view s, double em, bool math);

// Width of a command at text[i] (just past its name), moving i past its arguments.
double CommandWidth(std::string_view name, std::string_view text, std::size_t& i, double em,
                    bool math) {
  // i does not move here, so a braced argument, as in \textbf{ab}, stays in the text and Estimate
  // counts it on its next steps.
  if (Invisible(name)) return 0;
  if (name == "rule") {
    if (i < text.size() && text[i] == '[') i = std::min(text.size(), text.find(']', i) + 1);
    const double w = Length(Group(text, i));
    // Called only to step i over the height.
    Group(text, i);
    return w;
  }
  if (name == "frac" || name == "frc" || name == "dfrac" || name == "tfrac") {
    // The declarators are evaluated in order, so the first group read is the numerator. The wider
    // one decides: \frac{1}{12} in 12pt type is max(6, 12) + 3 = 15pt.
    const double a = Estimate(Group(text, i), em, true), b = Estimate(Group(text, i), em, true);
    return std::max(a, b) + 0.25 * em;
  }
  if (name == "sqrt") {
    if (i < text.size() && text[i] == '[') i = std::min(text.size(), text.find(']', i) + 1);
    return Estimate(Group(text, i), em, true) + 0.85 * em;
  }
  if (name == "mc" || name == "mbox" || name == "text" || name == "hbox" || name == "fbox") {
    return Estimate(Group(text, i), em, name == "mc" && math);
  }
  if (name == "multicolumn") {
    // The column count and the alignment are stepped over; the third group is what prints.
    Group(text, i);
    Group(text, i);
    return Estimate(Group(text, i), em, false);
  }
  if (name == "parbox" || name == "makebox") {
    if (i < text.size() && text[i] == '[') i = std::min(text.size(), text.find(']', i) + 1);
    // The box takes its set width whatever it holds, so the content is skipped unmeasured.
    const double w = Length(Group(text, i));
    Group(text, i);
    return w;
  }
  if (name == "hspace" || name == "hskip") return Length(Group(text, i));
  if (name == "quad") return em;
  if (name == "qquad") return 2 * em;
  if (name == "cdot" || name == "times" || name == "pm" || name == "mp") return 1.25 * em;
  if (name == "infty" || name == "No") return em;
  // name holds letters only, so c >= 'a' means lower case. \sin counts as 3 * 0.5 = 1.5 em, and
  // names longer than five letters count as five; a name with a capital, such as \Delta, falls to
  // the 0.6 em below.
  if (name.size() > 1 && std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a'; })) {
    // \sin, \ln, \arctg, \alpha ...: about the letters they print.
    return std::min<double>(name.size(), 5) * 0.5 * em;
  }
  return 0.6 * em;
}

// Adds up widths from left to right at size em, recursing for scripts and command arguments. math
// is the mode at the start, and a $ flips it in this call's copy only. x^{10} with math set and a
// 12pt em gives 6.6 + 8.4 = 15pt.
double Estimate(std::string_view s, double em, bool math) {
  double w = 0;
  bool blank = false;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (std::isspace(c)) {
      if (!blank && !math) w += 0.33 * em;
      blank = true;
      ++i;
      continue;
    }
    blank = false;
    if (c == '$') {
      math = !math;
      ++i;
    } else if (c == '{' || c == '}') {
      ++i;
    } else if (c == '^' || c == '_') {
      ++i;
      std::size_t j = i;
      // Group works on a copy of i, since a moved index is what tells an empty {} from a script
      // without braces, as in x^2.
      const std::string_view g = Group(s, j);
      if (j != i) {
        // A lower and an upper script on the same base add up although TeX stacks them, which
        // leans to the wide side.
        w += Estimate(g, em * 0.7, true);
        i = j;
      } else if (i < s.size()) {
        w += CharWidth(static_cast<unsigned char>(s[i++]), true) * em * 0.7;
      }
    } else if (c == '\\') {
      ++i;
      if (i >= s.size()) break;
      if (!IsLetter(s[i])) {
        const char e = s[i++];
        // Spacing commands such as \, have their own widths and \! takes width away; other signs,
        // \% for instance, count as 0.33 em.
        w += (e == ',' ? 0.17 : e == ';' || e == ':' ? 0.25 : e == '!' ? -0.17 : 0.33) * em;
        continue;
      }
      std::size_t j = i;
      while (j < s.size() && IsLetter(s[j])) ++j;
      const std::string_view name = s.substr(i, j - i);
      i = j;
      w += CommandWidth(name, s, i, em, math);
    } else if (c == '~') {
      w += 0.33 * em;
      ++i;
    } else if (c >= 0xC0) {
      // A Cyrillic letter in UTF-8 (two bytes): upper case is U+0410..U+042F.
      const bool upper = c == 0xD0 && i + 1 < s.size() &&
                         static_cast<unsigned char>(s[i + 1]) >= 0x90 &&
                         static_cast<unsigned char>(s[i + 1]) <= 0xAF;
      w += (upper ? 0.75 : 0.55) * em;
      i += 2;
    } else {
      w += CharWidth(c, math) * em;
      ++i;
    }
  }
  return w;
}

struct Cell {
  std::string text;
  // The first column the cell covers, counted from 0, and how many it covers. Rows fills both in
  // once the text has been split.
  int start = 0, span = 1;
};

struct Row {
  std::string prefix;  // \hline and \cline before the cells
  std::vector<Cell> cells;
  std::string end;  // "\\" and its optional [space]
};

// Splits at '&' and "\\" that belong to the table itself: not inside braces
// or a nested environment.
std::vector<Row> Rows(std::string_view body, std::string& trailer) {
  std::vector<Row> rows;
  Row row;
  std::size_t cellStart = 0;
  int depth = 0, env = 0;
  auto cell = [&](std::size_t to) {
    row.cells.push_back({std::string(body.substr(cellStart, to - cellStart))});
  };
  for (std::size_t i = 0; i < body.size();) {
    const char c = body[i];
    // The & and braces of a TeX comment must not count. An escaped \% does not get here, since the
    // last branch takes a backslash together with the sign after it.
    if (c == '%') {
      while (i < body.size() && body[i] != '\n') ++i;
    } else if (c == '{') {
      ++depth, ++i;
    } else if (c == '}') {
      --depth, ++i;
    } else if (c == '&' && depth == 0 && env == 0) {
      cell(i);
      cellStart = ++i;
    } else if (c == '\\' && i + 1 < body.size() && body[i + 1] == '\\' && depth == 0 && env == 0) {
      cell(i);
      std::size_t j = i + 2;
      std::size_t k = j;
      while (k < body.size() && std::isspace(static_cast<unsigned char>(body[k]))) ++k;
      if (k < body.size() && body[k] == '[') j = std::min(body.size(), body.find(']', k) + 1);
      row.end = std::string(body.substr(i, j - i));
      rows.push_back(std::move(row));
      row = Row{};
      cellStart = i = j;
    } else if (c == '\\' && i + 1 < body.size() && IsLetter(body[i + 1])) {
      std::size_t j = i + 1;
      while (j < body.size() && IsLetter(body[j])) ++j;
      const std::string_view name = body.substr(i + 1, j - i - 1);
      if (name == "begin") ++env;
      if (name == "end") --env;
      i = j;
    } else {
      i += c == '\\' ? 2 : 1;
    }
  }
  // What follows the last separator, such as a closing \hline, is kept apart from the rows so that
  // it can close each part of a split table.
  trailer = std::string(body.substr(std::min(cellStart, body.size())));
  // Move each row's leading rules out of its first cell.
  for (Row& r : rows) {
    std::string& first = r.cells.front().text;
    std::size_t k = 0;
    for (;;) {
      while (k < first.size() && std::isspace(static_cast<unsigned char>(first[k]))) ++k;
      if (first.compare(k, 6, "\\hline") == 0) {
        k += 6;
      } else if (first.compare(k, 6, "\\cline") == 0) {
        k += 6;
        Group(first, k);
      } else {
        break;
      }
    }
    // The prefix also takes the blanks around the rules, so prefix and cell text joined still give
    // the source unchanged.
    r.prefix = first.substr(0, k);
    first.erase(0, k);
    int col = 0;
    for (Cell& c : r.cells) {
      // Starts are running sums of the spans: cells with spans 1, 3 and 1 start at 0, 1 and 4.
      c.start = col;
      std::size_t p = c.text.find_first_not_of(" \n");
      if (p != std::string::npos && c.text.compare(p, 12, "\\multicolumn") == 0) {
        p += 12;
        c.span = std::max(1, std::atoi(std::string(Group(c.text, p)).c_str()));
      }
      col += c.span;
    }
  }
  return rows;
}

// "|l|l|r|" -> {"l", "l", "r"}; empty when the declaration is not of that
// plain form (then the table is not split).
std::vector<char> PlainColumns(std::string_view spec) {
  std::vector<char> cols;
  // After the opening bar each column takes a letter and a bar, so the length is odd: "|l|r|" has
  // 5 characters and gives two columns.
  if (spec.size() < 3 || spec[0] != '|' || spec.size() % 2 == 0) return {};
  for (std::size_t i = 1; i < spec.size(); i += 2) {
    const char c = spec[i];
    if ((c != 'l' && c != 'c' && c != 'r') || spec[i + 1] != '|') return {};
    cols.push_back(c);
  }
  return cols;
}

// The cell's text with its \multicolumn span set to n.
std::string WithSpan(const Cell& c, int n) {
  if (c.span == n) return c.text;
  // Here the span is above 1, because n is at least 1 and at most the span, so the text does
  // contain \multicolumn. With n = 2, \multicolumn{4}{c|}{x} becomes \multicolumn{2}{c|}{x}.
  std::size_t p = c.text.find("\\multicolumn") + 12;
  const std::size_t open = c.text.find('{', p);
  const std::size_t close = c.text.find('}', open);
  return c.text.substr(0, open + 1) + std::to_string(n) + c.text.substr(close);
}

std::string Part(const std::vector<char>& cols, const std::vector<Row>& rows,
                 const std::string& trailer, int a, int b) {
  std::string spec = "|";
  spec += cols[0];
  spec += '|';
  for (int k = a; k <= b; ++k) (spec += cols[k]) += '|';
  // Column 0 belongs to every part, so a must be at least 1, or that column would be declared
  // twice.
  auto in = [&](int k) { return k == 0 || (k >= a && k <= b); };
  std::string t = std::string(kBegin) + "{" + spec + "}";
  for (const Row& r : rows) {
    t += r.prefix;
    bool firstCell = true;
    for (const Cell& c : r.cells) {
      int shown = 0;
      for (int k = c.start; k < c.start + c.span; ++k) shown += in(k);
      if (shown == 0) continue;
      if (!firstCell) t += '&';
      firstCell = false;
      // The text is printed only if the cell's first column is in this part; otherwise an empty
      // cell fills the columns it still covers, which keeps the row aligned. A cell over columns 2
      // to 4 in a part of 3 to 5 becomes an empty \multicolumn{2}.
      t += in(c.start) ? WithSpan(c, shown) : "\\multicolumn{" + std::to_string(shown) + "}{c|}{}";
    }
    t += r.end;
  }
  return t + trailer + std::string(kEnd);
}

}  // namespace

double EstimateTextWidth(std::string_view text, double emPt) { return Estimate(text, emPt, false); }

// The extra tenth leans further to the wide side; table widths and line counts both go through
// here.
double EstimateCellWidth(std::string_view cell, double emPt) { return 1.1 * EstimateTextWidth(cell, emPt); }

// Start of the tabular that the last \end{tabular} closes, or npos without one. The scan runs
// backwards, and open counts inner tables whose end has been passed but whose beginning has not.
std::size_t LastTableStart(std::string_view text) {
  std::size_t end = text.rfind(kEnd);
  if (end == std::string_view::npos) return end;
  int open = 0;
  for (std::size_t at = end; at != std::string_view::npos && at > 0;) {
    const std::size_t b = text.rfind(kBegin, at - 1), e = text.rfind(kEnd, at - 1);
    if (b == std::string_view::npos) return b;
    if (e != std::string_view::npos && e > b) {
      ++open;
      at = e;
    } else if (open-- == 0) {
      return b;
    } else {
      at = b;
    }
  }
  return std::string_view::npos;
}

namespace {

std::string FitWidth(std::string_view table, double widthPt) {
  std::size_t i = kBegin.size();
  // The substr below relies on both markers being there, so other text is returned unchanged.
  if (!table.starts_with(kBegin) || !table.ends_with(kEnd)) return std::string(table);
  const std::string_view spec = Group(table, i);
  const std::string_view body = table.substr(i, table.size() - kEnd.size() - i);
  std::string trailer;
  const std::vector<Row> rows = Rows(body, trailer);
  const std::vector<char> cols = PlainColumns(spec);
  // The larger of the declared and the used columns, so that w[c.start] in widths stays in range
  // when the declaration is not plain or a row runs past it.
  int columns = static_cast<int>(cols.size());
  for (const Row& r : rows) {
    if (!r.cells.empty()) columns = std::max(columns, r.cells.back().start + r.cells.back().span);
  }
  // Each column as wide as its widest cell of its own.
  auto widths = [&](double em) {
    std::vector<double> w(static_cast<std::size_t>(columns), 0.0);
    for (const Row& r : rows) {
      for (const Cell& c : r.cells) {
        if (c.span == 1) w[c.start] = std::max(w[c.start], EstimateCellWidth(c.text, em));
      }
    }
    return w;
  };
  auto total = [](const std::vector<double>& w, double sep, int from, int to) {
    // Column 0 is added separately because each part carries it, so from starts at 1. Widths 20
    // and 50 with sep 6 give 32.4 + 62.4 + 0.4 = 95.2pt, the last 0.4 being the closing rule.
    double t = w.empty() ? 0 : w[0] + 2 * sep + kRule;
    for (int k = from; k <= to; ++k) t += w[k] + 2 * sep + kRule;
    return t + kRule;
  };
  const std::vector<double> normal = widths(kNormalEm);
  if (columns < 2 || total(normal, kColSep, 1, columns - 1) <= kSurelyFits * widthPt) {
    return std::string(table);
  }

  const std::string small = "\\small\\tabcolsep=0.5\\tabcolsep ";
  // TeX measures the table in box 0 and, if it is wider than the line, sets it again in small
  // type. The % before the line end keeps a stray space out of the output.
  std::string text = "\\setbox0\\hbox{" + std::string(table) + "}%\n\\ifdim\\wd0>\\linewidth" +
                     "\\setbox0\\hbox{" + small + std::string(table) + "}\\fi%\n";
  // Without a plain declaration that matches the rows there are no column letters to build parts
  // from, so the choice ends at small type.
  if (static_cast<int>(cols.size()) != columns) {
    return text + "\\noindent\\box0 ";
  }
  // Whole columns to each part, a part ending where no cell spans on.
  const std::vector<double> w = widths(kSmallEm);
  auto cut_ok = [&](int k) {
    for (const Row& r : rows) {
      for (const Cell& c : r.cells) {
        if (c.start <= k && c.start + c.span - 1 > k) return false;
      }
    }
    return true;
  };
  std::vector<std::pair<int, int>> parts;
  for (int a = 1; a < columns;) {
    // A part takes at least column a, even one too wide by itself, so a grows on each pass and the
    // loop ends.
    int b = a;
    while (b + 1 < columns && total(w, kColSep / 2, a, b + 1) <= kPartFill * widthPt) ++b;
    if (b + 1 < columns) {
      // Steps back to a column where no spanning cell is cut: with a cell over columns 3 and 4, a
      // part that would end at 3 ends at 2. If there is no such column, b stays and Part divides
      // the cell.
      int back = b;
      while (back > a && !cut_ok(back)) --back;
      if (cut_ok(back)) b = back;
    }
    parts.push_back({a, b});
    a = b + 1;
  }
  if (parts.size() == 1 && columns > 2) {
    // Small type was estimated to fit; should latex find otherwise, halve.
    const int mid = (columns - 1) / 2;
    // With 6 columns mid is 2, so the parts hold columns 1-2 and 3-5, each next to column 0.
    parts = {{1, mid}, {mid + 1, columns - 1}};
  }
  // TeX runs this test after the small setting: the parts are typeset only if box 0 is still too
  // wide, otherwise box 0 itself is printed.
  text += "\\ifdim\\wd0>\\linewidth";
  for (std::size_t p = 0; p < parts.size(); ++p) {
    text += (p == 0 ? "\\par\\noindent" : "\\par\\vskip2mm\\noindent");
    text += "\\hbox{" + small + Part(cols, rows, trailer, parts[p].first, parts[p].second) + "}%\n";
  }
  return text + "\\par\\else\\noindent\\box0 \\fi";
}

std::string RowText(const Row& r) {
  std::string t = r.prefix;
  for (std::size_t k = 0; k < r.cells.size(); ++k) t += (k ? "&" : "") + r.cells[k].text;
  return t + r.end;
}

// A row that starts a variant: its first cell begins with the variant number.
bool StartsVariant(const Row& r) {
  const std::string& first = r.cells.front().text;
  const std::size_t p = first.find_first_not_of(" \n");
  return p != std::string::npos && std::isdigit(static_cast<unsigned char>(first[p]));
}

// A row's height in type: one line (the row's strut, its type's baseline
// skip: 14.5pt in 12pt type, 18pt in \large), the further lines of its
// tallest "\parbox{W pt}{...}" cell (answers such as long codes wrap there)
// and the rules above it.
double RowHeight(const Row& r, TypeSize type) {
  int lines = 1;
  for (const Cell& c : r.cells) {
    for (std::size_t p = c.text.find("\\parbox"); p != std::string::npos;
         p = c.text.find("\\parbox", p + 1)) {
      std::size_t i = p + 7;
      if (i < c.text.size() && c.text[i] == '[') i = c.text.find(']', i) + 1;
      // atof reads the leading number and ignores the unit, so the width counts as points. An
      // estimate of 250pt in a 100pt box gives 3 lines, which is 43.5pt in 12pt type, plus 0.4pt
      // for each rule.
      const double width = std::atof(std::string(Group(c.text, i)).c_str());
      const std::string_view content = Group(c.text, i);
      if (width > 0)
        lines = std::max(lines,
                         static_cast<int>(std::ceil(EstimateCellWidth(content, type.em) / width)));
    }
  }
  int rules = 0;
  for (std::size_t p = r.prefix.find("line"); p != std::string::npos;
       p = r.prefix.find("line", p + 1))
    ++rules;  // \hline and \cline
  return lines * type.baselineSkip + rules * kRule;
}

}  // namespace

TypeSize TypeSizeAt(std::string_view text, TypeSize outer) {
  // A stack with the size of each open group: { copies the current one, a size command replaces
  // the top and } drops it. "{\large a} b" ends in the outer size, "{\large a" in \large.
  std::vector<TypeSize> groups{outer};
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '{') {
      groups.push_back(groups.back());
      ++i;
    } else if (c == '}') {
      // The outermost entry stays, so an unmatched } cannot empty the stack and back() remains
      // valid.
      if (groups.size() > 1) groups.pop_back();
      ++i;
    } else if (c == '\\' && i + 1 < text.size() && IsLetter(text[i + 1])) {
      std::size_t j = i + 1;
      while (j < text.size() && IsLetter(text[j])) ++j;
      if (const TypeSize* s = SizeNamed(text.substr(i + 1, j - i - 1))) groups.back() = *s;
      i = j;
    } else {
      i += c == '\\' ? 2 : 1;
    }
  }
  return groups.back();
}

double EstimateTextHeight(std::string_view text, double widthPt, TypeSize type) {
  const std::size_t p = text.find_first_not_of(" \n");
  TypeSize start = type;
  if (p != std::string_view::npos && text.compare(p, 2, "{\\") == 0) {
    std::size_t j = p + 2;
    while (j < text.size() && IsLetter(text[j])) ++j;
    if (const TypeSize* s = SizeNamed(text.substr(p + 2, j - p - 2))) start = *s;
  }
  // TeX spaces a whole paragraph by the baseline skip in force at its end, so a size group closed
  // earlier loses its skip. Taking the larger of start and end leans to the tall side.
  const double skip = std::max(start.baselineSkip, TypeSizeAt(text, type).baselineSkip);
  // Empty text still counts as one line. An estimate of 1000pt over a width of 450pt gives 3
  // lines.
  const double lines = std::max(1.0, std::ceil(EstimateCellWidth(text, start.em) / widthPt));
  return lines * skip;
}

std::string_view EndedParagraphs(std::string_view text) {
  // A letter after \par means a longer command such as \parbox, and the search goes on to the
  // left. For "a\par b\parbox" the result is "a"; without a \par of its own it is empty.
  std::size_t par = text.rfind("\\par");
  while (par != std::string_view::npos && par + 4 < text.size() && IsLetter(text[par + 4])) {
    par = par == 0 ? std::string_view::npos : text.rfind("\\par", par - 1);
  }
  return par == std::string_view::npos ? std::string_view() : text.substr(0, par);
}

std::string FitAnswerTable(std::string_view table, double widthPt, double heightPt, TypeSize type,
                           double abovePt) {
  std::size_t i = kBegin.size();
  if (!table.starts_with(kBegin) || !table.ends_with(kEnd)) return std::string(table);
  const std::string_view spec = Group(table, i);
  std::string trailer;
  const std::vector<Row> rows = Rows(table.substr(i, table.size() - kEnd.size() - i), trailer);
  double height = 0;
  for (const Row& r : rows) height += RowHeight(r, type);
  // A heightPt of 0 or less turns the height limit off, leaving only the width to fit.
  if (heightPt <= 0 || height <= heightPt - abovePt) return FitWidth(table, widthPt);

  // Taller than a page: parts of whole variants, each under the heading rows.
  std::size_t first = 0;
  while (first < rows.size() && !StartsVariant(rows[first])) ++first;
  std::string head = std::string(kBegin) + "{" + std::string(spec) + "}";
  for (std::size_t r = 0; r < first; ++r) head += RowText(rows[r]);
  double headHeight = 0;
  for (std::size_t r = 0; r < first; ++r) headHeight += RowHeight(rows[r], type);
  const double oneRow = type.baselineSkip;
  // The heading is repeated in each part, so its height comes off the limit. With heightPt 650,
  // abovePt 100 and a 30pt heading, the first part may hold 465pt and later ones 555pt; one line
  // is the floor.
  const double partHeight = std::max(oneRow, kPartFill * heightPt - headHeight);
  // The first part shares its page with the text above the table.
  const double firstPartHeight = std::max(oneRow, kPartFill * (heightPt - abovePt) - headHeight);
  std::string text;
  std::string part;
  double inPart = 0;
  auto flush = [&] {
    if (inPart == 0) return;
    // text is empty until the first part is written, so the paragraph break comes only between
    // parts. Each part is a full tabular with heading and trailer, which FitWidth may still split
    // by columns.
    text += (text.empty() ? "" : "\\par\\noindent ") +
            FitWidth(head + part + trailer + std::string(kEnd), widthPt);
    part.clear();
    inPart = 0;
  };
  for (std::size_t r = first; r < rows.size(); ++r) {
    // A variant's rows stay together; a part is full when the next variant would pass it.
    if (StartsVariant(rows[r]) && inPart > 0) {
      // The variant's full height is needed before its first row is placed. Since an empty part is
      // never flushed, a variant taller than the limit still goes out, in a part of its own.
      double variant = RowHeight(rows[r], type);
      for (std::size_t k = r + 1; k < rows.size() && !StartsVariant(rows[k]); ++k)
        variant += RowHeight(rows[k], type);
      if (inPart + variant > (text.empty() ? firstPartHeight : partHeight)) flush();
    }
    // A part after the first opens with the rule that stood under the
    // heading rows, unless its first row draws one of its own.
    if (part.empty() && r > first && rows[r].prefix.find("\\hline") == std::string::npos)
      part = rows[first].prefix;
    part += RowText(rows[r]);
    inPart += RowHeight(rows[r], type);
  }
  flush();
  return text;
}
