#include "tests/problems/kinematics/printed_formula.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

struct PrintedFormula::Node {
  enum Kind { kNumber, kT, kAdd, kSub, kMul, kDiv, kPow, kNeg, kFunction } kind;
  double number = 0;
  std::string function;
  double power = 1;  // \sin^2 x
  std::unique_ptr<Node> a, b;

  double Eval(double t) const {
    switch (kind) {
      case kNumber: return number;
      case kT: return t;
      case kAdd: return a->Eval(t) + b->Eval(t);
      case kSub: return a->Eval(t) - b->Eval(t);
      case kMul: return a->Eval(t) * b->Eval(t);
      case kDiv: return a->Eval(t) / b->Eval(t);
      case kPow: return std::pow(a->Eval(t), b->Eval(t));
      case kNeg: return -a->Eval(t);
      case kFunction: return std::pow(Apply(a->Eval(t)), power);
    }
    return 0;
  }

  double Apply(double x) const {
    if (function == "sin") return std::sin(x);
    if (function == "cos") return std::cos(x);
    if (function == "tg") return std::tan(x);
    if (function == "ln") return std::log(x);
    if (function == "sh") return std::sinh(x);
    if (function == "ch") return std::cosh(x);
    if (function == "arccos") return std::acos(x);
    if (function == "arcsin") return std::asin(x);
    if (function == "sqrt") return std::sqrt(x);
    throw std::runtime_error("no function " + function);
  }
};

namespace {

using Node = PrintedFormula::Node;
using NodePtr = std::unique_ptr<Node>;

NodePtr Make(Node::Kind kind, NodePtr a = nullptr, NodePtr b = nullptr) {
  auto n = std::make_unique<Node>();
  n->kind = kind;
  n->a = std::move(a);
  n->b = std::move(b);
  return n;
}

NodePtr Number(double x) {
  NodePtr n = Make(Node::kNumber);
  n->number = x;
  return n;
}

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  NodePtr Whole() {
    NodePtr n = Expr();
    Skip();
    if (pos_ != s_.size()) Fail("unexpected text");
    return n;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::runtime_error(why + " at " + std::to_string(pos_) + " in \"" + std::string(s_) +
                             "\"");
  }

  // Blanks and the spacing and sizing commands that carry no value.
  void Skip() {
    for (;;) {
      if (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\r')) {
        ++pos_;
      } else if (StartsWith("\\,") || StartsWith("\\ ")) {
        pos_ += 2;
      } else if (StartsWith("\\left") || StartsWith("\\right")) {
        pos_ += StartsWith("\\left") ? 5 : 6;
      } else {
        return;
      }
    }
  }

  bool StartsWith(std::string_view w) const { return s_.substr(pos_, w.size()) == w; }

