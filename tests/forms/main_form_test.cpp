#include "shell/forms/main_form.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QAbstractScrollArea>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "build_paths.h"
#include "shell/catalogue.h"
#include "shell/folder_lock.h"
#include "shell/forms/list_forms.h"
#include "shell/forms/message_box.h"
#include "shell/help_texts.h"
#include "shell/setfile.h"
#include "shell/state.h"
#include "shell/texout/codec.h"
#include "shell/viewers.h"
#include "shell/window_presence.h"
#include "tests/shell/run_program.h"
#include "tests/shell/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Settings of the fixture folder: first 3, count 2, set 12, question set 4,
// mode "Задачи", a Windows TeX folder, department 1, university 0; problem 5
// on tab 1 and 3 on tab 2; tab 2 shown, level 2, answers on.
constexpr const char* kSettings =
    "3\n2\n12\n0\n4\n0\nC:\\texmf\\miktex\\bin\\\n\n1\n0\n\n\n*********************\n"
    "  5  3  1  1  1  1  1  1  1  1  1  2  0  2  1\n";

// Every file under dir with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = Bytes(e.path());
  return files;
}

template <typename Pred>
bool WaitFor(Pred done, int seconds = 60) {
  for (int i = 0; i < seconds * 20 && !done(); ++i) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return done();
}

// VELMORA_WINDOW_SHOTS=DIR keeps a picture of widget as DIR/<name>.png, so
// that what the window shows can be looked at; under an X server
// (QT_QPA_PLATFORM=xcb) the picture is the whole screen, as a teacher sees it.
void Shot(QWidget& widget, const std::string& name) {
  const char* shots = std::getenv("VELMORA_WINDOW_SHOTS");
  if (!shots) return;
  widget.show();
  widget.raise();
  const bool screen = QGuiApplication::platformName() == "xcb";
  for (int i = 0; i < (screen ? 10 : 1); ++i) {
    QCoreApplication::processEvents();
    if (screen) std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  const QPixmap picture = screen ? widget.screen()->grabWindow(0) : widget.grab();
  picture.save(QString::fromStdString((fs::path(shots) / (name + ".png")).string()));
}

// A question as the window puts it ("Да", "Нет"), kept as a picture.
void ShotQuestion(const std::string& text, const std::string& name) {
  QMessageBox box(QMessageBox::Question, QString(), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No);
  Shot(box, name);
}

// A question answered by buttons that say what they keep, kept as a picture.
void ShotChoice(const std::string& text, const std::vector<std::string>& buttons,
                const std::string& name) {
  QMessageBox box(QMessageBox::Question, QString(), QString::fromStdString(text));
  for (const std::string& b : buttons)
    box.addButton(QString::fromStdString(b), QMessageBox::ActionRole);
  Shot(box, name);
}

class MainForm : public ::testing::Test {
 protected:
  // A settings file whose line 11 names the student list at list.
  void WriteSettingsNamingList(const fs::path& list) {
    WriteTextFile(dir.path() / "TM_Book.txt", "1\n1\n1\n0\n0\n0\n\n\n0\n0\n" + list.string() +
                                                  "\nИВТ-21\n*********************\n"
                                                  "  5  1  1  1  1  1  1  1  1  1  1  1  1  1  0\n");
  }
  void SetUp() override {
    ResetState();
    MessageBoxSink() = [this](QWidget*, const std::string& text) { shown.push_back(text); };
    QuestionBoxSink() = [this](QWidget*, const std::string& text) {
      asked.push_back(text);
      return answer;
    };
    ChoiceBoxSink() = [this](QWidget*, const std::string& text, const std::string& first,
                             const std::string& second) {
      asked.push_back(text);
      buttons = {first, second};
      return answer;
    };
    // A list typed with no file is kept where the teacher says.
    SaveListFileSink() = [this](QWidget*, const fs::path& start, const std::string&) {
      saveAskedIn.push_back(start);
      return saveAs;
    };
    saveAs = dir.path() / "typed.txt";
    WriteTextFile(dir.path() / "kaf.txt",
                  "Кафедра теоретической механики\nКафедра физики\n"
                  "Кафедра высшей математики\n");
    WriteTextFile(dir.path() / "vuz.txt", "Технический университет\n");
    WriteTextFile(dir.path() / "ma1.txt", "Вопрос 1-1\nВопрос 1-2\n");
    WriteTextFile(dir.path() / "ma2.txt", "Вопрос 2-1\n");
    WriteTextFile(dir.path() / "TM_Book.txt", kSettings);
  }
  void TearDown() override {
    // VELMORA_WINDOW_SHOTS=DIR keeps each test's window as DIR/<test>.png,
    // so that what the window shows can be looked at.
    if (form) Shot(*form, ::testing::UnitTest::GetInstance()->current_test_info()->name());
    form.reset();
  }
  TForm1& Open(int screenHeight = 1080,
               std::chrono::milliseconds folderWait = kFolderLockWait) {
    // The window before goes first: two at once on the folder are told apart.
    form.reset();
    form = std::make_unique<TForm1>(MainFormOptions{.startDir = dir.path(),
                                                    .launcher = &launcher,
                                                    .runLatex = false,
                                                    .screenHeight = screenHeight,
                                                    .random = SeededRandom(7),
                                                    .folderWait = folderWait});
    return *form;
  }
  /// The window whose "Пуск" runs latex.
  TForm1& OpenWithLatex() {
    form.reset();
    form = std::make_unique<TForm1>(MainFormOptions{.startDir = dir.path(),
                                                    .launcher = &launcher,
                                                    .runLatex = true,
                                                    .screenHeight = 1080,
                                                    .random = SeededRandom(7)});
    return *form;
  }
  TempDir dir;
  RecordingLauncher launcher;
  std::vector<std::string> shown;
  std::vector<std::string> asked;  ///< the questions put, each answered by answer
  std::vector<std::string> buttons;  ///< the buttons of the last choice put
  bool answer = false;
  fs::path saveAs;                   ///< the save dialog's answer (empty: cancelled)
  std::vector<fs::path> saveAskedIn;  ///< the folders the save dialogs started in
  std::unique_ptr<TForm1> form;
};

TEST_F(MainForm, StartUpShowsTheCatalogueAndTheSavedState) {
  TForm1& f = Open();
  ASSERT_EQ(f.PageControl1->count(), kTabCount);
  for (int tab = 1; tab <= kTabCount; ++tab) {
    SCOPED_TRACE(tab);
    EXPECT_EQ(f.PageControl1->tabText(tab - 1).toStdString(), TabCaption(tab));
    EXPECT_EQ(f.TabButtons->button(tab - 1)->text().toStdString(), TabCaption(tab));
    QListWidget* list = f.ListBoxes[tab - 1];
    ASSERT_EQ(list->count(), TitleCount(tab));
    for (int n = 1; n <= TitleCount(tab); ++n)
      EXPECT_EQ(list->item(n - 1)->text().toStdString(),
                std::to_string(n) + ". " + ProblemTitle(tab, n));
  }
  EXPECT_EQ(f.PageControl1->currentIndex(), 1);
  EXPECT_TRUE(f.TabButtons->button(1)->isChecked());
  EXPECT_EQ(f.ListBoxes[0]->currentRow(), 4);
  EXPECT_EQ(f.ListBoxes[1]->currentRow(), 2);
  EXPECT_EQ(f.SpinNfirst->value(), 3);
  EXPECT_EQ(f.SpinN_var->value(), 2);
  EXPECT_EQ(f.SpinEdit3->value(), 12);
  EXPECT_EQ(f.SpinEdit4->value(), 4);
  EXPECT_EQ(f.SpinUroven->value(), 2);
  EXPECT_EQ(f.SpinN_St_probl->value(), 2);
  EXPECT_EQ(f.RG1Buttons->checkedId(), 0);
  EXPECT_TRUE(f.otvmenu->isChecked());
  EXPECT_FALSE(f.NameMenu->isChecked());
  EXPECT_EQ(f.KafComboBox->count(), 3);
  EXPECT_EQ(f.KafComboBox->currentText().toStdString(), "Кафедра физики");
  EXPECT_EQ(f.windowTitle().toStdString(), " Velmora    ");
  EXPECT_TRUE(f.Yap1->isVisible() == false && f.Ps1->isVisible() == false);
  EXPECT_TRUE(f.LabelQuestionSet->isHidden());
  EXPECT_FALSE(f.PageControl1->isHidden());
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(fs::is_directory(dir.path() / "otv"));
}

// The student list that a folder's settings name is read only from inside
// the folder: one outside is said at start and never read; the same file
// chosen in the dialog is the teacher's own choice.
TEST_F(MainForm, ASettingsListOutsideTheFolderIsSaidAndNotRead) {
  TempDir outside;
  const fs::path secret = outside.path() / "secret.txt";
  WriteTextFile(secret, "Секретная группа\nСекретов С.С.\n");
  WriteSettingsNamingList(secret);
  TForm1& f = Open();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].starts_with("TM_Book.txt:11: список студентов «" + secret.string() +
                                   "» лежит вне начальной папки " + dir.path().string()))
      << shown[0];
  EXPECT_EQ(StudentLineCount, 0);
  shown.clear();
  f.PageControl1->setCurrentIndex(0);
  f.N1Click();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("список студентов не загружен"), std::string::npos) << shown[0];
  for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
    if (!e.is_regular_file()) continue;
    EXPECT_EQ(Bytes(e.path()).find(Utf8ToCp1251("Секретов")), std::string::npos) << e.path();
  }
  shown.clear();
  f.Form4()->OpenFileChosen(secret);
  EXPECT_TRUE(shown.empty()) << shown.front();
  EXPECT_EQ(StudentLineCount, 2);
}

TEST_F(MainForm, NamedStartShowsTheGroupAndAShortenedListSelectsNothing) {
  WriteTextFile(dir.path() / "TM_Book.txt",
                "1\n1\n1\n0\n0\n1\n\n\n7\n0\n/x/gr.txt\nИВТ-21\n*********************\n"
                "  1  1  1  1  1  1  1  1  1  1  1  1  1  1  0\n");
  TForm1& f = Open();
  EXPECT_EQ(f.windowTitle().toStdString(), " Velmora    ИВТ-21");
  EXPECT_EQ(f.KafComboBox->currentIndex(), -1);
  EXPECT_EQ(f.RG1Buttons->checkedId(), 1);
  EXPECT_TRUE(f.LabelNfirst->isHidden());
  EXPECT_TRUE(f.N9->isVisible());
  EXPECT_TRUE(f.vpr1->isVisible());
}

