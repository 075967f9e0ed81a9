#pragma once

#include <cstddef>
#include <cstdint>

// The plain forms of the byte patterns of octets/octets.h, built as a processor without SSE2
// has them, so that each can be held against its fast form on this one.
namespace trelvix::essais::sans_sse2 {

bool motif_tient(const char (&modele)[29], const char* texte);
const char* premier_cr_ou_lf(const char* debut, const char* fin);
std::uint32_t imprimables_hors_balisage_16(const char* octets);

}  // namespace trelvix::essais::sans_sse2
