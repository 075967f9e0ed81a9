#pragma once

#include <cstddef>
#include <string_view>

namespace trelvix {

// UTF-32 (either byte order) made UTF-8 as it streams by, for expat, which does not know
// UTF-32: a byte order mark becomes UTF-8's, and a code unit that is no character (a surrogate,
// past U+10FFFF) or an incomplete one at the end becomes the byte 0xFF, which no UTF-8 text
// holds, so that expat refuses the document at that line.
class utf32_vers_utf8 {
  public:
    explicit utf32_vers_utf8(bool gros_boutiste) : gros_boutiste_(gros_boutiste) {}

    // Writes into `sortie` (room for octets.size() + 3 bytes) the UTF-8 of the whole code units
    // of what came before and `octets`; keeps an incomplete one for the next call. Its size.
    std::size_t convertir(std::string_view octets, char* sortie);
    // What is left at the end: an incomplete code unit; at most one byte, into `sortie`.
    std::size_t finir(char* sortie);

  private:
    char32_t unite(const unsigned char* octets) const;
    bool gros_boutiste_;
    unsigned char reste_[4] = {};
    std::size_t nb_reste_ = 0;
};

}  // namespace trelvix
