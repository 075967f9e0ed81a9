#include "conversion/lecture/details_etape.h"

#include <cmath>
#include <cstring>

#include "conversion/lecture/nombre_gpx.h"

namespace trelvix {

namespace {

constexpr std::string_view noms_mois[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

bool chiffre(char c) {
    return c >= '0' && c <= '9';
}

// The number of `n` digits at `texte`'s start; nothing when they are not all digits.
std::optional<unsigned> chiffres(std::string_view texte, std::size_t n) {
    if (texte.size() < n) return std::nullopt;
    unsigned valeur = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (!chiffre(texte[k])) return std::nullopt;
        valeur = valeur * 10 + static_cast<unsigned>(texte[k] - '0');
    }
    return valeur;
}

// A month by its three letters, in any case: 1 to 12, 0 for none.
unsigned mois_nomme(std::string_view nom) {
    if (nom.size() != 3) return 0;
    for (unsigned m = 0; m < 12; ++m) {
        bool egal = true;
        for (std::size_t k = 0; k < 3; ++k) {
            char c = nom[k];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            egal = egal && c == noms_mois[m][k];
        }
        if (egal) return m + 1;
    }
    return 0;
}

bool bissextile(std::int64_t annee) {
    return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

unsigned jours_du_mois(std::int64_t annee, unsigned mois) {
    constexpr unsigned jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mois == 2 && bissextile(annee) ? 29 : jours[mois - 1];
}

// "HH:MM:SS" (seconds up to 60, a leap second).
bool lire_heure(std::string_view texte, unsigned& h, unsigned& m, unsigned& s) {
    if (texte.size() != 8 || texte[2] != ':' || texte[5] != ':') return false;
    auto hh = chiffres(texte, 2), mm = chiffres(texte.substr(3), 2),
         ss = chiffres(texte.substr(6), 2);
    if (!hh || !mm || !ss || *hh > 23 || *mm > 59 || *ss > 60) return false;
    h = *hh;
    m = *mm;
    s = *ss;
    return true;
}

std::string_view sans_blancs(std::string_view texte) {
    auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!texte.empty() && blanc(texte.front())) texte.remove_prefix(1);
    while (!texte.empty() && blanc(texte.back())) texte.remove_suffix(1);
    return texte;
}

bool blanc(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The words of a line, one after the other.
class mots {
  public:
    explicit mots(std::string_view texte) : p_(texte.data()), fin_(texte.data() + texte.size()) {}
    std::string_view suivant() {
        while (p_ != fin_ && blanc(*p_)) ++p_;
        const char* debut = p_;
        while (p_ != fin_ && !blanc(*p_)) ++p_;
        return {debut, static_cast<std::size_t>(p_ - debut)};
    }

  private:
    const char* p_;
    const char* fin_;
};

// Where the last ";track" of the line starts; npos when there is none.
std::size_t derniere_marque(std::string_view ligne) {
    constexpr std::string_view debut_marque = ";track";
    std::size_t trouvee = std::string_view::npos;
    for (const char* p = ligne.data();
         const void* q =
             std::memchr(p, ';', static_cast<std::size_t>(ligne.data() + ligne.size() - p));) {
        const char* point_virgule = static_cast<const char*>(q);
        const std::size_t k = static_cast<std::size_t>(point_virgule - ligne.data());
        if (ligne.substr(k).starts_with(debut_marque)) trouvee = k;
        p = point_virgule + 1;
    }
    return trouvee;
}

// The common altitudes, "00416", "-12", "161.5": digits, an optional sign and one decimal,
// in tenths; nothing for any other text, which the whole reading of numbers takes.
std::optional<std::int32_t> altitude_simple(std::string_view texte) {
    bool negatif = !texte.empty() && texte.front() == '-';
    if (negatif) texte.remove_prefix(1);
    if (texte.empty() || texte.size() > 7) return std::nullopt;
    std::int32_t dixiemes = 0;
    std::size_t k = 0;
    for (; k < texte.size() && chiffre(texte[k]); ++k) dixiemes = dixiemes * 10 + (texte[k] - '0');
    if (k == 0) return std::nullopt;
    dixiemes *= 10;
    if (k < texte.size()) {
        if (texte[k] != '.' || k + 2 != texte.size() || !chiffre(texte[k + 1])) return std::nullopt;
        dixiemes += texte[k + 1] - '0';
    }
    if (negatif && dixiemes == 99990) return std::nullopt;  // -9999: unknown
    return negatif ? -dixiemes : dixiemes;
}

// "29-JUN-04" then "14:02:18" and the altitude after it, CompeGPS's letter skipped.
bool date_pcx5(std::string_view mot, mots& suite, Etape& cellule) {
    if (mot.size() != 9 || mot[2] != '-' || mot[6] != '-') return false;
    auto jour = chiffres(mot, 2), annee = chiffres(mot.substr(7), 2);
    unsigned mois = mois_nomme(mot.substr(3, 3));
    if (!jour || !annee || mois == 0) return false;
    unsigned h = 0, m = 0, s = 0;
    if (!lire_heure(suite.suivant(), h, m, s)) return true;
    std::int64_t an = *annee < 70 ? 2000 + *annee : 1900 + *annee;
    if (auto t = temps_utc(an, mois, *jour, h, m, s)) cellule.temps = *t;
    std::string_view alt = suite.suivant();
    if (alt.size() == 1 && !chiffre(alt[0])) alt = suite.suivant();
    if (auto a = altitude_simple(alt)) {
        cellule.altitude_dm = *a;
    } else if (auto lue = altitude_dm(alt)) {
        cellule.altitude_dm = *lue;
    }
    return true;
}

// "Fri Aug 31 12:00:52 2007", from the month's name on. The words are read from a copy: a
// month's name not followed by a day leaves the next word to be looked at in its turn.
bool date_ctime(std::string_view mot, mots suite, Etape& cellule) {
    unsigned mois = mois_nomme(mot);
    if (mois == 0) return false;
    std::string_view jour_texte = suite.suivant();
    auto jour = jour_texte.size() == 1 ? chiffres(jour_texte, 1) : chiffres(jour_texte, 2);
    if (!jour || jour_texte.size() > 2) return false;
    unsigned h = 0, m = 0, s = 0;
    if (!lire_heure(suite.suivant(), h, m, s)) return true;
    std::string_view annee = suite.suivant();
    auto an = annee.size() == 4 ? chiffres(annee, 4) : std::nullopt;
    if (an)
        if (auto t = temps_utc(*an, mois, *jour, h, m, s)) cellule.temps = *t;
    return true;
}

}  // namespace

std::optional<std::uint32_t> temps_utc(std::int64_t annee, unsigned mois, unsigned jour,
                                       unsigned heures, unsigned minutes, unsigned secondes) {
    if (mois < 1 || mois > 12 || jour < 1 || jour > jours_du_mois(annee, mois)) return std::nullopt;
    // Days from 1970-01-01 to the date, by the civil calendar's eras of 400 years.
    const std::int64_t a = annee - (mois <= 2);
    const std::int64_t ere = (a >= 0 ? a : a - 399) / 400;
    const std::int64_t annee_ere = a - ere * 400;
    const std::int64_t jour_annee = (153 * (mois > 2 ? mois - 3 : mois + 9) + 2) / 5 + jour - 1;
    const std::int64_t jour_ere = annee_ere * 365 + annee_ere / 4 - annee_ere / 100 + jour_annee;
    const std::int64_t jours = ere * 146097 + jour_ere - 719468;
    const std::int64_t t = jours * 86400 + heures * 3600 + minutes * 60 + secondes;
    if (t < 0 || t >= static_cast<std::int64_t>(Etape::sans_temps)) return std::nullopt;
    return static_cast<std::uint32_t>(t);
}

std::optional<std::uint32_t> temps_gpx(std::string_view texte) {
    while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t' ||
                              texte.front() == '\n' || texte.front() == '\r'))
        texte.remove_prefix(1);
    while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t' || texte.back() == '\n' ||
                              texte.back() == '\r'))
        texte.remove_suffix(1);
    // "YYYY-MM-DDTHH:MM:SS"
    if (texte.size() < 19 || texte[4] != '-' || texte[7] != '-' || texte[10] != 'T')
        return std::nullopt;
    auto annee = chiffres(texte, 4), mois = chiffres(texte.substr(5), 2),
         jour = chiffres(texte.substr(8), 2);
    unsigned h = 0, m = 0, s = 0;
    if (!annee || !mois || !jour || !lire_heure(texte.substr(11, 8), h, m, s)) return std::nullopt;
    std::string_view zone = texte.substr(19);
    if (!zone.empty() && zone.front() == '.') {
        zone.remove_prefix(1);
        std::size_t n = 0;
        while (n < zone.size() && chiffre(zone[n])) ++n;
        if (n == 0) return std::nullopt;
        zone.remove_prefix(n);
    }
    std::int64_t decalage = 0;  // seconds to take away to reach UTC
    if (zone != "Z" && !zone.empty()) {
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':')
            return std::nullopt;
        auto hh = chiffres(zone.substr(1), 2), mm = chiffres(zone.substr(4), 2);
        if (!hh || !mm || *hh > 14 || *mm > 59) return std::nullopt;
        decalage = std::int64_t{*hh * 3600 + *mm * 60} * (zone[0] == '-' ? -1 : 1);
    }
    auto local = temps_utc(*annee, *mois, *jour, h, m, s);
    if (!local) return std::nullopt;
    const std::int64_t t = std::int64_t{*local} - decalage;
    if (t < 0 || t >= static_cast<std::int64_t>(Etape::sans_temps)) return std::nullopt;
    return static_cast<std::uint32_t>(t);
}

