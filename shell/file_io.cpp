/*
 * Replaces files by writing the new text under a temporary name in the target's folder and
 * renaming it over the target, so a write that fails leaves the old text in place. Reads accept
 * regular files only, and ReadInputFile also enforces a size limit; failed writes and its failed
 * reads become RunError with a Russian message built from errno. That is why errno is copied or
 * passed on before another system call can change it. Temporary names carry the process id, which
 * lets the cleanup at the end recognise leftovers of processes that no longer run.
 */
#include "shell/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include "shell/error.h"

namespace {

// TemporaryName builds names with this prefix and TemporaryOf parses them; after a change here,
// leftovers under the former prefix are no longer found by the cleanup.
constexpr std::string_view kTemporaryPrefix = ".velmora-tmp-";
// The file whose temporary name TryNewFileAt's scratch file takes.
constexpr std::string_view kProbeFile = "probe";

std::string Text(const std::filesystem::path& path) { return path.string(); }

// A bare file name has an empty parent path, which open() would refuse, so "a.tex" gives "." while
// "out/a.tex" gives "out".
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// What strerror would say, in the teacher's language where it matters.
std::string CauseOf(int err) {
  switch (err) {
    case EIO:
      return "ошибка ввода-вывода (диск отключен или поврежден?)";
    case ENAMETOOLONG:
      return "слишком длинное имя";
    case EFBIG:
      return "файл больше, чем допускает диск";
    case EXDEV:
      return "папка на другом диске";
    case EEXIST:
      return "такое имя уже занято";
    case ELOOP:
      return "на пути ссылка, по которой программа не идет";
    default:
      return std::strerror(err);
  }
}

// A failed write of path, with errno saved before anything else runs.
[[noreturn]] void FailWrite(int err, const std::filesystem::path& path) {
  throw RunError(WriteFailure(err, path));
}

// write() may take fewer bytes than offered, so the rest is offered again until nothing is left.
// On false, errno still holds the cause for the caller.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes bytes as the new file aside of the open folder at (AT_FDCWD: a
// path), with the permissions of mode unless it is 0, flushed when sync. A
// failure is a RunError naming shown and leaves nothing behind.
void WriteNewFile(int at, const char* aside, std::string_view bytes, mode_t mode, bool sync,
                  const std::filesystem::path& shown) {
  // O_EXCL | O_NOFOLLOW: nothing that stands at the temporary name (a link
  // above all) is written through; a file of ours that a failed write left
  // there goes first.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::openat(at, aside, kFlags, 0666);
  // One retry only. If the removal fails too, for instance because a folder has that name, errno
  // is now the one from unlinkat, and that is what gets reported.
  if (fd < 0 && errno == EEXIST && ::unlinkat(at, aside, 0) == 0) {
    fd = ::openat(at, aside, kFlags, 0666);
  }
  if (fd < 0) FailWrite(errno, shown);
  // Holds the first error: later steps are skipped or cannot overwrite it, but the descriptor is
  // closed in every case.
  int err = 0;
  if (!WriteAll(fd, bytes)) err = errno;
  // Permissions are set by fchmod because the umask narrows the mode given to openat. The mask
  // drops the file type bits of st_mode: 0100444 becomes 0444. Doing it after the write is no
  // obstacle for a read-only mode, and a refusal here does not fail the write.
  if (err == 0 && mode != 0) ::fchmod(fd, mode & 07777);
  // EINVAL means that this kind of file cannot be flushed, which says nothing against the bytes
  // written.
  if (err == 0 && sync && ::fsync(fd) != 0 && errno != EINVAL) err = errno;
  // Some file systems report a failed write only at close, so its result counts. After EINTR,
  // Linux has already released the descriptor, so close is not repeated.
  if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
  if (err != 0) {
    ::unlinkat(at, aside, 0);
    FailWrite(err, shown);
  }
}

// What stands at path when it is no plain file: "канал (FIFO)", "папка" ...
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "папка";
  if (S_ISFIFO(mode)) return "канал (FIFO)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "устройство";
  if (S_ISSOCK(mode)) return "сокет";
  return "не обычный файл";
}

[[noreturn]] void NotAFile(const std::string& name, mode_t mode) {
  const std::string kind = KindOf(mode);
  // The folder's words are the ones earlier messages used.
  if (kind == "папка") throw RunError(name + ": это папка, а не файл");
  throw RunError(name + ": это " + kind + ", а не файл; программа читает только обычные файлы");
}

[[noreturn]] void TooLarge(const std::string& name, std::uintmax_t size, std::uintmax_t limit) {
  throw RunError(name + ": файл слишком велик (" + std::to_string(size) +
                 " байт, а допускается не больше " + SizeText(limit) +
                 "); это не тот файл, что нужен программе?");
}

}  // namespace

