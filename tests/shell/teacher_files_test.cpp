// A refused or broken run never changes a teacher's files: the real program
// on a start folder, every file's bytes taken before and after each run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <thread>

#include "tests/shell/batch_run.h"

namespace {

namespace fs = std::filesystem;

// The order file as the window saves it: 32 numbers of each list in four
// characters, then the date.
std::string SavedOrder(const std::string& firstLine) {
  // Each entry is three blanks and a digit, so 32 of them fill 128 bytes. The second list is well
  // formed here, which leaves firstLine as the one thing a case can break.
  std::string second;
  for (int t = 1; t <= 32; ++t) second += "   2";
  return firstLine + "\r\n" + second + "\r\n" + Utf8ToCp1251("12 декабря 2026г.") + "\r\n";
}

// Builds n entries for question 1, in the order file's four-character columns. Ones(31) with one
// more entry makes a full line of 32 in which just that entry is out of range.
std::string Ones(int n) {
  std::string line;
  for (int t = 1; t <= n; ++t) line += "   1";
  return line;
}

TEST(TeacherFilesTest, ADamagedOrderFileRefusesTheRunAndStays) {
  // As the issue reproduces it: a dated run writes the order, then the file
  // is damaged and a run without --date comes.
  TempDir first;
  StartFolder(first.path());
  const std::vector<std::string> tickets = {"--no-latex", "--mode", "tickets", "--count", "2"};
  // Adds the date to a copy of the shared options, so the same run can be made with --date to
  // write the order and without it to read the order back.
  auto dated = [&tickets](const fs::path& dir) {
    std::vector<std::string> options = In(dir, tickets);
    options.insert(options.end(), {"--date", "12 декабря 2026г."});
    return options;
  };
  ASSERT_EQ(Velmora(dated(first.path()), first.path()).code, 0);
  const std::string saved = RawBytes(first.path() / "dat/b_2_2.0");
  // Two lines of 32 four-character numbers, then the date, each ended by CR LF. The date takes 17
  // bytes because Cp1251 spends one byte on a Cyrillic letter. The cut cases below depend on this
  // total of 279.
  ASSERT_EQ(saved.size(), 128u + 2 + 128 + 2 + 17 + 2);

  // The cuts follow from the layout. Half of 279 is 139 bytes: 130 for the first line and its end,
  // then 9 bytes of the second, which hold two whole numbers and a blank. Seven bytes hold one
  // number and three blanks of the next, hence "найдено 1".
  struct Case {
    const char* name;
    std::string bytes, message;
  } cases[] = {
      {"zero-filled, same length", std::string(saved.size(), '\0'),
       "dat/b_2_2.0:1: недопустимый знак с кодом 0"},
      {"cut to half", saved.substr(0, saved.size() / 2),
       "dat/b_2_2.0:2: ожидается 32 номера вопросов списка 2, найдено 2"},
      {"cut to 7 bytes", saved.substr(0, 7),
       "dat/b_2_2.0:1: ожидается 32 номера вопросов списка 1, найдено 1"},
      {"a negative number", SavedOrder("  -1" + Ones(31)),
       "dat/b_2_2.0:1: номер вопроса -1 вне списка 1: в нем вопросы 1..2"},
      {"CR-only line ends", [&saved] {
         // Dropping every LF leaves the lines parted by CR alone, while the numbers and the date
         // stay as they were.
         std::string cr = saved;
         std::erase(cr, '\n');
         return cr;
       }(),
       "dat/b_2_2.0:1: знак CR без LF (строки разделены одним CR)"},
      {"a question past the list's end", SavedOrder(Ones(31) + "   3"),
       "dat/b_2_2.0:1: номер вопроса 3 вне списка 1: в нем вопросы 1..2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir work;
    StartFolder(work.path());
    Velmora(dated(work.path()), work.path());  // the documents of an earlier run stand beside
    PutBytes(work.path() / "dat/b_2_2.0", c.bytes);
    // Taken after the damage, so the damaged order file itself must also survive the refused run
    // byte for byte.
    const auto before = Files(work.path());
    const Outcome out = Velmora(In(work.path(), tickets), work.path());
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(out.Said(c.message + ". Исправьте или удалите этот файл порядка вопросов"), 1)
        << out.err;
    // The program's prefix may appear once: a second complaint about the same file would fail here
    // even if the first one were right.
    EXPECT_EQ(out.Said("velmora: "), 1) << out.err;
    EXPECT_EQ(Files(work.path()), before);
  }
}

TEST(TeacherFilesTest, ADateLatexRefusesIsNotKept) {
  TempDir work;
  StartFolder(work.path());
  // Without --no-latex these runs really compile, which is what lets latex reject the date.
  const std::vector<std::string> tickets = In(work.path(), {"--mode", "tickets", "--count", "2"});
  struct Case {
    std::string date, cause;
    // Extra environment for the run. The macro that calls itself would never end, so that case
    // sets a timeout to get its refusal soon.
    std::vector<std::string> env;
  } cases[] = {
      {"12.12.2026 & ауд. 5_1", "знак & в тексте: дата билетов «12.12.2026 & ауд. 5_1»", {}},
      {"50% группы", "знак % в тексте: дата билетов «50% группы»", {}},
      {"\\def\\x{\\x}\\x", "определение макроса в тексте: дата билетов «\\def\\x{\\x}\\x»",
       {"VELMORA_LATEX_TIMEOUT=3"}},
  };
  // Read once, before the loop, from the order file the start folder already has. No refused date
  // may alter it, so all the cases compare with the same bytes.
  const std::string order = RawBytes(work.path() / "dat/b_2_2.0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    std::vector<std::string> options = tickets;
    options.insert(options.end(), {"--date", c.date});
    const Outcome out = Velmora(options, work.path(), c.env);
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(out.Said("Вероятная причина: " + c.cause), 1) << out.err;
    EXPECT_EQ(RawBytes(work.path() / "dat/b_2_2.0"), order);
  }
  // Later runs print the kept date and compile; a good date is then kept.
  const Outcome plain = Velmora(tickets, work.path());
  // This run passes no --date and so depends on the kept one. Had a refused date been saved, latex
  // would stop on it again here.
  EXPECT_EQ(plain.code, 0) << plain.err;
  std::vector<std::string> dated = tickets;
  dated.insert(dated.end(), {"--date", "12 декабря 2026г."});
  ASSERT_EQ(Velmora(dated, work.path()).code, 0);
  // The line ends are part of the search, so the date must fill a whole line of the file, in
  // Cp1251.
  EXPECT_NE(RawBytes(work.path() / "dat/b_2_2.0").find(Utf8ToCp1251("\r\n12 декабря 2026г.\r\n")),
            std::string::npos);
}

// chattr +i (or +a): not even root may add a file to the folder (or take one away).
class Immutable {
 public:
  // Sets the flag through the shell and takes exit status 0 as success. Where chattr is absent,
  // lacks the rights or meets a file system without such flags, ok_ stays false; its own complaint
  // is dropped because the caller reports the skip.
  explicit Immutable(fs::path path, std::string flag = "i") : path_(std::move(path)), flag_(std::move(flag)) {
    ok_ = std::system(("chattr +" + flag_ + " '" + path_.string() + "' 2>/dev/null").c_str()) == 0;
  }
  // Clears the flag only if this object set it. The object must die before the TempDir that holds
  // the path, or the folder could not be removed; declaring it after the TempDir ensures that.
  ~Immutable() {
    if (ok_) std::system(("chattr -" + flag_ + " '" + path_.string() + "'").c_str());
  }
  bool ok() const { return ok_; }

 private:
  fs::path path_;
  std::string flag_;
  bool ok_ = false;
};

TEST(TeacherFilesTest, AnOrderFileThatCannotBeSavedExitsTwoAndOneSavedKeepsItsMode) {
  TempDir work;
  StartFolder(work.path());
  const fs::path order = work.path() / "dat/b_2_2.0";
  std::vector<std::string> dated =
      In(work.path(), {"--no-latex", "--mode", "tickets", "--count", "2", "--date", "2 июля"});
  {
    const std::string bytes = RawBytes(order);
    // The inner block ends the lock before the second half of the test, where the same run has to
    // succeed in the same folder.
    const Immutable locked(work.path() / "dat");
    // Leaves the whole test, the check of the file's mode included.
    if (!locked.ok()) GTEST_SKIP() << "chattr +i does not work here";
    const Outcome out = Velmora(dated, work.path());
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(out.Said("velmora: Папка " + order.parent_path().string() +
                       " защищена от изменения (chattr +i): файл b_2_2.0 не записан; снимите "
                       "защиту командой chattr -i " + order.parent_path().string()),
              1)
        << out.err;
    EXPECT_EQ(RawBytes(order), bytes);
  }
  // Takes the owner's write permission away as well. The next run must still store the new date
  // and leave the file with this same mode, not with a default one.
  fs::permissions(order, fs::perms::owner_read | fs::perms::group_read);
  const Outcome out = Velmora(dated, work.path());
  EXPECT_EQ(out.code, 0) << out.err;
  EXPECT_NE(RawBytes(order).find(Utf8ToCp1251("\r\n2 июля\r\n")), std::string::npos);
  EXPECT_EQ(fs::status(order).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read);
}

TEST(TeacherFilesTest, ANamedRunWithoutStudentsIsRefused) {
  TempDir work;
  StartFolder(work.path());
  const std::vector<std::string> named = In(work.path(), {"--no-latex", "--named", "--answers"});
  ASSERT_EQ(Velmora(named, work.path()).code, 0);  // the group's document
  // The list now has its group line and no student lines, so there is nobody to print a named
  // variant for.
  PutText(work.path() / "gr.txt", "ИВТ 21\n");
  for (const char* mode : {"problems", "tickets"}) {
    SCOPED_TRACE(mode);
    std::vector<std::string> options = named;
    options.insert(options.end(), {"--mode", mode});
    // The documents of the first, successful run are in this snapshot, so a refusal that came
    // after replacing or removing one of them would show.
    const auto before = Files(work.path());
    const Outcome out = Velmora(options, work.path());
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(out.Said("velmora: Именные задания: в списке студентов " +
                       (work.path() / "gr.txt").string() + " нет ни одного студента"),
              1)
        << out.err;
    EXPECT_EQ(Files(work.path()), before);
  }
}

TEST(TeacherFilesTest, ADocumentAndItsAnswersAreReplacedTogether) {
  TempDir work;
  StartFolder(work.path());
  // The count has to stay the last option: its value is overwritten through run.back() below.
  std::vector<std::string> run = In(work.path(), {"--no-latex", "--answers", "--count", "2"});
  ASSERT_EQ(Velmora(run, work.path()).code, 0);
  // The second answer file cannot be replaced (here: a folder took its place).
  fs::remove(work.path() / "otv/OT2o5a1A.tex");
  // A file cannot be renamed over a folder, so this answer file fails while the document and the
  // first answer file could still be replaced.
  fs::create_directory(work.path() / "otv/OT2o5a1A.tex");
  const auto before = Files(work.path());
  // With 34 variants instead of 2 a replaced document would have other bytes, so a half-done
  // replacement cannot pass for the old state.
  run.back() = "34";
  const Outcome out = Velmora(run, work.path());
  EXPECT_EQ(out.code, 2);
  EXPECT_EQ(out.Said((work.path() / "otv/OT2o5a1A.tex").string() + ": это папка, а не файл"), 1)
      << out.err;
  EXPECT_EQ(Files(work.path()), before);
}

TEST(TeacherFilesTest, ARelativeDirStartsNoTexFolderOfItsOwn) {
  TempDir parent;
  const fs::path work = parent.path() / "ev2";
  StartFolder(work);
  // Line 7 of the settings names the TeX folder "bin", relative to the start
  // folder: the folder's own programs, which never run; latex of PATH does.
  TexBinPath = "bin";
  // Writes the global set just above into the settings file, since the program under test is a
  // separate process and sees only what is on disk.
  SaveSettings(work, false, false);
  // The script leaves a mark beside itself and then hands over to the real latex. A run that
  // wrongly used it would still succeed, so the missing latex.ran is the proof, not the exit code.
  PutBytes(work / "bin/latex", "#!/bin/sh\necho ours > \"$0.ran\"\nexec latex \"$@\"\n");
  fs::permissions(work / "bin/latex", fs::perms::owner_all);
  // The folder is given relative to the working directory, the parent, so both "ev2" and the "bin"
  // inside it are relative paths here.
  const Outcome out = Velmora({"--dir", "ev2"}, parent.path());
  EXPECT_EQ(out.code, 0) << out.err;
  EXPECT_EQ(out.Said("velmora: TM_Book.txt:7: папка программ TeX «bin» не используется"), 1)
      << out.err;
  EXPECT_FALSE(fs::exists(work / "bin/latex.ran"));
  EXPECT_TRUE(fs::exists(work / "5a1A.dvi"));
}

TEST(TeacherFilesTest, ADamagedSettingsFileIsNamedWithItsLine) {
  TempDir work;
  StartFolder(work.path());
  PutBytes(work.path() / "TM_Book.txt", std::string(RawBytes(work.path() / "TM_Book.txt").size(), '\0'));
  const auto before = Files(work.path());
  const Outcome out = Velmora(In(work.path(), {"--no-latex"}), work.path());
  EXPECT_EQ(out.code, 2);
  EXPECT_EQ(out.Said("velmora: Файл настроек TM_Book.txt не прочитан: TM_Book.txt:1: "
                     "недопустимый знак с кодом 0"),
            1)
      << out.err;
  EXPECT_EQ(Files(work.path()), before);
}

TEST(TeacherFilesTest, ColloquiumSeparatorsInARowCompile) {
  TempDir work;
  StartFolder(work.path());
  // Two separators in a row enclose an empty question. The document must compile, and neither
  // separator may reach the TeX text.
  PutText(work.path() / "q.txt", "Вопрос A\n###\n###\nВопрос B\n***\n");
  const Outcome out = Velmora(
      In(work.path(), {"--mode", "colloquium", "--questions", (work.path() / "q.txt").string()}),
      work.path());
  EXPECT_EQ(out.code, 0) << out.err;
  EXPECT_EQ(RawBytes(work.path() / "vprA.tex").find("###"), std::string::npos);
}

// The processes whose command line names text.
std::vector<pid_t> ProcessesNaming(const std::string& text) {
  std::vector<pid_t> found;
  for (const auto& e : fs::directory_iterator("/proc")) {
    const std::string name = e.path().filename().string();
    // In /proc the folders named by digits alone are processes; the other entries are skipped.
    // This also makes the later stoi sound.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string cmdline, stat;
    try {
      cmdline = RawBytes(e.path() / "cmdline");
      stat = RawBytes(e.path() / "stat");
    } catch (const std::exception&) {
      continue;  // the process ended while it was read
    }
    // The kernel parts the arguments with NUL bytes; blanks make the line searchable as ordinary
    // text.
    std::replace(cmdline.begin(), cmdline.end(), '\0', ' ');
    // In stat the state letter follows the command name in parentheses. A zombie has already ended
    // and merely waits for its parent, so it does not count as running.
    const bool zombie = stat.find(") Z ") != std::string::npos;
    if (!zombie && cmdline.find(text) != std::string::npos) found.push_back(std::stoi(name));
  }
  return found;
}

TEST(TeacherFilesTest, LatexDiesWithVelmoraAndItsFolderGoesAtTheNextRun) {
  // A temporary folder of its own shows the test just what these runs leave there, and the later
  // run must be given the same one to find the leftover.
  TempDir work, tmp;
  StartFolder(work.path());
  const std::string tmpdir = "TMPDIR=" + tmp.path().string();
  // A date that loops keeps latex busy until velmora is killed.
  SpawnRequest request;
  request.argv = {VELMORA_BINARY, "--batch", "--dir", work.path().string(), "--mode", "tickets",
                  "--count", "1", "--date", "\\def\\x{\\x}\\x"};
  request.quiet = true;
  // The child gets the test's own environment, PATH included, with TMPDIR added after it.
  for (char** e = environ; *e; ++e) request.environ.emplace_back(*e);
  request.environ.push_back(tmpdir);
  const pid_t velmora = SpawnProcess(request).pid;
  ASSERT_GT(velmora, 0);
  // The process number ties the folder to this very run. The closing dash keeps number 123 from
  // matching a folder of 1234.
  const std::string folder = "velmora-latex-" + std::to_string(velmora) + "-";
  std::string name;
  // Polls for up to 10 seconds (500 times 20 ms) and stops as soon as the folder appears.
  for (int i = 0; i < 500 && name.empty(); ++i) {
    for (const auto& e : fs::directory_iterator(tmp.path())) {
      if (e.path().filename().string().starts_with(folder)) name = e.path().filename().string();
    }
    if (name.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_FALSE(name.empty());
  // The folder exists before latex does, so wait up to 5 seconds more for a process that names it.
  // Killing velmora earlier would prove nothing about latex.
  for (int i = 0; i < 250 && ProcessesNaming(name).empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_FALSE(ProcessesNaming(name).empty());  // latex runs
  // SIGKILL cannot be caught, so velmora gets no chance to stop latex or remove its folder. Latex
  // must end all the same, and the folder is expected to remain until the next run.
  kill(velmora, SIGKILL);
  WaitStatus(velmora);
  bool gone = false;
  for (int i = 0; i < 250 && !gone; ++i) {
    gone = ProcessesNaming(name).empty();
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(gone);
  EXPECT_TRUE(fs::exists(tmp.path() / name));
  // An ordinary run with the same TMPDIR: it has to succeed and also clear away the folder of the
  // killed one.
  const Outcome next = Velmora(In(work.path(), {"--mode", "tickets", "--count", "1"}), work.path(),
                               {tmpdir});
  EXPECT_EQ(next.code, 0) << next.err;
  EXPECT_FALSE(fs::exists(tmp.path() / name));
}

}  // namespace

// What a run refuses names the file (and line) it comes from, says an
// invisible character by its code, and changes nothing: no staging folder
// is left, not even in a folder that only takes new entries.
TEST(TeacherFilesTest, RefusalsNameTheirFileAndLineAndLeaveNothing) {
  // Longer than the 40 characters a message quotes, so the expected text ends in an ellipsis.
  const std::string xs(100, 'x');
  struct Case {
    const char* name;
    // Empty when the case needs no change to the files; it is tested before the call, as calling
    // an empty std::function throws.
    std::function<void(const fs::path&)> damage;
    std::string protect;  // a folder of the start folder to chattr, "" none
    std::string flag;
    std::vector<std::string> options;
    std::string said;  // "{dir}" stands for the start folder
  } cases[] = {
      {"an append-only start folder", {}, ".", "a", {},
       "Папка {dir} защищена от изменения (chattr +a): запуск не может записать в ней свои "
       "файлы и убрать за собой; снимите защиту командой chattr -a {dir}"},
      {"an immutable otv", {}, "otv", "i", {},
       "Папка {dir}/otv защищена от изменения (chattr +i): файл "},
      {"an immutable failed/ holding a refused copy",
       [](const fs::path& d) { PutText(d / "failed/o5a1A.tex", "refused"); }, "failed", "i", {},
       "Файл {dir}/failed/o5a1A.tex нельзя заменить: его папка {dir}/failed защищена от изменения "
       "(chattr +i): снимите защиту командой chattr -i {dir}/failed"},
      {"a NUL after line 14 of the settings",
       [](const fs::path& d) { PutBytes(d / "TM_Book.txt", RawBytes(d / "TM_Book.txt") + std::string(1, '\0')); },
       "", "", {}, "TM_Book.txt:15: недопустимый знак с кодом 0"},
      {"a NUL after a set file's last line",
       [](const fs::path& d) { PutBytes(d / "dat1/5/1.txt", RawBytes(d / "dat1/5/1.txt") + std::string(1, '\0')); },
       "", "", {}, "{dir}/dat1/5/1.txt:14: недопустимый знак с кодом 0"},
      {"a long bad number in a set file",
       [&xs](const fs::path& d) {
         // The 33 ones and the bad word before them make 34 values, one per variant. The word
         // comes first, on the third line after an empty one and the "2", hence ":3" and "вариант
         // 1".
         std::string ones;
         for (int v = 2; v <= 34; ++v) ones += "   1";
         PutText(d / "dat1/5/1.txt", "\n2\ni1 " + xs + ones + "\n");
       },
       "", "", {},
       "{dir}/dat1/5/1.txt:3: не число «" + xs.substr(0, 40) + "…» (вариант 1)"},
      {"a fourth line in the order file",
       [](const fs::path& d) { PutBytes(d / "dat/b_2_2.0", RawBytes(d / "dat/b_2_2.0") + "  1\r\n"); },
       "", "", {"--mode", "tickets"}, "dat/b_2_2.0:4: лишняя строка"},
      {"line 11 naming a folder",
       [](const fs::path& d) { fs::remove(d / "gr.txt"); fs::create_directory(d / "gr.txt"); }, "", "",
       {"--named"}, "TM_Book.txt:11: Не удается прочитать список студентов {dir}/gr.txt: это папка, а не файл"},
      {"line 11 naming a missing file", [](const fs::path& d) { fs::remove(d / "gr.txt"); }, "", "",
       {"--named"}, "TM_Book.txt:11: Не удается прочитать список студентов {dir}/gr.txt: файла нет"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir work;
    const fs::path dir = work.path() / "kurs";
    StartFolder(dir);
    // A good run first, so that the refused one finds documents and answers it could wrongly
    // replace.
    ASSERT_EQ(Velmora(In(dir, {"--no-latex", "--answers", "--count", "2"}), dir).code, 0);
    if (c.damage) c.damage(dir);
    // Taken after the damage and before the lock, and compared once the lock is gone, so the flag
    // itself plays no part in the comparison.
    const auto before = Manifest(dir);
    std::vector<std::string> options = {"--no-latex", "--answers", "--count", "3"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    Outcome out;
    {
      std::optional<Immutable> locked;
      // Built in place: a temporary copied into the optional would clear the flag again in its
      // destructor, before the run starts.
      if (!c.protect.empty()) locked.emplace(dir / c.protect, c.flag);
      // Skips this case alone; the cases that need no chattr still run.
      if (locked && !locked->ok()) {
        std::cout << "[  SKIPPED ] " << c.name << ": chattr does not work here\n";
        continue;
      }
      out = Velmora(In(dir, options), dir);
    }
    EXPECT_EQ(out.code, 2);
    EXPECT_EQ(out.Said(FillDir(c.said, dir)), 1) << out.err;
    EXPECT_EQ(Manifest(dir), before);
  }
}

// What the window would show, a run without it takes alike: a saved count
// above 32 in the tickets' mode is 32 tickets, a control character (C1 too)
// in the group's line prints as a blank.
TEST(TeacherFilesTest, SavedCountAndGroupLinePrintAsTheWindowShowsThem) {
  TempDir work;
  const fs::path dir = work.path();
  StartFolder(dir);
  // Saved in the settings, not passed as --count, because the limit under test is for a count that
  // comes from the file.
  VariantCount = 34;
  SaveSettings(dir, false, false);
  Outcome out = Velmora(In(dir, {"--no-latex", "--mode", "tickets"}), dir);
  ASSERT_EQ(out.code, 0) << out.err;
  const std::string tickets = RawBytes(dir / "mathA.tex");
  const std::string ticket = Utf8ToCp1251("Экзаменационный билет");
  int printed = 0;
  // Counts the ticket headings, each search starting one byte past the last hit. The file is
  // Cp1251, so the heading is converted before the search.
  for (std::size_t at = tickets.find(ticket); at != std::string::npos; at = tickets.find(ticket, at + 1)) {
    ++printed;
  }
  EXPECT_EQ(printed, 32);

  // U+0085 is a C1 control character, two bytes in UTF-8. The group must come out as "ИВТ 21",
  // with one blank in its place.
  PutBytes(dir / "gr.txt", "ИВТ\u008521\nИванов И.И.\n");  // UTF-8, as a Linux editor saves it
  out = Velmora(In(dir, {"--no-latex", "--named", "--answers"}), dir);
  ASSERT_EQ(out.code, 0) << out.err;
  bool marked = false;
  // Looks through all the files, so the check does not depend on the name of the group's document.
  for (const auto& [name, bytes] : Files(dir)) {
    marked = marked || bytes.find(Utf8ToCp1251("% Группа: ИВТ 21\r\n")) != std::string::npos;
  }
  EXPECT_TRUE(marked);
}
