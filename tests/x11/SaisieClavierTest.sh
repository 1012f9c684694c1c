#!/usr/bin/env bash
# A day of typing from the keyboard only, at 1366 x 768 under a window manager: a new
# centre identified and its units chosen, two records typed (Tab, Space, Enter,
# Escape, digits), a help box closed with Escape, a page-2 message answered, a comma
# typed in decimal boxes, both records saved and reopened; the file then holds
# exactly what was typed, and nothing typed after a message reached the page behind.
# A band clicked on page 2 keeps its colour: page 1 never comes over page 2.
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
if [[ -z "${VIGI_X11_SESSION:-}" ]]; then
  exec "$ici/session" 1366x768 "$0" "$@"
fi
source "$ici/lib.sh"
donnees="$(mktemp -d)"
images="${VIGI_X11_IMAGES:-$donnees}"  # where the screenshots go
trap 'kill "${prog:-}" 2>/dev/null || true; rm -rf "$donnees"' EXIT

# Waits until the window titled $1 has the keyboard, a minute at most (the machine
# may be busy); a screenshot shows where it stopped.
attend_active() {
  attend_focus "^$1\$" 60 || {
    capture "$images/echec.png"
    echoue "\"$1\" never had the keyboard"
  }
}
# N presses of Tab.
tabs() { for ((n = 0; n < $1; n++)); do touches Tab; done; }
# The colour of the pixel at x, y of the screen, as rrggbb.
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -oE '#[0-9A-F]{6}' | head -n 1
}

# From page 1 with the focus on "Menu": "Sauvegarde de la Fiche ?", "Oui".
sauve() {
  touches space
  attend_active Confirmation
  touches Return
  attend_active VFiche
}
# From a box of page 2, n Tabs before "DEBUT": back to page 1, then "Menu" and "Oui".
debut_et_sauve() {
  tabs "$1"
  touches space
  attend_active VFIB1
  touches shift+Tab shift+Tab shift+Tab
  sauve
}

# The centre of a control of page 2 on the screen: its place on the designed page
# (x y w h), scaled by 1.6 at 1366 x 768, from the page's client area.
centre_page2() {
  local id x0 y0
  id="$(xdotool search --onlyvisible --name '^VFIB2$' | head -n 1)"
  x0="$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')"
  y0="$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')"
  echo "$((x0 + ($1 + $3 / 2) * 16 / 10)) $((y0 + ($2 + $4 / 2) * 16 / 10))"
}

"$VIGIGLUCO" --donnees "$donnees" &
prog=$!
attend_fenetre VIGIGLUCO 60 >/dev/null
attend_active VIGIGLUCO
sleep 1  # the start screen takes its first focus once shown

# Start screen: FERMER, Préférences, Carte de Santé, CENTRE.
tabs 3
touches space
attend_active VIGI2
# Main menu: EVALUATION then SAISIE.
touches Tab space
# The centre: region, departement, structure (the first of each list), number 42.
attend_active "Région"
touches Down Return
attend_active "Département"
touches Down Return
attend_active "Structure de soins"
touches Down Return
attend_active "Numéro de Centre"
tape 42
touches Return
# Units: reference units but cholesterol in g/l, chosen in the grid, then "Sauver".
attend_active UNITES
touches space Down space Down space Down space Down Right space Left Down space Down space
tabs 2
touches space
attend_active VFiche