TEST_F(MainForm, ModeClicksReachTheWidgets) {
  TForm1& f = Open();
  f.RG1Buttons->button(2)->click();
  EXPECT_TRUE(f.PageControl1->isHidden());
  // The colloquium's one count: the sheets, labelled so.
  EXPECT_FALSE(f.LabelSet->isHidden());
  EXPECT_EQ(f.LabelSet->text().toStdString(), "Число листов");
  EXPECT_FALSE(f.SpinEdit3->isHidden());
  EXPECT_TRUE(f.SpinN_var->isHidden());
  EXPECT_TRUE(f.N14->isVisible());
  f.RG1Buttons->button(1)->click();
  EXPECT_FALSE(f.EditData->isHidden());
  // One problem goes on the tickets, so one stays selected.
  f.show();
  QListWidget* list = f.ListBoxes[0];
  for (const int row : {1, 3})
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  EXPECT_EQ(list->selectedItems().size(), 1);
  f.NameMenu->trigger();
  EXPECT_TRUE(f.SpinEdit3->isHidden());
  EXPECT_EQ(f.windowTitle().toStdString(), "");
  f.RG1Buttons->button(1)->click();  // the chosen item again: its rules again
  EXPECT_FALSE(f.SpinEdit3->isHidden());
}

TEST_F(MainForm, RunWritesWhatBatchWritesAndShowsTheViewerItems) {
  TForm1& f = Open();
  f.PageControl1->setCurrentIndex(0);  // "Анализ", problem 5 selected
  f.N1Click();
  ASSERT_TRUE(shown.empty()) << shown.front();
  EXPECT_TRUE(f.Yap1->isVisible());
  EXPECT_TRUE(f.Ps1->isVisible());
  EXPECT_FALSE(f.pdf->isVisible());
  EXPECT_EQ(f.windowTitle().toStdString(), "   Файл данных  " + SetFileName);
  EXPECT_EQ(OutputBaseName.str(), "o5a12B");
  const auto byWindow = Snapshot(dir.path());
  ASSERT_TRUE(byWindow.count("o5a12B.tex"));

  // The same state through --batch, in the same folder (so with the same set).
  const std::string command = std::string(VELMORA_BINARY) + " --batch --no-latex --dir '" +
                              dir.path().string() +
                              "' --tab 1 --problem 5 --level 2 --first 3 --count 2 --set 12 "
                              "--answers > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(Snapshot(dir.path()), byWindow);

  // The viewer commands hand their argument vectors over (latex and dvips
  // did their part).
  std::ofstream(dir.path() / "o5a12B.dvi") << "dvi";
  std::ofstream(dir.path() / "o5a12B.ps") << "ps";
  GsViewPath = (dir.path() / "viewer").string();
  std::ofstream(GsViewPath) << "#!/bin/sh\n";
  fs::permissions(GsViewPath, fs::perms::owner_all);
  f.Ps1Click();
  EXPECT_TRUE(f.pdf->isVisible());
  EXPECT_TRUE(f.GsView->isVisible());
  Level = 5;  // a changed level does not rename the last run's files
  f.pdfClick();
  f.Yap1Click();
  f.GsViewClick();
  ASSERT_EQ(launcher.chains.size(), 4u);
  using Argv = std::vector<std::string>;
  EXPECT_EQ(launcher.chains[0][0].argv, (Argv{"dvips", "-R2", "-o", "o5a12B.ps", "o5a12B.dvi"}));
  EXPECT_EQ(launcher.chains[1][0].argv, (Argv{"ps2pdf", "-dSAFER", "o5a12B.ps", "o5a12B.pdf"}));
  EXPECT_EQ(launcher.chains[2].size(), 2u);
  EXPECT_EQ(launcher.chains[3][0].argv, (Argv{GsViewPath, "o5a12B.ps"}));
  // Each in a private folder, never the start folder.
  for (const auto& chain : launcher.chains)
    for (const LaunchCommand& c : chain) EXPECT_TRUE(c.privateFolder && c.folder != dir.path());
  EXPECT_TRUE(shown.empty());
}

// "PDF", "GsView" and "Yap" hand out this run's document: after a second
// "Пуск" the .ps of the first is made again from the new .dvi; while latex
// still compiles, they, like "Ps", start nothing.
TEST_F(MainForm, HandoutsComeFromThisRunsDocument) {
  TForm1& f = Open();
  f.PageControl1->setCurrentIndex(0);
  f.N1Click();
  ASSERT_TRUE(shown.empty()) << shown.front();
  const fs::path dvi = dir.path() / "o5a12B.dvi", ps = dir.path() / "o5a12B.ps";
  std::ofstream(dvi) << "dvi of the first run";
  std::ofstream(ps) << "ps of the first run";
  GsViewPath = (dir.path() / "viewer").string();
  std::ofstream(GsViewPath) << "#!/bin/sh\n";
  fs::permissions(GsViewPath, fs::perms::owner_all);
  f.N1Click();
  ASSERT_TRUE(shown.empty()) << shown.front();
  std::ofstream(dvi) << "dvi of the second run";
  fs::last_write_time(ps, fs::last_write_time(dvi) - std::chrono::seconds(5));
  f.pdfClick();
  f.GsViewClick();
  f.Yap1Click();
  ASSERT_EQ(launcher.chains.size(), 3u);
  for (const auto& chain : launcher.chains) {
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0].argv[0], "dvips");
    EXPECT_EQ(Bytes(chain[0].folder / "o5a12B.dvi"), "dvi of the second run");
  }
  EXPECT_EQ(launcher.chains[0][1].argv[0], "ps2pdf");
  EXPECT_TRUE(shown.empty());
  // A .ps made from this .dvi is converted as it is.
  fs::last_write_time(ps, fs::last_write_time(dvi) + std::chrono::seconds(5));
  launcher.chains.clear();
  f.pdfClick();
  ASSERT_EQ(launcher.chains.size(), 1u);
  ASSERT_EQ(launcher.chains[0].size(), 1u);
  EXPECT_EQ(Bytes(launcher.chains[0][0].folder / "o5a12B.ps"), "ps of the first run");

  // A latex that takes its time.
  const TempDir tools;
  std::ofstream(tools.path() / "latex") << "#!/bin/sh\nsleep 2\nexit 1\n";
  fs::permissions(tools.path() / "latex", fs::perms::owner_all);
  const std::string path = std::getenv("PATH");
  setenv("PATH", (tools.path().string() + ":" + path).c_str(), 1);
  form.reset();
  TForm1& g = OpenWithLatex();
  g.PageControl1->setCurrentIndex(0);
  g.N1Click();
  setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(g.LatexRunning());
  launcher.chains.clear();
  shown.clear();
  g.pdfClick();
  g.GsViewClick();
  g.Yap1Click();
  g.Ps1Click();
  EXPECT_TRUE(launcher.chains.empty());
  std::vector<std::string> said;
  for (const char* button : {"PDF", "GsView", "Yap", "Ps"}) {
    said.push_back("latex еще компилирует документ; нажмите «" + std::string(button) +
                   "», когда он закончит.");
  }
  EXPECT_EQ(shown, said);
  EXPECT_TRUE(WaitFor([&] { return !g.LatexRunning(); }));
}

TEST_F(MainForm, RunsThatWouldWriteEmptyDocumentsAreRefused) {
  struct Case {
    const char* name;
    std::function<void(TForm1&)> arrange;
    std::string message;
  } cases[] = {
      {"no problem selected",
       [](TForm1& f) {
         f.PageControl1->setCurrentIndex(0);
         f.ListBoxes[0]->setCurrentRow(-1);
       },
       "Не выбрана задача: выберите задачу в списке вкладки \"Анализ\""},
      {"tickets with a problem, none selected",
       [](TForm1& f) {
         f.RG1Buttons->button(1)->click();
         f.N12Click();
         f.ListBoxes[1]->setCurrentRow(-1);
       },
       "Не выбрана задача: выберите задачу в списке вкладки \"Механика материалов\""},
      {"tickets, empty question list 2",
       [this](TForm1& f) {
         f.RG1Buttons->button(1)->click();
         Question2Count = 0;  // as read from an empty ma2.txt
       },
       "Список вопросов 2 пуст: впишите вопросы в файл " + (dir.path() / "ma2.txt").string() +
           " (по одному на строке) или в окно «Список 2»"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    shown.clear();
    TForm1& f = Open();
    c.arrange(f);
    const auto before = Snapshot(dir.path());
    f.N1Click();
    EXPECT_EQ(shown, std::vector<std::string>{c.message});
    EXPECT_EQ(Snapshot(dir.path()), before);
    EXPECT_FALSE(f.Yap1->isVisible());
  }
}

TEST_F(MainForm, QtDialogsAndButtonsSpeakRussian) {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  std::vector<std::string> texts;
  for (const QPushButton* b : dialog.findChildren<QPushButton*>())
    texts.push_back(b->text().toStdString());
  for (const QLabel* l : dialog.findChildren<QLabel*>()) texts.push_back(l->text().toStdString());
  for (const char* text : {"&Открыть", "Отмена", "&Имя файла:"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end())
        << text << " (is qt6-translations-l10n installed? scripts/setup installs it)";
  }
  // The type column's names, which Qt asks for under another context.
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder").toStdString(),
            "Папка");
  // The desktop's dialog would speak its own language: Qt's is used.
  if (QLocale::system().language() != QLocale::Russian) {
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
  }
  // Qt took the desktop's locale for the C library; numbers still carry a
  // decimal point (under a Russian desktop the window wrote "1,5" before).
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  // The program's own English menu captions stay as they are.
  TForm1& f = Open();
  EXPECT_EQ(f.Yap1->text().toStdString(), "Yap");
  EXPECT_EQ(f.GsView->text().toStdString(), "GsView");
}

TEST_F(MainForm, DeleteButtonAfterANamedRun) {
  const fs::path students = dir.path() / "gr.txt";
  WriteTextFile(students, "ИВТ-21\nИванов И.И.\nПетров П.П.\n");
  TForm1& f = Open();
  StudentListFileName = students.string();
  GroupName = "ИВТ-21";
  f.Form4()->OpenFileChosen(students);
  EXPECT_EQ(f.windowTitle().toStdString(), students.string());
  f.NameMenuClick();
  f.PageControl1->setCurrentIndex(0);
  f.N1Click();
  ASSERT_TRUE(shown.empty()) << shown.front();
  EXPECT_FALSE(f.ButtonDeL->isHidden());
  ASSERT_TRUE(fs::exists(SetFileName));
  // It names the file it would delete, and deletes it only on "Да".
  f.ButtonDeL->click();
  EXPECT_EQ(asked, std::vector<std::string>{DeleteSetQuestion(SetFileName, "ИВТ-21", "ИВТ-21")});
  ShotQuestion(asked[0], "DeleteSetQuestion");
  EXPECT_NE(asked[0].find(SetFileName), std::string::npos);
  EXPECT_TRUE(fs::exists(SetFileName));
  answer = true;
  f.ButtonDeL->click();
  EXPECT_FALSE(fs::exists(SetFileName));
  EXPECT_EQ(f.windowTitle().toStdString(), "   Файл данных  " + SetFileName);
  // Something says it is done.
  EXPECT_EQ(f.StatusLine->text().toStdString(),
            "Файл набора " + SetFileName + " удален: следующий «Пуск» составит новые варианты.");
  EXPECT_TRUE(f.ButtonDeL->isHidden());  // nothing left to delete
  EXPECT_TRUE(shown.empty());
}

