// GPX tracks, in the layouts real programs write, converted end to end. The expected
// positions are the attributes' values rounded to 7 decimals by hand, checked with
//   python3 -c "print('%010.7f,%+012.7f' % (lat, lon))"
// (an exact half of the last digit goes by the value the text stands for as a double).
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/resource.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/lecture/debut_trace.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/execution_programme.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/commun/nom_du_cas.h"
#include "tests/commun/operations_defaillantes.h"

namespace trelvix {
namespace {

using essais::dossier_temporaire;
using essais::itineraire_d_avant;

const std::string dossier_gpx = TRELVIX_TRACES_GPX;

struct cas_gpx {
    const char* nom;
    const char* fichier;
    std::vector<std::string> positions;
    std::vector<std::int64_t> lignes_ignorees = {};
};

void PrintTo(const cas_gpx& cas, std::ostream* flux) {
    *flux << cas.nom;
}

// Converts `piste` (a GPX file of the tests) into a new itinéraire; the reader's report.
bilan_lecture convertir_piste(const std::string& piste, const std::string& itineraire,
                              operations_fichiers& operations = operations_systeme()) {
    bilan_lecture bilan;
    convertir(
        {piste, true, itineraire, true}, [](std::string_view) {}, operations, &bilan);
    return bilan;
}

class documents_gpx : public testing::TestWithParam<cas_gpx> {};

TEST_P(documents_gpx, donnent_l_itineraire_exact) {
    dossier_temporaire dossier;
    const bilan_lecture bilan =
        convertir_piste(dossier_gpx + "/" + GetParam().fichier, dossier / "itineraire.rdn");
    EXPECT_EQ(essais::lire_fichier(dossier / "itineraire.rdn"),
              essais::itineraire_attendu(GetParam().positions));
    std::vector<std::int64_t> ignorees(
        bilan.premiers_points_ignores.begin(),
        bilan.premiers_points_ignores.begin() +
            std::min<std::int64_t>(bilan.nb_points_ignores, bilan_lecture::lignes_gardees));
    EXPECT_EQ(ignorees, GetParam().lignes_ignorees);
    EXPECT_EQ(bilan.nb_non_reconnues, 0);
}

INSTANTIATE_TEST_SUITE_P(
    gpx, documents_gpx,
    testing::Values(
        // GPX 1.1 by a watch: the track points only, not the one written inside "extensions".
        cas_gpx{"garmin_connect",
                "garmin_connect.gpx",
                {"45.1946282,+006.1152441", "45.1945931,+006.1152709", "45.1945525,+006.1153103"}},
        // GPX 1.0 with routes only, a waypoint, CDATA and entities: every route point, in
        // order, route after route.
        cas_gpx{"gpx_1_0_routes_seules",
                "gpx10_route_seule.gpx",
                {"42.4309500,-071.1076280", "42.4312400,-071.1092360", "-42.5000000,+071.2500000"}},
        // A byte order mark, CR LF, the GPX namespace under a prefix, two tracks of two and one
        // segments: every track point of every segment; the route is not wanted then.
        cas_gpx{"prefixes_bom_plusieurs_traces",
                "osmand_prefixes_bom.gpx",
                {"44.8406512,+005.5519870", "44.8407101,+005.5521543", "44.8410000,+005.5530000",
                 "44.8500000,+005.5600000"}},
        // No namespace at all, no XML declaration.
        cas_gpx{"sans_espace_de_noms",
                "sans_espace_de_noms.gpx",
                {"48.8566140,+002.3522219", "48.8570000,+002.3530000"}},
        // A track point, even without a usable position, makes the document a track: its
        // routes give nothing.
        cas_gpx{
            "point_de_trace_sans_position_et_routes", "trace_sans_position_et_route.gpx", {}, {4}},
        // Waypoints alone give no step, as a PCX5 waypoint list.
        cas_gpx{"points_de_passage_seuls", "points_de_passage_seuls.gpx", {}},
        // Blanks, signs, a point without digits after it, an exponent; no "-" on a zero; the
        // limits kept. Left out: no latitude, a word, NaN, past the pole, an empty value.
        cas_gpx{"points_sans_position",
                "points_sans_position.gpx",
                {"45.5000000,+006.0000000", "45.0000000,+006.5000000", "-90.0000000,-180.0000000",
                 "00.5000000,+000.0000000", "00.0000000,+180.0000000", "45.1234568,+007.0000000"},
                {5, 6, 8, 9, 13}}),
    essais::nom_du_cas);

// `texte`, UTF-8, as iconv writes it in the encoding `vers`.
std::string en_encodage(const std::string& texte, const char* vers) {
    iconv_t conversion = iconv_open(vers, "UTF-8");
    if (conversion == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(vers);
    std::string resultat(texte.size() * 4 + 4, '\0');
    char* source = const_cast<char*>(texte.data());
    std::size_t reste_source = texte.size();
    char* destination = resultat.data();
    std::size_t reste_destination = resultat.size();
    const std::size_t fait =
        iconv(conversion, &source, &reste_source, &destination, &reste_destination);
    iconv_close(conversion);
    if (fait == static_cast<std::size_t>(-1)) throw std::runtime_error(vers);
    resultat.resize(resultat.size() - reste_destination);
    return resultat;
}

// `texte` with its first `avant` made `apres` (which must be there).
std::string remplacer(std::string texte, const std::string& avant, const std::string& apres) {
    const std::size_t place = texte.find(avant);
    if (place == std::string::npos) throw std::runtime_error("absent : " + avant);
    return texte.replace(place, avant.size(), apres);
}

// The part of `texte` from the first `debut` to the end of the first `fin` after it.
std::string extrait(const std::string& texte, const std::string& debut, const std::string& fin) {
    const std::size_t a = texte.find(debut);
    const std::size_t b = texte.find(fin, a);
    if (a == std::string::npos || b == std::string::npos) throw std::runtime_error(debut);
    return texte.substr(a, b + fin.size() - a);
}

const std::vector<std::string> positions_garmin = {
    "45.1946282,+006.1152441", "45.1945931,+006.1152709", "45.1945525,+006.1153103"};
const std::vector<std::string> positions_sans_espace = {"48.8566140,+002.3522219",
                                                        "48.8570000,+002.3530000"};
const std::vector<std::string> positions_osmand = {
    "44.8406512,+005.5519870", "44.8407101,+005.5521543", "44.8410000,+005.5530000",
    "44.8500000,+005.5600000"};

// The watch's track declared in `encodage`, its name holding letters of that encoding
// (`nom`, UTF-8 here), in the bytes of that encoding (`iconv`), after `marque`.
std::function<std::string(std::string)> encode(const char* encodage, const char* iconv,
                                               const char* nom, std::string marque = {}) {
    return [=](std::string texte) {
        texte = remplacer(texte, "encoding=\"UTF-8\"", std::string("encoding=\"") + encodage + '"');
        texte = remplacer(texte, "Col de la Croix de Fer", nom);
        return marque + en_encodage(texte, iconv);
    };
}

// Letters whose UTF-16 and UTF-32 hold the byte 0x1A, which ends a PCX5 track: Ț (U+021A)
// and К (U+041A).
constexpr const char* nom_large = "Col de la Croix de Fer — Țara, Кавказ";

// A real track's layout made into another start, encoding or writing of its numbers, and what
// the reading gives: its positions, or the refusal's number, line and precision.
struct cas_transforme {
    const char* nom;
    const char* fichier;
    std::function<std::string(std::string)> transformer;
    std::vector<std::string> positions;
    int refus = 0;
    std::int64_t ligne = 0;
    std::string precision = {};
};

void PrintTo(const cas_transforme& cas, std::ostream* flux) {
    *flux << cas.nom;
}

const cas_transforme cas_transformes[] = {
    // What Windows tools write: UTF-16 and UTF-32, either order, with a mark or without.
    {"utf16le_marque", "garmin_connect.gpx", encode("UTF-16", "UTF-16LE", nom_large, "\xFF\xFE"),
     positions_garmin},
    {"utf16le_sans_marque", "garmin_connect.gpx", encode("UTF-16", "UTF-16LE", nom_large),
     positions_garmin},
    {"utf16be_marque", "garmin_connect.gpx", encode("UTF-16", "UTF-16BE", nom_large, "\xFE\xFF"),
     positions_garmin},
    {"utf16be_sans_marque", "garmin_connect.gpx", encode("UTF-16", "UTF-16BE", nom_large),
     positions_garmin},
    {"utf32le_marque", "garmin_connect.gpx",
     encode("UTF-32", "UTF-32LE", nom_large, std::string("\xFF\xFE\x00\x00", 4)), positions_garmin},
    {"utf32le_sans_marque", "garmin_connect.gpx", encode("UTF-32", "UTF-32LE", nom_large),
     positions_garmin},
    {"utf32be_marque", "garmin_connect.gpx",
     encode("UTF-32", "UTF-32BE", nom_large, std::string("\x00\x00\xFE\xFF", 4)), positions_garmin},
    {"utf32be_sans_marque", "garmin_connect.gpx", encode("UTF-32", "UTF-32BE", nom_large),
     positions_garmin},
    // Blanks before the root of a document without declaration, in UTF-16 without a mark.
    {"utf16le_blancs_sans_declaration", "sans_espace_de_noms.gpx",
     [](std::string texte) { return en_encodage("\r\n \t" + texte, "UTF-16LE"); },
     positions_sans_espace},
    // Single-byte encodings: the one Trelvix writes, and two that have the euro elsewhere.
    {"windows_1252", "garmin_connect.gpx",
     encode("windows-1252", "WINDOWS-1252", "Crête de l'Échelle — 5 €"), positions_garmin},
    {"iso_8859_15", "garmin_connect.gpx",
     encode("ISO-8859-15", "ISO-8859-15", "Crête de l'Œillet, 5 €"), positions_garmin},
    {"iso_8859_2", "garmin_connect.gpx", encode("ISO-8859-2", "ISO-8859-2", "Sněžka, Łomnica"),
     positions_garmin},
    // What may come before the root: a comment, a document type (its DTD never loaded, its
    // entity expanded), a processing instruction.
    {"commentaire_en_tete", "sans_espace_de_noms.gpx",
     [](std::string texte) { return "<!-- Tracé exporté le 1er mai -->\n" + texte; },
     positions_sans_espace},
    {"doctype", "sans_espace_de_noms.gpx",
     [](std::string texte) { return "<!DOCTYPE gpx>\n" + texte; }, positions_sans_espace},
    {"doctype_externe_et_entite", "garmin_connect.gpx",
     [](std::string texte) {
         texte = remplacer(texte, "?>\n",
                           "?>\n<!DOCTYPE gpx SYSTEM \"http://www.topografix.com/GPX/1/1/gpx.dtd\" "
                           "[<!ENTITY col \"Col\">]>\n");
         return remplacer(texte, "<name>Col ", "<name>&col; ");
     },
     positions_garmin},
    {"instruction_de_traitement", "sans_espace_de_noms.gpx",
     [](std::string texte) {
         return "<?xml-stylesheet href=\"trace.xsl\" type=\"text/xsl\"?>\r\n" + texte;
     },
     positions_sans_espace},
    // A prefixed root, without BOM nor declaration.
    {"racine_prefixee_sans_declaration", "osmand_prefixes_bom.gpx",
     [](std::string texte) { return texte.substr(texte.find("<g:gpx")); }, positions_osmand},
    // A prefix declared nowhere, inside "extensions" only (as mapstogpx writes "gpxdata:"):
    // nothing there is read.
    {"prefixe_inconnu_dans_extensions", "garmin_connect.gpx",
     [](std::string texte) {
         return remplacer(
             texte, " xmlns:ns3=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\"", "");
     },
     positions_garmin},
    // Coordinates with an exponent, as Java writes small numbers.
    {"exposants", "garmin_connect.gpx",
     [](std::string texte) {
         texte = remplacer(texte, "\"45.19462823867797851562\"", "\"4.519462823867797851562E1\"");
         texte = remplacer(texte, "\"6.11524412408471107483\"", "\"611.524412408471107483e-2\"");
         return remplacer(texte, "\"6.11531034857034683228\"", "\" +6.11531034857034683228E+0 \"");
     },
     positions_garmin},
    {"exposant_negatif_java",
     "sans_espace_de_noms.gpx",
     [](std::string texte) { return remplacer(texte, "\"2.3522219\"", "\"-9.0E-4\""); },
     {"48.8566140,-000.0009000", "48.8570000,+002.3530000"}},
    // Refused: GPX fragments, whose root is not "gpx", with or without a declaration; a KML
    // document in UTF-16.
    {"fragment_trk",
     "garmin_connect.gpx",
     [](std::string texte) { return extrait(texte, "<trk>", "</trk>"); },
     {},
     erreur_gpx_mal_forme,
     1},
    {"fragment_trkpt_declare",
     "garmin_connect.gpx",
     [](std::string texte) {
         return "<?xml version=\"1.0\"?>\n" + extrait(texte, "<trkpt ", "</trkpt>");
     },
     {},
     erreur_gpx_mal_forme,
     2},
    {"kml_utf16",
     "refus_kml.gpx",
     [](std::string texte) { return "\xFF\xFE" + en_encodage(texte, "UTF-16LE"); },
     {},
     erreur_gpx_mal_forme,
     2},
    // Refused: an encoding the program cannot read, named.
    {"encodage_inconnu",
     "garmin_connect.gpx",
     [](std::string texte) {
         return remplacer(texte, "encoding=\"UTF-8\"", "encoding=\"Shift_JIS\"");
     },
     {},
     erreur_encodage_inconnu,
     0,
     "Shift_JIS"},
    // Refused: a prefix declared nowhere on what is read, a point or its latitude.
    {"prefixe_inconnu_sur_trkpt",
     "garmin_connect.gpx",
     [](std::string texte) { return remplacer(texte, "<trkpt ", "<g:trkpt "); },
     {},
     erreur_gpx_mal_forme,
     13},
    {"prefixe_inconnu_sur_lat",
     "garmin_connect.gpx",
     [](std::string texte) { return remplacer(texte, "<trkpt lat=", "<trkpt g:lat="); },
     {},
     erreur_gpx_mal_forme,
     13},
    // Refused: a UTF-32 code unit that is no character (a surrogate), at its line.
    {"utf32_sans_caractere",
     "sans_espace_de_noms.gpx",
     [](std::string texte) {
         std::string utf32 = en_encodage(texte, "UTF-32BE");
         const std::size_t place = utf32.find(std::string("\0\0\0B", 4));  // "Balade", line 3
         return utf32.replace(place, 4, std::string("\0\0\xD8\x00", 4));
     },
     {},
     erreur_gpx_mal_forme,
     3},
};

class documents_transformes : public testing::TestWithParam<cas_transforme> {};

// Each document read whole however its bytes come (as they are, one at a time, three at a
// time), or refused with the earlier itinéraire as it was, nothing beside it.
TEST_P(documents_transformes, lus_ou_refuses) {
    const cas_transforme& cas = GetParam();
    std::ifstream source(dossier_gpx + "/" + cas.fichier, std::ios::binary);
    const std::string texte((std::istreambuf_iterator<char>(source)),
                            std::istreambuf_iterator<char>());
    for (std::size_t lecture : {std::size_t(0), std::size_t(1), std::size_t(3)}) {
        SCOPED_TRACE(lecture);
        dossier_temporaire dossier;
        essais::ecrire_fichier(dossier / "trace.gpx", cas.transformer(texte));
        essais::ecrire_fichier(dossier / "itineraire.rdn", itineraire_d_avant);
        essais::operations_defaillantes operations;
        if (lecture != 0) operations.limiter_lectures(lecture);
        try {
            convertir_piste(dossier / "trace.gpx", dossier / "itineraire.rdn", operations);
            EXPECT_EQ(cas.refus, 0) << "accepté";
            EXPECT_EQ(essais::lire_fichier(dossier / "itineraire.rdn"),
                      essais::itineraire_attendu(cas.positions));
        } catch (const erreur_es& erreur) {
            EXPECT_EQ(erreur.numero(), cas.refus) << erreur.what();
            EXPECT_EQ(erreur.ligne(), cas.ligne);
            EXPECT_EQ(erreur.precision(), cas.precision);
            EXPECT_EQ(essais::lire_fichier(dossier / "itineraire.rdn"), itineraire_d_avant);
        }
        EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "trace.gpx"}));
    }
}

