// IGN Rando itinéraires read as tracks: the layouts other programs write (tests/conversion/
// itineraires, written by hand), and every itinéraire Trelvix writes from the tracks of the
// tests and of the fuzzing corpus, read back into the same bytes.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/lecture/position_randonnee.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/commun/nom_du_cas.h"
#include "tests/commun/operations_defaillantes.h"

namespace trelvix {
namespace {

using essais::dossier_temporaire;
using essais::itineraire_d_avant;

const std::string dossier_itineraires = TRELVIX_ITINERAIRES;

std::string lire(const std::string& chemin) {
    std::ifstream source(chemin, std::ios::binary);
    if (!source) throw std::runtime_error(chemin);
    return {std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
}

// The itinéraire Trelvix writes for these steps, each "position" or "position|altitude".
std::string itineraire_avec_altitudes(const std::vector<std::string>& etapes) {
    std::vector<std::string> positions;
    for (const std::string& etape : etapes) {
        const std::size_t barre = etape.find('|');
        positions.push_back(barre == std::string::npos
                                ? etape
                                : etape.substr(0, barre) + "</POSITION>\r\n<ALTITUDE>" +
                                      etape.substr(barre + 1) + "</ALTITUDE>\r\n<SAUTE>");
    }
    std::string itineraire = essais::itineraire_attendu(positions);
    // Each step's own closing "</POSITION>" after an altitude is the helper's: taken out.
    for (std::size_t k; (k = itineraire.find("<SAUTE></POSITION>\r\n")) != std::string::npos;)
        itineraire.erase(k, std::string("<SAUTE></POSITION>\r\n").size());
    return itineraire;
}

// The same steps without their altitudes.
std::vector<std::string> sans_altitudes(std::vector<std::string> etapes) {
    for (std::string& etape : etapes) etape = etape.substr(0, etape.find('|'));
    return etapes;
}

// Converts `piste` into `itineraire`; the reader's report.
bilan_lecture convertir_piste(const std::string& piste, const std::string& itineraire,
                              bool altitudes,
                              operations_fichiers& operations = operations_systeme()) {
    bilan_lecture bilan;
    convertir(
        {piste, true, itineraire, true, altitudes}, [](std::string_view) {}, operations, &bilan);
    return bilan;
}

std::vector<std::int64_t> lignes_ignorees(const bilan_lecture& bilan) {
    return {
        bilan.premiers_points_ignores.begin(),
        bilan.premiers_points_ignores.begin() + bilan_lecture::gardees(bilan.nb_points_ignores)};
}

// `texte`, written in `de`, as iconv writes it in `vers`.
std::string recoder(const std::string& texte, const char* de, const char* vers) {
    iconv_t conversion = iconv_open(vers, de);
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

std::string remplacer(std::string texte, const std::string& avant, const std::string& apres) {
    const std::size_t place = texte.find(avant);
    if (place == std::string::npos) throw std::runtime_error("absent : " + avant);
    return texte.replace(place, avant.size(), apres);
}

const auto tel_quel = [](std::string texte) { return texte; };

// An itinéraire of another program's layout, possibly made into another encoding or start,
// and what the reading gives: its steps ("position|altitude"), the lines of the steps left
// out, or the refusal's number and line.
struct cas_itineraire {
    const char* nom;
    const char* fichier;
    std::function<std::string(std::string)> transformer;
    std::vector<std::string> etapes;
    std::vector<std::int64_t> ignorees = {};
    int refus = 0;
    std::int64_t ligne = 0;
};

void PrintTo(const cas_itineraire& cas, std::ostream* flux) {
    *flux << cas.nom;
}

const std::vector<std::string> etapes_tabulations = {"45.1946282,+006.1152441|1067.8",
                                                     "45.1945931,+006.1152709|1068.2",
                                                     "45.1945525,+006.1153103|-12.3"};
const std::vector<std::string> etapes_windows_1252 = {"42.7519444,+001.8786111|1431.0",
                                                      "42.7655556,+001.9127778|1361.5"};

const cas_itineraire cas_itineraires[] = {
    // Tabs, LF line ends, a date and a time in the header, altitudes with six decimals rounded
    // to the tenth as a GPX "ele" is.
    {"tabulations_date_heure", "tabulations_date_heure.rdn", tel_quel, etapes_tabulations},
    // Blanks, each text on lines of its own, CR LF; south and west.
    {"indentation_crlf",
     "indentation_crlf.rdn",
     tel_quel,
     {"-30.0621833,-091.6103500|2410.1", "-30.0622000,-091.6104000"}},
    // windows-1252 declared, names and comments with accents, "—", "€" and "Œ" (bytes that are
    // no UTF-8): read through the encoding tables.
    {"windows_1252_noms", "windows_1252_noms.rdn", tel_quel, etapes_windows_1252},
    // The same bytes without their declaration are UTF-8, which they are not: refused where
    // the first such byte stands.
    {"windows_1252_sans_declaration",
     "windows_1252_noms.rdn",
     [](std::string texte) { return texte.substr(texte.find("<RANDONNEE>")); },
     {},
     {},
     erreur_gpx_mal_forme,
     5},
    // The same document in UTF-16 with a mark, as Windows tools write.
    {"utf16_marque", "windows_1252_noms.rdn",
     [](std::string texte) {
         texte = recoder(texte, "WINDOWS-1252", "UTF-8");
         texte = remplacer(texte, "encoding=\"windows-1252\"", "encoding=\"UTF-16\"");
         return "\xFF\xFE" + recoder(texte, "UTF-8", "UTF-16LE");
     },
     etapes_windows_1252},
    // Elements, attributes, a comment, a processing instruction the reading does not know;
    // CDATA; a step's grandchildren and second "POSITION" not read.
    {"elements_inconnus",
     "elements_inconnus.rdn",
     tel_quel,
     {"44.8406512,+005.5519870", "44.8407101,+005.5521543|412.0", "44.8410000,+005.5530000"}},
    // Steps without a readable position: left out, at the lines where they open.
    {"positions_illisibles",
     "positions_illisibles.rdn",
     tel_quel,
     {"48.8566140,+002.3522219", "48.8570000,+002.3530000"},
     {6, 9, 10, 11, 12, 13, 14}},
    // Not well-formed: refused at its line.
    {"mal_forme", "mal_forme.rdn", tel_quel, {}, {}, erreur_gpx_mal_forme, 8},
};

class itineraires_lus : public testing::TestWithParam<cas_itineraire> {};

// Each itinéraire read whole, with its altitudes and without, however its bytes come (as they
// are, one at a time, three at a time), or refused with the earlier itinéraire as it was,
// nothing beside it.
TEST_P(itineraires_lus, donnent_les_etapes) {
    const cas_itineraire& cas = GetParam();
    const std::string texte = cas.transformer(lire(dossier_itineraires + "/" + cas.fichier));
    for (bool altitudes : {true, false}) {
        for (std::size_t lecture : {std::size_t(0), std::size_t(1), std::size_t(3)}) {
            SCOPED_TRACE(std::string(altitudes ? "altitudes, " : "") + std::to_string(lecture));
            dossier_temporaire dossier;
            essais::ecrire_fichier(dossier / "piste.rdn", texte);
            essais::ecrire_fichier(dossier / "itineraire.rdn", itineraire_d_avant);
            essais::operations_defaillantes operations;
            if (lecture != 0) operations.limiter_lectures(lecture);
            try {
                const bilan_lecture bilan = convertir_piste(
                    dossier / "piste.rdn", dossier / "itineraire.rdn", altitudes, operations);
                EXPECT_EQ(cas.refus, 0) << "accepté";
                EXPECT_EQ(essais::lire_fichier(dossier / "itineraire.rdn"),
                          altitudes ? itineraire_avec_altitudes(cas.etapes)
                                    : essais::itineraire_attendu(sans_altitudes(cas.etapes)));
                EXPECT_EQ(lignes_ignorees(bilan), cas.ignorees);
                EXPECT_EQ(bilan.nb_etapes, static_cast<std::int32_t>(cas.etapes.size()));
            } catch (const erreur_es& erreur) {
                EXPECT_EQ(erreur.numero(), cas.refus) << erreur.what();
                EXPECT_EQ(erreur.ligne(), cas.ligne);
                EXPECT_EQ(essais::lire_fichier(dossier / "itineraire.rdn"), itineraire_d_avant);
            }
            EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "piste.rdn"}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(randonnee, itineraires_lus, testing::ValuesIn(cas_itineraires),
                         essais::nom_du_cas);

// A POSITION's text and what the step gets: its texts kept as written when they fit, worked
// out with 7 decimals otherwise, or nothing ("" expected).
TEST(position_randonnee, textes_gardes_ou_calcules) {
    const struct {
        const char* texte;
        const char* ecrite;
    } cas[] = {
        {"47.8563380,+008.0283022", "47.8563380,+008.0283022"},
        {"-30.0621833,-091.6103500", "-30.0621833,-091.6103500"},
        // Shorter texts, a longitude without a sign, as lettered PCX5 lines give them.
        {"45.12,+6.5", "45.12,+6.5"},
        {"45,6", "45,6"},
        {"-0.0,-0", "-0.0,-0"},
        // Blanks around the whole and each number; a "+" on a latitude dropped.
        {" \t\r\n+45.5 , -6.25 \r\n", "45.5,-6.25"},
        // The bounds.
        {"90.0000000,+180.0000000", "90.0000000,+180.0000000"},
        {"-90,-180", "-90,-180"},
        // Longer than the cell, or with an exponent: worked out.
        {"45.123456789012,+6.5", "45.1234568,+006.5000000"},
        {"45.5,+0006.123456789", "45.5000000,+006.1234568"},
        {"4.5e1,6E0", "45.0000000,+006.0000000"},
        {"-0.000000001,+1", "00.0000000,+001.0000000"},
        {".5,+1.", "00.5000000,+001.0000000"},
        // No position.
        {"", ""},
        {",", ""},
        {"45.5", ""},
        {"45.5,", ""},
        {",+6.5", ""},
        {"45.5;+6.5", ""},
        {"45.5,+6.5,+7", ""},
        {"N45.5,E6.5", ""},
        {"45 30,+6", ""},
        {"90.0000001,+0", ""},
        {"45,+180.1", ""},
        {"1e400,+6", ""},
        {"nan,+6", ""},
        {"inf,+6", ""},
        {"0x1p4,+6", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        Etape cellule;
        const bool lue = lire_position_randonnee(c.texte, cellule);
        std::string ecrite;
        if (lue) {
            if (cellule.signe_latitude) ecrite += cellule.signe_latitude;
            ecrite += cellule.latitude.vue();
            ecrite += ',';
            if (cellule.signe) ecrite += cellule.signe;
            ecrite += cellule.longitude.vue();
        }
        EXPECT_EQ(ecrite, c.ecrite);
        EXPECT_EQ(lue, !ecrite.empty());
        EXPECT_FALSE(cellule.a_altitude());
    }
}

// Whether a POSITION Trelvix wrote is a position, by the form of its texts alone: "-" or
// nothing, then digits with an optional point, at most 10 bytes; "," a sign or nothing, then
// the same, at most 11 bytes; within the globe.
bool position_lisible(const std::string& texte) {
    static const std::regex forme("-?([0-9]+(\\.[0-9]+)?),[+-]?([0-9]+(\\.[0-9]+)?)");
    std::smatch m;
    if (!std::regex_match(texte, m, forme)) return false;
    if (m[1].length() > 10 || m[3].length() > 11) return false;
    return std::strtod(m[1].str().c_str(), nullptr) <= 90 &&
           std::strtod(m[3].str().c_str(), nullptr) <= 180;
}

// What reading back the itinéraire `premier` must give: its steps whose positions are
// positions, the others left out with the lines where they open; with `altitudes`, each
// step's altitude as it was; without, none.
struct relecture_attendue {
    std::string itineraire;
    std::vector<std::int64_t> ignorees;
    std::int64_t nb_ignorees = 0;
};

relecture_attendue relire(const std::string& premier, bool altitudes) {
    relecture_attendue attendue;
    const std::size_t fin = premier.rfind("</RANDONNEE>");
    const std::size_t debut = std::min(premier.find("<ETAPE>"), fin);
    std::string etapes;
    std::int32_t nombre = 0;
    std::int64_t ligne = 1 + std::count(premier.data(), premier.data() + debut, '\n');
    for (std::size_t k = debut; k < fin;) {
        const std::size_t suivante = premier.find("</ETAPE>\r\n", k) + 10;
        std::string etape = premier.substr(k, suivante - k);
        const std::size_t p = etape.find("<POSITION>") + 10;
        const std::string position = etape.substr(p, etape.find("</POSITION>") - p);
        if (position_lisible(position)) {
            if (!altitudes && etape.find("<ALTITUDE>") != std::string::npos)
                etape.erase(etape.find("<ALTITUDE>"),
                            etape.find("</ETAPE>") - etape.find("<ALTITUDE>"));
            etapes += etape;
            ++nombre;
        } else {
            if (attendue.ignorees.size() < bilan_lecture::lignes_gardees)
                attendue.ignorees.push_back(ligne);
            ++attendue.nb_ignorees;
        }
        ligne += std::count(etape.begin(), etape.end(), '\n');
        k = suivante;
    }
    std::string entete = premier.substr(0, debut);
    const std::size_t n = entete.find("<NB_ETAPES>") + 11;
    entete.replace(n, entete.find("</NB_ETAPES>") - n, std::to_string(nombre));
    attendue.itineraire = entete + etapes + premier.substr(fin);
    return attendue;
}

std::vector<std::string> traces_des_essais() {
    std::vector<std::string> traces;
    for (const char* dossier : {TRELVIX_TRACES_ESSAI, TRELVIX_TRACES_GPX, TRELVIX_ITINERAIRES,
                                TRELVIX_SOURCES "/fuzz/corpus", TRELVIX_SOURCES "/fuzz/corpus_gpx"})
        for (const auto& entree : std::filesystem::directory_iterator(dossier))
            if (entree.is_regular_file()) traces.push_back(entree.path().string());
    std::sort(traces.begin(), traces.end());
    return traces;
}

// Every track of the tests and of the fuzzing corpus made an itinéraire (with its altitudes
// and without), that itinéraire read back (with and without): the same bytes, but for the
// steps whose text a track line left no position (copied from lines no layout recognises),
// which are left out and reported at their lines; altitudes only when asked.
TEST(itineraires_relus, memes_octets_pour_chaque_trace) {
    const std::vector<std::string> traces = traces_des_essais();
    ASSERT_GE(traces.size(), 60u);
    std::size_t relus = 0, avec_ignorees = 0;
    for (const std::string& trace : traces) {
        for (bool altitudes_ecrites : {false, true}) {
            dossier_temporaire dossier;
            try {
                convertir_piste(trace, dossier / "premier.rdn", altitudes_ecrites);
            } catch (const erreur_es&) {
                continue;  // a document refused: nothing to read back
            }
            const std::string premier = essais::lire_fichier(dossier / "premier.rdn");
            for (bool altitudes_lues : {false, true}) {
                SCOPED_TRACE(trace + (altitudes_ecrites ? " -a" : "") +
                             (altitudes_lues ? " puis -a" : ""));
                const bilan_lecture bilan = convertir_piste(dossier / "premier.rdn",
                                                            dossier / "second.rdn", altitudes_lues);
                const relecture_attendue attendue =
                    relire(premier, altitudes_ecrites && altitudes_lues);
                EXPECT_EQ(essais::lire_fichier(dossier / "second.rdn"), attendue.itineraire);
                EXPECT_EQ(lignes_ignorees(bilan), attendue.ignorees);
                EXPECT_EQ(bilan.nb_points_ignores, attendue.nb_ignorees);
                ++relus;
                avec_ignorees += attendue.nb_ignorees > 0;
            }
        }
    }
    // Most read back whole; a few hold lines no layout recognises.
    EXPECT_GE(relus, 4 * 50u);
    EXPECT_GT(avec_ignorees, 0u);
    EXPECT_LT(avec_ignorees, relus / 4);
}

}  // namespace
}  // namespace trelvix
