// The single-byte encodings a document may declare: each table against the system's iconv,
// under every name it goes by, and expat reading documents through them.
#include <expat.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>

#include "conversion/lecture/encodages_xml.h"
#include "conversion/lecture/tables_encodages.h"

namespace trelvix {
namespace {

// The code point iconv gives `octet` in the encoding `nom`, -1 when it has none there.
std::int32_t point_iconv(iconv_t conversion, unsigned char octet) {
    iconv(conversion, nullptr, nullptr, nullptr, nullptr);
    char entree = static_cast<char>(octet);
    unsigned char sortie[8] = {};
    char* pe = &entree;
    char* ps = reinterpret_cast<char*>(sortie);
    std::size_t reste_e = 1, reste_s = sizeof sortie;
    if (iconv(conversion, &pe, &reste_e, &ps, &reste_s) == static_cast<std::size_t>(-1)) return -1;
    if (iconv(conversion, nullptr, nullptr, &ps, &reste_s) == static_cast<std::size_t>(-1))
        return -1;
    if (sizeof sortie - reste_s != 4) return -1;
    return std::int32_t(sortie[0]) << 24 | std::int32_t(sortie[1]) << 16 |
           std::int32_t(sortie[2]) << 8 | std::int32_t(sortie[3]);
}

TEST(encodages_xml, tables_comme_iconv_sous_chaque_nom) {
    for (const table_encodage& table : tables_encodages) {
        for (std::string_view nom : table.noms) {
            if (nom.empty()) continue;
            const std::string nom_c(nom);
            iconv_t conversion = iconv_open("UTF-32BE", nom_c.c_str());
            ASSERT_NE(conversion, reinterpret_cast<iconv_t>(-1)) << nom_c;
            for (int octet = 0; octet < 0x100; ++octet) {
                const std::int32_t attendu = octet < 0x80 ? octet : table.haut[octet - 0x80];
                EXPECT_EQ(point_iconv(conversion, static_cast<unsigned char>(octet)), attendu)
                    << nom_c << " octet " << octet;
            }
            iconv_close(conversion);
        }
    }
}

// What expat made of a document: the text of its one element in UTF-8, or its error.
struct lecture_xml {
    std::string texte;
    XML_Error erreur = XML_ERROR_NONE;
    std::string refuse;
};

lecture_xml lire(const std::string& document) {
    lecture_xml lu;
    XML_Parser analyseur = XML_ParserCreate(nullptr);
    encodages_xml encodages;
    encodages.accepter(analyseur);
    XML_SetUserData(analyseur, &lu.texte);
    XML_SetCharacterDataHandler(analyseur, [](void* texte, const XML_Char* s, int n) {
        static_cast<std::string*>(texte)->append(s, static_cast<std::size_t>(n));
    });
    if (XML_Parse(analyseur, document.data(), static_cast<int>(document.size()), 1) !=
        XML_STATUS_OK)
        lu.erreur = XML_GetErrorCode(analyseur);
    lu.refuse = encodages.refuse();
    XML_ParserFree(analyseur);
    return lu;
}

TEST(encodages_xml, documents_declares_dans_chaque_encodage) {
    struct cas {
        const char* encodage;
        std::string octets;  // the element's text, in that encoding
        const char* utf8;
    };
    const cas cas_lus[] = {
        // What Trelvix writes itself, with the letters of French names and the euro.
        {"windows-1252", "Col de l'\xC9pine \x80 \x9C",
         "Col de l'\xC3\x89pine \xE2\x82\xAC \xC5\x93"},
        {"WINDOWS-1252", "\xE9", "\xC3\xA9"},
        {"ISO-8859-15", "\xA4\xBD", "\xE2\x82\xAC\xC5\x93"},
        {"latin2",
         "\xA3\xF3"
         "d\xBC",
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA"},
        {"windows-1250", "\x8A", "\xC5\xA0"},
        {"KOI8-R", "\xF0", "\xD0\x9F"},
        // Expat's own.
        {"ISO-8859-1", "\xE9", "\xC3\xA9"},
        {"UTF-8", "\xC3\xA9", "\xC3\xA9"},
    };
    for (const cas& c : cas_lus) {
        const lecture_xml lu = lire(std::string("<?xml version=\"1.0\" encoding=\"") + c.encodage +
                                    "\"?><name>" + c.octets + "</name>");
        EXPECT_EQ(lu.erreur, XML_ERROR_NONE) << c.encodage;
        EXPECT_EQ(lu.texte, c.utf8) << c.encodage;
        EXPECT_EQ(lu.refuse, "") << c.encodage;
    }
}

TEST(encodages_xml, octet_sans_caractere_ou_encodage_inconnu_refuses) {
    // 0x81 has no character in windows-1252: the document is not well-formed.
    const lecture_xml octet =
        lire("<?xml version=\"1.0\" encoding=\"windows-1252\"?><name>\x81</name>");
    EXPECT_NE(octet.erreur, XML_ERROR_NONE);
    EXPECT_EQ(octet.refuse, "");
    for (const char* inconnu : {"Shift_JIS", "EBCDIC-US", "x-trelvix"}) {
        const lecture_xml lu =
            lire(std::string("<?xml version=\"1.0\" encoding=\"") + inconnu + "\"?><name>a</name>");
        EXPECT_EQ(lu.erreur, XML_ERROR_UNKNOWN_ENCODING) << inconnu;
        EXPECT_EQ(lu.refuse, inconnu);
    }
}

}  // namespace
}  // namespace trelvix
