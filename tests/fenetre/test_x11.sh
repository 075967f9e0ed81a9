#!/usr/bin/env bash
# Drives the window program in a real X server, as a person would: a private Xvfb display with
# the openbox window manager, keys typed with xdotool, the window read back with xdotool and
# ImageMagick's import.
#
#   test_x11.sh PROGRAMME [CAPTURE.png]
#
# Checks: the window appears with its caption, its frame at its place, its icon in three sizes;
# its status line is empty;
# Alt+E shows the missing-choice status; the two files chosen through the file dialogs (full
# paths typed, Enter), Alt+E writes the itinéraire file byte for byte as expected; the input
# removed, Alt+E shows the error box, closed with Enter, the status line emptied; another track
# chosen, Alt+E writes the itinéraire proposed beside it and leaves the first one alone; Alt+Q
# ends the program with exit status 0,
# its configuration folder (XDG_CONFIG_HOME, empty at start) still empty. Saves a
# picture of the window, frame included, in CAPTURE.png when given.
# The help button and the link (verifier_aide_et_lien): the link turns red under the mouse; Alt+A
# and a click on the link reach the desktop, a stand-in xdg-open that notes what it is asked to
# open (the help page beside the program, a web address).
#
# The status line is read from the screen: it is the only place the program shows it. The
# label starts at 176, 104 in the window's inner area and is 13 pixels high; the zone read runs
# from there to the button quitter (x 552). Empty, the zone is one colour; the missing-choice
# text inks more than 250 pixels of it from its left edge, where "Conversion terminée" would ink
# about 100.
#
# To add a step, use the helpers: appuyer (keys to the focused window), attendre_fenetre (a
# window of the program by its caption), zone_encre (what a zone of a window shows), attendre_fin,
# pixels_rouges (red pixels in a zone), nombre_demandes (requests the desktop received); for the
# file dialogs, choisir_par_dialogue (a path typed and accepted), visible and cachee.
# Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing).
set -euo pipefail

programme=$(realpath "${1:?"usage: test_x11.sh PROGRAMME [CAPTURE.png]"}")
capture=${2:+$(realpath -m "$2")}
legende=" PCX5 -> IGN Rando"
delai=30  # seconds allowed for any one thing to happen

for outil in Xvfb openbox xdotool xprop xwininfo import convert; do
    if ! command -v "$outil" >/dev/null 2>&1; then
        echo "SKIP: $outil manque (scripts/installer_dependances.sh l'installe)" >&2
        exit 77
    fi
done

dossier=$(mktemp -d /tmp/trelvix-x11.XXXXXX)
pids=()
nettoyer() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[$i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$dossier"
}
trap nettoyer EXIT

