#include "shell/forms/app_setup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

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
  QLocale::setDefault(russian);
  installed = translator;
  return true;
}