// A larger unit is used only when it divides the size exactly: 3145728 gives "3 МБ", 2048 gives "2
// КБ", but 1536 stays "1536 байт".
std::string SizeText(std::uintmax_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " МБ";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " КБ";
  return std::to_string(bytes) + " байт";
}

// refusing names the folder to blame when it is not the parent of path; empty means the parent.
// IsWriteFailure recognises these messages by their opening words, so the two must be changed
// together.
std::string WriteFailure(int err, const std::filesystem::path& path,
                         const std::filesystem::path& refusing) {
  const std::string file = Text(path);
  const std::string folder = Text(refusing.empty() ? FolderOf(path) : refusing);
  switch (err) {
    case ENOSPC:
      return "На диске нет места: файл " + file +
             " не записан. Освободите место на диске и запустите еще раз";
    case EDQUOT:
      return "Исчерпана ваша квота на диске: файл " + file +
             " не записан. Удалите ненужные файлы и запустите еще раз";
    case EROFS:
      return "Папка " + folder + " недоступна для записи: диск подключен только для чтения (файл " +
             path.filename().string() +
             " не записан). Запустите программу в папке на диске, куда можно записывать";
    case EACCES:
    case EPERM:
      // Rights would not help a folder chattr keeps from change.
      if (const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        const std::string flag = ChangeFlagOf(fd);
        ::close(fd);
        // An empty flag also covers a file system that cannot tell, and then the plain message
        // about missing rights below is used.
        if (!flag.empty()) {
          return ProtectedText("Папка " + folder + " защищена", folder, flag,
                               ": файл " + path.filename().string() + " не записан; ") +
                 " и запустите еще раз";
        }
      }
      return "Папка " + folder + " недоступна для записи: нет прав на запись (файл " +
             path.filename().string() +
             " не записан). Разрешите запись в эту папку или запустите программу в своей папке";
    case EISDIR:
      return file + ": это папка, а не файл";
    case ENOENT:
      return "Не удается создать файл " + file + ": нет папки " + folder;
    case ENOTDIR:
      return "Не удается создать файл " + file + ": " + folder + " - не папка";
    default:
      return "Не удается записать файл " + file + ": " + CauseOf(err);
  }
}

// Returns the letter chattr uses, or "" when neither flag is set or the query fails. The immutable
// flag wins when both are set, as it forbids more.
std::string ChangeFlagOf(int fd) {
  int flags = 0;
  if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) return "";
  if (flags & FS_IMMUTABLE_FL) return "i";
  if (flags & FS_APPEND_FL) return "a";
  return "";
}

// between is put in unchanged right after the bracket, so it has to bring its own punctuation and
// spaces.
std::string ProtectedText(const std::string& what, const std::filesystem::path& path,
                          const std::string& flag, const std::string& between) {
  return what + " от изменения (chattr +" + flag + ")" + between + "снимите защиту командой chattr -" +
         flag + " " + Text(path) + " (это может сделать только root)";
}

bool IsWriteFailure(std::string_view message) {
  // "Папка " covers three messages of WriteFailure: the read-only disk, the chattr flag and the
  // missing rights.
  for (const std::string_view start : {"На диске нет места", "Исчерпана ваша квота", "Папка ",
                                       "Не удается создать файл ", "Не удается записать файл "}) {
    if (message.starts_with(start)) return true;
  }
  return false;
}

// The name stays in the target's folder because rename cannot cross file systems. In process 512,
// "out/a.tex" gives "out/.velmora-tmp-512-a.tex"; the id keeps two running programs from using the
// same name. A bare name gives a bare name, as the functions that work on an open folder need.
std::filesystem::path TemporaryName(const std::filesystem::path& path) {
  return path.parent_path() /
         (std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + path.filename().string());
}

int TryNewFileIn(const std::filesystem::path& folder) {
  // O_PATH: a folder that may be written but not listed still takes files.
  const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int err = TryNewFileAt(fd);
  ::close(fd);
  return err;
}

std::string ProbeName() { return TemporaryName(std::string(kProbeFile)).string(); }

int TryNewFileAt(int folder) {
  // An unnamed file disappears when closed, so this attempt leaves nothing in the folder even if
  // the process is killed. The result is 0 or the errno of the refusal.
  int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return 0;
  }
  // A disk without unnamed files (FAT, some shares) says so in one of these.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
  const std::string probe = ProbeName();
  fd = ::openat(folder, probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  // A name already taken counts as success, not as a refusal by the folder.
  if (fd < 0) return errno == EEXIST ? 0 : errno;
  ::close(fd);
  ::unlinkat(folder, probe.c_str(), 0);
  return 0;
}

