#include "shell/forms/main_form.h"

#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardPaths>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <tuple>
#include <type_traits>

#include "shell/batch_modes.h"
#include "shell/bounded.h"
#include "shell/catalogue.h"
#include "shell/colloquium.h"
#include "shell/error.h"
#include "shell/forms/app_setup.h"
#include "shell/forms/list_forms.h"
#include "shell/forms/message_box.h"
#include "shell/forms/run_window.h"
#include "shell/group_guard.h"
#include "shell/help_texts.h"
#include "shell/latex.h"
#include "shell/problemset.h"
#include "shell/run_stage.h"
#include "shell/setfile.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "shell/textbooks.h"
#include "shell/tickets.h"
#include "shell/viewers.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Fixed places of the count fields and their labels.
constexpr int kLabelX = 20, kFieldX = 200, kLevelLabelX = 320, kLevelFieldX = 417;
// The window's title bar and a desktop panel that the screen does not report
// (its available area then is the whole screen): the window leaves room for
// both, where a height of the screen's less 6p (714 px of 768) did not.
constexpr int kTitleBar = 32, kPanel = 40, kMargin = 8;
// How far a second window on one start folder stands from the first, right
// and down, so that both are seen.
constexpr int kWindowStep = 40;
constexpr int kRow1 = 220, kRow2 = 270, kRow3 = 320, kRow4 = 370, kRow5 = 420, kRow6 = 470,
              kRow7 = 520, kRowAbove = 170;

// A control that takes typed keys: a text or number field, an editable
// combo box, a list (whose letters jump to an item). There Q is a letter,
// not the quit key.
bool TakesText(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w))
      return true;
    if (auto* combo = qobject_cast<const QComboBox*>(w)) return combo->isEditable();
    if (w->isWindow()) break;
  }
  return false;
}

// The quit key in either layout: Q and the Russian key on its place.
bool IsQuitKey(const QString& text) {
  return text == "q" || text == "Q" || text == QString("й") || text == QString("Й");
}

// A long university or department name shows its beginning, not its end;
// the whole name is in the tooltip.
void ShowNameStart(QComboBox* combo) {
  if (combo->lineEdit()) combo->lineEdit()->setCursorPosition(0);
  combo->setToolTip(combo->currentText());
}

bool Inside(const QWidget* w, const QWidget* container) {
  for (; w; w = w->parentWidget())
    if (w == container) return true;
  return false;
}

// What a wait on a thread of its own leaves for the window to read. Its end
// is written to a pipe, which the window hears at once; the window's timer
// still looks should the pipe not be had.
struct Beside {
  Beside() {
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) wake[0] = wake[1] = -1;
  }
  ~Beside() {
    for (const int fd : wake)
      if (fd >= 0) close(fd);
  }
  Beside(const Beside&) = delete;
  Beside& operator=(const Beside&) = delete;
  std::atomic<bool> done{false};
  std::mutex mutex;
  std::string message;  ///< why the wait ended in a refusal
  int wake[2];          ///< written once done
};

// Runs work(state) on a thread of its own, keeping a refusal's text, so that
// the window stays usable while it waits.
template <class State, class Work>
void RunBeside(std::shared_ptr<State> state, Work work) {
  std::thread([state, work] {
    try {
      work(*state);
    } catch (const RunError& e) {
      const std::lock_guard<std::mutex> guard(state->mutex);
      state->message = e.what();
    }
    state->done = true;
    if (state->wake[1] >= 0) {
      const char byte = 1;
      [[maybe_unused]] const ssize_t written = write(state->wake[1], &byte, 1);
    }
  }).detach();
}

// Stops notifier at once; deleted later, for it may be the one whose signal
// is being handled.
void Drop(std::unique_ptr<QSocketNotifier>& notifier) {
  if (!notifier) return;
  notifier->setEnabled(false);
  notifier.release()->deleteLater();
}

}  // namespace

struct TForm1::RunChoices {
  int mode = kModeProblems;
  ProblemSetRequest run;
  bool ticketProblem = false;
  int questionSet = 0;
  int sheets = 1;
  std::string university, department, date;
};

namespace {

// The state the controls own.
auto ControlState() {
  return std::tie(FirstVariantNo, VariantCount, SetNumber, ColloquiumSheetCount,
                  QuestionSetNumber, Level, ActiveTab, ModeIndex, TicketMode, NamedAssignmentsMode,
                  AnswersMode, TicketProblemMode, ExamDate);
}

// The state the controls own, as it is when a run starts: put back when the
// run ends, so that the run of choices pressed before a wait leaves what the
// controls show since (and a head's lowered level) to nothing after it.
class KeptControls {
 public:
  KeptControls() : kept_(ControlState()) {}
  ~KeptControls() { ControlState() = kept_; }
  KeptControls(const KeptControls&) = delete;
  KeptControls& operator=(const KeptControls&) = delete;

 private:
  decltype(std::apply(
      [](auto&... v) { return std::tuple<std::remove_cvref_t<decltype(v)>...>(v...); },
      ControlState())) kept_;
};

}  // namespace

struct TForm1::LatexWatch : Beside {};

// The hold on the start folder, taken on a thread of its own so that the
// window goes on while another run keeps the folder.
struct TForm1::FolderWait : Beside {
  StartFolderLock lock;
};

TForm1::TForm1(MainFormOptions options) : options_(std::move(options)) {
  setObjectName("Form1");
  if (!options_.launcher) {
    ownLauncher_ = std::make_unique<ProcessLauncher>();
    options_.launcher = ownLauncher_.get();
  }
  if (!options_.random) options_.random = ClockSeededRandom();
  presence_ = WindowPresence::Take(options_.startDir);
  BuildControls();
  BuildMenus();
  FormCreate();
  // The list windows come after the main window, hidden until their menu item.
  form2_ = std::make_unique<TForm2>(options_.startDir);
  form3_ = std::make_unique<TForm3>(options_.startDir);
  form4_ = std::make_unique<TForm4>(options_.startDir);
  form4_->onListChosen = [this] {
    rules_.StudentListChosen();
    ShowView();
  };
  form5_ = std::make_unique<TForm5>(options_.startDir);
  // F2 is "Пуск" in the list windows too: their lists count as at a close.
  for (QMainWindow* w : std::initializer_list<QMainWindow*>{form2_.get(), form3_.get(),
                                                            form4_.get(), form5_.get()}) {
    auto* pusk = new QAction(w);
    pusk->setShortcut(Qt::Key_F2);
    w->addAction(pusk);
    connect(pusk, &QAction::triggered, this, &TForm1::N1Click);
  }
  qApp->installEventFilter(this);
  Controls->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    auto inPages = [this](QWidget* w) { return Inside(w, PageControl1) || Inside(w, TabRows); };
    // Only a move within this window enters the pages: coming back from a
    // list window or a dialog to the list that had the focus is no entry.
    if (inPages(now) && old && old->window() == this && !inPages(old)) PageControl1Enter();
  });
}