# ---- record 1: "Création nouvelle fiche" (second command), the identity confirmed.
touches Tab space
attend_active Confirmation
touches Return
attend_active VFIB1
# From the date: initial, birth month and year, M, type 1, onset years.
touches Tab
tape D
touches Tab
tape 5
touches Tab
tape 1950
touches Tab space Tab space Tab
tape 1980
tabs 2
tape 1981
# The help of the section, closed with Escape: the keyboard comes back to its button.
touches Tab space
attend_active "Données de base"
touches Escape
attend_active VFIB1
# Consultation, surveillance; pregnancies are closed to a man.
touches Tab space Tab space
tabs 2
# Risk factors: family, tobacco no, alcohol no, 0 cigarettes, 0 g.
touches Tab space Tab Tab space Tab Tab space Tab
tape 0
touches Tab
tape 0
# Self-monitoring yes, 7 and 0 tests a week.
touches Tab Tab space Tab
tape 7
touches Tab
tape 0
capture "$images/page1-fiche1.png"
# Education: every subject "oui", and a member of an association.
touches Tab
for ((n = 0; n < 7; n++)); do touches Tab space Tab; done
# Measurements: weight, height, pressures, then the laboratory values, decimals
# typed with a comma.
touches Tab Tab
tape 70
touches Tab
tape 175
tabs 3
tape 130
touches Tab
tape 80
touches Tab
tape 5,5
touches Tab
tape 7,5
tabs 2
tape 80
touches Tab
tape 10
tabs 2
tape 2,1
touches Tab
tape 1,2
touches Tab
tape 1,1
# Fasting; then no St-Vincent event on any row.
touches Tab space Tab Tab
for ((n = 0; n < 6; n++)); do touches Tab Tab Tab space; done
capture "$images/page1-fiche1.png"
# BitBtn9, "Menu", "Risques", "CTRL", "SUITE".
tabs 5
touches space
attend_active VFIB2
capture "$images/page2-fiche1.png"

# Page 2, from the first symptom: every symptom "non", both examinations done,
# acuities 8 and 7,6 (the comma is the point).
touches Tab space
for ((n = 0; n < 4; n++)); do touches Tab Tab space; done
touches Tab space
tabs 37
tape 8
touches Tab
tape 7,6
touches Tab space
# Quality of life: "3x" typed by mistake, then 0, 2, 5 days, 4 and 4 injections,
# a pen, diet before the review.
tabs 25
tape 3x
touches Tab
tape 0
touches Tab
tape 2
touches Tab
tape 5
touches Tab
tape 4
touches Tab
tape 4
touches Tab space Tab Tab space
# "CTRL" meets the mistake: the message, answered, leads back to the box, its text
# selected, on page 2 still in front; the digit typed replaces the mistake.
tabs 46
touches space
attend_active Erreur
capture "$images/message-page2.png"
touches Return
attend_active VFIB2
tape 3
capture "$images/apres-message.png"
# "DEBUT" (Edit4 ... Edit8, the pen, the diet, then 45 more), "Menu", "Oui".
debut_et_sauve 53

# ---- record 2: "Création nouvelle fiche" has kept the focus; page 1 has kept its
# own on "Menu" (then "Risques", "CTRL", "SUITE", the date).
touches space
attend_active VFIB1
tabs 5
tape M
touches Tab
tape 12
touches Tab
tape 1962
touches Tab space Tab space Tab
tape 1990
tabs 3
touches Tab space Tab space
# Weight 82,5 kg, height 1,8 m, pressures 140 / 90, HbA1c 6,9.
tabs 30
tape 82,5
touches Tab
tape 1,8
tabs 3
tape 140
touches Tab
tape 90
tabs 2
tape 6,9
capture "$images/page1-fiche2.png"
tabs 33
touches space
attend_active VFIB2
# Page 2 has kept its focus on "DEBUT": on to the hypoglycaemias, 31 of them.
tabs 77
tape 31
# A click on the band of the section: its message, answered; page 2 stays in front
# with its red band, and the keys go on into it.
xdotool mousemove $(centre_page2 568 269 18 41) click 1
attend_active Erreur
touches Return
attend_active VFIB2
for ((i = 0; i < 50; i++)); do
  bande="$(pixel $(centre_page2 568 269 18 41))"
  [[ "$bande" == "#FF0000" ]] && break
  sleep 0.1
