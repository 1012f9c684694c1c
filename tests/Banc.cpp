#include "Banc.h"

#include <fstream>
#include <iterator>

#include "kit/Systeme.h"

std::vector<unsigned char> Octets(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void EcritFichier(const std::filesystem::path& p, const FibRec& entete,
                  const std::vector<FibRec>& fiches) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  auto ecrit = [&](const FibRec& r) {
    auto o = r.EnOctets();
    f.write(reinterpret_cast<const char*>(o.data()), o.size());
  };
  ecrit(entete);
  for (const FibRec& r : fiches) ecrit(r);
}

BancFichier::BancFichier() {
  etat.Repertoire = tmp.path().toStdString();
  etat.NomFichier = "FIB.DAT";
}

Banc::Banc() {
  FixeAujourdhui(QDate(2026, 12, 20));
  FixeTailleEcran(QSize(640, 480));
  ecrans.Cree(etat);
}

Banc::~Banc() {
  FixeAujourdhui(QDate());
  FixeTailleEcran(QSize());
}

void Banc::Centre() {
  etat.AfficheMsg = true;
  etat.LitSaisie2 = true;
  etat.AnCour = 2026;
  etat.NomFichier = "FIB.DAT";
  PrepFib(etat, "FIB.DAT", true);
  PrepFib(etat, "ESSAIFIB.DAT", false);
}