TForm1::~TForm1() { qApp->removeEventFilter(this); }

QSpinBox* TForm1::AddSpin(const char* name, int min, int max, int value) {
  auto* spin = new QSpinBox(this);
  spin->setObjectName(name);
  spin->setRange(min, max);
  spin->setValue(value);
  return spin;
}

QLabel* TForm1::AddLabel(const char* name, const QString& text) {
  auto* label = new QLabel(text, this);
  label->setObjectName(name);
  return label;
}

void TForm1::BuildControls() {
  // The controls scroll when the window is lower than they are (a 1024 x 600
  // screen); the status line below stays in sight.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("ControlsScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* central = new QWidget;
  central->setObjectName("Controls");
  scroll->setWidget(central);
  setCentralWidget(scroll);
  Controls = central;
  SpinNfirst = AddSpin("SpinNfirst", 1, 1000, 1);
  // Two digits: a count over what the mode takes (34 variants, 32 tickets)
  // is typed whole and refused by "Пуск" with the cap said, never cut.
  SpinN_var = AddSpin("SpinN_var", 1, kMaxTypedCount, 1);
  SpinEdit3 = AddSpin("SpinEdit3", 1, 10000, 1);
  SpinEdit4 = AddSpin("SpinEdit4", 0, 99, 0);
  SpinUroven = AddSpin("SpinUroven", 1, 10, 1);
  SpinUroven->setToolTip("1 - простейшие задачи");
  SpinN_St_probl = AddSpin("SpinN_St_probl", 1, 5, 1);
  LabelNfirst = AddLabel("LabelNfirst", "Начальный номер");
  LabelN_var = AddLabel("LabelN_var", "Количество вариантов");
  LabelSet = AddLabel("LabelSet", "Номер набора");
  LabelQuestionSet = AddLabel("LabelQuestionSet", "Набор вопросов");
  LabelUroven = AddLabel("LabelUroven", "Уровень");
  LabelN_St_probl = AddLabel("LabelN_St_probl", "Число задач");
  LabelData = AddLabel("LabelData", "Дата");
  LabelVuz = AddLabel("LabelVuz", "Вуз");
  LabelKaf = AddLabel("LabelKaf", "Кафедра");
  for (QWidget* w : std::initializer_list<QWidget*>{
           SpinNfirst, SpinN_var, SpinEdit3, SpinEdit4, SpinUroven, SpinN_St_probl, LabelNfirst,
           LabelN_var, LabelSet, LabelQuestionSet, LabelUroven, LabelN_St_probl, LabelData,
           LabelVuz, LabelKaf})
    w->setParent(central);

  auto* group = new QGroupBox(central);
  group->setObjectName("RG1");
  auto* box = new QVBoxLayout(group);
  RG1Buttons = new QButtonGroup(group);
  const char* items[] = {"Задачи", "Экзаменационные билеты", "Коллоквиум"};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(items[i], group);
    box->addWidget(button);
    RG1Buttons->addButton(button, i);
  }
  RG1 = group;
  // A click applies the mode rules even on the item already chosen; an item
  // chosen by the arrow keys applies them too. The rules are idempotent.
  connect(RG1Buttons, &QButtonGroup::idClicked, this, [this](int) { RG1Click(); });
  connect(RG1Buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) RG1Click();
  });

  EditData = new QLineEdit(central);
  EditData->setObjectName("EditData");
  connect(EditData, &QLineEdit::editingFinished, this, &TForm1::EditDataExit);
  VuzComboBox = new QComboBox(central);
  VuzComboBox->setObjectName("VuzComboBox");
  VuzComboBox->setEditable(true);
  KafComboBox = new QComboBox(central);
  KafComboBox->setObjectName("KafComboBox");
  KafComboBox->setEditable(true);
  for (QComboBox* combo : {VuzComboBox, KafComboBox}) {
    connect(combo, &QComboBox::currentIndexChanged, this, [combo] { ShowNameStart(combo); });
  }

  // What the last "Пуск" wrote and whether latex compiled it, and what the
  // teacher should know of the run besides (a set shared with another group).
  StatusLine = new QLabel(this);
  StatusLine->setObjectName("StatusLine");
  StatusLine->setWordWrap(true);
  StatusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
  statusBar()->addWidget(StatusLine, 1);

  // Beside the status line that names the named run's document: there it is
  // seen whole on any screen, where below the lists a long status line on a
  // low screen covered it.
  ButtonDeL = new QPushButton("Обновить файл", this);
  ButtonDeL->setObjectName("ButtonDeL");
  statusBar()->addPermanentWidget(ButtonDeL);
  connect(ButtonDeL, &QPushButton::clicked, this, &TForm1::ButtonDeLClick);

  PageControl1 = new QTabWidget(central);
  PageControl1->setObjectName("PageControl1");
  PageControl1->tabBar()->hide();
  TabRows = new QWidget(central);
  TabRows->setObjectName("TabRows");
  TabButtons = new QButtonGroup(TabRows);
  TabButtons->setExclusive(true);
  for (int tab = 1; tab <= kTabCount; ++tab) {
    auto* button = new QPushButton(Q(TabCaption(tab)), TabRows);
    button->setCheckable(true);
    TabButtons->addButton(button, tab - 1);
  }
  connect(TabButtons, &QButtonGroup::idClicked, this,
          [this](int index) { PageControl1->setCurrentIndex(index); });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
    if (QAbstractButton* b = TabButtons->button(index)) b->setChecked(true);
  });
  for (int tab = 1; tab <= kTabCount; ++tab) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QString("TabSheet%1").arg(tab));
    auto* list = new QListWidget(sheet);
    list->setObjectName(QString("ListBox%1").arg(tab));
    ListBoxes.push_back(list);
    PageControl1->addTab(sheet, Q(TabCaption(tab)));
    connect(list, &QListWidget::currentRowChanged, this,
            [this, tab](int row) { ListBoxClick(tab, row); });
  }

  // The spin edits copy their value only while their text is not empty.
  auto copy = [this](QSpinBox* spin, int& target) {
    connect(spin, &QSpinBox::valueChanged, this, [spin, &target](int value) {
      if (!spin->cleanText().isEmpty()) target = value;
    });
  };
  copy(SpinNfirst, FirstVariantNo);
  copy(SpinN_var, VariantCount);
  // One field, two numbers: the set of problems and tickets, the sheets of a
  // colloquium; each is kept while the other mode shows its own.
  connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int value) {
    if (SpinEdit3->cleanText().isEmpty()) return;
    (rules_.view().mode == kModeColloquium ? ColloquiumSheetCount : SetNumber) = value;
  });
  connect(SpinUroven, &QSpinBox::valueChanged, this, [this](int value) {
    if (!SpinUroven->cleanText().isEmpty()) Level = static_cast<byte>(value);
  });
  connect(SpinEdit4, &QSpinBox::valueChanged, this, [this](int) { SpinEdit4Change(); });
}