INSTANTIATE_TEST_SUITE_P(gpx, documents_transformes, testing::ValuesIn(cas_transformes),
                         essais::nom_du_cas);

// What a track's first bytes say, and that no shorter start of them says otherwise: the
// answer, once given, is the one the whole start gives, however the bytes come.
TEST(debut_trace, forme_des_premiers_octets) {
    using std::string_literals::operator""s;
    const struct {
        std::string octets;
        bool xml;
        codage_xml codage;
    } cas[] = {
        {"", false, codage_xml::declare},
        {" \r\n\t ", false, codage_xml::declare},
        {"T  N45.1234567 E006.1234567", false, codage_xml::declare},
        {"\xEF\xBB\xBFH  SOFTWARE", false, codage_xml::declare},
        {"\xFF\xFET\0 \0N\0"s, false, codage_xml::declare},  // PCX5 in UTF-16
        {" \n<gpx>", true, codage_xml::declare},
        {"\xEF\xBB\xBF\r\n<?xml", true, codage_xml::declare},
        {"<\0"s, true, codage_xml::utf16le},
        {"<\0?\0"s, true, codage_xml::utf16le},
        {" \0\n\0<\0"s, true, codage_xml::utf16le},
        {"\0<\0?"s, true, codage_xml::utf16be},
        {"\xFE\xFF\0 \0<"s, true, codage_xml::utf16be},
        {"\xFF\xFE<\0"s, true, codage_xml::utf16le},
        {"<\0\0\0"s, true, codage_xml::utf32le},
        {"\0\0\0<"s, true, codage_xml::utf32be},
        {"\0\0\0 \0\0\0<"s, true, codage_xml::utf32be},
        {"\xFF\xFE\0\0<\0\0\0"s, true, codage_xml::utf32le},
        {"\0\0\xFE\xFF\0\0\0\n\0\0\0<"s, true, codage_xml::utf32be},
        {"\xFF\xFE\0\0T\0\0\0"s, false, codage_xml::utf32le},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.octets));
        const std::optional<forme_trace> forme = forme_du_debut(c.octets, true);
        ASSERT_TRUE(forme.has_value());
        EXPECT_EQ(forme->xml, c.xml);
        if (c.xml) {
            EXPECT_EQ(forme->codage, c.codage);
        }
        for (std::size_t n = 0; n < c.octets.size(); ++n) {
            const std::optional<forme_trace> tot = forme_du_debut(c.octets.substr(0, n), false);
            if (tot) {
                EXPECT_TRUE(tot->xml == forme->xml && tot->codage == forme->codage) << n;
            }
        }
    }
}

