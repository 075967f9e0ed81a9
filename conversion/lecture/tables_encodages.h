#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trelvix {

// A single-byte encoding a document may declare: the names it goes by (first the one IANA
// registers) and, for each byte from 0x80 to 0xFF, its Unicode code point, -1 for a byte the
// encoding has no character for. Bytes below 0x80 are ASCII in all of them.
struct table_encodage {
    std::array<std::string_view, 4> noms;
    const std::int32_t* haut;
};

inline constexpr std::size_t nb_tables_encodages = 27;
extern const table_encodage tables_encodages[nb_tables_encodages];

}  // namespace trelvix
