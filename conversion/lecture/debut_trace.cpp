#include "conversion/lecture/debut_trace.h"

#include <array>
#include <cstddef>

namespace trelvix {

namespace {

// The size of a character's code unit in `codage`.
std::size_t taille_unite(codage_xml codage) {
    switch (codage) {
        case codage_xml::utf16le:
        case codage_xml::utf16be:
            return 2;
        case codage_xml::utf32le:
        case codage_xml::utf32be:
            return 4;
        case codage_xml::declare:
            break;
    }
    return 1;
}

bool gros_boutiste(codage_xml codage) {
    return codage == codage_xml::utf16be || codage == codage_xml::utf32be;
}

// The code unit of `taille` bytes at `octets`.
std::uint32_t unite(std::string_view octets, std::size_t taille, bool gros) {
    std::uint32_t valeur = 0;
    for (std::size_t k = 0; k < taille; ++k) {
        const auto octet = static_cast<unsigned char>(octets[gros ? k : taille - 1 - k]);
        valeur = valeur << 8 | octet;
    }
    return valeur;
}

bool blanc(std::uint32_t caractere) {
    return caractere == ' ' || caractere == '\t' || caractere == '\r' || caractere == '\n';
}

// Whether the characters of `octets` in `codage` are blanks, then "<": true or false when the
// bytes tell, nothing when they all are blanks and more may follow.
std::optional<bool> chevron_apres_blancs(std::string_view octets, codage_xml codage, bool tout) {
    const std::size_t taille = taille_unite(codage);
    for (; octets.size() >= taille; octets.remove_prefix(taille)) {
        const std::uint32_t caractere = unite(octets, taille, gros_boutiste(codage));
        if (!blanc(caractere)) return caractere == '<';
    }
    if (tout) return false;
    return std::nullopt;
}

struct marque {
    std::string_view octets;
    codage_xml codage;
};

// The byte order marks, the longer first where one begins another.
constexpr std::array<marque, 5> marques = {{{{"\x00\x00\xFE\xFF", 4}, codage_xml::utf32be},
                                            {{"\xFF\xFE\x00\x00", 4}, codage_xml::utf32le},
                                            {"\xEF\xBB\xBF", codage_xml::declare},
                                            {"\xFE\xFF", codage_xml::utf16be},
                                            {"\xFF\xFE", codage_xml::utf16le}}};

// Without a mark, in the order where each is tried.
constexpr std::array<codage_xml, 5> codages_sans_marque = {codage_xml::utf32be, codage_xml::utf32le,
                                                           codage_xml::utf16be, codage_xml::utf16le,
                                                           codage_xml::declare};

}  // namespace

std::optional<forme_trace> forme_du_debut(std::string_view octets, bool tout) {
    for (const marque& m : marques) {
        // Too few bytes yet to tell whether this mark is there.
        if (!tout && octets.size() < m.octets.size() && m.octets.starts_with(octets))
            return std::nullopt;
        if (!octets.starts_with(m.octets)) continue;
        const std::optional<bool> xml =
            chevron_apres_blancs(octets.substr(m.octets.size()), m.codage, tout);
        if (!xml) return std::nullopt;
        return forme_trace{*xml, m.codage};
    }
    for (codage_xml codage : codages_sans_marque) {
        const std::optional<bool> xml = chevron_apres_blancs(octets, codage, tout);
        if (!xml) return std::nullopt;
        if (*xml) return forme_trace{true, codage};
    }
    return forme_trace{};
}

}  // namespace trelvix
