// The whole reading of a track (blocks, lots, every reading by shape) against the exact rules
// alone, line by line: long random tracks mixing every layout, the system switched by "U"
// lines, datums named, lines altered byte by byte, long lines, CRs and Ctrl-Z where they fall.
// Every step, and every line reported as not recognised, must be the same; with the details
// (options_lecture), each step's altitude, time and track too, against the details of each
// line read apart (details_etape.h) and the tracks numbered here by their marks.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/etapes/table_etapes.h"
#include "conversion/fichiers/fichier_entree.h"
#include "conversion/fichiers/posix/operations.h"
#include "conversion/lecture/details_etape.h"
#include "conversion/lecture/lecture_positions.h"
#include "conversion/lecture/lire_pcx5.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/conversion/etapes_lues.h"

namespace trelvix {
namespace {

using essais::decrire;

struct lecture_complete {
    std::vector<std::string> etapes;
    std::vector<std::int64_t> non_reconnues;  // the first ones, as the report keeps them
    std::int64_t nb_non_reconnues = 0;
};

// The lines of `contenu` as the input cuts them: at LF, every CR dropped, the text cut to its
// first 111 bytes, the file ended by Ctrl-Z.
std::vector<std::string> lignes_du_fichier(std::string_view contenu) {
    contenu = contenu.substr(0, contenu.find('\x1A'));
    std::vector<std::string> lignes;
    while (!contenu.empty()) {
        std::size_t lf = contenu.find('\n');
        std::string_view brute = contenu.substr(0, lf);
        std::string ligne;
        for (char c : brute)
            if (c != '\r' && ligne.size() < 111) ligne += c;
        lignes.push_back(ligne);
        contenu.remove_prefix(lf == std::string_view::npos ? contenu.size() : lf + 1);
    }
    return lignes;
}

// A step with its details: position, then altitude, time and track.
std::string decrire_details(const Etape& cellule) {
    return decrire(cellule) + " " + std::to_string(cellule.altitude_dm) + " " +
           std::to_string(cellule.temps) + " " + std::to_string(cellule.trace) + "." +
           std::to_string(cellule.segment);
}

// The track read by the exact rules of lecture_positions alone, one line at a time: the lines
// that set the system or the datum, and every track point by the rules; with `details`, each
// line's details read apart, and a new track at an "H  TN" line or a changed ";track" mark
// that comes after steps of the track.
lecture_complete lire_par_les_seules_regles(std::string_view contenu, bool details = false) {
    lecture_complete lue;
    lecture_positions lecture;
    bilan_lecture bilan;
    std::int64_t numero = 0;
    std::uint16_t trace = 1;
    bool etapes_vues = false;
    std::optional<std::string> marque;
    for (const std::string& ligne : lignes_du_fichier(contenu)) {
        ++numero;
        if (ligne.empty()) continue;
        if (ligne.starts_with("H  TN")) {
            if (etapes_vues) ++trace;
            etapes_vues = false;
            continue;
        }
        if (ligne[0] != 'T') {
            lecture.lire_reglage(ligne, numero, &bilan);
            continue;
        }
        Etape cellule{};
        reconnaissance r = lecture.lire_trace(ligne, cellule);
        if (r == reconnaissance::non_reconnue ||
            (r == reconnaissance::lettree && !lecture.lettree_exacte(ligne, cellule)))
            bilan.noter_non_reconnue(numero);
        if (details) {
            if (auto lue_marque = lire_details_pcx5(ligne, cellule)) {
                if (marque && *marque != *lue_marque) {
                    if (etapes_vues) ++trace;
                    etapes_vues = false;
                }
                marque = std::string(*lue_marque);
            }
            cellule.trace = trace;
        }
        etapes_vues = true;
        lue.etapes.push_back(details ? decrire_details(cellule) : decrire(cellule));
    }
    lue.non_reconnues.assign(bilan.premieres_non_reconnues.begin(),
                             bilan.premieres_non_reconnues.begin() +
                                 static_cast<std::ptrdiff_t>(bilan.nb_lignes_gardees()));
    lue.nb_non_reconnues = bilan.nb_non_reconnues;
    return lue;
}

lecture_complete lire_en_entier(std::string_view contenu, bool details = false) {
    lecture_complete lue;
    bilan_lecture bilan;
    if (details) {
        essais::dossier_temporaire dossier;
        essais::ecrire_fichier(dossier / "piste.txt", contenu);
        fichier_entree entree(operations_posix(), dossier / "piste.txt");
        table_etapes table;
        lire_PCX5(entree, table, &bilan, {.details = true});
        for (std::size_t b = 0; b < table.nb_blocs(); ++b)
            for (const Etape& cellule : table.cellules_du_bloc(b))
                lue.etapes.push_back(decrire_details(cellule));
    } else {
        lue.etapes = essais::etapes_lues(contenu, &bilan);
    }
    lue.non_reconnues.assign(bilan.premieres_non_reconnues.begin(),
                             bilan.premieres_non_reconnues.begin() +
                                 static_cast<std::ptrdiff_t>(bilan.nb_lignes_gardees()));
    lue.nb_non_reconnues = bilan.nb_non_reconnues;
    return lue;
}

// Random tracks: each line of a random layout, its numbers random, now and then altered.
class trace_au_hasard {
  public:
    explicit trace_au_hasard(unsigned graine) : hasard_(graine) {}

