// The three output channels: a file in a run, a string in a test.
#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Teacher text that a document holds as LaTeX (an exam question, the
/// tickets' date), noted where it was written so that a latex error can be
/// traced back to it.
struct TextSource {
  int line = 0;      ///< the document line it starts on, from 1
  std::string what;  ///< e.g. "вопрос 3 из ma1.txt"
  std::string text;  ///< the text as written
};

/// One output document. Text is held in memory (UTF-8, "\n" line ends) and
/// reaches the disk only at Close, encoded as Windows-1251 with CR LF, so a
/// failed run never leaves a partial document in place of a good one.
class OutputChannel {
 public:
  explicit OutputChannel(std::string name) : name_(std::move(name)) {}

  /// Opens the channel for a test or a dry run: Close writes no file.
  void OpenMemory();
  /// Opens the channel for the file at path, written whole at Close.
  void OpenFile(const std::filesystem::path& path);
  /// Writes the held text to its file (when one was given) and closes.
  void Close();
  /// Closes without writing anything to disk.
  void Discard();
  /// Writes the held texts of the open channels each beside its file, then
  /// moves them all in and closes the channels: when one cannot be written
  /// (no room, no folder, a folder in its place), no file is replaced and
  /// the RunError names it. Memory channels are only closed.
  static void CloseTogether(std::initializer_list<OutputChannel*> channels);

  bool IsOpen() const { return open_; }
  /// Appends text; writing to a closed channel is a RunError.
  void Write(std::string_view utf8);
  /// Appends text and a line end.
  void WriteLn(std::string_view utf8 = {});

  /// Everything written since the channel was opened.
  const std::string& Text() const { return text_; }
  /// A position to come back to with Rollback (drops a failed variant's text).
  std::size_t Mark() const { return text_.size(); }
  void Rollback(std::size_t mark);
  /// Puts `text` in place of everything written since `mark` (a finished
  /// variant's figures, settled).
  void ReplaceSince(std::size_t mark, std::string_view text);
  /// Notes that the text written next, on the current line, is teacher text.
  void NoteSource(std::string what, std::string text);
  /// What NoteSource noted since the channel was opened (kept after Close).
  const std::vector<TextSource>& Sources() const { return sources_; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  void RequireOpen() const;
  // Cuts the text back to size bytes.
  void Cut(std::size_t size);

  std::string name_;
  std::string text_;
  // The line ends of text_ up to counted_, so that noting a source costs
  // only the text written since the last one.
  std::size_t counted_ = 0, lineEnds_ = 0;
  std::vector<TextSource> sources_;
  std::filesystem::path path_;
  bool open_ = false;
  bool to_file_ = false;
};

/// The main document.
extern OutputChannel TexFile;
/// The first answer file ("otv/otv" + base name + ".tex").
extern OutputChannel AnswersFile;
/// The second answer file ("otv/OT2" + base name + ".tex").
extern OutputChannel AnswersFile2;