TEST_F(MainForm, ClosingSavesListsTicketOrderAndSettings) {
  const fs::path students = dir.path() / "gr.txt";
  const std::string studentBytes = Utf8ToCp1251("ИВТ-21\r\nИванов И.И.\r\n");
  std::ofstream(students, std::ios::binary) << studentBytes;
  TForm1& f = Open();
  f.Form4()->OpenFileChosen(students);
  fs::last_write_time(students, fs::file_time_type::clock::now() - std::chrono::hours(1));
  const auto studentTime = fs::last_write_time(students);
  f.vpr1Click();
  f.N9Click();
  f.Form2()->Memo1()->setPlainText("Вопрос A\nВопрос B\nВопрос C\n");
  f.SpinUroven->setValue(7);
  f.PageControl1->setCurrentIndex(3);
  f.EditData->setText("12 июня 2026г.");
  f.close();
  EXPECT_TRUE(shown.empty()) << shown.front();
  EXPECT_EQ(ReadTextFile(dir.path() / "ma1.txt").value_or(""), "Вопрос A\nВопрос B\nВопрос C\n");
  EXPECT_EQ(Question1Count, 3);
  EXPECT_EQ(Questions1[3], "Вопрос C");
  EXPECT_EQ(fs::last_write_time(students), studentTime);  // unchanged: not rewritten
  const std::string settings = ReadTextFile(dir.path() / "TM_Book.txt").value_or("");
  EXPECT_NE(settings.find("  4  0  7  1\n"), std::string::npos) << settings;
  EXPECT_NE(settings.find("C:\\texmf\\miktex\\bin\\\n"), std::string::npos);  // kept as it was
  EXPECT_NE(ReadTextFile(TicketFileName).value_or("").find("12 июня 2026г."), std::string::npos);
}

TEST_F(MainForm, StudentWindowRewritesAnEditedList) {
  const fs::path students = dir.path() / "gr.txt";
  WriteTextFile(students, "ИВТ-21\nИванов И.И.\n");
  TForm1& f = Open();
  f.Form4()->OpenFileChosen(students);
  f.N9Click();
  f.Form4()->Memo1()->setPlainText("ИВТ-21\nИванов И.И.\nСидоров С.С.\n");
  f.close();
  EXPECT_EQ(ReadTextFile(students).value_or(""), "ИВТ-21\nИванов И.И.\nСидоров С.С.\n");
  EXPECT_EQ(StudentLineCount, 3);
  EXPECT_EQ(StudentNames[3].str(), "Сидоров С.С.");
}

TEST_F(MainForm, ColloquiumWindowIsParsedWhenTheProgramCloses) {
  TForm1& f = Open();
  f.RG1Buttons->button(2)->click();
  f.N14Click();
  f.Form5()->Memo1()->setPlainText("Вопрос A1\nВопрос A2\n###\nВопрос B1\n***\n");
  f.close();
  EXPECT_EQ(ColloquiumSectionCount, 2);
  EXPECT_EQ(ColloquiumSectionSize[1], 2);
  EXPECT_EQ(ColloquiumQuestions[2][1], "Вопрос B1");
  // The mode line of the settings is the sixth; line 4 the sheets, which a
  // file without them (0) counted by the set.
  EXPECT_EQ(ReadTextFile(dir.path() / "TM_Book.txt").value_or("").rfind("3\n2\n12\n12\n4\n2\n", 0),
            0u);
}

TEST_F(MainForm, QuestionWindowLeavingTheMemoSavesWithoutCount) {
  TForm1& f = Open();
  f.vpr1Click();
  f.Form2()->Memo1()->setPlainText("Q1\nQ2\nQ3\n");
  f.Form2()->Memo1Exit();
  EXPECT_EQ(ReadTextFile(dir.path() / "ma1.txt").value_or(""), "Q1\nQ2\nQ3\n");
  EXPECT_EQ(Questions1[3], "Q3");
  EXPECT_EQ(Question1Count, 2);
  f.Form2()->close();
  EXPECT_EQ(Question1Count, 3);
}

TEST_F(MainForm, QuitKeyOnlyOutsideTextFields) {
  TForm1& f = Open();
  f.RG1Buttons->button(1)->click();  // tickets: the date field is shown
  f.show();
  QApplication::setActiveWindow(&f);
  // In a field or a list the key is a letter in either layout.
  for (QWidget* w : std::initializer_list<QWidget*>{f.EditData, f.SpinN_var, f.SpinUroven,
                                                   f.ListBoxes[0], f.ListBoxes[0]->viewport()}) {
    SCOPED_TRACE(w->objectName().toStdString());
    w->setFocus();
    for (const char* key : {"q", "Q", "й"}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QString::fromUtf8(key));
      QApplication::sendEvent(w, &press);
      EXPECT_TRUE(f.isVisible()) << key;
    }
  }
  EXPECT_TRUE(f.EditData->text().endsWith("й"));
  f.EditData->setText("5 июня");
  f.SpinUroven->setValue(4);
  // On a mode button the Russian layout's key ends the program as Q does.
  QWidget* button = f.RG1Buttons->button(1);
  button->setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QString("й"));
  QApplication::sendEvent(button, &press);
  EXPECT_FALSE(f.isVisible());
  const std::string settings = ReadTextFile(dir.path() / "TM_Book.txt").value_or("");
  EXPECT_NE(settings.find("  0  4  1\n"), std::string::npos) << settings;
  // Closed in order: the ticket order is saved too, with the typed date.
  EXPECT_NE(ReadTextFile(TicketFileName).value_or("").find("5 июня"), std::string::npos);
}

TEST_F(MainForm, HelpItemsShowTheirTexts) {
  TForm1& f = Open();
  ASSERT_EQ(f.HelpActions.size(), HelpItems().size());
  for (std::size_t i = 0; i < f.HelpActions.size(); ++i) {
    shown.clear();
    f.HelpActions[i]->trigger();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], HelpItems()[i].text);
  }
  EXPECT_EQ(f.HelpActions.back()->text().toStdString(), "О программе");
  EXPECT_EQ(shown[0].rfind("Программа-генератор задач (V14.9).", 0), 0u);
}

TEST_F(MainForm, LayoutAt1080) {
  TForm1& f = Open(1080);
  EXPECT_EQ(f.width(), 1216);
  // The screen's height less 80 px: its title bar and a panel fit beside it.
  EXPECT_EQ(f.height(), 1000);
  // The tab rows and the pages share the page control's place.
  EXPECT_EQ(f.TabRows->geometry().united(f.PageControl1->geometry()), QRect(536, 0, 660, 920));
  for (QAbstractButton* b : f.TabButtons->buttons())
    EXPECT_TRUE(f.TabRows->rect().contains(b->geometry())) << b->text().toStdString();
  EXPECT_EQ(f.font().pointSize(), 11);
  EXPECT_EQ(f.ListBoxes[0]->font().pointSize(), 10);
}

TEST_F(MainForm, SmallItemsOfTheWindow) {
  WriteTextFile(dir.path() / "vuz.txt",
                "Федеральное государственное бюджетное образовательное учреждение высшего "
                "образования «Технический университет»\n");
  TForm1& f = Open(768);
  // A 768 px screen keeps room for a panel below the window.
  EXPECT_EQ(f.height(), 688);
  EXPECT_EQ(f.font().pointSize(), 9);
  // 34 variants are the most a set holds: 35 is typed whole, for "Пуск" to
  // refuse with the cap said.
  EXPECT_GT(f.SpinN_var->maximum(), 34);
  // A long university name shows its beginning; the whole of it is the tooltip.
  EXPECT_EQ(f.VuzComboBox->lineEdit()->cursorPosition(), 0);
  EXPECT_EQ(f.VuzComboBox->toolTip(), f.VuzComboBox->currentText());
  // A window whose caption is empty shows the program's name, as the start does.
  EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "Velmora");
  // The list windows speak Russian.
  for (QMainWindow* w :
       std::initializer_list<QMainWindow*>{f.Form2(), f.Form3(), f.Form4(), f.Form5()}) {
    for (QAction* a : w->menuBar()->actions()) {
      const std::string text = a->text().toStdString();
      EXPECT_TRUE(text == "Открыть файл" || text == "Справка") << text;
    }
  }
  EXPECT_EQ(f.Form4()->windowTitle().toStdString(), "Список студентов");
  // Named mode on problem 5 of "Анализ": "Число задач" counts nothing (the
  // list's length does), so it is not shown; the rest lies inside the window.
  f.NameMenuClick();
  f.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.SpinN_St_probl->isHidden());
  EXPECT_TRUE(f.LabelN_St_probl->isHidden());
  for (QWidget* w : std::initializer_list<QWidget*>{f.SpinUroven, f.KafComboBox}) {
    EXPECT_TRUE(f.centralWidget()->rect().contains(w->geometry())) << w->objectName().toStdString();
  }
}

// The status line says which document "Пуск" wrote.
TEST_F(MainForm, StatusLineNamesTheDocument) {
  TForm1& f = Open();
  f.PageControl1->setCurrentIndex(0);
  f.N1Click();
  ASSERT_TRUE(shown.empty()) << shown.front();
  EXPECT_EQ(f.StatusLine->text().toStdString(),
            "Записан " + (dir.path() / "o5a12B.tex").string() + ".");
  f.ListBoxes[0]->setCurrentRow(-1);
  f.N1Click();
  EXPECT_EQ(f.StatusLine->text().toStdString(), "Документ не записан.");
}

// "Пуск" while another run (here: a batch run's hold) works in the start
// folder waits beside the event loop, then writes nothing and says why;
// afterwards it runs.
TEST_F(MainForm, AnotherRunInTheFolderRefusesPuskUntilItEnds) {
  TForm1& f = Open(1080, std::chrono::milliseconds(300));
  f.PageControl1->setCurrentIndex(0);
  const auto before = Snapshot(dir.path());
  {
    const StartFolderLock other = StartFolderLock::Take(dir.path());
    f.N1Click();
    EXPECT_TRUE(f.FolderWaiting());
    ASSERT_TRUE(WaitFor([&] { return !f.FolderWaiting(); }, 5));
  }
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].starts_with("В папке " + dir.path().string() +
                                   " уже работает другой запуск Velmora"))
      << shown[0];
  EXPECT_EQ(f.StatusLine->text().toStdString(), "Документ не записан.");
  EXPECT_EQ(Snapshot(dir.path()), before);
  shown.clear();
  f.N1Click();
  EXPECT_TRUE(shown.empty()) << shown.front();
  EXPECT_TRUE(fs::exists(dir.path() / "o5a12B.tex"));
}