// A track that is not a well-formed GPX document is refused with the line where it went
// wrong, and the earlier itinéraire stays as it was, nothing beside it.
TEST(documents_gpx, refus_sans_toucher_l_itineraire) {
    const struct {
        const char* fichier;
        std::int64_t ligne;
    } refus[] = {{"refus_mal_forme.gpx", 6}, {"refus_kml.gpx", 2}, {"refus_autre_espace.gpx", 2}};
    for (const auto& r : refus) {
        SCOPED_TRACE(r.fichier);
        dossier_temporaire dossier;
        essais::ecrire_fichier(dossier / "itineraire.rdn", itineraire_d_avant);
        try {
            convertir_piste(dossier_gpx + "/" + r.fichier, dossier / "itineraire.rdn");
            ADD_FAILURE() << "accepté";
        } catch (const erreur_es& erreur) {
            EXPECT_EQ(erreur.numero(), erreur_gpx_mal_forme);
            EXPECT_EQ(erreur.ligne(), r.ligne);
            EXPECT_STREQ(erreur.what(), "Fichier GPX mal formé.");
        }
        EXPECT_EQ(essais::lire_fichier(dossier / "itineraire.rdn"), itineraire_d_avant);
        EXPECT_EQ(dossier.noms(), std::set<std::string>{"itineraire.rdn"});
    }
}

// What the first bytes say decides, not the name: a GPX document named ".txt" is read as
// GPX, even when it comes a byte at a time as from a pipe; a PCX5 track named ".gpx" is read
// as PCX5.
TEST(documents_gpx, le_contenu_decide_pas_le_nom) {
    dossier_temporaire dossier;
    essais::ecrire_fichier(
        dossier / "trace.txt",
        "\n  <gpx><trk><trkseg><trkpt lat=\"45\" lon=\"6\"/></trkseg></trk></gpx>");
    essais::operations_defaillantes octet_par_octet;
    octet_par_octet.limiter_lectures(1);
    convertir_piste(dossier / "trace.txt", dossier / "a.rdn", octet_par_octet);
    EXPECT_EQ(essais::lire_fichier(dossier / "a.rdn"),
              essais::itineraire_attendu({"45.0000000,+006.0000000"}));

    essais::ecrire_fichier(dossier / "trace.gpx", "T  N45.1234567 E006.1234567 \r\n");
    convertir_piste(dossier / "trace.gpx", dossier / "b.rdn");
    EXPECT_EQ(essais::lire_fichier(dossier / "b.rdn"),
              essais::itineraire_attendu({"45.1234567,+006.1234567"}));
}

}  // namespace
}  // namespace trelvix
