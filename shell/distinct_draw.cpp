#include "shell/distinct_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/state_owners.h"
#include "shell/texout/channel.h"
#include "shell/variant_guard.h"

namespace {

constexpr int kMaxRounds = 100;
constexpr int kIdleRounds = 20;

// Puts the generation state, the owners' states and the channels back
// however the trial ends.
class TrialScope {
 public:
  TrialScope() : shell_(gShell), main_(TexFile), ans_(AnswersFile), ans2_(AnswersFile2) {
    for (OutputChannel* channel : {&TexFile, &AnswersFile, &AnswersFile2}) {
      if (!channel->IsOpen()) channel->OpenMemory();
    }
  }
  ~TrialScope() {
    gShell = shell_;
    owners_.Restore();
    TexFile = main_;
    AnswersFile = ans_;
    AnswersFile2 = ans2_;
  }
  TrialScope(const TrialScope&) = delete;
  TrialScope& operator=(const TrialScope&) = delete;

 private:
  const ShellState shell_;
  const SavedOwnerStates owners_;
  const OutputChannel main_, ans_, ans2_;
};

// What a trial gave, as compared: the shown statement of each variant, or
// nothing for a rejected one.
using Shown = std::vector<std::optional<std::string>>;

Shown ShownOf(const std::vector<TriedVariant>& tried) {
  Shown shown;
  for (const TriedVariant& t : tried) shown.push_back(ShownProblem(t));
  return shown;
}

// The variants to draw again: the rejected ones and every later copy of a statement.
std::vector<std::size_t> Offending(const Shown& got) {
  std::vector<std::size_t> redo;
  std::set<std::string> seen;
  for (std::size_t v = 0; v < got.size(); ++v) {
    if (!got[v] || !seen.insert(*got[v]).second) redo.push_back(v);
  }
  return redo;
}

// Variants per statement (rejected ones count for none).
std::map<std::string, int> Uses(const Shown& got) {
  std::map<std::string, int> uses;
  for (const auto& s : got) {
    if (s) ++uses[*s];
  }
  return uses;
}

// Pairs of variants with one statement; a rejected variant weighs more than
// any number of pairs.
long Badness(const Shown& got) {
  long pairs = 0;
  for (const auto& [statement, n] : Uses(got)) pairs += n * (n - 1L) / 2;
  const long rejected = std::count(got.begin(), got.end(), std::nullopt);
  return rejected * kSetVariants * kSetVariants + pairs;
}

// The text without its LaTeX comments: from an unescaped "%" to the line end, both gone.
std::string WithoutComments(const std::string& statement) {
  std::string shown;
  for (std::size_t i = 0; i < statement.size(); ++i) {
    if (statement[i] == '%') {
      std::size_t slashes = 0;
      while (slashes < shown.size() && shown[shown.size() - 1 - slashes] == '\\') ++slashes;
      if (slashes % 2 == 0) {
        i = statement.find('\n', i);
        if (i == std::string::npos) break;
        continue;
      }
    }
    shown += statement[i];
  }
  return shown;
}

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '@'; }

// A coordinate as compared: in tenths of a unit, which at the unit lengths
// in use (about a point) is finer than a printer draws; text that is no
// plain number stays as it is.
std::string Coordinate(std::string_view text) {
  std::size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  const std::string number(text.substr(first, last - first));
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  if (number.empty() || end != number.c_str() + number.size()) return number;
  const long tenths = std::lrint(value * 10);
  return std::to_string(tenths);
}

// A parenthesised pair or triple of coordinates, each rounded: "(34.83, 1)" gives "(348,10)".
std::string Coordinates(std::string_view inner) {
  std::string out = "(";
  for (std::size_t from = 0;;) {
    const std::size_t comma = inner.find(',', from);
    out += Coordinate(inner.substr(from, comma == std::string_view::npos ? inner.npos : comma - from));
    if (comma == std::string_view::npos) break;
    out += ',';
    from = comma + 1;
  }
  return out + ")";
}

// The body of a picture as the page shows it: the strokes and placed
// objects it draws, each with the colour groups, declarations and line
// width it is drawn in, as a sorted set. Drawing order, the direction a
// segment was drawn in and repeated strokes leave the page unchanged, so
// they are left out.
class PictureReader {
 public:
  std::string Items(std::string_view body) {
    Read(body, "");
    std::string out;
    for (const std::string& item : items_) out += item + "\n";
    return out;
  }

 private:
  // The text from at to the brace, bracket or parenthesis that closes the
  // one at at (escaped braces are text); at moves past the closing one.
  static std::string_view Balanced(std::string_view text, std::size_t& at) {
    const char open = text[at];
    const char close = open == '{' ? '}' : open == '[' ? ']' : ')';
    const std::size_t from = ++at;
    for (int depth = 1; at < text.size(); ++at) {
      if (text[at] == '\\') {
        ++at;
      } else if (text[at] == open) {
        ++depth;
      } else if (text[at] == close && --depth == 0) {
        return text.substr(from, at++ - from);
      }
    }
    return text.substr(from);
  }

