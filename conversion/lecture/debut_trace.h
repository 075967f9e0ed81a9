#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace trelvix {

// How the characters of an XML track are written, as its first bytes tell: in UTF-8 or a
// single-byte encoding (the document's declaration says which), or in UTF-16 or UTF-32 of
// either byte order, with or without a byte order mark.
enum class codage_xml : std::uint8_t { declare, utf16le, utf16be, utf32le, utf32be };

// What a track's first bytes say it is: XML, in `codage`, or else PCX5.
struct forme_trace {
    bool xml = false;
    codage_xml codage = codage_xml::declare;
};

// The form of the track whose first bytes are `octets`: XML when, after a byte order mark
// (UTF-8, UTF-16 or UTF-32, either order) and blanks, its first character is "<" in UTF-8,
// UTF-16 or UTF-32 (without a mark, the first of UTF-32 BE, UTF-32 LE, UTF-16 BE, UTF-16 LE and
// UTF-8 where the blanks and "<" read as such). Nothing while more bytes could change the
// answer; `tout`: `octets` are all there is to look at.
std::optional<forme_trace> forme_du_debut(std::string_view octets, bool tout);

}  // namespace trelvix