// "Ps" and "PDF" say in the status line which file they wrote, or why not.
TEST_F(MainForm, StatusLineSaysWhatPsAndPdfDid) {
  TForm1& f = Open();
  f.PageControl1->setCurrentIndex(0);
  f.N1Click();
  ASSERT_TRUE(shown.empty()) << shown.front();
  const auto status = [&f] { return f.StatusLine->text().toStdString(); };
  const std::string ps = (dir.path() / "o5a12B.ps").string();
  const std::string pdf = (dir.path() / "o5a12B.pdf").string();
  // latex was not run: no .dvi to convert.
  f.Ps1Click();
  EXPECT_EQ(status(), ps + " не записан: нет файла o5a12B.dvi.");
  EXPECT_EQ(shown, std::vector<std::string>{"Нет файла " + (dir.path() / "o5a12B.dvi").string() +
                                            ": его делает latex после «Пуск»"});
  EXPECT_TRUE(launcher.chains.empty());
  shown.clear();
  // The programs' files as they would write them.
  std::ofstream(dir.path() / "o5a12B.dvi") << "dvi";
  std::ofstream(ps) << "ps";
  // While dvips writes, "PDF" waits for it.
  launcher.ending = ChainEnd::kRunning;
  f.Ps1Click();
  EXPECT_EQ(status(), "dvips пишет " + ps + "...");
  f.pdfClick();
  EXPECT_EQ(shown, std::vector<std::string>{
                       "dvips еще пишет o5a12B.ps; нажмите «PDF», когда он закончит."});
  shown.clear();
  launcher.ending = ChainEnd::kSucceeded;
  f.Ps1Click();
  EXPECT_EQ(status(), "dvips записал " + ps + " (листы A4).");
  launcher.ending = ChainEnd::kFailed;
  f.pdfClick();
  EXPECT_EQ(status(), "ps2pdf завершился с ошибкой: " + pdf + " не записан.");
  Shot(f, "StatusLineAfterAFailedPdf");
  launcher.ending = ChainEnd::kSucceeded;
  std::ofstream(pdf) << "pdf";
  f.pdfClick();
  EXPECT_EQ(status(), "ps2pdf записал " + pdf + " (листы A4).");
  EXPECT_TRUE(shown.empty());
}

// "Обновить файл" stands beside the status line: whole on a low screen,
// whatever the status line holds.
TEST_F(MainForm, DeleteButtonIsWholeOnALowScreen) {
  const fs::path students = dir.path() / "gr.txt";
  WriteTextFile(students, "ИВТ-21\nИванов И.И.\nПетров П.П.\n");
  TForm1& f = Open(768);
  f.Form4()->OpenFileChosen(students);
  f.NameMenuClick();
  f.PageControl1->setCurrentIndex(0);
  f.N1Click();
  ASSERT_TRUE(shown.empty()) << shown.front();
  f.show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(f.ButtonDeL->isVisible());
  const auto inWindow = [&f](QWidget* w) { return QRect(w->mapTo(&f, QPoint(0, 0)), w->size()); };
  EXPECT_TRUE(f.rect().contains(inWindow(f.ButtonDeL)));
  EXPECT_FALSE(inWindow(f.ButtonDeL).intersects(inWindow(f.StatusLine)));
  EXPECT_FALSE(inWindow(f.ButtonDeL).intersects(inWindow(f.centralWidget())));
}

// The dialog that click opens: its folder and filters, then it is cancelled.
struct DialogSeen {
  QString folder;
  QStringList filters;
  QString selected;
};
DialogSeen OpenedDialog(const std::function<void()>& click, const std::string& shot) {
  DialogSeen seen;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer.stop();
    seen = {dialog->directory().canonicalPath(), dialog->nameFilters(),
            dialog->selectedNameFilter()};
    Shot(*dialog, shot);
    dialog->reject();
  });
  timer.start(20);
  click();
  return seen;
}

// Every list window's "Открыть файл" starts in the start folder, where the
// teacher's lists are, and filters the same way: text files first.
TEST_F(MainForm, ListDialogsOpenInTheStartFolder) {
  TForm1& f = Open();
  const QString start = QDir(QString::fromStdString(dir.path().string())).canonicalPath();
  const struct {
    const char* shot;
    std::function<void()> click;
  } dialogs[] = {{"DialogOfList1", [&] { f.Form2()->OpenFileClick(); }},
                 {"DialogOfList2", [&] { f.Form3()->OpenFileClick(); }},
                 {"DialogOfStudents", [&] { f.Form4()->OpenFileClick(); }},
                 {"DialogOfColloquium", [&] { f.Form5()->FileClick(); }}};
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.shot);
    const DialogSeen seen = OpenedDialog(d.click, d.shot);
    EXPECT_EQ(seen.folder, start);
    EXPECT_EQ(seen.filters, QStringList({"Текстовые файлы (*.txt)", "Все файлы (*)"}));
    EXPECT_EQ(seen.selected, "Текстовые файлы (*.txt)");
  }
  EXPECT_TRUE(shown.empty());
}

// A first start in an empty folder: one message names the lists created and
// what goes into them.
TEST_F(MainForm, FirstStartInAnEmptyFolderSaysItOnce) {
  for (const char* file : {"kaf.txt", "vuz.txt", "ma1.txt", "ma2.txt", "TM_Book.txt"})
    fs::remove(dir.path() / file);
  Open();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(
      shown[0].starts_with("Нет файлов kaf.txt, vuz.txt, ma1.txt и ma2.txt: они созданы "
                           "пустыми в папке " +
                           dir.path().string() + ". Впишите в них:\n"))
      << shown[0];
  EXPECT_NE(shown[0].find("\nma2.txt - экзаменационные вопросы 2"), std::string::npos);
  QMessageBox box(QMessageBox::Information, QString(), QString::fromStdString(shown[0]),
                  QMessageBox::Ok);
  Shot(box, "FirstStartMessage");
}

// A named run whose document belongs to another group asks first.
TEST_F(MainForm, AnotherGroupsDocumentIsReplacedOnlyWhenTheTeacherSaysSo) {
  TForm1& f = Open();
  f.NameMenuClick();
  f.PageControl1->setCurrentIndex(0);
  const auto runFor = [&](const std::string& group, const std::string& file) {
    WriteTextFile(dir.path() / file, group + "\nИванов И.И.\n");
    f.Form4()->OpenFileChosen(dir.path() / file);
    f.N1Click();
  };
  runFor("ИВТ-21 а", "a.txt");
  ASSERT_TRUE(shown.empty()) << shown.front();
  const fs::path document = dir.path() / "o5aIVT-21B.tex";
  const std::string first = Bytes(document);
  runFor("ИВТ-21 б", "b.txt");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find("Заменить документ группы «ИВТ-21 а»?"), std::string::npos) << asked[0];
  EXPECT_EQ(Bytes(document), first);
  EXPECT_EQ(f.StatusLine->text().toStdString(),
            "Документ не записан: он остался документом другой группы.");
  answer = true;
  f.N1Click();
  EXPECT_NE(Bytes(document), first);
  // The set that group "ИВТ-21 а" drew serves this group too: said in the status line.
  EXPECT_NE(f.StatusLine->text().toStdString().find("группа «ИВТ-21 б» получит те же задачи"),
            std::string::npos);
  // "Обновить файл" names the group that drew the set, and the one that shares it.
  f.ButtonDeL->click();
  EXPECT_NE(asked.back().find("? Он составлен для группы «ИВТ-21 а», и группа «ИВТ-21 б» "
                              "получает те же задачи"),
            std::string::npos)
      << asked.back();
  EXPECT_TRUE(shown.empty());
}

// With the real tools: "Пуск" (latex), "Ps", then "PDF"; page 1 of the PDF
// rendered to PNG carries ink.
TEST_F(MainForm, RealToolsLeaveAPdf) {
  for (const char* tool : {"latex", "dvips", "ps2pdf", "gs"})
    if (!ProgramExists(tool)) GTEST_SKIP() << tool << " is not installed";
  ProcessLauncher real;
  form = std::make_unique<TForm1>(MainFormOptions{.startDir = dir.path(),
                                                  .launcher = &real,
                                                  .runLatex = true,
                                                  .screenHeight = 1080,
                                                  .random = SeededRandom(7)});
  TForm1& f = *form;
  f.PageControl1->setCurrentIndex(0);
  f.N1Click();
  ASSERT_TRUE(WaitFor([&] { return !f.LatexRunning(); }));
  ASSERT_TRUE(shown.empty()) << shown.front();
  ASSERT_TRUE(fs::exists(dir.path() / "o5a12B.dvi"));
  const std::string compiled =
      "Записан " + (dir.path() / "o5a12B.tex").string() + "; latex скомпилировал его в o5a12B.dvi.";
  EXPECT_TRUE(WaitFor([&] { return f.StatusLine->text().toStdString() == compiled; }));
  f.Ps1Click();
  const std::string psWritten =
      "dvips записал " + (dir.path() / "o5a12B.ps").string() + " (листы A4).";
  ASSERT_TRUE(WaitFor([&] { return f.StatusLine->text().toStdString() == psWritten; }))
      << f.StatusLine->text().toStdString();
  const fs::path pdfFile = dir.path() / "o5a12B.pdf";
  const std::string pdfWritten = "ps2pdf записал " + pdfFile.string() + " (листы A4).";
  f.pdfClick();
  // The status line follows ps2pdf until it ended.
  ASSERT_TRUE(WaitFor([&] { return f.StatusLine->text().toStdString() == pdfWritten; }))
      << f.StatusLine->text().toStdString();
  const fs::path png = dir.path() / "page1.png";
  const std::string render =
      "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r100 "
      "-dFirstPage=1 -dLastPage=1 -sOutputFile='" +
      png.string() + "' '" + pdfFile.string() + "'";
  ASSERT_EQ(std::system(render.c_str()), 0);
  EXPECT_GT(fs::file_size(png), 5000u);
  // A4 at 100 dpi: 826 x 1169 pixels (US Letter would be 850 x 1100).
  const std::string header = Bytes(png).substr(16, 8);
  auto be = [&](int at) {
    return (static_cast<unsigned char>(header[at]) << 24) |
           (static_cast<unsigned char>(header[at + 1]) << 16) |
           (static_cast<unsigned char>(header[at + 2]) << 8) |
           static_cast<unsigned char>(header[at + 3]);
  };
  EXPECT_EQ(be(0), 826);
  EXPECT_EQ(be(4), 1169);
  // A4, the document's own paper, with no paper given to dvips or ps2pdf.
  if (ProgramExists("pdfinfo")) {
    const fs::path info = dir.path() / "info.txt";
    ASSERT_EQ(std::system(("pdfinfo '" + pdfFile.string() + "' > '" + info.string() + "'").c_str()),
              0);
    EXPECT_NE(Bytes(info).find("595 x 842 pts (A4)"), std::string::npos) << Bytes(info);
  }
  // The content keeps its place on the sheet: the ink of page 1 starts
  // 24 pt from the left edge, and its top (the title) lies 55 pt (19 mm) below the
  // top edge (842 - 787), well inside what a printer prints.
  {
    const fs::path box = dir.path() / "bbox.txt";
    ASSERT_EQ(std::system(("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox -dFirstPage=1 "
                           "-dLastPage=1 '" +
                           pdfFile.string() + "' 2> '" + box.string() + "'")
                              .c_str()),
              0);
    const std::string text = Bytes(box);
    const std::size_t at = text.find("%%HiResBoundingBox:");
    ASSERT_NE(at, std::string::npos) << text;
    double left = 0, bottom = 0, right = 0, top = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + at, "%%%%HiResBoundingBox: %lf %lf %lf %lf", &left,
                          &bottom, &right, &top),
              4)
        << text;
    EXPECT_NEAR(left, 24, 3) << text;
    EXPECT_NEAR(top, 787, 3) << text;
  }
  // Outline fonts only: bitmap (Type 3) fonts blur when the page is zoomed.
  if (ProgramExists("pdffonts")) {
    const fs::path fonts = dir.path() / "fonts.txt";
    ASSERT_EQ(std::system(("pdffonts '" + pdfFile.string() + "' > '" + fonts.string() + "'").c_str()),
              0);
    const std::string list = Bytes(fonts);
    EXPECT_NE(list.find("Type 1"), std::string::npos) << list;
    EXPECT_EQ(list.find("Type 3"), std::string::npos) << list;
  }
  if (const char* keep = std::getenv("VELMORA_KEEP_PDF_PAGE"))
    fs::copy_file(png, keep, fs::copy_options::overwrite_existing);
  EXPECT_TRUE(shown.empty());
}

