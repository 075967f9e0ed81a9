#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace trelvix::essais {

// A track and the route file it must give.
struct trace_exemple {
    const char* nom;
    std::string trace;
    std::string route;
};

// Two points, one east, one west, among the header lines a receiver writes.
trace_exemple trace_deux_points();
// A track without any point.
trace_exemple trace_sans_point();
// A point in the southern hemisphere.
trace_exemple trace_sud();
// A point whose copied texts hold markup characters.
trace_exemple trace_balisage();
// A track of `nombre` points, all different, for telling files apart.
trace_exemple trace_de(int nombre);

void PrintTo(const trace_exemple& exemple, std::ostream* flux);

}  // namespace trelvix::essais
