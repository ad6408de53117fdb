#include "shell/settings.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <system_error>

#include "shell/catalogue.h"
#include "shell/error.h"
#include "shell/file_io.h"
#include "shell/launcher.h"
#include "shell/lists.h"
#include "shell/state.h"
#include "shell/texout/codec.h"
#include "shell/texout/numfmt.h"
#include "shell/token_reader.h"

namespace {

constexpr std::string_view kStars = "*********************";

// The nine lines the program writes when there is no settings file: its own
// placeholders (mode 6, tool paths "7" and "8"), not the teacher's values.
constexpr std::string_view kNewSettingsText = "1\n2\n3\n4\n5\n6\n7\n8\n9\n";

// More items than a list file of kListFileLimit bytes can hold.
constexpr long long kMaxListIndex = 999999;

// The next number, which must lie in lo..hi: a value no window saves (the
// fifteen numbers of line 14 all 99999999999) is damage named by its line,
// as a non-number is, not clamped into a run nobody asked for.
long long Ranged(TokenReader& in, long long lo, long long hi, const std::string& what) {
  const long long v = in.Number();
  if (in.EndedAtLine() == 0 && (v < lo || v > hi)) {
    in.Fail("число " + std::to_string(v) + " вне " + std::to_string(lo) + ".." +
            std::to_string(hi) + " (" + what + ")");
  }
  return v;
}

int ToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Values outside a byte are clamped before they are stored in one, so 300
// means "too large" rather than 44.
byte ToByte(long long v) { return static_cast<byte>(std::clamp<long long>(v, 0, 255)); }

}  // namespace

std::string SettingsText(bool named, bool answers) {
  std::string s;
  auto line = [&s](std::string_view text) {
    s += text;
    s += '\n';
  };
  line(std::to_string(FirstVariantNo));
  line(std::to_string(VariantCount));
  line(std::to_string(SetNumber));
  // The spare line keeps the colloquium's count, which has no line of its own.
  line(std::to_string(ColloquiumSheetCount));
  line(std::to_string(QuestionSetNumber));
  line(std::to_string(ModeIndex));
  // A tool path goes back as it was read, whether it was refused or
  // resolved: the file stays the teacher's (a link to the current TeX
  // stays a link), and the path is judged again at the next start.
  line(WrittenTexBinPath.empty() ? TexBinPath : WrittenTexBinPath);
  line(WrittenGsViewPath.empty() ? GsViewPath : WrittenGsViewPath);
  line(std::to_string(DepartmentIndex));
  line(std::to_string(UniversityIndex));
  line(StudentListFileName);
  line(GroupName.str());
  line(kStars);
  for (int tab = 1; tab <= 11; ++tab) s += Str(SelectedProblem[tab], 3);
  s += Str(ActiveTab, 3);
  s += Str(named ? 1 : 0, 3);
  s += Str(Level, 3);
  s += Str(answers ? 1 : 0, 3);
  s += '\n';
  return s;
}

