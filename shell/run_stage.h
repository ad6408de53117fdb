// A run as one step: everything a run writes into the start folder (the
// document, its answer files, the .dvi and the log, a new set and its group
// note, the ticket order) is prepared in a folder of the run's own inside
// the start folder and moved in together once it is complete, so that no
// kill, no refusal and no latex failure leaves a document beside keys or a
// .dvi of another run.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/messages.h"

/// How a staging folder's name begins: ".velmora-run-" and six random
/// letters, made as mkdtemp makes it.
inline constexpr std::string_view kStageFolderPrefix = ".velmora-run-";

/// The folder where a document that latex refused is kept, with its log and
/// answer files, inside the start folder.
inline constexpr std::string_view kFailedFolder = "failed";

/// One run's staging folder (".velmora-run-XXXXXX" in the start folder, on
/// its file system, so that every move in is a rename; a destination folder
/// on another disk takes a copy beside its place first). It mirrors the
/// start folder: "o5a1A.tex", "otv/otvo5a1A.tex", "dat1/5/1.txt" stand
/// where they will stand. The folder is made when the first file is put.
/// Moving in is restartable: a marker written once every staged file is on
/// the disk lets the next run in the folder finish a move-in that a kill cut
/// short (RecoverStartFolder); a run killed before it leaves nothing. The
/// marker keeps the order of its run and what each file replaces, so that a
/// later finish never puts an older run's file over a newer one's.
/// Whatever is not committed is removed when the stage ends. The start
/// folder is opened once, when the stage is made: a link or folder swapped
/// while the run works refuses the commit.
class RunStage {
 public:
  explicit RunStage(std::filesystem::path startDir);
  ~RunStage();
  RunStage(const RunStage&) = delete;
  RunStage& operator=(const RunStage&) = delete;

  const std::filesystem::path& StartDir() const { return start_; }
  /// The staging folder, made when missing.
  const std::filesystem::path& Dir();
  /// The path under the start folder of a file that is to stand at path
  /// (startDir / relative); RunError for a path outside the start folder.
  std::filesystem::path Relative(const std::filesystem::path& path) const;
  /// Writes bytes as the staged file relative (its folders made).
  void Put(const std::filesystem::path& relative, std::string_view bytes);
  /// The run found nothing at relative and draws its own file for it (a
  /// set, a ticket order): whatever stands there at move-in was written by
  /// another run meanwhile, and the commit refuses rather than replace it.
  void FoundMissing(const std::filesystem::path& relative) { seen_[relative] = "-"; }
  /// Whether relative is staged.
  bool Has(const std::filesystem::path& relative) const;
  /// The file relative of the start folder goes with the move-in (a .dvi
  /// that no longer matches its document); nothing when it is not there.
  void RemoveWithCommit(const std::filesystem::path& relative);

  /// Moves every staged file into its place and removes the files named by
  /// RemoveWithCommit, as one step. Each folder of a file is opened once
  /// (otv, dat, dat<tab> through their links as they stand then) and held
  /// as the start folder is held, so that start folders sharing a folder
  /// never move in at once; then each folder is checked to take a file,
  /// each file there to be replaceable by this user (not another user's in
  /// a sticky folder, not chattr +i or +a), and no other user's unfinished
  /// run to still name one of the files; a RunError then changes nothing
  /// and names the file. Then the marker is written and the files are
  /// renamed in. A rename that still fails (a disk gone) leaves the stage
  /// with its marker for the next run to finish, and is a RunError. Returns
  /// the removed files that were there.
  std::vector<std::filesystem::path> Commit();
  /// What the last Commit found worth a line: answer files it replaced that
  /// were written for the document of another start folder sharing otv.
  const Messages& Notes() const { return notes_; }
  /// Keeps the staged files among relatives in folder keep of the start
  /// folder (replacing what an earlier run kept there under those names; a
  /// name not staged is removed there), then drops the rest. keep and its
  /// folders are the program's own: a link there is replaced by a folder,
  /// never followed, and the returned text ("; ссылка failed (на ...)
  /// заменена папкой ...") says so ("" when none was). A failure is a
  /// RunError; nothing of the start folder outside keep changes.
  std::string KeepAside(const std::vector<std::filesystem::path>& relatives,
                 const std::filesystem::path& keep);
  /// Drops what was staged.
  void Discard();
  /// text with the staging folder's paths said as the places their files
  /// go to ("<start>/.velmora-run-x1Y2z3/dat1/5/12.txt" as "<start>/dat1/5/12.txt").
  std::string Shown(std::string text) const;

