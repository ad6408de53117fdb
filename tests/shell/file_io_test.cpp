// The teacher's files as the program touches them: the one reader, the one
// writer, the hold on a start folder and the staged move-in.
#include "shell/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "shell/error.h"
#include "shell/folder_lock.h"
#include "shell/process.h"
#include "shell/run_stage.h"
#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The names in a folder, sorted.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  // The iterator gives entries in no fixed order, hence the sort. It does not descend, and it
  // lists dot names too, so a leftover temporary or stage folder makes the exact lists compared
  // below fail.
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A stage of a new a.tex and its key otv/otva.tex.
void PutNewDocument(RunStage& stage) {
  // Paths are relative to the stage's start folder; the key needs a subfolder that may not exist
  // yet.
  stage.Put("a.tex", "new a");
  stage.Put("otv/otva.tex", "new key");
}

// Gives the message of the RunError that f throws, or "" when f returns normally, so "" stands for
// success. An exception of another type passes through and fails the test.
std::string Refusal(const std::function<void()>& f) {
  try {
    f();
  } catch (const RunError& e) {
    return e.what();
  }
  return "";
}

TEST(FileIoTest, TheReaderRefusesWhatIsNoPlainFileWithoutBlocking) {
  TempDir dir;
  const fs::path d = dir.path();
  PutBytes(d / "list.txt", "a\r\nb\r\n");
  // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody does
  // here, so a reader that simply opened it would hang the test.
  ASSERT_EQ(mkfifo((d / "fifo").c_str(), 0644), 0);
  fs::create_directory(d / "folder");
  fs::create_symlink("/dev/zero", d / "zero");
  fs::create_symlink(d / "gone.txt", d / "dangling");
  fs::create_symlink(d / "list.txt", d / "link.txt");
  // One byte over the limit of 2000 passed below; the refusal must quote both numbers.
  PutBytes(d / "big.txt", std::string(2001, 'x'));
  struct Case {
    const char* file;
    std::string refusal;  // "" : read
  } cases[] = {
      {"list.txt", ""},
      {"link.txt", ""},  // a link to a plain file is read
      {"fifo", "fifo: это канал (FIFO), а не файл; программа читает только обычные файлы"},
      {"folder", "folder: это папка, а не файл"},
      {"zero", "zero: это устройство, а не файл; программа читает только обычные файлы"},
      {"dangling", "dangling: ссылка на " + (d / "gone.txt").string() +
                       ", а такого файла нет (диск или сетевая папка не подключены?)"},
      {"big.txt", "big.txt: файл слишком велик (2001 байт, а допускается не больше 2000 байт); "
                  "это не тот файл, что нужен программе?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Set only if the read returns. The content check is therefore made just for the cases with an
    // empty refusal, and it expects the CR LF pairs unchanged.
    std::optional<std::string> bytes;
    EXPECT_EQ(Refusal([&] { bytes = ReadInputFile(d / c.file, 2000, c.file); }), c.refusal);
    if (c.refusal.empty()) {
      EXPECT_EQ(bytes, "a\r\nb\r\n");
    }
  }
  // A name that does not exist at all is an ordinary answer, nullopt, while the dangling link
  // above is refused with a message.
  EXPECT_EQ(ReadInputFile(d / "none.txt", 2000, "none.txt"), std::nullopt);
  // The prefix reader answers nullopt for a FIFO instead of throwing, and it must not block
  // either.
  EXPECT_EQ(ReadFilePrefix(d / "fifo", 10), std::nullopt);
  EXPECT_EQ(ReadFilePrefix(d / "list.txt", 3), "a\r\n");
  EXPECT_EQ(SizeText(kListFileLimit), "1 МБ");
  EXPECT_EQ(SizeText(kSmallFileLimit), "64 КБ");
}

TEST(FileIoTest, TheWriterReplacesALinkItselfKeepsTheModeAndLeavesNoTemporary) {
  TempDir dir, outside;
  const fs::path d = dir.path();
  PutBytes(outside.path() / "target.txt", "outside");
  fs::create_symlink(outside.path() / "target.txt", d / "a.dvi");
  // The name itself must become a new plain file: writing through the link would change target.txt
  // in the other folder.
  ReplaceFile(d / "a.dvi", "new");
  EXPECT_FALSE(fs::is_symlink(d / "a.dvi"));
  EXPECT_EQ(RawBytes(d / "a.dvi"), "new");
  EXPECT_EQ(RawBytes(outside.path() / "target.txt"), "outside");

  PutBytes(d / "order", "old");
  // Mode 0440 lacks even the owner's write bit. The replacement must carry the old mode over, and
  // a user other than root could not get there by opening the old file for writing.
  fs::permissions(d / "order", fs::perms::owner_read | fs::perms::group_read);
  ReplaceFile(d / "order", "new");
  EXPECT_EQ(RawBytes(d / "order"), "new");
  EXPECT_EQ(fs::status(d / "order").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read);

  // A link at the temporary name is not written through either.
  fs::create_symlink(outside.path() / "target.txt", TemporaryName(d / "b.txt"));
  ReplaceFile(d / "b.txt", "b");
  EXPECT_EQ(RawBytes(outside.path() / "target.txt"), "outside");
  fs::create_directory(d / "c.tex");
  EXPECT_EQ(Refusal([&] { ReplaceFile(d / "c.tex", "c"); }), (d / "c.tex").string() + ": это папка, а не файл");
  // The exact list shows that neither the link planted at the temporary name nor a temporary of
  // the refused c.tex is left.
  EXPECT_EQ(Names(d), (std::vector<std::string>{"a.dvi", "b.txt", "c.tex", "order"}));
}

TEST(FileIoTest, WriteFailuresSayTheCauseAndWhatToDo) {
  // Only the text is built from this path, so the file need not exist.
  const fs::path file = "/home/t/dat/b_2_2.0";
  EXPECT_EQ(WriteFailure(ENOSPC, file),
            "На диске нет места: файл /home/t/dat/b_2_2.0 не записан. Освободите место на диске "
            "и запустите еще раз");
  EXPECT_EQ(WriteFailure(EROFS, file),
            "Папка /home/t/dat недоступна для записи: диск подключен только для чтения (файл "
            "b_2_2.0 не записан). Запустите программу в папке на диске, куда можно записывать");
  // The third argument replaces the file's parent as the folder named: /home/t here, where the
  // case above names /home/t/dat.
  EXPECT_EQ(WriteFailure(EACCES, file, "/home/t"),
            "Папка /home/t недоступна для записи: нет прав на запись (файл b_2_2.0 не записан). "
            "Разрешите запись в эту папку или запустите программу в своей папке");
  // The length is in bytes: 18 Cyrillic letters of two bytes each and 2 spaces make 38.
  EXPECT_EQ(WriteFailure(EDQUOT, file).substr(0, 38), "Исчерпана ваша квота");
}

TEST(FileIoTest, DeadTemporariesGoAndLiveOnesStay) {
  TempDir dir;
  // The child ends at once and is reaped by waitpid, which leaves a process number that belonged
  // to a real process now gone. Unreaped, it would still exist as a zombie.
  const pid_t gone = fork();
  // _exit, not exit: the child must not run the test program's exit handlers or flush its copied
  // output buffers.
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string dead = ".velmora-tmp-" + std::to_string(gone) + "-5a1A.tex";
  // Made by this running process, so its owner is alive and the sweep must leave it.
  const std::string ours = TemporaryName("5a1A.tex").string();
  // The teacher's own names, however much they look like a temporary file.
  const std::vector<std::string> teachers = {"notes.tmp", "x.tmpy", "5a1A.tex.tmp" + std::to_string(gone),
                                             ".velmora-tmp-" + std::to_string(gone)};
  for (const std::string& name : teachers) PutBytes(dir.path() / name, "x");
  PutBytes(dir.path() / dead, "x");
  PutBytes(dir.path() / ours, "x");
  EXPECT_TRUE(IsDeadTemporary(dir.path() / dead));
  RemoveDeadTemporaries(dir.path());
  EXPECT_FALSE(fs::exists(dir.path() / dead));
  EXPECT_TRUE(fs::exists(dir.path() / ours));
  for (const std::string& name : teachers) EXPECT_TRUE(fs::exists(dir.path() / name)) << name;
}

TEST(FolderLockTest, ASecondHoldWaitsThenIsRefusedAndChildrenDoNotKeepIt) {
  TempDir dir;
  const auto begin = std::chrono::steady_clock::now();
  {
    StartFolderLock first = StartFolderLock::Take(dir.path());
    EXPECT_TRUE(first.Held());
    // A program started while the folder is held (as latex is) must not keep it.
    SpawnRequest sleeper;
    // Five seconds outlast the waits below, so the sleeper is still running when the folder is
    // taken again.
    sleeper.argv = {"sleep", "5"};
    sleeper.endWithUs = true;
    const pid_t child = SpawnProcess(sleeper).pid;
    ASSERT_GT(child, 0);
    // The second Take comes from the same process, so the hold must exclude other holds within one
    // process too. The 200 ms wait appears in the message as 1 second.
    EXPECT_EQ(Refusal([&] { StartFolderLock::Take(dir.path(), std::chrono::milliseconds(200)); }),
              "В папке " + dir.path().string() +
                  " уже работает другой запуск Velmora (окно или velmora --batch): он пишет свои "
                  "документы, а этот запуск ждал его 1 с и отменен, ничего не изменив. Дождитесь "
                  "конца того запуска и запустите еще раз");
    EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(200));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the keeper is in place
    // first goes; the sleeper still runs.
    first.Release();
    // With a zero wait this succeeds only if the folder is free at that moment; a hold inherited
    // by the sleeper would make it throw.
    EXPECT_TRUE(StartFolderLock::Take(dir.path(), std::chrono::milliseconds(0)).Held());
    EndProcessGroup(child);
  }
  EXPECT_EQ(Refusal([&] { StartFolderLock::Take(dir.path() / "none"); }),
            "Нет папки " + (dir.path() / "none").string());
}