echouer() {
    echo "ÉCHEC : $*" >&2
    for journal in "$dossier"/*.log; do
        [ -s "$journal" ] && { echo "--- $(basename "$journal")" >&2; cat "$journal" >&2; }
    done
    exit 1
}

# Waits up to $delai seconds for the command to succeed.
attendre() {
    local fin=$((SECONDS + delai))
    until "$@"; do
        ((SECONDS < fin)) || return 1
        sleep 0.1
    done
}

# --- The X server on a free display, and the window manager.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dossier/affichage" \
    >"$dossier/xvfb.log" 2>&1 &
pids+=($!)
attendre test -s "$dossier/affichage" || echouer "Xvfb ne démarre pas"
DISPLAY=":$(head -n1 "$dossier/affichage")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
# In a build with sanitizers, what libraries under Qt keep until exit is not the program's.
ici=$(dirname "$(realpath "$0")")
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$ici/../lsan.supp"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

openbox --sm-disable >"$dossier/openbox.log" 2>&1 &
pids+=($!)
gestionnaire_pret() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
attendre gestionnaire_pret || echouer "openbox ne démarre pas"

# --- Helpers.

# The id of the visible window of the program with that exact caption; fails when the
# program has ended.
attendre_fenetre() {
    local voulue=$1 id nom fin=$((SECONDS + delai))
    while ((SECONDS < fin)) && kill -0 "$pid_programme" 2>/dev/null; do
        for id in $(xdotool search --onlyvisible --pid "$pid_programme" 2>/dev/null); do
            nom=$(xdotool getwindowname "$id" 2>/dev/null) || continue
            if [ "$nom" = "$voulue" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Types keys (xdotool's names, e.g. alt+e, Return) into the window that has the focus; the
# caller then waits for what the keys must bring.
appuyer() {
    xdotool key --clearmodifiers "$@"
}

# What the zone LARGEURxHAUTEUR+X+Y of a window shows: "vide" when it is one colour, else
# "X LARGEUR" of the part that is not the background.
zone_encre() {
    local id=$1 zone=$2 image="$dossier/zone.png"
    import -window "$id" -crop "$zone" +repage "$image"
    if [ "$(convert "$image" -format '%k' info:)" = 1 ]; then
        echo vide
    else
        convert "$image" -fuzz 10% -trim -format '%X %w' info: | tr -d '+'
    fi
}

# True once the program has ended (gone, or a zombie not yet reaped).
programme_fini() {
    local etat
    etat=$(ps -o stat= -p "$pid_programme" 2>/dev/null) || return 0
    [[ $etat == Z* ]]
}

# Waits for the program to end and puts its exit status in statut_fin.
attendre_fin() {
    attendre programme_fini || return 1
    statut_fin=0
    wait "$pid_programme" || statut_fin=$?
}

# --- The desktop, as the program sees it: a stand-in xdg-open, first on the PATH, that notes
# each file or address it is asked to open, one a line, in $demandes_bureau.
demandes_bureau="$dossier/demandes_bureau"
mkdir "$dossier/bureau"
cat >"$dossier/bureau/xdg-open" <<FIN
#!/bin/sh
printf '%s\n' "\$*" >>"$demandes_bureau"
FIN
chmod +x "$dossier/bureau/xdg-open"
export PATH="$dossier/bureau:$PATH"

# --- The program, started from an empty folder of its own, with an empty configuration folder
# of its own too, which the program must leave empty.
mkdir "$dossier/config"
(cd "$dossier" && XDG_CONFIG_HOME="$dossier/config" exec "$programme") >"$dossier/trelvix.log" 2>&1 &
pid_programme=$!
pids+=("$pid_programme")

fenetre=$(attendre_fenetre "$legende") || echouer "pas de fenêtre « $legende »"
xdotool windowactivate --sync "$fenetre" 2>/dev/null || xdotool windowfocus --sync "$fenetre"
# True when that window has the focus.
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
attendre active "$fenetre" || echouer "la fenêtre ne prend pas le focus"

# The frame opens at 208, 140, as the program places it.
infos=$(xwininfo -id "$fenetre")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$infos")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$infos")
largeur=$(sed -n 's/.*Width: *//p' <<<"$infos")
hauteur=$(sed -n 's/.*Height: *//p' <<<"$infos")
bords=$(xprop -id "$fenetre" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
IFS=, read -r gauche _ haut _ <<<"${bords:-0,0,0,0}"
[ $((x - gauche)),$((y - haut)) = 208,140 ] ||
    echouer "cadre à $((x - gauche)),$((y - haut)) au lieu de 208,140"
[ "${largeur}x${hauteur}" = 769x154 ] || echouer "intérieur de ${largeur}x${hauteur} au lieu de 769x154"

# Drawn once it is no longer one colour.
peinte() { [ "$(zone_encre "$fenetre" "${largeur}x${hauteur}+0+0")" != vide ]; }
attendre peinte || echouer "la fenêtre ne se dessine pas"

# The icon, set once the window is drawn, reaches the frame in its three sizes.
icone_posee() {
    local tailles
    tailles=$(xprop -id "$fenetre" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    [ "$tailles" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) " ]
}
attendre icone_posee || echouer "la fenêtre n'a pas son icône en 16, 32 et 48 pixels"

zone_statut=376x13+176+104
[ "$(zone_encre "$fenetre" "$zone_statut")" = vide ] || echouer "la ligne d'état n'est pas vide au départ"
# Once a dialog or a box has gone, what it covered is drawn again a little later.
statut_vide() { [ "$(zone_encre "$fenetre" "$zone_statut")" = vide ]; }

# Alt+E runs the conversion with nothing chosen: the missing-choice status.
appuyer alt+e
lire_statut() {
    read -r debut_encre largeur_encre <<<"$(zone_encre "$fenetre" "$zone_statut")"
    [ "$debut_encre" != vide ] && [ "$debut_encre" -le 2 ] && [ "$largeur_encre" -gt 250 ]
}
attendre lire_statut || echouer "Alt+E ne montre pas le texte du choix manquant ($(zone_encre "$fenetre" "$zone_statut"))"

# --- The two files chosen through the file dialogs, the conversion, then a failing one.

# True when the window is mapped on the screen.
visible() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
cachee() { ! visible "$1"; }

# Opens a file dialog with the access key, types the full path into its name box as soon as the
# dialog has the focus (its folder may still be being read) and accepts it with one Enter, which
# the dialog takes whether the list that completes the name is open or not.
choisir_par_dialogue() {
    local touche=$1 titre=$2 chemin=$3 dialogue
    appuyer "$touche"
    dialogue=$(attendre_fenetre "$titre") || echouer "$touche n'ouvre pas le dialogue « $titre »"
    attendre active "$dialogue" || echouer "le dialogue « $titre » ne prend pas le focus"
    xdotool type --clearmodifiers --delay 20 "$chemin"
    appuyer Return
    attendre cachee "$dialogue" || echouer "le dialogue « $titre » ne se ferme pas"
    attendre active "$fenetre" || echouer "la fenêtre ne revient pas après « $titre »"
}

verifier_dialogues() {
    local entree="$dossier/trace.txt" sortie="$dossier/itineraire" boite
    local attendu="$dossier/attendu.rdn"
    printf 'H  ENTETE\r\nT  N45.1234567 E006.1234567 suite\r\nT  N44.5000000 W001.2500000\r\n' \
        >"$entree"
    printf '%s\r\n' '<?xml version="1.0" encoding="windows-1252"?>' '<RANDONNEE>' '<ENTETE>' \
        '<VERSION_XML>1.1</VERSION_XML>' '<VERSION_BASE>TFR0201</VERSION_BASE>' '</ENTETE>' \
        '<INFORMATIONS>' '<NB_ETAPES>2</NB_ETAPES>' '</INFORMATIONS>' \
        '<ETAPE>' '<POSITION>45.1234567,+006.1234567</POSITION>' '</ETAPE>' \
        '<ETAPE>' '<POSITION>44.5000000,-001.2500000</POSITION>' '</ETAPE>' \
        '</RANDONNEE>' >"$attendu"

    choisir_par_dialogue alt+c "Choix PCX5" "$entree"
    choisir_par_dialogue alt+d "Fichier IGN Rando" "$sortie"
    attendre statut_vide || echouer "les dialogues ne vident pas la ligne d'état"
    [ ! -e "$sortie.rdn" ] || echouer "$sortie.rdn existe avant l'export"

    appuyer alt+e
    attendre test -s "$sortie.rdn" || echouer "Alt+E n'écrit pas $sortie.rdn"
    statut_termine() {
        read -r debut_encre largeur_encre <<<"$(zone_encre "$fenetre" "$zone_statut")"
        [ "$debut_encre" != vide ] && [ "$debut_encre" -le 2 ] && [ "$largeur_encre" -lt 200 ]
    }
    attendre statut_termine || echouer "Alt+E ne montre pas « Conversion terminée »"
    cmp "$attendu" "$sortie.rdn" || echouer "le fichier écrit n'est pas celui attendu"

    # The input gone: the error box, with the application title as caption (the program's file
    # name up to its first dot, all but the first letter in lower case), closed with Enter.
    local titre_application
    titre_application=$(basename "$programme")
    titre_application=${titre_application%%.*}
    titre_application=${titre_application:0:1}$(tr '[:upper:]' '[:lower:]' <<<"${titre_application:1}")
    rm "$entree"
    appuyer alt+e
    boite=$(attendre_fenetre "$titre_application") ||
        echouer "Alt+E sans fichier d'entrée ne montre pas la boîte « $titre_application »"
    attendre active "$boite" || echouer "la boîte d'erreur ne prend pas le focus"
    appuyer Return
    attendre cachee "$boite" || echouer "Entrée ne ferme pas la boîte d'erreur"
    attendre active "$fenetre" || echouer "la fenêtre ne revient pas après la boîte d'erreur"
    # Emptied when Alt+E started: the failure does not stand under the earlier success.
    attendre statut_vide || echouer "la ligne d'état garde « Conversion terminée » après l'échec"

    # The next track chosen proposes its own itinéraire beside it: the name given has been
    # used, and the earlier itinéraire is left alone.
    local suivante="$dossier/suivante.trk"
    printf 'T  N45.1234567 E006.1234567\r\n' >"$suivante"
    cp "$sortie.rdn" "$dossier/avant.rdn"
    choisir_par_dialogue alt+c "Choix PCX5" "$suivante"
    appuyer alt+e
    attendre test -s "$dossier/suivante.rdn" || echouer "Alt+E n'écrit pas l'itinéraire proposé suivante.rdn"
    attendre statut_termine || echouer "Alt+E ne montre pas « Conversion terminée » pour suivante.trk"
    cmp "$dossier/avant.rdn" "$sortie.rdn" || echouer "la trace suivante a remplacé $sortie.rdn"
}
verifier_dialogues

[ -z "$capture" ] || import -frame -window "$fenetre" "$capture"

# --- The help button and the maker's link.

# The number of pixels of a zone of a window drawn in a red tone.
pixels_rouges() {
    local id=$1 zone=$2 image="$dossier/rouge.png"
    import -window "$id" -crop "$zone" +repage "$image"
    convert "$image" -fx 'r - g > 0.4 && r - b > 0.4' -format '%[fx:round(mean * w * h)]' info:
}

# The number of requests the desktop has received so far.
nombre_demandes() {
    if [ -f "$demandes_bureau" ]; then wc -l <"$demandes_bureau"; else echo 0; fi
}

# The window that has the focus, by its id and caption, for the failure messages.
fenetre_active() {
    local id
    id=$(xdotool getactivewindow 2>/dev/null) || { echo "aucune fenêtre active"; return; }
    echo "fenêtre active $id « $(xdotool getwindowname "$id" 2>/dev/null) »"
}

# What the screen holds when a key brought nothing: the window with the focus, the program's
# visible windows, whether the program still runs, what its threads wait on and the processes
# it has started that are still there.
etat_des_fenetres() {
    local id liste="" fils
    for id in $(xdotool search --onlyvisible --pid "$pid_programme" 2>/dev/null); do
        liste+=" $id « $(xdotool getwindowname "$id" 2>/dev/null) »"
    done
    programme_fini && echo -n "programme terminé ; "
    echo -n "$(fenetre_active) ; fenêtres du programme :${liste:- aucune}"
    echo -n " ; fils du programme : $(ps -o pid=,stat=,wchan=,args= --ppid "$pid_programme" 2>/dev/null | tr -s ' \n' ' ')"
    echo " ; fils d'exécution : $(ps -L -o stat=,wchan= -p "$pid_programme" 2>/dev/null | tr -s ' \n' ' ')"
}

# The file path in a file address as xdg-open receives it ("file:///...", %XX escapes).
chemin_de_l_adresse() {
    local chemin=${1#file://}
    printf '%b' "${chemin//%/\\x}"
}

# Checks: the link Pelvora (at 624, 104 in the inner area, 13 pixels high) turns red under the
# mouse and back when it leaves; Alt+A asks the desktop for the help page beside the program,
# since the program's current folder has none; a click on the link asks for a web address;
# neither changes the status line.
verifier_aide_et_lien() {
    local zone_lien=30x13+624+104 rouges page recue statut_avant
    statut_avant=$(zone_encre "$fenetre" "$zone_statut")
    [ "$(pixels_rouges "$fenetre" "$zone_lien")" = 0 ] || echouer "le lien est rouge sans la souris"

    xdotool mousemove --sync $((x + 627)) $((y + 110))
    lien_rouge() {
        rouges=$(pixels_rouges "$fenetre" "$zone_lien")
        ((rouges > 10))
    }
    attendre lien_rouge || echouer "le lien ne rougit pas sous la souris"
    xdotool mousemove --sync $((x + 400)) $((y + 40))
    lien_au_repos() { [ "$(pixels_rouges "$fenetre" "$zone_lien")" = 0 ]; }
    attendre lien_au_repos || echouer "le lien reste rouge quand la souris part"

    page="$(dirname "$programme")/Aide_Trelvix.htm"
    [ -f "$page" ] || echouer "pas de page d'aide à côté du programme ($page)"
    attendre active "$fenetre" || echouer "la fenêtre n'a plus le focus avant Alt+A ($(fenetre_active))"
    appuyer alt+a
    une_demande() { [ "$(nombre_demandes)" -ge 1 ]; }
    # Twice on a loaded machine the key brought nothing within 30 s, the window active for the
    # window manager all along; it was never seen alone. A key that brings nothing in 20 s is
    # told with the state of the screen and the program, and typed again, the window activated
    # again first, up to three times, so that what the help does is still checked.
    local essai
    for essai in 1 2 3; do
        if ((essai > 1)); then
            xdotool windowactivate --sync "$fenetre" 2>/dev/null || true
            attendre active "$fenetre" || echouer "la fenêtre ne reprend pas le focus ($(fenetre_active))"
            appuyer alt+a
        fi
        delai=20 attendre une_demande && break
        echo "Alt+A sans effet en 20 s, essai $essai ($(etat_des_fenetres))"
        ((essai < 3)) || echouer "Alt+A ne demande rien au bureau"
    done
    recue=$(sed -n 1p "$demandes_bureau")
    [[ $recue == file://* ]] || echouer "Alt+A demande « $recue », pas un fichier"
    [ "$(realpath "$(chemin_de_l_adresse "$recue")")" = "$(realpath "$page")" ] ||
        echouer "Alt+A demande « $recue » au lieu de $page"

    local avant_clic lien
    avant_clic=$(nombre_demandes)
    xdotool mousemove --sync $((x + 627)) $((y + 110)) click 1
    demande_du_lien() { [ "$(nombre_demandes)" -gt "$avant_clic" ]; }
    attendre demande_du_lien || echouer "un clic sur le lien ne demande rien au bureau"
    lien=$(sed -n "$((avant_clic + 1))p" "$demandes_bureau")
    [[ $lien == http://* ]] || echouer "le lien demande « $lien », pas une adresse http://"
    xdotool mousemove --sync $((x + 400)) $((y + 40))
    [ "$(nombre_demandes)" = $((avant_clic + 1)) ] ||
        echouer "$(nombre_demandes) demandes au bureau au lieu de $((avant_clic + 1))"

    attendre lien_au_repos || echouer "le lien reste rouge après le clic"
    statut_inchange() { [ "$(zone_encre "$fenetre" "$zone_statut")" = "$statut_avant" ]; }
    attendre statut_inchange || echouer "l'aide ou le lien ont changé la ligne d'état"
    echo "aide et lien : $rouges pixels rouges sous la souris ; demandes : $(tr '\n' ' ' <"$demandes_bureau")"
}
verifier_aide_et_lien

# Alt+Q ends the program, with no question.
appuyer alt+q
attendre_fin || echouer "Alt+Q ne termine pas le programme"
[ "$statut_fin" = 0 ] || echouer "le programme finit avec le statut $statut_fin"
# Both dialogs opened and closed, the program ended: nothing kept for the next run.
laisse=$(cd "$dossier/config" && find . -mindepth 1)
[ -z "$laisse" ] || echouer "le programme a écrit dans le dossier de configuration : $laisse"
echo "essai X11 réussi (écran $DISPLAY ; texte d'état de $largeur_encre pixels)"
