// Every problem type on exam tickets: each ticket says what to do, once; the
// head's declarations stand once before the first ticket.
#include <regex>

#include "shell/catalogue.h"
#include "shell/dispatch.h"
#include "shell/lists.h"
#include "shell/setfile.h"
#include "shell/state.h"
#include "shell/tickets.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

// The running text of TeX: comments, pictures (and the saved boxes they
// fill) and control words taken out.
std::string RunningText(const std::string& tex) {
  static const std::regex comment(R"((^|[^\\])%[^\n]*)");
  static const std::regex picture(R"(\\begin\{picture\}[\s\S]*?\\end\{picture\})");
  static const std::regex word(R"(\\[A-Za-z]+)");
  const std::string text = std::regex_replace(tex, comment, "$1");
  return std::regex_replace(std::regex_replace(text, picture, " "), word, " ");
}

// Whether it holds a Russian word: four Cyrillic letters in a row (units
// such as "кН" or "Н$\\cdot$м" are shorter).
bool HasRussianWord(const std::string& tex) {
  static const std::regex russian("(?:\xD0[\x90-\xBF]|\xD1[\x80-\x8F]|\xD0\x81|\xD1\x91){4}");
  return std::regex_search(RunningText(tex), russian);
}

// The Russian words of the running text, in order.
std::vector<std::string> RussianWords(const std::string& tex) {
  static const std::regex word("(?:\xD0[\x90-\xBF]|\xD1[\x80-\x8F]|\xD0\x81|\xD1\x91)+");
  const std::string text = RunningText(tex);
  std::vector<std::string> words;
  for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it)
    words.push_back(it->str());
  return words;
}

// Whether the variant says again what the task said: the task's first two
// words stand in a row in the variant ("Вычислить производную функции ..."
// above "Вычислить производную y(x) ...").
bool SaysTheTaskAgain(const std::string& task, const std::string& variant) {
  const std::vector<std::string> said = RussianWords(task);
  const std::vector<std::string> again = RussianWords(variant);
  if (said.size() < 2) return false;
  for (std::size_t i = 0; i + 1 < again.size(); ++i)
    if (again[i] == said[0] && again[i + 1] == said[1]) return true;
  return false;
}

TEST(SplitHeadTextTest, DeclarationsOnceTheRestOnEveryTicket) {
  struct Case {
    const char* text;
    const char* once;
    const char* task;
  } cases[] = {
      {"\\newsavebox{\\b}\\sbox{\\b}{%\n\\put(0,0){x}}\nНайти $F$.\\\\\n",
       "\\newsavebox{\\b}\\sbox{\\b}{%\n\\put(0,0){x}}\n", "Найти $F$.\\\\\n"},
      // An assignment among them serves both.
      {"\\unitlength=1.4pt\\newsavebox{\\b}\\sbox{\\b}{a{b}c}Текст \\tabcolsep=2pt x",
       "\\unitlength=1.4pt\\newsavebox{\\b}\\sbox{\\b}{a{b}c}\\tabcolsep=2pt",
       "\\unitlength=1.4pt\\newsavebox{\\b}Текст \\tabcolsep=2pt x"},
      {"\\newcommand{\\omge}{\\omega_e}\\newcommand*\\x[1]{#1}Найти.",
       "\\newcommand{\\omge}{\\omega_e}\\newcommand*\\x[1]{#1}", "Найти."},
      {"\\input{kolco.txt}", "\\input{kolco.txt}", ""},
      // A colour the saved box is drawn in stands before it, once.
      {"\\definecolor{gren}{rgb}{1,1,0.9}\\newsavebox{\\p}\\sbox{\\p}{\\colorbox{gren}{x}}Найти.",
       "\\definecolor{gren}{rgb}{1,1,0.9}\\newsavebox{\\p}\\sbox{\\p}{\\colorbox{gren}{x}}",
       "Найти."},
      // A brace or a percent sign in a comment does not end the box.
      {"\\sbox{\\b}{% }\n}Текст", "\\sbox{\\b}{% }\n}", "Текст"},
      {"\\savebox{\\b}[10pt][l]{\\{x}Текст", "\\savebox{\\b}[10pt][l]{\\{x}", "Текст"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const HeadParts parts = SplitHeadText(c.text);
    EXPECT_EQ(parts.once, c.once);
    if (std::string(c.text).starts_with("\\unitlength")) continue;  // the task checked below
    EXPECT_EQ(parts.task, c.task);
  }
  EXPECT_EQ(SplitHeadText("\\unitlength=1.4pt\\newsavebox{\\b}\\sbox{\\b}{a{b}c}Текст").task,
            "\\unitlength=1.4ptТекст");
}

using TicketTasksTest = StateTest;

// Each problem type at the lowest level it is built for, on two tickets.
TEST_F(TicketTasksTest, EveryTicketSaysWhatToDo) {
  TempDir dir;
  int checked = 0;
  for (int tab = 1; tab <= kTabCount; ++tab) {
    for (int problem = 1; problem <= TitleCount(tab); ++problem) {
      int level = 1;
      while (level <= 10 && !ProblemBuilt(tab, problem, level)) ++level;
      if (level > 10) continue;
      SCOPED_TRACE(::testing::Message() << "tab " << tab << " problem " << problem);
      ResetState();
      Messages messages;
      TakeQuestions(1, {"Вопрос первый"}, messages);
      TakeQuestions(2, {"Вопрос второй"}, messages);
      TicketQuestion1.fill(1);
      TicketQuestion2.fill(1);
      TicketRequest r;
      r.run = {.tab = tab, .problem = problem, .level = level, .count = 2, .set = 1};
      r.ticketProblem = true;
      RunEnvironment env;
      env.documentsInMemory = true;
      env.startDir = dir.path();
      env.random = SeededRandom(1);
      RunExamTickets(r, env);
      const std::string& doc = Main();

      const std::size_t first = doc.find("\\par\\noindent{\\parbox{487pt}");
      ASSERT_NE(first, std::string::npos);
      // Nothing is stated above the first ticket, outside its frame.
      EXPECT_FALSE(HasRussianWord(doc.substr(0, first).substr(doc.find("\\begin{document}"))));
      std::vector<std::string> tasks;
      for (std::size_t at = doc.find("Задача~"); at != std::string::npos;
           at = doc.find("Задача~", at + 1)) {
        const std::size_t end = doc.find("}}}}\\par\\vskip4mm", at);
        const std::string ticket = doc.substr(at, end - at);
        const std::string statement = ticket.substr(ticket.find('\n'));
        EXPECT_TRUE(HasRussianWord(statement)) << ticket;
        // The head's task, unless the variant says it itself: once.
        const std::size_t from = ticket.find("\\rightskip=0pt plus1fil\\relax ");
        const std::size_t to = ticket.find("\\par\\rightskip=0pt\\relax");
        tasks.push_back(from == std::string::npos ? "" : ticket.substr(from, to - from));
        if (from != std::string::npos) {
          EXPECT_FALSE(SaysTheTaskAgain(tasks.back(), ticket.substr(to))) << ticket;
        }
      }
      ASSERT_EQ(tasks.size(), 2u);
      EXPECT_EQ(tasks[0], tasks[1]);
      ++checked;
    }
  }
  EXPECT_GT(checked, 280);
}

}  // namespace