TEST(RunStageTest, FilesGoInTogetherAndAKilledMoveInIsFinishedOrUndone) {
  TempDir dir;
  const fs::path d = dir.path();
  PutBytes(d / "a.tex", "old a");
  PutBytes(d / "a.dvi", "old dvi");
  {
    RunStage stage(d);
    PutNewDocument(stage);
    stage.RemoveWithCommit("a.dvi");
    EXPECT_EQ(RawBytes(d / "a.tex"), "old a");  // nothing in place before the commit
    // Commit returns the files it removed, as paths relative to the start folder.
    EXPECT_EQ(stage.Commit(), (std::vector<fs::path>{"a.dvi"}));
  }
  EXPECT_EQ(RawBytes(d / "a.tex"), "new a");
  EXPECT_EQ(RawBytes(d / "otv/otva.tex"), "new key");
  EXPECT_FALSE(fs::exists(d / "a.dvi"));
  EXPECT_EQ(Names(d), (std::vector<std::string>{"a.tex", "otv"}));

  // Stages that runs killed left: one with its marker (the move-in had
  // begun: a.tex already in) is finished, one without is dropped.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const fs::path begun = d / (std::string(kStageFolderPrefix) + "b3GuN1"),
                 early = d / (std::string(kStageFolderPrefix) + "e4RlY2");
  PutBytes(begun / "otv/otva.tex", "newer key");
  // One action per line, fields split by tabs. The stage holds no a.tex although the marker lists
  // it, so recovery must take a missing source as already moved.
  PutBytes(begun / ".move-in", "move\ta.tex\nmove\totv/otva.tex\nremove\tb.dvi\n");
  PutBytes(d / "b.dvi", "stale");
  // Without a marker this stage must not be moved in; if it were, a.tex would read "never" below.
  PutBytes(early / "a.tex", "never");
  PutBytes(d / (".velmora-tmp-" + std::to_string(gone) + "-a.tex"), "half");
  // The message names only what this recovery did: the key and b.dvi, but not a.tex, which was in
  // place before.
  EXPECT_EQ(RecoverStartFolder(d),
            Messages{"Закончен прерванный запуск: на место перенесены otv/otva.tex; удалены b.dvi"});
  EXPECT_EQ(RawBytes(d / "otv/otva.tex"), "newer key");
  EXPECT_EQ(RawBytes(d / "a.tex"), "new a");
  EXPECT_FALSE(fs::exists(d / "b.dvi"));
  EXPECT_EQ(Names(d), (std::vector<std::string>{"a.tex", "otv"}));
}

