#pragma once

#include <expat.h>

#include <cstddef>
#include <new>
#include <string_view>

namespace trelvix {

// The memory an XML track may take while it is read, expat's and the reader's own together:
// at most `plafond` bytes, so that a hostile document (an attribute of 200 MB, millions of
// nested elements) is refused rather than taking the machine's memory.
class memoire_document {
  public:
    static constexpr std::size_t plafond = 64 * 1024 * 1024;
    // What erreur_es(erreur_memoire) says of a document refused for the ceiling.
    static constexpr std::string_view trop_gros = "fichier GPX trop gros pour la mémoire permise";

    // A block of `taille` bytes counted here; null when it would take the document past the
    // ceiling (depasse() then says so) or the system has no more.
    void* prendre(std::size_t taille);
    void* reprendre(void* bloc, std::size_t taille);
    void rendre(void* bloc);
    // The same for the reader's own containers: erreur_es(erreur_memoire) past the ceiling,
    // std::bad_alloc when the system has no more.
    void* prendre_ou_echouer(std::size_t taille);

    // Whether a block was refused for the ceiling.
    bool depasse() const { return depasse_; }
    std::size_t utilisee() const { return utilisee_; }

    // Expat's memory functions, counting in the memory of the document being read on this
    // thread (memoire_active): expat gives them no other way to know it.
    static const XML_Memory_Handling_Suite fonctions_expat;

  private:
    // Whether `en_plus` bytes more, or a block of `taille`, keep the document under the ceiling.
    bool permise(std::size_t en_plus);
    bool permise_bloc(std::size_t taille);
    std::size_t utilisee_ = 0;
    bool depasse_ = false;
};

// While it lives, the memory expat's functions count in on this thread.
class memoire_active {
  public:
    explicit memoire_active(memoire_document& memoire);
    ~memoire_active();
    memoire_active(const memoire_active&) = delete;
    memoire_active& operator=(const memoire_active&) = delete;

  private:
    memoire_document* precedente_;
};

// The allocator of the reader's containers, counting in a document's memory.
template <typename T>
struct allocateur_document {
    using value_type = T;
    memoire_document* memoire;

    explicit allocateur_document(memoire_document& m) : memoire(&m) {}
    template <typename U>
    allocateur_document(const allocateur_document<U>& autre) : memoire(autre.memoire) {}

    T* allocate(std::size_t nombre) {
        if (nombre > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(memoire->prendre_ou_echouer(nombre * sizeof(T)));
    }
    void deallocate(T* bloc, std::size_t) { memoire->rendre(bloc); }
    template <typename U>
    bool operator==(const allocateur_document<U>& autre) const {
        return memoire == autre.memoire;
    }
};

}  // namespace trelvix
