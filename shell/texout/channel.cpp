#include "shell/texout/channel.h"

#include "shell/error.h"
#include "shell/texout/codec.h"

OutputChannel TexFile("TexFile");
OutputChannel AnswersFile("AnswersFile");
OutputChannel AnswersFile2("AnswersFile2");

void OutputChannel::OpenMemory() {
  text_.clear();
  path_.clear();
  open_ = true;
  to_file_ = false;
}

void OutputChannel::OpenFile(const std::filesystem::path& path) {
  text_.clear();
  path_ = path;
  open_ = true;
  to_file_ = true;
}

void OutputChannel::Close() {
  RequireOpen();
  open_ = false;
  if (to_file_) WriteTextFile(path_, text_);
}

void OutputChannel::Discard() { open_ = false; }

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
  if (mark < text_.size()) text_.resize(mark);
}

void OutputChannel::RequireOpen() const {
  if (!open_) throw RunError("Вывод в закрытый файл (" + name_ + ")");
}
