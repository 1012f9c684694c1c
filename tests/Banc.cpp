#include "Banc.h"

#include "kit/Systeme.h"

void PrintTo(const QColor& c, std::ostream* os) { *os << c.name().toStdString(); }
void PrintTo(Genre g, std::ostream* os) { *os << TitreDe(g).toStdString(); }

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

void Banc::Prepare(const FibRec& entete, const std::vector<FibRec>& fiches) {
  EcritFichier(Fib(), entete, fiches);
  Centre();
  etat.UniteCode.fill(3);
}

void Banc::PrepareIdentifie(const FibRec& entete, const std::vector<FibRec>& fiches) {
  Prepare(entete, fiches);
  etat.CurFib = entete;
  for (float FibRec::*s : SlotsUnites) etat.CurFib.*s = -1.0f;
}
