#pragma once

#include <utility>

namespace trelvix {

// A system handle (a descriptor, a Windows handle) closed when the object goes, unless it was
// closed or handed on before. `regles` says what the system calls no handle (aucune), which
// values are handles (valide) and how one is closed (fermer).
template <class regles>
class possession {
  public:
    using valeur = decltype(regles::aucune());

    possession() = default;
    explicit possession(valeur poignee) : poignee_(poignee) {}
    ~possession() {
        if (*this) regles::fermer(poignee_);
    }
    possession(possession&& autre) noexcept
        : poignee_(std::exchange(autre.poignee_, regles::aucune())) {}
    possession& operator=(possession&& autre) noexcept {
        std::swap(poignee_, autre.poignee_);
        return *this;
    }

    valeur get() const { return poignee_; }
    explicit operator bool() const { return regles::valide(poignee_); }
    // Gives the handle up to the caller, who closes it.
    valeur liberer() { return std::exchange(poignee_, regles::aucune()); }

  private:
    valeur poignee_ = regles::aucune();
};

}  // namespace trelvix
