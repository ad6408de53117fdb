#include "shell/group_guard.h"

#include <system_error>

#include "shell/bounded.h"
#include "shell/error.h"
#include "shell/lists.h"
#include "shell/setfile.h"
#include "shell/state.h"
#include "shell/texout/codec.h"

namespace {

constexpr std::string_view kMark = "% Группа: ";

// Trailing blanks typed after a group's name make no other group.
std::string SameGroupText(std::string_view group) {
  const std::size_t end = group.find_last_not_of(" \t\r\n");
  return std::string(group.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// The set file of a named run of the request, as LoadSetFile will name it.
std::filesystem::path NamedSetPath(const ProblemSetRequest& r, const std::filesystem::path& dir) {
  const bool named = NamedAssignmentsMode;
  NamedAssignmentsMode = true;
  const std::string text = SetFileText();
  NamedAssignmentsMode = named;
  return dir / ("dat" + CutChars(std::to_string(r.tab), 2)) /
         CutChars(std::to_string(r.problem), 4) / (text + ".txt");
}

std::filesystem::path GroupNotePath(std::filesystem::path set) {
  return set.replace_extension(".grp");
}

}  // namespace

std::string GroupMarkLine(std::string_view group) {
  return std::string(kMark) + std::string(group);
}

std::optional<std::string> DocumentGroup(const std::filesystem::path& document) {
  const std::optional<std::string> text = ReadTextFile(document);
  if (!text) return std::nullopt;
  // The mark stands in the first lines, right after the preamble.
  std::size_t at = 0;
  for (int line = 0; line < 40 && at < text->size(); ++line) {
    const std::size_t end = std::min(text->find('\n', at), text->size());
    const std::string_view s = std::string_view(*text).substr(at, end - at);
    if (s.starts_with(kMark)) return std::string(s.substr(kMark.size()));
    at = end + 1;
  }
  return std::nullopt;
}

std::string GroupClashMessage(const GroupClash& clash, bool window) {
  const std::string name = clash.document.filename().string();
  std::string text = "Документ " + name + " и его ответы написаны для группы «" + clash.otherGroup +
                     "», а список студентов - группы «" + clash.group +
                     "»: документ называется по первым шести знакам названия группы, и у этих "
                     "групп они одинаковы.";
  if (window) {
    return text + " Заменить документ группы «" + clash.otherGroup +
           "»? Чтобы сохранить оба, ответьте «Нет» и переименуйте группу в первой строке "
           "списка студентов (первые шесть знаков названий должны отличаться).";
  }
  return text +
         " Документ не заменен. Переименуйте группу в первой строке списка студентов "
         "(первые шесть знаков названий должны отличаться) или подтвердите замену "
         "параметром --replace-other-group.";
}

std::optional<ProblemSetResult> RunNamedProblemSet(
    const ProblemSetRequest& request, const RunEnvironment& env,
    const std::function<bool(const GroupClash&)>& replace, Messages& notes) {
  if (!request.named || env.documentsInMemory) return RunProblemSet(request, env);
  NamedVariantCount();  // a list that refuses the run does so before any question
  const std::string group = SameGroupText(GroupName.str());
  const std::filesystem::path document =
      env.startDir / (CutChars(ProblemSetDocumentName(request, GroupName.str()), 25) +
                      static_cast<char>(64 + request.level) + ".tex");
  if (const auto other = DocumentGroup(document); other && SameGroupText(*other) != group) {
    if (!replace({document, *other, group})) return std::nullopt;
  }

  const std::filesystem::path set = NamedSetPath(request, env.startDir);
  std::error_code ec;
  const bool drawn = !std::filesystem::exists(set, ec);
  const std::optional<std::string> drawnFor =
      drawn ? std::nullopt : ReadTextFile(GroupNotePath(set));
  ProblemSetResult result = RunProblemSet(request, env);
  if (drawn) {
    // Only a note of a set this run drew: an older set's first group is unknown.
    try {
      WriteTextFile(GroupNotePath(set), group + "\n");
    } catch (const RunError&) {
      // The note only serves a later message; the run itself succeeded.
    }
  } else if (drawnFor && SameGroupText(*drawnFor) != group) {
    const std::string setName = PathText(std::filesystem::relative(set, env.startDir, ec));
    notes.push_back("Набор задач " + setName + " составлен для группы «" +
                    SameGroupText(*drawnFor) + "»: группа «" + group +
                    "» получит те же задачи (набор выбирается по первым четырем знакам "
                    "названия группы). Для других задач начните название группы по-другому.");
  }
  return result;
}