// The caller owns the returned temporary file and must pass it to RenameIn or remove it; the
// target has not been touched yet.
std::filesystem::path WriteAside(const std::filesystem::path& path, std::string_view bytes,
                                 bool sync) {
  struct stat old {};
  // lstat looks at a link itself, so its mode is not copied to the new file, and the later rename
  // replaces the link rather than what it points to.
  const bool exists = ::lstat(path.c_str(), &old) == 0;
  // Refused before anything is written, since the rename onto a folder would fail anyway.
  if (exists && S_ISDIR(old.st_mode)) FailWrite(EISDIR, path);
  const std::filesystem::path aside = TemporaryName(path);
  // The teacher's choice of permissions outlives the new text (a read-only
  // file stays read-only).
  WriteNewFile(AT_FDCWD, aside.c_str(), bytes, exists && S_ISREG(old.st_mode) ? old.st_mode : 0,
               sync, path);
  return aside;
}

// Both name and the returned name are relative to the open folder at, so the rename that follows
// must be relative to it as well. The bytes are flushed in every case.
std::string WriteAsideAt(int at, const std::string& name, std::string_view bytes,
                         const std::filesystem::path& shown, mode_t mode) {
  const std::string aside = TemporaryName(name).string();
  WriteNewFile(at, aside.c_str(), bytes, mode, true, shown);
  return aside;
}

// The rename swaps the file in one step: a reader sees the old text or the new one, never a part.
// On failure the temporary file is removed before the error is thrown.
void RenameIn(const std::filesystem::path& aside, const std::filesystem::path& path) {
  if (::rename(aside.c_str(), path.c_str()) == 0) return;
  const int err = errno;
  ::unlink(aside.c_str());
  // Both codes are how rename reports a folder with contents at the target, so they get the same
  // message as EISDIR.
  FailWrite(err == ENOTEMPTY || err == EEXIST ? EISDIR : err, path);
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, bool sync) {
  RenameIn(WriteAside(path, bytes, sync), path);
}

void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) == 0) return;
  const int err = errno;
  if (err != EXDEV) FailWrite(err == ENOTEMPTY || err == EEXIST ? EISDIR : err, to);
  // Another file system: a copy beside its place first, so that a full disk
  // stops it before anything is replaced.
  const std::optional<std::string> bytes =
      ReadInputFile(from, static_cast<std::uintmax_t>(-1), Text(from));
  // No bytes means that the source vanished after the rename was tried.
  if (!bytes) FailWrite(ENOENT, from);
  // Throws on failure, so the source below is removed only once the copy stands in its place. The
  // copy keeps the permissions of the file it replaces, not those of the source.
  ReplaceFile(to, *bytes);
  ::unlink(from.c_str());
}

// A best effort that reports nothing. It also works on a folder, where flushing makes a preceding
// rename durable; a link at the end of path is skipped, and O_NONBLOCK keeps a FIFO from stalling
// the open.
void SyncPath(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Returns nothing only when no file stands at path; any other obstacle is a RunError. Messages use
// name, while path is what gets opened. The largest uintmax_t as limit means no limit.
std::optional<std::string> ReadInputFile(const std::filesystem::path& path, std::uintmax_t limit,
                                         const std::string& name) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int err = errno;
    struct stat link {};
    // stat follows links, so a link to a missing file looks like no file at all; lstat tells the
    // two apart, and the broken link is reported instead of being taken for an absent file.
    if (err == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      std::error_code ec;
      const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
      throw RunError(name + ": ссылка на " + Text(target) +
                     ", а такого файла нет (диск или сетевая папка не подключены?)");
    }
    if (err == ENOENT || err == ENOTDIR) return std::nullopt;
    if (err == EACCES) throw RunError("Не удается прочитать файл " + name + ": нет прав на чтение");
    if (err == ELOOP) throw RunError(name + ": ссылка ведет по кругу");
    throw RunError("Не удается прочитать файл " + name + ": " + CauseOf(err));
  }
  // Judged before the open: a FIFO would block it, a device may act on it.
  if (!S_ISREG(st.st_mode)) NotAFile(name, st.st_mode);
  if (static_cast<std::uintmax_t>(st.st_size) > limit) TooLarge(name, st.st_size, limit);
  // O_NONBLOCK matters if a FIFO has taken the file's place since the look above: the open returns
  // at once, and fstat then rejects it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int err = errno;
    if (err == EACCES) throw RunError("Не удается прочитать файл " + name + ": нет прав на чтение");
    throw RunError("Не удается прочитать файл " + name + ": " + CauseOf(err));
  }
  std::string bytes;
  int err = 0;
  // Swapped between the look and the open: judged again on what was opened.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    NotAFile(name, st.st_mode);
  }
  // One byte past the limit is enough to prove the file too large. Adding 1 to the largest value
  // would wrap to 0 and read nothing, so that value stays as it is.
  const std::uintmax_t cap = limit == static_cast<std::uintmax_t>(-1) ? limit : limit + 1;
  char buffer[1 << 16];
  // The cap is checked between reads, so the text can overshoot it by less than one buffer: with
  // limit 100, a file grown to 70000 bytes stops the loop after 65536.
  while (bytes.size() < cap) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      // Leaves the loop instead of throwing, so that the descriptor is closed first.
      break;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (err != 0) throw RunError("Не удается прочитать файл " + name + ": " + CauseOf(err));
  if (bytes.size() > limit) TooLarge(name, bytes.size(), limit);  // it grew while read
  return bytes;
}

