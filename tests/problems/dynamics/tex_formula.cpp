/*
 * Evaluates printed TeX formulas as numbers and takes answer texts apart into formulas. The
 * evaluator is a recursive descent over one text that computes while it reads, with no tree in
 * between: its methods share a cursor, and each leaves it just past what it consumed. TexEquations
 * turns the formulas between dollar signs into definitions, which EvalTex can then use for letters
 * that have no given value. Anything the grammar does not cover ends in a runtime_error that
 * quotes the text and the position.
 */
#include "tests/problems/dynamics/tex_formula.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Precedence follows the calls: Sum, Signed, Product, Power, Atom, from loosest to tightest. The
// text and both tables are only referred to, so they must outlive the parser.
class Parser {
 public:
  Parser(std::string_view s, const TexVars& vars, const TexDefs& defs, int depth)
      : s_(s), vars_(vars), defs_(defs), depth_(depth) {}

  // A formula counts only if it is read to the end: "a)" stops at the bracket and throws instead
  // of returning a.
  double All() {
    const double v = Sum();
    Skip();
    if (i_ != s_.size()) Fail("unread text");
    return v;
  }

  // A letter's name as it starts at the text's beginning.
  static std::string NameOf(std::string_view s) {
    // The empty tables last only for this statement, so this parser must do nothing that looks up
    // a value; Name reads the text alone.
    Parser p(s, {}, {}, 0);
    p.Skip();
    return p.Name();
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(what + " at " + std::to_string(i_) + " in \"" + std::string(s_) +
                             "\"");
  }

  // The command must end where the name does, so "\dot" is not found in "\dots". Callers move the
  // cursor themselves, by the length of the name and 1 for the backslash.
  bool AtCommand(std::string_view name) const {
    if (s_.substr(i_, name.size() + 1) != "\\" + std::string(name)) return false;
    const std::size_t after = i_ + name.size() + 1;
    return after >= s_.size() || !std::isalpha(static_cast<unsigned char>(s_[after]));
  }

