// The three output channels: a file in a run, a string in a test.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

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
  const std::filesystem::path& Path() const { return path_; }

 private:
  void RequireOpen() const;

  std::string name_;
  std::string text_;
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