void ReadSettingsText(std::string_view text, Messages& messages) {
  // The nine lines a new file holds are the program's placeholders (mode 6,
  // tool paths "7" and "8"), not the teacher's values: a first start cut
  // short opens as a first start does.
  if (text == kNewSettingsText) {
    NamedAssignmentsMode = false;
    AnswersMode = false;
    ClampSettingsToControls();
    return;
  }
  TokenReader in(text, std::string(kSettingsFileName));
  long long named = 0, answers = 0;
  try {
    FirstVariantNo = ToInt(Ranged(in, 1, 1000, "начальный номер"));
    in.SkipLine();
    VariantCount = ToInt(Ranged(in, 1, 40, "количество вариантов"));
    in.SkipLine();
    SetNumber = ToInt(Ranged(in, 1, 10000, "номер набора"));
    in.SkipLine();
    // A file without the sheet count (0 on the spare line) counted the
    // sheets by the set number.
    const long long sheets = in.Number();
    ColloquiumSheetCount = sheets >= 1 && sheets <= 10000 ? ToInt(sheets) : SetNumber;
    in.SkipLine();
    QuestionSetNumber = ToInt(Ranged(in, 0, 99, "набор вопросов"));
    in.SkipLine();
    ModeIndex = ToByte(Ranged(in, 0, 2, "режим"));
    in.SkipLine();
    TexBinPath = in.Text();
    GsViewPath = in.Text();
    DepartmentIndex = ToInt(Ranged(in, 0, kMaxListIndex, "номер кафедры в списке"));
    in.SkipLine();
    UniversityIndex = ToInt(Ranged(in, 0, kMaxListIndex, "номер вуза в списке"));
    in.SkipLine();
    StudentListFileName = in.Text();
    GroupName = BlankControls(in.Text());
    in.SkipLine();  // the asterisks
    for (int tab = 1; tab <= 11; ++tab) {
      SelectedProblem[tab] =
          ToInt(Ranged(in, 0, TitleCount(tab), "задача вкладки " + std::to_string(tab)));
    }
    ActiveTab = ToByte(Ranged(in, 1, 11, "вкладка"));
    named = Ranged(in, 0, 1, "именные задания");
    Level = ToByte(Ranged(in, 1, 10, "уровень"));
    answers = Ranged(in, 0, 1, "ответы");
    in.RequireRest(true);
    // Any end before line 14's last number is a file cut short.
    if (in.EndedAtLine() != 0) {
      messages.push_back("Файл настроек " + std::string(kSettingsFileName) + " поврежден: " +
                         std::string(kSettingsFileName) + ":" + std::to_string(in.EndedAtLine()) +
                         ": файл обрывается, не дойдя до конца строки 14; остальные "
                         "настройки взяты по умолчанию");
    }
  } catch (const RunError& bad) {
    messages.push_back("Файл настроек " + std::string(kSettingsFileName) + " не прочитан: " +
                       bad.what() + "; остальные настройки взяты по умолчанию");
  }
  NamedAssignmentsMode = named == 1;
  AnswersMode = answers == 1;
  ClampSettingsToControls();
}

void ClampSettingsToControls() {
  FirstVariantNo = std::clamp(FirstVariantNo, 1, 1000);
  VariantCount = std::clamp(VariantCount, 1, 40);
  SetNumber = std::clamp(SetNumber, 1, 10000);
  ColloquiumSheetCount = std::clamp(ColloquiumSheetCount, 1, 10000);
  QuestionSetNumber = std::clamp(QuestionSetNumber, 0, 99);
  ModeIndex = std::min<byte>(ModeIndex, 2);
  DepartmentIndex = std::max(DepartmentIndex, 0);
  UniversityIndex = std::max(UniversityIndex, 0);
  for (int tab = 1; tab <= 11; ++tab) {
    SelectedProblem[tab] = std::clamp(SelectedProblem[tab], 0, TitleCount(tab));
  }
  ActiveTab = std::clamp<byte>(ActiveTab, 1, 11);
  Level = std::clamp<byte>(Level, 1, 10);
}