  // Blanks and the commands that only space or size the formula.
  void Skip() {
    for (;;) {
      while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '~' || s_[i_] == '\n')) ++i_;
      if (s_.substr(i_, 2) == "\\," || s_.substr(i_, 2) == "\\;" || s_.substr(i_, 2) == "\\!" ||
          s_.substr(i_, 2) == "\\ ") {
        i_ += 2;
        continue;
      }
      bool skipped = false;
      // Dropping "\left" leaves its bracket in place, so "\left(" reads as "(". The loop then
      // starts over, because blanks and further commands may follow.
      for (const char* c : {"left", "right", "Big", "big", "displaystyle"}) {
        if (AtCommand(c)) {
          i_ += std::string_view(c).size() + 1;
          skipped = true;
          break;
        }
      }
      if (!skipped) return;
    }
  }

  // Moves the cursor past blanks first, so afterwards i_ stands on the returned character. The
  // zero at the end of the text matches no operator, which ends the loops.
  char Peek() {
    Skip();
    return i_ < s_.size() ? s_[i_] : '\0';
  }

  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected '") + c + "'");
    ++i_;
  }

  // Terms are taken from left to right, so 7-2-1 is 4. A sign of its own is accepted before the
  // first term only; "a+-b" throws.
  double Sum() {
    double v = Signed();
    for (;;) {
      const char c = Peek();
      if (c == '+') {
        ++i_;
        v += Product();
      } else if (c == '-') {
        ++i_;
        v -= Product();
      } else {
        return v;
      }
    }
  }

  // The minus applies to the whole product after it, powers included: "-3^2" is -9.
  double Signed() {
    const char c = Peek();
    if (c == '-') {
      ++i_;
      return -Signed();
    }
    if (c == '+') {
      ++i_;
      return Signed();
    }
    return Product();
  }

  // Decides whether a factor follows without a sign between. "\cdot" is left to Product and a line
  // break "\\" ends the product; other commands count as factors.
  bool StartsAtom() {
    const char c = Peek();
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '(' || c == '{' ||
        std::isalpha(static_cast<unsigned char>(c)))
      return true;
    return c == '\\' && !AtCommand("cdot") && s_.substr(i_, 2) != "\\\\";
  }

  // Division and unwritten multiplication bind equally, from left to right: "1/2a" is half of a,
  // and "6/2(3)" is 9. A denominator of several factors needs brackets, as in "v/(fg)".
  double Product() {
    double v = Power();
    for (;;) {
      const char c = Peek();
      if (c == '/') {
        ++i_;
        v /= Power();
      } else if (c == '*') {
        ++i_;
        v *= Power();
      } else if (AtCommand("cdot")) {
        i_ += 5;
        v *= Power();
      } else if (StartsAtom()) {
        v *= Power();
      } else {
        return v;
      }
    }
  }

  // The product of atoms that a function without a bracket takes: "\cos kt";
  // it ends where a bracket or the next function starts ("\sin x\cos x").
  double Chain() {
    // A slash ends the chain too, so "\sin 2x/3" is sin(2x) divided by 3.
    double v = Power();
    while (StartsAtom() && Peek() != '(' && !AtFunction()) v *= Power();
    return v;
  }

  double Power() {
    double base = Atom();
    // The factorial comes before the power, so "3!^2" is 36. The thin negative space "\!" is not
    // mistaken for it, because Peek has skipped that already.
    if (Peek() == '!') {  // n!
      ++i_;
      base = std::tgamma(base + 1);
    }
    if (Peek() != '^') return base;
    ++i_;
    return std::pow(base, Script());
  }

  // A superscript or argument: a braced formula or one character.
  double Script() {
    const char c = Peek();
    if (c == '{') {
      ++i_;
      const double v = Sum();
      Expect('}');
      return v;
    }
    // Without braces just one digit is taken, as TeX does: "x^23" is x squared times 3, and
    // "\frac12" is one half.
    if (std::isdigit(static_cast<unsigned char>(c))) {
      ++i_;
      return c - '0';
    }
    return Atom();
  }

  double Number() {
    const std::size_t start = i_;
    while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.'))
      ++i_;
    return std::stod(std::string(s_.substr(start, i_ - start)));
  }

  // A plain letter is a name by itself, so "kt" is k times t. The backslash and the braces of a
  // subscript are dropped: "v_{max}" gives "v_max" and "S_\alpha" gives "S_alpha". The keys of the
  // value table must be spelled this way.
  std::string Name() {
    std::string name;
    if (AtCommand("dot")) {  // "\dot x" is x', "\dot q_1" q_1', "\dot\varphi" varphi'
      i_ += 4;
      Skip();
      return Name() + "'";
    }
    if (s_[i_] == '\\') {
      const std::size_t start = ++i_;
      while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) ++i_;
      name = std::string(s_.substr(start, i_ - start));
    } else {
      name = std::string(1, s_[i_++]);
    }
    if (i_ < s_.size() && s_[i_] == '_') {
      ++i_;
      name += '_';
      if (s_[i_] == '{') {
        const std::size_t close = s_.find('}', i_);
        name += std::string(s_.substr(i_ + 1, close - i_ - 1));
        i_ = close + 1;
      } else if (s_[i_] == '\\') {
        const std::size_t start = ++i_;
        while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) ++i_;
        name += std::string(s_.substr(start, i_ - start));
      } else {
        name += s_[i_++];
      }
    }
    // Taken here, before Power sees the caret, so a starred letter is a name and not a power.
    if (s_.substr(i_, 2) == "^*") {
      name += "^*";
      i_ += 2;
    }
    return name;
  }

  double Value(const std::string& name) {
    // A given value wins over a definition of the same letter.
    if (const auto it = vars_.find(name); it != vars_.end()) return it->second;
    if (const auto it = defs_.find(name); it != defs_.end()) {
      // Stops definitions that lead back to themselves, such as "A=A+1", which would otherwise
      // recurse without end.
      if (depth_ > 10) Fail("definitions nest too deep");
      // The definition gets a parser with its own cursor and must be readable to its end.
      return Parser(it->second, vars_, defs_, depth_ + 1).All();
    }
    Fail("no value for \"" + name + "\"");
  }

  // A function's value; a power right after its name applies to the value:
  // "\sin^2 x" is (sin x)².
  double Function(const std::function<double(double)>& f) {
    double power = 1;
    if (Peek() == '^') {
      ++i_;
      power = Script();
    }
    // With a bracket the argument ends at its close, so "\sin(x)y" is sin(x) times y.
    if (Peek() == '(') {
      ++i_;
      const double v = Sum();
      Expect(')');
      return std::pow(f(v), power);
    }
    return std::pow(f(Chain()), power);
  }

  using RealFunction = double (*)(double);
  // Angles are in radians, and "tg" and "ctg" are the tangent and cotangent as these texts write
  // them. The lambdas pick the double version of the overloaded library functions.
  static const std::vector<std::pair<const char*, RealFunction>>& Functions() {
    static const std::vector<std::pair<const char*, RealFunction>> kFunctions = {
        {"sin", [](double x) { return std::sin(x); }},
        {"cos", [](double x) { return std::cos(x); }},
        {"tg", [](double x) { return std::tan(x); }},
        {"ctg", [](double x) { return 1 / std::tan(x); }},
        {"ln", [](double x) { return std::log(x); }},
        {"exp", [](double x) { return std::exp(x); }},
        {"arcsin", [](double x) { return std::asin(x); }},
    };
    return kFunctions;
  }

  bool AtFunction() {
    Skip();
    for (const auto& [name, f] : Functions()) {
      if (AtCommand(name)) return true;
    }
    return false;
  }

  double Atom() {
    const char c = Peek();
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return Number();
    if (c == '(' || c == '{') {
      ++i_;
      const double v = Sum();
      Expect(c == '(' ? ')' : '}');
      return v;
    }
    // Only an e with the caret right behind it is the exponential; otherwise it is looked up like
    // other letters.
    if (c == 'e' && s_.substr(i_ + 1, 1) == "^") {
      ++i_;
      ++i_;
      return std::exp(Script());
    }
    if (c == '\\') {
      if (AtCommand("frac")) {
        i_ += 5;
        // The two declarators are evaluated in order, so the numerator is read before the
        // denominator.
        const double a = Script(), b = Script();
        return a / b;
      }
      if (AtCommand("sqrt")) {
        i_ += 5;
        double root = 2;
        if (Peek() == '[') {
          ++i_;
          root = Sum();
          Expect(']');
        }
        // "\sqrt[3]{-8}" gives -2 through the branch below, since pow of a negative number with
        // exponent 1/3 is NaN. An even root of a negative number does stay NaN and does not throw.
        const double radicand = Script();
        // An odd root of a negative number is real.
        if (radicand < 0 && std::fmod(root, 2) == 1) return -std::pow(-radicand, 1 / root);
        return std::pow(radicand, 1 / root);
      }
      if (AtCommand("pi")) {
        i_ += 3;
        return M_PI;
      }
      for (const auto& [name, f] : Functions()) {
        if (AtCommand(name)) {
          i_ += std::string_view(name).size() + 1;
          return Function(f);
        }
      }
    }
    // An unsupported command is also read as a name, so it ends in the "no value" error unless a
    // table holds it.
    if (c == '\\' || std::isalpha(static_cast<unsigned char>(c))) return Value(Name());
    Fail("no formula");
  }

  std::string_view s_;
  std::size_t i_ = 0;
  const TexVars& vars_;
  const TexDefs& defs_;
  int depth_;
};

}  // namespace

