#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "conversion/etapes/etape.h"

namespace trelvix {

// The seconds from 1970-01-01 00:00:00 UTC to the given UTC time, when a step can hold it
// (1970 to 2106) and the date exists; nothing otherwise.
std::optional<std::uint32_t> temps_utc(std::int64_t annee, unsigned mois, unsigned jour,
                                       unsigned heures, unsigned minutes, unsigned secondes);

// A GPX time, as XML Schema's dateTime writes it: "2005-09-07T10:12:06Z", a fraction of a
// second left aside, "+02:00" or "-05:30" where the file gives the offset from UTC, UTC when it
// gives none. Blanks around it are allowed. Nothing for any other text.
std::optional<std::uint32_t> temps_gpx(std::string_view texte);

// An altitude in metres as the tracks write it ("1235", "161.0", "-12.5", blanks around),
// kept in tenths; nothing for an unreadable text, for -9999 (the receivers' "unknown"), or
// for one out of any altitude's range.
std::optional<std::int32_t> altitude_dm(std::string_view texte, double metres_par_unite = 1.0);

// The words of a PCX5 track line after its position, as the receivers and programs write them,
// into `cellule`: "29-JUN-04 14:02:18 00416" (date, UTC time, altitude in metres; a two-digit
// year from 1970 to 2069), CompeGPS's "01-MAY-05 13:02:47 N 161.0" (a letter before the
// altitude), the ctime form of G7ToWin and the minutes-apart lines, "Fri Aug 31 12:00:52
// 2007" (no altitude). The date is looked for among the line's words, wherever the position
// ends. What cannot be read is left absent. Returns the line's track mark, G7ToWin's
// ";track 1" after the words: the text after ";track", blanks trimmed; nothing when there is
// none.
std::optional<std::string_view> lire_details_pcx5(std::string_view ligne, Etape& cellule);

// The name a PCX5 "H  TN" line gives the track whose steps follow it ("H  TN ACTIVE LOG"),
// blanks trimmed; nothing for any other line.
std::optional<std::string_view> nom_trace_pcx5(std::string_view ligne);

}  // namespace trelvix
