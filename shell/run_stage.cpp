#include "shell/run_stage.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "shell/bounded.h"
#include "shell/error.h"
#include "shell/file_io.h"

namespace fs = std::filesystem;

namespace {

// Written once every staged file is on the disk: from then on the move-in
// is finished, by this run or the next one.
constexpr std::string_view kMarker = ".move-in";
// The copies made on another disk, listed before they are made: a run
// killed before its marker leaves none behind for good.
constexpr std::string_view kAsides = ".aside";
// Far above any document a run writes.
constexpr std::size_t kAnyFile = 256u << 20;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// An open file descriptor, closed when it goes.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { Close(); }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  void Close() {
    if (fd_ >= 0) {
      const int saved = errno;
      ::close(fd_);
      errno = saved;
    }
    fd_ = -1;
  }
  int fd_;
};

// One step of a move-in: a staged file goes in (kMove), a copy made beside
// its place on another disk takes it (kAside), a file goes (kRemove).
struct Step {
  enum Kind { kMove, kAside, kRemove } kind;
  fs::path rel;       // relative to the start folder
  std::string aside;  // kAside: the copy's name in the file's folder
};

std::vector<std::string> Components(const fs::path& rel) {
  std::vector<std::string> parts;
  for (const fs::path& p : rel) parts.push_back(p.string());
  return parts;
}

bool Named(const std::string& name, std::string_view head, std::string_view tail) {
  return name.size() > head.size() + tail.size() && name.starts_with(head) && name.ends_with(tail);
}

bool Digits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// The lists a run makes empty where they are missing.
bool IsList(const fs::path& rel) {
  return rel == "kaf.txt" || rel == "vuz.txt" || rel == "ma1.txt" || rel == "ma2.txt";
}

// The folders of the start folder a teacher may keep elsewhere behind a
// link: otv, dat, dat1 .. dat11 (and the problems' folders in those).
bool TeachersFolder(const fs::path& folder) {
  if (folder.empty()) return false;
  const std::string first = folder.begin()->string();
  if (first == "otv" || first == "dat") return true;
  return first.starts_with("dat") && Digits(first.substr(3)) && first.size() <= 5;
}

// The names a run writes: the document with its log and .dvi, its keys, the
// ticket order, a set and the note of its group, a list it made.
bool RunWrites(const fs::path& rel) {
  const std::vector<std::string> p = Components(rel);
  if (p.empty() || p.size() > 3) return false;
  for (const std::string& part : p) {
    if (part.empty() || part[0] == '.' || part[0] == '/') return false;
  }
  const std::string& name = p.back();
  switch (p.size()) {
    case 1:
      return IsList(rel) || Named(name, "", ".tex") || Named(name, "", ".dvi") ||
             Named(name, "", ".log");
    case 2:
      return (p[0] == "otv" && (Named(name, "otv", ".tex") || Named(name, "OT2", ".tex"))) ||
             (p[0] == "dat" && Named(name, "b_", ""));
    default:
      return p[0] != "dat" && TeachersFolder(p[0]) && Digits(p[1]) &&
             (Named(name, "", ".txt") || Named(name, "", ".grp"));
  }
}

// The names a run removes: a .dvi or log that no longer fits its document,
// a refused copy of the document kept aside.
bool RunRemoves(const fs::path& rel) {
  const std::vector<std::string> p = Components(rel);
  for (const std::string& part : p) {
    if (part.empty() || part[0] == '.' || part[0] == '/') return false;
  }
  if (p.size() == 1) return Named(p[0], "", ".dvi") || Named(p[0], "", ".log");
  if (p.empty() || p[0] != kFailedFolder) return false;
  if (p.size() == 2) return Named(p[1], "", ".tex") || Named(p[1], "", ".log");
  return p.size() == 3 && p[1] == "otv" && (Named(p[2], "otv", ".tex") || Named(p[2], "OT2", ".tex"));
}

std::string MarkerText(const std::vector<Step>& steps) {
  std::string text;
  for (const Step& s : steps) {
    switch (s.kind) {
      case Step::kMove:
        text += "move\t" + s.rel.string() + "\n";
        break;
      case Step::kAside:
        text += "aside\t" + s.rel.string() + "\t" + s.aside + "\n";
        break;
      case Step::kRemove:
        text += "remove\t" + s.rel.string() + "\n";
        break;
    }
  }
  return text;
}

