#include "tests/text_checks.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>

namespace {

// ---------------------------------------------------------------- letters

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLatin(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// The length of the Cyrillic letter at i (2), or 0.
int CyrillicAt(std::string_view t, std::size_t i) {
  if (i + 1 >= t.size()) return 0;
  const auto a = static_cast<unsigned char>(t[i]), b = static_cast<unsigned char>(t[i + 1]);
  if (a == 0xD0 && b >= 0x80 && b <= 0xBF) return 2;
  if (a == 0xD1 && b >= 0x80 && b <= 0x9F) return 2;
  return 0;
}

// A lower-case Cyrillic letter at i.
bool LowerCyrillicAt(std::string_view t, std::size_t i) {
  if (!CyrillicAt(t, i)) return false;
  const auto a = static_cast<unsigned char>(t[i]), b = static_cast<unsigned char>(t[i + 1]);
  return (a == 0xD0 && b >= 0xB0) || (a == 0xD1 && b != 0x81 && b <= 0x8F) || (a == 0xD1 && b == 0x91);
}

// Whether a Cyrillic letter ends just before i.
bool CyrillicBefore(std::string_view t, std::size_t i) { return i >= 2 && CyrillicAt(t, i - 2); }

bool StartsAt(std::string_view t, std::size_t i, std::string_view s) {
  return t.substr(i, s.size()) == s;
}

// ---------------------------------------------------------------- the text seen

// Where a comment stood: its line end is no blank either.
constexpr char kCommentMark = '\x01';

// The document with comments and pictures blanked (line ends kept), so that
// offsets and line numbers stay those of the document: coordinates and
// drawing commands are no text a reader sees.
std::string Masked(std::string_view text) {
  std::string m(text);
  auto blank = [&m](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < m.size(); ++k) {
      if (m[k] != '\n') m[k] = ' ';
    }
  };
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (m[i] == '\\') {
      ++i;
    } else if (m[i] == '%') {
      const std::size_t end = m.find('\n', i);
      blank(i, end == std::string::npos ? m.size() : end);
      m[i] = kCommentMark;
    }
  }
  static constexpr std::string_view kBegin = "\\begin{picture}", kEnd = "\\end{picture}";
  for (std::size_t at = m.find(kBegin); at != std::string::npos; at = m.find(kBegin, at)) {
    const std::size_t end = m.find(kEnd, at);
    const std::size_t to = end == std::string::npos ? m.size() : end + kEnd.size();
    blank(at, to);
    at = to;
  }
  return m;
}

struct Span {
  std::size_t from, to;  // the formula's inside, without its dollars
};

// The formulas between $ (or $$) of a masked text.
std::vector<Span> MathSpans(std::string_view m) {
  std::vector<Span> spans;
  std::size_t open = std::string_view::npos;
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (m[i] == '\\') {
      ++i;
    } else if (m[i] == '$') {
      const std::size_t width = i + 1 < m.size() && m[i + 1] == '$' ? 2 : 1;
      if (open == std::string_view::npos) {
        open = i + width;
      } else {
        spans.push_back({open, i});
        open = std::string_view::npos;
      }
      i += width - 1;
    }
  }
  return spans;
}

// Line numbers of offsets.
class Lines {
 public:
  explicit Lines(std::string_view t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i] == '\n') ends_.push_back(i);
    }
  }
  int At(std::size_t pos) const {
    return 1 + static_cast<int>(std::lower_bound(ends_.begin(), ends_.end(), pos) - ends_.begin());
  }

 private:
  std::vector<std::size_t> ends_;
};

// The text of [from, to) on one line, cut to about 90 bytes at a character's
// start.
std::string Excerpt(std::string_view t, std::size_t from, std::size_t to) {
  to = std::min({to, t.size(), from + 90});
  while (to < t.size() && to > from && (static_cast<unsigned char>(t[to]) & 0xC0) == 0x80) --to;
  std::string s(t.substr(from, to - from));
  std::replace(s.begin(), s.end(), '\n', ' ');
  std::replace(s.begin(), s.end(), kCommentMark, ' ');
  const std::size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first);
}

// The text around pos: from 30 bytes before it to 40 after, at characters.
std::string Around(std::string_view t, std::size_t pos) {
  std::size_t from = pos > 30 ? pos - 30 : 0;
  while (from > 0 && (static_cast<unsigned char>(t[from]) & 0xC0) == 0x80) --from;
  return Excerpt(t, from, pos + 40);
}

struct Finder {
  std::string_view text;  // masked
  const Lines& lines;
  std::vector<TextFinding>& out;
  void Add(std::size_t pos, std::string pattern, std::string seen) const {
    out.push_back({lines.At(pos), std::move(pattern), std::move(seen)});
  }
};

// The previous character of m before i that is no blank, or 0, within [from, i).
char PreviousNonBlank(std::string_view m, std::size_t from, std::size_t i, std::size_t* at = nullptr) {
  while (i > from) {
    --i;
    if (!IsSpace(m[i])) {
      if (at) *at = i;
      return m[i];
    }
  }
  return 0;
}

std::size_t SkipBlanks(std::string_view m, std::size_t i, std::size_t to) {
  while (i < to && IsSpace(m[i])) ++i;
  return i;
}

// ---------------------------------------------------------------- words

// Misspellings seen in the catalogue's texts; an entry ending in "|" must
// end a word there (a word cut short).
constexpr std::string_view kMisspellings[] = {
    "десперси", "котрые", "пресекающ", "смантиметр", "Пространственая", "пространственая",
    "саснтиметр", "сантиматр", "касет", "аплитуд", "Кохоненн", "Хемминг", "зависила",
    "прозвольн", "реакц|", "Медианы,высоты", "три черных шаров", "Имеется две урны",
    "вынимается два шара", "гостей, имеющие",
};

