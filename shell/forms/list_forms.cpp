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

// The memo's list against its file as disk holds it now: read again, or the
// teacher chooses. Returns the file's lines when they are to be taken,
// nullopt otherwise (the window's list is kept; keep() has saved it when it
// was chosen).
std::optional<ListFile> FileChange(QWidget* window, const std::filesystem::path& path,
                                   std::optional<ListFile> disk,
                                   const std::optional<ListFile>& read,
                                   const std::vector<std::string>& shown,
                                   const std::string& menuName, const std::function<void()>& keep) {
  if (!disk) return std::nullopt;  // gone or unreadable: the run says so, if it needs it
  const std::vector<std::string> none;
  switch (CompareListChange(read ? read->lines : none, shown, disk->lines)) {
    case ListChange::kKeep:
      return std::nullopt;
    case ListChange::kFromFile:
      return disk;
    case ListChange::kAsk:
      break;
  }
  if (QuestionBoxSink()(window, ListChangedQuestion(path, menuName))) return disk;
  keep();
  return std::nullopt;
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

void TQuestionsForm::Save(bool withCount) {
  // A message box takes the focus from the memo; that must not save again.
  if (saving_) return;
  saving_ = true;
  Messages messages;
  const std::vector<std::string> lines = MemoLines(*memo_);
  const std::filesystem::path path = startDir_ / (list_ == 1 ? "ma1.txt" : "ma2.txt");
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
  ShowMessages(this, messages);
  saving_ = false;
}

void TQuestionsForm::Memo1Exit() { Save(false); }

void TQuestionsForm::FormClose() { Save(true); }

void TQuestionsForm::TakeFileChanges(Messages& messages) {
  const std::filesystem::path path = startDir_ / (list_ == 1 ? "ma1.txt" : "ma2.txt");
  std::optional<ListFile> disk =
      FileChange(this, path, ReadListFile(path), read_, MemoLines(*memo_),
                 list_ == 1 ? "Список 1" : "Список 2", [this] { Save(true); });
  if (!disk) return;
  read_ = std::move(disk);
  SetMemoLines(*memo_, read_->lines);
  TakeQuestions(list_, read_->lines, messages);
}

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

void TForm4::FormClose() {
  Messages messages;
  const std::vector<std::string> lines = MemoLines(*memo_);
  try {
    // Only a list that was read goes back to its file, and only when edited.
    if (read_ && SaveEditedList(StudentListFileName, read_, lines, messages)) read_->lines = lines;
    if (read_) TakeStudentNames(lines);
  } catch (const RunError& e) {
    messages.push_back(e.what());
  }
  ShowMessages(this, messages);
}

void TForm4::TakeFileChanges(Messages& messages) {
  if (StudentListFileName.empty()) return;
  const std::filesystem::path path = StudentListFileName;
  // Read from where the list was: a list the settings named, only from
  // inside the start folder.
  const std::optional<ListFile> disk = FileChange(
      this, path, PeekStudentList(), read_, MemoLines(*memo_), "Студенты", [this] { FormClose(); });
  if (!disk) return;
  // As when the list is chosen: the group line may have changed too.
  std::optional<ListFile> file = RereadStudentList(messages);
  if (!file) return;
  read_ = std::move(file);
  SetMemoLines(*memo_, read_->lines);
}

void TForm4::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

// Colloquium questions ---------------------------------------------------

TForm5::TForm5(std::filesystem::path startDir) : startDir_(std::move(startDir)) {
  setObjectName("Form5");
  MakeMemoWindow(*this, memo_, "Список вопросов");
  QAction* file = menuBar()->addAction("Открыть файл");
  connect(file, &QAction::triggered, this, &TForm5::FileClick);
}

void TForm5::FileClick() {
  const QString path = ChooseListFile(this, startDir_);
  if (!path.isEmpty()) FileChosen(PathOf(path));
}

void TForm5::FileChosen(const std::filesystem::path& path) {
  const std::optional<ListFile> file = ReadListFile(path);
  if (!file) {
    Messages messages{"Не удается прочитать файл " + path.string()};
    ShowMessages(this, messages);
    return;
  }
  SetMemoLines(*memo_, file->lines);
}

void TForm5::FormClose() {
  Messages messages;
  ParseColloquiumList(ListEntries(MemoLines(*memo_)), messages);
  ShowMessages(this, messages);
}

void TForm5::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}
