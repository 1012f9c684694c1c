#pragma once
// The daily copies of FIB.DAT, in the folder "sauvegardes" of the data folder. The
// first time in a day that FIB.DAT is about to be written, the file as it stands is
// copied to "sauvegardes/FIB-AAAA-MM-JJ.DAT" (built beside its name, flushed, then
// renamed; owner only), and only the last N daily copies are kept. Other files of
// that folder (the centres kept aside, the files a restore replaced) are never
// removed.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct Etat;

inline constexpr int SauvegardesParDefaut = 30;
inline constexpr const char* DossierSauvegardes = "sauvegardes";

// Local date "AAAA-MM-JJ" and local time "AAAA-MM-JJ HH:MM:SS" of now.
std::string AujourdHui();
std::string Maintenant();

// "FIB-" + jour + ".DAT".
std::string NomCopieDuJour(const std::string& jour);
// A daily copy's name, exactly: "FIB-AAAA-MM-JJ.DAT".
bool EstCopieDuJour(const std::string& nom);

// Copies the file `source` whole to `cible`: written to a file beside, flushed,
// renamed into place and the folder flushed; 0600. Any failure is an ErreurES and
// leaves `cible` as it was.
void CopieEntiere(const std::filesystem::path& source, const std::filesystem::path& cible);

// The folder of the copies, created 0700 when missing.
std::filesystem::path PrepareSauvegardes(const std::filesystem::path& donnees);

// Today's copy of `donnees`/FIB.DAT when it is not made yet, then the oldest daily
// copies removed beyond `garder`. Nothing when garder is 0 or FIB.DAT is absent.
// The new copy's path; a failure is an ErreurES whose text says which copy failed.
std::optional<std::filesystem::path> FaitCopieDuJour(const std::filesystem::path& donnees,
                                                     const std::string& jour, int garder);
// Removes the oldest daily copies of `dossier` until `garder` remain.
void Elague(const std::filesystem::path& dossier, int garder);

// Every file of the folder of the copies, by name.
std::vector<std::filesystem::path> Sauvegardes(const std::filesystem::path& donnees);

// Before FIB.DAT of the program's data folder is written: today's copy, once a day
// per run. A failure is handed to e.SignaleCopie and does not stop the write.
void AvantEcriture(Etat& e, const std::filesystem::path& fichier);
