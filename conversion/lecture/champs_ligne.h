#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace trelvix {

// The first words of a line, as blanks and tabs separate them; only the first few are ever
// looked at, so they are kept in fixed room.
struct champs_ligne {
    static constexpr std::size_t nombre_max = 4;

    std::array<std::string_view, nombre_max> mots{};
    std::size_t nombre = 0;

    // The words of `texte`, at most `combien` (up to nombre_max) of them.
    static champs_ligne decouper(std::string_view texte, std::size_t combien = nombre_max) {
        champs_ligne champs;
        std::size_t p = 0;
        while (champs.nombre < combien && champs.nombre < nombre_max) {
            std::string_view mot = mot_suivant(texte, p);
            if (mot.empty()) break;
            champs.mots[champs.nombre++] = mot;
        }
        return champs;
    }

    // The first byte at or after `p` that is not a blank (the end when there is none).
    static std::size_t sauter_blancs(std::string_view texte, std::size_t p) {
        while (p < texte.size() && est_blanc(texte[p])) ++p;
        return p;
    }

    // The word at or after `p`, empty at the end of the text; `p` moves past it.
    static std::string_view mot_suivant(std::string_view texte, std::size_t& p) {
        p = sauter_blancs(texte, p);
        std::size_t debut = p;
        while (p < texte.size() && !est_blanc(texte[p])) ++p;
        return texte.substr(debut, p - debut);
    }

    // The text after a line's letter, without the blanks around it.
    static std::string_view reste_sans_blancs(std::string_view ligne) {
        std::string_view reste = ligne.substr(ligne.empty() ? 0 : 1);
        std::size_t debut = sauter_blancs(reste, 0);
        std::size_t fin = reste.size();
        while (fin > debut && est_blanc(reste[fin - 1])) --fin;
        return reste.substr(debut, fin - debut);
    }

    // The words of `texte`, all of them.
    static std::vector<std::string_view> tous_les_mots(std::string_view texte) {
        std::vector<std::string_view> mots;
        std::size_t p = 0;
        for (std::string_view mot = mot_suivant(texte, p); !mot.empty();
             mot = mot_suivant(texte, p))
            mots.push_back(mot);
        return mots;
    }

    static bool est_blanc(char c) { return c == ' ' || c == '\t'; }
};

}  // namespace trelvix
