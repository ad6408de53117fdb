#include "shell/settings.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <system_error>

#include "shell/catalogue.h"
#include "shell/error.h"
#include "shell/file_io.h"
#include "shell/lists.h"
#include "shell/state.h"
#include "shell/texout/codec.h"
#include "shell/texout/numfmt.h"
#include "shell/token_reader.h"

namespace {

constexpr std::string_view kStars = "*********************";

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
  line("0");  // the spare line: nobody reads it
  line(std::to_string(QuestionSetNumber));
  line(std::to_string(ModeIndex));
  line(TexBinPath);
  line(GsViewPath);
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
  TokenReader in(text, std::string(kSettingsFileName));
  long long named = 0, answers = 0;
  try {
    FirstVariantNo = ToInt(in.Number());
    in.SkipLine();
    VariantCount = ToInt(in.Number());
    in.SkipLine();
    SetNumber = ToInt(in.Number());
    in.SkipLine();
    in.Number();  // the spare line
    in.SkipLine();
    QuestionSetNumber = ToInt(in.Number());
    in.SkipLine();
    ModeIndex = ToByte(in.Number());
    in.SkipLine();
    TexBinPath = in.Text();
    GsViewPath = in.Text();
    DepartmentIndex = ToInt(in.Number());
    in.SkipLine();
    UniversityIndex = ToInt(in.Number());
    in.SkipLine();
    StudentListFileName = in.Text();
    GroupName = in.Text();
    in.SkipLine();  // the asterisks
    for (int tab = 1; tab <= 11; ++tab) SelectedProblem[tab] = ToInt(in.Number());
    ActiveTab = ToByte(in.Number());
    named = in.Number();
    Level = ToByte(in.Number());
    answers = in.Number();
    // The file the program creates when there is none ends after line 9;
    // any other end before line 14's last number is a file cut short.
    if (in.EndedAtLine() != 0 && in.EndedAtLine() != 10) {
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

bool LoadSettings(const std::filesystem::path& folder, Messages& messages,
                  MissingSettings missing) {
  const std::filesystem::path path = folder / kSettingsFileName;
  const std::string name(kSettingsFileName);
  bool read = true;
  try {
    if (const std::optional<std::string> bytes = ReadInputFile(path, kSmallFileLimit, name)) {
      const ListFile file = DecodeListFile(*bytes);
      std::string text;
      for (const std::string& line : file.lines) text += line + "\n";
      ReadSettingsText(text, messages);
      return true;
    }
    if (missing == MissingSettings::kCreate) {
      try {
        WriteTextFile(path, "1\n2\n3\n4\n5\n6\n7\n8\n9\n");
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