void TForm1::BuildMenus() {
  QMenuBar* bar = menuBar();
  auto add = [&](const char* name, const QString& caption) {
    QAction* a = bar->addAction(caption);
    a->setObjectName(name);
    return a;
  };
  N1 = add("N1", "Пуск");
  N1->setShortcut(Qt::Key_F2);
  connect(N1, &QAction::triggered, this, &TForm1::N1Click);
  Yap1 = add("Yap1", "Yap");
  Yap1->setShortcut(Qt::Key_F7);
  connect(Yap1, &QAction::triggered, this, &TForm1::Yap1Click);
  Ps1 = add("Ps1", "Ps");
  Ps1->setToolTip("Конвертор в PS");
  connect(Ps1, &QAction::triggered, this, &TForm1::Ps1Click);
  pdf = add("pdf", "PDF");
  pdf->setToolTip("Конвертор в PDF");
  connect(pdf, &QAction::triggered, this, &TForm1::pdfClick);
  GsView = add("GsView", "GsView");
  connect(GsView, &QAction::triggered, this, &TForm1::GsViewClick);
  vpr1 = add("vpr1", "Список 1");
  connect(vpr1, &QAction::triggered, this, &TForm1::vpr1Click);
  vpr2 = add("vpr2", "Список 2");
  connect(vpr2, &QAction::triggered, this, &TForm1::vpr2Click);

  N8 = bar->addMenu("Настройка");
  N8->setObjectName("N8");
  auto sub = [&](const char* name, const QString& caption, bool checkable) {
    QAction* a = N8->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(checkable);
    return a;
  };
  GsView1 = sub("GsView1", "Путь для GsView", false);
  GsView1->setShortcut(QKeySequence("Ctrl+G"));
  connect(GsView1, &QAction::triggered, this, &TForm1::GsView1Click);
  N11 = sub("N11", "Поля", true);
  N11->setShortcut(QKeySequence("Ctrl+P"));
  connect(N11, &QAction::triggered, this, &TForm1::N11Click);
  NameMenu = sub("NameMenu", "Именные задания", true);
  NameMenu->setShortcut(QKeySequence("Ctrl+I"));
  connect(NameMenu, &QAction::triggered, this, &TForm1::NameMenuClick);
  otvmenu = sub("otvmenu", "Ответы", true);
  connect(otvmenu, &QAction::triggered, this, &TForm1::otvmenuClick);
  N12 = sub("N12", "Задача в билете", true);
  connect(N12, &QAction::triggered, this, &TForm1::N12Click);
  N15 = sub("N15", "Одна задача на странице", true);
  connect(N15, &QAction::triggered, this, &TForm1::N15Click);
  auto* settingsKey = new QShortcut(QKeySequence("Ctrl+N"), this);
  connect(settingsKey, &QShortcut::activated, this, [this] {
    N8->popup(mapToGlobal(menuBar()->actionGeometry(N8->menuAction()).bottomLeft()));
  });

  N9 = add("N9", "Студенты");
  connect(N9, &QAction::triggered, this, &TForm1::N9Click);
  N14 = add("N14", "Список");
  connect(N14, &QAction::triggered, this, &TForm1::N14Click);

  N2 = bar->addMenu("Справка");
  N2->setObjectName("N2");
  for (const HelpItem& item : HelpItems()) {
    QAction* a = N2->addAction(item.caption);
    a->setObjectName(item.name);
    const std::string text = item.text;
    connect(a, &QAction::triggered, this, [this, text] { MessageBoxSink()(this, text); });
    HelpActions.push_back(a);
  }
}

