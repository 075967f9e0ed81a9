#pragma once

#include <sys/stat.h>

namespace trelvix {

// Whether two open files may be one file. The same device and inode are one file. The same
// file reached through another mount (bind, overlay, FUSE, a network share of a local
// folder) may show another device and inode, but keeps its size and modification time:
// such a pair is told apart by its bytes (a_comparer).
enum class parente_fichiers { differents, memes, a_comparer };

parente_fichiers parente(const struct stat& a, const struct stat& b);

// Whether the files open as `a` and `b` start with the same bytes (the first 64 KiB), the
// shorter one being the start of the longer; what cannot be read counts as the same.
bool memes_premiers_octets(int a, int b);

// What the open files `a` and `b` themselves say: the same device and inode are one file
// (memes); on the local file systems whose device and inode name a file for good (ext4,
// tmpfs, XFS, Btrfs, FAT ...), other ones are another file, as is anything but two regular
// files (differents); on any other file system their bytes must decide (a_comparer).
parente_fichiers parente_ouverts(int a, int b);

// For two regular files open for reading that parente_ouverts() leaves a_comparer: whether
// their bytes say they are one file (memes_premiers_octets; two empty files when parente()
// finds their sizes and times alike).
bool memes_contenus(int a, int b);

// Whether the files open as `a` and `b` are one file, judged on the open files themselves.
// The same device and inode are one file. On the local file systems whose device and inode
// name a file for good (ext4, tmpfs, XFS, Btrfs, FAT ...), other ones are another file. Any
// other file system (FUSE, NFS, SMB, overlay ...) may show one file under other numbers, and
// may keep a size it showed seconds ago (an attribute cache): there the bytes read through
// both descriptors decide (memes_premiers_octets), whatever the sizes say; two empty files
// are one file when their sizes and times agree (parente).
bool meme_fichier_ouvert(int a, int b);

}  // namespace trelvix
