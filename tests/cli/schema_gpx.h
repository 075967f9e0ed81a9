#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/commun/execution_programme.h"

namespace trelvix::essais {

// Whether xmllint finds the document valid against gpx11.xsd; the schema comes from
// scripts/schema_gpx.sh at configuration.
inline ::testing::AssertionResult valide_gpx11(const std::string& chemin) {
    lancement comment;
    comment.arguments = {"--noout", "--schema", TRELVIX_SCHEMA_GPX, chemin};
    resultat_execution resultat = executer("xmllint", comment);
    if (resultat.code == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << chemin << " : " << resultat.erreurs;
}

}  // namespace trelvix::essais

#define EXIGER_SCHEMA()                               \
    if (std::string_view(TRELVIX_SCHEMA_GPX).empty()) \
    GTEST_SKIP() << "gpx11.xsd introuvable : scripts/schema_gpx.sh n'a pas pu l'obtenir"