done
[[ "$bande" == "#FF0000" ]] || echoue "the band is $bande after its message, not red"
touches BackSpace BackSpace
tape 12
capture "$images/bande-rouge.png"
# Page 1 never came over page 2: the window manager stacks page 2 above it.
pile="$(xprop -root _NET_CLIENT_LIST_STACKING | grep -oE '0x[0-9a-f]+' | tr '\n' ' ')"
p1="$(printf '0x%x' "$(xdotool search --onlyvisible --name '^VFIB1$' | head -n 1)")"
p2="$(printf '0x%x' "$(xdotool search --onlyvisible --name '^VFIB2$' | head -n 1)")"
[[ "$pile" == *"$p1"*"$p2"* ]] || echoue "page 1 stands over page 2 ($pile; $p1 $p2)"
debut_et_sauve 53

# ---- both records reopened ("Modification ancienne fiche", the number, OK) and
# saved again from page 1 ("Menu" has kept the focus).
touches shift+Tab space
attend_active "Choix FIB"
touches Return
attend_active VFIB1
capture "$images/fiche1-rouverte.png"
sauve
touches space
attend_active "Choix FIB"
touches BackSpace
tape 2
touches Return
attend_active VFIB1
capture "$images/fiche2-rouverte.png"
sauve
# Escape is "Retour": back to the main menu.
touches Escape
attend_active VIGI2

# ---- the file holds what was typed, and only that.
"$FIBTOOL" export "$donnees/FIB.DAT" >"$donnees/fiches.csv"
python3 - "$donnees/fiches.csv" <<'FIN' || echoue "the file does not hold what was typed"
import csv, sys
lignes = list(csv.DictReader(open(sys.argv[1], encoding="utf-8")))
assert len(lignes) == 2, f"{len(lignes)} records"
quatre = {c: "4" for c in ("Cecite", "Infarctus", "AVC", "InsufRenale", "AmputSup", "AmputInf")}
oui = {c: "1" for c in ("EducAlim", "EducAutoSurv", "EducPieds", "EducHypo", "EducCompl",
                        "EducInsul", "Association")}
non = {c: "2" for c in ("HypoTAOrtho", "Angor", "Anerection", "NeuroPeri", "Claudication")}
attendu = [
    dict(NumFib="1", InitNom="D", MoisNais="5", AnNais="1950", Sexe="1", TypeDiab="1",
         AnDiab="1980", AnCompr="", AnInsul="1981", ModeSoin="1", Motif="1", DiabFamille="1",
         Tabac="2", Alcool="2", NbCig="0", AlcoolSem="0", AutoSurv="1", GlycSem="7",
         UrineSem="0", Poids="70", Taille="175", TourTaille="", TASyst="130", TADiast="80",
         GlyJeun="5.5", HbA1c="7.5", Fructosamine="", Creatinine="80", Microalb="10",
         Proteinurie="", Cholesterol="2.1", HDL="1.2", Triglycerides="1.1", AJeun="1",
         ExamYeux="1", ODAcuite="8", OGAcuite="8", ExamPieds="1", NbHypo="3", NbHyper="0",
         JHosp="2", JHorsHosp="5", InjAvant="4", InjApres="4", Stylo="1", Regime="1",
         **quatre, **oui, **non),
    dict(NumFib="2", InitNom="M", MoisNais="12", AnNais="1962", Sexe="1", TypeDiab="1",
         AnDiab="1990", ModeSoin="1", Motif="1", Poids="82", Taille="180", TASyst="140",
         TADiast="90", HbA1c="6.9", GlyJeun="", NbHypo="12", NbHyper="", ODAcuite=""),
]
faux = [(i + 1, c, l.get(c), v) for i, (l, a) in enumerate(zip(lignes, attendu))
        for c, v in a.items() if l.get(c) != v]
for f in faux:
    print("record %d, %s: %r, typed %r" % f, file=sys.stderr)
sys.exit(1 if faux else 0)
FIN