void FindMisspellings(const Finder& f) {
  for (std::string_view entry : kMisspellings) {
    const bool cut = entry.ends_with('|');
    const std::string_view word = cut ? entry.substr(0, entry.size() - 1) : entry;
    for (std::size_t at = f.text.find(word); at != std::string_view::npos;
         at = f.text.find(word, at + 1)) {
      if (cut && (CyrillicAt(f.text, at + word.size()) || IsLatin(f.text[at + word.size()]))) continue;
      f.Add(at, "опечатка", Around(f.text, at));
    }
  }
}

// TeX units that follow a number in a dimension ("\vskip1pt").
bool IsDimensionUnit(std::string_view s) {
  for (std::string_view u : {"pt", "mm", "cm", "em", "ex", "in", "bp", "sp"}) {
    if (s.starts_with(u)) return true;
  }
  return false;
}

// Words of letters, Latin and Cyrillic in one ("Пaрaбола" with a Latin
// "a"); control words and dimensions ("\vskip1ptНайти") are no words.
void FindMixedWords(const Finder& f) {
  const std::string_view t = f.text;
  for (std::size_t i = 0; i < t.size();) {
    if (t[i] == '\\') {
      ++i;
      while (i < t.size() && IsLatin(t[i])) ++i;
      if (i < t.size() && !IsLatin(t[i])) ++i;
      continue;
    }
    const std::size_t start = i;
    bool latin = false, cyrillic = false;
    std::size_t latinEnd = i;
    while (i < t.size()) {
      if (IsLatin(t[i])) {
        latin = true;
        latinEnd = ++i;
      } else if (const int n = CyrillicAt(t, i)) {
        cyrillic = true;
        i += n;
      } else {
        break;
      }
    }
    if (i == start) {
      ++i;
      continue;
    }
    // A dimension's unit run into the next word: "1ptНайти".
    if (latin && cyrillic && start > 0 && IsDigit(t[start - 1]) && IsDimensionUnit(t.substr(start)) &&
        latinEnd == start + 2) {
      continue;
    }
    if (latin && cyrillic) f.Add(start, "латинская буква в русском слове", std::string(t.substr(start, i - start)));
  }
}

// Outside formulas: a Russian word run into a number ("расстоянии16") and
// a blank before a comma (a line end is one: "$x$\n, $y$").
void FindRunningTextFaults(const Finder& f, const std::vector<Span>& math) {
  const std::string_view t = f.text;
  std::size_t next = 0;  // index into math
  for (std::size_t i = 0; i < t.size(); ++i) {
    while (next < math.size() && math[next].to < i) ++next;
    if (next < math.size() && i >= math[next].from && i < math[next].to) {
      i = math[next].to;
      continue;
    }
    if (IsDigit(t[i]) && CyrillicBefore(t, i) && LowerCyrillicAt(t, i - 2)) {
      f.Add(i, "слово слито с числом", Around(t, i));
    }
    if (t[i] == ',' && i > 0 && IsSpace(t[i - 1])) {
      std::size_t at = 0;
      const char before = PreviousNonBlank(t, 0, i, &at);
      // After a line break, a cell's start or a brace the comma opens a line.
      const bool opensLine = before == 0 || before == kCommentMark || before == '&' || before == '{' || before == '}' ||
                             (before == '\\' && at > 0 && t[at - 1] == '\\');
      if (!opensLine) f.Add(i, "пробел перед запятой", Around(t, i));
    }
  }
}

// The words the catalogue counts, in the forms after 1, 2-4 and 5-20 as a
// subject or an object, and after 1 and any other number where a
// preposition asks the genitive ("из 21 числа", "из 22 чисел").
struct CountedWord {
  std::string_view one, few, many, ofOne, ofMany;
};
constexpr CountedWord kCountedWords[] = {
    {"раз", "раза", "раз", "раза", "раз"},
    {"студент", "студента", "студентов", "студента", "студентов"},
    {"число", "числа", "чисел", "числа", "чисел"},
    {"человек", "человека", "человек", "человека", "человек"},
    {"книга", "книги", "книг", "книги", "книг"},
};
constexpr std::string_view kGenitivePrepositions[] = {"из", "Из", "у", "от", "до", "для", "без", "около"};

// The form a word must take after the number n (the rule of agreement:
// the teens take the "many" form, else the last digit decides).
std::string_view AgreedForm(const CountedWord& w, long long n, bool genitive) {
  const long long last = n % 10, tens = n % 100 / 10;
  if (genitive) return tens != 1 && last == 1 ? w.ofOne : w.ofMany;
  if (tens == 1) return w.many;
  return last == 1 ? w.one : last >= 2 && last <= 4 ? w.few : w.many;
}

