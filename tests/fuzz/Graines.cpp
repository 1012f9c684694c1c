// Writes the seed corpus of the fuzz targets with the program's own code: small
// data files made as "CENTRE" and the save make them, single records, box texts.
//   fuzz_graines FOLDER  ->  FOLDER/fichiers/* (data files), FOLDER/fiches/* (a record
//   and seven unit codes), FOLDER/syntheses/* (four parameter bytes and records),
//   FOLDER/textes/* (box texts)

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "regles/Entete.h"
#include "store/Donnees.h"
#include "store/Etat.h"

namespace fs = std::filesystem;

namespace {
FibRec Identifie(uint16_t centre, uint8_t structure, uint16_t regDep, float unite) {
  FibRec h = Initial();
  h.NumCentre = centre;
  h.StructSoins = structure;
  h.RegDep = regDep;
  for (float FibRec::*s : SlotsUnites) h.*s = unite;
  return h;
}

// A record of each kind: blank, well filled, odd values at the edges of their fields.
std::vector<FibRec> Fiches(const FibRec& entete) {
  FibRec vide = entete;
  std::memcpy(vide.DateFib, "20/12/2026", 10);
  for (float FibRec::*s : SlotsUnites) vide.*s = -1.0f;

  FibRec pleine = vide;
  pleine.InitNom = 'D';
  pleine.MoisNais = 5;
  pleine.AnNais = 1950;
  pleine.Sexe = 2;
  pleine.TypeDiab = 2;
  pleine.AnDiab = 1990;
  pleine.AnCompr = 1995;
  pleine.AnInsul = 2001;
  pleine.ModeSoin = 1;
  pleine.Motif = 6;
  pleine.GrossNormal = 2;
  pleine.GrossFC = 0;
  pleine.Tabac = 1;
  pleine.NbCig = 10;
  pleine.Alcool = 2;
  pleine.AutoSurv = 1;
  pleine.GlycSem = 14;
  pleine.UrineSem = 0;
  pleine.EducAlim = 1;
  pleine.EducInsul = 2;
  pleine.Poids = 72;
  pleine.Taille = 165;
  pleine.TASyst = 140;
  pleine.TADiast = 85;
  pleine.GlyJeun = 7.5f;
  pleine.HbA1c = 8.1f;
  pleine.Creatinine = 95.0f;
  pleine.HDL = 1.1f;
  pleine.Cecite = 4;
  pleine.Infarctus = 3;
  pleine.AVC = 1;
  pleine.InsufRenale = 2;
  pleine.ExamYeux = 1;
  pleine.ODRetineVue = 1;
  pleine.ODAcuite = 8;
  pleine.ExamPieds = 1;
  pleine.PGVibra = 2;
  pleine.NbHypo = 1;
  pleine.JHosp = 3;
  pleine.InjAvant = 2;
  pleine.InjApres = 4;
  pleine.Regime = 3;
  pleine.Biguan = 1;
  pleine.AnBiguan = 1996;
  pleine.InsNPH = 2;
  pleine.TrHTA = 3;
  pleine.EtatFib = 1;

  FibRec bords = pleine;
  bords.InitNom = char(0xC9);  // É
  bords.MoisNais = 13;
  bords.AnNais = -32768;
  bords.AnDiab = 32767;
  bords.Poids = 0;
  bords.GlyJeun = 0.0f;
  bords.HbA1c = 1e30f;
  bords.Creatinine = -1e-30f;
  bords.ODAcuite = 254;
  bords.NbHypo = -2;
  bords.InjAvant = 0;
  bords.Infarctus = 7;
  bords.EtatFib = 255;
  std::memcpy(bords.DateFib, "  /  /    ", 10);
  return {vide, pleine, bords};
}

void Ecrit(const fs::path& p, const std::string& octets) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << octets;
}

// A data file as the program leaves it: "CENTRE", the identity in the header,
// then each record stored by the save.
std::string Fichier(const fs::path& dossier, const FibRec& entete,
                    const std::vector<FibRec>& fiches) {
  Etat e;
  e.Repertoire = dossier;
  e.NomFichier = "FIB.DAT";
  fs::remove(e.CheminCourant());
  PrepFib(e, "FIB.DAT", true);
  {
    AccesFib acces(e);
    e.CurFib = entete;
    e.Fichier.EcritFib(0);
    acces.Ferme();
  }
  for (const FibRec& f : fiches) {
    AccesFib acces(e);
    e.CurFib = f;
    AjouteFib(e);
    acces.Ferme();
  }
  std::ifstream i(e.CheminCourant(), std::ios::binary);
  return {std::istreambuf_iterator<char>(i), std::istreambuf_iterator<char>()};
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const fs::path racine = argv[1];
  const fs::path fichiers = racine / "fichiers", textes = racine / "textes",
                 travail = racine / "travail", unes = racine / "fiches",
                 syntheses = racine / "syntheses";
  for (const fs::path& d : {fichiers, textes, travail, unes, syntheses}) fs::create_directories(d);

  const FibRec centre = Identifie(42, 3, 11 * 256 + 34, 3.0f);
  const FibRec corse = Identifie(7, 5, 8 * 256 + 102, 4.0f);
  const auto fiches = Fiches(centre);
  Ecrit(fichiers / "vide.dat", Fichier(travail, Initial(), {}));
  Ecrit(fichiers / "identifie.dat", Fichier(travail, centre, {}));
  Ecrit(fichiers / "une.dat", Fichier(travail, centre, {fiches[1]}));
  Ecrit(fichiers / "trois.dat", Fichier(travail, centre, fiches));
  Ecrit(fichiers / "corse.dat", Fichier(travail, corse, Fiches(corse)));
  // A header counting more records than the file holds.
  std::string tronque = Fichier(travail, centre, fiches);
  tronque.resize(tronque.size() - 192);
  Ecrit(fichiers / "tronque.dat", tronque);
  // A creation stopped before its header.
  Ecrit(fichiers / "court.dat", std::string(100, '\0'));
  fs::remove_all(travail);

  std::string toutes;
  int k = 0;
  for (const FibRec& f : Fiches(centre)) {
    const auto o = f.EnOctets();
    const std::string octets(reinterpret_cast<const char*>(o.data()), o.size());
    toutes += octets;
    Ecrit(unes / ("f" + std::to_string(k++)), octets + std::string("\3\3\3\3\3\3\3", 7));
    Ecrit(unes / ("f" + std::to_string(k++)), octets + std::string("\4\4\3\3\4\4\4", 7));
  }
  for (const char* p : {"\0\44\0\0", "\1\30\3\52", "\2\5\0\7"})
    Ecrit(syntheses / ("s" + std::to_string(k++)), std::string(p, 4) + toutes);

  const char* boites[] = {
      "12", "  -5", "$FF", "$7fffffff", "-$80000000", "2147483648", "1.5e3",    "72.5",   "12a", "",
      " ",  "+",    "-",   "$",         "1e400",      "0.5",        "\xC3\xA9", "19\n50", "\t3"};
  int i = 0;
  for (const char* t : boites) Ecrit(textes / ("t" + std::to_string(i++)), t);
  return 0;
}
