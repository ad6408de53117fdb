/*
 * Collects output text in memory and, for channels opened on a file, puts it on disk only at
 * closing. The text is first written aside and then moved to its path. Alongside the text runs a
 * count of line ends up to a known offset, which gives noted sources their line numbers and must
 * follow each cut.
 */
#include "shell/texout/channel.h"

#include <algorithm>
#include <system_error>

#include "shell/error.h"
#include "shell/texout/codec.h"

OutputChannel TexFile("TexFile");
OutputChannel AnswersFile("AnswersFile");
OutputChannel AnswersFile2("AnswersFile2");

void OutputChannel::OpenMemory() {
  text_.clear();
  counted_ = lineEnds_ = 0;
  sources_.clear();
  path_.clear();
  open_ = true;
  to_file_ = false;
}

// Only remembers the path; the disk is untouched until closing.
void OutputChannel::OpenFile(const std::filesystem::path& path) {
  text_.clear();
  counted_ = lineEnds_ = 0;
  sources_.clear();
  path_ = path;
  open_ = true;
  to_file_ = true;
}

void OutputChannel::Close() {
  RequireOpen();
  open_ = false;
  if (to_file_) MoveTextIn(WriteTextAside(path_, text_), path_);
}

// The text stays readable until the next opening, but is not written out.
void OutputChannel::Discard() { open_ = false; }

// Works in two passes: every file is written aside before the first is moved, so a RunError while
// writing leaves the old files in place. One during the moves keeps those already done and drops
// the later side files.
void OutputChannel::CloseTogether(std::initializer_list<OutputChannel*> channels) {
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moves;  // aside, path
  auto drop = [&] {
    std::error_code ignored;
    for (const auto& move : moves) std::filesystem::remove(move.first, ignored);
    for (OutputChannel* channel : channels) channel->Discard();
  };
  try {
    for (OutputChannel* channel : channels) {
      if (!channel->IsOpen() || !channel->to_file_) continue;
      // A folder in a file's place would stop its move after the others.
      RequireNotFolder(channel->path_, PathText(channel->path_));
      moves.emplace_back(WriteTextAside(channel->path_, channel->text_), channel->path_);
    }
  } catch (const RunError&) {
    drop();
    throw;
  }
  for (OutputChannel* channel : channels) channel->open_ = false;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    try {
      MoveTextIn(moves[i].first, moves[i].second);
    } catch (const RunError&) {
      std::error_code ignored;
      for (std::size_t j = i + 1; j < moves.size(); ++j) std::filesystem::remove(moves[j].first, ignored);
      throw;
    }
  }
}

void OutputChannel::NoteSource(std::string what, std::string text) {
  if (counted_ > text_.size()) counted_ = lineEnds_ = 0;  // cut back since (Rollback)
  lineEnds_ += static_cast<std::size_t>(
      std::count(text_.begin() + static_cast<std::ptrdiff_t>(counted_), text_.end(), '\n'));
  counted_ = text_.size();
  const int line = 1 + static_cast<int>(lineEnds_);
  sources_.push_back({line, std::move(what), std::move(text)});
}

void OutputChannel::Write(std::string_view utf8) {
  RequireOpen();
  text_.append(utf8);
}

void OutputChannel::WriteLn(std::string_view utf8) {
  RequireOpen();
  text_.append(utf8);
  text_ += '\n';
}

void OutputChannel::Rollback(std::size_t mark) {
  if (mark < text_.size()) Cut(mark);
}

void OutputChannel::ReplaceSince(std::size_t mark, std::string_view text) {
  RequireOpen();
  Cut(std::min(mark, text_.size()));
  text_.append(text);
}

// Line ends in the removed, already counted part are subtracted before the resize, while they can
// still be read. With counted_ 10, a cut to 6 looks at bytes 6 to 9.
void OutputChannel::Cut(std::size_t size) {
  if (size < counted_) {
    lineEnds_ -= static_cast<std::size_t>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(size),
                                                     text_.begin() + static_cast<std::ptrdiff_t>(counted_), '\n'));
    counted_ = size;
  }
  text_.resize(size);
}

void OutputChannel::RequireOpen() const {
  if (!open_) throw RunError("Вывод в закрытый файл (" + name_ + ")");
}
