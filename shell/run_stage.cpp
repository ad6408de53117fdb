#include "shell/run_stage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>
#include <system_error>

#include "shell/error.h"
#include "shell/file_io.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStagePrefix = ".velmora-run-";
// Written once every staged file is on the disk: from then on the move-in
// is finished, by this run or the next one.
constexpr std::string_view kMarker = ".move-in";
// Far above any document a run writes.
constexpr std::size_t kAnyFile = 256u << 20;

struct MoveIn {
  std::vector<fs::path> moves;    // staged files, relative
  std::vector<fs::path> removals;  // files of the start folder, relative
};

std::string MarkerText(const MoveIn& m) {
  std::string text;
  for (const fs::path& p : m.moves) text += "move\t" + p.string() + "\n";
  for (const fs::path& p : m.removals) text += "remove\t" + p.string() + "\n";
  return text;
}

// A relative path as the marker may hold it: inside the start folder.
bool Inside(const fs::path& relative) {
  if (relative.empty() || relative.is_absolute()) return false;
  for (const fs::path& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

MoveIn ParseMarker(const std::string& text) {
  MoveIn m;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const fs::path p = line.substr(tab + 1);
    if (!Inside(p)) continue;
    if (line.compare(0, tab, "move") == 0) m.moves.push_back(p);
    if (line.compare(0, tab, "remove") == 0) m.removals.push_back(p);
  }
  return m;
}

std::vector<fs::path> StagedFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path rel = it->path().lexically_relative(dir);
    if (rel == kMarker) continue;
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

// Finishes a move-in whose marker is written: what is still staged goes in,
// what is to go is removed; the first failure is returned ("" when none),
// the rest goes on.
std::string ApplyMoveIn(const fs::path& start, const fs::path& stage, const MoveIn& m,
                        std::vector<fs::path>* removed) {
  std::string failure;
  std::set<fs::path> folders = {start};
  for (const fs::path& rel : m.moves) {
    const fs::path from = stage / rel, to = start / rel;
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0) continue;  // moved in before a kill
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    folders.insert(to.parent_path());
    if (::rename(from.c_str(), to.c_str()) != 0 && failure.empty()) {
      failure = WriteFailure(errno == ENOTEMPTY || errno == EEXIST ? EISDIR : errno, to);
    }
  }
  for (const fs::path& rel : m.removals) {
    const fs::path p = start / rel;
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
    if (::unlink(p.c_str()) == 0) {
      if (removed) removed->push_back(rel);
      folders.insert(p.parent_path());
    }
  }
  for (const fs::path& f : folders) SyncPath(f);
  return failure;
}

void RemoveTree(const fs::path& dir) {
  std::error_code ignored;
  fs::remove_all(dir, ignored);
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
  // Named as a temporary file, so that one a kill leaves goes with the others.
  const fs::path probe = folder / (".velmora-probe.tmp" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? 0 : errno;
  ::close(fd);
  ::unlink(probe.c_str());
  return 0;
}

}  // namespace

std::string StageFolderName(long pid) { return std::string(kStagePrefix) + std::to_string(pid); }

RunStage::RunStage(fs::path startDir)
    : start_(std::move(startDir)), dir_(start_ / StageFolderName(::getpid())) {}

RunStage::~RunStage() { Discard(); }

const fs::path& RunStage::Dir() {
  if (!made_) Make(dir_);
  return dir_;
}

void RunStage::Make(const fs::path& forFile) {
  // One of ours that a run of a reused process id left: not this run's.
  RemoveTree(dir_);
  // The start folder is the one that refuses it.
  if (::mkdir(dir_.c_str(), 0700) != 0) throw RunError(WriteFailure(errno, forFile, start_));
  made_ = true;
}

fs::path RunStage::Relative(const fs::path& path) const {
  const fs::path rel = path.lexically_relative(start_);
  if (!Inside(rel)) {
    throw RunError("Файл " + path.string() + " лежит вне начальной папки " + start_.string());
  }
  return rel;
}

