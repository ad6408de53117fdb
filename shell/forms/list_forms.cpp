#include "shell/forms/list_forms.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFontInfo>
#include <QMenuBar>
#include <functional>

#include "shell/colloquium.h"
#include "shell/error.h"
#include "shell/forms/message_box.h"
#include "shell/help_texts.h"
#include "shell/state.h"
#include "shell/texout/codec.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::filesystem::path PathOf(const QString& s) { return std::filesystem::path(s.toStdString()); }

void MakeMemoWindow(QMainWindow& window, QPlainTextEdit*& memo, const QString& caption) {
  memo = new QPlainTextEdit(&window);
  memo->setObjectName("Memo1");
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  window.setCentralWidget(memo);
  window.setWindowTitle(caption);
  window.resize(760, 520);
}

// Which list a window takes: its file's as it was read (kAsRead), its
// file's as disk holds it now (kFile, in disk), or its own (kWindow, the
// teacher's answer when both changed).
struct ListTaken {
  enum Kind { kAsRead, kFile, kWindow } kind = kAsRead;
  std::optional<ListFile> disk;
};

// The memo's list against its file as disk holds it now: the file's when
// only the file changed (or both the same way), the teacher's choice when
// both changed.
ListTaken ChooseList(QWidget* window, const std::filesystem::path& path,
                     std::optional<ListFile> disk, const std::optional<ListFile>& read,
                     const std::vector<std::string>& shown, const std::string& menuName) {
  if (!disk) return {};  // gone or unreadable: the run says so, if it needs it
  const std::vector<std::string> none;
  switch (CompareListChange(read ? read->lines : none, shown, disk->lines)) {
    case ListChange::kKeep:
      return {};
    case ListChange::kFromFile:
      return {ListTaken::kFile, std::move(disk)};
    case ListChange::kAsk:
      break;
  }
  if (ChoiceBoxSink()(window, ListChangedQuestion(path, menuName), kFromFileButton,
                      kFromWindowButton)) {
    return {ListTaken::kFile, std::move(disk)};
  }
  return {ListTaken::kWindow, std::nullopt};
}

}  // namespace

QString ChooseListFile(QWidget* parent, const std::filesystem::path& startDir) {
  return QFileDialog::getOpenFileName(parent, QString(), Q(startDir.string()),
                                      "Текстовые файлы (*.txt);;Все файлы (*)");
}

QString StudentWindowCaption(const std::string& path) {
  return path.empty() ? QString("Список студентов") : "Список студентов: " + Q(path);
}

std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
  return SplitLines(memo.toPlainText().toStdString());
}

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines) text += Q(line) + "\n";
  memo.setPlainText(text);
}

// Exam questions ---------------------------------------------------------

TQuestionsForm::TQuestionsForm(int list, std::filesystem::path startDir)
    : list_(list), startDir_(std::move(startDir)) {
  setObjectName(list == 1 ? "Form2" : "Form3");
  MakeMemoWindow(*this, memo_, list == 1 ? "Список вопросов 1" : "Список вопросов 2");
  QAction* open = menuBar()->addAction("Открыть файл");
  connect(open, &QAction::triggered, this, &TQuestionsForm::OpenFileClick);
  QAction* help = menuBar()->addAction("Справка");
  connect(help, &QAction::triggered, this, &TQuestionsForm::HelpClick);
  // The memo's font follows the window's point size.
  if (list == 1) memo_->setFont(font());
  read_ = ReadListFile(startDir_ / (list == 1 ? "ma1.txt" : "ma2.txt"));
  if (read_) SetMemoLines(*memo_, read_->lines);
  if (list == 1) memo_->installEventFilter(this);
}

void TQuestionsForm::OpenFileClick() {
  const QString path = ChooseListFile(this, startDir_);
  if (!path.isEmpty()) OpenFileChosen(PathOf(path));
}

void TQuestionsForm::OpenFileChosen(const std::filesystem::path& path) {
  const std::optional<ListFile> file = ReadListFile(path);
  if (!file) {
    Messages messages{"Не удается прочитать файл " + path.string()};
    ShowMessages(this, messages);
    return;
  }
  SetMemoLines(*memo_, file->lines);
  if (list_ == 1) setWindowTitle(Q(path.string()));
}

