#include <gtest/gtest.h>

#include "window/qt/titre_application.h"

namespace trelvix {
namespace {

TEST(titre_application, coupe_au_point_suite_en_minuscules) {
    const struct {
        const char* chemin;
        const char* titre;
    } cas[] = {
        {"/usr/bin/trelvix", "trelvix"},
        {"/opt/Trelvix/TRELVIX.EXE", "Trelvix"},
        {"/home/é.v/Édition.Deux.bin", "Édition"},
        {"/a.b/c.d/TRELVIX", "Trelvix"},
        {"trelvix", "trelvix"},
        {"/usr/bin/.cache", ""},
        {"/usr/bin/", ""},
    };
    for (const auto& [chemin, titre] : cas) {
        SCOPED_TRACE(chemin);
        EXPECT_EQ(titre_application(QString::fromUtf8(chemin)), QString::fromUtf8(titre));
    }
}

}  // namespace
}  // namespace trelvix