// latex failing (here: no macro file to input) is said with the log's name,
// after the window went on.
TEST_F(MainForm, FailedLatexNamesItsLog) {
  if (!ProgramExists("latex")) GTEST_SKIP() << "latex is not installed";
  TempDir emptyMacros;
  setenv("VELMORA_TEX_DIR", emptyMacros.path().c_str(), 1);
  OpenWithLatex();
  form->PageControl1->setCurrentIndex(0);
  form->N1Click();
  EXPECT_TRUE(WaitFor([&] { return !form->LatexRunning() && !shown.empty(); }));
  unsetenv("VELMORA_TEX_DIR");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].starts_with("latex завершился с ошибкой: «")) << shown[0];
  // The refused document and its log are kept aside; nothing else is written.
  EXPECT_TRUE(shown[0].ends_with("; см. " + (dir.path() / "failed/o5a12B.log").string() +
                                 ". Документ o5a12B.tex не записан; новый документ, который latex "
                                 "не принял, сохранен в " +
                                 (dir.path() / "failed/o5a12B.tex").string()))
      << shown[0];
  EXPECT_TRUE(fs::exists(dir.path() / "failed/o5a12B.log"));
  EXPECT_FALSE(fs::exists(dir.path() / "o5a12B.tex"));
  EXPECT_TRUE(form->Yap1->isVisible());
  EXPECT_EQ(form->StatusLine->text().toStdString(),
            "Документ не записан: latex не скомпилировал его.");
}

// The window hears at once that latex ended, not at its timer's next look
// (every 200 ms): a latex that fails at once is said within a moment.
TEST_F(MainForm, LatexsEndIsHeardAtOnce) {
  TempDir bin;
  std::ofstream(bin.path() / "latex") << "#!/bin/sh\nexit 1\n";
  fs::permissions(bin.path() / "latex", fs::perms::owner_all);
  const std::string path = std::getenv("PATH");
  setenv("PATH", bin.path().c_str(), 1);
  OpenWithLatex();
  form->PageControl1->setCurrentIndex(0);
  form->N1Click();
  using Clock = std::chrono::steady_clock;
  const Clock::time_point started = Clock::now();
  while (form->LatexRunning() && Clock::now() - started < std::chrono::seconds(10)) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  const Clock::duration took = Clock::now() - started;
  setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(form->LatexRunning());
  EXPECT_LT(took, std::chrono::milliseconds(150));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].starts_with("latex завершился с ошибкой")) << shown[0];
}

// A ticket run keeps its date with the order only when latex compiled it.
TEST_F(MainForm, TicketDateIsKeptOnlyWhenLatexCompiled) {
  if (!ProgramExists("latex")) GTEST_SKIP() << "latex is not installed";
  OpenWithLatex();
  form->RG1Buttons->button(1)->click();
  const std::string order = Bytes(TicketFileName);
  form->EditData->setText("12.12.2026 & ауд. 5");
  form->N1Click();
  EXPECT_TRUE(WaitFor([&] { return !form->LatexRunning() && !shown.empty(); }));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("дата билетов «12.12.2026 & ауд. 5»"), std::string::npos) << shown[0];
  EXPECT_EQ(Bytes(TicketFileName), order);
  shown.clear();
  form->EditData->setText("12 июня 2026г.");
  form->N1Click();
  EXPECT_TRUE(WaitFor([&] {
    return ReadTextFile(TicketFileName).value_or("").find("\n12 июня 2026г.\n") != std::string::npos;
  }));
  EXPECT_TRUE(shown.empty()) << shown.front();
}

// The variants a problem document holds: one frame each.
int FramesIn(const fs::path& tex, const std::string& frame) {
  const std::string text = Cp1251ToUtf8(Bytes(tex));
  int n = 0;
  for (std::size_t at = text.find(frame); at != std::string::npos; at = text.find(frame, at + 1))
    ++n;
  return n;
}

const std::string kProblemFrame = R"(\fboxsep=8pt\noindent\fbox{\parbox{)";
const std::string kSheetFrame = R"(\fbox{\parbox{490pt}{{\bf Вариант )";

// A list file changed on disk between two "Пуск" is read again; where its
// window was edited too, the teacher chooses.
TEST_F(MainForm, ListFilesChangedOnDiskAreReadAgainAtPusk) {
  struct Case {
    const char* name;
    int list;            // the question list: 1 or 2
    const char* memo;    // typed into its window (not closed), or null
    const char* disk;    // the file's text before the second "Пуск"
    bool answer;         // to the question, when one is put
    const char* taken;   // the list the run uses, a question a line
    const char* file;    // the file afterwards
    bool askedOnce;
  } cases[] = {
      {"only the file changed", 1, nullptr, "A\nB\nC\n", false, "A\nB\nC\n", "A\nB\nC\n", false},
      {"the file changed, the window the same way", 2, "D\n", "D\n", false, "D\n", "D\n", false},
      {"both changed, the file's taken", 2, "M\n", "D1\nD2\n", true, "D1\nD2\n", "D1\nD2\n",
       true},
      {"both changed, the window's kept", 2, "M\n", "D\n", false, "M\n", "M\n", true},
      // An edit the window has not taken over waits for its close.
      {"only the window changed", 2, "M1\nM2\n", nullptr, false, "Вопрос 2-1\n", "Вопрос 2-1\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    shown.clear();
    asked.clear();
    answer = c.answer;
    WriteTextFile(dir.path() / "ma1.txt", "Вопрос 1-1\nВопрос 1-2\n");
    WriteTextFile(dir.path() / "ma2.txt", "Вопрос 2-1\n");
    TForm1& f = Open();
    f.RG1Buttons->button(1)->click();
    f.N1Click();
    ASSERT_TRUE(shown.empty()) << shown.front();
    TQuestionsForm* window = c.list == 1 ? static_cast<TQuestionsForm*>(f.Form2()) : f.Form3();
    if (c.memo) window->Memo1()->setPlainText(c.memo);
    const fs::path file = dir.path() / (c.list == 1 ? "ma1.txt" : "ma2.txt");
    if (c.disk) WriteTextFile(file, c.disk);
    f.N1Click();
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(asked.size(), c.askedOnce ? 1u : 0u);
    if (c.askedOnce) {
      EXPECT_NE(asked[0].find(file.string()), std::string::npos) << asked[0];
      ShotChoice(asked[0], buttons, "ListChangedQuestion");
    }
    const auto& questions = c.list == 1 ? Questions1 : Questions2;
    const int count = c.list == 1 ? Question1Count : Question2Count;
    std::string taken;
    for (int i = 1; i <= count; ++i) taken += questions[i] + "\n";
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(ReadTextFile(file).value_or(""), c.file);
    if (!c.memo || c.answer) {
      EXPECT_EQ(MemoLines(*window->Memo1()), SplitLines(c.file));
    }
  }
}

// The issue a teacher met: lists filled in while the window is open, after
// the first start created them empty; a student list and the department
// list changed in an editor.
TEST_F(MainForm, ListsWrittenWhileTheWindowIsOpenAreUsed) {
  for (const char* file : {"kaf.txt", "vuz.txt", "ma1.txt", "ma2.txt", "TM_Book.txt"})
    fs::remove(dir.path() / file);
  TForm1& f = Open();
  shown.clear();
  WriteTextFile(dir.path() / "ma1.txt", "Вопрос 1\nВопрос 2\n");
  WriteTextFile(dir.path() / "ma2.txt", "Вопрос 3\n");
  WriteTextFile(dir.path() / "kaf.txt", "Кафедра физики\n");
  f.RG1Buttons->button(1)->click();
  f.N1Click();
  ASSERT_TRUE(shown.empty()) << shown.front();
  EXPECT_EQ(Question1Count, 2);
  EXPECT_EQ(f.Form2()->Memo1()->toPlainText().toStdString(), "Вопрос 1\nВопрос 2\n");
  EXPECT_EQ(f.KafComboBox->count(), 1);
  EXPECT_EQ(f.KafComboBox->currentText().toStdString(), "Кафедра физики");

  const fs::path students = dir.path() / "gr.txt";
  WriteTextFile(students, "ИВТ-21\nИванов И.И.\n");
  f.Form4()->OpenFileChosen(students);
  f.RG1Buttons->button(0)->click();
  f.NameMenuClick();
  f.PageControl1->setCurrentIndex(0);
  f.ListBoxes[0]->setCurrentRow(4);
  WriteTextFile(students, "ИВТ-22\nИванов И.И.\nПетров П.П.\nСидоров С.С.\n");
  f.N1Click();
  ASSERT_TRUE(shown.empty()) << shown.front();
  EXPECT_EQ(GroupName.str(), "ИВТ-22");
  EXPECT_EQ(FramesIn(dir.path() / (OutputBaseName.str() + ".tex"), kProblemFrame), 3);
}

// The count field and the run agree after every change of mode, and the
// settings keep the plain count.
TEST_F(MainForm, TheCountShownIsTheCountWritten) {
  const fs::path students = dir.path() / "gr.txt";
  WriteTextFile(students, "ИВТ-21\nИванов И.И.\nПетров П.П.\n");
  TForm1& f = Open();
  f.PageControl1->setCurrentIndex(0);
  f.SpinN_var->setValue(5);
  f.Form4()->OpenFileChosen(students);
  struct Step {
    const char* name;
    std::function<void()> act;
    int variants;  // in the document "Пуск" writes
  } steps[] = {
      {"plain", [] {}, 5},
      {"named: the students", [&] { f.NameMenuClick(); }, 2},
      {"plain again: the field's count", [&] { f.NameMenuClick(); }, 5},
      {"tickets and back", [&] {
         f.RG1Buttons->button(1)->click();
         f.RG1Buttons->button(0)->click();
       }, 5},
      {"named, colloquium, plain problems",
       [&] {
         f.NameMenuClick();
         f.N1Click();
         f.RG1Buttons->button(2)->click();
         f.NameMenuClick();
         f.RG1Buttons->button(0)->click();
       },
       5},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    f.N1Click();
    ASSERT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(FramesIn(dir.path() / (OutputBaseName.str() + ".tex"), kProblemFrame),
              step.variants);
    if (!NamedAssignmentsMode) {
      EXPECT_EQ(f.SpinN_var->value(), step.variants);
    }
  }
  f.NameMenuClick();
  f.N1Click();  // a named run last: the settings still keep 5 (named mode began at 1)
  f.close();
  const std::string settings = ReadTextFile(dir.path() / "TM_Book.txt").value_or("");
  EXPECT_EQ(settings.rfind("1\n5\n12\n", 0), 0u) << settings;
}

// Colloquium: as many sheets as the one labelled count says, named or not.
TEST_F(MainForm, ColloquiumWritesTheSheetsItsFieldCounts) {
  TForm1& f = Open(768);
  f.RG1Buttons->button(2)->click();
  f.N14Click();
  f.Form5()->Memo1()->setPlainText("Вопрос A\n###\nВопрос B\n***\n");
  f.Form5()->close();
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named" : "plain");
    if (named) f.NameMenuClick();
    f.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.LabelSet->isVisible());
    EXPECT_EQ(f.LabelSet->text().toStdString(), "Число листов");
    for (QWidget* w : std::initializer_list<QWidget*>{f.SpinN_var, f.LabelN_var, f.SpinNfirst,
                                                       f.SpinN_St_probl})
      EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    f.SpinEdit3->setValue(named ? 4 : 3);
    f.N1Click();
    ASSERT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(FramesIn(dir.path() / (OutputBaseName.str() + ".tex"), kSheetFrame), named ? 4 : 3);
    Shot(f, named ? "ColloquiumNamedSheetCount" : "ColloquiumSheetCount");
  }
}