std::optional<std::int32_t> altitude_dm(std::string_view texte, double metres_par_unite) {
    const std::optional<double> valeur = nombre_gpx(texte);
    if (!valeur || *valeur == -9999.0) return std::nullopt;
    const double dixiemes = std::round(*valeur * metres_par_unite * 10.0);
    // Far below the sea's deepest and above any flight: not an altitude.
    if (!(dixiemes > -1.0e8 && dixiemes < 1.0e9)) return std::nullopt;
    return static_cast<std::int32_t>(dixiemes);
}

std::optional<std::string_view> lire_details_pcx5(std::string_view ligne, Etape& cellule) {
    std::optional<std::string_view> marque;
    if (std::size_t k = derniere_marque(ligne); k != std::string_view::npos) {
        marque = sans_blancs(ligne.substr(k + 6));
        ligne = ligne.substr(0, k);
    }
    mots suite(ligne.substr(ligne.empty() ? 0 : 1));  // after the line's letter
    for (std::string_view mot = suite.suivant(); !mot.empty(); mot = suite.suivant()) {
        if (mot.size() == 9 && chiffre(mot[0])) {
            if (date_pcx5(mot, suite, cellule)) break;
        } else if (mot.size() == 3 && !chiffre(mot[0])) {
            if (date_ctime(mot, suite, cellule)) break;
        }
    }
    return marque;
}

std::optional<std::string_view> nom_trace_pcx5(std::string_view ligne) {
    if (!ligne.starts_with("H  TN")) return std::nullopt;
    return sans_blancs(ligne.substr(5));
}

}  // namespace trelvix
