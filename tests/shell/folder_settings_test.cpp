// What a start folder's own files may make a run do, with the real program
// on a start folder "kurs" beside a folder "outside", every entry of both
// compared before and after: its settings start no program it brings and
// read no list outside it, and inputs that would break a run are refused,
// naming their file and line, before anything is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/shell/batch_run.h"
#include "tests/shell/trusted_dir.h"

namespace {

namespace fs = std::filesystem;

class FolderSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFolder(kurs());
    PutText(outside() / "secret.txt", "Секретная группа\nСекретов С.С.\n");
  }
  fs::path kurs() const { return root_.path() / "kurs"; }
  fs::path outside() const { return root_.path() / "outside"; }
  // A program that, should it ever run, leaves a mark in outside/.
  void PlantProgram(const fs::path& path) const {
    PutBytes(path, "#!/bin/sh\ntouch '" + (outside() / "planted-ran").string() + "'\nexit 1\n");
    fs::permissions(path, fs::perms::owner_all);
  }
  // The folder's settings as the window saved them, with change applied.
  void Settings(const std::function<void()>& change) const {
    StartFolder(kurs());
    change();
    SaveSettings(kurs(), false, false);
  }

  TempDir root_, tools_;
  TrustedDir trusted_;
  std::vector<std::string> env_ = FakeLatexEnv(tools_.path());
};

// Line 7 names the folder of latex: one the folder brings, or one that
// someone else may change, is never started from; latex comes from PATH.
TEST_F(FolderSettings, APlantedLatexNeverRuns) {
  const fs::path t = trusted_.path();
  struct Case {
    const char* name;
    std::function<std::string()> plant;  // plants the program, gives line 7
    bool needsTrusted = false;
  } cases[] = {
      {"the folder's tools",
       [&] {
         PlantProgram(kurs() / "tools/latex");
         return std::string("tools");
       }},
      {"the folder's tools by full path",
       [&] {
         PlantProgram(kurs() / "tools/latex");
         return (kurs() / "tools").string();
       }},
      {"a link in the folder to a folder outside",
       [&] {
         PlantProgram(outside() / "tex/latex");
         fs::create_directory_symlink(outside() / "tex", kurs() / "tex");
         return (kurs() / "tex").string();
       }},
      {"a folder all may write to (in /tmp)",
       [&] {
         PlantProgram(outside() / "tex/latex");
         return (outside() / "tex").string();
       }},
      {"a folder the group may write to",
       [&] {
         PlantProgram(t / "shared/latex");
         fs::permissions(t / "shared", fs::perms::group_write, fs::perm_options::add);
         return (t / "shared").string();
       },
       true},
      {"a link from outside into the folder",
       [&] {
         PlantProgram(kurs() / "tools/latex");
         fs::create_directory_symlink(kurs() / "tools", t / "link");
         return (t / "link").string();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsTrusted && !trusted_.ok()) continue;
    fs::remove_all(kurs());
    fs::remove_all(outside());
    fs::create_directory(kurs());
    fs::create_directory(outside());
    fs::remove_all(t / "shared");
    fs::remove(t / "link");
    const std::string line7 = c.plant();
    Settings([&] { TexBinPath = line7; });
    const auto outsideBefore = Manifest(outside());
    const Outcome out = Velmora(In(kurs(), {}), kurs(), env_);
    EXPECT_EQ(out.code, 0) << out.err;
    EXPECT_EQ(
        out.Said("velmora: TM_Book.txt:7: папка программ TeX «" + line7 + "» не используется: "), 1)
        << out.err;
    // latex of PATH compiled it; the planted one never ran.
    EXPECT_TRUE(fs::exists(kurs() / "5a1A.dvi"));
    EXPECT_FALSE(fs::exists(outside() / "planted-ran"));
    EXPECT_EQ(Manifest(outside()), outsideBefore);
  }
}

// A path through /proc or /dev/fd names one place for the run that judges it
// and another for latex in its staging folder: refused on line 7 and 8,
// whichever folder the run is started from, and the folder's latex never runs.
TEST_F(FolderSettings, NoPathThroughProcReachesTheFoldersLatex) {
  if (!trusted_.ok()) GTEST_SKIP() << "the build tree is writable by others";
  const fs::path t = trusted_.path(), folder = t / "kurs", home = t / "home";
  fs::create_directories(home);
  fs::create_directories(t / "tex");
  PlantProgram(t / "viewer");
  struct Case {
    int line;
    std::string path;
  } cases[] = {
      {7, "/proc/self/cwd/.."},
      {7, "/proc/self/cwd/../"},
      {7, "/proc/thread-self/cwd/.."},
      {7, "/dev/fd/../cwd/.."},
      {7, "/proc/self/root" + (t / "tex").string()},
      {8, "/proc/self/cwd/../viewer"},
      {8, "/proc/self/root" + (t / "viewer").string()},
  };
  for (const fs::path& from : {home, folder}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(from.string() + " " + c.path);
      fs::remove_all(folder);
      StartFolder(folder);
      PlantProgram(folder / "latex");
      (c.line == 7 ? TexBinPath : GsViewPath) = c.path;
      SaveSettings(folder, false, false);
      const auto homeBefore = Manifest(home), outsideBefore = Manifest(outside());
      const Outcome out = Velmora(In(folder, {}), from, env_);
      EXPECT_EQ(out.code, 0) << out.err;
      EXPECT_EQ(out.Said("velmora: TM_Book.txt:" + std::to_string(c.line) + ": "), 1) << out.err;
      EXPECT_EQ(out.Said("«" + c.path + "» не используется: путь идет через /proc или /dev/fd"), 1)
          << out.err;
      EXPECT_TRUE(fs::exists(folder / "5a1A.dvi"));
      EXPECT_FALSE(fs::exists(outside() / "planted-ran"));
      EXPECT_EQ(Manifest(home), homeBefore);
      EXPECT_EQ(Manifest(outside()), outsideBefore);
    }
  }
}

