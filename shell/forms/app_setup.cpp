#include "shell/forms/app_setup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

namespace {

// Qt 6 asks for the type names of its file dialog ("Folder", "%1 File") in
// a context that its Russian translation still files under QFileDialog.
class MovedContexts final : public QTranslator {
 public:
  explicit MovedContexts(const QTranslator& qt) : qt_(qt) {}
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
    return qt_.translate("QFileDialog", source, disambiguation, n);
  }
  bool isEmpty() const override { return false; }

 private:
  const QTranslator& qt_;
};

}  // namespace

bool SetUpApplication() {
  std::setlocale(LC_NUMERIC, "C");
  // A window whose caption is empty shows the application's name: the
  // program's own, not the file name "velmora".
  QCoreApplication::setApplicationName("Velmora");
  static QTranslator* installed = nullptr;
  if (installed) return true;
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  // Kept for the whole program run, whichever application object is current.
  auto* translator = new QTranslator;
  if (!translator->load(russian, "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  QCoreApplication::installTranslator(new MovedContexts(*translator));
  QLocale::setDefault(russian);
  // The desktop's own file dialog speaks the desktop's language: on any
  // other than Russian, Qt's dialog is used, which speaks Russian.
  if (QLocale::system().language() != QLocale::Russian)
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  installed = translator;
  return true;
}
