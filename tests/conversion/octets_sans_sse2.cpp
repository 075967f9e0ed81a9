// The byte patterns' header built with SSE2 taken away, its names in a namespace of their own.
#include "tests/conversion/octets_sans_sse2.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#undef __SSE2__
#define trelvix trelvix_sans_sse2
#include "conversion/octets/octets.h"
#undef trelvix

#if defined(_EMMINTRIN_H_INCLUDED)
#error "the plain forms are to be built without SSE2"
#endif

namespace trelvix::essais::sans_sse2 {

bool motif_tient(const char (&modele)[29], const char* texte) {
    return trelvix_sans_sse2::motif_28(modele).tient(texte);
}

const char* premier_cr_ou_lf(const char* debut, const char* fin) {
    return trelvix_sans_sse2::premier_cr_ou_lf(debut, fin);
}

std::uint32_t imprimables_hors_balisage_16(const char* octets) {
    return trelvix_sans_sse2::imprimables_hors_balisage_16(octets);
}

}  // namespace trelvix::essais::sans_sse2
