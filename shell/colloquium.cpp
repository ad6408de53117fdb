#include "shell/colloquium.h"

#include <algorithm>
#include <system_error>

#include "shell/error.h"
#include "shell/frame.h"
#include "shell/setfile.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/codec.h"
#include "shell/texout/writers.h"

namespace {

constexpr int kMaxSections = 20;
constexpr int kMaxQuestions = 20;

}  // namespace

void ParseColloquiumList(const std::vector<std::string>& lines, Messages& messages) {
  ColloquiumQuestions.fill({});
  ColloquiumSectionSize.fill(0);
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
    if (q <= kMaxQuestions) ColloquiumQuestions[s][q] = lines[i];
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

void WriteSheets(int variants, const RandomBelow& random) {
  const int sections = ColloquiumSectionCount;
  TexWrite(R"(\newcounter{vrnt}\setcounter{vrnt}{2})");
  TexWrite(R"(\newcommand{\vrn}{\refstepcounter{vrnt}\arabic{vrnt}})");
  TexWrite(R"(\newcounter{wrnt}\setcounter{wrnt}{2})");
  TexWrite(R"(\newcommand{\wrn}{\refstepcounter{wrnt}\arabic{wrnt}})");
  TexWrite(R"(\newcounter{urnt}\setcounter{urnt}{2})");
  TexWrite(R"(\newcommand{\urn}{\refstepcounter{urnt}\arabic{urnt}})");
  std::vector<int> used(static_cast<std::size_t>(sections) + 1, 0);
  int start = 0;
  for (int v = 1; v <= variants; ++v) {
    ++start;
    TexTextNumLn(R"(\fbox{\parbox{500pt}{{\bf Вариант )", R"(}\par \begin{enumerate}\itemsep=-5pt)",
                 v);
    if (start == sections + 1) start = 1;
    for (int k = start; k <= start + sections - 1; ++k) {
      const int s = k > sections ? k - sections : k;
      const int size = ColloquiumSectionSize[s];
      if (size == 0) continue;  // an empty \item would print a bare number
      const int u = ++used[static_cast<std::size_t>(s)];
      const int q = u <= size ? u : random(size) + 1;
      TexFile.NoteSource("вопрос " + std::to_string(q) + " раздела " + std::to_string(s) +
                             " списка коллоквиума",
                         ColloquiumQuestions[s][q]);
      TexWriteLn(R"(\item )" + ColloquiumQuestions[s][q]);
    }
    TexWriteLn(R"(\end{enumerate})");
    TexWrite(R"(}}\vfill\eject)");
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
  for (int s = 1; s <= ColloquiumSectionCount; ++s) any_question |= ColloquiumSectionSize[s] > 0;
  // An empty enumerate does not compile.
  Require(any_question, "Коллоквиум: нет списка вопросов (загрузите его в окне «Список»)");
  if (!env.documentsInMemory) {
    std::error_code ec;
    Require(std::filesystem::is_directory(env.startDir, ec), "Нет папки " + PathText(env.startDir));
  }
  Level = static_cast<byte>(request.level);
  ModeIndex = 2;
  TicketMode = true;
  SetNumber = request.variants;

  const RandomBelow random = env.random ? env.random : ClockSeededRandom();
  TextHeightPt = 700;
  try {
    // The text width holds the indented 500pt framed sheet, as the page
    // always did: latex then reports only what really passes it.
    BeginDocument("vpr", 525, -10, {env.startDir, env.documentsInMemory});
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
