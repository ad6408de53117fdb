#include "shell/problemset.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <exception>
#include <utility>

#include "shell/catalogue.h"
#include "shell/dispatch.h"
#include "shell/distinct_draw.h"
#include "shell/error.h"
#include "shell/frame.h"
#include "shell/group_guard.h"
#include "shell/lists.h"
#include "shell/run_stage.h"
#include "shell/state.h"
#include "shell/textbooks.h"
#include "shell/tickets.h"
#include "shell/texout/answers.h"
#include "shell/texout/channel.h"
#include "shell/texout/codec.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/plain_text.h"
#include "shell/texout/writers.h"
#include "shell/variant_guard.h"

namespace {

// Lower-case Cyrillic а..я in order; the upper case takes the same text capitalised.
constexpr const char* kTranslit[32] = {
    "a", "b", "v", "g", "d", "e",  "zh", "z",  "i",  "y",    "k", "l", "m", "n", "o",  "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "",  "y", "",  "e", "yu", "ya"};

std::string TranslitOf(char32_t c) {
  auto capital = [](std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
  };
  if (c >= 0x430 && c <= 0x44F) return kTranslit[c - 0x430];
  if (c >= 0x410 && c <= 0x42F) return capital(kTranslit[c - 0x410]);
  // The other letters of Windows-1251's Cyrillic block.
  static constexpr std::pair<char32_t, const char*> kOthers[] = {
      {0x451, "e"},  {0x401, "E"},  {0x454, "e"}, {0x404, "E"}, {0x456, "i"}, {0x406, "I"},
      {0x457, "yi"}, {0x407, "Yi"}, {0x491, "g"}, {0x490, "G"}, {0x45E, "u"}, {0x40E, "U"}};
  for (const auto& [letter, text] : kOthers) {
    if (c == letter) return text;
  }
  return "";
}

// Decodes one UTF-8 character at s[i], advancing i; malformed bytes give 0.
char32_t NextChar(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0;
  char32_t c = b & (0x3F >> extra);
  for (; extra > 0 && i < s.size(); --extra)
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return c;
}

// The widest rows the heads set, with the gap each box brings (a 12pt rule
// and a blank): two boxes of VariantBoxWidth 200 or three of 125. The page
// has always held them; the text width now says so, so that latex can tell
// what does not fit.
constexpr int kProblemSetTextWidth = 545;

void Require(bool ok, const std::string& message) {
  if (!ok) throw RunError(message);
}

void CheckRequest(const ProblemSetRequest& r) {
  CheckProblemChoice(r.tab, r.problem);
  CheckLevel(r.level);
  CheckFirstNumber(r.first);
  CheckSetNumber(r.set);
  CheckProblemBuilt(r.tab, r.problem, r.level);
  if (!r.named) {
    Require(r.count >= 1 && r.count <= kSetVariants,
            "Количество вариантов должно быть от 1 до 34: файл набора хранит параметры 34 "
            "вариантов (задано " + std::to_string(r.count) + ")");
  }
}

}  // namespace

void CheckProblemBuilt(int tab, int problem, int level) {
  if (ProblemBuilt(tab, problem, level)) return;
  bool anyLevel = false;
  for (int l = 1; l <= 10; ++l) anyLevel = anyLevel || ProblemBuilt(tab, problem, l);
  // Another level would not help a problem that no level builds.
  if (!anyLevel) {
    throw RunError("Задача " + std::to_string(problem) + " вкладки \"" + TabCaption(tab) +
                   "\" не составляется ни на одном уровне. Выберите другую задачу.");
  }
  throw RunError("Задача " + std::to_string(problem) + " вкладки \"" + TabCaption(tab) +
                 "\" на уровне " + std::to_string(level) +
                 " пока не составляется. Выберите другой уровень или другую задачу.");
}

namespace {

void RequireSetCapacity(int count) {
  Require(count <= kSetVariants,
          "Файл набора хранит параметры 34 вариантов, а задано " + std::to_string(count) +
              ". Уменьшите количество вариантов до 34 или разделите группу.");
}

// The window's state for this run: what a previous run's head changed does
// not carry over, so one set gives one document whatever ran before.
void TakeRequest(const ProblemSetRequest& r) {
  ActiveTab = static_cast<byte>(r.tab);
  ProblemIndex = static_cast<byte>(r.problem);
  Level = static_cast<byte>(r.level);
  ModeIndex = 0;
  TicketMode = false;
  NamedAssignmentsMode = r.named;
  AnswersMode = r.answers;
  FirstVariantNo = r.first;
  SetNumber = r.set;
  VariantCount = r.named ? std::max(0, StudentLineCount - 1) : r.count;
  ResetRunDefaults();
}

// The groups TeX text leaves open: "{" not closed by a "}", escaped braces
// and comments aside.
int OpenGroups(std::string_view tex) {
  int depth = 0;
  for (std::size_t i = 0; i < tex.size(); ++i) {
    if (tex[i] == '\\') {
      ++i;
    } else if (tex[i] == '%') {
      i = std::min(tex.find('\n', i), tex.size());
    } else if (tex[i] == '{') {
      ++depth;
    } else if (tex[i] == '}' && depth > 0) {
      --depth;
    }
  }
  return depth;
}

// The task as a later page repeats it: the title and what the head states for
// all variants (its declarations stand once, above the first), in a group of
// its own that also closes what the task leaves open (a reference keeps its
// small type to the end), so that the pages after it look as the first. The
// group sets its lines to the text width, as on the first page: the variants'
// right skip, which lets a row's last box reach past the margin, is in force
// there.
std::string PageTask(std::string_view title, std::string_view head) {
  std::string task = SplitHeadText(head).task;
  while (!task.empty() && (task.back() == '\n' || task.back() == ' ')) task.pop_back();
  if (task.empty()) return "";
  return "{\\leftskip=0pt\\rightskip=0pt\\relax\n" + DocumentTitleText(title) + "\n" + task + "\n\\par" +
         std::string(OpenGroups(task), '}') + "}";
}

std::string JoinFailures(const std::vector<int>& numbers, const std::vector<std::string>& whys) {
  std::string list, details;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    list += (i ? ", " : "") + std::to_string(numbers[i]);
    details += (i ? "; " : "") + std::to_string(numbers[i]) + ": " + whys[i];
  }
  return (numbers.size() == 1 ? "Не построен вариант " : "Не построены варианты ") + list + " (" +
         details + ")";
}

// The rules that follow each variant's box: a 12pt blank, and 15pt more
// with "Поля".
double RowGap(const ProblemSetRequest& r) { return r.margins ? 27 : 12; }

// The padding and rules of a variant's frame, and the interword space of
// the text font that stands after the rules that follow each box.
constexpr double kFramePt = 2 * 8 + 2 * 0.4, kWordSpacePt = 3.9;

// The left skip that stands rows of boxes `box` pt wide in the middle of
// the text width: each box is followed by `gap` pt of rules and a word
// space, and the last one of a row may reach 12pt past the margin. As many
// boxes a row as before (at most `boxes`); a row the skip would crowd keeps
// less of it.
double RowIndent(double box, double gap, int boxes) {
  const int fit = static_cast<int>(
      std::floor((kProblemSetTextWidth + 12 + kWordSpacePt) / (box + gap + kWordSpacePt)));
  const int k = std::max(1, std::min(fit, boxes));
  const double row = k * box + (k - 1) * (gap + kWordSpacePt);
  const double half = (kProblemSetTextWidth - row) / 2;
  return std::max(0.0, std::min(half, kProblemSetTextWidth + 12 - row - gap));
}

std::string LeftSkip(double pt) { return R"(\leftskip=)" + FmtReal(pt) + R"(pt\relax )"; }

void WriteVariant(int i, const ProblemSetRequest& r, const std::string& setText,
                  const std::string& pageTask, ProblemSetResult& result,
                  std::vector<std::string>& whys, double& widest) {
  VariantIndex = i;
  SelectVariantParams(static_cast<byte>(i));

  // A page of its own goes to one student, who must read the task on it.
  if (r.onePerPage && i > 1 && !pageTask.empty()) TexWriteLn(pageTask);

  TexWriteLn(" ");
  const double box = 1.2 * VariantBoxWidth;
  widest = std::max(widest, box + kFramePt);
  TexWriteLn(R"(\fboxsep=8pt\noindent\fbox{\parbox{)" + FmtReal(box) + "pt}{");
  WriteTaskHeader();
  if (!r.named) TexWrite(R"(\hfill{\tiny{\it )" + setText + "}}");
  if (r.margins) TexWrite(R"(\vskip33mm)");
  if (r.named) TexWrite(R"(\hfill {\small\it )" + StudentNameTeX() + "} ");
  TexWrite(R"(\vskip1pt)");

  if (const auto why = CallVariantGuarded(ProblemIndex)) {
    result.failedVariants.push_back(FirstVariantNo + i - 1);
    whys.push_back(*why);
  }

  TexWriteLn("}}%");
  TexWrite(R"(\rule{0pt}{50pt}\rule{12pt}{0pt})");
  if (AnswerTableOpen) {
    TexWriteAns(r.named ? R"( &\small )" + StudentNameTeX() + R"(\\)" : R"( \\)");
  }
  if (AnswerTable2Open) TexWriteAns2(R"( \\)");
  if (r.margins) TexWrite(R"(\rule{15pt}{0pt}\rule{0pt}{65pt})");
  // A page's box alone stands in the middle of the page.
  if (r.onePerPage) TexWrite(LeftSkip(RowIndent(box + kFramePt, RowGap(r), 1)) + R"(\vfill\eject)");
}

void WriteDocument(const ProblemSetRequest& r, const RunEnvironment& env,
                   ProblemSetResult& result) {
  const OutputPlace place{DocumentFolder(env), env.documentsInMemory};
  const SetFileContext sets{env.startDir, env.random ? env.random : ClockSeededRandom(),
                            env.bounds, DistinctVariants(), env.stage};
  const std::string title = ProblemTitle(ActiveTab, ProblemIndex);
  const std::string setText =
      r.named ? SafeDocumentText(CutChars(GroupName.str(), 6)) : std::to_string(SetNumber);

  AnswerTableOpen = false;
  AnswerTable2Open = false;
  TextHeightPt = 735;
  DocumentName = ProblemSetDocumentName(r, GroupName.str());
  BeginDocument(DocumentName.str(), kProblemSetTextWidth, -25, place);
  // A named document says for which group it was written, so that a group
  // whose name begins alike does not replace it unasked.
  if (r.named) TexWriteLn(GroupMarkLine(GroupName.str()));
  OpenAnswerFiles(place);

  const auto now = env.clock ? env.clock() : std::chrono::system_clock::now();
  // The heading is one paragraph that no page break parts, nor from what
  // follows: a table too tall for the rest of the page takes the heading along
  // to the next one instead of leaving it at the foot of this one. Its \large
  // group is opened again after the paragraph and, as always, stays open over
  // the answers.
  TexWriteAns(R"({\clubpenalty10000\widowpenalty10000\interlinepenalty10000{)" +
              TabCodeTable(ActiveTab) + FmtReal2(ProblemIndex) + R"(}\\ )");
  TexWriteAns(R"(   {\large\Red{{\bf Ответы.\\ )" + title + "}}");
  TexWriteAns(R"(\hfill {\small )" + DateText(now) +
              R"(}\par}}{\large\nobreak\vskip14pt\noindent )");
  const std::size_t keyStart = AnswersFile.Mark();
  const std::size_t key2Start = AnswersFile2.Mark();
  WriteDocumentTitle(title);

  const std::size_t headStart = TexFile.Mark();
  try {
    const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark(), ans2 = AnswersFile2.Mark();
    CallHeadEntry(ProblemIndex);
    SettleWrittenSince(main, ans, ans2);
  } catch (const std::exception& e) {
    throw RunError(std::string("Задача не может быть построена: ") + e.what());
  }
  const std::string pageTask =
      r.onePerPage ? PageTask(title, std::string_view(TexFile.Text()).substr(headStart)) : "";

  // The variant boxes, and the small tables that some answers give each
  // variant, fill each row with as many as fit and leave the rest of the row
  // blank, instead of stretching the gap between them or running past the
  // text width. (\hfill, which the answers use, still pushes to the margin.)
  // Every box is followed by a blank 12pt rule; the last one of a row may pass
  // the margin, so two boxes of width 206 share a row as they always did.
  TexWriteLn(R"(\par\rightskip=-12pt plus1fil\relax)");

  // The set is read (or drawn) once: every variant comes from the same one.
  if (VariantCount > 0) LoadSetFile(sets);
  // The names stay when a run is not named: a later named run shows them
  // without the student window having to be opened again.
  std::vector<std::string> whys;
  double widest = 0;
  for (int i = 1; i <= VariantCount; ++i)
    WriteVariant(i, r, setText, pageTask, result, whys, widest);
  // The rows stand in the middle of the sheet, as the title does: the skip in
  // force where the paragraph of boxes ends sets all its rows.
  if (!r.onePerPage && widest > 0) TexWrite(LeftSkip(RowIndent(widest, RowGap(r), VariantCount)));

  AnswersDir = "otv/";
  if (r.answers) {
    TexWriteLn();
    TexWriteLn(R"(\par\leftskip=0pt\rightskip=0pt plus1fil\relax)");
    // The key starts a page of its own: the pages before it are the
    // students' copy, printed without it.
    TexWriteLn(R"(\clearpage)");
    TexWrite(R"(\vskip1mm\input{)" + AnswersDir + "otv" + OutputBaseName.str() + ".tex}");
    TexWrite(R"(\vskip1mm\input{)" + AnswersDir + "OT2" + OutputBaseName.str() + ".tex}");
  }
  // A type that keys nothing says so, instead of leaving the heading alone.
  if (AnswersFile.Mark() == keyStart && AnswersFile2.Mark() == key2Start) {
    TexWriteAns("Ответы к этой задаче не составляются.");
  }
  CloseAnswerTables(kProblemSetTextWidth, !env.documentsInMemory, keyStart,
                    AnswersHeadingPt(title, kProblemSetTextWidth));
  // The footer line goes with the table above it, never onto a page alone:
  // it takes no room of the page (a box of no height that it hangs from), so
  // a table that fills the page keeps its place, the footer in the margin
  // below it.
  TexWriteAns(R"(\par\nobreak\vskip2mm\vbox to0pt{{\it )" + TabCodeTable(ActiveTab) +
              FmtReal2(ProblemIndex) + R"(} файл \hskip5mm )" + EscapeTeX(OutputBaseName.str()) +
              R"(\vss}})");
  if (!whys.empty()) result.message = JoinFailures(result.failedVariants, whys);
  EndDocument();
}

}  // namespace