  char Peek() {
    Skip();
    return pos_ < s_.size() ? s_[pos_] : '\0';
  }

  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected '") + c + "'");
    ++pos_;
  }

  // The name of a command at pos_ ("\frac" gives "frac"), without consuming it.
  std::string CommandName() const {
    std::size_t p = pos_ + 1;
    while (p < s_.size() && std::isalpha(static_cast<unsigned char>(s_[p]))) ++p;
    return std::string(s_.substr(pos_ + 1, p - pos_ - 1));
  }

  static bool IsFunction(const std::string& name) {
    for (const char* f : {"sin", "cos", "tg", "ln", "sh", "ch", "arccos", "arcsin"}) {
      if (name == f) return true;
    }
    return false;
  }

  bool StartsPrimary() {
    const char c = Peek();
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 't' || c == 'e' ||
        c == '(' || c == '{') {
      return true;
    }
    if (c != '\\') return false;
    const std::string name = CommandName();
    return name == "pi" || name == "frac" || name == "frc" || name == "sqrt" || name == "mbox" ||
           IsFunction(name);
  }

  NodePtr Expr() {
    NodePtr n;
    if (Peek() == '-') {
      ++pos_;
      n = Make(Node::kNeg, Term());
    } else {
      if (Peek() == '+') ++pos_;
      n = Term();
    }
    for (;;) {
      const char c = Peek();
      if (c == '+') {
        ++pos_;
        n = Make(Node::kAdd, std::move(n), Term());
      } else if (c == '-') {
        ++pos_;
        n = Make(Node::kSub, std::move(n), Term());
      } else {
        return n;
      }
    }
  }

  // Products and quotients, left to right; a product needs no sign.
  NodePtr Term() {
    NodePtr n = Factor();
    for (;;) {
      if (Peek() == '/') {
        ++pos_;
        n = Make(Node::kDiv, std::move(n), Factor());
      } else if (StartsPrimary()) {
        n = Make(Node::kMul, std::move(n), Factor());
      } else {
        return n;
      }
    }
  }

  NodePtr Factor() {
    NodePtr n = Primary();
    if (Peek() == '^') {
      ++pos_;
      n = Make(Node::kPow, std::move(n), Exponent());
    }
    return n;
  }

  // A braced group, or a single digit or t.
  NodePtr Exponent() {
    const char c = Peek();
    if (c == '{') return Group('{', '}');
    ++pos_;
    if (std::isdigit(static_cast<unsigned char>(c))) return Number(c - '0');
    if (c == 't') return Make(Node::kT);
    Fail("bad exponent");
  }

  NodePtr Group(char open, char close) {
    Expect(open);
    NodePtr n = Expr();
    Expect(close);
    return n;
  }

  NodePtr Primary() {
    const char c = Peek();
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      const std::size_t start = pos_;
      while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) {
        ++pos_;
      }
      return Number(std::stod(std::string(s_.substr(start, pos_ - start))));
    }
    if (c == 't') {
      ++pos_;
      return Make(Node::kT);
    }
    if (c == 'e') {
      ++pos_;
      return Number(std::numbers::e);
    }
    if (c == '(') return Group('(', ')');
    if (c == '{') return Group('{', '}');
    if (c != '\\') Fail("unexpected character");
    std::string name = CommandName();
    pos_ += name.size() + 1;
    if (name == "pi") return Number(std::numbers::pi);
    if (name == "frac" || name == "frc") {
      NodePtr num = Group('{', '}');
      return Make(Node::kDiv, std::move(num), Group('{', '}'));
    }
    if (name == "sqrt") {
      NodePtr n = Make(Node::kFunction, Group('{', '}'));
      n->function = "sqrt";
      return n;
    }
    if (name == "mbox") {
      Expect('{');
      const std::size_t start = pos_;
      while (pos_ < s_.size() && s_[pos_] != '}') ++pos_;
      name = std::string(s_.substr(start, pos_ - start));
      while (!name.empty() && name.back() == ' ') name.pop_back();
      Expect('}');
    }
    if (!IsFunction(name)) Fail("unknown command \\" + name);
    NodePtr n = Make(Node::kFunction);
    n->function = name;
    if (Peek() == '^') {
      ++pos_;
      const char d = Peek();
      ++pos_;
      if (!std::isdigit(static_cast<unsigned char>(d))) Fail("bad function power");
      n->power = d - '0';
    }
    const char next = Peek();
    if (next == '(' || next == '{') {
      n->a = Primary();
    } else {
      // "\sin 4t": the product of numbers, t and \pi that follows.
      NodePtr arg = Primary();
      while (StartsChain()) arg = Make(Node::kMul, std::move(arg), Primary());
      n->a = std::move(arg);
    }
    return n;
  }

  bool StartsChain() {
    const char c = Peek();
    if (std::isdigit(static_cast<unsigned char>(c)) || c == 't') return true;
    return c == '\\' && CommandName() == "pi";
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

}  // namespace

PrintedFormula::PrintedFormula(std::string_view tex) : root_(Parser(tex).Whole()) {}
PrintedFormula::~PrintedFormula() = default;
PrintedFormula::PrintedFormula(PrintedFormula&&) noexcept = default;
PrintedFormula& PrintedFormula::operator=(PrintedFormula&&) noexcept = default;

double PrintedFormula::operator()(double t) const { return root_->Eval(t); }

std::string TextBetween(std::string_view text, std::string_view open, std::string_view close,
                        std::size_t from) {
  const std::size_t a = text.find(open, from);
  if (a == std::string_view::npos) throw std::runtime_error("no \"" + std::string(open) + "\"");
  const std::size_t b = text.find(close, a + open.size());
  if (b == std::string_view::npos) throw std::runtime_error("no \"" + std::string(close) + "\"");
  return std::string(text.substr(a + open.size(), b - a - open.size()));
}