// Outside formulas: a counted word that does not agree with the whole
// number just before it ("в 4 раз", "33 студентов", "из 31 чисел").
void FindNumberAgreement(const Finder& f, const std::vector<Span>& math) {
  const std::string_view t = f.text;
  std::size_t next = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    while (next < math.size() && math[next].to < i) ++next;
    if (next < math.size() && i + 1 >= math[next].from && i < math[next].to) {
      i = math[next].to;
      continue;
    }
    if (!IsDigit(t[i]) || (i > 0 && (IsDigit(t[i - 1]) || IsLatin(t[i - 1]) || t[i - 1] == '.' ||
                                     t[i - 1] == ',' || t[i - 1] == '\\' || CyrillicBefore(t, i)))) {
      continue;
    }
    std::size_t j = i;
    while (j < t.size() && IsDigit(t[j])) ++j;
    if (j - i > 9 || (j + 1 < t.size() && (t[j] == '.' || t[j] == ',') && IsDigit(t[j + 1]))) {
      i = j;
      continue;
    }
    const long long n = std::stoll(std::string(t.substr(i, j - i)));
    std::size_t w = j;
    while (w < t.size() && (t[w] == ' ' || t[w] == '~')) ++w;
    std::size_t e = w;
    while (CyrillicAt(t, e)) e += 2;
    const std::string_view word = t.substr(w, e - w);
    // The word before the number, for a preposition that asks the genitive.
    std::size_t b = i;
    while (b > 0 && t[b - 1] == ' ') --b;
    std::size_t bs = b;
    while (bs >= 2 && CyrillicAt(t, bs - 2)) bs -= 2;
    const std::string_view before = t.substr(bs, b - bs);
    const bool genitive = std::find(std::begin(kGenitivePrepositions), std::end(kGenitivePrepositions),
                                    before) != std::end(kGenitivePrepositions);
    for (const CountedWord& cw : kCountedWords) {
      if (word != cw.one && word != cw.few && word != cw.many && word != cw.ofOne && word != cw.ofMany) continue;
      if (word != AgreedForm(cw, n, genitive)) f.Add(i, "слово не согласовано с числом", Around(t, i));
      break;
    }
    i = j - 1;
  }
}

// Two points as a range between numbers ("$t=0..1$", "$k=1,..,5$"): a dash
// or \ldots is meant; three points are an ellipsis.
void FindDoubleDots(const Finder& f) {
  const std::string_view t = f.text;
  for (std::size_t i = t.find(".."); i != std::string_view::npos; i = t.find("..", i + 2)) {
    if ((i > 0 && t[i - 1] == '.') || (i + 2 < t.size() && t[i + 2] == '.')) {
      while (i + 2 < t.size() && t[i + 2] == '.') ++i;
      continue;
    }
    const bool after = i + 2 < t.size() && (IsDigit(t[i + 2]) || t[i + 2] == ',' || IsLatin(t[i + 2]));
    const bool before = i > 0 && (IsDigit(t[i - 1]) || t[i - 1] == ',');
    if (before && after) f.Add(i, "«..» в диапазоне", Around(t, i));
  }
}

// A number in a formula with its unit run on after the closing dollar
// ("$P=52$кН"): a tie or a thin space belongs between them.
void FindGluedUnits(const Finder& f, const std::vector<Span>& math) {
  static constexpr std::string_view kUnitWords[] = {
      "кН", "Н", "м", "см", "мм", "км", "кг", "г", "рад", "Па", "кПа", "МПа", "ГПа", "Дж", "кДж",
      "Вт", "кВт", "Гц", "кНм", "Нм", "Нмс", "кгм", "град", "мин", "кН/м", "Н/м"};
  const std::string_view t = f.text;
  for (const Span& s : math) {
    if (s.to >= s.from + 1 && s.to < t.size()) {
      std::size_t last = s.to;
      while (last > s.from && IsSpace(t[last - 1])) --last;
      if (last == s.from || !(IsDigit(t[last - 1]) || t[last - 1] == '}')) continue;
      std::size_t w = s.to + 1;
      if (w < t.size() && t[w] == '$') ++w;
      std::size_t e = w;
      while (CyrillicAt(t, e)) e += 2;
      const std::string_view word = t.substr(w, e - w);
      if (std::find(std::begin(kUnitWords), std::end(kUnitWords), word) != std::end(kUnitWords)) {
        f.Add(w, "число слито с единицей", Around(t, w));
      }
    }
  }
}

// A compound unit run together ("$M=5$~кНм", "Нм$^2$", "Нмс", "кгм$^2$"): the
// catalogue spells it one way, with the product's dot, "кН$\cdot$м",
// "Н$\cdot$м$\cdot$с", "кг$\cdot$м$^2$".
void FindRunTogetherMomentUnits(const Finder& f) {
  const std::string_view t = f.text;
  for (const std::string_view unit : {std::string_view("кНм"), std::string_view("Нм"),
                                      std::string_view("Нмс"), std::string_view("кгм")}) {
    for (std::size_t i = t.find(unit); i != std::string_view::npos; i = t.find(unit, i + unit.size())) {
      // "Нм" inside "кНм" or "Нмс" is found as that.
      if (CyrillicBefore(t, i) || (unit == "Нм" && StartsAt(t, i + unit.size(), "с"))) continue;
      if (CyrillicAt(t, i + unit.size())) continue;  // a longer word
      f.Add(i, "единица без знака умножения", Around(t, i));
    }
  }
}

// An angular speed or frequency in "с$^{-1}$" or "\mbox{с}^{-1}" beside the
// catalogue's "рад/с" (and "с$^{-2}$" beside "рад/с$^2$"): one spelling per
// unit, and no Cyrillic unit boxed inside a formula.
void FindAngularRateUnits(const Finder& f) {
  const std::string_view t = f.text;
  for (const std::string_view unit :
       {std::string_view("с$^{-"), std::string_view("\\mbox{с}^{-"), std::string_view("\\mbox{рад/с}")}) {
    for (std::size_t i = t.find(unit); i != std::string_view::npos; i = t.find(unit, i + unit.size())) {
      if (unit[0] != '\\' && CyrillicBefore(t, i)) continue;  // "Нмс$^{-1}$" is another unit
      f.Add(i, "единица угловой скорости не «рад/с»", Around(t, i));
    }
  }
}