void TForm1::ApplyLayout() {
  const int screen = options_.screenHeight > 0
                         ? options_.screenHeight
                         : (QGuiApplication::primaryScreen()
                                ? QGuiApplication::primaryScreen()->geometry().height()
                                : 1080);
  layout_ = LayoutMainForm(screen);
  // On a low screen the window, sized by the screen's whole height, would
  // reach its bottom edge: it is made lower to leave room for a panel.
  const int room = screen - kTitleBar - kPanel - kMargin;
  if (layout_.height > room) {
    const int less = layout_.height - room;
    layout_.height -= less;
    layout_.pageHeight -= less;
    layout_.sheetHeight -= less;
    layout_.listHeight -= less;
  }
  const MainLayout& l = layout_;
  QFont windowFont("Arial", l.p);
  setFont(windowFont);
  resize(l.width, l.height);
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    QRect area = s->availableGeometry();
    if (area == s->geometry()) area.setBottom(area.bottom() - kPanel);
    // A second window on the folder stands off the first: right and down, or
    // left and up where that would leave the screen.
    const int step = kWindowStep * std::max(0, presence_.Place());
    auto off = [step](int base, int size, int low, int high) {
      return step == 0 || base + step + size <= high + 1 || base - step < low ? base + step
                                                                              : base - step;
    };
    const int x = area.center().x() - l.width / 2;
    const int y = std::max(area.top(), area.center().y() - (l.height + kTitleBar) / 2);
    move(off(x, l.width, area.left(), area.right()),
         off(y, l.height + kTitleBar, area.top(), area.bottom()));
  }
  QFont pageFont("Arial", l.p);
  pageFont.setItalic(true);
  PageControl1->setFont(pageFont);
  TabRows->setFont(pageFont);
  const int rows = PlaceTabRows(l.pageLeft, l.pageWidth);
  PageControl1->setGeometry(l.pageLeft, rows, l.pageWidth, l.pageHeight - rows);
  QFont listFont("Arial", l.listFont);
  for (QListWidget* list : ListBoxes) {
    list->setFont(listFont);
    // The sheet lies inside the page control's frame, so the list fills it.
    auto* fill = new QVBoxLayout(list->parentWidget());
    fill->setContentsMargins(l.listLeft, l.listTop, 1, 1);
    fill->addWidget(list);
  }
  SpinN_St_probl->setValue(2);

  const QFontMetrics fm(windowFont);
  const int h = fm.height() + 12;
  const int spinWidth = fm.horizontalAdvance("100000") + 40;
  const int labelWidth = kFieldX - kLabelX - 8;
  // A low window (a 600 px screen) sets the rows closer, below the mode
  // box, so that it shows them all without scrolling.
  const int modeBottom = 20 + 3 * (fm.height() + 10) + 24;
  const bool compact = kRow7 + h + 8 > l.height - 2 * (fm.height() + 12);
  const auto row = [&](int y) {
    return compact ? modeBottom + 10 + (y - kRowAbove) / (kRow2 - kRow1) * (h + 10) : y;
  };
  auto place = [&](QWidget* w, int x, int y, int width) {
    w->setGeometry(x, row(y), width, h);
  };
  place(LabelNfirst, kLabelX, kRow1, labelWidth);
  place(SpinNfirst, kFieldX, kRow1, spinWidth);
  // On a low screen the page control starts left of the level column; the
  // level takes the free row above the counts, "Число задач" one below the rest.
  const int smallWidth = fm.horizontalAdvance("100") + 40;
  const bool narrow = kLevelFieldX + smallWidth + 8 > l.pageLeft;
  const int levelLabelX = narrow ? kLabelX : kLevelLabelX;
  const int levelFieldX = narrow ? kFieldX : kLevelFieldX;
  place(LabelUroven, levelLabelX, narrow ? kRowAbove : kRow1, levelFieldX - levelLabelX - 4);
  place(SpinUroven, levelFieldX, narrow ? kRowAbove : kRow1, smallWidth);
  place(LabelSet, kLabelX, kRow2, labelWidth);
  place(SpinEdit3, kFieldX, kRow2, spinWidth);
  place(LabelN_var, kLabelX, kRow3, labelWidth);
  place(SpinN_var, kFieldX, kRow3, spinWidth);
  place(LabelQuestionSet, kLabelX, kRow4, labelWidth);
  place(SpinEdit4, kFieldX, kRow4, spinWidth);
  // "Число задач" keeps a place in the level column, though no mode shows
  // it (no run reads it).
  place(LabelN_St_probl, levelLabelX, narrow ? kRow1 : kRow4, levelFieldX - levelLabelX - 4);
  place(SpinN_St_probl, levelFieldX, narrow ? kRow1 : kRow4, smallWidth);
  place(LabelData, kLabelX, kRow5, labelWidth);
  place(EditData, kFieldX, kRow5, fm.horizontalAdvance("25 сентября 2004г.") + 32);
  const int comboX = kLabelX + fm.horizontalAdvance("Кафедра") + 16;
  // University and department names are long: the boxes reach up to the
  // page control rather than cutting them at 5d.
  const int comboWidth = std::max(l.comboWidth, l.pageLeft - comboX - 16);
  place(LabelVuz, kLabelX, kRow6, comboX - kLabelX);
  place(VuzComboBox, comboX, kRow6, comboWidth);
  place(LabelKaf, kLabelX, kRow7, comboX - kLabelX);
  place(KafComboBox, comboX, kRow7, comboWidth);
  RG1->setGeometry(kLabelX, 20, fm.horizontalAdvance("Экзаменационные билеты") + 70,
                   modeBottom - 20);
  // Below this the controls scroll rather than leave the window: the last
  // row, and a list of a few lines.
  Controls->setMinimumSize(l.pageLeft + std::min(l.pageWidth, 360), row(kRow7) + h + 8);
}

// Lays the tab buttons out in as many rows as the width needs; returns the
// height they take.
int TForm1::PlaceTabRows(int left, int width) {
  const QFontMetrics fm(TabRows->font());
  const int h = fm.height() + 12;
  int x = 0, y = 0;
  for (QAbstractButton* b : TabButtons->buttons()) {
    const int w = fm.horizontalAdvance(b->text()) + 24;
    if (x > 0 && x + w > width) {
      x = 0;
      y += h;
    }
    b->setGeometry(x, y, w, h);
    x += w;
  }
  TabRows->setGeometry(left, 0, width, y + h);
  return y + h + 2;
}

void TForm1::FillLists() {
  for (int tab = 1; tab <= kTabCount; ++tab) {
    QListWidget* list = ListBoxes[tab - 1];
    const QSignalBlocker block(list);
    list->clear();
    for (int n = 1; n <= TitleCount(tab); ++n)
      list->addItem(QString::number(n) + ". " + Q(ProblemTitle(tab, n)));
  }
}

void TForm1::ShowFields() {
  const QSignalBlocker b1(SpinEdit4), b2(SpinNfirst), b3(SpinN_var), b4(SpinEdit3), b5(SpinUroven);
  SpinEdit4->setValue(QuestionSetNumber);
  EditData->setText(Q(ExamDate.str()));
  SpinNfirst->setValue(FirstVariantNo);
  SpinN_var->setValue(VariantCount);
  modeCounts_[0] = modeCounts_[1] = SpinN_var->value();
  countSlot_ = -1;
  SpinEdit3->setValue(SetNumber);
  SpinUroven->setMaximum(10);
  SpinUroven->setValue(Level);
}