// Unlike ReadInputFile it does not turn obstacles into a RunError: whatever cannot be opened as a
// regular file gives nothing.
std::optional<std::string> ReadFilePrefix(const std::filesystem::path& path, std::size_t n) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // Bounded by the file's size so that a large n does not allocate a large buffer for a small
  // file.
  std::string bytes = ReadOpenFile(fd, std::min<std::size_t>(n, static_cast<std::size_t>(st.st_size)));
  ::close(fd);
  return bytes;
}

// Reads from the descriptor's current position and leaves it open. The result is shorter than n at
// the end of the file and also after a read error, which the caller cannot tell apart.
std::string ReadOpenFile(int fd, std::size_t n) {
  std::string bytes(n, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t r = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += static_cast<std::size_t>(r);
  }
  bytes.resize(got);
  return bytes;
}

namespace {

// The process and the file of a temporary name: ".velmora-tmp-<pid>-<file>".
std::optional<std::pair<pid_t, std::string_view>> TemporaryOf(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix)) return std::nullopt;
  name.remove_prefix(kTemporaryPrefix.size());
  pid_t pid = 0;
  const auto [after, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
  // The dash right after the number ends the id, and later dashes belong to the file:
  // ".velmora-tmp-512-a-b.tex" gives 512 and "a-b.tex". Ids of 0 or below are refused because kill
  // would take them for process groups.
  if (ec != std::errc() || after == name.data() || after == name.data() + name.size() ||
      *after != '-' || pid <= 0) {
    return std::nullopt;
  }
  return std::pair{pid, name.substr(after + 1 - name.data())};
}

}  // namespace

// Matches the temporary of any process, running or not; IsDeadTemporary is the one that asks about
// the process.
bool IsTemporaryOf(std::string_view name, std::string_view file) {
  const auto temporary = TemporaryOf(name);
  return temporary && temporary->second == file;
}

bool IsDeadTemporary(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const auto temporary = TemporaryOf(name);
  // This process's own temporaries may still be in use, so they never count as dead.
  if (!temporary || temporary->first == ::getpid()) return false;
  // Signal 0 is not delivered and only asks whether the process exists. Just ESRCH proves it gone:
  // EPERM means it runs under another user, and an id since given to a new process counts as
  // alive.
  return ::kill(temporary->first, 0) != 0 && errno == ESRCH;
}

void RemoveDeadTemporaries(const std::filesystem::path& folder, std::string_view only) {
  // Never through a link: the folder itself is opened without following one.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  RemoveDeadTemporariesAt(fd, only);
  ::close(fd);
}

std::vector<std::string> NamesIn(int folder, const std::function<bool(const std::string&)>& keep) {
  std::vector<std::string> names;
  // closedir closes the descriptor it was given, so the listing runs on a duplicate and the
  // caller's folder stays open.
  if (DIR* dir = ::fdopendir(::fcntl(folder, F_DUPFD_CLOEXEC, 0))) {
    while (const dirent* e = ::readdir(dir)) {
      const std::string name = e->d_name;
      if (name != "." && name != ".." && keep(name)) names.push_back(name);
    }
    ::closedir(dir);
  }
  return names;
}

// An empty only means the temporaries of every file. The names are gathered before the first
// removal, so the folder does not change while it is being listed.
void RemoveDeadTemporariesAt(int folder, std::string_view only) {
  const auto named = [only](const std::string& name) {
    const auto temporary = TemporaryOf(name);
    return temporary && (only.empty() || temporary->second == only);
  };
  for (const std::string& name : NamesIn(folder, named)) {
    struct stat st {};
    // Only regular files of the current user are removed; a link is judged as a link and therefore
    // skipped.
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid()) {
      continue;
    }
    // The check needs only the name, while the removal is relative to the open folder, so neither
    // depends on the working directory.
    if (IsDeadTemporary(name)) ::unlinkat(folder, name.c_str(), 0);
  }
}

// Clears the probes of runs that ended between creating and removing one in TryNewFileAt.
void RemoveDeadProbes(int folder) { RemoveDeadTemporariesAt(folder, kProbeFile); }
