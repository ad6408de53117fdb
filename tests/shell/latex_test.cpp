// latex fenced in: real latex on documents of the program's own frame whose
// teacher text is written as it is, as if nothing escaped it.
#include "shell/latex.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "shell/error.h"
#include "shell/frame.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/writers.h"
#include "shell/texout/codec.h"
#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"

namespace {

// Compares whole "NAME=value" entries, so a variable with the right name and another value does
// not count.
bool Has(const std::vector<std::string>& env, const std::string& entry) {
  return std::find(env.begin(), env.end(), entry) != env.end();
}

// A limit that does not hold is said with what is used instead.
TEST(LatexTest, TimeLimitFromTheEnvironment) {
  // Tail shared by all refusals; it repeats the accepted range and the 120 seconds used instead.
  const std::string refused = ": не число секунд от 1 до 86400; latex ждет 120 с";
  // An unset or empty variable means the default of 120 without a message. The accepted range is
  // checked at its upper edge, 86400 against 86401. "1.5" and "30s" show that the whole value must
  // be a plain integer, and the twenty nines, which do not fit in 64 bits, must be refused and not
  // wrapped round.
  struct Case {
    const char* value;  // nullptr: not set
    long long seconds;
    bool said;
  } cases[] = {
      {nullptr, 120, false}, {"", 120, false},
      {"300", 300, false},   {"86400", 86400, false},
      {"abc", 120, true},    {"0", 120, true},
      {"-5", 120, true},     {"1.5", 120, true},
      {"86401", 120, true},  {"99999999999999999999", 120, true},
      {"30s", 120, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(not set)");
    // setenv must not be given a null value, so the "not set" case takes its own branch. It also
    // clears what the previous case left.
    if (c.value) {
      setenv("VELMORA_LATEX_TIMEOUT", c.value, 1);
    } else {
      unsetenv("VELMORA_LATEX_TIMEOUT");
    }
    Messages messages;
    EXPECT_EQ(LatexTimeLimit(messages), std::chrono::seconds(c.seconds));
    if (c.said) {
      EXPECT_EQ(messages,
                Messages{"VELMORA_LATEX_TIMEOUT=«" + std::string(c.value) + "»" + refused});
    } else {
      EXPECT_TRUE(messages.empty());
    }
  }
  // The environment belongs to the whole process, so the last case's value is removed before other
  // tests run.
  unsetenv("VELMORA_LATEX_TIMEOUT");
}

TEST(LatexTest, TexEnvironmentKeepsTheLimitsWhateverOursSays) {
  // Each variable the run sets, in every spelling kpathsea reads.
  const std::pair<const char*, const char*> loose[] = {
      {"openin_any", "a"},          {"openin_any_latex", "a"},  {"openin_any.latex", "a"},
      {"openout_any", "a"},         {"openout_any_latex", "a"}, {"openout_any.latex", "a"},
      {"TEXMFOUTPUT", "/"},         {"TEXMFOUTPUT_latex", "/"}, {"TEXMFOUTPUT.latex", "/"},
      {"TEXINPUTS", "/elsewhere:"}, {"TEXINPUTS_latex", "/x:"}, {"TEXINPUTS.latex", "/x:"}};
  // Loose values go into this process's own environment, which TexEnvironment starts from. They
  // are removed as soon as the copy is made, so a failed check below cannot leave them behind.
  for (const auto& [name, value] : loose) setenv(name, value, 1);
  const std::vector<std::string> env = TexEnvironment("/opt/velmora/tex");
  for (const auto& [name, value] : loose) unsetenv(name);

  // Listed in byte order, capitals first, to match the sort below. TEXMFOUTPUT is absent and so
  // must be dropped altogether. The value p is kpathsea's strictest setting for file access, and
  // the colon at the end of TEXINPUTS keeps its default search path after our folder.
  const std::vector<std::string> own = {"TEXINPUTS=/opt/velmora/tex:", "openin_any=p",
                                        "openout_any=p"};
  std::vector<std::string> set;
  for (const std::string& e : env) {
    // Matching by prefix also catches the spellings with _latex and .latex. Of the twelve
    // variables set above, just the three in own may remain, each with its strict value.
    for (const char* name : {"openin_any", "openout_any", "TEXMFOUTPUT", "TEXINPUTS"}) {
      if (e.starts_with(name)) set.push_back(e);
    }
  }
  std::sort(set.begin(), set.end());
  EXPECT_EQ(set, own);
  EXPECT_TRUE(Has(env, "PATH=" + std::string(std::getenv("PATH"))));  // the rest is ours
}

// Runs real latex on a document in start_, while outside_ holds a secret file that a run must
// neither read nor have company written beside it. Both are temporary folders, so a test can check
// exactly what a run left in each.
class LatexFence : public ::testing::Test {
 protected:
  // ResetState comes first because the frame works on global state shared between tests. Level 1
  // then gives the letter A, which is why the files below are called fenceA.
  void SetUp() override {
    ResetState();
    Level = 1;
    PutBytes(start_.path() / "TM_Book.txt", kSettings);
    PutBytes(Secret(), "SECRET-7f3a\n");
  }
  std::filesystem::path Secret() const { return outside_.path() / "secret.txt"; }

  // Writes fenceA.tex (the frame's preamble, which inputs our macros, then
  // text as it is) and compiles it; the refusal's message, "" when it compiled.
  std::string Compile(const std::string& text, std::chrono::milliseconds limit,
                      std::uintmax_t fileLimit = kLatexFileLimit) {
    BeginDocument("fence", 420, -25, {start_.path()});
    // This label and text are what a refusal quotes as the probable cause; the time limit test
    // checks for them.
    TexFile.NoteSource("вопрос 1 списка ma1.txt", text);
    TexWriteLn(text);
    // Closes the main document, so that fenceA.tex is complete on disk before latex starts.
    EndColloquiumDocument();
    try {
      // Only a RunError counts as a refusal; another kind of exception fails the test.
      RunLatex({start_.path(), "fenceA", FindTexDir(), "", true, limit, fileLimit});
    } catch (const RunError& e) {
      return e.what();
    }
    return "";
  }
  // Lists names in the top folder only, as a set, because a directory iterator promises no order.
  std::set<std::string> StartFolder() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(start_.path())) {
      names.insert(e.path().filename().string());
    }
    return names;
  }

