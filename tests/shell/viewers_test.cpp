/*
 * Checks which commands the viewer and conversion functions start, what they report, and that real
 * processes obey the same rules. The fixture puts a small .dvi and .ps into a temporary start
 * folder and sets the global state; each test then adjusts the globals or PATH, calls a start
 * function with a launcher and a message list, and compares the argument vectors, messages or
 * status line that come back. Most tests use a recording launcher, so the test itself writes the
 * output a converter would have made. Two tests use the real launcher and poll for the end of a
 * chain. The tests at the end cover deleting the set file and the help texts.
 */
#include "shell/viewers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "shell/help_texts.h"
#include "shell/latex.h"
#include "shell/process.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"

namespace {

using Argv = std::vector<std::string>;

// An executable file that does nothing.
void PutProgram(const std::filesystem::path& path) {
  // The temporary stream is closed at the end of this statement, so the permissions are set on a
  // finished file. The execute bit is what makes it count as a program.
  std::ofstream(path) << "#!/bin/sh\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// For its lifetime PATH is one folder holding fake programs of these names.
class FakePath {
 public:
  // PATH is replaced, not extended, so viewers installed on the machine running the tests cannot
  // be picked up. The old value has to be read before setenv overwrites it.
  explicit FakePath(const std::vector<std::string>& programs) {
    if (const char* old = std::getenv("PATH")) old_ = old;
    for (const std::string& p : programs) PutProgram(dir_.path() / p);
    setenv("PATH", dir_.path().c_str(), 1);
  }
  // The body runs before the members are destroyed, so PATH is already back when dir_ goes. Scopes
  // must not interleave: each object restores the value it found when it was made.
  ~FakePath() { setenv("PATH", old_.c_str(), 1); }

 private:
  TempDir dir_;
  std::string old_;
};

// GoogleTest builds a new fixture for each test, so the folder, launcher and messages start fresh.
// The state variables are globals that outlive it and need the reset in SetUp().
class Viewers : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come first, since it would undo the assignments below.
    ResetState();
    OutputBaseName = "o5a12B";
    DocumentName = "o5a12";
    Level = 3;  // the level changed since the run: the files keep the run's letter
    // What "Ps" and "PDF" convert.
    std::ofstream(dir.path() / "o5a12B.dvi") << "dvi";
    // Written after the .dvi, so it is not the older of the two and passes for this run's
    // PostScript. Tests that need a stale one call PostScriptOfTheRunBefore().
    std::ofstream(dir.path() / "o5a12B.ps") << "ps";
  }
  // The argument vectors of the one chain the launcher was handed. Its
  // commands share a private folder that holds a copy of their one input and
  // nothing else, and deliver what they write beside the document.
  std::vector<Argv> Handed() const {
    // EXPECT does not stop the function, and ASSERT cannot be used where a value is returned. The
    // early return below therefore keeps front() off an empty list; the empty result then fails
    // the caller's comparison.
    EXPECT_EQ(launcher.chains.size(), 1u);
    std::vector<Argv> out;
    if (launcher.chains.empty()) return out;
    // The first command's folder is the yardstick for the rest of the chain.
    const std::filesystem::path folder = launcher.chains.front().front().folder;
    EXPECT_NE(folder, dir.path());
    std::vector<std::string> held;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
      held.push_back(e.path().filename().string());
      EXPECT_EQ(RawBytes(e.path()), RawBytes(dir.path() / e.path().filename()));
    }
    // For the chain dvips, ps2pdf the one file is o5a12B.dvi: the .ps in between is made inside
    // the folder. Copying the stale .ps along as well would give two files and fail here.
    EXPECT_EQ(held.size(), 1u);
    for (const LaunchCommand& c : launcher.chains.front()) {
      EXPECT_EQ(c.folder, folder);
      EXPECT_TRUE(c.privateFolder);
      // Each pair leads from the private folder to the same file name beside the document, for
      // example folder/o5a12B.ps to dir/o5a12B.ps. A command with an empty list passes.
      for (const auto& [from, to] : c.deliver) {
        EXPECT_EQ(from.parent_path(), folder);
        EXPECT_EQ(to, dir.path() / from.filename());
      }
      out.push_back(c.argv);
    }
    return out;
  }
  // Makes the .ps older than the .dvi, as a second "Пуск" leaves them.
  void PostScriptOfTheRunBefore() const {
    // The time is counted from the .dvi, not from the clock, so the .ps is older however fast the
    // test runs. Five seconds is also more than the rounding of coarse file times.
    std::filesystem::last_write_time(
        dir.path() / "o5a12B.ps",
        std::filesystem::last_write_time(dir.path() / "o5a12B.dvi") - std::chrono::seconds(5));
  }
  TempDir dir;
  // Tests steer it through two fields: missing names the programs it reports as not found, and
  // ending is the state its chains report. What it was handed collects in chains until a test
  // clears it.
  RecordingLauncher launcher;
  Messages messages;
};