TEST(RunStageTest, CopiesMadeOnAnotherDiskGoInOrGoAfterAKill) {
  // A run killed after it made its copy beside the key's place (the answers'
  // folder on another disk): with its marker the copy takes the key's place,
  // without it the copy goes and the old key stays.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string copy = ".velmora-tmp-" + std::to_string(gone) + "-otva.tex";
  for (const bool begun : {true, false}) {
    SCOPED_TRACE(begun ? "marker written" : "killed before the marker");
    TempDir dir;
    const fs::path d = dir.path(), stage = d / (std::string(kStageFolderPrefix) + "c0pY12");
    PutBytes(d / "otv/otva.tex", "old key");
    PutBytes(d / "otv" / copy, "new key");
    const std::string list = "aside\totv/otva.tex\t" + copy + "\n";
    // The .aside list is there in both cases and names the copy lying outside the stage, so
    // recovery can find it even when it only has to delete it. The same line in .move-in is what
    // makes the copy replace the key.
    PutBytes(stage / ".aside", list);
    if (begun) PutBytes(stage / ".move-in", list);
    const Messages said = RecoverStartFolder(d);
    EXPECT_EQ(RawBytes(d / "otv/otva.tex"), begun ? "new key" : "old key");
    EXPECT_EQ(said, begun ? Messages{"Закончен прерванный запуск: на место перенесены otv/otva.tex"}
                          : Messages{});
    // The copy's own name is gone either way, renamed or deleted.
    EXPECT_EQ(Names(d / "otv"), std::vector<std::string>{"otva.tex"});
    EXPECT_EQ(Names(d), std::vector<std::string>{"otv"});
  }
}

TEST(RunStageTest, ACommitThatAFolderRefusesChangesNothing) {
  TempDir dir;
  const fs::path d = dir.path();
  PutBytes(d / "a.tex", "old a");
  // A plain file named otv makes it impossible to create otv/otva.tex.
  PutBytes(d / "otv", "a file where the answers' folder belongs");
  RunStage stage(d);
  // a.tex is put first and could be moved in without trouble, so the check that it still reads
  // "old a" shows that the refusal of the key holds back the whole set.
  PutNewDocument(stage);
  EXPECT_EQ(Refusal([&] { stage.Commit(); }),
            "Не удается создать файл " + (d / "otv/otva.tex").string() + ": " + (d / "otv").string() +
                " - не папка");
  EXPECT_EQ(RawBytes(d / "a.tex"), "old a");
  // The stage object is still alive when the names are compared, so its folder has to go here and
  // not in the destructor.
  stage.Discard();
  EXPECT_EQ(Names(d), (std::vector<std::string>{"a.tex", "otv"}));
}

}  // namespace