// An operator or a sign written in text beside a formula ("$F=2\cos t$+$4$",
// "$m=$0.5~кг"): the formula is cut in two and the sign is set as a hyphen
// or in the text's font.
void FindTextModeOperators(const Finder& f, const std::vector<Span>& math) {
  const std::string_view t = f.text;
  auto sign = [](char c) { return c == '+' || c == '=' || c == '<' || c == '>'; };
  for (const Span& s : math) {
    if (s.to >= t.size() || s.from == 0) continue;
    const std::size_t after = s.to + 1;
    std::size_t last = s.to;
    while (last > s.from && IsSpace(t[last - 1])) --last;
    const bool opensAfter = after < t.size() && sign(t[after]);
    const bool endsOpen = last > s.from && sign(t[last - 1]) && after < t.size() &&
                          (IsDigit(t[after]) || IsLatin(t[after]) || CyrillicAt(t, after));
    const std::size_t open = s.from - 1;  // the opening dollar
    const bool before = open > 0 && sign(t[open - 1]) && (open < 2 || t[open - 2] != '$');
    if (opensAfter || endsOpen) {
      f.Add(after, "знак операции вне формулы", Around(t, after));
    } else if (before) {
      f.Add(open, "знак операции вне формулы", Around(t, open));
    }
  }
}

// A title ending in a full stop, in the heading of a document or of its
// answers ("{\Large\bf Дерево.}", "{\bf Ответы.\\ Дерево.}}").
void FindTitleFullStops(const Finder& f) {
  const std::string_view t = f.text;
  static constexpr std::string_view kOpenings[] = {"{\\Large\\bf ", "{\\bf Ответы.\\\\ "};
  for (std::string_view opening : kOpenings) {
    for (std::size_t i = t.find(opening); i != std::string_view::npos; i = t.find(opening, i + 1)) {
      const std::size_t from = i + opening.size();
      std::size_t to = t.find('}', from);
      if (to == std::string_view::npos) continue;
      while (to > from && IsSpace(t[to - 1])) --to;
      const std::string_view title = t.substr(from, to - from);
      if (title.ends_with('.') && !title.ends_with("..")) {
        f.Add(from, "точка в конце заголовка", std::string(title));
      }
    }
  }
}

// ---------------------------------------------------------------- formulas

constexpr std::string_view kGreek[] = {"alpha", "beta",  "gamma", "delta",    "varphi", "phi",
                                       "psi",   "omega", "theta", "vartheta", "lambda", "mu",
                                       "xi",    "eta",   "tau",   "sigma",    "pi",     "rho"};

// A letter variable at i: a Latin letter that does not start a TeX
// dimension unit, a Greek letter's or a function's control word.
bool VariableAt(std::string_view m, std::size_t i) {
  if (i >= m.size()) return false;
  if (IsLatin(m[i])) return true;
  if (m[i] != '\\') return false;
  std::size_t j = i + 1;
  while (j < m.size() && IsLatin(m[j])) ++j;
  const std::string_view word = m.substr(i + 1, j - i - 1);
  static constexpr std::string_view kFunctions[] = {"ln", "sin", "cos", "tg", "ctg", "arctg", "sqrt", "exp"};
  return std::find(std::begin(kGreek), std::end(kGreek), word) != std::end(kGreek) ||
         std::find(std::begin(kFunctions), std::end(kFunctions), word) != std::end(kFunctions);
}

// Whether the digit at i stands alone as a number: not part of a longer
// number, a decimal, an index or a word.
bool LoneDigit(std::string_view m, std::size_t from, std::size_t i) {
  if (i + 1 < m.size() && (IsDigit(m[i + 1]) || m[i + 1] == '.' || StartsAt(m, i + 1, "{,}"))) {
    return false;
  }
  if (i == from) return true;
  const char p = m[i - 1];
  if (IsDigit(p) || IsLatin(p) || p == '.' || p == '_' || p == '^' || p == '}' || p == '\\' ||
      p == ',' || p == '\'') {
    return false;
  }
  // An index in braces: x_{1y}.
  if (p == '{' && i >= 2 && (m[i - 2] == '_' || m[i - 2] == '^')) return false;
  return true;
}

