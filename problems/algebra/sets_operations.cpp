// Sets, operations and cardinality ("Дискр. матем." tab, problem 2): |X| and |Y| of letter sets.
#include "problems/algebra/sets_operations.h"

#include <bitset>
#include <initializer_list>
#include <string>

#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

/// Letters a..z as bits 1..26; numbers outside 1..26 are no letter.
using LetterSet = std::bitset<27>;

// Bit 0 stands for no letter, so it stays clear here; otherwise every complement would count one
// element too many.
const LetterSet kUniverse = LetterSet().set().reset(0);

// Builds a set from letter numbers; repeated numbers collapse into one letter, so {3, 3, 0, 27}
// gives just "c".
LetterSet Letters(std::initializer_list<int> numbers) {
  LetterSet s;
  for (int k : numbers) {
    // BuildSets can produce 0, negative numbers or numbers above 26. Bit 0 would be counted as an
    // element, and set() throws std::out_of_range for a position past the end, which a negative
    // number becomes after the cast.
    if (k >= 1 && k <= 26) s.set(static_cast<std::size_t>(k));
  }
  return s;
}

// ~s also turns on bit 0, so the mask with kUniverse is what keeps the result to the 26 letters.
LetterSet Complement(const LetterSet& s) { return kUniverse & ~s; }
LetterSet Minus(const LetterSet& s, const LetterSet& t) { return s & ~t; }

int CountLetterSet(const LetterSet& s) { return static_cast<int>(s.count()); }

/// "a,c,z": the letters in alphabetical order, no blanks; empty for an empty set.
std::string LetterList(const LetterSet& s) {
  std::string text;
  for (int k = 1; k <= 26; ++k) {
    if (!s.test(static_cast<std::size_t>(k))) continue;
    if (!text.empty()) text += ',';
    text += static_cast<char>('a' + k - 1);
  }
  return text;
}

void WriteLetterSet(const LetterSet& s) { TexWrite(LetterList(s)); }
// A set in the key, closing the formula its label opened: "\{a,b\}$",
// an empty one "\varnothing$".
void WriteSetValueAns(const LetterSet& s) {
  const std::string letters = LetterList(s);
  TexWriteAns((letters.empty() ? std::string("\\varnothing") : "\\{" + letters + "\\}") + "$");
}

// The four sets of one variant; both X and Y are computed from the same instance.
struct Sets {
  LetterSet a, b, c, d;
};

// The sizes vary because numbers may coincide or fall outside the alphabet. For parameters 1, 2,
// 3, 4, 5, 6 the first list is {6, 5, 4, 3, 0, 5}: 0 is dropped and 5 counts once, so A =
// {c,d,e,f}; likewise B = {b,c,e,g,o,x}, C = {b,c,i,n,o} and D = {b,d,s,t,x,y}.
Sets BuildSets(int p1, int p2, int p3, int p4, int p5, int p6) {
  return {
      Letters({p6, p5, p4, p3, p1 - 1, p2 + p3}),
      Letters({p5 + 10, p4 + 20, p2 + 1, p5, p2, p3 + p4}),
      Letters({p3 + p6, p1 + p3 - 2, p1 + p3 - 1, p2 + p3 + p4, 2 * p3 + p4 + 4, 2 * p3 + p4 + 5}),
      Letters({p5 + 14, p5 + 15, p5 + 19, p5 + 20, p3 - 1, p2, p1 - 2, p2 + p3 - 1})};
}

// Entry kind - 1 is the printed form of case kind in ExpressionX, so the two must change together,
// and ShownInTicket with them. Each text ends with the "$" that closes the formula opened by
// "$X=".
const char* const kXTexts[] = {
    "(A\\cup B)\\cap D$",
    "(A\\cup D)\\cap C$",
    "(A\\cup B)\\cap C$",
    "(A\\backslash  B)\\cap (C\\cap D)$",
    "(A\\backslash  B)\\cap (\\overline{C}\\cap D)$",
    "(A\\cap B)\\cup C$",
    "(A\\cap C)\\cup B$",
    "(A\\backslash  C)\\cap\\overline{B}$",
    "(A\\cap B)\\cup (D\\cap C)$",
    "(A\\cap C)\\cup (D\\cap B)$",
};

