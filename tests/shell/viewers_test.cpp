#include "shell/viewers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "shell/help_texts.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "tests/shell/temp_dir.h"

namespace {

using Argv = std::vector<std::string>;

// An executable file that does nothing.
void PutProgram(const std::filesystem::path& path) {
  std::ofstream(path) << "#!/bin/sh\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// For its lifetime PATH is one folder holding fake programs of these names.
class FakePath {
 public:
  explicit FakePath(const std::vector<std::string>& programs) {
    if (const char* old = std::getenv("PATH")) old_ = old;
    for (const std::string& p : programs) PutProgram(dir_.path() / p);
    setenv("PATH", dir_.path().c_str(), 1);
  }
  ~FakePath() { setenv("PATH", old_.c_str(), 1); }

 private:
  TempDir dir_;
  std::string old_;
};

class Viewers : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    OutputBaseName = "o5a12B";
    DocumentName = "o5a12";
    Level = 3;  // the level changed since the run: the files keep the run's letter
    // What "Ps" and "PDF" convert.
    std::ofstream(dir.path() / "o5a12B.dvi") << "dvi";
    std::ofstream(dir.path() / "o5a12B.ps") << "ps";
  }
  // The argument vectors of the one chain the launcher was handed.
  std::vector<Argv> Handed() const {
    EXPECT_EQ(launcher.chains.size(), 1u);
    std::vector<Argv> out;
    if (launcher.chains.empty()) return out;
    for (const LaunchCommand& c : launcher.chains.front()) {
      EXPECT_EQ(c.folder, dir.path());
      out.push_back(c.argv);
    }
    return out;
  }
  TempDir dir;
  RecordingLauncher launcher;
  Messages messages;
};