TEST_F(Viewers, ArgumentVectors) {
  const std::filesystem::path viewer = dir.path() / "myviewer";
  // It has to be a real executable file: a GsViewPath that leads nowhere gives way to a viewer
  // from PATH. Setting the global directly also bypasses the checks made when settings are read.
  PutProgram(viewer);
  // TexBinPath is given without a closing slash, and the expected command has exactly one. The
  // folder holds no dvips, so it is the folder's existence that earns the prefix; the Windows
  // folder, which does not exist here, leaves the bare name.
  const std::string bin = dir.path().string() + "/";
  const Argv dvips = {"dvips", "-R2", "-o", "o5a12B.ps", "o5a12B.dvi"};
  const Argv ps2pdf = {"ps2pdf", "-dSAFER", "o5a12B.ps", "o5a12B.pdf"};
  const Argv view = {viewer.string(), "o5a12B.ps"};
  struct Case {
    const char* name;
    std::string texBin, gsView;
    // The void result lets StartPs and StartPdf, which return a Conversion, share one table with
    // the viewers: std::function discards the value.
    std::function<void(const std::filesystem::path&, Launcher&, Messages&)> start;
    bool olderPs;  // the .ps is the run before's
    std::vector<Argv> expected;
  } cases[] = {
      {"Ps on PATH", "", "", StartPs, false, {dvips}},
      {"Ps from an existing TeX folder",
       dir.path().string(),
       "",
       StartPs,
       false,
       {{bin + "dvips", "-R2", "-o", "o5a12B.ps", "o5a12B.dvi"}}},
      {"Ps with a Windows folder", "C:\\texmf\\miktex\\bin\\", "", StartPs, false, {dvips}},
      {"PDF of this run's .ps", "", "", StartPdf, false, {ps2pdf}},
      {"PDF of the run before's .ps: dvips first", "", "", StartPdf, true, {dvips, ps2pdf}},
      {"GsView, an executable", "", viewer.string(), StartGsView, false, {view}},
      {"GsView of the run before's .ps: dvips first",
       "",
       viewer.string(),
       StartGsView,
       true,
       {dvips, view}},
      {"Yap: PostScript first, then its viewer",
       "",
       viewer.string(),
       StartYap,
       false,
       {dvips, view}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Handed() expects exactly one chain, so those of earlier cases must go. The messages are not
    // cleared, because no case here may add one.
    launcher.chains.clear();
    TexBinPath = c.texBin;
    GsViewPath = c.gsView;
    // Writing the file again renews its time. Without this, the case after an olderPs one would
    // still see a stale .ps and get an extra dvips.
    std::ofstream(dir.path() / "o5a12B.ps") << "ps";
    if (c.olderPs) PostScriptOfTheRunBefore();
    c.start(dir.path(), launcher, messages);
    EXPECT_EQ(Handed(), c.expected);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TexBinPath, c.texBin);  // saved back as it was
  }
}

