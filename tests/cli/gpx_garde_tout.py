#!/usr/bin/env python3
"""Checks, with Python's own XML reader, that a GPX written by trelvix-cli from a GPX track
keeps what the track holds: every track with a usable point, in order, with its name; every
segment; each point's position (7 decimals), altitude (to the tenth of a metre the step keeps)
and time (to the second, in UTC); every waypoint with its position, altitude, time, name,
comment and description; the routes when the track has no track point.
    gpx_garde_tout.py TRACE.gpx ECRIT.gpx"""
import datetime
import math
import re
import sys
import xml.etree.ElementTree as ET

ESPACES = ("{http://www.topografix.com/GPX/1/0}", "{http://www.topografix.com/GPX/1/1}", "")


def local(element):
    for espace in ESPACES:
        if espace and element.tag.startswith(espace):
            return element.tag[len(espace):]
    return None if element.tag.startswith("{") else element.tag


def enfants(element, nom):
    return [e for e in element if local(e) == nom]


def texte(element, nom):
    trouves = enfants(element, nom)
    return "".join(trouves[0].itertext()) if trouves else None


def nombre(valeur):
    if valeur is None or not re.fullmatch(r"\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*", valeur):
        return None
    return float(valeur)


def position(point):
    lat, lon = nombre(point.get("lat")), nombre(point.get("lon"))
    if lat is None or lon is None or abs(lat) > 90 or abs(lon) > 180:
        return None
    def decimale(x):
        t = "%.7f" % x
        return "0.0000000" if float(t) == 0 else t
    lat_t, lon_t = decimale(lat), decimale(lon)
    if lon_t == "180.0000000":
        lon_t = "-180.0000000"
    return lat_t, lon_t


def altitude(element):
    a = nombre(texte(element, "ele"))
    return None if a is None or a == -9999 else a


def temps(element):
    t = texte(element, "time")
    m = t and re.fullmatch(r"\s*(\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)(\.\d+)?(Z|[+-]\d\d:\d\d)?\s*", t)
    if not m:
        return None
    a, mo, j, h, mi, s = (int(g) for g in m.groups()[:6])
    moment = datetime.datetime(a, mo, j, h, mi, s, tzinfo=datetime.timezone.utc)
    zone = m.group(8)
    if zone and zone != "Z":
        signe = 1 if zone[0] == "+" else -1
        moment -= signe * datetime.timedelta(hours=int(zone[1:3]), minutes=int(zone[4:6]))
    return int(moment.timestamp())


def point(p):
    pos = position(p)
    return None if pos is None else (pos, altitude(p), temps(p))


def blancs(t):
    return None if t is None else t.strip(" \t\r\n") or None


def description(gpx):
    traces = []
    for trk in enfants(gpx, "trk"):
        segments = []
        for seg in enfants(trk, "trkseg"):
            points = [q for q in (point(p) for p in enfants(seg, "trkpt")) if q]
            if points:
                segments.append(points)
        if segments:
            nom = blancs(texte(trk, "name"))
            traces.append((nom.encode()[:60].decode(errors="ignore") if nom else None, segments))
    routes = []
    if not any(enfants(seg, "trkpt") for trk in enfants(gpx, "trk") for seg in enfants(trk, "trkseg")):
        for rte in enfants(gpx, "rte"):
            points = [q for q in (point(p) for p in enfants(rte, "rtept")) if q]
            if points:
                routes.append([(pos, None, None) for pos, _, _ in points])
    passages = []
    for wpt in enfants(gpx, "wpt"):
        q = point(wpt)
        if q:
            passages.append((q, texte(wpt, "name"), texte(wpt, "cmt"), texte(wpt, "desc")))
    return traces, routes, passages


def meme_altitude(a, b):
    return (a is None) == (b is None) and (a is None or math.isclose(a, b, abs_tol=0.05 + 1e-9))


def comparer(attendu, ecrit):
    erreurs = []
    (traces_a, routes_a, passages_a), (traces_e, routes_e, passages_e) = attendu, ecrit
    def points(nom, pa, pe):
        if len(pa) != len(pe):
            erreurs.append(f"{nom} : {len(pa)} points attendus, {len(pe)} écrits")
            return
        for k, ((pos_a, alt_a, t_a), (pos_e, alt_e, t_e)) in enumerate(zip(pa, pe)):
            if pos_a != pos_e or not meme_altitude(alt_a, alt_e) or t_a != t_e:
                erreurs.append(f"{nom}, point {k + 1} : {(pos_a, alt_a, t_a)} != {(pos_e, alt_e, t_e)}")
    if len(traces_a) != len(traces_e):
        erreurs.append(f"{len(traces_a)} traces attendues, {len(traces_e)} écrites")
    for i, ((nom_a, segs_a), (nom_e, segs_e)) in enumerate(zip(traces_a, traces_e)):
        if nom_a != nom_e:
            erreurs.append(f"trace {i + 1} : nom {nom_a!r} != {nom_e!r}")
        if len(segs_a) != len(segs_e):
            erreurs.append(f"trace {i + 1} : {len(segs_a)} segments attendus, {len(segs_e)} écrits")
        for j, (sa, se) in enumerate(zip(segs_a, segs_e)):
            points(f"trace {i + 1}, segment {j + 1}", sa, se)
    if len(routes_a) != len(routes_e):
        erreurs.append(f"{len(routes_a)} routes attendues, {len(routes_e)} écrites")
    for i, (ra, re_) in enumerate(zip(routes_a, routes_e)):
        points(f"route {i + 1}", ra, re_)
    if len(passages_a) != len(passages_e):
        erreurs.append(f"{len(passages_a)} points de passage attendus, {len(passages_e)} écrits")
    for i, (pa, pe) in enumerate(zip(passages_a, passages_e)):
        if pa[0][0] != pe[0][0] or not meme_altitude(pa[0][1], pe[0][1]) or pa[0][2] != pe[0][2] or pa[1:] != pe[1:]:
            erreurs.append(f"point de passage {i + 1} : {pa} != {pe}")
    return erreurs


def main():
    trace, ecrit = sys.argv[1], sys.argv[2]
    attendu = description(ET.parse(trace).getroot())
    resultat = description(ET.parse(ecrit).getroot())
    erreurs = comparer(attendu, resultat)
    for e in erreurs:
        print(f"{trace} : {e}", file=sys.stderr)
    return 1 if erreurs else 0


sys.exit(main())
