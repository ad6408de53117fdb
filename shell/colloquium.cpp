#include "shell/colloquium.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "shell/error.h"
#include "shell/frame.h"
#include "shell/lists.h"
#include "shell/setfile.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/codec.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

constexpr int kMaxSections = 20;
constexpr int kMaxQuestions = 20;

// The bytes of a sheet besides its questions (its frame, number and list),
// and of an item besides its question: more than they take.
constexpr std::size_t kSheetBytes = 160;
constexpr std::size_t kItemBytes = 8;

// Where the parsed questions came from: the list's file and each question's
// line in it (0: not known).
std::string list_file;
std::array<std::array<int, kMaxQuestions + 1>, kMaxSections + 1> list_lines{};

// "q.txt:3", or the question's place in the sections.
std::string QuestionPlace(int s, int q) {
  const int line = list_lines[static_cast<std::size_t>(s)][static_cast<std::size_t>(q)];
  if (!list_file.empty() && line > 0) return list_file + ":" + std::to_string(line);
  return "список коллоквиума, раздел " + std::to_string(s) + ", вопрос " + std::to_string(q);
}

}  // namespace

void ParseColloquiumFile(const std::vector<std::string>& fileLines, Messages& messages,
                         const std::string& file) {
  std::vector<std::string> entries;
  std::vector<int> lines;
  for (std::size_t i = 0; i < fileLines.size(); ++i) {
    if (ListEntries({fileLines[i]}).empty()) continue;
    entries.push_back(fileLines[i]);
    lines.push_back(static_cast<int>(i) + 1);
  }
  ParseColloquiumList(entries, messages, file, lines);
}

void ParseColloquiumList(const std::vector<std::string>& lines, Messages& messages,
                         const std::string& file, const std::vector<int>& fileLines) {
  ColloquiumQuestions.fill({});
  ColloquiumSectionSize.fill(0);
  list_file = file;
  for (auto& section : list_lines) section.fill(0);
  const std::size_t n = lines.size();
  int s = 1, q = 1;
  bool section_cut = false;
  auto close_section = [&] {
    ColloquiumSectionSize[s] = static_cast<byte>(std::min(q - 1, kMaxQuestions));
    if (q - 1 > kMaxQuestions) {
      messages.push_back("Коллоквиум: в разделе " + std::to_string(s) + " вопросов " +
                         std::to_string(q - 1) + ", взяты первые " + std::to_string(kMaxQuestions));
    }
  };
  for (std::size_t i = 0; i < n && lines[i] != "***";) {
    if (lines[i] == "###") {
      close_section();
      if (s == kMaxSections) {
        section_cut = true;
        break;
      }
      ++s, q = 1, ++i;
      // "###" twice is one separator: as a question it would be "\item ###",
      // which latex refuses, and an empty section would only shift the turns.
      while (i < n && lines[i] == "###") ++i;
      if (i == n) break;
    }
    if (q <= kMaxQuestions) {
      ColloquiumQuestions[s][q] = lines[i];
      list_lines[static_cast<std::size_t>(s)][static_cast<std::size_t>(q)] =
          i < fileLines.size() ? fileLines[i] : 0;
    }
    ++i, ++q;
  }
  if (section_cut) {
    messages.push_back("Коллоквиум: разделов больше " + std::to_string(kMaxSections) +
                       ", взяты первые " + std::to_string(kMaxSections));
  } else {
    close_section();
  }
  ColloquiumSectionCount = s;
}

