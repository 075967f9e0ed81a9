#include "tests/fenetre/bureau_essai.h"

#include <QDesktopServices>

namespace trelvix::essais {

namespace {

const char* const schemas[] = {"file", "http", "https"};

}  // namespace

bureau_essai::bureau_essai() {
    // Qt calls the slot by this string, so it must match `ouvrir`.
    for (const char* schema : schemas) QDesktopServices::setUrlHandler(schema, this, "ouvrir");
}

bureau_essai::~bureau_essai() {
    retirer();
}

void bureau_essai::retirer() {
    for (const char* schema : schemas) QDesktopServices::unsetUrlHandler(schema);
}

void bureau_essai::ouvrir(const QUrl& adresse) {
    demandes.append(adresse);
}

}  // namespace trelvix::essais