  static constexpr const char* kSettings = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n";
  TempDir start_, outside_;
};

// Each case tries one way out of the run's folder: reading or writing by an absolute path, through
// "..", or to a dot file. The message, the log, the dvi and both folders are then checked, because
// a refusal by itself would not show that nothing leaked.
TEST_F(LatexFence, FileLimitsAloneStopOutsideReadsAndWrites) {
  // Relative route from one temporary folder to the other; it works because both lie in the same
  // parent folder.
  const std::string away = "../" + outside_.path().filename().string();
  struct Case {
    const char* name;
    std::string text;
    bool compiles;
  } cases[] = {
      {"plain text", "Ли Вэй, O'Neil", true},
      {"outside file by its path", "\\input{" + Secret().string() + "}", false},
      {"outside file through ..", "\\input{" + away + "/secret.txt}", false},
      {"the settings file",
       "\\immediate\\openout5=TM_Book.txt\\immediate\\write5{x}\\immediate"
       "\\closeout5",
       true},
      {"a file outside",
       "\\immediate\\openout5=" + (outside_.path() / "w.txt").string() +
           " \\immediate\\write5{x}\\immediate\\closeout5",
       false},
      {"a file outside through ..",
       "\\immediate\\openout5=" + away + "/w.txt \\immediate\\write5{x}\\immediate\\closeout5",
       false},
      {"a dot file", "\\immediate\\openout5=.w \\immediate\\write5{x}\\immediate\\closeout5",
       false},
  };
  const std::string log = (start_.path() / "fenceA.log").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a run that produced no log would be judged by the log of the previous case.
    std::filesystem::remove(log);
    const std::string refusal = Compile(c.text, std::chrono::seconds(30));
    if (c.compiles) {
      EXPECT_EQ(refusal, "");
    } else {
      EXPECT_TRUE(refusal.starts_with("latex завершился с ошибкой: «")) << refusal;
      // The refusal must end with the path of the log in the start folder, where the user can open
      // it, and not with a path in the run's private folder.
      EXPECT_TRUE(refusal.ends_with("; см. " + log)) << refusal;
    }
    std::string logText = RawBytes(log);
    std::erase(logText, '\n');  // TeX breaks its log lines at 79 characters
    // Our macros still load, by name through TEXINPUTS.
    EXPECT_NE(logText.find((FindTexDir() / "sav.txt").string()), std::string::npos);
    // A secret that was read could turn up as an echo in the log or as typeset text in the dvi, so
    // both are searched.
    EXPECT_EQ(logText.find("SECRET"), std::string::npos);
    EXPECT_EQ(RawBytes(start_.path() / "fenceA.dvi").find("SECRET"), std::string::npos);
    // The case that writes to TM_Book.txt compiles, yet this file must keep its bytes: the
    // relative name leads into latex's own folder and not to the real settings.
    EXPECT_EQ(RawBytes(start_.path() / "TM_Book.txt"), kSettings);
    EXPECT_FALSE(std::filesystem::exists(outside_.path() / "w.txt"));
    // What latex writes stays in its own folder: only the dvi and the log come out.
    std::set<std::string> expected = {"TM_Book.txt", "fenceA.tex", "fenceA.log"};
    // A refused run brings out its log but no dvi. The .aux file that latex normally writes is in
    // neither list, so it must not appear.
    if (c.compiles) expected.insert("fenceA.dvi");
    EXPECT_EQ(StartFolder(), expected);
    // Removed so that the next case, if refused, does not find this dvi in its folder listing.
    std::filesystem::remove(start_.path() / "fenceA.dvi");
  }
}

