#include "tests/conversion/octets_alloues.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TRELVIX_SOUS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRELVIX_SOUS_SANITIZER 1
#endif
#endif

namespace trelvix::essais {
namespace {
std::atomic<std::size_t> tenus{0}, pic{0};
}  // namespace

#ifdef TRELVIX_SOUS_SANITIZER
bool compte_actif() {
    return false;
}
#else
bool compte_actif() {
    return true;
}
#endif

std::size_t octets_tenus() {
    return tenus;
}
std::size_t pic_octets() {
    return pic;
}
void remettre_pic() {
    pic = tenus.load();
}

}  // namespace trelvix::essais

#ifndef TRELVIX_SOUS_SANITIZER
// Every block counted at the size malloc gave it.
void* operator new(std::size_t taille) {
    void* bloc = std::malloc(taille ? taille : 1);
    if (!bloc) throw std::bad_alloc();
    std::size_t apres = trelvix::essais::tenus += ::malloc_usable_size(bloc);
    std::size_t avant = trelvix::essais::pic.load();
    while (apres > avant && !trelvix::essais::pic.compare_exchange_weak(avant, apres)) {
    }
    return bloc;
}
void operator delete(void* bloc) noexcept {
    if (!bloc) return;
    trelvix::essais::tenus -= ::malloc_usable_size(bloc);
    std::free(bloc);
}
void operator delete(void* bloc, std::size_t) noexcept {
    operator delete(bloc);
}
#endif