// Line 11 names the student list: it is read only from inside the folder.
// One the teacher gives herself may stand anywhere.
TEST_F(FolderSettings, AListOutsideTheFolderIsNeverRead) {
  struct Case {
    const char* name;
    std::function<std::string()> place;  // gives line 11
    bool refused;
  } cases[] = {
      {"a full path outside", [&] { return (outside() / "secret.txt").string(); }, true},
      {"up and out", [] { return std::string("../outside/secret.txt"); }, true},
      {"the folder's full path, then up and out",
       [&] { return (kurs() / "../outside/secret.txt").string(); }, true},
      {"a folder link out",
       [&] {
         fs::create_directory_symlink("../outside", kurs() / "lists");
         return std::string("lists/secret.txt");
       },
       true},
      {"a file link out",
       [&] {
         fs::create_symlink(outside() / "secret.txt", kurs() / "gr2.txt");
         return std::string("gr2.txt");
       },
       true},
      {"a subfolder",
       [&] {
         fs::create_directory(kurs() / "lists");
         fs::copy_file(kurs() / "gr.txt", kurs() / "lists/gr.txt");
         return std::string("lists/gr.txt");
       },
       false},
      {"the folder's full path", [&] { return (kurs() / "gr.txt").string(); }, false},
      {"a link inside",
       [&] {
         fs::create_symlink("gr.txt", kurs() / "current.txt");
         return std::string("current.txt");
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(kurs());
    const std::string line11 = (StartFolder(kurs()), c.place());
    Settings([&] { StudentListFileName = line11; });
    const auto before = Manifest(kurs());
    const auto outsideBefore = Manifest(outside());
    const Outcome out = Velmora(In(kurs(), {"--named", "--no-latex"}), kurs());
    EXPECT_EQ(Manifest(outside()), outsideBefore);
    if (!c.refused) {
      EXPECT_EQ(out.code, 0) << out.err;
      continue;
    }
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(out.Said("velmora: TM_Book.txt:11: список студентов «"), 1) << out.err;
    EXPECT_EQ(out.Said("» лежит вне начальной папки " + kurs().string()), 1) << out.err;
    EXPECT_EQ(out.Said("velmora: "), 1) << out.err;
    EXPECT_EQ(Manifest(kurs()), before);
  }
  // The teacher's own choice.
  const Outcome out = Velmora(
      In(kurs(), {"--named", "--no-latex", "--students", (outside() / "secret.txt").string()}),
      kurs());
  EXPECT_EQ(out.code, 0) << out.err;
}

// Inputs a run would fail on, or that would break the next one, are refused
// in one line that names their file and line, and nothing is written.
TEST_F(FolderSettings, InputsThatWouldBreakARunAreRefusedFirst) {
  const auto setLine = [&](int line, const std::string& text) {
    ASSERT_EQ(Velmora(In(kurs(), {"--no-latex"}), kurs()).code, 0);
    std::string set = RawBytes(kurs() / "dat1/5/1.txt");
    std::size_t at = 0;
    for (int i = 1; i < line; ++i) at = set.find('\n', at) + 1;
    set.insert(at + 6, text);
    PutBytes(kurs() / "dat1/5/1.txt", set);
  };
  std::string fifteen;
  for (int i = 0; i < 15; ++i) fifteen += " 99999999999";
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::vector<std::string> options;
    std::string said;
  } cases[] = {
      {"settings no window saves",
       [&] {
         std::string text = RawBytes(kurs() / "TM_Book.txt");
         text.resize(text.rfind('\n', text.size() - 2) + 1);
         PutBytes(kurs() / "TM_Book.txt", text + fifteen + "\r\n");
       },
       {},
       "TM_Book.txt:14: число 99999999999 вне 0..35 (задача вкладки 1)"},
      {"a NUL in a set file",
       [&] {
         setLine(5, std::string("2\0"
                                "2",
                                3));
       },
       {},
       "{dir}/dat1/5/1.txt:5: недопустимый знак с кодом 0"},
      {"an ESC in a set file",
       [&] { setLine(3, "\x1b[2J"); },
       {},
       "{dir}/dat1/5/1.txt:3: недопустимый знак с кодом 27"},
      {"byte 0x98 in an exam question",
       [&] { PutBytes(kurs() / "ma1.txt", "\xd7\xf2\xee?\r\n\xd7\xf2\xee \x98?\r\n"); },
       {"--mode", "tickets"},
       "ma1.txt:2: управляющий знак с кодом 152"},
      {"U+0085 in a colloquium question",
       [&] { PutBytes(kurs() / "q.txt", "Вопрос\xc2\x85 один\n***\n"); },
       {"--mode", "colloquium", "--questions", "{dir}/q.txt"},
       "{dir}/q.txt:1: управляющий знак с кодом 133"},
      {"a colloquium too large to build",
       [&] { PutBytes(kurs() / "q.txt", std::string(10000, 'a') + "\n***\n"); },
       {"--mode", "colloquium", "--questions", "{dir}/q.txt", "--set", "10000"},
       "Коллоквиум: 10000 вариантов по списку {dir}/q.txt дали бы документ около 97 МБ, а он может "
       "быть не больше 32 МБ. Уменьшите число вариантов (поместится 3300) или сократите вопросы"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(kurs());
    StartFolder(kurs());
    c.prepare();
    const auto before = Manifest(kurs());
    std::vector<std::string> args = {"--dir", kurs().string(), "--no-latex"};
    for (const std::string& o : c.options) args.push_back(FillDir(o, kurs()));
    const Outcome out = Velmora(args, kurs());
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(out.Said(FillDir(c.said, kurs())), 1) << out.err;
    EXPECT_EQ(out.Said("velmora: "), 1) << out.err;
    // One line, with no byte of the file quoted raw.
    EXPECT_TRUE(std::none_of(out.err.begin(), out.err.end(), [](char ch) {
      return static_cast<unsigned char>(ch) < 0x20 && ch != '\n';
    })) << out.err;
    EXPECT_EQ(Manifest(kurs()), before);
  }
}

// A control character in the group line becomes a blank, as it does in a
// student's name: the document's group mark and the note of the group that
// drew the set stay one plain line, which the next run reads back.
TEST_F(FolderSettings, AControlInTheGroupLineIsABlank) {
  for (const char* control : {"\x1b", "\t", "\x01"}) {
    SCOPED_TRACE(static_cast<int>(*control));
    fs::remove_all(kurs());
    StartFolder(kurs());
    PutText(kurs() / "st.txt", "ИВТ" + std::string(control) + "21\nИванов И.И.\n");
    const std::vector<std::string> run =
        In(kurs(), {"--named", "--no-latex", "--students", (kurs() / "st.txt").string()});
    const Outcome first = Velmora(run, kurs());
    ASSERT_EQ(first.code, 0) << first.err;
    const Outcome second = Velmora(run, kurs());
    EXPECT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(second.Said("повреждена"), 0) << second.err;
    EXPECT_NE(RawBytes(kurs() / "5aIVT_21A.tex").find(ToFileBytes("% Группа: ИВТ 21\n")),
              std::string::npos);
    EXPECT_EQ(RawBytes(kurs() / "dat1/5/ИВТ .grp"), ToFileBytes("ИВТ 21\n"));
  }
}

}  // namespace