void FindFormulaFaults(const Finder& f, const std::vector<Span>& math) {
  const std::string_view m = f.text;
  for (const Span& s : math) {
    const std::string_view formula = m.substr(s.from, s.to - s.from);
    auto excerpt = [&] { return Excerpt(m, s.from, s.to); };
    for (std::size_t i = s.from; i < s.to; ++i) {
      const char c = m[i];
      if (c == '+') {
        const std::size_t after = SkipBlanks(m, i + 1, s.to);
        std::size_t at = 0;
        const char before = PreviousNonBlank(m, s.from, i, &at);
        const bool braced = after < s.to && m[after] == '}' && before == '{';
        const bool index = before == '{' && at > 0 && (m[at - 1] == '^' || m[at - 1] == '_');
        const bool lineBreak = before == '\\' && at > s.from && m[at - 1] == '\\';
        const bool opens = before == 0 || before == '=' || before == '(' || before == '[' ||
                           before == '&' || (before == '{' && !braced && !index);
        // A signed value alone ("$+1$", a neuron's output) is no term.
        std::size_t digits = after;
        while (digits < s.to && IsDigit(m[digits])) ++digits;
        const bool signedValue = before == 0 && digits > after && SkipBlanks(m, digits, s.to) == s.to;
        if (opens && !lineBreak && !signedValue && !StartsAt(m, after, "\\infty") && after < s.to) {
          f.Add(i, "формула или член начинается с +", excerpt());
        }
        // "+0" as a term; a limit from the right ("x\to+0") is fine.
        const std::string_view head = m.substr(s.from, i - s.from);
        const std::size_t trimmed = head.find_last_not_of(" \n");
        const bool limit = trimmed != std::string_view::npos && head.substr(0, trimmed + 1).ends_with("\\to");
        // A fuzzy set's grade 0 ("0.2/2+0/3") is a member, no term.
        const bool grade = after + 1 < s.to && m[after + 1] == '/';
        if (after < s.to && m[after] == '0' && LoneDigit(m, s.from, after) && !limit && !grade) {
          f.Add(i, "член +0", excerpt());
        }
      } else if ((c == '0' || c == '1') && LoneDigit(m, s.from, i)) {
        const std::size_t after = SkipBlanks(m, i + 1, s.to);
        const bool dot = StartsAt(m, after, "\\cdot") || StartsAt(m, after, "\xC2\xB7");
        if (dot) {
          const std::size_t next = SkipBlanks(m, after + (m[after] == '\\' ? 5 : 2), s.to);
          // 1\cdot10^{-3}: a power of ten written out.
          if (!StartsAt(m, next, "10^")) f.Add(i, std::string("множитель ") + c + "\xC2\xB7", excerpt());
        } else if (after < s.to && VariableAt(m, after) && !IsDimensionUnit(m.substr(after, 2))) {
          f.Add(i, std::string("коэффициент ") + c + " при букве", excerpt());
        }
      } else if (c == 'c' && (i == s.from || (!IsLatin(m[i - 1]) && m[i - 1] != '\\')) &&
                 (i + 1 >= s.to || !IsLatin(m[i + 1]))) {
        // The second as an italic c: 3\frac{1}{c}, c^{-1}, 2~c.
        std::size_t at = 0;
        const char before = PreviousNonBlank(m, s.from, i, &at);
        const bool unitSpace = at + 1 < i && (m[at] == ',' || m[at] == '~') &&
                               (m[at] == '~' ? at > s.from && IsDigit(m[at - 1])
                                             : at >= 2 && m[at - 1] == '\\' && IsDigit(m[at - 2]));
        const bool afterNumber = (before == '~' && at > s.from && IsDigit(m[at - 1])) ||
                                 (before == ',' && at >= 2 && m[at - 1] == '\\' && IsDigit(m[at - 2]));
        if (StartsAt(m, i + 1, "^{-") || m.substr(s.from, i - s.from).ends_with("\\frac{1}{") ||
            afterNumber || unitSpace) {
          f.Add(i, "секунда курсивной c", excerpt());
        }
      }
    }
    // A congruence: "mod" with "=" and no \equiv, in the formula or just after it.
    const std::string_view tail = m.substr(s.to, std::min<std::size_t>(30, m.size() - s.to));
    const std::size_t close = tail.find('$', 1);
    const std::string_view after = tail.substr(0, close);
    if ((formula.find("mod") != std::string_view::npos || after.find("mod") != std::string_view::npos) &&
        formula.find('=') != std::string_view::npos && formula.find("\\equiv") == std::string_view::npos) {
      f.Add(s.from, "сравнение со знаком =", excerpt());
    }
  }
}

// A matrix between determinant bars.
void FindDeterminantBars(const Finder& f, const std::vector<Span>& math) {
  const std::string_view m = f.text;
  for (const Span& s : math) {
    for (std::size_t i = s.from; i < s.to; ++i) {
      std::size_t after = std::string_view::npos;
      if (StartsAt(m, i, "\\left|")) {
        after = SkipBlanks(m, i + 6, s.to);
      } else if (m[i] == '|' && (i == s.from || m[i - 1] != '\\')) {
        after = SkipBlanks(m, i + 1, s.to);
      }
      if (StartsAt(m, i, "\\begin{vmatrix}") ||
          (after != std::string_view::npos &&
           (StartsAt(m, after, "\\begin{array}") || StartsAt(m, after, "\\begin{tabular}") ||
            StartsAt(m, after, "\\begin{matrix}")))) {
        f.Add(i, "матрица в знаках определителя", Excerpt(m, i, s.to));
        break;
      }
    }
  }
}

// Brackets of [from, to) that do not pair: ( and [ close by ) or ] (a
// half-open interval), \left by \right. A ")" with nothing open after a
// number or a letter alone is an item's mark ("1)", "а)").
void FindUnpairedBrackets(const Finder& f, std::size_t from, std::size_t to) {
  const std::string_view m = f.text;
  int round = 0, sized = 0;
  std::size_t firstOpen = from;
  auto itemMark = [&](std::size_t i) {
    std::size_t j = i;
    while (j > from && IsDigit(m[j - 1])) --j;
    if (j == i && i > from && IsLatin(m[i - 1])) j = i - 1;
    if (j == i && CyrillicBefore(m, i)) j = i - 2;
    if (j == i || i - j > 2) return false;
    const char p = j > from ? m[j - 1] : ' ';
    // After a skip's dimension the mark opens the statement: "\vskip1pt1)".
    const bool afterSkip = j >= from + 2 && IsDimensionUnit(m.substr(j - 2, 2));
    return IsSpace(p) || p == '{' || p == '~' || p == '$' || p == '}' || p == '>' || afterSkip;
  };
  for (std::size_t i = from; i < to; ++i) {
    const char c = m[i];
    if (c == '\\') {
      std::size_t j = i + 1;
      while (j < to && IsLatin(m[j])) ++j;
      const std::string_view word = m.substr(i + 1, j - i - 1);
      if (word == "left" || word == "right") {
        sized += word == "left" ? 1 : -1;
        if (sized < 0) {
          f.Add(i, "скобки не парные", Excerpt(m, from, to));
          return;
        }
        j = SkipBlanks(m, j, to);
        if (j < to && m[j] == '\\') {
          ++j;
          while (j < to && IsLatin(m[j])) ++j;
          if (j == i + 1 || !IsLatin(m[j - 1])) ++j;
        } else {
          ++j;
        }
      } else if (word.empty() && j < to) {
        if (m[j] == '{') ++round;
        if (m[j] == '}') --round;
        ++j;
      }
      i = j - 1;
    } else if (c == '(' || c == '[') {
      if (round++ == 0) firstOpen = i;
    } else if (c == ')' || c == ']') {
      if (round > 0) {
        --round;
      } else if (!(c == ')' && itemMark(i))) {
        f.Add(i, "скобки не парные", Around(m, i));
        return;
      }
    }
  }
  if (round > 0) f.Add(firstOpen, "скобки не парные", Around(m, firstOpen));
  if (sized != 0) f.Add(from, "скобки \\left и \\right не парные", Excerpt(m, from, to));
}

