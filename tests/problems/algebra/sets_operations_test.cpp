// Sets, operations and cardinality: head, plain variants and the ticket form.
#include "problems/algebra/sets_operations.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace {

// Checks the sets problem through its three entry points: the head, a full variant with X and Y,
// and a short item with X alone. They take no arguments, so the tests feed them through globals
// and read the result back from two in-memory channels. Each case therefore opens the channels,
// sets the globals, makes the call and then compares whole texts.
class SetsOperationsTest : public StateTest {
 protected:
  // Must run before the call under test. Both variant counters are set to 1, and the rows pinned
  // in PlainVariants carry that number in their first cell.
  void SetParams(int p1, int p2, int p3, int p4, int p5, int p6) {
    VariantParam1 = p1, VariantParam2 = p2, VariantParam3 = p3;
    VariantParam4 = p4, VariantParam5 = p5, VariantParam6 = p6;
    FirstVariantNo = 1, VariantIndex = 1;
  }
};

TEST_F(SetsOperationsTest, HeadPlainAndNamed) {
  const char* const statement =
      "\\tabcolsep=1pt Универсальное множество состоит из 26 строчных букв латинского алфавита.\n"
      " Заданы множества $A$, $B$, $C$ и $D$. \n"
      " Вычислить мощность множеств $X$ и $Y$.\\\\\n";
  struct Case {
    bool named;
    // The named form differs by an extra empty cell at the end of the row and a second space
    // before $|Y|$; both are pinned.
    const char* header;
  } const cases[] = {
      {false, "\\No &\\tiny $|X|$&\\tiny $|Y|$&\\tiny часть 1 $Y$&\\tiny часть 2 $Y$\\\\\\hline\n"},
      {true, "\\No &\\tiny $|X|$&\\tiny  $|Y|$&\\tiny часть 1 $Y$&\\tiny часть 2 $Y$&  \\\\\\hline\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    // Set before the head runs, because the head picks its header row by this mode.
    NamedAssignmentsMode = c.named;
    Discrete02Head();
    EXPECT_EQ(VariantBoxWidth, 125);
    EXPECT_TEXT_EQ(statement, Main());
    EXPECT_TEXT_EQ(std::string("\\small\\begin{tabular}{|l|l|l|l|l|l|l|}\\hline \n") + c.header,
                   Ans());
  }
}

TEST_F(SetsOperationsTest, PlainVariants) {
  // The counts can be checked by hand from the printed sets. In the first case A and B together
  // hold 9 of the 26 letters, so part 1 has 17; C and D take k, l, q, r, t, u and z from it, which
  // leaves |Y| = 10. In the third, the parts {c,o,y} and {j,k,o,y} share two letters, so their
  // union counts 5, not 7.
  struct Case {
    const char* what;
    int p1, p2, p3, p4, p5, p6;
    const char* main;
    const char* ans;
  } const cases[] = {
      {"Y of kind 2: a difference", 2, 3, 4, 5, 6, 7,
       " $A=\\{\na,d,e,f,g\\}$,\\\\\n"
       " $B=\\{\nc,d,f,i,p,y\\}$,\\\\\n"
       " $C=\\{\nd,e,k,l,q,r\\}$,\\\\\n"
       " $D=\\{\nc,f,t,u,y,z\\}$.\\\\  \n"
       "$X=(A\\cup B)\\cap C$, \\\\[1mm] $Y=\n"
       "(\\overline{A}\\cap \\overline{B})\\backslash(C\\cup D)$.\n",
       " 1 &2&  10 &  $(\\overline{A}\\cap \\overline{B})=\\{b,h,j,k,l,m,n,o,q,r,s,t,u,v,w,x,z\\}$"
       "&$(C\\cup D)=\\{c,d,e,f,k,l,q,r,t,u,y,z\\}$"},
      {"an empty X and an empty part; numbers 0 and -1 are no letter", 1, 4, 1, 1, 1, 1,
       " $A=\\{\na,e\\}$,\\\\\n"
       " $B=\\{\na,b,d,e,k,u\\}$,\\\\\n"
       " $C=\\{\na,b,f,g,h\\}$,\\\\\n"
       " $D=\\{\nd,o,p,t,u\\}$.\\\\  \n"
       "$X=(A\\backslash  B)\\cap (C\\cap D)$, \\\\[1mm] $Y=\n"
       "(A\\cap \\overline{B})\\cup (C\\backslash D)$.\n",
       " 1 &0&  5 & $(A\\cap \\overline{B})=\\varnothing$ &  $(C\\backslash D)=\\{a,b,f,g,h\\}$"},
      {"P6 beyond 26 adds no letter", 4, 10, 15, 15, 15, 33,
       " $A=\\{\nc,o,y\\}$,\\\\\n"
       " $B=\\{\nj,k,o,y\\}$,\\\\\n"
       " $C=\\{\nq,r\\}$,\\\\\n"
       " $D=\\{\nb,j,n,x\\}$.\\\\  \n"
       "$X=(A\\cap C)\\cup (D\\cap B)$, \\\\[1mm] $Y=\n"
       "(A\\backslash D)\\cup (\\overline{C}\\backslash\\overline{B}) $.\n",
       " 1 &1&  5 & $A\\backslash D=\\{c,o,y\\}$& $\\overline{C}\\backslash\\overline{B}=\\{j,k,o,y\\}$"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    SetParams(c.p1, c.p2, c.p3, c.p4, c.p5, c.p6);
    Discrete02Variant();
    EXPECT_TEXT_EQ(c.main, Main());
    EXPECT_TEXT_EQ(c.ans, Ans());
  }
}

// The short item of another tab's exam shows only the sets X uses, ends X
// with "." and writes one cell; it leaves the parameters as it found them.
TEST_F(SetsOperationsTest, XOnlyItem) {
  // With P2 = 1, X does not use C, so C is left out, and (A∪B)∩D = {a,u} gives 2. With P2 = 4 all
  // four sets appear and A\B is already empty, hence 0.
  struct Case {
    int p2;
    const char* main;
    const char* ans;
  } const cases[] = {
      {1,
       " $A=\\{\na,b\\}$,\\\\\n"
       " $B=\\{\na,b,k,u\\}$,\n"
       " $D=\\{\na,o,p,t,u\\}$.\\\\  \n"
       "$X=(A\\cup B)\\cap D$.",
       "&2&"},
      {4,
       " $A=\\{\na,e\\}$,\\\\\n"
       " $B=\\{\na,b,d,e,k,u\\}$,\n"
       " $C=\\{\na,b,f,g,h\\}$,\\\\\n"
       " $D=\\{\nd,o,p,t,u\\}$.\\\\  \n"
       "$X=(A\\backslash  B)\\cap (C\\cap D)$.",
       "&0&"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p2);
    TexFile.OpenMemory();
    AnswersFile.OpenMemory();
    // With P2 = 4 these are the parameters of the second plain variant, so both tests must print
    // the same four sets.
    SetParams(1, c.p2, 1, 1, 1, 1);
    Discrete02XItem();
    EXPECT_EQ(VariantParam1, 1);
    EXPECT_TEXT_EQ(c.main, Main());
    EXPECT_EQ(Ans(), c.ans);
  }
}

}  // namespace
