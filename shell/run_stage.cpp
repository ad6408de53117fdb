#include "shell/run_stage.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <system_error>
#include <tuple>
#include <utility>

#include "shell/bounded.h"
#include "shell/error.h"
#include "shell/file_io.h"
#include "shell/folder_lock.h"
#include "shell/texout/codec.h"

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
  // What stood at rel when the marker was written (Identity; "-" for
  // nothing); empty in the marker of an earlier version, which kept none.
  std::string was;
};

// A marker: its steps, and the order of its run among the runs of the
// start folder (0 in the marker of an earlier version, which kept none).
struct Marker {
  std::uint64_t order = 0;
  std::vector<Step> steps;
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

// The note beside a document's keys in otv that names the start folder
// they were written for: ".<base>.keys" (otv may be shared by start folders).
constexpr std::string_view kKeyNoteTail = ".keys";

bool IsKeyNote(const std::string& name) {
  return Named(name, ".", kKeyNoteTail) && name[1] != '.' && name.find('/') == std::string::npos;
}

fs::path KeyNote(const std::string& base) {
  return fs::path("otv") / ("." + base + std::string(kKeyNoteTail));
}

// The names a run writes: the document with its log and .dvi, its keys, the
// ticket order, a set and the note of its group, a list it made.
bool RunWrites(const fs::path& rel) {
  const std::vector<std::string> p = Components(rel);
  if (p.size() == 2 && p[0] == "otv" && IsKeyNote(p[1])) return true;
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

std::string MarkerText(const Marker& marker) {
  std::string text = marker.order ? "order\t" + std::to_string(marker.order) + "\n" : "";
  for (const Step& s : marker.steps) {
    const std::string was = s.was.empty() ? "" : "\t" + s.was;
    switch (s.kind) {
      case Step::kMove:
        text += "move\t" + s.rel.string() + was + "\n";
        break;
      case Step::kAside:
        text += "aside\t" + s.rel.string() + "\t" + s.aside + was + "\n";
        break;
      case Step::kRemove:
        text += "remove\t" + s.rel.string() + was + "\n";
        break;
    }
  }
  return text;
}

// What stands at name in the open folder at, as a marker keeps it: "-" for
// nothing, else its device, inode, time of its last change and size, which
// a file a later run put there does not share.
std::string Identity(int at, const std::string& name) {
  struct stat st {};
  if (::fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return "-";
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" +
         std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + ":" +
         std::to_string(st.st_size);
}

bool IdentityText(const std::string& s) {
  return s == "-" || (!s.empty() && s.find_first_not_of("0123456789:.") == std::string::npos);
}

// The steps of a marker, each a name a run writes or removes; nullopt with
// why when a line is none of them.
std::optional<Marker> ParseMarker(const std::string& text, std::string* why) {
  Marker marker;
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
    Step step{Step::kMove, fields.size() > 1 ? fs::path(fields[1]) : fs::path(), {}, {}};
    // The identity of the file replaced, after the fields an earlier
    // version wrote.
    auto was = [&](std::size_t n) {
      if (fields.size() == n) return true;
      if (fields.size() != n + 1 || !IdentityText(fields[n])) return false;
      step.was = fields[n];
      return true;
    };
    bool fits = false;
    if (fields[0] == "order" && fields.size() == 2 && marker.order == 0 && Digits(fields[1]) &&
        fields[1].size() < 20) {
      marker.order = std::stoull(fields[1]);
      continue;
    }
    if (fields[0] == "move") {
      fits = was(2) && RunWrites(step.rel);
    } else if (fields[0] == "aside" && fields.size() >= 3) {
      step.kind = Step::kAside;
      step.aside = fields[2];
      fits = was(3) && RunWrites(step.rel) && IsTemporaryOf(step.aside, step.rel.filename().string());
    } else if (fields[0] == "remove") {
      step.kind = Step::kRemove;
      fits = was(2) && RunRemoves(step.rel);
    }
    if (!fits) {
      *why = "в ее списке " + std::string(kMarker) + " строка «" + CutChars(line, 80) +
             "» не называет файл, который пишет или удаляет запуск";
      return std::nullopt;
    }
    marker.steps.push_back(std::move(step));
  }
  return marker;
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
  for (const std::string& n : NamesIn(fd.get(), [](const std::string&) { return true; })) {
    struct stat st {};
    if (::fstatat(fd.get(), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      RemoveTreeAt(fd.get(), n);
    } else {
      ::unlinkat(fd.get(), n.c_str(), 0);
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

// Starts the disk writing the file at path without waiting for it, so that
// the fsync before the marker finds little left to wait for.
void StartWriting(const fs::path& path) {
  const Fd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (file.ok()) ::sync_file_range(file.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

// The files and folders of the stage on the disk before the marker is.
void SyncStage(const fs::path& dir, const std::vector<fs::path>& files) {
  // Every file's writing is started first, so the disk takes them together
  // and each fsync below mostly waits for what is already under way.
  for (const fs::path& f : files) StartWriting(dir / f);
  std::set<fs::path> folders = {dir};
  for (const fs::path& f : files) {
    SyncPath(dir / f);
    for (fs::path p = (dir / f).parent_path(); p != dir && !p.empty(); p = p.parent_path()) {
      folders.insert(p);
    }
  }
  for (const fs::path& f : folders) SyncPath(f);
}

// A folder by its device and inode: the same folder whatever way it is reached.
using FolderId = std::pair<dev_t, ino_t>;

// The folders rels of the open folder start that are there (with follow, a
// teacher's folder through its link).
std::set<FolderId> FolderIds(int start, std::initializer_list<fs::path> rels, bool follow) {
  std::set<FolderId> ids;
  for (const fs::path& rel : rels) {
    const Fd fd = OpenFolder(start, rel, follow, false);
    struct stat st {};
    if (fd.ok() && ::fstat(fd.get(), &st) == 0) ids.insert({st.st_dev, st.st_ino});
  }
  return ids;
}

// Whether the open folder fd is one of ids.
bool AmongFolders(int fd, const std::set<FolderId>& ids) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && ids.contains({st.st_dev, st.st_ino});
}

// The folders a move-in writes into, each opened once, part by part (a
// teacher's folder kept elsewhere through its link as it stands then), and
// held as a start folder is held, so that two start folders sharing one
// otv never move in at the same time. The start folder itself is the
// caller's to hold.
class Destinations {
 public:
  Destinations(int start, fs::path startDir) : start_(start), startDir_(std::move(startDir)) {
    struct stat st {};
    if (::fstat(start, &st) == 0) held_.insert({st.st_dev, st.st_ino});
  }

  // The open folder rel of the start folder ("" is the start folder); with
  // make a missing part is made. -1 with errno when it cannot be had.
  int Open(const fs::path& rel, bool make) {
    if (rel.empty()) return start_;
    if (const auto it = open_.find(rel); it != open_.end()) return it->second.get();
    const int parent = Open(rel.parent_path(), make);
    if (parent < 0) return -1;
    const std::string name = rel.filename().string();
    const int flags = kFolderFlags | (TeachersFolder(rel) ? 0 : O_NOFOLLOW);
    int fd = ::openat(parent, name.c_str(), flags);
    if (fd < 0 && errno == ENOENT && make &&
        (::mkdirat(parent, name.c_str(), 0777) == 0 || errno == EEXIST)) {
      fd = ::openat(parent, name.c_str(), flags);
    }
    if (fd < 0) return -1;
    open_.emplace(rel, Fd(fd));
    return fd;
  }

  // The nearest folder of rel (rel or one above it) that is there.
  fs::path Nearest(fs::path rel) {
    while (!rel.empty() && Open(rel, false) < 0 && errno == ENOENT) rel = rel.parent_path();
    return rel;
  }

  // Holds every folder opened and not yet held, in one order (device,
  // inode) so that two runs never wait for each other crosswise; a folder
  // reached by two names is held once. A RunError when another run keeps
  // one longer than kFolderLockWait: nothing has changed then.
  void HoldAll() {
    std::vector<std::tuple<dev_t, ino_t, fs::path, int>> wanted;
    for (const auto& [rel, fd] : open_) {
      struct stat st {};
      if (::fstat(fd.get(), &st) == 0 && !held_.contains({st.st_dev, st.st_ino})) {
        wanted.emplace_back(st.st_dev, st.st_ino, rel, fd.get());
      }
    }
    std::sort(wanted.begin(), wanted.end());
    for (const auto& [dev, ino, rel, fd] : wanted) {
      if (!held_.insert({dev, ino}).second) continue;
      holds_.push_back(StartFolderLock::TakeOpen(fd, startDir_ / rel));
    }
  }

  // The teacher's folder opened (otv, dat, dat<tab>, a problem's folder)
  // that is the program's own failed/ or failed/otv, where a refused
  // document is kept and from where a later run removes it: "" when none is.
  fs::path IntoFailed() {
    const std::set<FolderId> failed =
        FolderIds(start_, {fs::path(kFailedFolder), fs::path(kFailedFolder) / "otv"}, false);
    for (const auto& [rel, fd] : open_) {
      if (TeachersFolder(rel) && AmongFolders(fd.get(), failed)) return rel;
    }
    return {};
  }

 private:
  int start_;
  fs::path startDir_;
  std::map<fs::path, Fd> open_;
  std::set<FolderId> held_;
  std::vector<StartFolderLock> holds_;
};

// The refusal of a teacher's folder that leads into failed/.
std::string IntoFailedRefusal(const fs::path& startDir, const fs::path& rel) {
  return "Папка " + (startDir / rel).string() + " ведет в папку " +
         (startDir / kFailedFolder).string() +
         ", где программа хранит документы, которые latex не принял, и откуда удаляет их: туда "
         "запуск не пишет. Замените ссылку " + rel.string() +
         " папкой (или ссылкой на другую папку) и запустите еще раз; ни один файл не изменен";
}

// What a move-in did.
struct Applied {
  std::vector<fs::path> moved, removed;
  // Not moved in or removed: a later run had replaced the file since.
  std::vector<fs::path> dropped;
  std::string failure;  // the first step that failed, "" when none
};

// What the stages finished before in one tidy-up put in place: each file by
// its folder (device, inode) and name, with its identity then. A later
// stage that finds one of these where it recorded the file before takes it
// for its own older state, not for a later run's file.
using Landed = std::map<std::tuple<dev_t, ino_t, std::string>, std::string>;

std::tuple<dev_t, ino_t, std::string> Place(int folder, const std::string& name) {
  struct stat st {};
  ::fstat(folder, &st);
  return {st.st_dev, st.st_ino, name};
}

// Carries out the steps of a move-in through dest: the staged files are
// taken from the stage without following a link, only the teacher's
// folders (otv, dat, datN) are followed where they are links, and nothing is
// removed through a link. A step whose file is no longer what the marker
// recorded (a later run replaced it) is dropped. A failed step is said
// once; the rest goes on.
Applied ApplyMoveIn(Destinations& dest, const fs::path& startDir, int stage,
                    const std::vector<Step>& steps, Landed& landed) {
  Applied done;
  auto fail = [&](int err, int folder, const fs::path& rel, bool removing = false) {
    if (!done.failure.empty()) return;
    struct stat st {};
    if ((err == EPERM || err == EACCES) && folder >= 0 &&
        ::fstatat(folder, rel.filename().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      // One file that would not be replaced is no fault of its folder's.
      done.failure = "Файл " + (startDir / rel).string() +
                     (removing ? " не удалось удалить" : " не удалось заменить") +
                     ": он защищен от изменений или принадлежит другому "
                     "пользователю";
      return;
    }
    done.failure = WriteFailure(err == ENOTEMPTY || err == EEXIST ? EISDIR : err, startDir / rel);
  };
  auto unchanged = [&](int folder, const std::string& name, const std::string& was) {
    if (was.empty()) return true;
    const std::string now = Identity(folder, name);
    if (now == was) return true;
    const auto it = landed.find(Place(folder, name));
    return it != landed.end() && it->second == now;
  };
  bool keptAside = false;
  // Each folder a step changed goes to the disk once, after the last step:
  // until then the marker stands, and a move-in cut short is finished by
  // the next run.
  std::set<int> changed;
  for (const Step& s : steps) {
    const fs::path folder = s.rel.parent_path();
    const std::string name = s.rel.filename().string();
    struct stat st {};
    if (s.kind == Step::kRemove) {
      const int dir = dest.Open(folder, false);
      if (dir < 0 || ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
          S_ISDIR(st.st_mode)) {
        continue;
      }
      if (!unchanged(dir, name, s.was)) {
        done.dropped.push_back(s.rel);
        continue;
      }
      if (::unlinkat(dir, name.c_str(), 0) != 0) {
        fail(errno, dir, s.rel, true);
        continue;
      }
      done.removed.push_back(s.rel);
      changed.insert(dir);
      keptAside = keptAside || Components(s.rel)[0] == kFailedFolder;
      continue;
    }
    const int to = dest.Open(folder, true);
    if (to < 0) {
      fail(errno, -1, s.rel);
      continue;
    }
    if (s.kind == Step::kAside) {
      if (::fstatat(to, s.aside.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
        continue;  // moved in before a kill
      }
      if (!unchanged(to, name, s.was)) {
        ::unlinkat(to, s.aside.c_str(), 0);
        done.dropped.push_back(s.rel);
        continue;
      }
      if (::renameat(to, s.aside.c_str(), to, name.c_str()) != 0) {
        fail(errno, to, s.rel);
        continue;
      }
    } else {
      const Fd from = OpenFolder(stage, folder, false, false);
      if (!from.ok() || ::fstatat(from.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
          !S_ISREG(st.st_mode)) {
        continue;  // moved in before a kill
      }
      // A list is made only where the teacher has none.
      if (IsList(s.rel) && ::fstatat(to, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) continue;
      if (!unchanged(to, name, s.was)) {
        done.dropped.push_back(s.rel);
        continue;
      }
      if (::renameat(from.get(), name.c_str(), to, name.c_str()) != 0) {
        const int err = errno;
        if (err != EXDEV) {
          fail(err, to, s.rel);
          continue;
        }
        // A teacher's folder that went to another disk since the run: a
        // copy beside its place, then a rename.
        try {
          const Fd file(::openat(from.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
          if (!file.ok()) throw RunError(WriteFailure(errno, startDir / s.rel));
          const std::string bytes = ReadOpenFile(file.get(), static_cast<std::size_t>(st.st_size));
          const std::string aside = WriteAsideAt(to, name, bytes, startDir / s.rel, st.st_mode);
          if (::renameat(to, aside.c_str(), to, name.c_str()) != 0) {
            const int renameErr = errno;
            ::unlinkat(to, aside.c_str(), 0);
            throw RunError(WriteFailure(renameErr, startDir / s.rel));
          }
        } catch (const RunError& e) {
          if (done.failure.empty()) done.failure = e.what();
          continue;
        }
      }
    }
    landed[Place(to, name)] = Identity(to, name);
    done.moved.push_back(s.rel);
    changed.insert(to);
  }
  const int start = dest.Open("", false);
  if (keptAside) {
    // An emptied failed/ goes with its last file.
    if (const Fd failed = OpenFolder(start, fs::path(kFailedFolder), false, false); failed.ok()) {
      ::unlinkat(failed.get(), "otv", AT_REMOVEDIR);
    }
    ::unlinkat(start, std::string(kFailedFolder).c_str(), AT_REMOVEDIR);
  }
  changed.insert(start);
  for (const int folder : changed) {
    if (folder >= 0) ::fsync(folder);
  }
  return done;
}

// Why this user could not replace or remove the file name of the open
// folder at (shown as shown): another user's file in a folder with the
// sticky bit (a shared one), a file or a folder the system keeps from
// change (chattr +i, +a); "" when nothing is in the way.
std::string WhyNotReplaceable(int at, const std::string& name, const fs::path& shown) {
  struct stat folder {}, st {};
  if (::fstat(at, &folder) != 0 || ::fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    return "";
  }
  const uid_t me = ::geteuid();
  // root may (CAP_FOWNER).
  if ((folder.st_mode & S_ISVTX) && me != 0 && st.st_uid != me && folder.st_uid != me) {
    return "он принадлежит другому пользователю (uid " + std::to_string(st.st_uid) +
           "), а папка общая (с битом sticky): чужой файл в ней заменяет только его владелец";
  }
  // The folder's flags and the file's are judged alike: either keeps the
  // file from being replaced.
  if (const std::string flag = ChangeFlagOf(at); !flag.empty()) {
    return ProtectedText("его папка " + shown.parent_path().string() + " защищена", shown.parent_path(), flag);
  }
  if (!S_ISREG(st.st_mode)) return "";
  const Fd file(::openat(at, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.ok()) return "";
  if (const std::string flag = ChangeFlagOf(file.get()); !flag.empty()) {
    return ProtectedText("он защищен", shown, flag);
  }
  return "";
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

// The names of the staging folders in the open start folder.
std::vector<std::string> StageNames(int start) {
  return NamesIn(start,
                 [](const std::string& name) { return name.starts_with(kStageFolderPrefix); });
}

// The marker of the staging folder name (a folder, not a link), when it
// has one that reads and fits; its owner in owner.
std::optional<Marker> PendingMarker(int start, const std::string& name, uid_t* owner) {
  const Fd stage(::openat(start, name.c_str(), kFolderFlags | O_NOFOLLOW));
  struct stat st {};
  if (!stage.ok() || ::fstat(stage.get(), &st) != 0) return std::nullopt;
  *owner = st.st_uid;
  try {
    const std::optional<std::string> text = ReadOwnFile(stage.get(), kMarker);
    std::string why;
    return text ? ParseMarker(*text, &why) : std::nullopt;
  } catch (const RunError&) {
    return std::nullopt;  // not to be read: another user's, kept to itself
  }
}

// The order of a new marker: the time, and after every marker still there.
std::uint64_t NextOrder(int start) {
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::uint64_t order = static_cast<std::uint64_t>(now.tv_sec) * 1000000000u +
                        static_cast<std::uint64_t>(now.tv_nsec);
  for (const std::string& name : StageNames(start)) {
    uid_t owner = 0;
    if (const auto marker = PendingMarker(start, name, &owner)) order = std::max(order, marker->order + 1);
  }
  return order;
}

// Refuses a move-in of files when another user's run, killed in its own
// move-in, still has one of them to move in or remove: this run's file
// would stand over (or beside) a half-done older run that this user cannot
// finish.
void RefuseOverOthersPending(int start, const fs::path& startDir, const std::set<fs::path>& files) {
  for (const std::string& name : StageNames(start)) {
    uid_t owner = 0;
    const std::optional<Marker> marker = PendingMarker(start, name, &owner);
    if (!marker || owner == ::geteuid()) continue;
    for (const Step& s : marker->steps) {
      if (!files.contains(s.rel)) continue;
      throw RunError("Папка " + (startDir / name).string() +
                     " - прерванный запуск другого пользователя (uid " + std::to_string(owner) +
                     "): он не закончил перенос своих файлов, среди них " + s.rel.string() +
                     ", который пишет и этот запуск. Запуск отменен, ни один файл не изменен: "
                     "пусть тот пользователь запустит программу в этой папке (его запуск "
                     "закончится), или удалите эту папку");
    }
  }
}

// How a key's note names the start folder: its path without links.
std::string OwnFolderText(const fs::path& start) {
  std::error_code ec;
  const fs::path canonical = fs::weakly_canonical(start, ec);
  return (ec ? start : canonical).string();
}

}  // namespace

RunStage::RunStage(fs::path startDir)
    : start_(std::move(startDir)), startFd_(::open(start_.c_str(), kFolderFlags)) {}

RunStage::~RunStage() {
  Discard();
  if (startFd_ >= 0) ::close(startFd_);
}

const fs::path& RunStage::Dir() {
  if (!made_) Make(start_);
  return dir_;
}

void RunStage::Make(const fs::path& forFile) {
  // A name of its own that nobody can take before it (as mkdtemp makes one:
  // random, made only when free, open to us alone), in the start folder
  // opened when the stage was made, whatever its name leads to now.
  if (startFd_ < 0) throw RunError(WriteFailure(ENOENT, forFile, start_));
  // A folder that only takes new entries (chattr +a) would keep the stage
  // for good: judged before anything is made.
  if (const std::string flag = ChangeFlagOf(startFd_); !flag.empty()) {
    throw RunError(ProtectedText("Папка " + start_.string() + " защищена", start_, flag,
                                 ": запуск не может записать в ней свои файлы и убрать за собой; ") +
                   " и запустите еще раз; ни один файл не изменен");
  }
  constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(kStageFolderPrefix);
    for (int i = 0; i < 6; ++i) name += kLetters[random() % kLetters.size()];
    if (::mkdirat(startFd_, name.c_str(), 0700) == 0) {
      dir_ = start_ / name;
      made_ = true;
      return;
    }
    if (errno != EEXIST) break;
  }
  throw RunError(WriteFailure(errno, forFile, start_));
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
  // What the run found there: a set it drew for a missing one must still
  // find it missing when it goes in.
  if (!seen_.contains(relative)) {
    const Fd folder = OpenFolder(startFd_, relative.parent_path(), true, false);
    seen_[relative] = folder.ok() ? Identity(folder.get(), relative.filename().string()) : "-";
  }
  const fs::path at = dir_ / relative;
  std::error_code ec;
  fs::create_directories(at.parent_path(), ec);
  if (ec) throw RunError(WriteFailure(ec.value(), start_ / relative));
  try {
    ReplaceFile(at, bytes, /*sync=*/false);  // flushed with the others before the marker
  } catch (const RunError& e) {
    throw RunError(Shown(e.what()));
  }
  StartWriting(at);  // while latex runs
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

void RunStage::RequireSameStart() const {
  struct stat held {}, now {};
  if (startFd_ < 0) throw RunError(WriteFailure(ENOENT, start_ / "x", start_));
  if (::fstat(startFd_, &held) != 0 || ::stat(start_.c_str(), &now) != 0 ||
      held.st_dev != now.st_dev || held.st_ino != now.st_ino) {
    throw RunError("Папка " + start_.string() +
                   " заменена другой (или перенесена), пока работал запуск; ни один файл не "
                   "изменен. Запустите еще раз");
  }
}

void RunStage::NoteKeys() {
  if (!made_) return;
  const std::string canonical = OwnFolderText(start_);
  struct stat st {};
  const bool linked = ::fstatat(startFd_, "otv", &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
  const Fd otv = OpenFolder(startFd_, "otv", true, false);
  std::error_code ec;
  for (fs::directory_iterator it(dir_ / "otv", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!Named(name, "otv", ".tex")) continue;
    const std::string base = name.substr(3, name.size() - 7);
    const std::string note = KeyNote(base).filename().string();
    // Only where otv may be shared: a link, or a note already there.
    if (!linked && !(otv.ok() && ::fstatat(otv.get(), note.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)) {
      continue;
    }
    try {
      Put(KeyNote(base), ToFileBytes(canonical + "\n"));
      keyBases_.push_back(base);
    } catch (const RunError&) {
      // A folder name with no Windows-1251 letters goes without a note.
    }
  }
}

void RunStage::SayReplacedKeys(int otv) {
  struct stat own {};
  ::fstat(startFd_, &own);
  const std::string canonical = OwnFolderText(start_);
  for (const std::string& base : keyBases_) {
    const std::string key = "otv" + base + ".tex";
    struct stat st {};
    if (::fstatat(otv, key.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    std::optional<std::string> bytes;
    try {
      bytes = ReadOwnFile(otv, KeyNote(base).filename().string());
    } catch (const RunError&) {
    }
    if (!bytes) continue;
    std::string other = FromFileBytes(*bytes);
    while (!other.empty() && other.back() == '\n') other.pop_back();
    struct stat there {};
    if (other == canonical || (::stat(other.c_str(), &there) == 0 && there.st_dev == own.st_dev &&
                               there.st_ino == own.st_ino)) {
      continue;
    }
    notes_.push_back("Ответы otv/" + key + " и otv/OT2" + base + ".tex были написаны для документа " +
                     (fs::path(other) / (base + ".tex")).string() + " другой папки; теперь это ответы " +
                     (start_ / (base + ".tex")).string());
  }
}

std::vector<fs::path> RunStage::Commit() {
  notes_.clear();
  keyBases_.clear();
  NoteKeys();
  std::vector<fs::path> moves;
  if (made_) moves = StagedFiles(dir_);
  std::vector<fs::path> removed;
  if (moves.empty() && removals_.empty()) {
    Discard();
    return removed;
  }
  RequireSameStart();
  // Every folder is opened once, through the teacher's links as they stand
  // now, and all its files go through it.
  Destinations dest(startFd_, start_);
  std::map<fs::path, fs::path> folders;  // each folder, with the first file it takes
  std::set<fs::path> files(removals_.begin(), removals_.end());
  for (const fs::path& rel : moves) {
    if (!RunWrites(rel)) throw RunError("Запуск не пишет файл " + (start_ / rel).string());
    files.insert(rel);
    if (!folders.emplace(rel.parent_path(), start_ / rel).second) continue;
    const fs::path nearest = dest.Nearest(rel.parent_path());
    if (dest.Open(nearest, false) < 0) {
      throw RunError(WriteFailure(errno == ENOENT ? ENOTDIR : errno, start_ / rel, start_ / nearest));
    }
    if (nearest == rel.parent_path()) continue;
    // A teacher's folder kept elsewhere whose disk is not there.
    const fs::path missing = nearest / *std::next(rel.parent_path().begin(),
                                                  std::distance(nearest.begin(), nearest.end()));
    struct stat link {};
    if (::fstatat(dest.Open(nearest, false), missing.filename().c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0) {
      if (S_ISLNK(link.st_mode)) {
        std::error_code ec;
        throw RunError((start_ / missing).string() + ": ссылка на " +
                       fs::read_symlink(start_ / missing, ec).string() +
                       ", а такой папки нет (диск или сетевая папка не подключены?); файл " +
                       rel.filename().string() + " не записан");
      }
      throw RunError(WriteFailure(ENOTDIR, start_ / rel, start_ / missing));
    }
  }
  for (const fs::path& rel : removals_) dest.Open(rel.parent_path(), false);
  if (const fs::path into = dest.IntoFailed(); !into.empty()) {
    throw RunError(IntoFailedRefusal(start_, into));
  }
  // Held from here to the last file moved in: a run of another start folder
  // that shares a folder waits, or is refused.
  dest.HoldAll();
  RefuseOverOthersPending(startFd_, start_, files);
  // Every folder takes a file and every file there may be replaced by this
  // user, or nothing is replaced (nor made).
  for (const auto& [folder, file] : folders) {
    if (const int err = TryNewFileAt(dest.Open(dest.Nearest(folder), false))) {
      throw RunError(WriteFailure(err, file));
    }
  }
  for (const fs::path& rel : files) {
    const int at = dest.Open(rel.parent_path(), false);
    if (at < 0) continue;
    struct stat st {};
    const std::string name = rel.filename().string();
    if (::fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      if (removals_.end() != std::find(removals_.begin(), removals_.end(), rel)) continue;
      throw RunError(WriteFailure(EISDIR, start_ / rel));
    }
    if (IsList(rel)) continue;  // a list there stays
    if (const std::string why = WhyNotReplaceable(at, name, start_ / rel); !why.empty()) {
      throw RunError("Файл " + (start_ / rel).string() + " нельзя заменить: " + why +
                     ". Запуск отменен, ни один файл не изменен");
    }
  }
  // A folder of sets that another start folder shares: a set or group note
  // it wrote while this run worked is not replaced by one this document
  // does not match.
  for (const fs::path& rel : moves) {
    const auto seen = seen_.find(rel);
    if (seen == seen_.end() || !rel.begin()->string().starts_with("dat") ||
        Identity(dest.Open(rel.parent_path(), false), rel.filename().string()) == seen->second) {
      continue;
    }
    throw RunError("Файл " + (start_ / rel).string() +
                   " записал другой запуск, пока работал этот (папка " + rel.begin()->string() +
                   " общая с другой начальной папкой?): документ этого запуска ему не "
                   "соответствовал бы. Запуск отменен, ни один файл не изменен; запустите еще раз");
  }
  if (const int otv = dest.Open("otv", false); otv >= 0) SayReplacedKeys(otv);
  for (const auto& [folder, file] : folders) {
    if (dest.Open(folder, true) < 0) throw RunError(WriteFailure(errno, file));
  }
  dest.HoldAll();
  // The teacher's choice of permissions outlives the new files (a read-only
  // order file stays read-only).
  for (const fs::path& rel : moves) {
    struct stat old {};
    if (::fstatat(dest.Open(rel.parent_path(), false), rel.filename().c_str(), &old,
                  AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(old.st_mode)) {
      ::chmod((dir_ / rel).c_str(), old.st_mode & 07777);
    }
  }
  // A folder on another disk (otv or dat kept elsewhere) takes its file by a
  // copy made beside its place first, so that every last step is a rename.
  // Each step records what it replaces, for a later finish to know a file
  // that a newer run put there since.
  Marker marker;
  std::vector<Step> asides;
  struct stat stageSt {};
  if (made_) ::stat(dir_.c_str(), &stageSt);
  for (const fs::path& rel : moves) {
    const int to = dest.Open(rel.parent_path(), false);
    const std::string name = rel.filename().string();
    struct stat folderSt {};
    ::fstat(to, &folderSt);
    if (folderSt.st_dev == stageSt.st_dev) {
      marker.steps.push_back({Step::kMove, rel, {}, Identity(to, name)});
    } else {
      asides.push_back({Step::kAside, rel, TemporaryName(name).string(), Identity(to, name)});
    }
  }
  if (!asides.empty()) {
    Marker list;
    list.steps = asides;
    ReplaceFile(dir_ / kAsides, MarkerText(list));
    std::vector<std::pair<int, std::string>> made;
    try {
      for (const Step& s : asides) {
        const std::optional<std::string> bytes = ReadFilePrefix(dir_ / s.rel, kAnyFile);
        if (!bytes) throw RunError(WriteFailure(ENOENT, start_ / s.rel));
        struct stat staged {};
        ::stat((dir_ / s.rel).c_str(), &staged);
        const int to = dest.Open(s.rel.parent_path(), false);
        made.emplace_back(to, WriteAsideAt(to, s.rel.filename().string(), *bytes, start_ / s.rel,
                                           staged.st_mode));
      }
    } catch (const RunError&) {
      for (const auto& [at, name] : made) ::unlinkat(at, name.c_str(), 0);
      throw;
    }
    marker.steps.insert(marker.steps.end(), asides.begin(), asides.end());
  }
  for (const fs::path& rel : removals_) {
    const int at = dest.Open(rel.parent_path(), false);
    marker.steps.push_back(
        {Step::kRemove, rel, {}, at < 0 ? "-" : Identity(at, rel.filename().string())});
  }
  removals_.clear();
  Fd stage;
  if (made_) {
    marker.order = NextOrder(startFd_);
    SyncStage(dir_, moves);
    ReplaceFile(dir_ / kMarker, MarkerText(marker));
    stage = Fd(::openat(startFd_, dir_.filename().c_str(), kFolderFlags | O_NOFOLLOW));
    // Another user of a shared start folder may read what this stage would
    // still move in, should a kill leave it half done.
    struct stat startSt {};
    if (stage.ok() && ::fstat(startFd_, &startSt) == 0) {
      ::fchmod(stage.get(), 0700 | (startSt.st_mode & 0055));
    }
    SyncPath(dir_);
  }
  Landed landed;
  const Applied done = ApplyMoveIn(dest, start_, stage.get(), marker.steps, landed);
  if (!done.failure.empty()) {
    // Some files went in, some did not: the stage and its marker stay, for
    // the next run in the folder to finish the move-in.
    made_ = false;
    notes_.clear();
    throw RunError(done.failure + ". Часть файлов запуска осталась в " + dir_.string() +
                   ": следующий запуск в этой папке перенесет их на место");
  }
  Discard();
  return done.removed;
}

std::string RunStage::KeepAside(const std::vector<fs::path>& relatives, const fs::path& keep) {
  const int start = startFd_;
  if (start < 0) throw RunError(WriteFailure(ENOENT, start_ / keep, start_));
  RequireSameStart();
  // The teacher's folders as they stand: none of them may be where a
  // refused copy goes.
  const std::set<FolderId> teachers = FolderIds(start, {"otv", "dat"}, true);
  std::string said;
  for (const fs::path& rel : relatives) {
    // keep and what is in it are the program's own: a link there is
    // replaced by a folder, never followed.
    Fd folder(::fcntl(start, F_DUPFD_CLOEXEC, 0));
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
      if (AmongFolders(fd, teachers)) {
        throw RunError("папка " + (start_ / walked).string() +
                       " - это папка, куда ведет ссылка otv или dat; замените ту ссылку папкой");
      }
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
    const Fd from(::openat(start, dir_.filename().c_str(), kFolderFlags | O_NOFOLLOW));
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
  if (made_ && startFd_ >= 0) RemoveTreeAt(startFd_, dir_.filename().string());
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
  std::vector<fs::path> removed;
  try {
    removed = stage.Commit();
  } catch (const RunError& e) {
    throw RunError(stage.Shown(e.what()));
  }
  for (const fs::path& f : removed) {
    if (f.parent_path().empty()) stale.push_back(f.string());
  }
  said = stage.Notes();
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
  std::vector<std::string> names = StageNames(start.get());
  std::sort(names.begin(), names.end());
  // The move-ins to finish, oldest first: a newer one's files go in last.
  struct Pending {
    std::uint64_t order;
    std::string name;
    Fd stage;
    std::vector<Step> steps;
  };
  std::vector<Pending> pending;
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
    Fd stage(::openat(start.get(), name.c_str(), kFolderFlags | O_NOFOLLOW));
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
    std::optional<Marker> steps;
    if (marker) {
      steps = ParseMarker(*marker, &why);
      if (steps) why = SourcesMisfit(stage.get(), steps->steps);
    } else if (asides) {
      // The run was killed before it moved anything in: its copies go.
      steps = ParseMarker(*asides, &why);
      if (steps) {
        for (const Step& s : steps->steps) {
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
      pending.push_back({steps->order, name, std::move(stage), std::move(steps->steps)});
    } else {
      RemoveTreeAt(start.get(), name);
    }
  }
  // A marker of an earlier version keeps no order: those go first, by name.
  std::sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
    return std::tie(a.order, a.name) < std::tie(b.order, b.name);
  });
  Destinations dest(start.get(), startDir);
  Landed landed;
  for (const Pending& p : pending) {
    const fs::path shown = startDir / p.name;
    Applied done;
    try {
      for (const Step& s : p.steps) dest.Open(dest.Nearest(s.rel.parent_path()), false);
      if (const fs::path into = dest.IntoFailed(); !into.empty()) {
        throw RunError(IntoFailedRefusal(startDir, into));
      }
      dest.HoldAll();
      done = ApplyMoveIn(dest, startDir, p.stage.get(), p.steps, landed);
    } catch (const RunError& e) {
      done.failure = e.what();
    }
    if (!done.failure.empty()) {
      // Whatever this run wrote would stand over, or beside, the files of a
      // run that is not finished yet.
      std::string refusal;
      for (const std::string& line : said) refusal += line + "\n";
      throw RunError(refusal + "Прерванный запуск " + shown.string() +
                     " не удалось закончить: " + done.failure +
                     ". Его файлы остались в этой папке; этот запуск отменен, чтобы не записать "
                     "свои файлы поверх них. Устраните причину и запустите еще раз");
    }
    std::string line = "Закончен прерванный запуск: ";
    if (!done.moved.empty()) line += "на место перенесены " + NameList(done.moved);
    if (!done.removed.empty()) {
      line += std::string(done.moved.empty() ? "" : "; ") + "удалены " + NameList(done.removed);
    }
    if (!done.dropped.empty()) {
      line += std::string(done.moved.empty() && done.removed.empty() ? "" : "; ") +
              "не перенесены (их уже заменил более поздний запуск) " + NameList(done.dropped);
    }
    if (!done.moved.empty() || !done.removed.empty() || !done.dropped.empty()) said.push_back(line);
    RemoveTreeAt(start.get(), p.name);
  }
  // Where the runs write: the folders of the start folder the program names.
  std::vector<fs::path> folders = {"", "otv", "dat", fs::path(kFailedFolder),
                                   fs::path(kFailedFolder) / "otv"};
  for (int tab = 1; tab <= 11; ++tab) {
    const fs::path dat = "dat" + std::to_string(tab);
    folders.push_back(dat);
    const Fd fd = OpenFolder(start.get(), dat, true, false);
    if (!fd.ok()) continue;
    for (const std::string& problem : NamesIn(fd.get(), Digits)) folders.push_back(dat / problem);
  }
  for (const fs::path& f : folders) {
    bool plain = true;
    fs::path walked = startDir;
    for (const fs::path& part : f) {
      walked /= part;
      plain = plain && !fs::is_symlink(walked);
    }
    if (plain) {
      RemoveDeadTemporaries(walked);
    } else if (TeachersFolder(f)) {
      // A teacher's folder kept elsewhere: only the scratch files that a
      // killed run's check left there.
      if (const Fd fd = OpenFolder(start.get(), f, true, false); fd.ok()) {
        RemoveDeadProbes(fd.get());
      }
    }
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