void TForm1::FormCreate() {
  rules_.FormCreate();
  N11->setChecked(false);
  N15->setChecked(false);
  ApplyLayout();
  Messages messages;
  // Two windows on one folder share its files: the teacher should know.
  if (OpenWindows(options_.startDir) > (presence_.Place() >= 0 ? 1 : 0)) {
    messages.push_back(AnotherWindowText(options_.startDir.string()));
  }
  // The stored list indexes are kept: one beyond a shortened list selects
  // nothing in its combo box and is saved back as it was.
  int storedDepartment = 0, storedUniversity = 0;
  try {
    StartUpResult start =
        StartUp(options_.startDir, MissingSettings::kCreate, options_.random, messages);
    lists_ = std::move(start.lists);
    storedDepartment = start.storedDepartment;
    storedUniversity = start.storedUniversity;
    writable_ = start.writable;
  } catch (const RunError& e) {
    messages.push_back(e.what());
  }
  DepartmentIndex = storedDepartment;
  UniversityIndex = storedUniversity;
  for (const std::string& item : ListEntries(lists_.departments.lines))
    KafComboBox->addItem(Q(item));
  for (const std::string& item : ListEntries(lists_.universities.lines))
    VuzComboBox->addItem(Q(item));
  ShowFields();
  FillLists();
  if (ActiveTab >= 1 && ActiveTab <= kTabCount) PageControl1->setCurrentIndex(ActiveTab - 1);
  if (QAbstractButton* b = TabButtons->button(PageControl1->currentIndex())) b->setChecked(true);
  if (QAbstractButton* b = RG1Buttons->button(ModeIndex)) {
    const QSignalBlocker block(RG1Buttons);
    b->setChecked(true);
  }
  rules_.FormShowState();
  ShowModeFields();
  RestoreSelections();
  // A stored index beyond a shortened list selects nothing.
  auto choose = [](QComboBox* combo, int index) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
  };
  choose(KafComboBox, DepartmentIndex);
  choose(VuzComboBox, UniversityIndex);
  ShowNameStart(KafComboBox);
  ShowNameStart(VuzComboBox);
  ShowView();
  Show(messages);
}

void TForm1::ShowView() {
  const MainView& v = rules_.view();
  setWindowTitle(Q(v.caption));
  auto both = [](QWidget* a, QWidget* b, bool on) {
    a->setVisible(on);
    b->setVisible(on);
  };
  both(LabelNfirst, SpinNfirst, v.firstNumber);
  both(LabelN_var, SpinN_var, v.variantCount);
  LabelSet->setText(Q(v.setNumberCaption));
  LabelSet->setVisible(v.setNumberLabel);
  SpinEdit3->setVisible(v.setNumberField);
  both(LabelQuestionSet, SpinEdit4, v.questionSet);
  both(LabelData, EditData, v.date);
  both(LabelVuz, VuzComboBox, v.university);
  both(LabelKaf, KafComboBox, v.department);
  both(LabelUroven, SpinUroven, v.level);
  PageControl1->setVisible(v.pageControl);
  TabRows->setVisible(v.pageControl);
  both(LabelN_St_probl, SpinN_St_probl, v.problemCount);
  ButtonDeL->setVisible(v.deleteButton);
  vpr1->setVisible(v.list1);
  vpr2->setVisible(v.list2);
  N14->setVisible(v.colloquiumList);
  N9->setVisible(v.students);
  Yap1->setVisible(v.yap);
  Ps1->setVisible(v.ps);
  pdf->setVisible(v.pdf);
  GsView->setVisible(v.gsView);
  NameMenu->setChecked(v.named);
  otvmenu->setChecked(v.answers);
  N11->setChecked(v.margins);
  N15->setChecked(v.onePerPage);
  N12->setChecked(v.ticketProblem);
}

void TForm1::Show(Messages& messages) { ShowMessages(this, messages); }

void TForm1::RG1Click() {
  rules_.RG1Click(RG1Buttons->checkedId() < 0 ? 0 : RG1Buttons->checkedId());
  ShowModeFields();
  RestoreSelections();
}

void TForm1::ShowModeFields() {
  const int mode = rules_.view().mode;
  {
    const QSignalBlocker block(SpinEdit3);
    SpinEdit3->setValue(mode == kModeColloquium ? ColloquiumSheetCount : SetNumber);
  }
  // Each mode keeps its own count: a group's 34 variants are no ticket count.
  const int slot = mode == kModeTickets ? 1 : 0;
  if (countSlot_ >= 0 && countSlot_ != slot) {
    modeCounts_[countSlot_] = SpinN_var->value();
    const QSignalBlocker block(SpinN_var);
    SpinN_var->setValue(modeCounts_[slot]);
    VariantCount = modeCounts_[slot];
  }
  countSlot_ = slot;
}

void TForm1::RestoreSelections() {
  ShowView();  // the first list's selection mode first
  for (int tab = 1; tab <= kTabCount; ++tab) {
    QListWidget* list = ListBoxes[tab - 1];
    const QSignalBlocker block(list);
    list->clearSelection();
    list->setCurrentRow(SelectedProblem[tab] - 1, QItemSelectionModel::ClearAndSelect);
  }
}

void TForm1::NameMenuClick() {
  rules_.NameMenuClick();
  if (NamedAssignmentsMode) {
    const QSignalBlocker block(SpinNfirst);
    SpinNfirst->setValue(FirstVariantNo);
  } else {
    // A named run counted the students; the plain count is the field's again.
    VariantCount = SpinN_var->value();
  }
  ShowView();
}

void TForm1::otvmenuClick() {
  rules_.otvmenuClick();
  ShowView();
}

void TForm1::N11Click() {
  rules_.N11Click();
  ShowView();
}

void TForm1::N12Click() {
  rules_.N12Click();
  ShowView();
}

void TForm1::N15Click() {
  rules_.N15Click();
  ShowView();
}

void TForm1::PageControl1Enter() {
  rules_.PageControl1Enter();
  ShowView();
}

void TForm1::ListBoxClick(int tab, int row) { rules_.ListBoxClick(tab, row + 1); }

void TForm1::SpinEdit4Change() {
  if (SpinEdit4->cleanText().isEmpty()) return;
  QuestionSetNumber = SpinEdit4->value();
  Messages messages;
  try {
    LoadTicketOrderFile(options_.startDir, options_.random, messages);
  } catch (const RunError& e) {
    messages.push_back(e.what());
  }
  EditData->setText(Q(ExamDate.str()));
  Show(messages);
}

void TForm1::EditDataExit() {
  // A date longer than a ticket prints is not cut here: "Пуск" refuses it
  // as --date does, and the date kept stays the last that fitted.
  if (EditData->text().size() <= static_cast<qsizetype>(kExamDateChars))
    ExamDate = EditData->text().toStdString();
}

