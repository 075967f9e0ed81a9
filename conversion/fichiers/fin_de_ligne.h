#pragma once

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trelvix {

// The first CR or LF from `debut` on, or nullptr before `fin`: one scan, 16 bytes at a time
// where the processor allows, finds the end of a line ended by LF or CR LF, instead of one
// search for LF and another for a CR in the line.
inline const char* premier_cr_ou_lf(const char* debut, const char* fin) {
    const char* p = debut;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    auto fins_16 = [&](const char* octets) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(octets));
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf))));
    };
    // 32 bytes a turn: most lines end within the first.
    for (; fin - p >= 32; p += 32) {
        unsigned trouves = fins_16(p) | fins_16(p + 16) << 16;
        if (trouves) return p + __builtin_ctz(trouves);
    }
    if (fin - p >= 16) {
        if (unsigned trouves = fins_16(p)) return p + __builtin_ctz(trouves);
        p += 16;
    }
#endif
    for (; p < fin; ++p)
        if (*p == '\r' || *p == '\n') return p;
    return nullptr;
}

// A line lying whole in the bytes from `debut` to `fin`, ended by LF or by CR LF with no
// other CR in it: the most common line, whose text is its bytes as they stand.
struct ligne_simple {
    std::size_t taille = 0;    // its text's bytes
    std::size_t suivante = 0;  // where the next line starts, past the line end
};

// The line at `debut` when it is a simple one; false when it is not, or not whole there.
inline bool trouver_ligne_simple(const char* debut, const char* fin, ligne_simple& ligne) {
    const char* q = premier_cr_ou_lf(debut, fin);
    if (!q) return false;
    bool lf = *q == '\n';
    if (!lf && !(fin - q >= 2 && q[1] == '\n')) return false;
    ligne.taille = static_cast<std::size_t>(q - debut);
    ligne.suivante = ligne.taille + (lf ? 1 : 2);
    return true;
}

}  // namespace trelvix
