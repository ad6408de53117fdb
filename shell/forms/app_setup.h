// What the window program sets up once its application object exists.
#pragma once

/// Puts the C library's numbers back into the C locale (Qt takes the
/// desktop's, and a Russian desktop would write "1,5" into the documents),
/// names the application "Velmora" (the title of a window whose caption is
/// empty), then installs Qt's own Russian texts (qtbase_ru from Qt's translations
/// folder: file dialogs, standard buttons) once and makes Russian Qt's
/// default locale; where the desktop's language is not Russian, Qt's own
/// file dialog replaces the desktop's, which would speak English. The
/// captions the program sets itself are not touched.
/// Returns false, with Qt's English kept, when the translation is not installed.
bool SetUpApplication();
