#include "shell/group_guard.h"

#include <algorithm>
#include <system_error>

#include "shell/bounded.h"
#include "shell/error.h"
#include "shell/file_io.h"
#include "shell/lists.h"
#include "shell/run_stage.h"
#include "shell/setfile.h"
#include "shell/state.h"
#include "shell/texout/codec.h"

namespace {

constexpr std::string_view kMark = "% Группа: ";
// The preamble before the mark is some 1,500 bytes.
constexpr std::size_t kMarkSearchBytes = 16u << 10;
// GroupName holds 50 characters; a note is one of them.
constexpr std::size_t kGroupNameChars = 50;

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

// The group a set was drawn for, from its note: one short line. A note that
// is anything else (damaged, another file in its place) is not taken, with
// one line that says so.
std::optional<std::string> ReadGroupNote(const std::filesystem::path& note,
                                         const std::filesystem::path& startDir, Messages& notes) {
  // Said as it stands in the start folder, never as where a link leads.
  const std::string name = PathText(note.lexically_relative(startDir));
  const auto damaged = [&]() -> std::optional<std::string> {
    notes.push_back("Заметка " + name +
                    " о группе, для которой составлен набор, повреждена и не учтена (в ней должна "
                    "быть одна строка - название группы); удалите ее");
    return std::nullopt;
  };
  std::optional<std::string> bytes;
  try {
    bytes = ReadInputFile(note, kGroupNoteLimit, name);
  } catch (const RunError&) {
    return damaged();
  }
  if (!bytes) return std::nullopt;
  std::string text = FromFileBytes(*bytes);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  const bool oneLine = std::none_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
  });
  if (!oneLine || text.empty() || CharCount(text) > kGroupNameChars) return damaged();
  return SameGroupText(text);
}

}  // namespace

std::optional<std::string> SetGroup(const std::filesystem::path& set) {
  Messages unsaid;  // a damaged note is said by the run that reads it
  return ReadGroupNote(GroupNotePath(set), set.parent_path(), unsaid);
}

std::string GroupMarkLine(std::string_view group) {
  return std::string(kMark) + std::string(group);
}

std::optional<std::string> DocumentGroup(const std::filesystem::path& document) {
  // The mark stands in the first lines: only they are read, and only of a
  // plain file.
  const std::optional<std::string> bytes = ReadFilePrefix(document, kMarkSearchBytes);
  if (!bytes) return std::nullopt;
  const std::string text = FromFileBytes(*bytes);
  // Right after the preamble.
  std::size_t at = 0;
  for (int line = 0; line < 40 && at < text.size(); ++line) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view s = std::string_view(text).substr(at, end - at);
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
      drawn ? std::nullopt : ReadGroupNote(GroupNotePath(set), env.startDir, notes);
  ProblemSetResult result = RunProblemSet(request, env);
  if (drawn) {
    // Only a note of a set this run drew: an older set's first group is
    // unknown. It goes in with the set.
    try {
      WriteRunFile(env.stage, GroupNotePath(set), ToFileBytes(group + "\n"));
    } catch (const RunError&) {
      // The note only serves a later message; the run itself succeeded.
    }
  } else if (drawnFor && *drawnFor != group) {
    const std::string setName = PathText(set.lexically_relative(env.startDir));
    notes.push_back("Набор задач " + setName + " составлен для группы «" + *drawnFor +
                    "»: группа «" + group +
                    "» получит те же задачи (набор выбирается по первым четырем знакам "
                    "названия группы). Для других задач начните название группы по-другому.");
  }
  return result;
}
