#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace trelvix::essais {

// A track, the itinéraire file it must give, and what the command line must tell about it on
// standard error before its status text ("@" stands for the track's path).
struct trace_exemple {
    const char* nom;
    std::string trace;
    std::string itineraire;
    std::string avertissements = "";
};

// Two points, one east, one west, among the header lines a receiver writes.
trace_exemple trace_deux_points();
// A track without any point.
trace_exemple trace_sans_point();
// A point in the southern hemisphere.
trace_exemple trace_sud();
// A point whose copied texts hold markup characters.
trace_exemple trace_balisage();
// Signed degrees, the layout most tools write.
trace_exemple trace_degres_signes();
// A track made of routes: no track point, waypoints after "R" lines.
trace_exemple trace_route();
// A CompeGPS track naming a datum the program does not know, a control byte in its name:
// the positions as read, the datum named once.
trace_exemple trace_datum_inconnu();
// Twelve track points no layout recognises: ten are named, then counted.
trace_exemple trace_illisible();
// A track of `nombre` points, all different, for telling files apart.
trace_exemple trace_de(int nombre);

void PrintTo(const trace_exemple& exemple, std::ostream* flux);

}  // namespace trelvix::essais