void RunStage::Put(const fs::path& relative, std::string_view bytes) {
  if (!made_) Make(start_ / relative);
  const fs::path at = dir_ / relative;
  std::error_code ec;
  fs::create_directories(at.parent_path(), ec);
  if (ec) throw RunError(WriteFailure(ec.value(), at));
  ReplaceFile(at, bytes, /*sync=*/false);  // flushed with the others before the marker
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
  MoveIn m;
  if (made_) m.moves = StagedFiles(dir_);
  m.removals = removals_;
  std::vector<fs::path> removed;
  if (m.moves.empty() && m.removals.empty()) {
    Discard();
    return removed;
  }
  // Every folder takes its file, or nothing is replaced (nor made).
  std::map<fs::path, fs::path> folders;  // each folder, with the first file it takes
  for (const fs::path& rel : m.moves) {
    const fs::path to = start_ / rel;
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      throw RunError(WriteFailure(EISDIR, to));
    }
    if (!folders.emplace(to.parent_path(), to).second) continue;
    if (const int err = FolderTakesFiles(to.parent_path())) throw RunError(WriteFailure(err, to));
  }
  for (const auto& [folder, file] : folders) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw RunError(WriteFailure(ec.value(), file));
  }
  // The teacher's choice of permissions outlives the new files (a read-only
  // order file stays read-only).
  for (const fs::path& rel : m.moves) {
    struct stat old {};
    if (::lstat((start_ / rel).c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
      ::chmod((dir_ / rel).c_str(), old.st_mode & 07777);
    }
  }
  if (made_) {
    SyncStage(dir_, m.moves);
    ReplaceFile(dir_ / kMarker, MarkerText(m));
    SyncPath(dir_);
  }
  const std::string failure = ApplyMoveIn(start_, dir_, m, &removed);
  removals_.clear();
  if (!failure.empty()) {
    // Some files went in, some did not: the stage and its marker stay, for
    // the next run in the folder to finish the move-in.
    made_ = false;
    throw RunError(failure + ". Часть файлов запуска осталась в " + dir_.string() +
                   ": следующий запуск в этой папке перенесет их на место");
  }
  Discard();
  return removed;
}

void RunStage::KeepAside(const std::vector<fs::path>& relatives, const fs::path& keep) {
  const fs::path folder = start_ / keep;
  for (const fs::path& rel : relatives) {
    const fs::path to = folder / rel;
    std::error_code ec;
    if (!Has(rel)) {
      if (!fs::is_directory(to, ec)) fs::remove(to, ec);
      continue;
    }
    fs::create_directories(to.parent_path(), ec);
    if (ec) throw RunError(WriteFailure(ec.value(), to));
    MoveFile(dir_ / rel, to);
  }
  Discard();
}

void RunStage::Discard() {
  if (made_) RemoveTree(dir_);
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
  std::string message = refusal;
  message += fs::exists(stage.StartDir() / (base + ".tex"), ec)
                 ? ". Документ не заменен: прежние " + base + ".tex, его ответы и " + base +
                       ".dvi остались как были"
                 : ". Документ " + base + ".tex не записан";
  const bool staged = stage.Has(base + ".tex");
  try {
    stage.KeepAside(DocumentFiles(base), kFailedFolder);
  } catch (const RunError& e) {
    return message + "; новый документ, который latex не принял, не сохранен: " + e.what();
  }
  if (staged) message += "; новый документ, который latex не принял, сохранен в " + kept.string();
  return message;
}

void WriteRunFile(RunStage* stage, const fs::path& path, std::string_view bytes) {
  if (stage) {
    stage->Put(stage->Relative(path), bytes);
  } else {
    ReplaceFile(path, bytes);
  }
}

void RecoverStartFolder(const fs::path& startDir) {
  std::error_code ec;
  for (fs::directory_iterator it(startDir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path stage = it->path();
    if (!stage.filename().string().starts_with(kStagePrefix)) continue;
    struct stat st {};
    if (::lstat(stage.c_str(), &st) != 0) continue;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
    try {
      if (const std::optional<std::string> marker =
              ReadInputFile(stage / kMarker, kListFileLimit, (stage / kMarker).string())) {
        ApplyMoveIn(startDir, stage, ParseMarker(*marker), nullptr);
      }
    } catch (const RunError&) {
      // A marker that cannot be read was never written whole: nothing moved.
    }
    RemoveTree(stage);
  }
  // Where the runs write: the folders of the start folder the program names.
  std::vector<fs::path> folders = {startDir, startDir / "otv", startDir / "dat",
                                   startDir / kFailedFolder, startDir / kFailedFolder / "otv"};
  for (int tab = 1; tab <= 11; ++tab) {
    const fs::path dat = startDir / ("dat" + std::to_string(tab));
    folders.push_back(dat);
    for (fs::directory_iterator it(dat, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_directory(ec) && !it->is_symlink(ec)) folders.push_back(it->path());
    }
    ec.clear();
  }
  for (const fs::path& f : folders) RemoveDeadTemporaries(f);
}
