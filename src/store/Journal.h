#pragma once
// Who changed what: the journal "FIB.JNL" of the data folder, beside FIB.DAT. Every
// save of a record appends one entry, written and flushed before the record: a
// heading line "AAAA-MM-JJ HH:MM:SS login fiche N : quoi", then one line per field
// "  Champ : ancien → nouveau" (a new record: its fields that are not blank). Other
// events (a centre change, a restore, a rewrite of the states) are one heading line
// without a record. The file is only ever appended to, owner only.

#include <filesystem>
#include <string>
#include <vector>

#include "store/FibRec.h"

inline constexpr const char* NomJournal = "FIB.JNL";

struct Changement {
  std::string champ, ancien, nouveau;
  bool operator==(const Changement&) const = default;
};

struct EntreeJournal {
  std::string quand;  // "AAAA-MM-JJ HH:MM:SS"
  std::string qui;    // login name
  long fiche = 0;     // the record's number; 0 for an event of the file
  std::string quoi;   // "création", "modification", "annulation", "non enregistrée", or the event
  std::vector<Changement> changements;
};

inline constexpr const char* Creation = "création";
inline constexpr const char* Modification = "modification";
inline constexpr const char* Annulation = "annulation";
inline constexpr const char* NonEnregistree = "non enregistrée";

// The value of each field as the journal writes it (UTF-8; "(vide)" for a blank).
std::string ValeurChamp(const FibRec& r, const std::string& champ);
// The fields whose value differs, in file order.
std::vector<Changement> Differences(const FibRec& avant, const FibRec& apres);
// The fields of a record that are not blank, as changes from blank.
std::vector<Changement> Remplis(const FibRec& r);

// The entry of a save of record n: `avant` the stored record (null for a new one).
EntreeJournal EntreeFiche(long n, const FibRec* avant, const FibRec& apres);
// An event of the file, now, by this user.
EntreeJournal Evenement(const std::string& quoi);

// The login name of the user running the program.
std::string Utilisateur();

// The entry's lines, each ending with '\n'.
std::string Texte(const EntreeJournal& e);
// The entries of a journal's text; lines that are not the journal's are skipped.
std::vector<EntreeJournal> LitJournal(const std::string& texte);

// Whether r holds the new value of each change of the entry.
bool TientValeurs(const EntreeJournal& e, const FibRec& r);

// Appends the entry to the journal and flushes it to the disk (not when `durable` is
// off, as the data file's flushes are for measuring them). A journal that cannot be
// written is an ErreurES saying so.
void AjouteAuJournal(const std::filesystem::path& journal, const EntreeJournal& e,
                     bool durable = true);
// The whole journal's text ("" when there is none); an ErreurES when unreadable.
std::string LitFichierJournal(const std::filesystem::path& journal);

// At start: when the journal's last entry is a save whose record in `fib` does not
// hold its new values (the program stopped between the two), appends that record's
// "non enregistrée" mark. True when it did.
bool MarqueNonEnregistree(const std::filesystem::path& journal, const std::filesystem::path& fib);