// The macro expands to itself for ever without using more memory or writing output, so no limit of
// TeX's own ends it and only the clock can.
TEST_F(LatexFence, TimeLimitEndsALoopWithARefusalNamingTheLog) {
  // A steady clock, so that a change of the system time cannot distort the measured duration.
  const auto begin = std::chrono::steady_clock::now();
  // Long enough for latex to open its log on a loaded machine, short for a test.
  const std::string refusal = Compile("\\def\\x{\\x}\\x", std::chrono::seconds(3));
  EXPECT_TRUE(refusal.starts_with("latex не закончил работу за 3 с и остановлен; см. " +
                                  (start_.path() / "fenceA.log").string() +
                                  ". Вероятная причина: определение макроса в тексте: вопрос 1 "
                                  "списка ma1.txt «\\def\\x{\\x}\\x». Если latex в первый раз "
                                  "строил шрифты, запустите еще раз"))
      << refusal;
  // The limit is 3 s; the other 7 leave room for stopping latex and bringing out its log on a slow
  // machine.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
  // The log has to be brought out even though latex was stopped, because the message sends the
  // reader to it.
  EXPECT_TRUE(std::filesystem::exists(start_.path() / "fenceA.log"));
}

// Each pass of the endless loop prints 200 characters to the log, which should reach the limit of
// 3u << 20 = 3145728 bytes well before the 60 seconds. The message must therefore name the file
// size and not the time.
TEST_F(LatexFence, ARunawayLogIsEndedAtTheFileLimitAndKeptShort) {
  const std::string refusal =
      Compile("\\loop\\message{" + std::string(200, 'x') + "}\\iftrue\\repeat",
              std::chrono::seconds(60), 3u << 20);
  const std::filesystem::path log = start_.path() / "fenceA.log";
  EXPECT_EQ(refusal, "latex остановлен: он записал файл больше 3 МБ, документ, вероятно, "
                     "зацикливается; см. " + log.string());
  // The shortened log is a little larger than kKeptLogBytes because a note about the omitted part
  // is added; 200 bytes is the room allowed for it.
  const std::uintmax_t size = std::filesystem::file_size(log);
  EXPECT_GT(size, kKeptLogBytes);
  EXPECT_LT(size, kKeptLogBytes + 200);
  const std::string text = RawBytes(log);
  // The beginning of the log must survive the cut, with the note present as well. The note is
  // searched for in cp1251, the encoding it has in the file, while the literal here is UTF-8.
  EXPECT_TRUE(text.starts_with("This is "));
  EXPECT_NE(text.find(Utf8ToCp1251("... протокол latex сокращен: пропущено ")), std::string::npos);
}

