/*
 * Tests the text checks on small hand-made documents and runs them over documents the program
 * generates. The table-driven cases wrap a fragment in a minimal document or table, run one check,
 * and compare the patterns found: a faulty fragment must yield its pattern, a look-alike must
 * yield nothing. The sweep helpers read the shared TexFile, AnswersFile and AnswersFile2, so a
 * document must have been generated into them first. Their findings go through a list of accepted
 * exceptions before becoming test failures. The set helper also returns whether the key names
 * units, a value the ticket helper takes as a parameter.
 */
#include "tests/text_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "shell/catalogue.h"
#include "shell/colloquium.h"
#include "shell/dispatch.h"
#include "shell/messages.h"
#include "shell/problemset.h"
#include "shell/setfile.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/catalogue_texts.h"
#include "tests/problems/problem_set_support.h"
#include "tests/shell/temp_dir.h"

namespace {

// A problem set's main document with one variant holding statement.
std::string OneVariant(const std::string& statement) {
  return "\\begin{document}\n\\fboxsep=8pt\\noindent\\fbox{\\parbox{432pt}{\n"
         "\\noindent{\\small \\Blue{{\\bf Задача~A-1.1.}}}\n\\hfill{\\tiny{\\it 1}}\\vskip1pt" +
         statement + "}}%\n\\rule{0pt}{50pt}\\rule{12pt}{0pt}\n\\end{document}";
}

// An answer table with a header row and one row of cells.
std::string OneRowTable(const std::string& header, const std::string& row, int columns) {
  // The parameter columns sets only the column specification: 3 gives {|lll|}. It isn't compared
  // with the cells in header and row, so the caller must keep them in step. A row may itself
  // contain a row break, which is how one case below gets two data rows out of this helper.
  return "\\begin{tabular}{|" + std::string(static_cast<std::size_t>(columns), 'l') +
         "|}\\hline\n" + header + "\\\\\\hline\n" + row + "\\\\\\hline\n\\end{tabular}";
}

// Keeps the order and any duplicates but drops line and text, so an empty result means that the
// check found nothing at all.
std::vector<std::string> Patterns(const std::vector<TextFinding>& found) {
  std::vector<std::string> p;
  for (const TextFinding& f : found) p.push_back(f.pattern);
  return p;
}

}  // namespace