std::filesystem::path TQuestionsForm::ListPath() const {
  return startDir_ / (list_ == 1 ? "ma1.txt" : "ma2.txt");
}

void TQuestionsForm::Take(bool withCount, bool windowEdits, Messages& messages) {
  // A message box takes the focus from the memo; that must not take again.
  if (taking_) return;
  taking_ = true;
  const std::filesystem::path path = ListPath();
  // A file changed since the window read it is not written over unasked.
  ListTaken taken = ChooseList(this, path, ReadListFile(path), read_, MemoLines(*memo_),
                               list_ == 1 ? "Список 1" : "Список 2");
  if (taken.kind == ListTaken::kFile) {
    read_ = std::move(taken.disk);
    SetMemoLines(*memo_, read_->lines);
  }
  if (taken.kind != ListTaken::kAsRead || windowEdits) {
    const std::vector<std::string> lines = MemoLines(*memo_);
    try {
      if (read_) {
        if (SaveEditedList(path, read_, lines, messages)) read_->lines = lines;
      } else {
        // A list that could not be read at creation is written afresh.
        read_ = ListFile{lines};
        WriteListFile(path, *read_);
      }
      if (withCount) {
        TakeQuestions(list_, lines, messages);
      } else {
        TakeQuestionTexts(list_, lines);
      }
    } catch (const RunError& e) {
      messages.push_back(e.what());
    }
  }
  taking_ = false;
}

void TQuestionsForm::Memo1Exit() {
  Messages messages;
  Take(false, true, messages);
  ShowMessages(this, messages);
}

void TQuestionsForm::FormClose() {
  Messages messages;
  Take(true, true, messages);
  ShowMessages(this, messages);
}

void TQuestionsForm::TakeFileChanges(Messages& messages) { Take(true, isVisible(), messages); }

void TQuestionsForm::HelpClick() { MessageBoxSink()(this, QuestionsHelpText(list_)); }

void TQuestionsForm::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

bool TQuestionsForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == memo_ && event->type() == QEvent::FocusOut && isVisible()) Memo1Exit();
  return QMainWindow::eventFilter(watched, event);
}

// Students ---------------------------------------------------------------

TForm4::TForm4(std::filesystem::path startDir) : startDir_(std::move(startDir)) {
  setObjectName("Form4");
  MakeMemoWindow(*this, memo_, StudentWindowCaption(StudentListFileName));
  QAction* open = menuBar()->addAction("Открыть файл");
  connect(open, &QAction::triggered, this, &TForm4::OpenFileClick);
  Messages messages;
  if (!StudentListFileName.empty()) {
    read_ = LoadStudentList(messages);
    if (read_) SetMemoLines(*memo_, read_->lines);
  }
  ShowMessages(this, messages);
}

void TForm4::OpenFileClick() {
  const QString path = ChooseListFile(this, startDir_);
  if (!path.isEmpty()) OpenFileChosen(PathOf(path));
}

void TForm4::OpenFileChosen(const std::filesystem::path& path) {
  Messages messages;
  std::optional<ListFile> file = ChooseStudentList(path, messages);
  if (file) {
    read_ = std::move(file);
    SetMemoLines(*memo_, read_->lines);
    setWindowTitle(StudentWindowCaption(StudentListFileName));
    if (onListChosen) onListChosen();
  }
  ShowMessages(this, messages);
}

void TForm4::KeepInNewFile(Messages& messages) {
  const std::filesystem::path chosen =
      SaveListFileSink()(this, startDir_, "Сохранить список студентов");
  if (chosen.empty()) {
    messages.push_back("Список студентов не сохранен в файле и не взят: задания по нему "
                       "пишутся, когда он сохранен (меню «Студенты», закрыть окно)");
    return;
  }
  try {
    WriteListFile(chosen, ListFile{MemoLines(*memo_)});
  } catch (const RunError& e) {
    messages.push_back(e.what());
    return;
  }
  // Taken as a chosen list is: the group line, the names, the captions.
  OpenFileChosen(chosen);
}