void TakeRunTextbooks(const RunEnvironment& env) {
  if (!env.documentsInMemory) TakeTextbooks(ReadTextbooks(env.startDir, env.configDir));
}

std::filesystem::path DocumentFolder(const RunEnvironment& env) {
  return env.stage && !env.documentsInMemory ? env.stage->Dir() : env.startDir;
}

std::string ProblemSetDocumentName(const ProblemSetRequest& r, std::string_view group) {
  const std::string setText =
      r.named ? SafeDocumentText(CutChars(group, 6)) : std::to_string(r.set);
  return (r.answers ? "o" : "") + CutChars(std::to_string(r.problem), 6) + TabLetterTable(r.tab) +
         setText;
}

void RequireStudents(int students) {
  Require(students > 0, "Именные задания: в списке студентов " + StudentListFileName +
                            " нет ни одного студента, только строка группы. Впишите студентов "
                            "по одному на строке после строки группы");
}

std::string DateText(std::chrono::system_clock::time_point t) {
  const std::time_t time = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&time, &local);
  auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return two(local.tm_mday) + "." + two(local.tm_mon + 1) + "." +
         std::to_string(local.tm_year + 1900);
}

std::string SafeDocumentText(std::string_view utf8) {
  std::string safe;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = NextChar(utf8, i);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '_') {
      safe += static_cast<char>(c);
    } else if (c == ' ') {
      safe += '_';
    } else {
      safe += TranslitOf(c);
    }
  }
  return safe;
}

ProblemSetResult RunProblemSet(const ProblemSetRequest& request, const RunEnvironment& env) {
  CheckRequest(request);
  if (request.named) {
    NamedVariantCount();  // refuses a named run without a list
    RequireWin1251Names();
  }
  TakeRunTextbooks(env);
  TakeRequest(request);
  if (request.named) RequireStudents(VariantCount);
  RequireSetCapacity(VariantCount);
  if (!env.documentsInMemory) {
    std::error_code ec;
    Require(std::filesystem::is_directory(env.startDir, ec), "Нет папки " + PathText(env.startDir));
  }

  ProblemSetResult result;
  try {
    WriteDocument(request, env, result);
  } catch (...) {
    DiscardDocument();
    throw;
  }
  result.baseName = OutputBaseName.str();
  result.document = env.startDir / (result.baseName + ".tex");
  return result;
}