// Each fault of a statement found with its pattern, and the fine kinds
// that look like one found as nothing.
TEST(TextChecks, StatementFaultsAndTheirLookAlikes) {
  // Faulty fragments stand beside correct ones that differ from them in a small detail. For
  // example, "$E=1\cdot10^{5}$" must pass although "$R=1\cdot F$" is a fault, because a power of
  // ten may carry the factor 1. When a rule is widened, these empty-pattern rows show whether it
  // now catches correct text.
  struct Case {
    const char* statement;
    const char* pattern;  // "" when nothing may be found
  } cases[] = {
      {"Найти десперсию.", "опечатка"},
      {"Числа, котрые делятся на 3.", "опечатка"},
      {"Найти реакц опоры.", "опечатка"},
      {"Найти реакции опоры.", ""},
      {"Дана Пaрaбола $y=x^2$.", "латинская буква в русском слове"},
      {"на расстоянии16 см.", "слово слито с числом"},
      {"Точки $A$ , $B$.", "пробел перед запятой"},
      {"Точки $A$%\n, $B$.", ""},
      {"Скорость $\\omega=3\\frac{1}{c}$.", "секунда курсивной c"},
      {"Скорость $\\omega=3c^{-1}$.", "секунда курсивной c"},
      {"Время $t=2~c$.", "секунда курсивной c"},
      {"Жесткость $c=20$~Н/м, $c_1=2c$.", ""},
      {"Время $t=2$~с.", ""},
      {"Решить $+5x+2y=0$.", "формула или член начинается с +"},
      {"Прямая $x=+3$.", "формула или член начинается с +"},
      {"Предел при $x\\to+\\infty$ и $x\\to+0$.", ""},
      {"Сумма $3x^2+0$.", "член +0"},
      {"Выход равен $+1$, множество $A=\\{0.3/1+0.2/2+0/3\\}$.", ""},
      {"Сила $R=0\\cdot F+2$.", "множитель 0·"},
      {"Сила $R=1\\cdot F$.", "множитель 1·"},
      {"Жесткость $E=1\\cdot10^{5}$.", ""},
      {"Решить $1x+2y=3$.", "коэффициент 1 при букве"},
      {"Решить $2x+0y=3$.", "коэффициент 0 при букве"},
      {"Интеграл $x+1\\ln(x^2+1)$.", "коэффициент 1 при букве"},
      {"Точки $x_1=1$, $x_{10}=10$, $A(1;0)$, $10x=1$.", ""},
      {"Дано $\\tg\\alpha=0.25$, $\\tg\\beta=0{,}75$.", "два десятичных знака в условии"},
      {"Дано $a=0{,}25$, $b=0{,}75$.", ""},
      {"Найти $\\left(\\cos(2/n)+\\sin(4/n\\right)^{n}$.", "скобки не парные"},
      {"Найти $\\left(x+1$.", "скобки \\left и \\right не парные"},
      {"Промежуток $[0;1)$, пункты 1) и б).", ""},
      {"Найти ранг $\\left|\\begin{array}{cc}1&2\\\\3&4\\end{array}\\right|$.",
       "матрица в знаках определителя"},
      {"Найти определитель $\\left|\\begin{array}{cc}1&2\\\\3&4\\end{array}\\right|$.", ""},
      {"Решить $3x=2 \\pmod{5}$.", "сравнение со знаком ="},
      {"Решить $3x\\equiv2 \\pmod{5}$.", ""},
      {"Их в 4 раз больше.", "слово не согласовано с числом"},
      {"Учились 33 студентов.", "слово не согласовано с числом"},
      {"Множество из 31 чисел.", "слово не согласовано с числом"},
      {"Расставлено 21 книг.", "слово не согласовано с числом"},
      {"В 4 раза больше, 21 раз, 13 раз, 33 студента, 21 студент, из 31 числа, из 22 чисел, "
       "из 21 человека, 22 человека, 25 человек, 21 книга, 24 книги, 0.5 раза, $x_2$ раз.",
       ""},
      {"Кривая при $t=0..1$.", "«..» в диапазоне"},
      {"Для $k=1,..,5$.", "«..» в диапазоне"},
      {"Для $k=1,\\ldots,5$, $t\\in[0;1]$, числа 1, 2, ..., 5.", ""},
      {"Сила $P_1=52$кН.", "число слито с единицей"},
      {"Модуль $E=2\\cdot 10^{5}$МПа.", "число слито с единицей"},
      {"Сила $P_1=52$~кН, $E=2\\cdot 10^{5}$\\,МПа, точка $A$на оси.", ""},
      {"Момент $M=5$~кНм.", "единица без знака умножения"},
      {"Жесткость $EJ=1000$~Нм$^2$.", "единица без знака умножения"},
      {"Трение $k=12$~Нмс.", "единица без знака умножения"},
      {"Моменты инерции (кгм$^2$).", "единица без знака умножения"},
      {"Момент $M=5$~кН$\\cdot$м, $M_1=2$~Н$\\cdot$м, $k=12$~Н$\\cdot$м$\\cdot$с, $m=3$~кг, "
       "$J=2$~кг$\\cdot$м$^2$.",
       ""},
      {"Дано $\\dot\\varphi=2$~с$^{-1}$.", "единица угловой скорости не «рад/с»"},
      {"Дано $\\omega_{OA}=3~\\mbox{с}^{-1}$, ускорения ($\\mbox{с}^{-2}$).",
       "единица угловой скорости не «рад/с»"},
      {"Дано $\\omega_{OA}=3~\\mbox{рад/с}$.", "единица угловой скорости не «рад/с»"},
      {"Дано $\\omega_{OA}=3$~рад/с, $\\varepsilon=2$~рад/с$^2$, угловые скорости (рад/с), "
       "$t=2$~с, $v=5$~см/с, $a=1$~м/с$^2$.",
       ""},
      {"Сила $F=2\\cos(\\pi t/5)$+$4$.", "знак операции вне формулы"},
      {"Масса $m=$0.5~кг.", "знак операции вне формулы"},
      {"Прямая $-(x$+$1)/5$.", "знак операции вне формулы"},
      {"Сила $F=2\\cos(\\pi t/5)+4$, масса $m=0.5$~кг, при $x=1$ и $y=2$, $T$-образная, "
       "$$y=x+1,$$ где $x>0$.",
       ""},
      {"{\\Large\\bf Дерево. Кодировка.}", "точка в конце заголовка"},
      {"{\\bf Ответы.\\\\ Дерево. Кодировка.  }}", "точка в конце заголовка"},
      {"{\\Large\\bf Дерево. Кодировка}, {\\bf Ответы.\\\\ Дерево}}", ""},
  };
  for (const Case& c : cases) {
    // Names the failing fragment in the output, since all rows share the same assertions.
    SCOPED_TRACE(c.statement);
    const std::vector<std::string> found = Patterns(FindTextFaults(OneVariant(c.statement)));
    if (*c.pattern == '\0') {
      // Comparing with an empty vector, rather than testing for emptiness, makes a failure print
      // the patterns that were wrongly found.
      EXPECT_EQ(found, std::vector<std::string>{});
    } else {
      // Only the presence of the pattern is required. A fragment may trigger further rules without
      // failing here, so these rows don't prove that a fault is reported just once.
      EXPECT_NE(std::find(found.begin(), found.end(), c.pattern), found.end())
          << ::testing::PrintToString(found);
    }
  }
  // A finding names its line and what it saw.
  const std::vector<TextFinding> found = FindTextFaults(OneVariant("Числа, котрые."));
  // A fatal assertion, because the lines below index found[0], which would be out of range if
  // nothing had been found.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].line, 4);
  // Checks only the beginning of the message, up to the text that was seen, so the extent of the
  // quoted excerpt is left open.
  EXPECT_NE(FindingText(found[0]).find("строка 4: опечатка: "), std::string::npos);
}