  static void SkipBlanks(std::string_view text, std::size_t& at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
  }

  // The next braced argument, or "" when none follows.
  static std::string_view Argument(std::string_view text, std::size_t& at) {
    SkipBlanks(text, at);
    return at < text.size() && text[at] == '{' ? Balanced(text, at) : std::string_view();
  }

  // How many braced arguments follow the coordinates of an object command.
  static int ObjectArguments(std::string_view name) {
    if (name == "put") return 1;
    if (name == "multiput") return 2;
    return 0;
  }

  // Reads a body in the context of its enclosing groups.
  void Read(std::string_view body, const std::string& groups) {
    std::string declared;  // declarations of this group so far
    const auto context = [&] { return groups + declared + "|"; };
    for (std::size_t at = 0; at < body.size();) {
      const char c = body[at];
      if (IsBlank(c)) {
        ++at;
      } else if (c == '{') {
        Read(Balanced(body, at), context() + "{");
      } else if (c == '}') {
        ++at;  // a stray closing brace closes nothing here
      } else if (c != '\\') {
        const std::size_t from = at;
        while (at < body.size() && body[at] != '\\' && body[at] != '{' && body[at] != '}') ++at;
        std::string_view text = body.substr(from, at - from);
        while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
        Add(context() + std::string(text));
      } else {
        ReadCommand(body, at, context, declared);
      }
    }
  }

  template <typename Context>
  void ReadCommand(std::string_view body, std::size_t& at, const Context& context,
                   std::string& declared) {
    const std::size_t from = ++at;
    if (at < body.size() && IsLetter(body[at])) {
      while (at < body.size() && IsLetter(body[at])) ++at;
      if (at < body.size() && body[at] == '*') ++at;
    } else if (at < body.size()) {
      ++at;
    }
    const std::string name(body.substr(from, at - from));
    if (name == "mt" || name == "pp") {
      const std::string x = Coordinate(Argument(body, at));
      const std::string point = "(" + x + "," + Coordinate(Argument(body, at)) + ")";
      if (name == "pp") {
        const std::string& a = std::min(point, pen_), &b = std::max(point, pen_);
        Add(context() + "line " + width_ + " " + a + b);
      }
      pen_ = point;
      return;
    }
    if (name == "spe" || name == "speh" || name == "spehh") {
      width_ = name;
      return;
    }
    if (name == "special") {
      std::string arg(Argument(body, at));
      if (arg.rfind("em:linewidth", 0) == 0) {
        std::erase_if(arg, IsBlank);
        width_ = arg == "em:linewidth0.1pt" ? "spe" : arg == "em:linewidth0.5pt" ? "speh"
                 : arg == "em:linewidth1pt" ? "spehh" : arg;
      } else {
        Add(context() + "\\special{" + arg + "}");
      }
      return;
    }
    std::size_t next = at;
    SkipBlanks(body, next);
    if (next < body.size() && (body[next] == '(' || (body[next] == '[' && name != "\\"))) {
      // An object at coordinates: \put(x,y){..}, \multiput(..)(..){n}{..}, \qbezier[n](..)(..)(..).
      std::string item = context() + "\\" + name;
      at = next;
      if (body[at] == '[') item += "[" + std::string(Balanced(body, at)) + "]";
      for (SkipBlanks(body, at); at < body.size() && body[at] == '('; SkipBlanks(body, at)) {
        item += Coordinates(Balanced(body, at));
      }
      for (int k = ObjectArguments(name); k > 0; --k) item += "{" + std::string(Argument(body, at)) + "}";
      Add(item);
      return;
    }
    if (name == "linethickness" || name == "color") {
      declared += "\\" + name + "{" + std::string(Argument(body, at)) + "}";
      return;
    }
    if (next < body.size() && body[next] == '{') {
      // A colour or other wrapper around drawing; one that draws nothing of
      // its own (\usebox{\name}) is itself the object.
      at = next;
      const std::string_view inner = Balanced(body, at);
      const long before = added_;
      const std::string pen = pen_, width = width_;
      Read(inner, context() + "\\" + name + "{");
      if (added_ == before && pen == pen_ && width == width_) {
        Add(context() + "\\" + name + "{" + std::string(inner) + "}");
      }
      return;
    }
    declared += "\\" + name + " ";
  }

  void Add(std::string item) {
    items_.insert(std::move(item));
    ++added_;
  }

  std::set<std::string> items_;
  long added_ = 0;           // items read, repeats included
  std::string pen_ = "?";    // where the path stands
  std::string width_ = "?";  // the path's line width, which groups do not bound
};

