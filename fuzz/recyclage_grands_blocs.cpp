// Under AddressSanitizer every large block (the reader's 128 KiB, the writer's 256 KiB, a
// block of the point table) is a fresh mmap and munmap, which costs far more than the
// conversion itself and would slow the fuzzer a hundredfold. This replacement of the
// global operator new keeps freed large blocks for the next input, poisoned while unused,
// so a use after delete is still reported; every block keeps its exact size, so an
// overflow still hits the allocator's red zone.
#include <sanitizer/asan_interface.h>

#include <array>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t seuil_grand_bloc = 64 * 1024;

struct bloc_garde {
    void* adresse = nullptr;
    std::size_t taille = 0;
    bool libre = false;
};

// The fuzz target runs on one thread.
std::array<bloc_garde, 16> blocs_gardes;

void* allouer(std::size_t taille) {
    if (taille >= seuil_grand_bloc) {
        for (bloc_garde& bloc : blocs_gardes)
            if (bloc.libre && bloc.taille == taille) {
                bloc.libre = false;
                ASAN_UNPOISON_MEMORY_REGION(bloc.adresse, taille);
                return bloc.adresse;
            }
    }
    void* adresse = std::malloc(taille ? taille : 1);
    if (!adresse) throw std::bad_alloc();
    if (taille >= seuil_grand_bloc)
        for (bloc_garde& bloc : blocs_gardes)
            if (!bloc.adresse) {
                bloc = {adresse, taille, false};
                break;
            }
    return adresse;
}

void liberer(void* adresse) noexcept {
    if (!adresse) return;
    for (bloc_garde& bloc : blocs_gardes)
        if (bloc.adresse == adresse) {
            if (bloc.libre) std::abort();  // deleted twice
            bloc.libre = true;
            ASAN_POISON_MEMORY_REGION(adresse, bloc.taille);
            return;
        }
    std::free(adresse);
}

}  // namespace

void* operator new(std::size_t taille) {
    return allouer(taille);
}
void* operator new[](std::size_t taille) {
    return allouer(taille);
}
void* operator new(std::size_t taille, const std::nothrow_t&) noexcept try {
    return allouer(taille);
} catch (const std::bad_alloc&) {
    return nullptr;
}
void* operator new[](std::size_t taille, const std::nothrow_t&) noexcept try {
    return allouer(taille);
} catch (const std::bad_alloc&) {
    return nullptr;
}
void operator delete(void* adresse) noexcept {
    liberer(adresse);
}
void operator delete[](void* adresse) noexcept {
    liberer(adresse);
}
void operator delete(void* adresse, std::size_t) noexcept {
    liberer(adresse);
}
void operator delete[](void* adresse, std::size_t) noexcept {
    liberer(adresse);
}
