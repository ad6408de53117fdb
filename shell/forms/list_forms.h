// The four list windows: exam questions 1 and 2, students, colloquium
// questions. Each is a text memo with a small menu, shown without blocking
// the main window; its close logic takes the edits over.
#pragma once

#include <QMainWindow>
#include <QPlainTextEdit>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/lists.h"

class QAction;

/// The memo's lines as a line-by-line reader sees them.
std::vector<std::string> MemoLines(const QPlainTextEdit& memo);
/// Replaces the memo's text with lines.
void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);

/// A window of exam questions: list 1 ("ma1.txt") or list 2 ("ma2.txt").
class TQuestionsForm : public QMainWindow {
  Q_OBJECT
 public:
  TQuestionsForm(int list, std::filesystem::path startDir);
  QPlainTextEdit* Memo1() { return memo_; }

  /// "Open File 1" / "Open File 2": the dialog, then OpenFileChosen.
  void OpenFileClick();
  /// The memo := the file's lines; list 1 also shows the path as caption.
  void OpenFileChosen(const std::filesystem::path& path);
  /// List 1 only: the memo leaving the focus saves the file and the
  /// questions, while the question count waits for the close; a file
  /// changed since the window read it is taken or asked about first, as at
  /// the close.
  void Memo1Exit();
  /// Saves the file, the questions and their count; a file changed since
  /// the window read it is read again when the memo was not edited, and the
  /// teacher chooses when it was.
  void FormClose();
  void HelpClick();
  /// At "Пуск": the list of an open window is taken as at its close; of a
  /// closed one, a file changed since the window read or wrote it is read
  /// again (questions and count taken), the teacher choosing when the memo
  /// was edited too.
  void TakeFileChanges(Messages& messages);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::filesystem::path ListPath() const;
  /// The file's list or the memo's as ChooseList says; the memo's is saved
  /// and taken when it was chosen or windowEdits count.
  void Take(bool withCount, bool windowEdits, Messages& messages);
  int list_;
  std::filesystem::path startDir_;
  std::optional<ListFile> read_;
  QPlainTextEdit* memo_;
  bool taking_ = false;
};

/// "Список вопросов 1".
class TForm2 final : public TQuestionsForm {
  Q_OBJECT
 public:
  explicit TForm2(std::filesystem::path startDir) : TQuestionsForm(1, std::move(startDir)) {}
};

/// "Список вопросов 2".
class TForm3 final : public TQuestionsForm {
  Q_OBJECT
 public:
  explicit TForm3(std::filesystem::path startDir) : TQuestionsForm(2, std::move(startDir)) {}
};

/// "Список студентов": the student list of named mode.
class TForm4 final : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm4(std::filesystem::path startDir);
  QPlainTextEdit* Memo1() { return memo_; }
  /// Called after a list file is chosen (the main window's caption follows).
  std::function<void()> onListChosen;

  void OpenFileClick();
  /// GroupName and StudentListFileName from the chosen file; the memo shows it.
  void OpenFileChosen(const std::filesystem::path& path);
  /// Writes the list back when it was edited; the names are taken over. A
  /// file changed since the window read it is read again when the memo was
  /// not edited, and the teacher chooses when it was.
  void FormClose();
  /// At "Пуск": the list of an open window is taken as at its close; of a
  /// closed one, a student list file changed since the window read it is
  /// read again (group and names taken), the teacher choosing when the memo
  /// was edited too.
  void TakeFileChanges(Messages& messages);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Take(bool windowEdits, Messages& messages);
  /// A list typed with no file: the file the teacher names for it, written
  /// and taken as a chosen list is.
  void KeepInNewFile(Messages& messages);
  std::filesystem::path startDir_;
  std::optional<ListFile> read_;
  QPlainTextEdit* memo_;
};

/// "Список вопросов": the colloquium questions, kept in the file its caption
/// names and parsed when it closes.
class TForm5 final : public QMainWindow {
  Q_OBJECT
 public:
  /// Its file dialog starts in startDir, as every list window's does.
  explicit TForm5(std::filesystem::path startDir);
  QPlainTextEdit* Memo1() { return memo_; }

  void FileClick();
  /// The memo := the file's lines; the caption names the file, which the
  /// window's edits go back to.
  void FileChosen(const std::filesystem::path& path);
  /// Saves the list to its file and parses it into the colloquium sections;
  /// a file changed since the window read it is read again when the memo
  /// was not edited, and the teacher chooses when it was. A list typed with
  /// no file asks for the file to keep it in.
  void FormClose();
  /// At "Пуск": the list of an open window is taken as at its close; of a
  /// closed one, a file changed since the window read or wrote it is read
  /// again and parsed, the teacher choosing when the memo was edited too.
  void TakeFileChanges(Messages& messages);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Take(bool windowEdits, Messages& messages);
  /// A list typed with no file: the file the teacher names for it, written.
  void KeepInNewFile(Messages& messages);
  std::filesystem::path startDir_;
  std::filesystem::path path_;  ///< the list's file; empty before one is chosen
  std::optional<ListFile> read_;
  QPlainTextEdit* memo_;
};

/// The open-file dialog of every list window: it starts in startDir and
/// offers text files first, any file on request; empty when cancelled.
QString ChooseListFile(QWidget* parent, const std::filesystem::path& startDir);

/// The colloquium window's caption: "Список вопросов: " and the list's path,
/// or "Список вопросов" before a file is chosen.
QString ColloquiumWindowCaption(const std::string& path);

/// The student window's caption: "Список студентов: " and the list's path,
/// or "Список студентов" before a list is chosen.
QString StudentWindowCaption(const std::string& path);
