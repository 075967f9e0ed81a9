#include "window/qt/traduction_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "window/qt/liste_en_francais.h"

namespace trelvix {

void charger_traduction_qt(QCoreApplication& application) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* traduction = new QTranslator(&application);  // owned by the application
    if (traduction->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
    // Installed last, so asked first; it knows only what the translation above leaves out.
    QCoreApplication::installTranslator(new traduction_complementaire(&application));
}

}  // namespace trelvix
