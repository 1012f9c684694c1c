# A private CUPS server for the printing tests (sourced): cupsd with its own
# configuration, spool and state in a temporary folder, on a socket of its own;
# CUPS_SERVER points at it, so nothing reaches the machine's own print system.
# Its one queue "Fichiers" is a PDF printer: each job it prints is kept as
# $CUPS_SORTIE/<job>.pdf, its title in $CUPS_SORTIE/<job>.titre.
#   cups_demarre        starts it (stopped when the shell exits, with cups_arrete)
#   cups_attend N       waits until N jobs are kept

cups_demarre() {
  CUPS_DOSSIER="$(mktemp -d)"
  chmod 755 "$CUPS_DOSSIER"
  local d="$CUPS_DOSSIER"
  mkdir -p "$d/etc" "$d/spool/tmp" "$d/cache" "$d/state" "$d/log" "$d/bin/backend" "$d/sortie"
  CUPS_SORTIE="$d/sortie"
  chmod 1777 "$CUPS_SORTIE"
  local part
  for part in filter cgi-bin daemon driver monitor notifier; do
    [[ -e "/usr/lib/cups/$part" ]] && ln -s "/usr/lib/cups/$part" "$d/bin/$part"
  done
  cat >"$d/bin/backend/vigipdf" <<'FIN'
#!/bin/sh
# A PDF printer: the job's document and its title in the folder of the device URI.
if [ $# -eq 0 ]; then
  echo 'direct vigipdf "Unknown" "PDF dans un dossier"'
  exit 0
fi
sortie="${DEVICE_URI#vigipdf:}"
printf '%s' "$3" >"$sortie/$1.titre.part"
if [ -n "$6" ]; then cat "$6"; else cat; fi >"$sortie/$1.pdf.part" || exit 1
mv "$sortie/$1.pdf.part" "$sortie/$1.pdf"
mv "$sortie/$1.titre.part" "$sortie/$1.titre"
FIN
  chmod 755 "$d/bin/backend/vigipdf"
  cat >"$d/etc/cupsd.conf" <<FIN
Listen $d/cups.sock
LogLevel warn
MaxJobs 0
PreserveJobHistory No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
FIN
  cat >"$d/etc/cups-files.conf" <<FIN
ServerRoot $d/etc
RequestRoot $d/spool
TempDir $d/spool/tmp
CacheDir $d/cache
StateDir $d/state
ServerBin $d/bin
DataDir /usr/share/cups
AccessLog $d/log/access_log
ErrorLog $d/log/error_log
PageLog $d/log/page_log
SystemGroup root
Sandboxing Relaxed
FIN
  /usr/sbin/cupsd -f -c "$d/etc/cupsd.conf" -s "$d/etc/cups-files.conf" >"$d/log/cupsd.out" 2>&1 &
  CUPS_PID=$!
  export CUPS_SERVER="$d/cups.sock"
  local i
  for ((i = 0; i < 100; i++)); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
  lpstat -r 2>/dev/null | grep -q "is running" || { cat "$d/log/"* "$d/log/cupsd.out" >&2; echo "the private CUPS server did not start" >&2; return 1; }
  lpadmin -p Fichiers -E -v "vigipdf:$CUPS_SORTIE" -m raw 2>/dev/null || { cat "$d/log/"* >&2; return 1; }
  lpadmin -d Fichiers
}

cups_arrete() {
  [[ -n "${CUPS_PID:-}" ]] && kill "$CUPS_PID" 2>/dev/null && wait "$CUPS_PID" 2>/dev/null
  [[ -n "${CUPS_DOSSIER:-}" ]] && rm -rf "$CUPS_DOSSIER"
  CUPS_PID="" CUPS_DOSSIER=""
}

cups_attend() {
  local i
  for ((i = 0; i < 200; i++)); do
    (($(find "$CUPS_SORTIE" -name '*.pdf' | wc -l) >= $1)) && return 0
    sleep 0.1
  done
  return 1
}