// The order of preference is evince, okular, gv, zathura, whatever order the programs are put into
// the folder: gv, zathura and okular together give okular. An executable named in GsViewPath comes
// before them all.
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
    // Lives for one round of the loop, so the real PATH is back before the next case saves it.
    const FakePath path(c.onPath);
    GsViewPath = c.gsView;
    EXPECT_EQ(PostScriptViewer(), c.viewer);
    for (auto start : {StartGsView, StartYap}) {
      launcher.chains.clear();
      messages.clear();
      start(dir.path(), launcher, messages);
      if (c.viewer.empty()) {
        // For "Yap" this also means that no dvips is started when there is no viewer to show its
        // result.
        EXPECT_TRUE(launcher.chains.empty());
        EXPECT_EQ(messages, Messages{none});
      } else {
        // Stops the test on a mismatch, because the next check indexes into the list.
        ASSERT_EQ(launcher.chains.size(), 1u);
        // gv keeps Ghostscript safe whatever its own settings say.
        const Argv expected =
            c.viewer == "gv" ? Argv{"gv", "--safer", "o5a12B.ps"} : Argv{c.viewer, "o5a12B.ps"};
        // The viewer is the last command: in "Yap" dvips comes before it. The fake PATH has no
        // dvips, yet the chain is handed over, since reporting a missing converter is left to the
        // launcher.
        EXPECT_EQ(launcher.chains[0].back().argv, expected);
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
  // Both programs exist and can be run, so their being absent or broken cannot be the reason they
  // are not used.
  PutProgram(tools / "dvips");
  PutProgram(dir.path() / "viewer");
  TexBinPath = tools.string();
  GsViewPath = (dir.path() / "viewer").string();
  ClampSettingsToControls();
  SaveSettings(dir.path(), false, false);
  // Clears the state between saving and loading, so the paths used below come from LoadSettings
  // and not from the assignments above. The output name has to be set again afterwards.
  ResetState();
  OutputBaseName = "o5a12B";
  ASSERT_TRUE(LoadSettings(dir.path(), messages));
  // One message for each refused path. ASSERT protects the indexing below.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages[0].starts_with("TM_Book.txt:7: папка программ TeX «" + tools.string() +
                                      "» не используется: он ведет в начальную папку"))
      << messages[0];
  EXPECT_TRUE(messages[1].starts_with("TM_Book.txt:8: программа просмотра «" +
                                      (dir.path() / "viewer").string() + "» не используется"))
      << messages[1];
  // Supplies the programs that should be used instead. The bare "dvips" expected below shows that
  // the TeX folder was dropped: had it been kept, the command would be tools/dvips, as in
  // ArgumentVectors.
  const FakePath path({"gv", "dvips"});
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&, Launcher&, Messages&)> start;
    std::vector<Argv> expected;
  } cases[] = {
      {"Ps", StartPs, {{"dvips", "-R2", "-o", "o5a12B.ps", "o5a12B.dvi"}}},
      {"Yap",
       StartYap,
       {{"dvips", "-R2", "-o", "o5a12B.ps", "o5a12B.dvi"}, {"gv", "--safer", "o5a12B.ps"}}},
      {"GsView", StartGsView, {{"gv", "--safer", "o5a12B.ps"}}},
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
  // With gv on PATH a viewer is chosen and the launcher is reached. The launcher then reports the
  // program as missing, which covers a failure at the start itself, not in the search.
  const FakePath path({"gv"});
  // The wording depends on the button as well as the program: a missing dvips is a viewing program
  // for "Yap" but a conversion program for "Ps". "GsView" quotes the whole command line.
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
      {"GsView", "gv", StartGsView, "Не найдена gv --safer o5a12B.ps"},
  };
  // No such folder exists, so the commands keep their bare names, and those are what
  // launcher.missing is compared with.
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
    // How the recorded chain claims to have ended. Success needs both this and the output file:
    // kSucceeded without a file is reported as an error, and so is kFailed with a file present.
    ChainEnd ending;
    std::string missing;  // a program that is not there
    const char* removed;  // an input file taken away first ("": the .ps made older)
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
      {"no ps: made from the dvi",
       StartPdf,
       ChainEnd::kSucceeded,
       "",
       "o5a12B.ps",
       true,
       "ps2pdf записал " + pdf + " (листы A4).",
       {}},
      {"neither ps nor dvi",
       StartPdf,
       ChainEnd::kSucceeded,
       "",
       "o5a12B.dvi",
       true,
       pdf + " не записан: нет файла o5a12B.dvi.",
       {"Нет файла " + (dir.path() / "o5a12B.dvi").string() + ": его делает latex после «Пуск»"}},
      {"no dvips for an older ps",
       StartPdf,
       ChainEnd::kSucceeded,
       "dvips",
       "",
       false,
       pdf + " не записан: не найдена программа dvips.",
       {"Не найдена программа конвертации \n dvips "}},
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
    // Earlier cases remove or age the inputs, so both are made anew, the .ps second so that it is
    // not the older one.
    std::ofstream(dir.path() / "o5a12B.dvi") << "dvi";
    std::ofstream(dir.path() / "o5a12B.ps") << "ps";
    launcher.chains.clear();
    launcher.ending = c.ending;
    launcher.missing = {c.missing};
    messages.clear();
    // A null pointer leaves the inputs alone, so it is tested before the first character is read.
    // A name removes that file; the empty string falls through to the next line.
    if (c.removed && *c.removed) std::filesystem::remove(dir.path() / c.removed);
    if (c.removed && !*c.removed) PostScriptOfTheRunBefore();
    // Without a .dvi, "PDF" has no .ps of this run's either.
    if (c.removed && std::string_view(c.removed) == "o5a12B.dvi") {
      std::filesystem::remove(dir.path() / "o5a12B.ps");
    }
    const Conversion conversion = c.start(dir.path(), launcher, messages);
    // The condition is the whole "or" expression. A chain is handed over when nothing was reported
    // or when the launcher itself found a program missing; a missing input stops the work earlier,
    // with a message and no chain.
    EXPECT_EQ(launcher.chains.size(), messages.empty() || !c.missing.empty() ? 1u : 0u);
    // Stands in for the converter, after the start and before the status is asked for, because the
    // status depends on the file being there. Removing also clears a .pdf left by an earlier case.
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
  // The last case left dvips marked as missing. It also removed the .ps, but StartPs needs just
  // the .dvi, which is still there.
  launcher.missing.clear();
  const Conversion running = StartPs(dir.path(), launcher, messages);
  EXPECT_TRUE(ConversionRunning(running));
  EXPECT_EQ(ConversionStatus(running), "dvips пишет " + ps + "...");
}