TForm1::RunChoices TForm1::PressedChoices() {
  EditDataExit();
  RunChoices c;
  c.mode = rules_.view().mode;
  const int tab = PageControl1->currentIndex() + 1;
  c.run.tab = tab;
  c.run.problem = ListBoxes[tab - 1]->currentRow() + 1;
  c.run.level = SpinUroven->value();
  c.run.first = SpinNfirst->value();
  c.run.count = SpinN_var->value();
  c.run.set = SetNumber;
  c.run.answers = rules_.view().answers;
  c.run.named = rules_.view().named;
  c.run.margins = rules_.view().margins;
  c.run.onePerPage = rules_.view().onePerPage;
  c.ticketProblem = rules_.view().ticketProblem;
  c.questionSet = SpinEdit4->value();
  c.sheets = ColloquiumSheetCount;
  c.university = VuzComboBox->currentText().toStdString();
  c.department = KafComboBox->currentText().toStdString();
  c.date = EditData->text().toStdString();
  return c;
}

void TForm1::N1Click() {
  // The last run's latex still works on its files.
  if (LatexRunning()) {
    Messages busy{
        "Предыдущий «Пуск» еще не закончен: latex компилирует его документ. Дождитесь, пока "
        "строка внизу окна скажет, чем он кончился, и нажмите «Пуск» снова."};
    Show(busy);
    return;
  }
  if (FolderWaiting()) return;  // this "Пуск" goes on once the folder is free
  // The lists as they are now, then the choices: the combo boxes of lists
  // changed on disk show their new lines first.
  Messages messages;
  TakeListChanges(messages);
  RunChoices choices = PressedChoices();
  // One run at a time in the start folder (a velmora --batch there too).
  try {
    hold_ = StartFolderLock::Take(options_.startDir, std::chrono::milliseconds(0));
  } catch (const RunError&) {
    // Held (or not to be opened, which the wait says at once): the wait runs
    // beside the window, which stays usable and takes no second "Пуск".
    Show(messages);
    waiting_ = std::make_unique<RunChoices>(std::move(choices));
    auto wait = std::make_shared<FolderWait>();
    folderWait_ = wait;
    N1->setEnabled(false);
    ShowStatus("В папке " + options_.startDir.string() +
               " работает другой запуск Velmora; «Пуск» ждет его конца (не дольше " +
               std::to_string((options_.folderWait.count() + 999) / 1000) + " с)...");
    RunBeside(wait, [folder = options_.startDir, limit = options_.folderWait](FolderWait& w) {
      StartFolderLock lock = StartFolderLock::Take(folder, limit);
      const std::lock_guard<std::mutex> guard(w.mutex);
      w.lock = std::move(lock);
    });
    StartPolling(folderTimer_, &TForm1::PollFolderWait, 100);
    PollOnWake(folderWake_, wait->wake[0], &TForm1::PollFolderWait);
    return;
  }
  RunHeld(choices, std::move(messages));
}

void TForm1::StartPolling(QTimer*& timer, void (TForm1::*poll)(), int ms) {
  if (!timer) {
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, poll);
  }
  timer->start(ms);
}

void TForm1::PollOnWake(std::unique_ptr<QSocketNotifier>& notifier, int fd,
                        void (TForm1::*poll)()) {
  Drop(notifier);
  if (fd < 0) return;
  notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(notifier.get(), &QSocketNotifier::activated, this, poll);
}

void TForm1::PollFolderWait() {
  if (!folderWait_ || !folderWait_->done) return;
  folderTimer_->stop();
  Drop(folderWake_);
  const std::shared_ptr<FolderWait> wait = std::move(folderWait_);
  N1->setEnabled(true);
  std::string message;
  {
    const std::lock_guard<std::mutex> guard(wait->mutex);
    hold_ = std::move(wait->lock);
    message = wait->message;
  }
  const std::unique_ptr<RunChoices> choices = std::move(waiting_);
  if (message.empty()) {
    // What the other run changed in the lists counts; the controls are
    // those of the press.
    Messages messages;
    TakeListChanges(messages);
    RunHeld(*choices, std::move(messages));
    return;
  }
  runNotes_.clear();
  ShowStatus("Документ не записан.");
  Messages messages{message};
  Show(messages);
}

void TForm1::TakeListChanges(Messages& messages) {
  form2_->TakeFileChanges(messages);
  form3_->TakeFileChanges(messages);
  form4_->TakeFileChanges(messages);
  form5_->TakeFileChanges(messages);
  // The combo boxes keep the chosen line; their lists are the files' again.
  const auto refill = [&](ListFile& read, std::string_view name, QComboBox* combo, int stored) {
    const std::optional<ListFile> disk = ReadListFile(options_.startDir / name);
    if (!disk || disk->lines == read.lines) return;
    read = *disk;
    // A list that had no line to choose takes the one the settings name.
    const int chosen = combo->currentIndex() >= 0 ? combo->currentIndex() : stored;
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& item : ListEntries(read.lines)) combo->addItem(Q(item));
    combo->setCurrentIndex(chosen < combo->count() ? chosen : -1);
    ShowNameStart(combo);
  };
  refill(lists_.departments, "kaf.txt", KafComboBox, DepartmentIndex);
  refill(lists_.universities, "vuz.txt", VuzComboBox, UniversityIndex);
}