double EvalTex(std::string_view formula, const TexVars& vars, const TexDefs& defs) {
  return Parser(formula, vars, defs, 0).All();
}

// Text outside the dollar signs is ignored, and so are formulas without an equals sign. When a
// name is defined twice, the later formula replaces the earlier one.
TexDefs TexEquations(std::string_view text) {
  TexDefs defs;
  for (std::size_t open = text.find('$'); open != std::string_view::npos;) {
    const std::size_t close = text.find('$', open + 1);
    if (close == std::string_view::npos) break;
    std::string_view piece = text.substr(open + 1, close - open - 1);
    while (!piece.empty() && (piece.back() == ',' || piece.back() == '.' || piece.back() == ' '))
      piece.remove_suffix(1);
    // Split at the first equals sign. In "a=b=c" the right side is "b=c", which throws once it is
    // evaluated.
    if (const std::size_t eq = piece.find('='); eq != std::string_view::npos) {
      std::string_view name = piece.substr(0, eq);
      while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
      while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
      // Stored under the name as printed, so that a test can ask for "S_\alpha" in the answer's
      // own spelling.
      defs[std::string(name)] = std::string(piece.substr(eq + 1));
      // Letters used in other formulas are named as the parser reads them.
      defs[Parser::NameOf(name)] = std::string(piece.substr(eq + 1));
    }
    open = text.find('$', close + 1);
  }
  return defs;
}

// Splits the text between the first opening and the last closing bracket at its outer commas:
// "(2t, f(a,b))" gives "2t" and " f(a,b)". Blanks stay in the parts, and an empty pair of brackets
// gives one empty part.
std::vector<std::string> TexTuple(std::string_view bracketed) {
  std::vector<std::string> parts;
  const std::size_t open = bracketed.find('('), close = bracketed.rfind(')');
  int depth = 0;
  std::string current;
  for (std::size_t k = open + 1; k < close; ++k) {
    const char c = bracketed[k];
    if (c == '\\' && k + 1 < close) {  // "\," is a space, not a separator
      current += c;
      current += bracketed[++k];
      continue;
    }
    // Commas inside inner brackets or braces belong to a part, so the depth must be back at 0 for
    // a comma to separate.
    if (c == '(' || c == '{') ++depth;
    if (c == ')' || c == '}') --depth;
    if (c == ',' && depth == 0) {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // The last part has no comma after it and is added here.
  parts.push_back(current);
  return parts;
}