    std::string faire(std::size_t nb_lignes) {
        std::string trace = tirer(4) == 0 ? "Version 2:G7T\r\n" : "H  SOFTWARE NAME & VERSION\r\n";
        for (std::size_t k = 0; k < nb_lignes; ++k) {
            std::string ligne = une_ligne();
            if (tirer(8) == 0) alterer(ligne);
            trace += ligne;
            trace += tirer(3) == 0 ? "\n" : "\r\n";
        }
        // Ctrl-Z ends the file: what follows it is never read.
        if (tirer(2) == 0) trace += "\x1AT  N45.1234567 E006.1234567\r\n";
        return trace;
    }

  private:
    unsigned tirer(unsigned n) {
        return std::uniform_int_distribution<unsigned>(0, n - 1)(hasard_);
    }

    std::string chiffres(unsigned n) {
        std::string texte;
        for (unsigned k = 0; k < n; ++k) texte += static_cast<char>('0' + tirer(10));
        return texte;
    }
    // Degrees up to `max`, mostly within it, now and then past it or at it.
    std::string degres(unsigned largeur, unsigned max) {
        unsigned valeur = tirer(8) == 0 ? max + tirer(3) - 1 : tirer(max);
        std::string texte = std::to_string(valeur);
        return std::string(largeur > texte.size() ? largeur - texte.size() : 0, '0') + texte;
    }
    // Minutes or seconds, two digits, a third of them around 60.
    std::string minutes() { return tirer(3) == 0 ? std::to_string(58 + tirer(4)) : degres(2, 60); }
    char lettre(char positive, char negative) { return tirer(2) ? positive : negative; }
    std::string blancs() {
        switch (tirer(8)) {
            case 0:
                return "\t";
            case 1:
                return " ";
            case 2:
                return std::string(tirer(90) + 1, ' ');
            default:
                return "  ";
        }
    }
    // What follows the position: nothing, the receivers' DATE, TIME and ALT (a third of
    // them unknown, or cut short), CompeGPS's letter and altitude, G7ToWin's ctime and track
    // mark, or anything.
    std::string queue() {
        switch (tirer(8)) {
            case 0:
                return "";
            case 1:
                return " 29-JUN-04 14:02:18 00416";
            case 2:
                return std::string(1, ' ').append(tirer(120), 'x');
            case 3:
                return " " + degres(2, 32) + "-" +
                       std::string("JANFEBMAYSEPDECXYZ").substr(3 * tirer(6), 3) + "-" +
                       chiffres(2) + " " + degres(2, 25) + ":" + minutes() + ":" + minutes() + " " +
                       (tirer(3) == 0 ? "-9999" : (tirer(2) ? "-" : "") + chiffres(tirer(6)));
            case 4:
                return " 01-MAY-05 13:02:47 " + std::string(1, "Ns"[tirer(2)]) + " " + chiffres(3) +
                       "." + chiffres(1) + " 0.0 0.0";
            case 5:
                return " Fri Aug " + degres(2, 32) + " 12:00:52 2007 ;track " + chiffres(1);
            case 6:
                return " 07-SEP-05 10:12:06 ;track" + std::string(tirer(2), ' ');
            default:
                return " 07-SEP-05 10:12:06 1235";
        }
    }
    // Decimals, now and then of another count, all zeros or all nines: a value at its bound.
    std::string decimales(unsigned par_defaut) {
        unsigned n = tirer(6) == 0 ? tirer(15) : par_defaut;
        switch (tirer(6)) {
            case 0:
                return std::string(n, '0');
            case 1:
                return std::string(n, '9');
            default:
                return chiffres(n);
        }
    }

    std::string position() {
        switch (tirer(7)) {
            case 0:
                return std::string(1, lettre('N', 'S')) + degres(2, 90) + "." + decimales(7) +
                       blancs() + lettre('E', 'W') + degres(3, 180) + "." + decimales(7);
            case 1:
                return std::string(1, tirer(3) ? lettre('+', '-') : '0') + degres(2, 90) + "." +
                       decimales(7) + blancs() + lettre('+', '-') + degres(3, 180) + "." +
                       decimales(7);
            case 2:
                return std::string(1, lettre('N', 'S')) + degres(2, 90) + minutes() + "." +
                       decimales(5) + blancs() + lettre('E', 'W') + degres(3, 180) + minutes() +
                       "." + decimales(5);
            case 3:
                return std::string(1, lettre('N', 'S')) + degres(2, 90) + minutes() + minutes() +
                       "." + decimales(2) + blancs() + lettre('E', 'W') + degres(3, 180) +
                       minutes() + minutes() + "." + decimales(2);
            case 4:
                return std::string(1, lettre('N', 'S')) + degres(2, 90) + blancs() + minutes() +
                       "." + decimales(4) + blancs() + lettre('E', 'W') + degres(3, 180) +
                       blancs() + minutes() + "." + decimales(4);
            case 5:
                return std::to_string(tirer(61)) + "TUVWXC"[tirer(6)] + " " + chiffres(7) + " " +
                       chiffres(7);
            default:
                return std::string("A ") + degres(2, 90) + "." + chiffres(10) + "\xBA" +
                       lettre('N', 'S') + " " + degres(2, 180) + "." + chiffres(10) + "\xBA" +
                       lettre('E', 'W');
        }
    }

