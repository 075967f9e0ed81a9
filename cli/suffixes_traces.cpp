#include "cli/suffixes_traces.h"

#include <set>

namespace trelvix::cli {

namespace {

constexpr std::string_view interdits = "/\\:*?\"<>|";

bool suite(std::string_view nom, std::size_t i, unsigned char bas = 0x80,
           unsigned char haut = 0xBF) {
    if (i >= nom.size()) return false;
    const auto octet = static_cast<unsigned char>(nom[i]);
    return octet >= bas && octet <= haut;
}

// The length of the valid UTF-8 character at `i` that is no control character; 0 otherwise.
std::size_t caractere_garde(std::string_view nom, std::size_t i) {
    const auto octet = static_cast<unsigned char>(nom[i]);
    if (octet < 0x20 || octet == 0x7F) return 0;
    if (octet < 0x80) return interdits.find(nom[i]) == std::string_view::npos ? 1 : 0;
    if (octet >= 0xC2 && octet <= 0xDF)
        return suite(nom, i + 1, octet == 0xC2 ? 0xA0 : 0x80) ? 2 : 0;
    if (octet >= 0xE0 && octet <= 0xEF) {
        const unsigned char bas = octet == 0xE0 ? 0xA0 : 0x80, haut = octet == 0xED ? 0x9F : 0xBF;
        return suite(nom, i + 1, bas, haut) && suite(nom, i + 2) ? 3 : 0;
    }
    if (octet >= 0xF0 && octet <= 0xF4) {
        const unsigned char bas = octet == 0xF0 ? 0x90 : 0x80, haut = octet == 0xF4 ? 0x8F : 0xBF;
        return suite(nom, i + 1, bas, haut) && suite(nom, i + 2) && suite(nom, i + 3) ? 4 : 0;
    }
    return 0;
}

std::string en_minuscules(std::string_view texte) {
    std::string minuscules(texte);
    for (char& c : minuscules)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return minuscules;
}

}  // namespace

std::string nom_de_fichier_sur(std::string_view nom) {
    std::string sur;
    for (std::size_t i = 0; i < nom.size();) {
        const std::size_t longueur = caractere_garde(nom, i);
        if (longueur == 0) {
            sur += '_';
            // A control character of two bytes is one "_".
            const bool c1 =
                static_cast<unsigned char>(nom[i]) == 0xC2 && suite(nom, i + 1, 0x80, 0x9F);
            i += c1 ? 2u : 1u;
        } else {
            sur.append(nom.substr(i, longueur));
            i += longueur;
        }
    }
    const std::size_t debut = sur.find_first_not_of(" .");
    if (debut == std::string::npos) return {};
    return sur.substr(debut, sur.find_last_not_of(" .") - debut + 1);
}

std::vector<std::string> suffixes_traces(std::span<const std::string_view> noms, bool par_noms) {
    std::vector<std::string> suffixes;
    std::set<std::string> pris;
    const auto prendre = [&](const std::string& suffixe) {
        return !suffixe.empty() && pris.insert(en_minuscules(suffixe)).second;
    };
    for (std::size_t k = 0; k < noms.size(); ++k) {
        std::string suffixe = par_noms ? nom_de_fichier_sur(noms[k]) : std::string();
        if (!prendre(suffixe)) {
            const std::string numero = std::to_string(k + 1);
            suffixe = numero;
            for (int autre = 2; !prendre(suffixe); ++autre)
                suffixe = numero + "-" + std::to_string(autre);
        }
        suffixes.push_back(std::move(suffixe));
    }
    return suffixes;
}

}  // namespace trelvix::cli