// "Обновить файл" stands only beside a named group's set.
TEST_F(MainForm, DeleteButtonOnlyBesideTheGroupsSet) {
  const fs::path students = dir.path() / "gr.txt";
  WriteTextFile(students, "ИВТ-21\nИванов И.И.\n");
  struct Case {
    const char* name;
    std::function<void(TForm1&)> after;  // after a named run
    bool shown;
  } cases[] = {
      {"named problems", [](TForm1&) {}, true},
      {"plain mode", [](TForm1& f) { f.NameMenuClick(); }, false},
      {"tickets", [](TForm1& f) { f.RG1Buttons->button(1)->click(); }, false},
      {"colloquium", [](TForm1& f) { f.RG1Buttons->button(2)->click(); }, false},
      {"a plain run since", [](TForm1& f) {
         f.NameMenuClick();
         f.N1Click();
         f.NameMenuClick();
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    TForm1& f = Open();
    f.Form4()->OpenFileChosen(students);
    f.NameMenuClick();
    f.PageControl1->setCurrentIndex(0);
    f.N1Click();
    c.after(f);
    EXPECT_EQ(!f.ButtonDeL->isHidden(), c.shown);
  }
  EXPECT_TRUE(shown.empty()) << shown.front();
}

// While another run holds the folder, the status line says so at once and
// the window's event loop runs on; "Пуск" runs once the folder is free.
TEST_F(MainForm, PuskWaitsForAHeldFolderBesideTheEventLoop) {
  TForm1& f = Open(768, std::chrono::seconds(10));
  f.PageControl1->setCurrentIndex(0);
  auto other = std::make_unique<StartFolderLock>(StartFolderLock::Take(dir.path()));
  f.N1Click();
  EXPECT_EQ(f.StatusLine->text().toStdString(),
            "В папке " + dir.path().string() +
                " работает другой запуск Velmora; «Пуск» ждет его конца (не дольше 10 с)...");
  EXPECT_FALSE(f.N1->isEnabled());  // no second "Пуск" meanwhile
  Shot(f, "StatusWhileAnotherRunHoldsTheFolder");
  // The event loop runs: a timer fires, the mode can be looked at, and the
  // other run ends.
  bool ticked = false;
  QTimer::singleShot(100, [&] { ticked = true; });
  QTimer::singleShot(300, [&] { other.reset(); });
  ASSERT_TRUE(WaitFor([&] { return ticked; }, 5));
  EXPECT_TRUE(f.FolderWaiting());
  EXPECT_FALSE(fs::exists(dir.path() / "o5a12B.tex"));
  ASSERT_TRUE(WaitFor([&] { return !f.FolderWaiting(); }, 5));
  EXPECT_TRUE(shown.empty()) << shown.front();
  EXPECT_TRUE(f.N1->isEnabled());
  EXPECT_TRUE(fs::exists(dir.path() / "o5a12B.tex"));
  EXPECT_EQ(f.StatusLine->text().toStdString(),
            "Записан " + (dir.path() / "o5a12B.tex").string() + ".");
}

// However many lines the status line takes, the problem list ends above it.
TEST_F(MainForm, StatusLineNeverCoversTheList) {
  TForm1& f = Open(768);
  f.PageControl1->setCurrentIndex(0);
  f.show();
  for (const char* text : {"Записан /home/teacher/Задачи/o5a12B.tex.",
                           "Одна строка\nвторая строка\nтретья строка\nчетвертая строка"}) {
    SCOPED_TRACE(text);
    f.StatusLine->setText(text);
    QCoreApplication::processEvents();
    const QRect list(f.ListBoxes[0]->mapTo(&f, QPoint(0, 0)), f.ListBoxes[0]->size());
    const QRect status(f.StatusLine->mapTo(&f, QPoint(0, 0)), f.StatusLine->size());
    EXPECT_LE(list.bottom(), status.top());
    EXPECT_TRUE(f.rect().contains(list));
  }
}

// A teacher's first day: the first start creates the lists empty, and she
// fills them afterwards, in an editor or in their windows. "Пуск" draws the
// tickets from every question of the lists as they are then, and prints the
// tickets --batch prints from the same folder.
TEST_F(MainForm, FirstDayTicketsDrawFromEveryQuestionAsBatchDoes) {
  const std::vector<std::string> list1 = {"Вопрос A1", "Вопрос A2", "Вопрос A3", "Вопрос A4"};
  const std::vector<std::string> list2 = {"Вопрос B1", "Вопрос B2", "Вопрос B3"};
  const auto text = [](const std::vector<std::string>& lines) {
    std::string t;
    for (const std::string& line : lines) t += line + "\n";
    return QString::fromStdString(t);
  };
  struct Case {
    const char* name;
    std::function<void(TForm1&)> fill;
  } cases[] = {
      {"in an editor",
       [&](TForm1&) {
         WriteTextFile(dir.path() / "ma1.txt", text(list1).toStdString());
         WriteTextFile(dir.path() / "ma2.txt", text(list2).toStdString());
       }},
      {"in the windows, list 2 left open",
       [&](TForm1& f) {
         f.vpr1Click();
         f.Form2()->Memo1()->setPlainText(text(list1));
         f.Form2()->close();
         f.vpr2Click();
         f.Form3()->Memo1()->setPlainText(text(list2));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
    ResetState();
    TForm1& f = Open();
    shown.clear();  // the first start's message
    c.fill(f);
    f.RG1Buttons->button(1)->click();
    f.SpinN_var->setValue(32);
    f.N1Click();
    ASSERT_TRUE(shown.empty()) << shown.front();
    const std::string tickets = Bytes(dir.path() / "mathA.tex");
    for (const auto& list : {list1, list2}) {
      for (const std::string& q : list)
        EXPECT_NE(tickets.find("}" + Utf8ToCp1251(q) + "\\\\"), std::string::npos) << q;
    }
    EXPECT_TRUE(fs::exists(dir.path() / "dat/b_4_3.0"));
    TempDir scratch;
    const ProgramOutcome batch = RunVelmora({"--no-latex", "--dir", dir.path().string(), "--mode",
                                             "tickets", "--first", "1", "--count", "32"},
                                            scratch);
    ASSERT_EQ(batch.code, 0) << batch.err;
    EXPECT_EQ(Bytes(dir.path() / "mathA.tex"), tickets);
  }
}

// "Список 1" leaving its memo writes its file only when the file is as the
// window read it: a line added in an editor meanwhile is asked about, with
// buttons that say which list each keeps.
TEST_F(MainForm, List1LeavingTheMemoKeepsALineAddedOnDisk) {
  const std::string typed = "Вопрос 1-1\nВопрос 1-2\nНабран в окне\n";
  const std::string edited = "Вопрос 1-1\nВопрос 1-2\nДописан в редакторе\n";
  struct Case {
    const char* name;
    const char* memo;  // typed into the window, or null
    const char* disk;  // written in an editor meanwhile, or null
    bool fromFile;     // the answer, when asked
    std::string file;  // ma1.txt afterwards, and the memo
    bool asked;
  } cases[] = {
      {"only the window edited", typed.c_str(), nullptr, false, typed, false},
      {"only the file edited", nullptr, edited.c_str(), false, edited, false},
      {"both edited, the file's kept", typed.c_str(), edited.c_str(), true, edited, true},
      {"both edited, the window's kept", typed.c_str(), edited.c_str(), false, typed, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    asked.clear();
    WriteTextFile(dir.path() / "ma1.txt", "Вопрос 1-1\nВопрос 1-2\n");
    TForm1& f = Open();
    f.vpr1Click();
    if (c.memo) f.Form2()->Memo1()->setPlainText(QString::fromStdString(c.memo));
    if (c.disk) WriteTextFile(dir.path() / "ma1.txt", c.disk);
    answer = c.fromFile;
    f.Form2()->Memo1Exit();
    EXPECT_EQ(ReadTextFile(dir.path() / "ma1.txt").value_or(""), c.file);
    EXPECT_EQ(f.Form2()->Memo1()->toPlainText().toStdString(), c.file);
    EXPECT_EQ(Questions1[3], SplitLines(c.file)[2]);
    ASSERT_EQ(asked.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(buttons, (std::vector<std::string>{"Из файла", "Из окна"}));
      EXPECT_NE(asked[0].find("«Из файла» - список из файла, «Из окна» - список из окна"),
                std::string::npos)
          << asked[0];
    }
  }
  EXPECT_TRUE(shown.empty()) << shown.front();
}

// The colloquium list of an open "Список" window counts at "Пуск"; the
// window names its file, and the title names no set file the run did not use.
TEST_F(MainForm, ColloquiumTakesTheListOfAnOpenWindow) {
  TForm1& f = Open();
  f.PageControl1->setCurrentIndex(0);
  f.N1Click();  // a problem set first: the title names its set file
  f.RG1Buttons->button(2)->click();
  f.N14Click();
  const fs::path list = dir.path() / "kollokvium.txt";
  WriteTextFile(list, "Вопрос A\n###\nВопрос B\n***\n");
  f.Form5()->FileChosen(list);
  EXPECT_EQ(f.Form5()->windowTitle().toStdString(), "Список вопросов: " + list.string());
  f.SpinEdit3->setValue(2);
  f.N1Click();
  ASSERT_TRUE(shown.empty()) << shown.front();
  EXPECT_EQ(FramesIn(dir.path() / (OutputBaseName.str() + ".tex"), kSheetFrame), 2);
  EXPECT_TRUE(f.Form5()->isVisible());
  EXPECT_EQ(f.windowTitle().toStdString(), " Velmora    ");
}

// "Число листов" and "Номер набора" are two numbers: five sheets leave the
// problems' set 12, each comes back with its mode, and both outlive a restart.
TEST_F(MainForm, ColloquiumSheetsLeaveTheSetNumber) {
  TForm1& f = Open();
  f.RG1Buttons->button(2)->click();
  f.Form5()->Memo1()->setPlainText("Вопрос A\n***\n");
  f.Form5()->close();
  f.SpinEdit3->setValue(5);
  f.N1Click();
  ASSERT_TRUE(shown.empty()) << shown.front();
  EXPECT_EQ(FramesIn(dir.path() / (OutputBaseName.str() + ".tex"), kSheetFrame), 5);
  f.RG1Buttons->button(0)->click();
  EXPECT_EQ(f.SpinEdit3->value(), 12);
  f.PageControl1->setCurrentIndex(0);
  f.N1Click();
  EXPECT_EQ(OutputBaseName.str(), "o5a12B");
  f.RG1Buttons->button(2)->click();
  EXPECT_EQ(f.SpinEdit3->value(), 5);
  f.close();
  // Line 3 the set, the spare line 4 the sheets.
  const std::string settings = ReadTextFile(dir.path() / "TM_Book.txt").value_or("");
  EXPECT_EQ(settings.rfind("3\n2\n12\n5\n4\n2\n", 0), 0u) << settings;
  ResetState();
  TForm1& again = Open();
  EXPECT_EQ(again.SpinEdit3->value(), 5);
  again.RG1Buttons->button(0)->click();
  EXPECT_EQ(again.SpinEdit3->value(), 12);
}

// A "Пуск" that waits for another run writes what was chosen when it was
// pressed; what is changed meanwhile stays shown, for the next "Пуск".
TEST_F(MainForm, AWaitingPuskWritesTheChoicesOfThePress) {
  TForm1& f = Open(768, std::chrono::seconds(10));
  f.PageControl1->setCurrentIndex(0);
  f.ListBoxes[0]->setCurrentRow(7);  // problem 8
  auto other = std::make_unique<StartFolderLock>(StartFolderLock::Take(dir.path()));
  f.N1Click();
  ASSERT_TRUE(f.FolderWaiting());
  f.ListBoxes[0]->setCurrentRow(9);  // problem 10
  f.SpinEdit3->setValue(7);
  f.RG1Buttons->button(1)->click();
  other.reset();
  ASSERT_TRUE(WaitFor([&] { return !f.FolderWaiting(); }, 5));
  EXPECT_TRUE(shown.empty()) << shown.front();
  EXPECT_EQ(f.StatusLine->text().toStdString(),
            "Записан " + (dir.path() / "o8a12B.tex").string() + ".");
  EXPECT_FALSE(fs::exists(dir.path() / "o10a7B.tex"));
  EXPECT_EQ(f.ListBoxes[0]->currentRow(), 9);
  EXPECT_EQ(f.SpinEdit3->value(), 7);
  EXPECT_EQ(f.RG1Buttons->checkedId(), 1);
  f.close();
  const std::string settings = ReadTextFile(dir.path() / "TM_Book.txt").value_or("");
  EXPECT_EQ(settings.rfind("3\n2\n7\n", 0), 0u) << settings;
  EXPECT_NE(settings.find("\n1\nC:"), std::string::npos) << settings;  // the mode shown
}

// A window killed during its first start never writes its settings: the
// next start opens as a first start does, in problem mode.
TEST_F(MainForm, AFirstStartCutShortOpensInProblemMode) {
  for (const char* file : {"kaf.txt", "vuz.txt", "ma1.txt", "ma2.txt", "TM_Book.txt"})
    fs::remove(dir.path() / file);
  Open();
  form.reset();  // gone without closing, as a killed program
  ResetState();
  shown.clear();
  TForm1& f = Open();
  EXPECT_TRUE(shown.empty()) << shown.front();
  EXPECT_EQ(f.RG1Buttons->checkedId(), 0);
  EXPECT_FALSE(f.PageControl1->isHidden());
  EXPECT_EQ(f.SpinN_var->value(), 1);
  EXPECT_EQ(f.SpinEdit3->value(), 1);
  EXPECT_EQ(f.SpinEdit4->value(), 0);
}

// A bare % in a question would cut the ticket without a word from latex:
// the run is refused, naming the list and line; \% prints.
TEST_F(MainForm, APercentSignInAQuestionIsNamedByListAndLine) {
  const std::string said =
      ": знак % без \\ перед ним начинает в LaTeX комментарий, и остаток строки не был бы "
      "напечатан; напишите \\% (например, 50\\%)";
  struct Case {
    const char* name;
    int mode;
    const char* list;  // ma2.txt, or the colloquium window's text
    std::string message;
  } cases[] = {
      {"ticket question", 1, "Вопрос 2-1\nСкидка 50% от цены\n",
       "ma2.txt:2: «Скидка 50% от цены»" + said},
      // A typed list is kept in the file the teacher names, and named by it.
      {"colloquium question", 2, "Вопрос A\n###\nРост на 5%\n***\n",
       (dir.path() / "typed.txt").string() + ":3: «Рост на 5%»" + said},
      {"bare &", 1, "Фирма Смит & Co\n",
       "ma2.txt:1: «Фирма Смит & Co»: знак & без \\ перед ним вне матрицы или таблицы "
       "остановил бы latex; напишите \\& (например, Смит \\& Co)"},
      {"& in a matrix", 1, "$\\begin{pmatrix}1 & 2\\end{pmatrix}$, Смит \\& Co\n", ""},
      {"written \\%", 1, "Скидка 50\\% от цены\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    shown.clear();
    if (c.mode == 1) WriteTextFile(dir.path() / "ma2.txt", c.list);
    TForm1& f = Open();
    f.RG1Buttons->button(c.mode)->click();
    if (c.mode == 2) {
      f.N14Click();
      f.Form5()->Memo1()->setPlainText(QString::fromStdString(c.list));
    }
    f.N1Click();
    EXPECT_EQ(shown, c.message.empty() ? std::vector<std::string>{}
                                       : std::vector<std::string>{c.message});
  }
  EXPECT_NE(Cp1251ToUtf8(Bytes(dir.path() / "mathB.tex")).find("Скидка 50\\% от цены\\\\"),
            std::string::npos);
}

// Each mode keeps its own count, and a count over the mode's cap is typed
// whole and refused with the cap said, not cut to fit.
TEST_F(MainForm, EachModeKeepsItsCountAndOverTheCapIsRefused) {
  TForm1& f = Open();
  f.SpinN_var->setValue(34);
  f.RG1Buttons->button(1)->click();
  f.SpinN_var->setValue(5);
  f.RG1Buttons->button(0)->click();
  EXPECT_EQ(f.SpinN_var->value(), 34);
  f.RG1Buttons->button(1)->click();
  EXPECT_EQ(f.SpinN_var->value(), 5);
  f.show();
  QApplication::setActiveWindow(&f);
  f.SpinN_var->setFocus();
  f.SpinN_var->selectAll();
  QTest::keyClicks(f.SpinN_var, "33");
  EXPECT_EQ(f.SpinN_var->value(), 33);
  const auto before = Snapshot(dir.path());
  f.N1Click();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("от 1 до 32 (задано 33)"), std::string::npos) << shown[0];
  EXPECT_EQ(Snapshot(dir.path()), before);
}

// The colloquium list lives in the file its window names: edits are written
// there, a change on disk is read again, both changed ask; and the batch
// program given that file prints the window's sheets.
TEST_F(MainForm, ColloquiumListIsKeptInItsFile) {
  struct Case {
    const char* name;
    const char* memo;  // typed into the open window, or null
    const char* disk;  // written by an editor before "Пуск", or null
    bool answer;       // «Из файла» when asked
    const char* file;  // the file after "Пуск"
    bool asked;
  } cases[] = {
      {"the window's edit is saved", "Вопрос A\nВопрос A2\n###\nВопрос B\n***\n", nullptr, false,
       "Вопрос A\nВопрос A2\n###\nВопрос B\n***\n", false},
      {"the file's change is read", nullptr, "Вопрос C\n###\nВопрос D\n***\n", false,
       "Вопрос C\n###\nВопрос D\n***\n", false},
      {"both changed, the window's kept", "Вопрос M\n###\nВопрос B\n***\n",
       "Вопрос F\n###\nВопрос B\n***\n", false, "Вопрос M\n###\nВопрос B\n***\n", true},
      {"both changed, the file's taken", "Вопрос M\n###\nВопрос B\n***\n",
       "Вопрос F\n###\nВопрос B\n***\n", true, "Вопрос F\n###\nВопрос B\n***\n", true},
  };
  const fs::path list = dir.path() / "kollokvium.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    shown.clear();
    asked.clear();
    answer = c.answer;
    WriteTextFile(list, "Вопрос A\n###\nВопрос B\n***\n");
    TForm1& f = Open();
    f.RG1Buttons->button(2)->click();
    f.N14Click();
    f.Form5()->FileChosen(list);
    if (!c.memo) f.Form5()->close();
    if (c.memo) f.Form5()->Memo1()->setPlainText(c.memo);
    if (c.disk) WriteTextFile(list, c.disk);
    f.SpinEdit3->setValue(2);
    f.N1Click();
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(asked.size(), c.asked ? 1u : 0u);
    EXPECT_EQ(ReadTextFile(list).value_or(""), c.file);
    const fs::path tex = dir.path() / (OutputBaseName.str() + ".tex");
    const std::string byWindow = Bytes(tex);
    EXPECT_NE(Cp1251ToUtf8(byWindow).find(SplitLines(c.file)[0]), std::string::npos);
    const std::string command = std::string(VELMORA_BINARY) + " --batch --no-latex --dir '" +
                                dir.path().string() + "' --mode colloquium --questions '" +
                                list.string() + "' --set 2 --level 2 > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Bytes(tex), byWindow);
    form.reset();
  }
}

// A list typed into an empty "Студенты" or "Список" window asks for the
// file to keep it in (the dialog in the start folder), is written there
// and counts; the names survive the program's close.
TEST_F(MainForm, ATypedListIsKeptInTheFileTheTeacherNames) {
  TForm1& f = Open();
  f.NameMenuClick();
  f.PageControl1->setCurrentIndex(0);
  f.N9Click();
  f.Form4()->Memo1()->setPlainText("ИВТ-21\nИванов И.И.\nПетров П.П.\n");
  f.N1Click();
  ASSERT_TRUE(shown.empty()) << shown.front();
  EXPECT_EQ(saveAskedIn, std::vector<fs::path>{dir.path()});
  EXPECT_EQ(ReadTextFile(saveAs).value_or(""), "ИВТ-21\nИванов И.И.\nПетров П.П.\n");
  EXPECT_EQ(Bytes(saveAs).find('\n'), Bytes(saveAs).find("\r\n") + 1);  // CR LF
  EXPECT_EQ(GroupName.str(), "ИВТ-21");
  EXPECT_EQ(NamedVariantCount(), 2);

  saveAs = dir.path() / "kollokvium.txt";
  f.RG1Buttons->button(2)->click();
  f.N14Click();
  f.Form5()->Memo1()->setPlainText("Вопрос A\n###\nВопрос B\n***\n");
  f.close();
  EXPECT_EQ(ReadTextFile(saveAs).value_or(""), "Вопрос A\n###\nВопрос B\n***\n");
  EXPECT_EQ(ColloquiumSectionCount, 2);

  // Cancelled: said, and the typed students are not taken.
  ResetState();
  shown.clear();
  saveAs.clear();
  WriteTextFile(dir.path() / "TM_Book.txt", kSettings);  // no list named
  TForm1& g = Open();
  g.N9Click();
  g.Form4()->Memo1()->setPlainText("ИВТ-22\nСидоров С.С.\n");
  g.Form4()->close();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("не сохранен"), std::string::npos) << shown[0];
  EXPECT_TRUE(StudentListFileName.empty());
}

// «Вуз» and «Кафедра» typed for tickets are kept in vuz.txt and kaf.txt:
// offered after a restart and printed by velmora --batch.
TEST_F(MainForm, TypedUniversityAndDepartmentAreKept) {
  TForm1& f = Open();
  f.RG1Buttons->button(1)->click();
  f.VuzComboBox->setEditText("Горный институт");
  f.KafComboBox->setCurrentIndex(1);  // "Кафедра физики", already listed
  f.N1Click();
  ASSERT_TRUE(shown.empty()) << shown.front();
  EXPECT_EQ(ReadTextFile(dir.path() / "vuz.txt").value_or(""),
            "Технический университет\nГорный институт\n");
  EXPECT_EQ(ReadTextFile(dir.path() / "kaf.txt").value_or("").find("Кафедра физики\nКафедра физики"),
            std::string::npos);
  f.close();
  form.reset();
  fs::remove(dir.path() / "mathB.tex");
  const std::string command = std::string(VELMORA_BINARY) + " --batch --no-latex --dir '" +
                              dir.path().string() + "' --mode tickets > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string tickets = Cp1251ToUtf8(Bytes(dir.path() / "mathB.tex"));
  EXPECT_NE(tickets.find("Горный институт"), std::string::npos);
  EXPECT_NE(tickets.find("Кафедра физики"), std::string::npos);
  ResetState();
  TForm1& g = Open();
  EXPECT_EQ(g.VuzComboBox->currentText().toStdString(), "Горный институт");
}

// On a 1024 x 600 screen the window fits in every mode: every control shown
// lies in the window or is reached by scrolling, and the status line is seen.
TEST_F(MainForm, EveryModeFitsA1024By600Screen) {
  for (const int screen : {600, 768}) {
    for (const int mode : {0, 1, 2, 3}) {  // 3: "Задачи" named
      SCOPED_TRACE(std::to_string(screen) + " mode " + std::to_string(mode));
      ResetState();
      TForm1& f = Open(screen);
      f.RG1Buttons->button(mode == 3 ? 0 : mode)->click();
      if (mode == 3) f.NameMenuClick();
      f.show();
      QCoreApplication::processEvents();
      const int width = screen == 600 ? 1024 : 1366;
      EXPECT_LE(f.width(), width);
      EXPECT_LE(f.height() + 32, screen);  // with its title bar
      const QRect window = f.rect();
      const auto inWindow = [&f](QWidget* w) {
        return QRect(w->mapTo(&f, QPoint(0, 0)), w->size());
      };
      EXPECT_TRUE(f.StatusLine->isVisible());
      EXPECT_TRUE(window.contains(inWindow(f.StatusLine)));
      auto* scroll = qobject_cast<QAbstractScrollArea*>(f.centralWidget());
      ASSERT_NE(scroll, nullptr);
      const QRect seen = QRect(scroll->viewport()->mapTo(&f, QPoint(0, 0)),
                               scroll->viewport()->size());
      EXPECT_TRUE(window.contains(seen));
      EXPECT_FALSE(seen.intersects(inWindow(f.StatusLine)));
      // What lies below the viewport is reached by its scroll bar.
      const int hidden = f.Controls->height() - scroll->viewport()->height();
      EXPECT_EQ(scroll->verticalScrollBar()->maximum(), std::max(hidden, 0));
      for (QWidget* w : f.Controls->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible()) continue;
        EXPECT_TRUE(f.Controls->rect().contains(w->geometry())) << w->objectName().toStdString();
      }
      Shot(f, "Screen" + std::to_string(screen) + "Mode" + std::to_string(mode));
      form.reset();
    }
  }
}

// A date longer than a ticket prints is refused by "Пуск" with the words
// --date gets, not cut; nothing is written.
TEST_F(MainForm, ALongDateIsRefusedAsBatchRefusesIt) {
  TForm1& f = Open();
  f.RG1Buttons->button(1)->click();
  const std::string date = "20 января 2027 г., аудитория 415, второй корпус";
  f.EditData->setText(QString::fromStdString(date));
  const auto before = Snapshot(dir.path());
  f.N1Click();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(Snapshot(dir.path()), before);
  const fs::path said = dir.path() / ".." / (dir.path().filename().string() + "-said.txt");
  const std::string command = std::string(VELMORA_BINARY) + " --batch --no-latex --dir '" +
                              dir.path().string() + "' --mode tickets --date '" + date +
                              "' 2> '" + said.string() + "'";
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_NE(Bytes(said).find(shown[0]), std::string::npos) << shown[0];
  fs::remove(said);
}

// F2 is "Пуск" in a list window too, and coming back from the student
// window after choosing a list leaves "Yap" in the menu.
TEST_F(MainForm, F2AndYapAcrossTheListWindows) {
  const fs::path students = dir.path() / "gr.txt";
  WriteTextFile(students, "ИВТ-21\nИванов И.И.\n");
  TForm1& f = Open();
  f.RG1Buttons->button(1)->click();
  f.show();
  QApplication::setActiveWindow(&f);
  f.ListBoxes[0]->setFocus();
  f.vpr1Click();
  QApplication::setActiveWindow(f.Form2());
  f.Form2()->Memo1()->setFocus();
  f.Form2()->Memo1()->setPlainText("Вопрос F2\n");
  QTest::keyClick(f.Form2()->Memo1(), Qt::Key_F2);
  ASSERT_TRUE(shown.empty()) << shown.front();
  EXPECT_NE(Cp1251ToUtf8(Bytes(dir.path() / "mathB.tex")).find("Вопрос F2"), std::string::npos);
  EXPECT_TRUE(f.Yap1->isVisible());
  f.N9Click();
  QApplication::setActiveWindow(f.Form4());
  f.Form4()->Memo1()->setFocus();
  f.Form4()->OpenFileChosen(students);
  QApplication::setActiveWindow(&f);
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.Yap1->isVisible());
}

// «Справка» names every switch of "Настройка", and the lists' help what a
// question must write for %, & and formulas.
TEST_F(MainForm, HelpTellsTheSwitchesAndTheListsLatex) {
  std::string settings;
  for (const HelpItem& item : HelpItems())
    if (item.caption == std::string("Кнопка Настройка")) settings = item.text;
  for (const char* word : {"Ответы", "Одна задача на странице", "Задача в билете", "поля"})
    EXPECT_NE(settings.find(word), std::string::npos) << word;
  for (const int list : {1, 2})
    for (const char* word : {"\\%", "\\&", "$x^2+1$"})
      EXPECT_NE(QuestionsHelpText(list).find(word), std::string::npos) << list << word;
}

// Tickets with a problem and "Ответы" say where the problems' key went.
TEST_F(MainForm, TicketProblemsKeySaidInTheStatusLine) {
  TForm1& f = Open();
  f.RG1Buttons->button(1)->click();
  f.PageControl1->setCurrentIndex(0);
  f.N12Click();
  ASSERT_TRUE(f.view().ticketProblem);
  ASSERT_TRUE(f.view().answers);
  f.N1Click();
  ASSERT_TRUE(shown.empty()) << shown.front();
  EXPECT_NE(f.StatusLine->text().toStdString().find(
                (dir.path() / "otv" / "otvmathB.tex").string()),
            std::string::npos)
      << f.StatusLine->text().toStdString();
}

// A settings list outside the folder is said at one start, then forgotten:
// the next start says nothing.
TEST_F(MainForm, AListOutsideTheFolderIsSaidOnce) {
  TempDir outside;
  const fs::path list = outside.path() / "gr.txt";
  WriteTextFile(list, "ИВТ-21\nИванов И.И.\n");
  WriteSettingsNamingList(list);
  Open().close();
  EXPECT_EQ(shown.size(), 1u);
  form.reset();
  ResetState();
  shown.clear();
  Open();
  EXPECT_TRUE(shown.empty()) << shown.front();
}

// A second window on the folder stands off the first and is told of it;
// velmora --batch there says whose settings it takes; a closed window leaves
// no mark.
TEST_F(MainForm, ASecondWindowOnTheFolderStandsOffTheFirstAndIsTold) {
  TForm1& first = Open(768);
  EXPECT_TRUE(shown.empty()) << shown.front();
  // Shown first, so that the second's picture has both, as the teacher sees them.
  Shot(first, "FirstWindowOnTheFolder");
  auto second = std::make_unique<TForm1>(MainFormOptions{.startDir = dir.path(),
                                                         .launcher = &launcher,
                                                         .runLatex = false,
                                                         .screenHeight = 768,
                                                         .random = SeededRandom(7)});
  EXPECT_EQ(second->pos(), first.pos() + QPoint(40, 40));
  EXPECT_EQ(shown, std::vector<std::string>{AnotherWindowText(dir.path().string())});
  Shot(*second, "SecondWindowOnTheFolder");

  TempDir scratch;
  const ProgramOutcome batch =
      RunVelmora({"--no-latex", "--dir", dir.path().string()}, scratch);
  EXPECT_NE(batch.err.find(WindowOpenBatchText(dir.path().string())), std::string::npos)
      << batch.err;

  second.reset();
  form.reset();
  EXPECT_EQ(OpenWindows(dir.path()), 0);
  shown.clear();
  Open(768);
  EXPECT_TRUE(shown.empty()) << shown.front();
}

}  // namespace
