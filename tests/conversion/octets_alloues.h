#pragma once

#include <cstddef>

namespace trelvix::essais {

// The bytes this test program holds through operator new, counted by its own operator new and
// delete (octets_alloues.cpp): now, and at most since the last remettre_pic(). Not counted
// under the sanitizers, which have operators of their own: compte_actif() is then false.
bool compte_actif();
std::size_t octets_tenus();
std::size_t pic_octets();
void remettre_pic();

}  // namespace trelvix::essais