void TForm4::Take(bool windowEdits, Messages& messages) {
  if (StudentListFileName.empty()) {
    // A list typed into the empty window is kept in a file of the
    // teacher's naming, or it would be lost with the window.
    if (windowEdits && !ListEntries(MemoLines(*memo_)).empty()) KeepInNewFile(messages);
    return;
  }
  // Read from where the list was: a list the settings named, only from
  // inside the start folder.
  ListTaken taken = ChooseList(this, StudentListFileName, PeekStudentList(), read_,
                               MemoLines(*memo_), "Студенты");
  if (taken.kind == ListTaken::kFile) {
    // As when the list is chosen: the group line may have changed too.
    std::optional<ListFile> file = RereadStudentList(messages);
    if (!file) return;
    read_ = std::move(file);
    SetMemoLines(*memo_, read_->lines);
    return;
  }
  if (taken.kind == ListTaken::kAsRead && !windowEdits) return;
  const std::vector<std::string> lines = MemoLines(*memo_);
  try {
    // Only a list that was read goes back to its file, and only when edited.
    if (read_ && SaveEditedList(StudentListFileName, read_, lines, messages)) read_->lines = lines;
    if (read_) TakeStudentNames(lines);
  } catch (const RunError& e) {
    messages.push_back(e.what());
  }
}

void TForm4::FormClose() {
  Messages messages;
  Take(true, messages);
  ShowMessages(this, messages);
}

void TForm4::TakeFileChanges(Messages& messages) { Take(isVisible(), messages); }

void TForm4::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

// Colloquium questions ---------------------------------------------------

QString ColloquiumWindowCaption(const std::string& path) {
  return path.empty() ? QString("Список вопросов") : "Список вопросов: " + Q(path);
}

TForm5::TForm5(std::filesystem::path startDir) : startDir_(std::move(startDir)) {
  setObjectName("Form5");
  MakeMemoWindow(*this, memo_, ColloquiumWindowCaption({}));
  QAction* file = menuBar()->addAction("Открыть файл");
  connect(file, &QAction::triggered, this, &TForm5::FileClick);
}

void TForm5::FileClick() {
  const QString path = ChooseListFile(this, startDir_);
  if (!path.isEmpty()) FileChosen(PathOf(path));
}

void TForm5::FileChosen(const std::filesystem::path& path) {
  std::optional<ListFile> file = ReadListFile(path);
  if (!file) {
    Messages messages{"Не удается прочитать файл " + path.string()};
    ShowMessages(this, messages);
    return;
  }
  SetMemoLines(*memo_, file->lines);
  path_ = path;
  read_ = std::move(file);
  setWindowTitle(ColloquiumWindowCaption(PathText(path)));
}

void TForm5::KeepInNewFile(Messages& messages) {
  const std::filesystem::path chosen =
      SaveListFileSink()(this, startDir_, "Сохранить список вопросов коллоквиума");
  if (chosen.empty()) {
    messages.push_back("Список вопросов коллоквиума не сохранен в файле: он действует "
                       "только до закрытия программы");
    return;
  }
  ListFile file{MemoLines(*memo_)};
  try {
    WriteListFile(chosen, file);
  } catch (const RunError& e) {
    messages.push_back(e.what());
    return;
  }
  path_ = chosen;
  read_ = std::move(file);
  setWindowTitle(ColloquiumWindowCaption(PathText(path_)));
}

void TForm5::Take(bool windowEdits, Messages& messages) {
  if (path_.empty()) {
    if (!windowEdits) return;
    if (!ListEntries(MemoLines(*memo_)).empty()) KeepInNewFile(messages);
    if (path_.empty()) {
      ParseColloquiumList(ListEntries(MemoLines(*memo_)), messages);
      return;
    }
  }
  // A file changed since the window read it is not written over unasked.
  ListTaken taken =
      ChooseList(this, path_, ReadListFile(path_), read_, MemoLines(*memo_), "Список");
  if (taken.kind == ListTaken::kFile) {
    read_ = std::move(taken.disk);
    SetMemoLines(*memo_, read_->lines);
  }
  if (taken.kind == ListTaken::kAsRead && !windowEdits) return;
  const std::vector<std::string> lines = MemoLines(*memo_);
  if (SaveEditedList(path_, read_, lines, messages)) read_->lines = lines;
  // Parsed as a batch run parses the file: the same sheets from both.
  ParseColloquiumFile(lines, messages, PathText(path_));
}

void TForm5::FormClose() {
  Messages messages;
  Take(true, messages);
  ShowMessages(this, messages);
}

void TForm5::TakeFileChanges(Messages& messages) { Take(isVisible(), messages); }

void TForm5::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}