// The statement as shown, with the text outside its pictures or without it.
std::string ShownText(const std::string& statement, bool withText) {
  const std::string text = WithoutComments(statement);
  static constexpr std::string_view kBegin = "\\begin{picture}", kEnd = "\\end{picture}";
  std::string shown;
  std::size_t at = 0;
  for (std::size_t begin = text.find(kBegin); begin != std::string::npos;
       begin = text.find(kBegin, at)) {
    // The size and origin stay text; the body ends at its own \end{picture}.
    std::size_t body = begin + kBegin.size();
    while (body < text.size() && (text[body] == '(' || IsBlank(text[body]))) {
      if (text[body] == '(') body = text.find(')', body);
      if (body == std::string::npos) return shown + (withText ? text.substr(at) : "");
      ++body;
    }
    std::size_t end = body;
    for (int depth = 1; depth > 0;) {
      const std::size_t nextBegin = text.find(kBegin, end), nextEnd = text.find(kEnd, end);
      if (nextEnd == std::string::npos) return shown + (withText ? text.substr(at) : "");
      if (nextBegin < nextEnd) {
        ++depth;
        end = nextBegin + kBegin.size();
      } else {
        --depth;
        end = nextEnd + (depth > 0 ? kEnd.size() : 0);
      }
    }
    // A picture's size and origin are part of it.
    shown += withText ? text.substr(at, body - at) : text.substr(begin, body - begin);
    shown += PictureReader().Items(std::string_view(text).substr(body, end - body));
    at = end;
  }
  return shown + (withText ? text.substr(at) : "");
}

}  // namespace

std::string ShownStatement(const std::string& statement) { return ShownText(statement, true); }

std::string ShownFigures(const std::string& statement) { return ShownText(statement, false); }

std::optional<std::string> ShownProblem(const TriedVariant& variant) {
  if (variant.rejected) return std::nullopt;
  return variant.byFigure ? ShownFigures(variant.statement) : ShownStatement(variant.statement);
}

void SpreadRepeatedVariants(SetTable& set, const std::array<int, 7>& bounds,
                            const RandomBelow& random, const VariantTrial& trial) {
  Shown got = ShownOf(trial(set));
  for (int round = 0, idle = 0; round < kMaxRounds && idle < kIdleRounds; ++round) {
    const std::vector<std::size_t> redo = Offending(got);
    if (redo.empty()) return;
    std::map<std::string, int> uses = Uses(got);
    // A whole fresh set offers 34 candidates for one trial. A statement
    // hardly ever depends on the variant's place; the trial of the changed
    // set sees each where it stands, and only a better set is kept.
    SetTable fresh;
    for (auto& variant : fresh) {
      for (int k = 0; k < 7; ++k) variant[k] = random(bounds[k]) + 1;
    }
    const Shown offers = ShownOf(trial(fresh));
    std::vector<bool> taken(offers.size(), false);
    SetTable next = set;
    for (std::size_t v : redo) {
      // The offer that repeats the fewest variants, if fewer than v repeats now.
      const int now = got[v] ? uses[*got[v]] - 1 : kSetVariants;
      std::size_t best = offers.size();
      int bestUses = now;
      for (std::size_t u = 0; u < offers.size(); ++u) {
        if (taken[u] || !offers[u] || uses[*offers[u]] >= bestUses) continue;
        best = u;
        bestUses = uses[*offers[u]];
      }
      if (best == offers.size()) continue;
      taken[best] = true;
      if (got[v]) --uses[*got[v]];
      ++uses[*offers[best]];
      next[v] = fresh[best];
    }
    Shown nextGot;
    if (next != set) nextGot = ShownOf(trial(next));
    if (next == set || Badness(nextGot) >= Badness(got)) {
      ++idle;
      continue;
    }
    set = next;
    got = std::move(nextGot);
    idle = 0;
  }
}

std::vector<TriedVariant> TryVariants(const SetTable& set,
                                      const std::function<void()>& beforeVariant) {
  const TrialScope scope;
  for (int v = 1; v <= kSetVariants; ++v) {
    for (int k = 1; k <= 7; ++k) {
      VariantParamTable[v][k] = static_cast<byte>(set[v - 1][k - 1]);
    }
  }
  const bool byFigure = FigureIsProblem(ActiveTab, ProblemIndex);
  std::vector<TriedVariant> got;
  for (int v = 1; v <= kSetVariants; ++v) {
    VariantIndex = v;
    SelectVariantParams(static_cast<byte>(v));
    if (beforeVariant) beforeVariant();
    DrawRejected = false;
    const std::size_t mark = TexFile.Mark();
    const bool failed = CallVariantGuarded(ProblemIndex).has_value();
    got.push_back({TexFile.Text().substr(mark), failed || DrawRejected, byFigure});
  }
  return got;
}

SetRefiner DistinctVariants(std::function<void()> beforeVariant) {
  return [beforeVariant = std::move(beforeVariant)](SetTable& set, const std::array<int, 7>& bounds,
                                                    const RandomBelow& random) {
    SpreadRepeatedVariants(set, bounds, random, [&](const SetTable& candidate) {
      return TryVariants(candidate, beforeVariant);
    });
  };
}