    std::string une_ligne() {
        switch (tirer(40)) {
            case 0:
                return "U  LAT LON DM";
            case 1:
                return "U  LAT LON DMS";
            case 2:
                return "U  UTM UPS";
            case 3:
                return "U  LAT LON DEG";
            case 4:
                return "M  WGS 84             100  0.000000e+00  0.000000e+00 0 0 0";
            case 5:
                return "M  European 1950      20  -2.510000e+02 -1.419270e-05 -87 -98 -121";
            case 6:
                return tirer(2) ? "G  WGS 84" : "G  European 1950";
            case 7:
                return tirer(2) ? "D WGS-84" : "M DMM";
            case 8:
                return "M DDD";
            case 9:
                return "W  NOM001 N45.1234567 E006.1234567";
            case 10:
                return "H  TN ACTIVE LOG " + chiffres(2);
            default: {
                std::string ligne = "T";
                return ligne.append(blancs()).append(position()).append(queue());
            }
        }
    }

    // A byte or two replaced, inserted or taken out, among the first 40.
    void alterer(std::string& ligne) {
        static constexpr std::string_view remplacants = "0159.+-NSEW \t\rxT";
        for (unsigned n = tirer(2) + 1; n > 0 && !ligne.empty(); --n) {
            std::size_t p = tirer(static_cast<unsigned>(std::min<std::size_t>(ligne.size(), 40)));
            char octet = remplacants[tirer(static_cast<unsigned>(remplacants.size()))];
            switch (tirer(3)) {
                case 0:
                    ligne[p] = octet;
                    break;
                case 1:
                    ligne.insert(p, 1, octet);
                    break;
                default:
                    ligne.erase(p, 1);
            }
        }
    }

    std::mt19937 hasard_;
};

TEST(lecture_differentielle, traces_au_hasard_lues_comme_par_les_seules_regles) {
    std::size_t etapes = 0;
    for (unsigned graine = 1; graine <= 24; ++graine) {
        // Long enough to cross the input's 128 KiB blocks several times.
        std::string trace = trace_au_hasard(graine).faire(12'000);
        lecture_complete attendue = lire_par_les_seules_regles(trace);
        lecture_complete lue = lire_en_entier(trace);
        ASSERT_EQ(lue.etapes.size(), attendue.etapes.size()) << "graine " << graine;
        for (std::size_t k = 0; k < lue.etapes.size(); ++k)
            ASSERT_EQ(lue.etapes[k], attendue.etapes[k]) << "graine " << graine << ", étape " << k;
        EXPECT_EQ(lue.non_reconnues, attendue.non_reconnues) << "graine " << graine;
        EXPECT_EQ(lue.nb_non_reconnues, attendue.nb_non_reconnues) << "graine " << graine;
        etapes += lue.etapes.size();
    }
    EXPECT_GT(etapes, 24u * 8'500);
}

// With the details, the lots are left aside: every line goes through the readings one by one,
// and each step gets what its line says.
TEST(lecture_differentielle, details_comme_par_les_seules_regles) {
    std::size_t altitudes = 0, traces = 0;
    for (unsigned graine = 1; graine <= 8; ++graine) {
        std::string trace = trace_au_hasard(graine).faire(12'000);
        lecture_complete attendue = lire_par_les_seules_regles(trace, true);
        lecture_complete lue = lire_en_entier(trace, true);
        ASSERT_EQ(lue.etapes.size(), attendue.etapes.size()) << "graine " << graine;
        for (std::size_t k = 0; k < lue.etapes.size(); ++k) {
            ASSERT_EQ(lue.etapes[k], attendue.etapes[k]) << "graine " << graine << ", étape " << k;
            altitudes += lue.etapes[k].find(" -2147483648 ") == std::string::npos;
        }
        EXPECT_EQ(lue.non_reconnues, attendue.non_reconnues) << "graine " << graine;
        if (!lue.etapes.empty())
            traces += std::stoul(lue.etapes.back().substr(lue.etapes.back().rfind(' ')));
    }
    // A good part of the steps have an altitude, and the marks made tracks.
    EXPECT_GT(altitudes, 8u * 2'500);
    EXPECT_GT(traces, 8u * 100);
}

}  // namespace
}  // namespace trelvix