 private:
  // Makes the staging folder; a failure is said of forFile.
  void Make(const std::filesystem::path& forFile);
  // A RunError when the start folder's name leads elsewhere than the folder
  // opened when the stage was made.
  void RequireSameStart() const;
  // Stages the note of the start folder beside each staged key in otv where
  // otv may be shared (a link, or a note already there).
  void NoteKeys();
  // Says each key about to be replaced whose note names another start
  // folder; otv is the open answers' folder.
  void SayReplacedKeys(int otv);

  std::filesystem::path start_;
  int startFd_ = -1;
  std::filesystem::path dir_;
  std::vector<std::string> keyBases_;
  // What stood at each staged file's place when the run looked (found it
  // missing, or staged it).
  std::map<std::filesystem::path, std::string> seen_;
  Messages notes_;
  std::vector<std::filesystem::path> removals_;
  bool made_ = false;
};

/// The files of the document base a run writes, relative to the start
/// folder: base.tex, base.log, otv/otv<base>.tex, otv/OT2<base>.tex.
std::vector<std::filesystem::path> DocumentFiles(const std::string& base);

/// Ends a run whose files are staged: keep (the tickets' order and date,
/// may be empty) is staged too, and everything goes in as one step. With
/// compiled the staged .dvi and log of base go in with the texts; without
/// (no latex run) a .dvi and log of base that no longer match the new texts
/// are removed in the same step. A copy of base that latex refused earlier
/// (in kFailedFolder) goes too. Returns what the teacher should know: the
/// files removed. A failure is a RunError, and the start folder is as it was.
Messages CommitRun(RunStage& stage, const std::string& base, bool compiled,
                   const std::function<void()>& keep);

/// Ends a run whose document latex refused (or could not compile: missing,
/// stopped, killed): the staged document, its log and answer files are kept
/// in kFailedFolder (replacing an earlier copy of base), nothing else of the
/// start folder changes. Returns refusal with what the teacher must know:
/// the previous files stay as they were, and where the refused one is.
std::string KeepRefusedRun(RunStage& stage, const std::string& base, const std::string& refusal);

/// Writes bytes as the file at path: staged when a stage is given (path lies
/// under its start folder), else replaced at once (ReplaceFile).
void WriteRunFile(RunStage* stage, const std::filesystem::path& path, std::string_view bytes);

/// Tidies a start folder that the caller holds (StartFolderLock), before its
/// run: the staging folders whose move-in had begun are moved in, oldest
/// run first, any other is removed, and the temporary files (TemporaryName)
/// of runs that are gone are removed from the program's folders (the start
/// folder, otv, dat, dat<tab>/<problem>, failed) where no link leads to
/// them (behind a teacher's link, only the scratch files of ProbeName). A
/// marker is obeyed only for the names a run writes and removes, each
/// staged file taken without following a link, and not for a file that a
/// later run has replaced since (dropped, and said); a staging folder that
/// does not fit (a link, another user's, a marker naming anything else) is
/// left as it is. Returns one line for each staging folder moved in or
/// left. A move-in that cannot be finished is a RunError naming its folder
/// (and saying the lines before it): the run must not write over it.
Messages RecoverStartFolder(const std::filesystem::path& startDir);

/// Whether a staging folder of startDir holds a marker: a move-in that a
/// kill cut short, which RecoverStartFolder finishes.
bool MoveInPending(const std::filesystem::path& startDir);