TEST_F(Viewers, ArgumentVectors) {
  const std::filesystem::path viewer = dir.path() / "myviewer";
  PutProgram(viewer);
  const std::string bin = dir.path().string() + "/";
  struct Case {
    const char* name;
    std::string texBin, gsView;
    std::function<void(const std::filesystem::path&, Launcher&, Messages&)> start;
    std::vector<Argv> expected;
  } cases[] = {
      {"Ps on PATH", "", "", StartPs, {{"dvips", "-R2", "-o", "o5a12B.ps", "o5a12B.dvi"}}},
      {"Ps from an existing TeX folder",
       dir.path().string(),
       "",
       StartPs,
       {{bin + "dvips", "-R2", "-o", "o5a12B.ps", "o5a12B.dvi"}}},
      {"Ps with a Windows folder",
       "C:\\texmf\\miktex\\bin\\",
       "",
       StartPs,
       {{"dvips", "-R2", "-o", "o5a12B.ps", "o5a12B.dvi"}}},
      {"PDF of the last run's base name",
       "",
       "",
       StartPdf,
       {{"ps2pdf", "o5a12B.ps", "o5a12B.pdf"}}},
      {"GsView, an executable", "", viewer.string(), StartGsView, {{viewer.string(), "o5a12B.ps"}}},
      {"Yap: PostScript first, then its viewer",
       "",
       viewer.string(),
       StartYap,
       {{"dvips", "-R2", "-o", "o5a12B.ps", "o5a12B.dvi"}, {viewer.string(), "o5a12B.ps"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    launcher.chains.clear();
    TexBinPath = c.texBin;
    GsViewPath = c.gsView;
    c.start(dir.path(), launcher, messages);
    EXPECT_EQ(Handed(), c.expected);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TexBinPath, c.texBin);  // saved back as it was
  }
}

TEST_F(Viewers, TheFirstPostScriptViewerOnPathOpensTheDocument) {
  const std::filesystem::path own = dir.path() / "myviewer";
  PutProgram(own);
  const std::string none =
      "Не найдена программа просмотра \n evince, okular, gv, zathura \nУстановите одну из них "
      "или выберите свою: «Настройка» → «Путь для GsView».";
  struct Case {
    const char* name;
    std::vector<std::string> onPath;
    std::string gsView;
    std::string viewer;  // "" when none is found
  } cases[] = {
      {"a desktop viewer before gv", {"gv", "zathura", "okular"}, "", "okular"},
      {"evince first", {"okular", "evince"}, "", "evince"},
      {"gv before zathura", {"zathura", "gv"}, "", "gv"},
      {"zathura alone", {"zathura"}, "", "zathura"},
      {"the chosen viewer wins", {"evince"}, own.string(), own.string()},
      {"a Windows path carried over", {"gv"}, "C:\\gs\\gsview32.exe", "gv"},
      {"none, and no desktop opener either", {"xdg-open"}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FakePath path(c.onPath);
    GsViewPath = c.gsView;
    EXPECT_EQ(PostScriptViewer(), c.viewer);
    for (auto start : {StartGsView, StartYap}) {
      launcher.chains.clear();
      messages.clear();
      start(dir.path(), launcher, messages);
      if (c.viewer.empty()) {
        EXPECT_TRUE(launcher.chains.empty());
        EXPECT_EQ(messages, Messages{none});
      } else {
        ASSERT_EQ(launcher.chains.size(), 1u);
        EXPECT_EQ(launcher.chains[0].back().argv, (Argv{c.viewer, "o5a12B.ps"}));
        EXPECT_TRUE(messages.empty());
      }
    }
  }
}

// A TeX folder and a viewer that the start folder's own settings name are
// set aside when the settings are read: "Ps", "Yap" and "GsView" start the
// programs on PATH, never the folder's.
TEST_F(Viewers, AFoldersSettingsStartNoneOfItsPrograms) {
  const std::filesystem::path tools = dir.path() / "tools";
  std::filesystem::create_directory(tools);
  PutProgram(tools / "dvips");
  PutProgram(dir.path() / "viewer");
  TexBinPath = tools.string();
  GsViewPath = (dir.path() / "viewer").string();
  ClampSettingsToControls();
  SaveSettings(dir.path(), false, false);
  ResetState();
  OutputBaseName = "o5a12B";
  ASSERT_TRUE(LoadSettings(dir.path(), messages));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages[0].starts_with("TM_Book.txt:7: папка программ TeX «" + tools.string() +
                                      "» не используется: он ведет в начальную папку"))
      << messages[0];
  EXPECT_TRUE(messages[1].starts_with("TM_Book.txt:8: программа просмотра «" +
                                      (dir.path() / "viewer").string() + "» не используется"))
      << messages[1];
  const FakePath path({"gv", "dvips"});
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&, Launcher&, Messages&)> start;
    std::vector<Argv> expected;
  } cases[] = {
      {"Ps", StartPs, {{"dvips", "-R2", "-o", "o5a12B.ps", "o5a12B.dvi"}}},
      {"Yap", StartYap, {{"dvips", "-R2", "-o", "o5a12B.ps", "o5a12B.dvi"}, {"gv", "o5a12B.ps"}}},
      {"GsView", StartGsView, {{"gv", "o5a12B.ps"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    launcher.chains.clear();
    messages.clear();
    c.start(dir.path(), launcher, messages);
    EXPECT_EQ(Handed(), c.expected);
    EXPECT_TRUE(messages.empty());
  }
}

TEST_F(Viewers, MessagesWhenAProgramIsMissing) {
  const FakePath path({"gv"});
  struct Case {
    const char* name;
    std::string missing;
    std::function<void(const std::filesystem::path&, Launcher&, Messages&)> start;
    std::string message;
  } cases[] = {
      {"Yap", "dvips", StartYap, "Не найдена программа просмотра \n dvips "},
      {"Yap viewer", "gv", StartYap, "Не найдена программа просмотра \n gv "},
      {"Ps", "dvips", StartPs, "Не найдена программа конвертации \n dvips "},
      {"PDF", "ps2pdf", StartPdf, "Не найдена  ps2pdf"},
      {"GsView", "gv", StartGsView, "Не найдена gv o5a12B.ps"},
  };
  TexBinPath = "C:\\tex\\";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    launcher.missing = {c.missing};
    c.start(dir.path(), launcher, messages);
    EXPECT_EQ(messages, Messages{c.message});
  }
}

// The status line of "Ps" and "PDF": the file written, or why not.
TEST_F(Viewers, ConversionsSayWhatTheyWrote) {
  const std::string ps = (dir.path() / "o5a12B.ps").string();
  const std::string pdf = (dir.path() / "o5a12B.pdf").string();
  struct Case {
    const char* name;
    std::function<Conversion(const std::filesystem::path&, Launcher&, Messages&)> start;
    ChainEnd ending;
    std::string missing;  // a program that is not there
    const char* removed;  // an input file taken away first
    bool written;         // whether the output file is there afterwards
    std::string status;
    Messages messages;
  } cases[] = {
      {"Ps written",
       StartPs,
       ChainEnd::kSucceeded,
       "",
       nullptr,
       true,
       "dvips записал " + ps + " (листы A4).",
       {}},
      {"PDF written",
       StartPdf,
       ChainEnd::kSucceeded,
       "",
       nullptr,
       true,
       "ps2pdf записал " + pdf + " (листы A4).",
       {}},
      {"dvips failed",
       StartPs,
       ChainEnd::kFailed,
       "",
       nullptr,
       true,
       "dvips завершился с ошибкой: " + ps + " не записан.",
       {}},
      {"ps2pdf ended well but wrote nothing",
       StartPdf,
       ChainEnd::kSucceeded,
       "",
       nullptr,
       false,
       "ps2pdf завершился с ошибкой: " + pdf + " не записан.",
       {}},
      {"no dvi",
       StartPs,
       ChainEnd::kSucceeded,
       "",
       "o5a12B.dvi",
       true,
       ps + " не записан: нет файла o5a12B.dvi.",
       {"Нет файла " + (dir.path() / "o5a12B.dvi").string() + ": его делает latex после «Пуск»"}},
      {"no ps",
       StartPdf,
       ChainEnd::kSucceeded,
       "",
       "o5a12B.ps",
       true,
       pdf + " не записан: нет файла o5a12B.ps.",
       {"Нет файла " + ps + ": его делает «Ps»"}},
      {"no dvips",
       StartPs,
       ChainEnd::kSucceeded,
       "dvips",
       nullptr,
       false,
       ps + " не записан: не найдена программа dvips.",
       {"Не найдена программа конвертации \n dvips "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(dir.path() / "o5a12B.dvi") << "dvi";
    std::ofstream(dir.path() / "o5a12B.ps") << "ps";
    launcher.chains.clear();
    launcher.ending = c.ending;
    launcher.missing = {c.missing};
    messages.clear();
    if (c.removed) std::filesystem::remove(dir.path() / c.removed);
    const Conversion conversion = c.start(dir.path(), launcher, messages);
    EXPECT_EQ(launcher.chains.size(), c.removed ? 0u : 1u);
    if (c.written) {
      std::ofstream(conversion.output) << "out";
    } else {
      std::filesystem::remove(conversion.output);
    }
    EXPECT_FALSE(ConversionRunning(conversion));
    EXPECT_EQ(ConversionStatus(conversion), c.status);
    EXPECT_EQ(messages, c.messages);
  }
  // While the program runs, the status line says so.
  launcher.ending = ChainEnd::kRunning;
  launcher.missing.clear();
  const Conversion running = StartPs(dir.path(), launcher, messages);
  EXPECT_TRUE(ConversionRunning(running));
  EXPECT_EQ(ConversionStatus(running), "dvips пишет " + ps + "...");
}

TEST_F(Viewers, RealLauncherStartsInTheFolderAndFindsMissingPrograms) {
  ProcessLauncher real;
  const LaunchOutcome missing = real.Start({{{"velmora-no-such-program", "x"}, dir.path()}});
  EXPECT_EQ(missing.result, LaunchResult::kNotFound);
  EXPECT_EQ(missing.program, "velmora-no-such-program");
  // A chain: the second command runs only after the first, in the folder.
  const LaunchOutcome ok = real.Start({{{"sh", "-c", "echo one > a.txt"}, dir.path()},
                                       {{"sh", "-c", "cat a.txt > b.txt"}, dir.path()}});
  EXPECT_EQ(ok.result, LaunchResult::kStarted);
  for (int i = 0; i < 200 && dir.Read("b.txt").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(dir.Read("b.txt"), "one\n");
  ASSERT_TRUE(ok.end);
  for (int i = 0; i < 200 && *ok.end == ChainEnd::kRunning; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(*ok.end, ChainEnd::kSucceeded);
  // A failing command ends the chain as failed; the next does not run.
  const LaunchOutcome failed = real.Start(
      {{{"sh", "-c", "exit 3"}, dir.path()}, {{"sh", "-c", "echo > c.txt"}, dir.path()}});
  ASSERT_TRUE(failed.end);
  for (int i = 0; i < 200 && *failed.end == ChainEnd::kRunning; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(*failed.end, ChainEnd::kFailed);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "c.txt"));
}

TEST_F(Viewers, DeleteSetFileTakesAGoneFileCalmly) {
  SetFileName = (dir.path() / "12.txt").string();
  std::ofstream(SetFileName) << "x";
  DeleteSetFile(messages);
  EXPECT_FALSE(std::filesystem::exists(SetFileName));
  DeleteSetFile(messages);
  EXPECT_TRUE(messages.empty());
}

TEST(HelpTexts, ExactTexts) {
  const std::vector<HelpItem>& items = HelpItems();
  ASSERT_EQ(items.size(), 8u);
  // The texts say what this program has: no Dvi button, no fixed math.tex,
  // no Windows editor or viewer; and they speak Russian.
  for (const HelpItem& item : items) {
    SCOPED_TRACE(item.caption);
    for (const char* absent :
         {"math.tex", "WinEdt", "нажав кнопку Dvi", "программой Yap", "PostScript Document"}) {
      EXPECT_EQ(item.text.find(absent), std::string::npos) << absent;
    }
  }
  EXPECT_EQ(items[2].text,
            "Отдельной кнопки Dvi нет: dvi-файл (например, o5a12J.dvi) создает latex сразу после "
            "кнопки Пуск. Dvi-файл можно просмотреть (и распечатать) кнопкой Yap. ");
  EXPECT_NE(items[0].text.find("формате LaTeХ. "), std::string::npos);  // Cyrillic Х
  EXPECT_EQ(items[7].caption, std::string("О программе"));
  EXPECT_EQ(items[7].text.rfind("Программа-генератор задач (V14.9).", 0), 0u);
  EXPECT_NE(QuestionsHelpText(2).find("вопроса №2"), std::string::npos);
  EXPECT_NE(QuestionsHelpText(2).find("в файле ma2.txt, откуда"), std::string::npos);
}

}  // namespace
