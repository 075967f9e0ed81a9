#include "conversion/lecture/memoire_document.h"

#include <cstdlib>
#include <cstring>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"

namespace trelvix {

namespace {

// Each block starts with its size, on as many bytes as keep what follows aligned.
constexpr std::size_t entete = alignof(std::max_align_t);
// What a block really takes, as counted: its bytes and its size's, rounded up as the system's
// allocator does, and that allocator's own header (expat's blocks are small and many: millions
// of nested elements would otherwise take half as much again as counted).
std::size_t cout_reel(std::size_t taille) {
    constexpr std::size_t grain = 16;
    return (taille + entete + grain - 1) / grain * grain + grain;
}

// The document whose memory expat's functions count in on this thread. Expat's memory
// functions take no argument to say it: this is their one way to know.
thread_local memoire_document* memoire_courante = nullptr;

std::size_t taille_de(void* bloc) {
    std::size_t taille;
    std::memcpy(&taille, static_cast<char*>(bloc) - entete, sizeof taille);
    return taille;
}

void* noter_taille(void* brut, std::size_t taille) {
    std::memcpy(brut, &taille, sizeof taille);
    return static_cast<char*>(brut) + entete;
}

void* XMLCALL prendre_expat(std::size_t taille) {
    return memoire_courante->prendre(taille);
}
void* XMLCALL reprendre_expat(void* bloc, std::size_t taille) {
    return memoire_courante->reprendre(bloc, taille);
}
void XMLCALL rendre_expat(void* bloc) {
    memoire_courante->rendre(bloc);
}

}  // namespace

const XML_Memory_Handling_Suite memoire_document::fonctions_expat = {prendre_expat, reprendre_expat,
                                                                     rendre_expat};

bool memoire_document::permise(std::size_t en_plus) {
    if (en_plus <= plafond && utilisee_ <= plafond - en_plus) return true;
    depasse_ = true;
    return false;
}

bool memoire_document::permise_bloc(std::size_t taille) {
    if (taille <= plafond) return permise(cout_reel(taille));
    depasse_ = true;
    return false;
}

void* memoire_document::prendre(std::size_t taille) {
    if (!permise_bloc(taille)) return nullptr;
    void* brut = std::malloc(entete + taille);
    if (brut == nullptr) return nullptr;
    utilisee_ += cout_reel(taille);
    return noter_taille(brut, taille);
}

void* memoire_document::reprendre(void* bloc, std::size_t taille) {
    if (bloc == nullptr) return prendre(taille);
    if (taille > plafond) {
        depasse_ = true;
        return nullptr;
    }
    const std::size_t avant = cout_reel(taille_de(bloc)), apres = cout_reel(taille);
    if (apres > avant && !permise(apres - avant)) return nullptr;
    void* brut = std::realloc(static_cast<char*>(bloc) - entete, entete + taille);
    if (brut == nullptr) return nullptr;
    utilisee_ = utilisee_ - avant + apres;
    return noter_taille(brut, taille);
}

void memoire_document::rendre(void* bloc) {
    if (bloc == nullptr) return;
    utilisee_ -= cout_reel(taille_de(bloc));
    std::free(static_cast<char*>(bloc) - entete);
}

void* memoire_document::prendre_ou_echouer(std::size_t taille) {
    if (!permise_bloc(taille)) throw erreur_es(erreur_memoire, std::string(trop_gros));
    void* bloc = prendre(taille);
    if (bloc == nullptr) throw std::bad_alloc();
    return bloc;
}

memoire_active::memoire_active(memoire_document& memoire) : precedente_(memoire_courante) {
    memoire_courante = &memoire;
}

memoire_active::~memoire_active() {
    memoire_courante = precedente_;
}

}  // namespace trelvix