void TForm1::RunHeld(const RunChoices& choices, Messages messages) {
  runNotes_.clear();
  const KeptControls kept;
  rules_.RunStarting();
  ShowView();
  const ProblemSetRequest& run = choices.run;
  RunEnvironment env;
  env.startDir = options_.startDir;
  env.random = options_.random;
  env.configDir = UserConfigDir();
  std::string baseName;
  Messages recovered;
  commit_ = nullptr;
  try {
    // What a killed run left is finished or undone first. The run's files
    // are staged and go in together once latex has compiled them.
    recovered = RecoverStartFolder(options_.startDir);
    stage_ = std::make_unique<RunStage>(options_.startDir);
    env.stage = stage_.get();
    switch (choices.mode) {
      case kModeTickets: {
        // A name typed into "Вуз" or "Кафедра" joins its list, so that the
        // next start and velmora --batch print it too.
        KeepTypedName(choices.university, VuzComboBox, lists_.universities, "vuz.txt",
                      UniversityIndex, messages);
        KeepTypedName(choices.department, KafComboBox, lists_.departments, "kaf.txt",
                      DepartmentIndex, messages);
        QuestionSetNumber = choices.questionSet;
        TicketRequest request;
        request.run = run;
        request.ticketProblem = choices.ticketProblem;
        request.university = choices.university;
        request.department = choices.department;
        request.date = choices.date;
        ModeRunResult result = RunExamTickets(request, env);
        baseName = result.baseName;
        // The tickets print no key: say where the problems' answers went.
        if (request.ticketProblem && run.answers)
          runNotes_.push_back("Ответы к задачам билетов: " +
                              (options_.startDir / "otv" / ("otv" + baseName + ".tex")).string());
        messages.insert(messages.end(), result.messages.begin(), result.messages.end());
        commit_ = std::move(result.commit);
        break;
      }
      case kModeColloquium: {
        ModeRunResult result =
            RunColloquium({.level = run.level, .variants = choices.sheets}, env);
        baseName = result.baseName;
        messages.insert(messages.end(), result.messages.begin(), result.messages.end());
        break;
      }
      default: {
        // Another group's document is replaced only when the teacher says so.
        const auto replace = [this](const GroupClash& clash) {
          return QuestionBoxSink()(this, GroupClashMessage(clash, true));
        };
        const std::optional<ProblemSetResult> result =
            RunNamedProblemSet(run, env, replace, runNotes_);
        if (!result) {
          EndRun();
          ShowStatus("Документ не записан: он остался документом другой группы.");
          Show(messages);
          return;
        }
        baseName = result->baseName;
        if (!result->message.empty()) messages.push_back(result->message);
        break;
      }
    }
  } catch (const RunError& e) {
    // A file the disk would not take is named where it was to stand.
    messages.push_back(stage_ ? stage_->Shown(e.what()) : std::string(e.what()));
    EndRun();
    ShowStatus("Документ не записан.");
    messages.insert(messages.begin(), recovered.begin(), recovered.end());
    Show(messages);
    return;
  }
  messages.insert(messages.begin(), recovered.begin(), recovered.end());
  const bool usedSet = choices.mode == kModeProblems ||
                       (choices.mode == kModeTickets && choices.ticketProblem);
  rules_.RunFinished(usedSet, choices.mode == kModeProblems && run.named);
  ShowView();
  document_ = options_.startDir / (baseName + ".tex");
  runBase_ = baseName;
  if (options_.runLatex) {
    ShowStatus("Документ " + document_.string() + " составлен; latex компилирует его...");
    StartLatexFor(baseName);
  } else {
    ShowStatus(Commit(messages, false) ? "Записан " + document_.string() + "."
                                       : "Документ не записан.");
  }
  Show(messages);
}

void TForm1::KeepTypedName(const std::string& name, QComboBox* combo, ListFile& list,
                           const char* file, int& index, Messages& messages) {
  if (ListEntries({name}).empty()) return;
  const std::vector<std::string> entries = ListEntries(list.lines);
  const auto at = std::find(entries.begin(), entries.end(), name);
  const int position = static_cast<int>(at - entries.begin());
  if (at == entries.end()) {
    ListFile grown = list;
    grown.lines.push_back(name);
    try {
      WriteListFile(options_.startDir / file, grown);
    } catch (const RunError& e) {
      messages.push_back(e.what());
      return;
    }
    list = std::move(grown);
    const QSignalBlocker block(combo);
    combo->addItem(Q(name));
  }
  index = position;
  if (combo->currentText().toStdString() == name) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(position);
  }
}

void TForm1::ShowStatus(const std::string& text) {
  std::string line = text;
  for (const std::string& note : runNotes_) line += "\n" + note;
  StatusLine->setText(Q(line));
}

bool TForm1::Commit(Messages& messages, bool compiled) {
  bool done = true;
  try {
    const Messages said = CommitRun(*stage_, runBase_, compiled, commit_);
    messages.insert(messages.end(), said.begin(), said.end());
  } catch (const RunError& e) {
    messages.push_back(e.what());
    done = false;
  }
  commit_ = nullptr;
  EndRun();
  return done;
}

void TForm1::EndRun() {
  stage_.reset();
  hold_.Release();
}

void TForm1::StartLatexFor(const std::string& baseName) {
  LatexJob job{.folder = {},
               .baseName = baseName,
               .texDir = {},
               .binPrefix = TexToolPrefix(TexBinPath),
               .quiet = true,
               .shownLog = options_.startDir / kFailedFolder / (baseName + ".log")};
  Messages messages;
  job.timeLimit = LatexTimeLimit(messages);
  try {
    job.folder = stage_->Dir();
    job.texDir = FindTexDir();
    const LatexRun run = StartLatex(job);
    auto watch = std::make_shared<LatexWatch>();
    latex_ = watch;
    // latex runs on; the window stays usable and hears of a failure later.
    RunBeside(watch, [run, job](LatexWatch&) { WaitLatex(run, job); });
    StartPolling(latexTimer_, &TForm1::PollLatex, 200);
    PollOnWake(latexWake_, watch->wake[0], &TForm1::PollLatex);
  } catch (const RunError& e) {
    messages.push_back(KeepRefusedRun(*stage_, baseName, e.what()));
    commit_ = nullptr;
    EndRun();
    ShowStatus("Документ не записан: latex не запущен.");
  }
  Show(messages);
}

// Until its files are moved in (PollLatex), a compiled run is not over.
bool TForm1::LatexRunning() const { return latex_ != nullptr; }

void TForm1::PollLatex() {
  if (!latex_ || !latex_->done) return;
  latexTimer_->stop();
  Drop(latexWake_);
  Messages messages;
  {
    const std::lock_guard<std::mutex> lock(latex_->mutex);
    if (!latex_->message.empty()) messages.push_back(latex_->message);
  }
  latex_.reset();
  // A document that latex refused keeps nothing of its run but its copy aside.
  const std::string dvi = std::filesystem::path(document_).replace_extension(".dvi").filename();
  if (!messages.empty()) {
    messages.back() = KeepRefusedRun(*stage_, runBase_, messages.back());
    commit_ = nullptr;
    EndRun();
    ShowStatus("Документ не записан: latex не скомпилировал его.");
  } else if (Commit(messages, true)) {
    ShowStatus("Записан " + document_.string() + "; latex скомпилировал его в " + dvi + ".");
  } else {
    ShowStatus("Документ не записан.");
  }
  Show(messages);
}

bool TForm1::LatexBusy(const std::string& button, Messages& messages) const {
  if (!LatexRunning()) return false;
  // The .dvi there now is the last run's: latex has not brought the new one back.
  messages.push_back("latex еще компилирует документ; нажмите «" + button +
                     "», когда он закончит.");
  return true;
}

