#pragma once

#include <sys/stat.h>

namespace trelvix {

// Whether two open files may be one file. The same device and inode are one file. The same
// file reached through another mount (bind, overlay, FUSE, a network share of a local
// folder) may show another device and inode, but keeps its size and modification time:
// such a pair is told apart by its bytes (a_comparer).
enum class parente_fichiers { differents, memes, a_comparer };

parente_fichiers parente(const struct stat& a, const struct stat& b);

// Whether the files open as `a` and `b` start with the same bytes (the first 64 KiB);
// what cannot be read counts as the same.
bool memes_premiers_octets(int a, int b);

}  // namespace trelvix