namespace {

void Require(bool ok, const std::string& message) {
  if (!ok) throw RunError(message);
}

// Refuses, before anything is built, a run whose document would pass
// kMaxColloquiumBytes: each sheet counted with the questions it asks, the
// longest of a section where it draws one at random.
void RequireDocumentFits(int variants) {
  std::vector<std::size_t> longest(static_cast<std::size_t>(ColloquiumSectionCount) + 1, 0);
  for (int s = 1; s <= ColloquiumSectionCount; ++s) {
    for (int q = 1; q <= ColloquiumSectionSize[s]; ++q) {
      longest[static_cast<std::size_t>(s)] =
          std::max(longest[static_cast<std::size_t>(s)], ColloquiumQuestions[s][q].size());
    }
  }
  std::size_t bytes = 0;
  int fit = 0;
  for (int v = 1; v <= variants; ++v) {
    bytes += kSheetBytes;
    for (int s = 1; s <= ColloquiumSectionCount; ++s) {
      const int size = ColloquiumSectionSize[s];
      if (size == 0) continue;
      bytes += kItemBytes + (v <= size ? ColloquiumQuestions[s][v].size()
                                       : longest[static_cast<std::size_t>(s)]);
    }
    if (bytes <= kMaxColloquiumBytes) fit = v;
  }
  if (bytes <= kMaxColloquiumBytes) return;
  const std::string list = list_file.empty() ? "из окна «Список»" : list_file;
  throw RunError("Коллоквиум: " + std::to_string(variants) + " вариантов по списку " + list +
                 " дали бы документ около " + std::to_string((bytes >> 20) + 1) +
                 " МБ, а он может быть не больше " + std::to_string(kMaxColloquiumBytes >> 20) +
                 " МБ. Уменьшите число вариантов (поместится " + std::to_string(fit) +
                 ") или сократите вопросы");
}

// The sheets' text block, and a sheet's frame: 490pt, its padding and rules.
constexpr int kSheetTextWidth = 525;
constexpr double kSheetFrameWidth = 490 + 2 * 8 + 2 * 0.4;

void WriteSheets(int variants, const RandomBelow& random) {
  const int sections = ColloquiumSectionCount;
  TexWrite(R"(\newcounter{vrnt}\setcounter{vrnt}{2})");
  TexWrite(R"(\newcommand{\vrn}{\refstepcounter{vrnt}\arabic{vrnt}})");
  TexWrite(R"(\newcounter{wrnt}\setcounter{wrnt}{2})");
  TexWrite(R"(\newcommand{\wrn}{\refstepcounter{wrnt}\arabic{wrnt}})");
  TexWrite(R"(\newcounter{urnt}\setcounter{urnt}{2})");
  TexWrite(R"(\newcommand{\urn}{\refstepcounter{urnt}\arabic{urnt}})");
  // A sheet's frame (490pt, 8pt padding that keeps its text clear of the
  // rules, and the rules) stands without an indent in the middle of the text
  // block.
  TexWrite(R"(\fboxsep=8pt\parindent=0pt\leftskip=)" +
           FmtReal((kSheetTextWidth - kSheetFrameWidth) / 2) + R"(pt\relax )");
  std::vector<int> used(static_cast<std::size_t>(sections) + 1, 0);
  int start = 0;
  for (int v = 1; v <= variants; ++v) {
    ++start;
    TexTextNumLn(R"(\fbox{\parbox{490pt}{{\bf Вариант )", R"(}\par \begin{enumerate}\itemsep=-5pt)",
                 v);
    if (start == sections + 1) start = 1;
    for (int k = start; k <= start + sections - 1; ++k) {
      const int s = k > sections ? k - sections : k;
      const int size = ColloquiumSectionSize[s];
      if (size == 0) continue;  // an empty \item would print a bare number
      const int u = ++used[static_cast<std::size_t>(s)];
      const int q = u <= size ? u : random(size) + 1;
      TexFile.NoteSource("вопрос " + std::to_string(q) + " раздела " + std::to_string(s) + " (" +
                             QuestionPlace(s, q) + ")",
                         ColloquiumQuestions[s][q]);
      TexWriteLn(R"(\item )" + ColloquiumQuestions[s][q]);
    }
    TexWriteLn(R"(\end{enumerate})");
    // As many sheets a page as fit, whole, to be cut apart.
    TexWrite(R"(}}\par)");
    TexWriteLn(R"(\vskip4mm )");
  }
}

}  // namespace

ModeRunResult RunColloquium(const ColloquiumRequest& request, const RunEnvironment& env) {
  Require(request.level >= 1 && request.level <= 10,
          "Уровень должен быть от 1 до 10 (задано " + std::to_string(request.level) + ")");
  Require(request.variants >= 1 && request.variants <= 10000,
          "Число вариантов коллоквиума должно быть от 1 до 10000 (задано " +
              std::to_string(request.variants) + ")");
  bool any_question = false;
  for (int s = 1; s <= ColloquiumSectionCount; ++s) {
    any_question |= ColloquiumSectionSize[s] > 0;
    for (int q = 1; q <= ColloquiumSectionSize[s]; ++q) {
      const std::string& text = ColloquiumQuestions[s][q];
      RequireCleanQuestion(text, QuestionPlace(s, q));
      try {
        Utf8ToCp1251(text);
      } catch (const RunError& e) {
        throw RunError(QuestionPlace(s, q) + ": " + e.what());
      }
    }
  }
  // An empty enumerate does not compile.
  Require(any_question, list_file.empty()
                            ? "Коллоквиум: нет списка вопросов (загрузите его в окне «Список»)"
                            : "Коллоквиум: в списке " + list_file + " нет ни одного вопроса");
  RequireDocumentFits(request.variants);
  if (!env.documentsInMemory) {
    std::error_code ec;
    Require(std::filesystem::is_directory(env.startDir, ec), "Нет папки " + PathText(env.startDir));
  }
  Level = static_cast<byte>(request.level);
  ModeIndex = 2;
  TicketMode = true;
  // The problems' set number stays as it was: the sheets have a count of their own.
  ColloquiumSheetCount = request.variants;

  const RandomBelow random = env.random ? env.random : ClockSeededRandom();
  TextHeightPt = 700;
  try {
    // The text width holds a framed sheet, as the page always did: latex
    // then reports only what really passes it.
    BeginDocument("vpr", kSheetTextWidth, -10, {DocumentFolder(env), env.documentsInMemory});
    WriteSheets(request.variants, random);
    EndColloquiumDocument();
  } catch (...) {
    DiscardDocument();
    throw;
  }
  ModeRunResult result;
  result.baseName = OutputBaseName.str();
  result.document = env.startDir / (result.baseName + ".tex");
  return result;
}
