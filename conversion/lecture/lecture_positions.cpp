#include "conversion/lecture/lecture_positions.h"

#include <optional>
#include <vector>

#include "conversion/lecture/colles.h"
#include "conversion/lecture/compegps.h"
#include "conversion/lecture/datums_nommes.h"
#include "conversion/lecture/g7towin.h"
#include "conversion/lecture/grilles.h"
#include "conversion/lecture/minutes_a_part.h"
#include "conversion/lecture/nombres.h"

namespace trelvix {

bool lecture_positions::lettree_exacte(std::string_view ligne, const Etape& cellule) const {
    return trelvix::lettree_exacte(ligne, debut_position_, cellule);
}

void lecture_positions::lire_reglage(std::string_view ligne, std::int64_t numero_ligne,
                                     bilan_lecture* bilan) {
    switch (ligne.empty() ? '\0' : ligne[0]) {
        case 'U':
            lire_systeme(ligne);
            break;
        case 'M':
            lire_datum(ligne);
            break;
        case 'V':
            if (numero_ligne == 1) lire_premiere_ligne(ligne);
            break;
        case 'D':  // G7ToWin's datum: "D WGS-84", never "Description: ..."
            if (!fichier_g7towin() || !ligne_de_datum_g7towin(ligne)) break;
            [[fallthrough]];
        case 'G':  // CompeGPS's datum
            if (!lire_nom_datum(ligne) && bilan)
                bilan->noter_datum_inconnu(numero_ligne, ligne.substr(1));
            break;
    }
}

void lecture_positions::lire_systeme(std::string_view ligne) {
    champs_ligne mots = champs_ligne::decouper(ligne.substr(1));
    auto est = [&](std::initializer_list<std::string_view> attendus) {
        if (mots.nombre != attendus.size()) return false;
        std::size_t k = 0;
        for (std::string_view attendu : attendus)
            if (mots.mots[k++] != attendu) return false;
        return true;
    };
    if (est({"LAT", "LON", "DM"}))
        systeme_ = systeme_coordonnees::degres_minutes;
    else if (est({"LAT", "LON", "DMS"}))
        systeme_ = systeme_coordonnees::degres_minutes_secondes;
    else if (est({"UTM", "UPS"}))
        systeme_ = systeme_coordonnees::utm_ups;
    else
        systeme_ = systeme_coordonnees::degres;
}

void lecture_positions::lire_premiere_ligne(std::string_view ligne) {
    if (premiere_ligne_g7towin(ligne)) producteur_ = producteur::g7towin;
}

void lecture_positions::lire_datum(std::string_view ligne) {
    if (producteur_ == producteur::g7towin) {
        if (std::optional<systeme_coordonnees> systeme = systeme_g7towin(ligne)) {
            systeme_ = *systeme;
            return;
        }
    }
    // The five parameters are the line's last words, after the datum's name and number.
    std::vector<std::string_view> mots = champs_ligne::tous_les_mots(ligne.substr(1));
    datum_pcx5 lu;
    std::optional<double> parametres[5];
    if (mots.size() >= 5)
        for (std::size_t k = 0; k < 5; ++k)
            parametres[k] = valeur_reelle(mots[mots.size() - 5 + k]);
    bool complet = true;
    for (const auto& parametre : parametres) complet = complet && parametre.has_value();
    // A line whose parameters cannot be read says nothing usable: WGS 84, as with none.
    if (complet)
        lu = {*parametres[0], *parametres[1], *parametres[2], *parametres[3], *parametres[4]};
    changer_datum(lu);
}

bool lecture_positions::lire_nom_datum(std::string_view ligne) {
    std::string_view nom = champs_ligne::reste_sans_blancs(ligne);
    std::optional<datum_pcx5> nomme = datum_nomme(nom);
    // No name at all counts as WGS 84, as no line does.
    changer_datum(nomme.value_or(datum_pcx5{}));
    return nomme.has_value() || nom.empty();
}

void lecture_positions::changer_datum(const datum_pcx5& datum) {
    datum_ = datum;
    if (geodesie_) geodesie_->datum_change();
}

geodesie& lecture_positions::outils_geodesie() {
    if (!geodesie_) geodesie_ = std::make_unique<geodesie>(datum_);
    return *geodesie_;
}

reconnaissance lecture_positions::lire_trace(std::string_view ligne, Etape& cellule) {
    const std::size_t debut = champs_ligne::sauter_blancs(ligne, 1);
    debut_position_ = debut;
    // Under another datum, lettered degrees are moved to WGS 84 like any other position:
    // their texts as they stand would put the point a hundred metres or more away.
    // So are those of a G7ToWin file, whose "M DDD" line says they are degrees.
    bool lettres_en_degres = !datum_.est_wgs84() || producteur_ == producteur::g7towin;
    if (positions_telles_quelles() && debut < ligne.size() &&
        (ligne[debut] == 'N' || ligne[debut] == 'S') && premier_mot_long(ligne, debut)) {
        // The lettered layout, by far the most common: its first word is too long for
        // degrees and minutes apart, and no other layout of degrees starts with a letter.
        lire_position_lettree(ligne, cellule);
        return reconnaissance::lettree;
    }
    // Signed degrees need only two words; the other layouts may need four.
    bool degres_signes = systeme_ == systeme_coordonnees::degres && debut < ligne.size() &&
                         (ligne[debut] == '+' || ligne[debut] == '-' ||
                          (ligne[debut] >= '0' && ligne[debut] <= '9'));
    champs_ligne champs =
        champs_ligne::decouper(ligne.substr(1), degres_signes ? 2 : champs_ligne::nombre_max);
    calcul_manque_ = false;
    if (lire_champs(champs, lettres_en_degres, cellule)) return reconnaissance::reconnue;
    lire_position_lettree(ligne, cellule);
    // A position read but not worked out (no PROJ, a failed shift) is never passed off as
    // a lettered line copied as it should be.
    return systeme_ == systeme_coordonnees::degres && !calcul_manque_
               ? reconnaissance::lettree
               : reconnaissance::non_reconnue;
}

bool lecture_positions::lire_route(std::string_view ligne, Etape& cellule, std::size_t* debut_lu) {
    constexpr std::size_t debut_position = 9;  // after "W", two blanks, a 6-byte name
    if (ligne.size() <= debut_position) return false;
    if (lire_champs(champs_ligne::decouper(ligne.substr(debut_position)), true, cellule)) {
        if (debut_lu) *debut_lu = debut_position;
        return true;
    }
    // A name with blanks pushes the position further: the first run of words that is one.
    std::vector<std::string_view> mots = champs_ligne::tous_les_mots(ligne.substr(1));
    for (std::size_t premier = 1; premier < mots.size(); ++premier) {
        champs_ligne champs;
        for (std::size_t k = premier; k < mots.size() && champs.nombre < champs_ligne::nombre_max;
             ++k)
            champs.mots[champs.nombre++] = mots[k];
        if (lire_champs(champs, true, cellule)) {
            if (debut_lu) *debut_lu = static_cast<std::size_t>(mots[premier].data() - ligne.data());
            return true;
        }
    }
    return false;
}

bool lecture_positions::lire_champs(const champs_ligne& champs, bool lettres_en_degres,
                                    Etape& cellule) {
    // Each layout reads the numbers, then the position is placed: one whose numbers are read
    // but cannot be placed leaves the line to the next layout.
    double latitude = 0, longitude = 0;
    auto placee = [&](bool lue) { return lue && placer(latitude, longitude, cellule); };
    auto minutes_a_part = [&] { return placee(lire_minutes_a_part(champs, latitude, longitude)); };
    bool lue = false;
    switch (systeme_) {
        case systeme_coordonnees::utm_ups:
            lue = placer_grille(champs, cellule);
            break;
        case systeme_coordonnees::degres:
            lue = lire_degres_marques(champs, marques_admises::signe_ou_aucune, cellule) ||
                  minutes_a_part() ||
                  (lettres_en_degres &&
                   lire_degres_marques(champs, marques_admises::lettre, cellule));
            break;
        case systeme_coordonnees::degres_minutes:
        case systeme_coordonnees::degres_minutes_secondes: {
            bool secondes = systeme_ == systeme_coordonnees::degres_minutes_secondes;
            lue = minutes_a_part() || placee(lire_colles(champs, secondes, latitude, longitude));
            break;
        }
    }
    // CompeGPS's layout says by itself how to read it, whatever the system.
    return lue || placee(lire_compegps(champs, latitude, longitude));
}

bool lecture_positions::lire_degres_marques(const champs_ligne& champs, marques_admises marques,
                                            Etape& cellule) {
    double latitude = 0, longitude = 0;
    switch (lire_degres(champs, marques, datum_.est_wgs84(), cellule, latitude, longitude)) {
        case degres_lus::aucun:
            return false;
        case degres_lus::copies:
            return true;
        case degres_lus::a_placer:
            break;
    }
    return placer(latitude, longitude, cellule);
}

bool lecture_positions::placer_grille(const champs_ligne& champs, Etape& cellule) {
    std::optional<position_grille> grille = lire_grille(champs);
    if (!grille) return false;
    double latitude = 0, longitude = 0;
    if (!outils_geodesie().depuis_grille(grille->zone, grille->sud, grille->est, grille->nord,
                                         latitude, longitude)) {
        calcul_manque_ = true;
        return false;
    }
    return ecrire_position_calculee(latitude, longitude, cellule);
}

bool lecture_positions::placer(double latitude, double longitude, Etape& cellule) {
    if (!dans_le_globe(latitude, longitude)) return false;
    if (!datum_.est_wgs84() && !outils_geodesie().vers_wgs84(latitude, longitude)) {
        calcul_manque_ = true;
        return false;
    }
    return ecrire_position_calculee(latitude, longitude, cellule);
}

}  // namespace trelvix