struct Box {
  std::size_t from, to;  // the statement inside a variant's frame or a ticket
};

// The statements of a main document: what follows each task header up to
// its frame's end.
std::vector<Box> Statements(std::string_view m) {
  static constexpr std::string_view kHeader = "\\Blue{{\\bf Задача~";
  static constexpr std::string_view kEnds[] = {"}}%\n\\rule{0pt}{50pt}", "}}}}\\vfill\\eject"};
  std::vector<Box> boxes;
  for (std::size_t at = m.find(kHeader); at != std::string_view::npos; at = m.find(kHeader, at + 1)) {
    const std::size_t from = std::min(m.size(), m.find('\n', at));
    std::size_t to = m.size();
    for (std::string_view end : kEnds) to = std::min(to, m.find(end, from));
    boxes.push_back({from, to});
  }
  return boxes;
}

// Both decimal marks in the formulas of one statement.
void FindMixedDecimalMarks(const Finder& f, const std::vector<Span>& math, const Box& box) {
  std::size_t point = std::string_view::npos, comma = std::string_view::npos;
  const std::string_view m = f.text;
  for (const Span& s : math) {
    if (s.from < box.from || s.to > box.to) continue;
    for (std::size_t i = s.from + 1; i + 1 < s.to; ++i) {
      if (!IsDigit(m[i - 1])) continue;
      if (m[i] == '.' && IsDigit(m[i + 1]) && point == std::string_view::npos) point = i;
      if (StartsAt(m, i, "{,}") && i + 3 < s.to && IsDigit(m[i + 3]) && comma == std::string_view::npos) {
        comma = i;
      }
    }
  }
  if (point != std::string_view::npos && comma != std::string_view::npos) {
    f.Add(std::min(point, comma), "два десятичных знака в условии",
          Around(m, point) + " ... " + Around(m, comma));
  }
}

// ---------------------------------------------------------------- tables

struct Cell {
  std::size_t from, to;
  int span = 1;  // \multicolumn{n}
};
using Row = std::vector<Cell>;

std::size_t GroupEnd(std::string_view t, std::size_t i) {
  int depth = 0;
  for (; i < t.size(); ++i) {
    if (t[i] == '\\') {
      ++i;
    } else if (t[i] == '{') {
      ++depth;
    } else if (t[i] == '}' && --depth == 0) {
      return i + 1;
    }
  }
  return t.size();
}

// The rows of the tabular whose body starts at i, split at "\\" and "&" of
// its own level (not of a table or an array inside a cell).
std::vector<Row> TableRows(std::string_view m, std::size_t i) {
  std::vector<Row> rows(1, Row{{i, i}});
  int depth = 0, nest = 0;
  for (; i < m.size(); ++i) {
    if (StartsAt(m, i, "\\begin{tabular}") || StartsAt(m, i, "\\begin{array}")) ++nest;
    if (StartsAt(m, i, "\\end{tabular}") || StartsAt(m, i, "\\end{array}")) {
      if (nest == 0) break;
      --nest;
    }
    const bool level = depth == 0 && nest == 0;
    if (m[i] == '\\' && i + 1 < m.size() && m[i + 1] == '\\' && level) {
      rows.back().back().to = i;
      rows.push_back(Row{{i + 2, i + 2}});
      ++i;
    } else if (m[i] == '\\') {
      ++i;
    } else if (m[i] == '{') {
      ++depth;
    } else if (m[i] == '}') {
      --depth;
    } else if (m[i] == '&' && level) {
      rows.back().back().to = i;
      rows.back().push_back({i + 1, i + 1});
    }
  }
  rows.back().back().to = i;
  for (Row& row : rows) {
    for (Cell& cell : row) {
      const std::string_view text = m.substr(cell.from, cell.to - cell.from);
      if (const std::size_t mc = text.find("\\multicolumn{"); mc != std::string_view::npos) {
        cell.span = std::max(1, std::atoi(std::string(text.substr(mc + 13, 3)).c_str()));
      }
    }
  }
  return rows;
}

// A cell's text without rules, struts, size and font switches and blanks.
std::string CellText(std::string_view m, const Cell& cell) {
  std::string s;
  const std::string_view t = m.substr(cell.from, cell.to - cell.from);
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\\' && i + 1 < t.size() && IsLatin(t[i + 1])) {
      std::size_t j = i + 1;
      while (j < t.size() && IsLatin(t[j])) ++j;
      const std::string_view word = t.substr(i + 1, j - i - 1);
      static constexpr std::string_view kDropped[] = {
          "hline", "ru", "small", "footnotesize", "scriptsize", "tiny", "normalsize", "large",
          "bf", "rm", "it", "displaystyle", "strut", "hfill", "centering", "raggedright"};
      if (word == "rule" || word == "cline") {
        if (j < t.size() && t[j] == '[') j = t.find(']', j) + 1;
        j = GroupEnd(t, j);
        if (word == "rule") j = GroupEnd(t, j);
        i = j - 1;
        continue;
      }
      if (std::find(std::begin(kDropped), std::end(kDropped), word) != std::end(kDropped)) {
        i = j - 1;
        continue;
      }
    }
    if (!IsSpace(t[i])) s += t[i];
  }
  return s;
}

// Whether a cell holds nothing a reader sees.
bool Blank(std::string_view s) {
  return s.find_first_not_of("${}~") == std::string_view::npos;
}