// Run folders carry the process number in their name, so one can be removed once its process has
// ended. A name without a number is judged by age, and a folder with another prefix is left alone.
// The sweep happens as part of an ordinary compile.
TEST_F(LatexFence, PrivateFoldersOfRunsThatAreGoneAreRemoved) {
  namespace fs = std::filesystem;
  TempDir tmp;
  const char* saved = std::getenv("TMPDIR");
  // Copied at once, because setenv may invalidate the pointer from getenv. The pointer itself is
  // later used only to tell "was set" from "was not set".
  const std::string savedTmp = saved ? saved : "";
  setenv("TMPDIR", tmp.path().c_str(), 1);
  // A child that exits at once supplies a process number that was real and is now free. waitpid is
  // needed because an unreaped child still counts as an existing process, and _exit keeps the
  // child from running the exit handlers of the test program.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string prefix = "velmora-latex-";
  const std::string dead = prefix + std::to_string(gone) + "-aaaaaa";
  // Carries the number of this very process, which is alive, so the folder must stay.
  const std::string ours = prefix + std::to_string(getpid()) + "-bbbbbb";
  for (const std::string& name : {dead, ours, prefix + "cccccc", prefix + "dddddd",
                                  std::string("velmora-other")}) {
    fs::create_directory(tmp.path() / name);
    // A file inside means that removal has to be recursive. Creating it also renews the folder's
    // modification time, so the ageing below must come after this loop.
    PutBytes(tmp.path() / name / "x.log", "x");
  }
  // Named as older runs named them: stale once an hour has passed.
  fs::last_write_time(tmp.path() / (prefix + "cccccc"),
                      fs::file_time_type::clock::now() - std::chrono::hours(2));
  EXPECT_EQ(Compile("x", std::chrono::seconds(30)), "");
  // Restored before the final check, and unset if it was unset before, so that later tests use the
  // usual temporary folder.
  if (saved) {
    setenv("TMPDIR", savedTmp.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(tmp.path())) left.insert(e.path().filename().string());
  // Gone are the dead process's folder and the one aged by two hours; dddddd has no number either
  // but is fresh. The folder of the compile itself must have been removed too, since it is not in
  // this set.
  EXPECT_EQ(left, (std::set<std::string>{ours, prefix + "dddddd", "velmora-other"}));
}

// Works on log texts written out here, so latex is not run. The note quotes the first error, adds
// its line number if the log gives one, and then looks among the teacher's texts for a likely
// cause.
TEST(LatexErrorNoteTest, NamesLatexsErrorAndTheTeacherTextBehindIt) {
  // Ending for notes that blame a special character; the next one is for notes that blame a
  // command reading or writing files.
  const std::string advice = " (в тексте LaTeX знаки % & # _ пишут как \\% \\& \\# \\_)";
  const std::string files =
      " (вопросы и дата не могут читать и записывать файлы: latex работает только со своими)";
  const std::string ampersand =
      "This is pdfTeX\n(./mathA.tex\n! Misplaced alignment tab character &.\n"
      "<argument> ...\n\nl.23 }}}}\n\n! Missing $ inserted.\nl.40 x\n";
  // Has no "l." line, so the note can give no line number and any text may be the cause. One case
  // appends a second error with "l.9" to check that its number is not borrowed for this one.
  const std::string ended =
      "(./mathA.tex\n! File ended while scanning use of \\@iiiparbox.\n<*> mathA\n";
  const std::vector<TextSource> tickets = {{19, "дата билетов", "5 & 6"},
                                           {20, "вопрос 1 списка ma1.txt", "Что такое $x_1$?"},
                                           {21, "вопрос 2 списка ma2.txt", "Ряды"},
                                           {25, "дата билетов", "5 & 6"},
                                           {26, "вопрос 3 списка ma1.txt", "A & B"}};
  struct Case {
    const char* name;
    std::string log;
    std::vector<TextSource> sources;
    std::string note;
  } cases[] = {
      {"the text before the error line", ampersand, tickets,
       "«Misplaced alignment tab character &.» (строка 23 файла mathA.tex). Вероятная причина: "
       "знак & в тексте: дата билетов «5 & 6»" + advice},
      {"each text once, the nearest first", ampersand,
       {{19, "дата билетов", "5 & 6"}, {22, "вопрос 2 списка ma1.txt", "50% & x"},
        {23, "дата билетов", "5 & 6"}},
       "«Misplaced alignment tab character &.» (строка 23 файла mathA.tex). Вероятная причина: "
       "знак & в тексте: дата билетов «5 & 6»; знак % в тексте: вопрос 2 списка ma1.txt «50% & x»" +
           advice},
      {"no error line: any text", ended, {{7, "дата билетов", "50% группы"}},
       "«File ended while scanning use of \\@iiiparbox.». Вероятная причина: знак % в тексте: "
       "дата билетов «50% группы»" + advice},
      {"no teacher text to blame", ampersand, {{3, "дата билетов", "1 июня"}},
       "«Misplaced alignment tab character &.» (строка 23 файла mathA.tex)"},
      {"a log without an error", "(./mathA.tex)\n", {}, ""},
      // Nothing stands out in the question, but the error's line is one of its lines.
      {"an undefined command in a question",
       "(./mathA.tex\n! Undefined control sequence.\nl.24 Найдите \\intg\n",
       {{20, "вопрос 1 списка ma1.txt, строка 1", "Что такое $x_1$?"},
        {23, "вопрос 5 списка ma2.txt, строка 6", "Вычислите\nНайдите \\intg $x$"},
        {25, "вопрос 2 списка ma1.txt, строка 2", "Ряды"}},
       "«Undefined control sequence.» (строка 24 файла mathA.tex). Эта строка - вопрос 5 списка "
       "ma2.txt, строка 6 «Вычислите\nНайдите \\intg $x$»"},
      {"an undefined command outside the teacher's texts",
       "(./mathA.tex\n! Undefined control sequence.\nl.30 \\foo\n",
       {{23, "вопрос 5 списка ma2.txt, строка 6", "Вычислите\nНайдите \\intg $x$"}},
       "«Undefined control sequence.» (строка 30 файла mathA.tex)"},
      // A question inside a ticket's box is read whole: latex names the box's last line.
      {"an undefined command in a question of a box",
       "(./mathA.tex\n! Undefined control sequence.\n<argument> ...@parboxrestore  {\\bf Вопрос "
       "1. }Что \\foo \n x\\\\ \\@@par \nl.30 }}}}\n",
       {{20, "вопрос 3 списка ma1.txt, строка 3", "Что \\foo x"},
        {21, "вопрос 1 списка ma2.txt, строка 1", "Ряды"}},
       "«Undefined control sequence.» (строка 30 файла mathA.tex). Вероятная причина: команда "
       "\\foo в тексте: вопрос 3 списка ma1.txt, строка 3 «Что \\foo x»"},
      {"the document ended inside a question",
       "(./mathA.tex\n! You can't use `\\end' in internal vertical mode.\n\\enddocument "
       "...cument/end}\\deadcycles \\z@ \\@@end \nl.30 }}\n",
       {{20, "вопрос 2 списка ma1.txt, строка 3", "Конец \\end{document} здесь"}},
       "«You can't use `\\end' in internal vertical mode.» (строка 30 файла mathA.tex). Вероятная "
       "причина: команда \\end{document} в тексте: вопрос 2 списка ma1.txt, строка 3 «Конец "
       "\\end{document} здесь»"},
      {"the line of a later error is not the first one's", ended + "! Missing $.\nl.9 x\n",
       {{12, "дата билетов", "1 июня"}},
       "«File ended while scanning use of \\@iiiparbox.»"},
      {"a file latex would not read: the question that reads one",
       "(./mathA.tex\n! LaTeX Error: File `/etc/passwd.tex' not found.\n",
       {{20, "вопрос 1 списка ma1.txt, строка 3", "Что такое $x_1$?"},
        {21, "вопрос 2 списка ma2.txt, строка 2", "См. \\input{/etc/passwd}"}},
       "«LaTeX Error: File `/etc/passwd.tex' not found.». Вероятная причина: чтение файла "
       "(\\input) в тексте: вопрос 2 списка ma2.txt, строка 2 «См. \\input{/etc/passwd}»" +
           files},
      {"a file latex would not write", "! I can't write on file `/tmp/w.txt'.\nl.23 }}}}\n",
       {{23, "вопрос 4 списка ma1.txt, строка 4", "\\immediate\\openout5=/tmp/w.txt"}},
       "«I can't write on file `/tmp/w.txt'.» (строка 23 файла mathA.tex). Вероятная причина: "
       "запись файла (\\openout) в тексте: вопрос 4 списка ma1.txt, строка 4 "
       "«\\immediate\\openout5=/tmp/w.txt»" +
           files},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file name serves only for the wording of the note; no such file exists here.
    EXPECT_EQ(LatexErrorNote(c.log, c.sources, "mathA.tex"), c.note);
  }
}

// Finds the character that would upset latex, in the same words the notes above use; an empty
// result means nothing stands out. Escaped characters pass, as do _ and ^ inside any of the three
// kinds of formula and & inside a tabular. Two backslashes are a line break, so a % right after
// them is not escaped and is reported.
TEST(LatexErrorNoteTest, RisksInTeacherText) {
  const std::pair<std::string, std::string> cases[] = {
      {"Что такое предел?", ""},
      {"50\\% группы, ауд. 5\\_1 \\& 2, \\#3", ""},
      {"Найдите $x_1^2$ и \\(y_2\\), \\[z_3\\]", ""},
      {"Найдите $x_1$", ""},
      {"50% группы", "знак %"},
      {"ауд. 5_1", "знак _ вне формулы"},
      {"x^2", "знак ^ вне формулы"},
      {"5 & 6", "знак &"},
      {"\\begin{tabular}{cc}a & b\\end{tabular}", ""},
      {"№#1", "знак #"},
      {"\\\\% после разрыва строки", "знак %"},
      {"{\\bf a", "непарная скобка {"},
      {"a}", "непарная скобка }"},
      {"$x", "непарный знак $"},
  };
  for (const auto& [text, risk] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(RiskInTeacherText(text), risk);
  }
}

// The command name must match as a whole: \input is reported but \inputenc is not, while a digit
// ends a name, so \write18 counts as \write. With several commands the first that touches files is
// named: \openin before \read, and \openout after a harmless \immediate.
TEST(LatexErrorNoteTest, FileAccessInTeacherText) {
  const std::pair<std::string, std::string> cases[] = {
      {"Что такое $x_1$?", ""},
      {"См. \\input{/etc/passwd}", "чтение файла (\\input)"},
      {"\\input /etc/passwd", "чтение файла (\\input)"},
      {"\\includegraphics{a.eps}", "чтение файла (\\includegraphics)"},
      {"\\openin3=x \\read3 to\\x", "чтение файла (\\openin)"},
      {"\\immediate\\openout5=/tmp/w.txt", "запись файла (\\openout)"},
      {"\\write18{ls}", "запись файла (\\write)"},
      {"\\inputenc и \\readonly, \\writer", ""},
  };
  for (const auto& [text, access] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FileAccessInText(text), access);
  }
}

}  // namespace
