// Saving a record as the entry pages do ("Menu" / "Oui"), with the flushes that
// keep it safe from a power cut, against the same write without them: a new record,
// which grows the file, and the rewrite of a stored one.

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <optional>

#include "BancBench.h"
#include "store/Donnees.h"
#include "store/Etat.h"

namespace fs = std::filesystem;

namespace {

// The file a round starts from: 1,000 records; a round adds at most 1,000 more
// before the file is reset, far from the 65,535 a header can count.
constexpr long NbDepart = 1000;
constexpr long NbAjouts = 1000;

// On the disk the data files live on (the build folder), not on a memory disk,
// where a flush would cost nothing.
const fs::path& Repertoire() {
  static QTemporaryDir dir(
      QString::fromStdString((fs::current_path() / "vigigluco-bench-XXXXXX").string()));
  static const fs::path p = dir.path().toStdString();
  return p;
}

// FIB.DAT afresh: its header counting NbDepart, and those records.
void Remet(Etat& e) {
  std::ofstream o(e.CheminCourant(), std::ios::binary | std::ios::trunc);
  FibRec r = Initial();
  r.NumCentre = 42;
  for (long i = 0; i <= NbDepart; ++i) {
    r.NumFib = static_cast<uint16_t>(i == 0 ? NbDepart : i);
    r.EtatFib = static_cast<uint8_t>(i % 3);
    const auto b = r.EnOctets();
    o.write(reinterpret_cast<const char*>(b.data()), b.size());
  }
  o.close();
  e.FibCour = NbDepart;
}

Etat& EtatBanc(bool durable) {
  static Etat e;
  e.Repertoire = Repertoire();
  e.NomFichier = "FIB.DAT";
  e.Fichier.FixeDurable(durable);
  return e;
}

void Enregistre(benchmark::State& s, Etat& e) {
  const Enregistrement r = EnregistreFiche(e, std::nullopt);
  if (r.erreur || !r.stockee) s.SkipWithError("the record was not saved");
}

// A new record each time, the file growing by one slot; reset (untimed) at the
// start of each round and after NbAjouts records.
void Nouvelle(benchmark::State& s, bool durable) {
  Etat& e = EtatBanc(durable);
  FibRec nouvelle = Initial();
  nouvelle.NumCentre = 42;
  long ajoutees = NbAjouts;
  for (auto _ : s) {
    if (ajoutees == NbAjouts) {
      s.PauseTiming();
      Remet(e);
      ajoutees = 0;
      s.ResumeTiming();
    }
    e.FibExistante = false;
    e.CurFib = nouvelle;
    Enregistre(s, e);
    ++ajoutees;
  }
}

// Record 500 rewritten in its slot, its state changing each time.
void Recrite(benchmark::State& s, bool durable) {
  Etat& e = EtatBanc(durable);
  Remet(e);
  FibRec fiche = Initial();
  fiche.NumCentre = 42;
  fiche.NumFib = 500;
  uint8_t etat = 0;
  for (auto _ : s) {
    e.FibExistante = true;
    e.FibCour = 500;
    fiche.EtatFib = etat = static_cast<uint8_t>((etat + 1) % 3);
    e.CurFib = fiche;
    Enregistre(s, e);
  }
}

void NouvelleDurable(benchmark::State& s) { Nouvelle(s, true); }
void NouvelleSansFlush(benchmark::State& s) { Nouvelle(s, false); }
void RecriteDurable(benchmark::State& s) { Recrite(s, true); }
void RecriteSansFlush(benchmark::State& s) { Recrite(s, false); }

BENCHMARK(NouvelleDurable)->Unit(benchmark::kMillisecond);
BENCHMARK(NouvelleSansFlush)->Unit(benchmark::kMillisecond);
BENCHMARK(RecriteDurable)->Unit(benchmark::kMillisecond);
BENCHMARK(RecriteSansFlush)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  LanceEtCompare(
      argc, argv,
      {{"NouvelleDurable", "NouvelleSansFlush", "new record saved / without flushes",
        "a new record saved (the file growing), flushed before and after its header counts it",
        "the same save with the flushes skipped"},
       {"RecriteDurable", "RecriteSansFlush", "stored record rewritten / without flushes",
        "a stored record rewritten in its slot and flushed",
        "the same rewrite without the flush"}});
}