// Expects kind 1..10, which the caller ensures; the default branch is kind 10.
LetterSet ExpressionX(int kind, const Sets& s) {
  switch (kind) {
    case 1:
      return (s.a | s.b) & s.d;
    case 2:
      return (s.a | s.d) & s.c;
    case 3:
      return (s.a | s.b) & s.c;
    case 4:
      return Minus(s.a, s.b) & s.c & s.d;
    case 5:
      return Minus(s.a, s.b) & Complement(s.c) & s.d;
    case 6:
      return (s.a & s.b) | s.c;
    case 7:
      return (s.a & s.c) | s.b;
    case 8:
      return Minus(s.a, s.c) & Complement(s.b);
    case 9:
      return (s.a & s.b) | (s.c & s.d);
    default:
      return (s.a & s.c) | (s.b & s.d);
  }
}

/// One Y kind: its statement line, its two parts and their answer labels.
struct YKind {
  const char* text;
  const char* label1;
  const char* separator;
  const char* label2;
};

// Entry kind - 1 must match the same case of ExpressionY. Each text closes the "$Y=" formula,
// while each label opens a formula that WriteSetValueAns closes.
const YKind kYKinds[] = {
    {"(A\\cap \\overline{B})\\cup (C\\backslash D)$.", "$(A\\cap \\overline{B})=", " & ",
     " $(C\\backslash D)="},
    {"(\\overline{A}\\cap \\overline{B})\\backslash(C\\cup D)$.",
     " $(\\overline{A}\\cap \\overline{B})=", "&", "$(C\\cup D)="},
    {"(\\overline{A}\\cap D)\\cup (C\\backslash B) $.", "$(\\overline{A}\\cap D)=", "&",
     " $(C\\backslash B)="},
    {"(A\\backslash D)\\cup (\\overline{C}\\backslash\\overline{B}) $.", "$A\\backslash D=", "&",
     " $\\overline{C}\\backslash\\overline{B}="},
};

// The two operands t1 and t2 go into the key beside the result y, which is their union except in
// kind 2, where it is their difference.
struct YParts {
  LetterSet t1, t2, y;
};

YParts ExpressionY(int kind, const Sets& s) {
  switch (kind) {
    case 1: {
      const LetterSet t1 = s.a & Complement(s.b), t2 = Minus(s.c, s.d);
      return {t1, t2, t1 | t2};
    }
    case 2: {
      const LetterSet t1 = Complement(s.a) & Complement(s.b), t2 = s.c | s.d;
      return {t1, t2, Minus(t1, t2)};
    }
    case 3: {
      const LetterSet t1 = s.d & Complement(s.a), t2 = Minus(s.c, s.b);
      return {t1, t2, t1 | t2};
    }
    default: {
      // A difference of complements: the letters outside C that are not outside B, which is the
      // same as B without C.
      const LetterSet t1 = Minus(s.a, s.d), t2 = Minus(Complement(s.c), Complement(s.b));
      return {t1, t2, t1 | t2};
    }
  }
}

/// Whether the ticket form shows the set: only the sets X uses.
bool ShownInTicket(char name, int xKind) {
  // A occurs in all ten X expressions, so it falls to the default; the conditions for the others
  // list the kinds whose expression lacks that set.
  switch (name) {
    case 'B':
      return xKind != 2;
    case 'C':
      return xKind != 1;
    case 'D':
      return xKind != 3 && xKind != 6 && xKind != 7 && xKind != 8;
    default:
      return true;
  }
}

}  // namespace