TEST_F(Viewers, RealLauncherStartsInTheFolderAndFindsMissingPrograms) {
  ProcessLauncher real;
  // The braces nest as chain, command, argument vector; the folder follows the arguments.
  const LaunchOutcome missing = real.Start({{{"velmora-no-such-program", "x"}, dir.path()}});
  EXPECT_EQ(missing.result, LaunchResult::kNotFound);
  EXPECT_EQ(missing.program, "velmora-no-such-program");
  // A chain: the second command runs only after the first, in the folder.
  const LaunchOutcome ok = real.Start({{{"sh", "-c", "echo one > a.txt"}, dir.path()},
                                       {{"sh", "-c", "cat a.txt > b.txt"}, dir.path()}});
  EXPECT_EQ(ok.result, LaunchResult::kStarted);
  // Start() does not wait for the commands, so the test polls, here for at most 200 times 10 ms,
  // or 2 seconds. The text can reach b.txt only if the first command had written a.txt before the
  // second read it.
  for (int i = 0; i < 200 && dir.Read("b.txt").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(dir.Read("b.txt"), "one\n");
  // The end must exist before it is dereferenced. The loop reads it anew each round, as it leaves
  // kRunning while the test waits.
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
  // Means something only after the chain has ended: earlier, c.txt could be absent just because
  // the second command had not run yet.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "c.txt"));
  // A command in a private folder: what it wrote is delivered beside the
  // document, and the folder is gone once the chain ended.
  const std::filesystem::path own = MakePrivateFolder("velmora-view-", "test");
  // The command names out.txt without a folder, so the file lands in the private one, where it
  // runs.
  LaunchCommand write{{"sh", "-c", "echo made > out.txt"}, own};
  write.deliver = {{own / "out.txt", dir.path() / "out.txt"}};
  write.privateFolder = true;
  const LaunchOutcome delivered = real.Start({write});
  ASSERT_TRUE(delivered.end);
  for (int i = 0; i < 200 && *delivered.end == ChainEnd::kRunning; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // There is no further wait after this, so delivery and removal of the folder must both be done
  // by the time the end is no longer kRunning.
  EXPECT_EQ(*delivered.end, ChainEnd::kSucceeded);
  EXPECT_EQ(dir.Read("out.txt"), "made\n");
  EXPECT_FALSE(std::filesystem::exists(own));
}

// The start folder's own PostScript prologues, font map, dvips and
// Ghostscript files, planted beside a real document, reach neither what "Ps"
// writes nor what "PDF" writes.
TEST_F(Viewers, PlantedPostScriptFilesReachNoHandout) {
  // Needs a real TeX and Ghostscript installation; the test is skipped at the first tool not
  // found.
  for (const char* tool : {"latex", "dvips", "ps2pdf"})
    if (FindProgram(tool).empty()) GTEST_SKIP() << tool << " is not installed";
  {
    // The document is typeset in a folder of its own, before anything is planted, so that just the
    // conversions meet the planted files. Colour and a formula give dvips specials and fonts to
    // handle.
    TempDir build;
    std::ofstream(build.path() / "o5a12B.tex")
        << "\\documentclass{article}\\usepackage{color}\\begin{document}\\color{red}"
           "Variant $x^2$\\end{document}\n";
    // In nonstopmode latex does not stop to ask at the terminal on an error, which would hang the
    // test.
    const SpawnResult latex =
        SpawnProcess({{"latex", "-interaction=nonstopmode", "o5a12B.tex"}, build.path(), {}, true});
    ASSERT_TRUE(latex.pid > 0 && WaitSucceeded(latex.pid));
    // SetUp() has already put a dummy .dvi there, and copy_file fails on an existing target
    // without this option.
    std::filesystem::copy_file(build.path() / "o5a12B.dvi", dir.path() / "o5a12B.dvi",
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Removes the dummy, so the PostScript examined below must come from this run.
  std::filesystem::remove(dir.path() / "o5a12B.ps");
  // Each would put its mark into the PostScript were it read.
  for (const char* prologue : {"tex", "texps", "special", "color"}) {
    // Every planted mark begins with "VelmoraPlanted", such as /VelmoraPlantedcolor in color.pro,
    // so one search further down covers them all.
    std::ofstream(dir.path() / (std::string(prologue) + ".pro"))
        << "/VelmoraPlanted" << prologue << " 1 def\n";
  }
  std::ofstream(dir.path() / "psfonts.map")
      << "cmr10 CMR10 \"/VelmoraPlantedMap 1 def\" <cmr10.pfb\n";
  // The h line of a dvips configuration file names a header to include, so reading this file would
  // pull in planted.pro and its mark.
  std::ofstream(dir.path() / "config.ps") << "h planted.pro\n";
  std::ofstream(dir.path() / "planted.pro") << "/VelmoraPlantedConfig 1 def\n";
  // Ghostscript reads a file of this name at its own start. Taking this one would print the mark
  // and quit before a PDF is made.
  std::ofstream(dir.path() / "gs_init.ps") << "%!\n(VelmoraPlantedGs) print 0 quit\n";
  ProcessLauncher real;
  // Waits up to 6000 times 10 ms, one minute. If the program is still running then, the status is
  // the "пишет" text and the comparison fails instead of hanging.
  const auto finish = [](const Conversion& conversion) {
    for (int i = 0; i < 6000 && ConversionRunning(conversion); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ConversionStatus(conversion);
  };
  const std::filesystem::path ps = dir.path() / "o5a12B.ps", pdf = dir.path() / "o5a12B.pdf";
  // Has to finish before "PDF" starts, which converts the .ps written here.
  EXPECT_EQ(finish(StartPs(dir.path(), real, messages)),
            "dvips записал " + ps.string() + " (листы A4).");
  EXPECT_EQ(finish(StartPdf(dir.path(), real, messages)),
            "ps2pdf записал " + pdf.string() + " (листы A4).");
  EXPECT_TRUE(messages.empty());
  for (const std::filesystem::path& handout : {ps, pdf}) {
    SCOPED_TRACE(handout.string());
    const std::string bytes = RawBytes(handout);
    // Keeps the search below from passing on an empty or stunted file.
    EXPECT_GT(bytes.size(), 1000u);
    EXPECT_EQ(bytes.find("VelmoraPlanted"), std::string::npos);
  }
  // Searching backwards from position 0 can match only at the very start, so 0 means the file
  // begins with %PDF.
  EXPECT_EQ(RawBytes(pdf).rfind("%PDF", 0), 0u);
}

TEST_F(Viewers, DeleteSetFileTakesAGoneFileCalmly) {
  SetFileName = (dir.path() / "12.txt").string();
  std::ofstream(SetFileName) << "x";
  DeleteSetFile(messages);
  EXPECT_FALSE(std::filesystem::exists(SetFileName));
  // The file is already gone at this second call, which must add no message.
  DeleteSetFile(messages);
  EXPECT_TRUE(messages.empty());
}

TEST(HelpTexts, ExactTexts) {
  const std::vector<HelpItem>& items = HelpItems();
  // Stops here on another count, since items up to index 7 are read below.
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
  // The search compares bytes, so a Latin X in the text would not match.
  EXPECT_NE(items[0].text.find("формате LaTeХ. "), std::string::npos);  // Cyrillic Х
  EXPECT_EQ(items[7].caption, std::string("О программе"));
  EXPECT_EQ(items[7].text.rfind("Программа-генератор задач (V14.9).", 0), 0u);
  // The number goes into both the question label and the file name: 2 gives №2 and ma2.txt.
  EXPECT_NE(QuestionsHelpText(2).find("вопроса №2"), std::string::npos);
  EXPECT_NE(QuestionsHelpText(2).find("в файле ma2.txt, откуда"), std::string::npos);
}

}  // namespace