// The steps of a marker, each a name a run writes or removes; nullopt with
// why when a line is none of them.
std::optional<std::vector<Step>> ParseMarker(const std::string& text, std::string* why) {
  std::vector<Step> steps;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
      const std::size_t tab = line.find('\t', from);
      fields.push_back(line.substr(from, tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    Step step{Step::kMove, fields.size() > 1 ? fs::path(fields[1]) : fs::path(), {}};
    bool fits = false;
    if (fields[0] == "move" && fields.size() == 2) {
      fits = RunWrites(step.rel);
    } else if (fields[0] == "aside" && fields.size() == 3) {
      step.kind = Step::kAside;
      step.aside = fields[2];
      fits = RunWrites(step.rel) && IsTemporaryOf(step.aside, step.rel.filename().string());
    } else if (fields[0] == "remove" && fields.size() == 2) {
      step.kind = Step::kRemove;
      fits = RunRemoves(step.rel);
    }
    if (!fits) {
      *why = "в ее списке " + std::string(kMarker) + " строка «" + CutChars(line, 80) +
             "» не называет файл, который пишет или удаляет запуск";
      return std::nullopt;
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

// Opens the folder rel below the open folder at, one part at a time; a link
// on the way is followed only with follow (a teacher's folder kept
// elsewhere); with make, a missing part is made. On failure errno says why.
Fd OpenFolder(int at, const fs::path& rel, bool follow, bool make) {
  Fd cur(::fcntl(at, F_DUPFD_CLOEXEC, 0));
  const int flags = kFolderFlags | (follow ? 0 : O_NOFOLLOW);
  for (const fs::path& part : rel) {
    if (!cur.ok()) break;
    int fd = ::openat(cur.get(), part.c_str(), flags);
    if (fd < 0 && errno == ENOENT && make &&
        (::mkdirat(cur.get(), part.c_str(), 0777) == 0 || errno == EEXIST)) {
      fd = ::openat(cur.get(), part.c_str(), flags);
    }
    const int err = errno;
    cur = Fd(fd);
    errno = err;
  }
  return cur;
}

Fd OpenStart(const fs::path& start) { return Fd(::open(start.c_str(), kFolderFlags)); }

// Removes the folder name of at with all it holds, links not followed.
void RemoveTreeAt(int at, const std::string& name) {
  Fd fd(::openat(at, name.c_str(), kFolderFlags | O_NOFOLLOW));
  if (!fd.ok()) {
    ::unlinkat(at, name.c_str(), 0);
    return;
  }
  if (DIR* dir = ::fdopendir(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0))) {
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    ::closedir(dir);
    for (const std::string& n : names) {
      struct stat st {};
      if (::fstatat(fd.get(), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (S_ISDIR(st.st_mode)) {
        RemoveTreeAt(fd.get(), n);
      } else {
        ::unlinkat(fd.get(), n.c_str(), 0);
      }
    }
  }
  ::unlinkat(at, name.c_str(), AT_REMOVEDIR);
}

std::vector<fs::path> StagedFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    const fs::path rel = it->path().lexically_relative(dir);
    if (rel == kMarker || rel == kAsides) continue;
    files.push_back(rel);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The files and folders of the stage on the disk before the marker is.
void SyncStage(const fs::path& dir, const std::vector<fs::path>& files) {
  std::set<fs::path> folders = {dir};
  for (const fs::path& f : files) {
    SyncPath(dir / f);
    for (fs::path p = (dir / f).parent_path(); p != dir && !p.empty(); p = p.parent_path()) {
      folders.insert(p);
    }
  }
  for (const fs::path& f : folders) SyncPath(f);
}

// What a move-in did.
struct Applied {
  std::vector<fs::path> moved, removed;
  std::string failure;  // the first step that failed, "" when none
};

// Carries out the steps of a move-in, every path walked from the start
// folder's own descriptor: the staged files are taken from the stage
// without following a link, only the teacher's folders (otv, dat, datN) are
// followed where they are links, and nothing is removed through a link.
// A failed step is said once; the rest goes on.
Applied ApplyMoveIn(int start, const fs::path& startDir, int stage, const fs::path& stageDir,
                    const std::vector<Step>& steps) {
  Applied done;
  auto fail = [&](int err, const fs::path& rel) {
    if (done.failure.empty()) {
      done.failure = WriteFailure(err == ENOTEMPTY || err == EEXIST ? EISDIR : err, startDir / rel);
    }
  };
  bool keptAside = false;
  for (const Step& s : steps) {
    const fs::path folder = s.rel.parent_path();
    const std::string name = s.rel.filename().string();
    struct stat st {};
    if (s.kind == Step::kRemove) {
      const Fd dir = OpenFolder(start, folder, false, false);
      if (!dir.ok() || ::fstatat(dir.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
          S_ISDIR(st.st_mode)) {
        continue;
      }
      if (::unlinkat(dir.get(), name.c_str(), 0) == 0) {
        done.removed.push_back(s.rel);
        ::fsync(dir.get());
        keptAside = keptAside || Components(s.rel)[0] == kFailedFolder;
      }
      continue;
    }
    const Fd to = OpenFolder(start, folder, TeachersFolder(folder), true);
    if (!to.ok()) {
      fail(errno, s.rel);
      continue;
    }
    if (s.kind == Step::kAside) {
      if (::fstatat(to.get(), s.aside.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
          !S_ISREG(st.st_mode)) {
        continue;  // moved in before a kill
      }
      if (::renameat(to.get(), s.aside.c_str(), to.get(), name.c_str()) != 0) {
        fail(errno, s.rel);
        continue;
      }
    } else {
      const Fd from = OpenFolder(stage, folder, false, false);
      if (!from.ok() || ::fstatat(from.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
          !S_ISREG(st.st_mode)) {
        continue;  // moved in before a kill
      }
      // A list is made only where the teacher has none.
      if (IsList(s.rel) && ::fstatat(to.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) continue;
      if (::renameat(from.get(), name.c_str(), to.get(), name.c_str()) != 0) {
        const int err = errno;
        if (err != EXDEV) {
          fail(err, s.rel);
          continue;
        }
        // A teacher's folder that went to another disk since the run: a copy.
        try {
          MoveFile(stageDir / s.rel, startDir / s.rel);
        } catch (const RunError& e) {
          if (done.failure.empty()) done.failure = e.what();
          continue;
        }
      }
    }
    done.moved.push_back(s.rel);
    ::fsync(to.get());
  }
  if (keptAside) {
    // An emptied failed/ goes with its last file.
    if (const Fd failed = OpenFolder(start, fs::path(kFailedFolder), false, false); failed.ok()) {
      ::unlinkat(failed.get(), "otv", AT_REMOVEDIR);
    }
    ::unlinkat(start, std::string(kFailedFolder).c_str(), AT_REMOVEDIR);
  }
  ::fsync(start);
  return done;
}

// Whether a folder can take a new file (the rename of a staged one): tried
// with a scratch file, so that rights, a read-only disk and an immutable
// folder all show before anything is replaced. A folder still to be made
// is tried in the nearest one that is there. errno of the failure, or 0.
int FolderTakesFiles(fs::path folder) {
  std::error_code ec;
  while (!folder.empty() && !fs::exists(folder, ec) && folder.has_relative_path()) {
    folder = folder.parent_path();
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return ENOTDIR;
  return TryNewFileIn(folder);
}

// The file system of the folder that is to take path (or of the nearest
// one that is there).
dev_t DiskOf(fs::path folder) {
  struct stat st {};
  while (::stat(folder.c_str(), &st) != 0 && folder.has_relative_path()) folder = folder.parent_path();
  return st.st_dev;
}

// A plain list of names for a message: "a, b и c".
std::string NameList(const std::vector<fs::path>& names) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    list += (i == 0 ? "" : i + 1 == names.size() ? " и " : ", ") + names[i].string();
  }
  return list;
}

// Reads the plain file name of the open folder at (no link followed); nullopt
// when there is none, a RunError when something else is there.
std::optional<std::string> ReadOwnFile(int at, std::string_view name) {
  const std::string n(name);
  const int fd = ::openat(at, n.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw RunError("это не обычный файл");
  }
  const Fd file(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) throw RunError("это не обычный файл");
  if (static_cast<std::uintmax_t>(st.st_size) > kListFileLimit) throw RunError("он слишком велик");
  return ReadOpenFile(fd, static_cast<std::size_t>(st.st_size));
}

// Why the staged sources of steps do not fit: one reached through a link,
// or no plain file; "" when they fit.
std::string SourcesMisfit(int stage, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    if (s.kind != Step::kMove) continue;
    const Fd from = OpenFolder(stage, s.rel.parent_path(), false, false);
    struct stat st {};
    if (!from.ok()) {
      if (errno == ENOENT) continue;  // moved in before a kill
      return "в ней " + s.rel.parent_path().string() + " - ссылка или не папка";
    }
    if (::fstatat(from.get(), s.rel.filename().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode)) return "в ней " + s.rel.string() + " - ссылка или не обычный файл";
  }
  return "";
}

}  // namespace

RunStage::RunStage(fs::path startDir) : start_(std::move(startDir)) {}

RunStage::~RunStage() { Discard(); }

const fs::path& RunStage::Dir() {
  if (!made_) Make(start_);
  return dir_;
}

void RunStage::Make(const fs::path& forFile) {
  // A name of its own that nobody can take before it (mkdtemp: random, made
  // only when free, open to us alone).
  std::string pattern = (start_ / (std::string(kStageFolderPrefix) + "XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw RunError(WriteFailure(errno, forFile, start_));
  dir_ = pattern;
  made_ = true;
}

std::string RunStage::Shown(std::string text) const {
  if (dir_.empty()) return text;
  const std::string staged = dir_.string() + "/", place = start_.string() + "/";
  for (std::size_t at = 0; (at = text.find(staged, at)) != std::string::npos; at += place.size()) {
    text.replace(at, staged.size(), place);
  }
  return text;
}

fs::path RunStage::Relative(const fs::path& path) const {
  const fs::path rel = path.lexically_relative(start_);
  bool inside = !rel.empty() && !rel.is_absolute();
  for (const fs::path& part : rel) inside = inside && part != "..";
  if (!inside) {
    throw RunError("Файл " + path.string() + " лежит вне начальной папки " + start_.string());
  }
  return rel;
}

void RunStage::Put(const fs::path& relative, std::string_view bytes) {
  if (!made_) Make(start_ / relative);
  const fs::path at = dir_ / relative;
  std::error_code ec;
  fs::create_directories(at.parent_path(), ec);
  if (ec) throw RunError(WriteFailure(ec.value(), start_ / relative));
  try {
    ReplaceFile(at, bytes, /*sync=*/false);  // flushed with the others before the marker
  } catch (const RunError& e) {
    throw RunError(Shown(e.what()));
  }
}

bool RunStage::Has(const fs::path& relative) const {
  std::error_code ec;
  return made_ && fs::is_regular_file(dir_ / relative, ec);
}

void RunStage::RemoveWithCommit(const fs::path& relative) {
  struct stat st {};
  if (::lstat((start_ / relative).c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
    removals_.push_back(relative);
  }
}

std::vector<fs::path> RunStage::Commit() {
  std::vector<fs::path> moves;
  if (made_) moves = StagedFiles(dir_);
  std::vector<fs::path> removed;
  if (moves.empty() && removals_.empty()) {
    Discard();
    return removed;
  }
  // Every folder takes its file, or nothing is replaced (nor made).
  std::map<fs::path, fs::path> folders;  // each folder, with the first file it takes
  for (const fs::path& rel : moves) {
    const fs::path to = start_ / rel;
    if (!RunWrites(rel)) throw RunError("Запуск не пишет файл " + to.string());
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      throw RunError(WriteFailure(EISDIR, to));
    }
    if (!folders.emplace(to.parent_path(), to).second) continue;
    // A teacher's folder kept elsewhere whose disk is not there.
    for (fs::path folder = to.parent_path(); folder != start_ && folder.has_relative_path();
         folder = folder.parent_path()) {
      struct stat link {};
      std::error_code ec;
      if (::lstat(folder.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && !fs::exists(folder, ec)) {
        throw RunError(folder.string() + ": ссылка на " + fs::read_symlink(folder, ec).string() +
                       ", а такой папки нет (диск или сетевая папка не подключены?); файл " +
                       to.filename().string() + " не записан");
      }
    }
    if (const int err = FolderTakesFiles(to.parent_path())) throw RunError(WriteFailure(err, to));
  }
  for (const auto& [folder, file] : folders) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw RunError(WriteFailure(ec.value(), file));
  }
  // The teacher's choice of permissions outlives the new files (a read-only
  // order file stays read-only).
  for (const fs::path& rel : moves) {
    struct stat old {};
    if (::lstat((start_ / rel).c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
      ::chmod((dir_ / rel).c_str(), old.st_mode & 07777);
    }
  }
  // A folder on another disk (otv or dat kept elsewhere) takes its file by a
  // copy made beside its place first, so that every last step is a rename.
  std::vector<Step> steps, asides;
  const dev_t disk = made_ ? DiskOf(dir_) : 0;
  for (const fs::path& rel : moves) {
    if (DiskOf(start_ / rel.parent_path()) == disk) {
      steps.push_back({Step::kMove, rel, {}});
    } else {
      asides.push_back({Step::kAside, rel, TemporaryName(rel.filename()).string()});
    }
  }
  if (!asides.empty()) {
    ReplaceFile(dir_ / kAsides, MarkerText(asides));
    std::vector<fs::path> made;
    try {
      for (const Step& s : asides) {
        const std::optional<std::string> bytes = ReadFilePrefix(dir_ / s.rel, kAnyFile);
        if (!bytes) throw RunError(WriteFailure(ENOENT, start_ / s.rel));
        made.push_back(WriteAside(start_ / s.rel, *bytes));
      }
    } catch (const RunError&) {
      for (const fs::path& p : made) ::unlink(p.c_str());
      throw;
    }
    steps.insert(steps.end(), asides.begin(), asides.end());
  }
  for (const fs::path& rel : removals_) steps.push_back({Step::kRemove, rel, {}});
  removals_.clear();
  const Fd start = OpenStart(start_);
  if (!start.ok()) throw RunError(WriteFailure(errno, start_ / moves.front()));
  Fd stage;
  if (made_) {
    SyncStage(dir_, moves);
    ReplaceFile(dir_ / kMarker, MarkerText(steps));
    SyncPath(dir_);
    stage = Fd(::open(dir_.c_str(), kFolderFlags | O_NOFOLLOW));
  }
  const Applied done = ApplyMoveIn(start.get(), start_, stage.get(), dir_, steps);
  if (!done.failure.empty()) {
    // Some files went in, some did not: the stage and its marker stay, for
    // the next run in the folder to finish the move-in.
    made_ = false;
    throw RunError(done.failure + ". Часть файлов запуска осталась в " + dir_.string() +
                   ": следующий запуск в этой папке перенесет их на место");
  }
  Discard();
  return done.removed;
}

std::string RunStage::KeepAside(const std::vector<fs::path>& relatives, const fs::path& keep) {
  const Fd start = OpenStart(start_);
  if (!start.ok()) throw RunError(WriteFailure(errno, start_ / keep));
  std::string said;
  for (const fs::path& rel : relatives) {
    // keep and what is in it are the program's own: a link there is
    // replaced by a folder, never followed.
    Fd folder(::fcntl(start.get(), F_DUPFD_CLOEXEC, 0));
    fs::path walked;
    for (const fs::path& part : keep / rel.parent_path()) {
      if (part.empty()) continue;
      walked /= part;
      struct stat st {};
      if (::fstatat(folder.get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISLNK(st.st_mode)) {
        char target[4096];
        const ssize_t n = ::readlinkat(folder.get(), part.c_str(), target, sizeof target - 1);
        target[std::max<ssize_t>(n, 0)] = '\0';
        if (::unlinkat(folder.get(), part.c_str(), 0) != 0) {
          throw RunError(WriteFailure(errno, start_ / walked));
        }
        said += "; ссылка " + walked.string() + " (на " + target +
                ") заменена папкой: в ней программа хранит документы, которые latex не принял";
      }
      if (::mkdirat(folder.get(), part.c_str(), 0777) != 0 && errno != EEXIST) {
        throw RunError(WriteFailure(errno, start_ / walked / "x", start_ / walked.parent_path()));
      }
      const int fd = ::openat(folder.get(), part.c_str(), kFolderFlags | O_NOFOLLOW);
      if (fd < 0) throw RunError(WriteFailure(ENOTDIR, start_ / walked / rel.filename(), start_ / walked));
      folder = Fd(fd);
    }
    const std::string name = rel.filename().string();
    if (!Has(rel)) {
      struct stat st {};
      if (::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          !S_ISDIR(st.st_mode)) {
        ::unlinkat(folder.get(), name.c_str(), 0);
      }
      continue;
    }
    const Fd from(::open(dir_.c_str(), kFolderFlags | O_NOFOLLOW));
    const Fd source = from.ok() ? OpenFolder(from.get(), rel.parent_path(), false, false) : Fd();
    if (!source.ok() || ::renameat(source.get(), name.c_str(), folder.get(), name.c_str()) != 0) {
      const int err = errno;
      if (err != EXDEV) throw RunError(WriteFailure(err, start_ / keep / rel));
      MoveFile(dir_ / rel, start_ / keep / rel);
    }
  }
  Discard();
  return said;
}

void RunStage::Discard() {
  if (made_) {
    const Fd start = OpenStart(start_);
    if (start.ok()) RemoveTreeAt(start.get(), dir_.filename().string());
  }
  made_ = false;
}

namespace {

// Whether the staged files among relatives are each the same, byte for byte,
// as the file they replace (a file not staged counts as the same).
bool SameAsStaged(RunStage& stage, const std::vector<fs::path>& relatives) {
  for (const fs::path& rel : relatives) {
    if (!stage.Has(rel)) continue;
    const std::optional<std::string> staged = ReadFilePrefix(stage.Dir() / rel, kAnyFile);
    const std::optional<std::string> old = ReadFilePrefix(stage.StartDir() / rel, kAnyFile);
    if (!staged || !old || *staged != *old) return false;
  }
  return true;
}

}  // namespace

std::vector<fs::path> DocumentFiles(const std::string& base) {
  return {base + ".tex", base + ".log", fs::path("otv") / ("otv" + base + ".tex"),
          fs::path("otv") / ("OT2" + base + ".tex")};
}

Messages CommitRun(RunStage& stage, const std::string& base, bool compiled,
                   const std::function<void()>& keep) {
  if (keep) keep();
  for (const fs::path& f : DocumentFiles(base)) stage.RemoveWithCommit(fs::path(kFailedFolder) / f);
  // A .dvi still matches texts that came out the same (the same set, the same day).
  if (!compiled && !SameAsStaged(stage, DocumentFiles(base))) {
    stage.RemoveWithCommit(base + ".dvi");
    stage.RemoveWithCommit(base + ".log");
  }
  Messages said;
  std::vector<std::string> stale;
  for (const fs::path& f : stage.Commit()) {
    if (f.parent_path().empty()) stale.push_back(f.string());
  }
  if (!stale.empty()) {
    said.push_back((stale.size() == 1 ? "Удален " + stale[0] : "Удалены " + stale[0] + " и " + stale[1]) +
                   " прежнего документа: latex не запускался, а " + base +
                   ".dvi не соответствовал бы новому тексту " + base + ".tex");
  }
  return said;
}

std::string KeepRefusedRun(RunStage& stage, const std::string& base, const std::string& refusal) {
  const fs::path kept = stage.StartDir() / kFailedFolder / (base + ".tex");
  std::error_code ec;
  std::string message = stage.Shown(refusal);
  // A colloquium's sheets have no answer files to speak of.
  const bool keys = fs::exists(stage.StartDir() / "otv" / ("otv" + base + ".tex"), ec) ||
                    stage.Has(fs::path("otv") / ("otv" + base + ".tex"));
  message += fs::exists(stage.StartDir() / (base + ".tex"), ec)
                 ? ". Документ не заменен: прежние " + base + ".tex" +
                       (keys ? ", его ответы" : "") + " и " + base + ".dvi остались как были"
                 : ". Документ " + base + ".tex не записан";
  const bool staged = stage.Has(base + ".tex");
  // A disk that would not take latex's output is no refusal of latex's.
  const std::string kind =
      IsWriteFailure(refusal) ? "новый документ" : "новый документ, который latex не принял,";
  std::string said;
  try {
    said = stage.KeepAside(DocumentFiles(base), kFailedFolder);
  } catch (const RunError& e) {
    return message + "; " + kind + " не сохранен: " + e.what();
  }
  if (staged) message += "; " + kind + " сохранен в " + kept.string();
  return message + said;
}

void WriteRunFile(RunStage* stage, const fs::path& path, std::string_view bytes) {
  if (stage) {
    stage->Put(stage->Relative(path), bytes);
  } else {
    ReplaceFile(path, bytes);
  }
}

Messages RecoverStartFolder(const fs::path& startDir) {
  Messages said;
  const Fd start = OpenStart(startDir);
  if (!start.ok()) return said;
  std::vector<std::string> names;
  if (DIR* dir = ::fdopendir(::fcntl(start.get(), F_DUPFD_CLOEXEC, 0))) {
    while (const dirent* e = ::readdir(dir)) {
      if (std::string_view(e->d_name).starts_with(kStageFolderPrefix)) names.emplace_back(e->d_name);
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const fs::path shown = startDir / name;
    auto leave = [&](const std::string& why) {
      said.push_back("Папка " + shown.string() + " оставлена как есть: " + why +
                     "; программа ее не трогает, удалите ее, если она не нужна");
    };
    struct stat st {};
    if (::fstatat(start.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISLNK(st.st_mode)) {
      leave("это ссылка, а не папка");
      continue;
    }
    if (!S_ISDIR(st.st_mode)) {
      leave("это не папка");
      continue;
    }
    if (st.st_uid != ::geteuid()) {
      leave("она принадлежит другому пользователю (uid " + std::to_string(st.st_uid) + ")");
      continue;
    }
    const Fd stage(::openat(start.get(), name.c_str(), kFolderFlags | O_NOFOLLOW));
    if (!stage.ok()) continue;
    std::optional<std::string> marker, asides;
    try {
      marker = ReadOwnFile(stage.get(), kMarker);
      asides = ReadOwnFile(stage.get(), kAsides);
    } catch (const RunError& e) {
      leave("в ней " + std::string(marker ? kAsides : kMarker) + ": " + e.what());
      continue;
    }
    std::string why;
    std::optional<std::vector<Step>> steps;
    if (marker) {
      steps = ParseMarker(*marker, &why);
      if (steps) why = SourcesMisfit(stage.get(), *steps);
    } else if (asides) {
      // The run was killed before it moved anything in: its copies go.
      steps = ParseMarker(*asides, &why);
      if (steps) {
        for (const Step& s : *steps) {
          const Fd folder = OpenFolder(start.get(), s.rel.parent_path(), TeachersFolder(s.rel.parent_path()), false);
          struct stat copy {};
          if (s.kind == Step::kAside && folder.ok() &&
              ::fstatat(folder.get(), s.aside.c_str(), &copy, AT_SYMLINK_NOFOLLOW) == 0 &&
              S_ISREG(copy.st_mode)) {
            ::unlinkat(folder.get(), s.aside.c_str(), 0);
          }
        }
      }
      steps.reset();
    }
    if (!why.empty()) {
      leave(why);
      continue;
    }
    if (steps) {
      const Applied done = ApplyMoveIn(start.get(), startDir, stage.get(), startDir / name, *steps);
      if (!done.failure.empty()) {
        said.push_back("Прерванный запуск не удалось закончить: " + done.failure + ". Его файлы остались в " +
                       shown.string() + "; следующий запуск попробует снова");
        continue;
      }
      std::string line = "Закончен прерванный запуск: ";
      if (!done.moved.empty()) line += "на место перенесены " + NameList(done.moved);
      if (!done.removed.empty()) {
        line += std::string(done.moved.empty() ? "" : "; ") + "удалены " + NameList(done.removed);
      }
      if (!done.moved.empty() || !done.removed.empty()) said.push_back(line);
    }
    RemoveTreeAt(start.get(), name);
  }
  // Where the runs write: the folders of the start folder the program names,
  // each reached without a link.
  std::vector<fs::path> folders = {"", "otv", "dat", fs::path(kFailedFolder),
                                   fs::path(kFailedFolder) / "otv"};
  for (int tab = 1; tab <= 11; ++tab) {
    const fs::path dat = "dat" + std::to_string(tab);
    folders.push_back(dat);
    const Fd fd = OpenFolder(start.get(), dat, false, false);
    if (!fd.ok()) continue;
    if (DIR* dir = ::fdopendir(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0))) {
      while (const dirent* e = ::readdir(dir)) {
        if (Digits(e->d_name)) folders.push_back(dat / e->d_name);
      }
      ::closedir(dir);
    }
  }
  for (const fs::path& f : folders) {
    bool plain = true;
    fs::path walked = startDir;
    for (const fs::path& part : f) {
      walked /= part;
      plain = plain && !fs::is_symlink(walked);
    }
    if (plain) RemoveDeadTemporaries(walked);
  }
  return said;
}

bool MoveInPending(const fs::path& startDir) {
  std::error_code ec;
  for (fs::directory_iterator it(startDir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->path().filename().string().starts_with(kStageFolderPrefix)) continue;
    struct stat st {};
    if (::lstat((it->path() / kMarker).c_str(), &st) == 0) return true;
  }
  return false;
}
