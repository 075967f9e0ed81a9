#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trelvix {

// The root element of an XML document as its start tag gives it: its name as written (a
// prefix included) and its attributes, in UTF-8.
struct racine_xml {
    std::string nom;
    std::vector<std::pair<std::string, std::string>> attributs;
};

// Reads at most `taille` bytes of the document from `position`; 0 only past its end.
using lecture_octets_xml =
    std::function<std::size_t(char* tampon, std::size_t taille, std::uint64_t position)>;

// The root of the document read through `lire`, which expat reads up to the root's start tag
// and no further, in pieces, at most `limite` bytes: the declaration, comments, processing
// instructions and a DOCTYPE before it, in any encoding expat or encodages_xml knows. Nothing
// when those bytes do not begin an XML document whose root starts within them (not XML, not
// well-formed before the root, an encoding not known, a file that ends first).
std::optional<racine_xml> lire_racine_xml(const lecture_octets_xml& lire, std::size_t limite);

}  // namespace trelvix