bool IsInteger(std::string_view s) {
  while (s.ends_with('.')) s.remove_suffix(1);
  return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

// Marks for "not applicable" (a value, "+" and "нет" are answers).
bool NotApplicableMark(std::string_view s) {
  static constexpr std::string_view kMarks[] = {
      "-", "--", "---", "$-$", "$--$", "$---$", "\xE2\x80\x94", "\xE2\x80\x93", "*", "**", "***",
      "$*$", "$\\times$", "x", "$\\cdots$", "...", "\\textemdash", "\\textendash", "$\\ast$"};
  return std::find(std::begin(kMarks), std::end(kMarks), s) != std::end(kMarks);
}

// Returns whether the table has a head: rows above its first variant.
bool FindTableFaults(const Finder& f, std::size_t body) {
  const std::string_view m = f.text;
  std::vector<Row> rows = TableRows(m, body);
  // A head row left wholly blank ("   & \\\hline") is a head all the same:
  // the answers under it stand untitled.
  bool head = false;
  for (const Row& r : rows) {
    if (IsInteger(CellText(m, r[0]))) break;
    if (r.size() > 1) head = true;
  }
  std::erase_if(rows, [&](const Row& r) {
    return std::all_of(r.begin(), r.end(), [&](const Cell& c) { return Blank(CellText(m, c)); });
  });
  if (rows.empty()) return head;
  // Header rows stand above the first row that starts with a variant's number.
  std::size_t data = 0;
  while (data < rows.size() && !IsInteger(CellText(m, rows[data][0]))) ++data;
  std::set<int> titled, filled;
  std::map<int, std::set<std::string>> marks;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    int column = 0;
    for (std::size_t k = 0; k < rows[r].size(); ++k) {
      const Cell& cell = rows[r][k];
      const std::string text = CellText(m, cell);
      if (r < data) {
        if (!Blank(text)) {
          for (int c = column; c < column + cell.span; ++c) titled.insert(c);
        }
      } else if (k > 0 && cell.span == 1 && !Blank(text)) {
        filled.insert(column);
        if (NotApplicableMark(text)) marks[column].insert(text);
        std::string_view open = text;
        while (!open.empty() && (open[0] == '$' || open[0] == '{')) open.remove_prefix(1);
        if (open.starts_with('+') && open != "+" && open != "+$" && !open.starts_with("+\\infty")) {
          f.Add(cell.from, "ячейка начинается с +", text);
        }
        std::string_view end = m.substr(cell.from, cell.to - cell.from);
        while (!end.empty() && (IsSpace(end.back()) || end.back() == '$' || end.back() == '}')) {
          end.remove_suffix(1);
        }
        if (end.ends_with(',') || (end.ends_with('.') && end.size() > 1 && IsSpace(end[end.size() - 2]))) {
          f.Add(cell.from, "знак в конце ячейки", text);
        }
      }
      column += cell.span;
    }
  }
  titled.erase(0);
  // Under a heading row every column needs its title, not only beside titled ones.
  if (!titled.empty() || data > 0 || head) {
    for (int c : filled) {
      if (c > 0 && !titled.contains(c)) {
        f.Add(rows[0][0].from, "столбец " + std::to_string(c + 1) + " без заголовка",
              Excerpt(m, rows[0][0].from, rows[0].back().to));
        break;
      }
    }
  }
  for (const auto& [column, seen] : marks) {
    if (seen.size() < 2) continue;
    std::string list;
    for (const std::string& s : seen) list += (list.empty() ? "" : " ") + s;
    f.Add(rows[data < rows.size() ? data : 0][0].from,
          "столбец " + std::to_string(column + 1) + ": разные знаки «нет значения»", list);
  }
  return head || data > 0;
}

// Words that say the statement asks for a determinant.
bool AsksDeterminant(std::string_view text) {
  return text.find("пределител") != std::string_view::npos || text.find("det") != std::string_view::npos;
}

}  // namespace

std::string FindingText(const TextFinding& f) {
  return "строка " + std::to_string(f.line) + ": " + f.pattern + ": " + f.text;
}

namespace {

std::vector<TextFinding> TextFaults(std::string_view text, bool determinantAsked) {
  const std::string masked = Masked(text);
  const Lines lines(masked);
  std::vector<TextFinding> out;
  const Finder f{masked, lines, out};
  const std::vector<Span> math = MathSpans(masked);
  FindMisspellings(f);
  FindMixedWords(f);
  FindRunningTextFaults(f, math);
  FindNumberAgreement(f, math);
  FindDoubleDots(f);
  FindGluedUnits(f, math);
  FindRunTogetherMomentUnits(f);
  FindAngularRateUnits(f);
  FindTextModeOperators(f, math);
  FindTitleFullStops(f);
  FindFormulaFaults(f, math);
  if (!determinantAsked) FindDeterminantBars(f, math);
  for (const Box& box : Statements(masked)) {
    FindUnpairedBrackets(f, box.from, box.to);
    FindMixedDecimalMarks(f, math, box);
  }
  std::sort(out.begin(), out.end(), [](const TextFinding& a, const TextFinding& b) { return a.line < b.line; });
  return out;
}

}  // namespace

std::vector<TextFinding> FindTextFaults(std::string_view text) {
  return TextFaults(text, AsksDeterminant(Masked(text)));
}

std::vector<TextFinding> FindKeyTableFaults(std::string_view text) {
  const std::string masked = Masked(text);
  const Lines lines(masked);
  std::vector<TextFinding> out;
  const Finder f{masked, lines, out};
  static constexpr std::string_view kBegin = "\\begin{tabular}";
  bool headAbove = false;  // the table before this one had a head
  for (std::size_t at = masked.find(kBegin); at != std::string::npos; at = masked.find(kBegin, at + 1)) {
    std::size_t body = at + kBegin.size();
    if (body < masked.size() && masked[body] == '[') body = masked.find(']', body) + 1;
    body = GroupEnd(masked, body);
    const bool head = FindTableFaults(f, body);
    // A key cut into parts repeats its head in every part.
    if (headAbove && !head) f.Add(at, "таблица продолжена без заголовка", Around(masked, at));
    headAbove = head;
    // Brackets pair within each cell.
    for (const Row& row : TableRows(masked, body)) {
      for (const Cell& cell : row) FindUnpairedBrackets(f, cell.from, cell.to);
    }
  }
  std::sort(out.begin(), out.end(), [](const TextFinding& a, const TextFinding& b) { return a.line < b.line; });
  return out;
}

