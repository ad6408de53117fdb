/*
 * Feeds short hand-written TeX fragments to the separate checks and compares the messages, or just
 * their number, with what is expected. Most tests run a table of named cases through one check;
 * small lambdas wrap a case in the box or ticket text the check looks for. Exact Russian messages
 * are compared, so rewording one in the checks means changing it here too.
 */
#include "tests/doc_checks.h"

#include <gtest/gtest.h>

namespace {

// The cases fix what counts as a cell. With \multicolumn{2} the row holds 1 + 1 cells and the &
// makes 3, one more than the two declared; in the repeat case 1 + 2 * 1 columns are declared, so
// only the row of four fails.
TEST(DocChecksTest, AnswerTableRows) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t problems;
  } cases[] = {
      {"fits",
       "\\begin{tabular}{|l|l|l|}\\hline \n\\No\\ru & a & b\\\\\\hline\n1 & 2 & 3 \\\\"
       "\\hline\\end{tabular}",
       0},
      {"one cell too many", "\\begin{tabular}{|l|l|}\\hline \n1 & 2 & 3 \\\\\\hline\\end{tabular}",
       1},
      {"multicolumn counts its span",
       "\\begin{tabular}{|r|r|}\n\\multicolumn{2}{|c|}{x} & y\\\\\\end{tabular}", 1},
      {"braces and escapes hide & and \\\\",
       "\\begin{tabular}{|l|l|}\n1 & {a & b}\\parbox{1cm}{x\\\\y} \\& z\\\\\\end{tabular}", 0},
      {"p columns and repeats",
       "\\begin{tabular}{p{2cm}*{2}{|c}}\n1&2&3\\\\4&5&6&7\\\\\\end{tabular}", 1},
      {"nested tabular",
       "\\begin{tabular}{|l|l|}\n1 & \\begin{tabular}{l}a\\\\b\\end{tabular}\\\\"
       "\\end{tabular}",
       0},
      {"unclosed", "\\begin{tabular}{|l|}\n1 \\\\", 1},
      {"rows outside tables", "{ A5}\\\\ a & b \\\\[14pt]", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckAnswerTables(c.text).size(), c.problems) << c.what;
  }
  EXPECT_EQ(CheckAnswerTables("\\begin{tabular}{|l|l|}\n1 & 2 & 3\\\\\\end{tabular}").at(0),
            "строка 1: таблица 1 объявляет 2 столбцов, в строке 1 ячеек 3");
}

TEST(DocChecksTest, VariantBoxes) {
  auto box = [](const std::string& inside) {
    return " \n\\fboxsep=8pt\\noindent\\fbox{\\parbox{420pt}{\n" + inside +
           "}}%\n\\rule{0pt}{50pt}\\rule{12pt}{0pt}";
  };
  struct Case {
    const char* what;
    std::string inside;
    std::vector<std::string> problems;
  } cases[] = {
      {"balanced", "{\\bf x} $a^{2}$ \\{ \\$ % } $\n", {}},
      {"open brace", "{\\bf x $a$\n", {"вариант 1: фигурные скобки не сбалансированы (итог 1)"}},
      {"close first", "}{ $a$\n", {"вариант 1: фигурные скобки не сбалансированы (итог 0)"}},
      {"odd dollars", "$a$ $b\n", {"вариант 1: нечетное число знаков $"}},
  };
  for (const Case& c : cases) {
    // Behind a sound box the faulty one becomes variant 2, so only the number of messages is
    // compared here; the exact text is checked with the box alone.
    EXPECT_EQ(CheckVariantBoxes(box("ok\n") + box(c.inside)).size(), c.problems.size()) << c.what;
    EXPECT_EQ(CheckVariantBoxes(box(c.inside)), c.problems) << c.what;
  }
  EXPECT_EQ(CheckVariantBoxes("\\fboxsep=8pt\\noindent\\fbox{\\parbox{1pt}{\nx"),
            std::vector<std::string>{"вариант 1: рамка не закрыта"});
}

// The ticket ending in \vskip1pt shows that this mark is sought only on the line after the header;
// otherwise the statement before it would be cut away and reported missing.
TEST(DocChecksTest, Statements) {
  const std::string header = "\\noindent{\\small \\Blue{{\\bf Задача~A5.1.}}}\n";
  auto box = [&](const std::string& after) {
    return "\\fboxsep=8pt\\noindent\\fbox{\\parbox{228pt}{\n" + header + after +
           "}}%\n\\rule{0pt}{50pt}\\rule{12pt}{0pt} \n";
  };
  auto ticket = [&](const std::string& after) {
    return header + "\\hfill{\\tiny{\\it 1}}\\par \n" + after + "}}}}\\par\\vskip4mm ";
  };
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> problems;
  } cases[] = {
      {"statement", box("\\hfill{\\tiny{\\it 12}}\\vskip1pt Найти $x$.\n"), {}},
      {"named, margins", box("\\vskip33mm\\hfill {\\small\\it Иванов} \\vskip1pt $x$\n"), {}},
      {"empty", box("\\hfill{\\tiny{\\it 12}}\\vskip1pt"), {"вариант 1: нет текста задачи"}},
      {"blank and comments",
       box("\\hfill{\\tiny{\\it 12}}\\vskip1pt  \n% x\n"),
       {"вариант 1: нет текста задачи"}},
      {"second of two",
       box("\\vskip1pt a") + box("\\vskip1pt\n"),
       {"вариант 2: нет текста задачи"}},
      {"ticket", ticket(" Найти $x$.\n"), {}},
      {"ticket ending in a skip", ticket("Найти\n$x$\\vskip1pt \n"), {}},
      {"empty ticket", ticket("\n"), {"вариант 1: нет текста задачи"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CheckStatements(c.text), c.problems);
  }
}

// The commands \infty and \inf and the word "info" must stay silent; "3inf" is caught because a
// digit ends no word but also begins none.
TEST(DocChecksTest, NonFiniteNumbers) {
  EXPECT_EQ(FindNonFiniteTokens("$x=-nan$ \\infty\n\\inf_x y=Inf info 3inf"),
            (std::vector<std::string>{"строка 1: nan", "строка 2: Inf", "строка 2: inf"}));
}

// In "0.73-0-0.35" only the first minus is reported, as the second leads a real number. The date
// passes because a digit follows each zero after a hyphen.
TEST(DocChecksTest, NegativeZeros) {
  EXPECT_EQ(FindNegativeZeros("a & -0.000& $-0$ \\pp{-0}{2}\n8+0.73-0-0.35 -0{,}00\n-0.5 -0.05 -10 "
                              "-0{,}3 2026-01-05 -0"),
            (std::vector<std::string>{"строка 1: -0.000 (знак у нуля)", "строка 1: -0 (знак у нуля)",
                                      "строка 1: -0 (знак у нуля)", "строка 2: -0 (знак у нуля)",
                                      "строка 2: -0{,}00 (знак у нуля)", "строка 3: -0 (знак у нуля)"}));
}

}  // namespace