void Discrete02Head() {
  VariantBoxWidth = 125;
  TexWrite("\\tabcolsep=1pt");
  TexWriteAns("\\small");
  // Number, |X|, |Y| and the two parts of Y; WriteSetsVariant fills its row in this order.
  OpenAnswerTable(5);
  // The last two columns hold the two parts of Y's expression.
  TexWriteLnAns(NamedAssignmentsMode
                    ? "\\No &\\tiny $|X|$&\\tiny  $|Y|$&\\tiny часть 1 $Y$&\\tiny часть 2 $Y$&  \\\\\\hline"
                    : "\\No &\\tiny $|X|$&\\tiny $|Y|$&\\tiny часть 1 $Y$&\\tiny часть 2 $Y$\\\\\\hline");
  TexWriteLn(" Универсальное множество состоит из 26 строчных букв латинского алфавита.");
  TexWriteLn(" Заданы множества $A$, $B$, $C$ и $D$. ");
  TexWriteLn(" Вычислить мощность множеств $X$ и $Y$.\\\\");
}

namespace {

// The ticket's statement comes from the head, which asks for X and Y; only
// another tab's exam item (its own question asks for X) takes the X-only form.
void WriteSetsVariant(bool xOnly) {
  const int p1 = VariantParam1, p2 = VariantParam2;
  const Sets sets = BuildSets(p1, p2, VariantParam3, VariantParam4, VariantParam5, VariantParam6);
  // P2 both feeds the sets and selects the X kind; a value outside 1..10 falls back to kind 1,
  // which keeps the kXTexts index in range. With parameters 1..6 as P1..P6, kind 2 gives (A∪D)∩C =
  // {b,c}, so |X| = 2.
  const int xKind = p2 >= 1 && p2 <= 10 ? p2 : 1;
  const LetterSet x = ExpressionX(xKind, sets);

  if (!xOnly) TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 2) + " ");
  // The entries refer to the sets without copying them, so this table must not outlive the local
  // sets.
  const struct {
    char name;
    const LetterSet& set;
    const char* opening;
    const char* closing;
  } kShown[] = {
      {'A', sets.a, " $A=\\{", "\\}$,\\\\"},
      {'B', sets.b, " $B=\\{", xOnly ? "\\}$," : "\\}$,\\\\"},
      {'C', sets.c, " $C=\\{", "\\}$,\\\\"},
      {'D', sets.d, " $D=\\{", "\\}$.\\\\  "},
  };
  for (const auto& shown : kShown) {
    if (xOnly && !ShownInTicket(shown.name, xKind)) continue;
    TexWriteLn(shown.opening);
    WriteLetterSet(shown.set);
    TexWriteLn(shown.closing);
  }
  TexWrite("$X=");
  TexWrite(kXTexts[xKind - 1]);
  // Closes the number cell and opens the next one, so the Y values below must follow directly.
  TexTextNumAns("&", "&", CountLetterSet(x));
  if (xOnly) {
    TexWrite(".");
    return;
  }

  // P1 selects the Y kind in the same way, with 1 as the fallback outside 1..4. For parameters
  // 1..6, kind 1 joins {d,f} and {c,i,n,o}, so |Y| = 6.
  const int yKind = p1 >= 1 && p1 <= 4 ? p1 : 1;
  const YKind& y = kYKinds[yKind - 1];
  const YParts parts = ExpressionY(yKind, sets);
  TexWriteLn(", \\\\[1mm] $Y=");
  TexWriteLn(y.text);
  TexTextNumAns("  ", " & ", CountLetterSet(parts.y));
  TexWriteAns(y.label1);
  WriteSetValueAns(parts.t1);
  TexWriteAns(y.separator);
  TexWriteAns(y.label2);
  WriteSetValueAns(parts.t2);
}

}  // namespace

void Discrete02Variant() { WriteSetsVariant(false); }

void Discrete02XItem() { WriteSetsVariant(true); }