std::vector<std::string> CheckDocumentTexts(std::string_view main, std::string_view answers,
                                            std::string_view answers2) {
  const bool determinant = AsksDeterminant(Masked(main));
  std::vector<std::string> all;
  auto add = [&all](std::string_view file, const std::vector<TextFinding>& found) {
    for (const TextFinding& f : found) all.push_back(std::string(file) + ": " + FindingText(f));
  };
  add("main", TextFaults(main, determinant));
  add("otv", TextFaults(answers, determinant));
  add("otv", FindKeyTableFaults(answers));
  add("OT2", TextFaults(answers2, determinant));
  add("OT2", FindKeyTableFaults(answers2));
  return all;
}

namespace {

// Task verbs, as a statement starts its task (and lower-case after a comma).
constexpr std::string_view kTaskVerbs[] = {
    "Найти", "Найдите", "Определить", "Определите", "Вычислить", "Вычислите", "Построить",
    "Постройте", "Составить", "Составьте", "Записать", "Запишите", "Решить", "Решите",
    "Доказать", "Докажите", "Проверить", "Проверьте", "Указать", "Укажите", "Изобразить",
    "Привести", "Выразить", "Разложить", "Исследовать", "Вывести", "Подсчитать", "Получить",
    "Сравнить", "Показать", "Установить", "Выяснить", "Оценить", "Упростить", "Нарисовать",
    "Восстановить", "Выписать", "Подобрать", "Преобразовать", "Выбрать", "Закодировать",
    "Декодировать", "Минимизировать", "Представить", "Разбить", "Расставить", "Перечислить",
    "Заполнить", "Пронумеровать", "Раскрасить", "Упорядочить", "Выделить", "Применить",
    "Рассчитать", "Обучить", "Вычертить", "Описать", "Задать", "Провести", "Смоделировать"};

bool HasTask(std::string_view t) {
  if (t.find('?') != std::string_view::npos) return true;
  for (std::string_view verb : kTaskVerbs) {
    if (t.find(verb) != std::string_view::npos) return true;
    // The lower-case form: the first letter's second byte moves by 0x20
    // (А..П) or to 0xD1 0x80.. (Р..Я).
    std::string lower(verb);
    const auto b = static_cast<unsigned char>(lower[1]);
    if (b >= 0x90 && b <= 0x9F) {
      lower[1] = static_cast<char>(b + 0x20);
    } else if (b >= 0xA0 && b <= 0xAF) {
      lower[0] = static_cast<char>(0xD1);
      lower[1] = static_cast<char>(b - 0x20);
    }
    if (t.find(lower) != std::string_view::npos) return true;
  }
  return false;
}

// A unit of a physical quantity as a word of its own: "кН", "м/с", "Нм", "°".
bool HasUnit(std::string_view t) {
  static constexpr std::string_view kUnits[] = {
      "кН", "Н", "м", "см", "мм", "км", "кг", "г", "рад", "Па", "кПа", "МПа", "ГПа", "Дж", "кДж",
      "Вт", "кВт", "Гц", "кНм", "Нм", "кгм", "град", "мин"};
  if (t.find("\\circ") != std::string_view::npos || t.find("\xC2\xB0") != std::string_view::npos) {
    return true;
  }
  for (std::size_t i = 0; i < t.size();) {
    if (!CyrillicAt(t, i)) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (CyrillicAt(t, i)) i += 2;
    const std::string_view word = t.substr(start, i - start);
    if (std::find(std::begin(kUnits), std::end(kUnits), word) != std::end(kUnits)) return true;
    // "с" alone is a preposition; as a unit it stands after "/" or before "^".
    if (word == "с" && ((start > 0 && t[start - 1] == '/') || (i < t.size() && (t[i] == '^' || t[i] == '$')))) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool NamesUnit(std::string_view text) {
  // An angle inside a trigonometric function ("\cos30^\circ") is a number of
  // the formula, not the unit of a quantity the key gives.
  static const std::regex kTrigAngle(R"(\\(sin|cos|tg|ctg|tan|cot)\s*\(?\s*[0-9.]+\s*\^\s*\\circ)");
  return HasUnit(Masked(std::regex_replace(std::string(text), kTrigAngle, "")));
}

std::vector<std::string> FindMissingTasks(std::string_view main, bool physical) {
  const std::string masked = Masked(main);
  const std::vector<Box> boxes = Statements(masked);
  const bool tickets = masked.find("}}}}\\vfill\\eject") != std::string::npos;
  // A problem set states once, above its variants, what they share.
  std::string_view head;
  if (!tickets && !boxes.empty()) {
    const std::size_t begin = std::min(masked.find("\\begin{document}"), boxes.front().from);
    head = std::string_view(masked).substr(begin, boxes.front().from - begin);
  }
  std::vector<std::string> problems;
  for (std::size_t v = 0; v < boxes.size(); ++v) {
    const std::string_view box = std::string_view(masked).substr(boxes[v].from, boxes[v].to - boxes[v].from);
    const std::string name = "вариант " + std::to_string(v + 1) + ": ";
    if (!HasTask(box) && !HasTask(head)) problems.push_back(name + "нет задания");
    if (physical && !HasUnit(box) && !HasUnit(head)) problems.push_back(name + "нет единиц измерения");
  }
  return problems;
}
