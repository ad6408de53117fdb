// The teacher's files as the program touches them: every file it writes goes
// in whole under a temporary name beside its place and is renamed in (never
// written through a link, never left half written), and every file it reads
// is opened without blocking, checked to be a plain file of a sane size, and
// read once.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The largest list the program reads: departments, universities, the exam
/// and colloquium questions, students (50 questions of a page each fit).
inline constexpr std::uintmax_t kListFileLimit = 1u << 20;
/// The largest settings, set or ticket-order file (each a few hundred bytes).
inline constexpr std::uintmax_t kSmallFileLimit = 64u << 10;
/// The largest note of the group that drew a set (one name).
inline constexpr std::uintmax_t kGroupNoteLimit = 1u << 10;

/// A limit as the messages say it: "1 МБ", "64 КБ", "1 КБ", "300 байт".
std::string SizeText(std::uintmax_t bytes);

/// The teacher's message for a write of path that failed with errno err:
/// the cause and what to do ("На диске нет места ...", "Папка ... недоступна
/// для записи ..."); folder is the one that refused it (empty: path's own).
std::string WriteFailure(int err, const std::filesystem::path& path,
                         const std::filesystem::path& folder = {});

/// The chattr flag that keeps the open file or folder fd from change: "i"
/// (immutable), "a" (append only; a folder takes new files but lets none
/// go) or "" when neither.
std::string ChangeFlagOf(int fd);

/// What the teacher reads of a file or folder kept from change: what ("Папка
/// X защищена") + " от изменения (chattr +i)" + between + the remedy,
/// "снимите защиту командой chattr -i <path> (это может сделать только root)".
std::string ProtectedText(const std::string& what, const std::filesystem::path& path,
                          const std::string& flag, const std::string& between = ": ");

/// The name of the program's temporary file for path, beside it:
/// ".velmora-tmp-<pid>-<name>" (a name no teacher's file has).
/// TemporaryName("otv/otva.tex") is "otv/.velmora-tmp-4242-otva.tex" in process 4242.
std::filesystem::path TemporaryName(const std::filesystem::path& path);

/// Whether message is one WriteFailure gives for a disk that would not take
/// a file (full, over quota, read-only, without rights, a folder missing).
bool IsWriteFailure(std::string_view message);

/// Whether a new file can be made in folder (TryNewFileAt): errno of the
/// failure, or 0.
int TryNewFileIn(const std::filesystem::path& folder);

/// Whether a new file can be made in the open folder fd, so that rights, a
/// read-only disk and an immutable folder all show: an unnamed file
/// (O_TMPFILE) where the disk makes one, which no kill leaves behind; else a
/// scratch file named ProbeName(), removed at once (and by the next run's
/// tidy-up when a kill comes first). errno of the failure, or 0.
int TryNewFileAt(int folder);

/// The scratch file of TryNewFileAt: ".velmora-tmp-<pid>-probe".
std::string ProbeName();

/// The first half of ReplaceFile: bytes written into a new file beside path
/// (TemporaryName), with the permissions of the plain file at path when
/// there is one; flushed to the disk when sync (a file a run stages is
/// flushed when the run moves it in). Returns its name. A failure is a
/// RunError (WriteFailure) and leaves nothing behind.
std::filesystem::path WriteAside(const std::filesystem::path& path, std::string_view bytes,
                                 bool sync = true);

/// WriteAside in the open folder at: bytes written beside the file name of
/// at under TemporaryName(name), flushed, with the permissions of mode unless
/// it is 0. Returns that name. A failure is a RunError (WriteFailure naming
/// shown) and leaves nothing behind.
std::string WriteAsideAt(int at, const std::string& name, std::string_view bytes,
                         const std::filesystem::path& shown, mode_t mode);

/// The second half: the file written aside takes path's place by a rename,
/// which replaces a link at path itself (never the file it points to). A
/// failure is a RunError naming path; the file aside is removed.
void RenameIn(const std::filesystem::path& aside, const std::filesystem::path& path);

/// Writes bytes as the file at path, whole or not at all (WriteAside, then
/// RenameIn), flushed to the disk first when sync. Its folder must exist.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, bool sync = true);

/// Moves the file from to to: a rename, or across file systems a copy
/// written as ReplaceFile writes, then from removed.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Flushes a file or folder to the disk (what a rename in it did included).
void SyncPath(const std::filesystem::path& path);

/// Reads the file at path whole; name is how messages call it. nullopt when
/// there is nothing at path. A RunError naming it, without a blocking read,
/// when something else is there: a FIFO, a device, a socket, a folder, a
/// link to nothing (a share not mounted), a file larger than limit (the
/// message says the limit), or a file that cannot be read.
std::optional<std::string> ReadInputFile(const std::filesystem::path& path, std::uintmax_t limit,
                                         const std::string& name);

/// The first bytes (at most n) of the plain file at path; nullopt when there
/// is none, or something else is there.
std::optional<std::string> ReadFilePrefix(const std::filesystem::path& path, std::size_t n);

/// At most n bytes read from the open file fd (fewer at its end).
std::string ReadOpenFile(int fd, std::size_t n);

/// Whether name is a TemporaryName of file (of any process).
bool IsTemporaryOf(std::string_view name, std::string_view file);

/// Whether the file at path is named as TemporaryName names one for a
/// process that is gone (a run killed while it wrote).
bool IsDeadTemporary(const std::filesystem::path& path);

/// The names in the open folder fd ("." and ".." never) that keep takes;
/// fd stays open. None when the folder cannot be read.
std::vector<std::string> NamesIn(int folder, const std::function<bool(const std::string&)>& keep);

/// Removes the dead temporary files (IsDeadTemporary) of folder that are
/// ours and plain files; with only, just those of the file named only. A
/// folder that is a link is left as it is.
void RemoveDeadTemporaries(const std::filesystem::path& folder, std::string_view only = {});

/// RemoveDeadTemporaries in the open folder fd, whatever way it was reached.
void RemoveDeadTemporariesAt(int folder, std::string_view only = {});

/// Removes the dead scratch files of TryNewFileAt (ProbeName) from the open
/// folder fd, as RemoveDeadTemporariesAt removes them: ours, plain files.
void RemoveDeadProbes(int folder);