namespace {

// The note on a tool path of line that is not started, and what runs instead.
std::string IgnoredToolNote(int line, const std::string& what, const std::string& path,
                            const std::string& why, const std::string& instead) {
  return std::string(kSettingsFileName) + ":" + std::to_string(line) + ": " + what + " «" + path +
         "» не используется: " + why + "; " + instead +
         ". Программы запускаются только из папок, в которые может писать лишь root или вы, вне "
         "начальной папки";
}

// The TeX folder judged: the folder, and the latex and dvips in it, as
// JudgeProgramPlace judges; why is "" when it may be started from.
ProgramPlace JudgeTexFolder(const std::filesystem::path& folder) {
  ProgramPlace place = JudgeProgramPlace(TexBinPath, folder);
  if (!place.why.empty()) return place;
  std::error_code ec;
  if (!std::filesystem::is_directory(place.real, ec)) return {{}, "это не папка"};
  for (const char* program : {"latex", "dvips"}) {
    const std::filesystem::path inside = place.real / program;
    if (!std::filesystem::exists(std::filesystem::symlink_status(inside, ec))) continue;
    const std::string why = JudgeProgramPlace(inside, folder).why;
    if (!why.empty()) return {{}, std::string(program) + ": " + why};
  }
  return place;
}

// Sets a tool path of the settings to what starts: its judged real place
// (the text kept in written, to be saved back), or "" when place.why refuses it.
void TakeToolPlace(std::string& path, std::string& written, const ProgramPlace& place) {
  written = path;
  path = place.why.empty() ? place.real.string() : "";
  if (path == written) written.clear();
}

// Whether a tool path of the settings names anything on disk (a relative one
// taken from the start folder). One that names nothing never started a
// program (a Windows folder carried over): set aside without a word.
bool NamesSomething(const std::string& path, const std::filesystem::path& folder) {
  std::error_code ec;
  const std::filesystem::path p(path);
  return std::filesystem::exists(
      std::filesystem::symlink_status(p.is_relative() ? folder / p : p, ec));
}

// The paths of the settings file as the start folder's: a TeX folder or
// viewer that may not be started is set aside (said in notes when it names
// something, kept to be saved back), and the student list is read only from
// inside the folder.
void TakeSettingsPaths(const std::filesystem::path& folder, bool created, Messages& notes) {
  std::error_code ec;
  const std::filesystem::path home = std::filesystem::absolute(folder, ec);
  StudentListFolder = PathText(ec ? folder : home);
  WrittenTexBinPath.clear();
  WrittenGsViewPath.clear();
  // A new file's placeholders were not taken (ReadSettingsText): no path to judge.
  if (created) return;
  // Judged once here; the programs then start by the place judged, never
  // by the text, which a process with another current folder (latex in its
  // staging folder) could read as another place.
  if (!TexBinPath.empty()) {
    const ProgramPlace place = JudgeTexFolder(folder);
    if (!place.why.empty() && NamesSomething(TexBinPath, folder)) {
      notes.push_back(IgnoredToolNote(7, "папка программ TeX", TexBinPath, place.why,
                                      "latex и dvips берутся из PATH"));
    }
    TakeToolPlace(TexBinPath, WrittenTexBinPath, place);
  }
  if (!GsViewPath.empty()) {
    ProgramPlace place = JudgeProgramPlace(GsViewPath, folder);
    if (place.why.empty() && !std::filesystem::is_regular_file(place.real, ec)) {
      place = {{}, "это не файл"};
    }
    if (!place.why.empty() && NamesSomething(GsViewPath, folder)) {
      notes.push_back(IgnoredToolNote(8, "программа просмотра", GsViewPath, place.why,
                                      "берется программа просмотра из PATH"));
    }
    TakeToolPlace(GsViewPath, WrittenGsViewPath, place);
  }
}

}  // namespace

bool LoadSettings(const std::filesystem::path& folder, Messages& messages, MissingSettings missing,
                  Messages* notes) {
  const std::filesystem::path path = folder / kSettingsFileName;
  const std::string name(kSettingsFileName);
  bool read = true;
  try {
    if (const std::optional<std::string> bytes = ReadInputFile(path, kSmallFileLimit, name)) {
      const ListFile file = DecodeListFile(*bytes);
      std::string text;
      for (const std::string& line : file.lines) text += line + "\n";
      ReadSettingsText(text, messages);
      TakeSettingsPaths(folder, text == kNewSettingsText, notes ? *notes : messages);
      return true;
    }
    if (missing == MissingSettings::kCreate) {
      try {
        WriteTextFile(path, kNewSettingsText);
      } catch (const RunError& e) {
        messages.push_back(e.what());
      }
    }
  } catch (const RunError& e) {
    // There but no settings file (a FIFO, a folder, far too large): kept for
    // the teacher, never replaced.
    messages.push_back("Файл настроек " + name + " не прочитан: " + e.what() +
                       "; настройки взяты по умолчанию");
    read = false;
  }
  NamedAssignmentsMode = false;
  AnswersMode = false;
  ClampSettingsToControls();
  return read;
}

void ResolveSettingsPaths(const std::filesystem::path& startDir) {
  // Absolute: the programs run in the start folder, not in ours.
  std::error_code ec;
  std::filesystem::path base = std::filesystem::absolute(startDir, ec);
  if (ec) base = startDir;
  for (std::string* path : {&TexBinPath, &GsViewPath, &StudentListFileName}) {
    if (!path->empty() && std::filesystem::path(*path).is_relative()) {
      *path = PathText(base / *path);
    }
  }
}

void SaveSettings(const std::filesystem::path& folder, bool named, bool answers) {
  const std::string text = SettingsText(named, answers);
  ListFile file;
  file.lines = SplitLines(text);
  try {
    Utf8ToCp1251(text);
  } catch (const RunError&) {
    // A Linux path may hold characters Windows-1251 lacks; the file is then
    // UTF-8, which the reader tells apart, rather than not saved at all.
    file.encoding = ListEncoding::kUtf8;
  }
  WriteListFile(folder / kSettingsFileName, file);
}