void TForm1::Yap1Click() {
  Messages messages;
  if (!LatexBusy("Yap", messages)) StartYap(options_.startDir, *options_.launcher, messages);
  Show(messages);
}

void TForm1::Ps1Click() {
  Messages messages;
  if (!LatexBusy("Ps", messages)) StartConversion(&StartPs, messages);
  rules_.Ps1Click();
  ShowView();
  Show(messages);
}

void TForm1::pdfClick() {
  Messages messages;
  if (LatexBusy("PDF", messages)) {
    Show(messages);
    return;
  }
  if (ConversionRunning(conversion_) && conversion_.program == "dvips") {
    // ps2pdf would read a .ps that dvips is still writing.
    messages.push_back("dvips еще пишет " + conversion_.output.filename().string() +
                       "; нажмите «PDF», когда он закончит.");
  } else {
    StartConversion(&StartPdf, messages);
  }
  Show(messages);
}

void TForm1::StartConversion(ConversionStart start, Messages& messages) {
  conversion_ = start(options_.startDir, *options_.launcher, messages);
  ShowStatus(ConversionStatus(conversion_));
  if (ConversionRunning(conversion_)) {
    StartPolling(conversionTimer_, &TForm1::PollConversion, 200);
  }
}

void TForm1::PollConversion() {
  if (ConversionRunning(conversion_)) return;
  conversionTimer_->stop();
  ShowStatus(ConversionStatus(conversion_));
}

void TForm1::GsViewClick() {
  Messages messages;
  if (!LatexBusy("GsView", messages)) StartGsView(options_.startDir, *options_.launcher, messages);
  Show(messages);
}

void TForm1::GsView1Click() {
  const QString chosen = QFileDialog::getOpenFileName(this);
  if (chosen.isEmpty()) return;
  const std::string path = chosen.toStdString();
  // Judged as the settings file's line 8 is at start-up, and started by
  // the place judged.
  ProgramPlace place = JudgeProgramPlace(path, options_.startDir);
  std::error_code ec;
  if (place.why.empty() && !std::filesystem::is_regular_file(place.real, ec)) {
    place.why = "это не файл";
  }
  if (!place.why.empty()) {
    Messages messages{"Программа просмотра «" + path + "» не выбрана: " + place.why};
    Show(messages);
    return;
  }
  GsViewPath = place.real.string();
  WrittenGsViewPath = GsViewPath == path ? "" : path;
}

void TForm1::ButtonDeLClick() {
  rules_.ButtonDeLClick();
  ShowView();
  // The set behind documents already handed out: gone only when the
  // teacher, told which file, says so.
  const std::string set = SetFileName;
  if (!QuestionBoxSink()(this, DeleteSetQuestion(set, GroupName.str(), SetGroup(set)))) return;
  Messages messages;
  DeleteSetFile(messages);
  if (messages.empty()) {
    rules_.SetFileDeleted();
    ShowView();
    // The notes of the run were of the set now gone.
    runNotes_.clear();
    ShowStatus(SetDeletedText(set));
  }
  Show(messages);
}

void TForm1::vpr1Click() { form2_->show(); }
void TForm1::vpr2Click() { form3_->show(); }
void TForm1::N9Click() { form4_->show(); }
void TForm1::N14Click() { form5_->show(); }

void TForm1::FormClose() {
  if (closed_) return;
  closed_ = true;
  // The open list windows first, so that their edits are taken over.
  for (QMainWindow* w : std::initializer_list<QMainWindow*>{form2_.get(), form3_.get(),
                                                            form4_.get(), form5_.get()}) {
    if (w && w->isVisible()) w->close();
  }
  Messages messages;
  EditDataExit();
  if (KafComboBox->currentIndex() >= 0) DepartmentIndex = KafComboBox->currentIndex();
  if (VuzComboBox->currentIndex() >= 0) UniversityIndex = VuzComboBox->currentIndex();
  ActiveTab = static_cast<byte>(PageControl1->currentIndex() + 1);
  Level = static_cast<byte>(SpinUroven->value());
  // The settings keep the plain count, not the students of a named run.
  VariantCount = SpinN_var->value();
  // A start folder that cannot be written was said at start-up; the saves
  // would only say it again, file by file.
  if (writable_) {
    try {
      SaveTicketOrderFile(ExamDate.str(), messages);
    } catch (const RunError& e) {
      messages.push_back(e.what());
    }
    try {
      SaveSettings(options_.startDir, rules_.view().named, rules_.view().answers);
    } catch (const RunError& e) {
      messages.push_back(e.what());
    }
  }
  Show(messages);
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm1::FitPages() {
  const int bottom = Controls->height() - 4;
  const int top = PageControl1->y();
  if (bottom > top)
    PageControl1->resize(PageControl1->width(), std::min(layout_.pageHeight, bottom) - top);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Controls && event->type() == QEvent::Resize) FitPages();
  // Key preview: Q anywhere in this window ends the program, in order,
  // unless the focus is in a field that takes typed text.
  if (event->type() == QEvent::KeyPress && !closed_) {
    auto* key = static_cast<QKeyEvent*>(event);
    auto* target = qobject_cast<QWidget*>(watched);
    if (IsQuitKey(key->text()) && target && target->window() == this &&
        !TakesText(target)) {
      close();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

int RunWindow(int argc, char** argv) {
  // Without a display Qt would abort; say what to do instead.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::getenv("QT_QPA_PLATFORM")) {
    std::fprintf(stderr, "velmora: нет дисплея для окна; для работы без окна: velmora --batch\n");
    return 1;
  }
  QApplication app(argc, argv);
  SetUpApplication();  // without Qt's translations installed the dialogs stay English
  std::filesystem::path folder = std::filesystem::current_path();
  std::error_code ec;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] != '-') folder = std::filesystem::absolute(argv[i]);
    if (std::string_view(argv[i]) == kDocumentsOption) {
      const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
      folder = std::filesystem::path(documents.toStdString()) / "Velmora";
      std::filesystem::create_directories(folder, ec);
    }
  }
  if (!std::filesystem::is_directory(folder, ec)) {
    std::fprintf(stderr, "velmora: нет папки %s\n", folder.c_str());
    return 2;
  }
  // The start folder is the current folder for the whole program run.
  std::filesystem::current_path(folder, ec);
  TForm1 window({.startDir = folder, .random = {}});
  window.show();
  return app.exec();
}
