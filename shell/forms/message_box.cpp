/*
 * Puts each kind of dialog behind a replaceable function object, so callers reach Qt only through
 * a sink. Each accessor returns a reference to a function-local static, built with the real dialog
 * on first call; assigning through that reference changes what all later calls do. ShowMessages
 * fetches its sink this way for each message.
 */
#include "shell/forms/message_box.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

MessageSink& MessageBoxSink() {
  static MessageSink sink = [](QWidget* parent, const std::string& text) {
    QMessageBox::information(parent, QString(), QString::fromStdString(text), QMessageBox::Ok);
  };
  return sink;
}

QuestionSink& QuestionBoxSink() {
  static QuestionSink sink = [](QWidget* parent, const std::string& text) {
    // Only an explicit Yes gives true; Enter falls on No.
    return QMessageBox::question(parent, QString(), QString::fromStdString(text),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
  };
  return sink;
}

ChoiceSink& ChoiceBoxSink() {
  static ChoiceSink sink = [](QWidget* parent, const std::string& text, const std::string& first,
                              const std::string& second) {
    QMessageBox box(QMessageBox::Question, QString(), QString::fromStdString(text),
                    QMessageBox::NoButton, parent);
    QPushButton* one = box.addButton(QString::fromStdString(first), QMessageBox::AcceptRole);
    QPushButton* two = box.addButton(QString::fromStdString(second), QMessageBox::RejectRole);
    box.setDefaultButton(two);
    // Escape or closing the window counts as the second button, so the comparison below gives
    // false.
    box.setEscapeButton(two);
    box.exec();
    return box.clickedButton() == one;
  };
  return sink;
}

SaveFileSink& SaveListFileSink() {
  static SaveFileSink sink = [](QWidget* parent, const std::filesystem::path& startDir,
                                const std::string& title) {
    QString name = QFileDialog::getSaveFileName(parent, QString::fromStdString(title),
                                                QString::fromStdString(startDir.string()),
                                                "Текстовые файлы (*.txt);;Все файлы (*)");
    // A name typed without an extension is a text file still.
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += ".txt";
    // Cancelling leaves name empty, which skips the suffix step and yields an empty path; "list"
    // becomes "list.txt", "list.csv" stays.
    return std::filesystem::path(name.toStdString());
  };
  return sink;
}

void ShowMessages(QWidget* parent, Messages& messages) {
  // Taken out before the first box opens: a modal box runs its own event loop, and messages added
  // meanwhile stay queued for a later call.
  const Messages shown = std::move(messages);
  // A moved-from object's content is unspecified, so the emptiness is made certain here.
  messages.clear();
  for (const std::string& m : shown) MessageBoxSink()(parent, m);
}