TEST(TextChecks, KeyTableFaultsAndTheirLookAlikes) {
  // Columns count from 1 and include the number column, so the untitled third cell of "\No & $x$ &
  // " is "столбец 3". A title spanning two columns covers both. A table that starts straight with
  // values is accepted on its own, but is a fault when it follows a titled table.
  struct Case {
    std::string table;
    const char* pattern;  // "" when nothing may be found
  } cases[] = {
      {OneRowTable("\\No & $x$ & $y$", "1 & $+5x$ & 2", 3), "ячейка начинается с +"},
      {OneRowTable("\\No & $x$ & знак", "1 & 3 & +", 3), ""},
      {OneRowTable("\\No & $x$ & $y$", "1 & 3, & 2", 3), "знак в конце ячейки"},
      {OneRowTable("\\No & $x$ & $y$", "1 & 3 . & 2", 3), "знак в конце ячейки"},
      {OneRowTable("\\No & $x$ & $y$", "1 & 3. & 2", 3), ""},
      {OneRowTable("\\No & $x$ & ", "1 & 3 & 2", 3), "столбец 3 без заголовка"},
      {OneRowTable("\\No & & ", "1 & 3 & 2", 3), "столбец 2 без заголовка"},
      {OneRowTable("\\No & \\multicolumn{2}{c|}{$x$, $y$}", "1 & 3 & 2", 3), ""},
      {OneRowTable("   & ", "1 & 3", 2), "столбец 2 без заголовка"},
      {OneRowTable("\\No & $x$", "1 & 3", 2) + "\\begin{tabular}{|l|l|}\\hline\n2 & 4\\\\\\hline\n\\end{tabular}",
       "таблица продолжена без заголовка"},
      {OneRowTable("\\No & $x$", "1 & 3", 2) + OneRowTable("\\No & $x$", "2 & 4", 2), ""},
      {"\\begin{tabular}{|l|l|}\\hline\n1 & 3\\\\\n2 & 4\\\\\\hline\n\\end{tabular}", ""},
      {OneRowTable("\\No & $x$ & $y$", "1 & $-$ & 2\\\\\n2 & --- & 3", 3),
       "столбец 2: разные знаки «нет значения»"},
      {OneRowTable("\\No & $x$ & $y$", "1 & $(3;4$ & 2", 3), "скобки не парные"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const std::vector<std::string> found = Patterns(FindKeyTableFaults(c.table));
    if (*c.pattern == '\0') {
      EXPECT_EQ(found, std::vector<std::string>{});
    } else {
      EXPECT_NE(std::find(found.begin(), found.end(), c.pattern), found.end())
          << ::testing::PrintToString(found);
    }
  }
}

TEST(TextChecks, AKeyNamesAUnitOnlyForAQuantity) {
  EXPECT_TRUE(NamesUnit("$v_B=4$~м/с"));
  EXPECT_TRUE(NamesUnit("$\\alpha=30^\\circ$"));
  // The degree signs here belong to the arguments of \cos and \sin, not to the value of the key,
  // so they don't make it a physical quantity. In the line above, 30^\circ is the value itself and
  // counts.
  EXPECT_FALSE(NamesUnit("$a_c=\\sqrt{(a_B\\cos30^\\circ-\\omega^2l)^2+(a_B\\sin 30^\\circ)^2}$"));
}

TEST(TextChecks, TasksAndUnits) {
  struct Case {
    const char* statement;
    bool physical;
    // The exact messages in order; an empty list means that the statement passes. The third row
    // has units but no task and the fourth a task but no units, so each of the two messages is
    // seen alone. The rows with physical false show that units aren't demanded there.
    std::vector<std::string> want;
  } cases[] = {
      {"Дано $F=5$~кН. Определить реакции опор.", true, {}},
      {"Какова вероятность выпадения герба?", false, {}},
      {"Дано $F=5$~кН, $M=3$~кНм.", true, {"вариант 1: нет задания"}},
      {"Дано $q=4$, $M_1=3$. Определить реакции опор.", true, {"вариант 1: нет единиц измерения"}},
      {"Матрица $A$. Найти $A^{-1}$.", false, {}},
      {"Скорость $v=2$~м/с. Найти ускорение (в м/с$^2$).", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    EXPECT_EQ(FindMissingTasks(OneVariant(c.statement), c.physical), c.want);
  }
}

namespace {

// Findings of the catalogue that wait for their mends: the type and the
// rule, with why. Every other finding fails the run.
struct KnownFinding {
  // There is no level here, so an entry covers the given tab and problem at all levels.
  int tab, problem;
  const char* pattern;
  // For the reader of the list; the matching in Known doesn't use it.
  const char* why;
};
// While this is empty, Known returns false for any finding and Report turns each one into a
// failure.
const std::vector<KnownFinding> kKnownFindings = {};

bool Known(int tab, int problem, const std::string& finding) {
  for (const KnownFinding& k : kKnownFindings) {
    // The leading ": " ties the pattern to the start of a message part. In "строка 4: опечатка:
    // котрые" the pattern "опечатка" matches after the line number, whereas a fragment from the
    // middle of a word would not. The text after the pattern is free, so one entry covers all
    // occurrences of that fault in the problem.
    if (k.tab == tab && k.problem == problem &&
        finding.find(std::string(": ") + k.pattern) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// ADD_FAILURE doesn't stop the test, so one run lists all the unaccepted findings. With the
// default zeros, an entry of the known list applies only if it is itself for tab 0 and problem 0.
void Report(const std::string& where, const std::vector<std::string>& found, int tab = 0, int problem = 0) {
  for (const std::string& f : found) {
    if (!Known(tab, problem, f)) ADD_FAILURE() << where << ": " << f;
  }
}

// The suffix kind is appended without a separator, so it must bring its own leading space: "
// билеты" gives "вкладка 2 задача 3 уровень 1 билеты".
std::string Where(int tab, int problem, int level, const char* kind) {
  return "вкладка " + std::to_string(tab) + " задача " + std::to_string(problem) + " уровень " +
         std::to_string(level) + kind;
}

}  // namespace

// The result isn't a verdict on the texts: it tells whether either answer file names a unit.
// Faults are reported as test failures instead. The function stands outside the unnamed namespace,
// so other test sources can link to it.
bool ExpectSetReadsClean(int tab, int problem, int level) {
  // One unit in either answer file is enough to require units in the statements of the whole main
  // document.
  const bool physical = NamesUnit(AnswersFile.Text()) || NamesUnit(AnswersFile2.Text());
  const std::string where = Where(tab, problem, level, "");
  Report(where, CheckDocumentTexts(TexFile.Text(), AnswersFile.Text(), AnswersFile2.Text()), tab,
         problem);
  Report(where, FindMissingTasks(TexFile.Text(), physical));
  return physical;
}

// Here physical comes from the caller rather than from the answer files present after the ticket
// run, so the tickets can be held to the same demand for units as the problem set.
void ExpectTicketsReadClean(int tab, int problem, int level, bool physical,
                            const std::filesystem::path& dir) {
  // Must come before the checks, which read the shared documents as this run leaves them.
  RunWholeTickets(tab, problem, level, dir);
  const std::string where = Where(tab, problem, level, " билеты");
  Report(where, CheckDocumentTexts(TexFile.Text(), AnswersFile.Text(), AnswersFile2.Text()), tab,
         problem);
  Report(where, FindMissingTasks(TexFile.Text(), physical));
}

TEST(TextChecks, ColloquiumReadsClean) {
  TempDir dir;
  ResetState();
  TexFile.OpenMemory();
  AnswersFile.OpenMemory();
  AnswersFile2.OpenMemory();
  Messages messages;
  // The list has to be parsed before RunColloquium, which is given no questions of its own. The
  // messages are collected but not asserted on.
  ParseColloquiumList({"Вопрос \\vrn: $a^2$", "Вопрос \\vrn", "###", "Второй раздел", "***"}, messages);
  RunEnvironment env;
  env.startDir = dir.path();
  env.documentsInMemory = true;
  // A fixed seed keeps the random choices the same from run to run, so a failure can be
  // reproduced.
  env.random = SeededRandom(113);
  RunColloquium({1, 5}, env);
  // Compares directly instead of going through Report, so the known list can't excuse a finding
  // here.
  EXPECT_EQ(CheckDocumentTexts(TexFile.Text(), AnswersFile.Text(), AnswersFile2.Text()),
            std::vector<std::string>{});
}
